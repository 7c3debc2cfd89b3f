#include "vexopagewidgetmodel.h"
#include "vexopagewidgetmodel_p.h"

#include "vexopagewidgetitem.h"
#include "vexowidgets_debug.h"

#include <QWidget>

#include <algorithm>

VexoPageNode::VexoPageNode(VexoPageWidgetItem *item, VexoPageNode *parent)
    : item(item)
    , parent(parent)
{
}

VexoPageNode::~VexoPageNode() = default;

int VexoPageNode::row() const
{
    if (!parent) {
        return 0;
    }
    const auto &siblings = parent->children;
    const auto it = std::find_if(siblings.cbegin(), siblings.cend(), [this](const auto &node) {
        return node.get() == this;
    });
    return int(it - siblings.cbegin());
}

// Depth-first, pre-order: the first node holding the page wins.
VexoPageNode *VexoPageNode::find(const VexoPageWidgetItem *page)
{
    if (item.get() == page) {
        return this;
    }
    for (const auto &child : children) {
        if (VexoPageNode *found = child->find(page)) {
            return found;
        }
    }
    return nullptr;
}

VexoPageWidgetModel *VexoPageWidgetModelPrivate::q() const
{
    return static_cast<VexoPageWidgetModel *>(q_ptr);
}

QModelIndex VexoPageWidgetModelPrivate::indexOf(VexoPageNode *node) const
{
    if (!node || node == &root) {
        return QModelIndex();
    }
    return q()->createIndex(node->row(), 0, node);
}

bool VexoPageWidgetModelPrivate::acceptsNew(const VexoPageWidgetItem *item)
{
    if (!item) {
        qCWarning(VEXOWIDGETS_LOG) << "VexoPageWidgetModel: refusing a null page";
        return false;
    }
    if (root.find(item)) {
        qCWarning(VEXOWIDGETS_LOG) << "VexoPageWidgetModel: the page" << item->name() << "is already in the model";
        return false;
    }
    return true;
}

void VexoPageWidgetModelPrivate::insert(VexoPageNode *parent, int row, VexoPageWidgetItem *item)
{
    VexoPageWidgetModel *const model = q();
    QObject::connect(item, &VexoPageWidgetItem::changed, model, [this, item] {
        _k_itemChanged(item);
    });
    QObject::connect(item, &VexoPageWidgetItem::toggled, model, [this, item](bool checked) {
        _k_itemToggled(item, checked);
    });

    model->beginInsertRows(indexOf(parent), row, row);
    parent->children.insert(parent->children.begin() + row, std::make_unique<VexoPageNode>(item, parent));
    model->endInsertRows();

    announceLayoutChange();
}

// Views of page models (the page view and its faces) re-read the page tree on layoutChanged(). It
// follows the row change instead of enclosing it: a row change inside a layout change breaks the
// item-model contract, and proxies or selection models over the model would go wrong.
void VexoPageWidgetModelPrivate::announceLayoutChange()
{
    Q_EMIT q()->layoutAboutToBeChanged();
    Q_EMIT q()->layoutChanged();
}

void VexoPageWidgetModelPrivate::_k_itemChanged(VexoPageWidgetItem *item)
{
    const QModelIndex index = q()->index(item);
    if (index.isValid()) {
        Q_EMIT q()->dataChanged(index, index);
    }
}

void VexoPageWidgetModelPrivate::_k_itemToggled(VexoPageWidgetItem *item, bool checked)
{
    Q_EMIT q()->toggled(item, checked);
}

/*!
    \class VexoPageWidgetModel
    A tree of VexoPageWidgetItem pages in one column. The model owns every page added to it, and so
    the pages' widgets: removing a page or destroying the model deletes them. Every insertion and
    removal is followed by layoutAboutToBeChanged() and layoutChanged(), emitted right after the row
    signals, so that views of page models can re-read the page tree.
*/
VexoPageWidgetModel::VexoPageWidgetModel(QObject *parent)
    : VexoPageModel(*new VexoPageWidgetModelPrivate, parent)
{
}

VexoPageWidgetModel::~VexoPageWidgetModel() = default;

VexoPageWidgetModelPrivate *VexoPageWidgetModel::d_func()
{
    return static_cast<VexoPageWidgetModelPrivate *>(d_ptr.get());
}

const VexoPageWidgetModelPrivate *VexoPageWidgetModel::d_func() const
{
    return static_cast<const VexoPageWidgetModelPrivate *>(d_ptr.get());
}

// The page is created before it is added; if the model refuses it, the caller owns the returned page.
VexoPageWidgetItem *VexoPageWidgetModel::addPage(QWidget *widget, const QString &name)
{
    auto *item = new VexoPageWidgetItem(widget, name);
    addPage(item);
    return item;
}

void VexoPageWidgetModel::addPage(VexoPageWidgetItem *item)
{
    VexoPageWidgetModelPrivate *const d = d_func();
    if (!d->acceptsNew(item)) {
        return;
    }
    d->insert(&d->root, int(d->root.children.size()), item);
}

// As addPage(): a page that the model refuses is the caller's.
VexoPageWidgetItem *VexoPageWidgetModel::insertPage(VexoPageWidgetItem *before, QWidget *widget, const QString &name)
{
    auto *item = new VexoPageWidgetItem(widget, name);
    insertPage(before, item);
    return item;
}

// A null `before` is not a page of the model and is refused like any other unknown page.
void VexoPageWidgetModel::insertPage(VexoPageWidgetItem *before, VexoPageWidgetItem *item)
{
    VexoPageWidgetModelPrivate *const d = d_func();
    VexoPageNode *const beforeNode = before ? d->root.find(before) : nullptr;
    if (!beforeNode) {
        qCDebug(VEXOWIDGETS_LOG) << "Invalid VexoPageWidgetItem passed!";
        return;
    }
    if (!d->acceptsNew(item)) {
        return;
    }
    d->insert(beforeNode->parent, beforeNode->row(), item);
}

// As addPage(): a page that the model refuses is the caller's.
VexoPageWidgetItem *VexoPageWidgetModel::addSubPage(VexoPageWidgetItem *parent, QWidget *widget, const QString &name)
{
    auto *item = new VexoPageWidgetItem(widget, name);
    addSubPage(parent, item);
    return item;
}

// A null parent stands for the top level.
void VexoPageWidgetModel::addSubPage(VexoPageWidgetItem *parent, VexoPageWidgetItem *item)
{
    VexoPageWidgetModelPrivate *const d = d_func();
    VexoPageNode *const parentNode = d->root.find(parent);
    if (!parentNode) {
        qCDebug(VEXOWIDGETS_LOG) << "Invalid VexoPageWidgetItem passed!";
        return;
    }
    if (!d->acceptsNew(item)) {
        return;
    }
    d->insert(parentNode, int(parentNode->children.size()), item);
}

// Removes the page with its whole subtree in one row removal and deletes them with their widgets.
void VexoPageWidgetModel::removePage(VexoPageWidgetItem *item)
{
    if (!item) {
        return;
    }
    VexoPageWidgetModelPrivate *const d = d_func();
    VexoPageNode *const node = d->root.find(item);
    if (!node) {
        qCDebug(VEXOWIDGETS_LOG) << "Invalid VexoPageWidgetItem passed!";
        return;
    }
    disconnect(item, nullptr, this, nullptr);

    VexoPageNode *const parentNode = node->parent;
    const int row = node->row();
    beginRemoveRows(d->indexOf(parentNode), row, row);
    std::unique_ptr<VexoPageNode> removed = std::move(parentNode->children[row]);
    parentNode->children.erase(parentNode->children.begin() + row);
    removed.reset();
    endRemoveRows();

    d->announceLayoutChange();
}

VexoPageWidgetItem *VexoPageWidgetModel::item(const QModelIndex &index) const
{
    if (!index.isValid() || index.model() != this) {
        return nullptr;
    }
    return static_cast<VexoPageNode *>(index.internalPointer())->item.get();
}

QModelIndex VexoPageWidgetModel::index(const VexoPageWidgetItem *item) const
{
    if (!item) {
        return QModelIndex();
    }
    const VexoPageWidgetModelPrivate *const d = d_func();
    return d->indexOf(const_cast<VexoPageNode &>(d->root).find(item));
}

QModelIndex VexoPageWidgetModel::index(int row, int column, const QModelIndex &parent) const
{
    const VexoPageWidgetModelPrivate *const d = d_func();
    const VexoPageNode *const parentNode =
        parent.isValid() ? static_cast<const VexoPageNode *>(parent.internalPointer()) : &d->root;
    if (uint(row) >= parentNode->children.size()) {
        return QModelIndex();
    }
    return createIndex(row, column, parentNode->children[row].get());
}

QModelIndex VexoPageWidgetModel::parent(const QModelIndex &index) const
{
    if (!index.isValid()) {
        return QModelIndex();
    }
    const VexoPageWidgetModelPrivate *const d = d_func();
    VexoPageNode *const parentNode = static_cast<VexoPageNode *>(index.internalPointer())->parent;
    if (!parentNode || parentNode == &d->root) {
        return QModelIndex();
    }
    return createIndex(parentNode->row(), 0, parentNode);
}

int VexoPageWidgetModel::rowCount(const QModelIndex &parent) const
{
    const VexoPageWidgetModelPrivate *const d = d_func();
    const VexoPageNode *const node = parent.isValid() ? static_cast<const VexoPageNode *>(parent.internalPointer()) : &d->root;
    return int(node->children.size());
}

int VexoPageWidgetModel::columnCount(const QModelIndex &) const
{
    return 1;
}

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

bool VexoPageWidgetModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    VexoPageWidgetItem *const page = item(index);
    if (!page || role != Qt::CheckStateRole || !page->isCheckable()) {
        return false;
    }
    page->setChecked(value.toInt() == Qt::Checked);
    return true;
}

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
