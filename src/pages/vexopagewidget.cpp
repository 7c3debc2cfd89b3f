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

/*!
    \fn void VexoPageWidget::currentPageChanged(VexoPageWidgetItem *current, VexoPageWidgetItem *before)
    Emitted with every VexoPageView::currentPageChanged(), with the pages instead of the indexes:
    \a current is now shown instead of \a before. Either is null when no page was or is shown.
*/

/*!
    \fn void VexoPageWidget::pageToggled(VexoPageWidgetItem *page, bool checked)
    Emitted when the checkable \a page is checked or unchecked, by the user or by
    VexoPageWidgetItem::setChecked(); \a checked is the new state.
*/

/*!
    \fn void VexoPageWidget::pageRemoved(VexoPageWidgetItem *page)
    Emitted by removePage() before \a page is removed and deleted, while it can still be read. Not
    emitted for a page that is deleted directly.
*/

/*!
    Creates a page widget with an empty page model of its own, child of \a parent. The face is Auto.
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

/*!
    Destroys the widget with its model, its pages and their widgets.
*/
VexoPageWidget::~VexoPageWidget()
{
    VexoPrivate::deleteChildren(this);
}

/*!
    Creates a page for \a widget named \a name and appends it at the top level; the widget owns the
    page and, through it, \a widget. Returns the page.
*/
VexoPageWidgetItem *VexoPageWidget::addPage(QWidget *widget, const QString &name)
{
    VexoPageWidgetModel *const pages = d_func()->pageModel;
    return pages ? pages->addPage(widget, name) : nullptr;
}

/*!
    Appends \a item at the top level and takes it over. A null page, or one that a model holds
    already, is refused with a warning.
*/
void VexoPageWidget::addPage(VexoPageWidgetItem *item)
{
    if (VexoPageWidgetModel *const pages = d_func()->pageModel) {
        pages->addPage(item);
    }
}

/*!
    Creates a page for \a widget named \a name and inserts it in front of \a before. Returns the
    page, which stays the caller's when \a before is not a page of this widget.
*/
VexoPageWidgetItem *VexoPageWidget::insertPage(VexoPageWidgetItem *before, QWidget *widget, const QString &name)
{
    VexoPageWidgetModel *const pages = d_func()->pageModel;
    return pages ? pages->insertPage(before, widget, name) : nullptr;
}

/*!
    Inserts \a item in front of \a before, as its sibling, and takes it over. An unknown \a before,
    null included, changes nothing; \a item is refused as by addPage().
*/
void VexoPageWidget::insertPage(VexoPageWidgetItem *before, VexoPageWidgetItem *item)
{
    if (VexoPageWidgetModel *const pages = d_func()->pageModel) {
        pages->insertPage(before, item);
    }
}

/*!
    Creates a page for \a widget named \a name and appends it as the last sub-page of \a parent
    (null: the top level). Returns the page, which stays the caller's when \a parent is unknown.
*/
VexoPageWidgetItem *VexoPageWidget::addSubPage(VexoPageWidgetItem *parent, QWidget *widget, const QString &name)
{
    VexoPageWidgetModel *const pages = d_func()->pageModel;
    return pages ? pages->addSubPage(parent, widget, name) : nullptr;
}

/*!
    Appends \a item as the last sub-page of \a parent (null: the top level) and takes it over. An
    unknown \a parent changes nothing; \a item is refused as by addPage().
*/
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

/*!
    The page on show, or null when none is.
*/
VexoPageWidgetItem *VexoPageWidget::currentPage() const
{
    const VexoPageWidgetModel *const pages = d_func()->pageModel;
    return pages ? pages->item(VexoPageView::currentPage()) : nullptr;
}
