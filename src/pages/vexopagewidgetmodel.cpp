#include "vexopagewidgetmodel.h"
#include "vexopagewidgetmodel_p.h"

#include "vexolifetime_p.h"
#include "vexopagewidgetitem.h"
#include "vexopagewidgetitem_p.h"
#include "vexowidgets_debug.h"

#include <QWidget>

VexoPageNode::VexoPageNode(VexoPageWidgetItem *item, VexoPageNode *parent)
    : item(item)
    , parent(parent)
{
}

VexoPageNode::~VexoPageNode() = default;

VexoPageWidgetModel *VexoPageWidgetModelPrivate::q() const
{
    return static_cast<VexoPageWidgetModel *>(q_ptr);
}

QModelIndex VexoPageWidgetModelPrivate::indexOf(const VexoPageNode *node) const
{
    if (!node || node == &root) {
        return QModelIndex();
    }
    return q()->createIndex(node->row, 0, const_cast<VexoPageNode *>(node));
}

VexoPageNode *VexoPageWidgetModelPrivate::find(const VexoPageWidgetItem *item)
{
    if (!item) {
        return &root;
    }
    return nodes.value(item);
}

const VexoPageNode *VexoPageWidgetModelPrivate::find(const VexoPageWidgetItem *item) const
{
    if (!item) {
        return &root;
    }
    return nodes.value(item);
}

bool VexoPageWidgetModelPrivate::acceptsNew(const VexoPageWidgetItem *item) const
{
    if (!item) {
        qCWarning(VEXOWIDGETS_LOG) << "VexoPageWidgetModel: refusing a null page";
        return false;
    }
    const VexoPageWidgetModel *const owner = VexoPageWidgetItemPrivate::get(item)->model;
    if (owner == q()) {
        qCWarning(VEXOWIDGETS_LOG) << "VexoPageWidgetModel: the page" << item->name() << "is already in the model";
        return false;
    }
    if (owner) {
        qCWarning(VEXOWIDGETS_LOG) << "VexoPageWidgetModel: the page" << item->name() << "belongs to another model";
        return false;
    }
    return true;
}

void VexoPageWidgetModelPrivate::renumber(VexoPageNode *parent, int from)
{
    for (int row = from; row < int(parent->children.size()); ++row) {
        parent->children[row]->row = row;
    }
}

void VexoPageWidgetModelPrivate::insert(VexoPageNode *parent, int row, VexoPageWidgetItem *item)
{
    VexoPageWidgetModel *const model = q();
    // Connected by name, so a page reaches its model through the slots that subclasses and tools see.
    QObject::connect(item, SIGNAL(changed()), model, SLOT(_k_itemChanged()));
    QObject::connect(item, SIGNAL(toggled(bool)), model, SLOT(_k_itemToggled(bool)));

    model->beginInsertRows(indexOf(parent), row, row);
    auto node = std::make_unique<VexoPageNode>(item, parent);
    nodes.insert(item, node.get());
    VexoPageWidgetItemPrivate::get(item)->model = model;
    parent->children.insert(parent->children.begin() + row, std::move(node));
    renumber(parent, row);
    model->endInsertRows();

    announceLayoutChange();
}

void VexoPageWidgetModelPrivate::forget(VexoPageNode *node)
{
    if (node->item) {
        nodes.remove(node->item.get());
        VexoPageWidgetItemPrivate::get(node->item.get())->model = nullptr;
    }
    for (const auto &child : node->children) {
        forget(child.get());
    }
}

void VexoPageWidgetModelPrivate::remove(VexoPageNode *node, bool pageIsDying)
{
    VexoPageWidgetModel *const model = q();
    QObject::disconnect(node->item.get(), nullptr, model, nullptr);

    VexoPageNode *const parent = node->parent;
    const int row = node->row;
    model->beginRemoveRows(indexOf(parent), row, row);
    std::unique_ptr<VexoPageNode> removed = std::move(parent->children[row]);
    parent->children.erase(parent->children.begin() + row);
    renumber(parent, row);
    forget(removed.get());
    model->endRemoveRows();

    if (pageIsDying) {
        (void)removed->item.release();
    }
    // Deleted only once the views have let go of the rows, so none of them reads a dying page.
    removed.reset();

    announceLayoutChange();
}

void VexoPageWidgetModelPrivate::pageDestroyed(VexoPageWidgetItem *item)
{
    if (VexoPageNode *const node = nodes.value(item)) {
        remove(node, true);
    }
}

void VexoPageWidgetModelPrivate::clear()
{
    if (root.children.empty()) {
        return;
    }
    VexoPageWidgetModel *const model = q();
    model->beginResetModel();
    std::vector<std::unique_ptr<VexoPageNode>> doomed;
    doomed.swap(root.children);
    for (const auto &node : doomed) {
        forget(node.get());
    }
    model->endResetModel();
    doomed.clear();
}

// Views of page models (the page view and its faces) re-read the page tree on layoutChanged(). It
// follows the row change instead of enclosing it: a row change inside a layout change breaks the
// item-model contract, and proxies or selection models over the model would go wrong.
void VexoPageWidgetModelPrivate::announceLayoutChange()
{
    Q_EMIT q()->layoutAboutToBeChanged();
    Q_EMIT q()->layoutChanged();
}

/*!
    \class VexoPageWidgetModel
    A tree of VexoPageWidgetItem pages in one column. The model owns every page added to it, and so
    the pages' widgets: removing a page or destroying the model deletes them. Every insertion and
    removal is followed by layoutAboutToBeChanged() and layoutChanged(), emitted right after the row
    signals, so that views of page models can re-read the page tree. A page that is deleted while the
    model holds it leaves the model with the usual row signals. Destroying the model first removes all
    pages in one model reset, so views that still show it let go of the pages before they are deleted.
*/

/*!
    \fn void VexoPageWidgetModel::toggled(VexoPageWidgetItem *page, bool checked)
    Emitted when \a page, held by the model, is checked or unchecked (VexoPageWidgetItem::toggled());
    \a checked is the new state.
*/

/*!
    Creates an empty page model, child of \a parent.
*/
VexoPageWidgetModel::VexoPageWidgetModel(QObject *parent)
    : VexoPageModel(*new VexoPageWidgetModelPrivate, parent)
{
}

/*!
    Removes all pages in one model reset, so that views let go of them, then deletes them with their
    widgets.
*/
VexoPageWidgetModel::~VexoPageWidgetModel()
{
    VexoPrivate::deleteChildren(this);
    d_func()->clear();
}

/*!
    Creates a page for \a widget (which may be null) named \a name and adds it at the top level.
    The page is created before it is added; if the model refuses it, the caller owns the returned page.
*/
VexoPageWidgetItem *VexoPageWidgetModel::addPage(QWidget *widget, const QString &name)
{
    auto *item = new VexoPageWidgetItem(widget, name);
    addPage(item);
    return item;
}

/*!
    Appends \a item at the top level and takes it over. A null page, or a page that this or another
    model holds already, is refused with a warning.
*/
void VexoPageWidgetModel::addPage(VexoPageWidgetItem *item)
{
    VexoPageWidgetModelPrivate *const d = d_func();
    if (!d->acceptsNew(item)) {
        return;
    }
    d->insert(&d->root, int(d->root.children.size()), item);
}

/*!
    As addPage(QWidget *, const QString &), in front of \a before. A page that the model refuses is
    the caller's.
*/
VexoPageWidgetItem *VexoPageWidgetModel::insertPage(VexoPageWidgetItem *before, QWidget *widget, const QString &name)
{
    auto *item = new VexoPageWidgetItem(widget, name);
    insertPage(before, item);
    return item;
}

/*!
    Inserts \a item in front of \a before, as its sibling. A \a before that the model does not hold,
    null included, is reported and changes nothing; \a item is refused as by addPage().
*/
void VexoPageWidgetModel::insertPage(VexoPageWidgetItem *before, VexoPageWidgetItem *item)
{
    VexoPageWidgetModelPrivate *const d = d_func();
    VexoPageNode *const beforeNode = before ? d->find(before) : nullptr;
    if (!beforeNode) {
        qCDebug(VEXOWIDGETS_LOG) << "Invalid VexoPageWidgetItem passed!";
        return;
    }
    if (!d->acceptsNew(item)) {
        return;
    }
    d->insert(beforeNode->parent, beforeNode->row, item);
}

/*!
    As addPage(QWidget *, const QString &), as the last sub-page of \a parent. A page that the model
    refuses is the caller's.
*/
VexoPageWidgetItem *VexoPageWidgetModel::addSubPage(VexoPageWidgetItem *parent, QWidget *widget, const QString &name)
{
    auto *item = new VexoPageWidgetItem(widget, name);
    addSubPage(parent, item);
    return item;
}

/*!
    Appends \a item as the last sub-page of \a parent; a null \a parent stands for the top level. An
    unknown parent is reported and changes nothing; \a item is refused as by addPage().
*/
void VexoPageWidgetModel::addSubPage(VexoPageWidgetItem *parent, VexoPageWidgetItem *item)
{
    VexoPageWidgetModelPrivate *const d = d_func();
    VexoPageNode *const parentNode = d->find(parent);
    if (!parentNode) {
        qCDebug(VEXOWIDGETS_LOG) << "Invalid VexoPageWidgetItem passed!";
        return;
    }
    if (!d->acceptsNew(item)) {
        return;
    }
    d->insert(parentNode, int(parentNode->children.size()), item);
}

/*!
    Removes the page with its whole subtree in one row removal and deletes them with their widgets. A
    null page is ignored; an unknown one is reported.
*/
void VexoPageWidgetModel::removePage(VexoPageWidgetItem *item)
{
    if (!item) {
        return;
    }
    VexoPageWidgetModelPrivate *const d = d_func();
    VexoPageNode *const node = d->nodes.value(item);
    if (!node) {
        qCDebug(VEXOWIDGETS_LOG) << "Invalid VexoPageWidgetItem passed!";
        return;
    }
    d->remove(node, false);
}

/*!
    The page of \a index, or null for an invalid index or one of another model.
*/
VexoPageWidgetItem *VexoPageWidgetModel::item(const QModelIndex &index) const
{
    if (!index.isValid() || index.model() != this) {
        return nullptr;
    }
    return static_cast<VexoPageNode *>(index.internalPointer())->item.get();
}

/*!
    The index of \a item, or an invalid index for null or for a page that the model does not hold.
*/
QModelIndex VexoPageWidgetModel::index(const VexoPageWidgetItem *item) const
{
    if (!item) {
        return QModelIndex();
    }
    const VexoPageWidgetModelPrivate *const d = d_func();
    return d->indexOf(d->find(item));
}

/*!
    The index of page \a row under \a parent; invalid outside the rows, and for any column but 0.
*/
QModelIndex VexoPageWidgetModel::index(int row, int column, const QModelIndex &parent) const
{
    const VexoPageWidgetModelPrivate *const d = d_func();
    if (column != 0 || (parent.isValid() && parent.model() != this)) {
        return QModelIndex();
    }
    const VexoPageNode *const parentNode =
        parent.isValid() ? static_cast<const VexoPageNode *>(parent.internalPointer()) : &d->root;
    if (uint(row) >= parentNode->children.size()) {
        return QModelIndex();
    }
    return createIndex(row, column, parentNode->children[row].get());
}

/*!
    \reimp
    Invalid for top-level pages and for an index of another model.
*/
QModelIndex VexoPageWidgetModel::parent(const QModelIndex &index) const
{
    if (!index.isValid() || index.model() != this) {
        return QModelIndex();
    }
    return d_func()->indexOf(static_cast<const VexoPageNode *>(index.internalPointer())->parent);
}

/*!
    \reimp
    The number of sub-pages of \a parent; 0 for an index of another model or a column other than 0.
*/
int VexoPageWidgetModel::rowCount(const QModelIndex &parent) const
{
    const VexoPageWidgetModelPrivate *const d = d_func();
    if (parent.isValid() && (parent.model() != this || parent.column() != 0)) {
        return 0;
    }
    const VexoPageNode *const node = parent.isValid() ? static_cast<const VexoPageNode *>(parent.internalPointer()) : &d->root;
    return int(node->children.size());
}

/*!
    \reimp
    Always 1.
*/
int VexoPageWidgetModel::columnCount(const QModelIndex &) const
{
    return 1;
}

/*!
    \reimp
    Answers Qt::DisplayRole (the name), Qt::DecorationRole (the icon), Qt::CheckStateRole (only for
    checkable pages) and the roles of VexoPageModel::Role; other roles give an invalid QVariant.
*/
QVariant VexoPageWidgetModel::data(const QModelIndex &index, int role) const
{
    const VexoPageWidgetItem *const page = item(index);
    if (!page) {
        return QVariant();
    }
    switch (role) {
    case Qt::DisplayRole:
        return page->name();
    case Qt::DecorationRole:
        return page->icon();
    case Qt::CheckStateRole:
        if (!page->isCheckable()) {
            return QVariant();
        }
        return int(page->isChecked() ? Qt::Checked : Qt::Unchecked);
    case HeaderRole:
        return page->header();
    case WidgetRole:
        return QVariant::fromValue(page->widget());
    case HeaderVisibleRole:
        return page->isHeaderVisible();
    default:
        return QVariant();
    }
}

/*!
    \reimp
    Only Qt::CheckStateRole of a checkable page can be set: it checks the page when \a value is
    Qt::Checked and unchecks it otherwise. Anything else returns false.
*/
bool VexoPageWidgetModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    VexoPageWidgetItem *const page = item(index);
    if (!page || role != Qt::CheckStateRole || !page->isCheckable()) {
        return false;
    }
    page->setChecked(value.toInt() == Qt::Checked);
    return true;
}

/*!
    \reimp
    Pages are selectable, user-checkable while checkable, and enabled while enabled; pages are never
    editable.
*/
Qt::ItemFlags VexoPageWidgetModel::flags(const QModelIndex &index) const
{
    const VexoPageWidgetItem *const page = item(index);
    if (!page) {
        return Qt::NoItemFlags;
    }
    Qt::ItemFlags result = Qt::ItemIsSelectable;
    if (page->isCheckable()) {
        result |= Qt::ItemIsUserCheckable;
    }
    if (page->isEnabled()) {
        result |= Qt::ItemIsEnabled;
    }
    return result;
}

// Connected by name to every page the model holds: the page's data changed.
void VexoPageWidgetModel::_k_itemChanged()
{
    const QModelIndex changed = index(qobject_cast<VexoPageWidgetItem *>(sender()));
    if (changed.isValid()) {
        Q_EMIT dataChanged(changed, changed);
    }
}

// Connected by name to every page the model holds: the page was checked or unchecked.
void VexoPageWidgetModel::_k_itemToggled(bool checked)
{
    if (auto *const page = qobject_cast<VexoPageWidgetItem *>(sender())) {
        Q_EMIT toggled(page, checked);
    }
}
