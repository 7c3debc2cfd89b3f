#include "vexopagewidget.h"
#include "vexopagewidget_p.h"

#include "vexopagewidgetitem.h"
#include "vexopagewidgetmodel.h"

VexoPageWidgetPrivate::VexoPageWidgetPrivate(VexoPageWidget *widget)
    : VexoPageViewPrivate(widget)
{
}

/*!
    \class VexoPageWidget
    A page view over a page model of its own, spoken to in pages (VexoPageWidgetItem) rather than
    model indexes. The widget owns its model and so every page added to it.
*/
VexoPageWidget::VexoPageWidget(QWidget *parent)
    : VexoPageView(*new VexoPageWidgetPrivate(this), parent)
{
    connect(this, qOverload<const QModelIndex &, const QModelIndex &>(&VexoPageView::currentPageChanged), this,
            [this](const QModelIndex &current, const QModelIndex &previous) {
                VexoPageWidgetModel *const pages = d_func()->pageModel;
                Q_EMIT currentPageChanged(pages->item(current), pages->item(previous));
            });
    auto *pages = new VexoPageWidgetModel(this);
    d_func()->pageModel = pages;
    setModel(pages);
    connect(pages, &VexoPageWidgetModel::toggled, this, &VexoPageWidget::pageToggled);
}

VexoPageWidget::~VexoPageWidget() = default;

VexoPageWidgetPrivate *VexoPageWidget::d_func() const
{
    return static_cast<VexoPageWidgetPrivate *>(d_ptr.get());
}

VexoPageWidgetItem *VexoPageWidget::addPage(QWidget *widget, const QString &name)
{
    return d_func()->pageModel->addPage(widget, name);
}

void VexoPageWidget::addPage(VexoPageWidgetItem *item)
{
    d_func()->pageModel->addPage(item);
}

VexoPageWidgetItem *VexoPageWidget::insertPage(VexoPageWidgetItem *before, QWidget *widget, const QString &name)
{
    return d_func()->pageModel->insertPage(before, widget, name);
}

void VexoPageWidget::insertPage(VexoPageWidgetItem *before, VexoPageWidgetItem *item)
{
    d_func()->pageModel->insertPage(before, item);
}

VexoPageWidgetItem *VexoPageWidget::addSubPage(VexoPageWidgetItem *parent, QWidget *widget, const QString &name)
{
    return d_func()->pageModel->addSubPage(parent, widget, name);
}

void VexoPageWidget::addSubPage(VexoPageWidgetItem *parent, VexoPageWidgetItem *item)
{
    d_func()->pageModel->addSubPage(parent, item);
}

// pageRemoved() comes first, while the page can still be read; it is emitted even for a page that
// the widget does not hold.
void VexoPageWidget::removePage(VexoPageWidgetItem *item)
{
    Q_EMIT pageRemoved(item);
    d_func()->pageModel->removePage(item);
}

void VexoPageWidget::setCurrentPage(VexoPageWidgetItem *item)
{
    const QModelIndex index = d_func()->pageModel->index(item);
    if (index.isValid()) {
        VexoPageView::setCurrentPage(index);
    }
}

VexoPageWidgetItem *VexoPageWidget::currentPage() const
{
    return d_func()->pageModel->item(VexoPageView::currentPage());
}
