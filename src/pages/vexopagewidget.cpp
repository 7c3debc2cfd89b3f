#include "vexopagewidget.h"
#include "vexopagewidget_p.h"

#include "vexolifetime_p.h"
#include "vexopagewidgetitem.h"
#include "vexopagewidgetmodel.h"

VexoPageWidgetPrivate::VexoPageWidgetPrivate(VexoPageWidget *widget)
    : VexoPageViewPrivate(widget)
{
}

/*!
    \class VexoPageWidget
    A page view over a page model of its own, spoken to in pages (VexoPageWidgetItem) rather than
    model indexes. The widget owns its model and so every page added to it. The page operations
    behave as those of VexoPageWidgetModel, null pages included.
*/
VexoPageWidget::VexoPageWidget(QWidget *parent)
    : VexoPageView(*new VexoPageWidgetPrivate(this), parent)
{
    connect(this, qOverload<const QModelIndex &, const QModelIndex &>(&VexoPageView::currentPageChanged), this,
            [this](const QModelIndex &current, const QModelIndex &previous) {
                VexoPageWidgetModel *const pages = d_func()->pageModel;
                Q_EMIT currentPageChanged(pages ? pages->item(current) : nullptr, pages ? pages->item(previous) : nullptr);
            });
    auto *pages = new VexoPageWidgetModel(this);
    d_func()->pageModel = pages;
    setModel(pages);
    connect(pages, &VexoPageWidgetModel::toggled, this, &VexoPageWidget::pageToggled);
}

VexoPageWidget::~VexoPageWidget()
{
    VexoPrivate::deleteChildren(this);
}

VexoPageWidgetItem *VexoPageWidget::addPage(QWidget *widget, const QString &name)
{
    VexoPageWidgetModel *const pages = d_func()->pageModel;
    return pages ? pages->addPage(widget, name) : nullptr;
}

void VexoPageWidget::addPage(VexoPageWidgetItem *item)
{
    if (VexoPageWidgetModel *const pages = d_func()->pageModel) {
        pages->addPage(item);
    }
}

VexoPageWidgetItem *VexoPageWidget::insertPage(VexoPageWidgetItem *before, QWidget *widget, const QString &name)
{
    VexoPageWidgetModel *const pages = d_func()->pageModel;
    return pages ? pages->insertPage(before, widget, name) : nullptr;
}

void VexoPageWidget::insertPage(VexoPageWidgetItem *before, VexoPageWidgetItem *item)
{
    if (VexoPageWidgetModel *const pages = d_func()->pageModel) {
        pages->insertPage(before, item);
    }
}

VexoPageWidgetItem *VexoPageWidget::addSubPage(VexoPageWidgetItem *parent, QWidget *widget, const QString &name)
{
    VexoPageWidgetModel *const pages = d_func()->pageModel;
    return pages ? pages->addSubPage(parent, widget, name) : nullptr;
}

void VexoPageWidget::addSubPage(VexoPageWidgetItem *parent, VexoPageWidgetItem *item)
{
    if (VexoPageWidgetModel *const pages = d_func()->pageModel) {
        pages->addSubPage(parent, item);
    }
}

/*!
    Emits pageRemoved() first, while the page can still be read, then removes and deletes the page
    with its sub-pages. The signal comes also for a page that the widget does not hold, but not for
    null, which names no page.
*/
void VexoPageWidget::removePage(VexoPageWidgetItem *item)
{
    if (!item) {
        return;
    }
    Q_EMIT pageRemoved(item);
    if (VexoPageWidgetModel *const pages = d_func()->pageModel) {
        pages->removePage(item);
    }
}

/*!
    Shows \a item; a page that the widget does not hold, null included, changes nothing.
*/
void VexoPageWidget::setCurrentPage(VexoPageWidgetItem *item)
{
    VexoPageWidgetModel *const pages = d_func()->pageModel;
    const QModelIndex index = pages ? pages->index(item) : QModelIndex();
    if (index.isValid()) {
        VexoPageView::setCurrentPage(index);
    }
}

VexoPageWidgetItem *VexoPageWidget::currentPage() const
{
    const VexoPageWidgetModel *const pages = d_func()->pageModel;
    return pages ? pages->item(VexoPageView::currentPage()) : nullptr;
}
