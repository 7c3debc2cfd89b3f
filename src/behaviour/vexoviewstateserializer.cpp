#include "vexoviewstateserializer.h"

#include "vexolifetime_p.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>
#include <QPointer>
#include <QScrollBar>
#include <QSet>
#include <QTimer>
#include <QTreeView>

namespace
{
// A serializer left waiting for items that never come gives up after this long.
constexpr int restoreTimeLimitMs = 60000;
}

class VexoViewStateSerializerPrivate
{
public:
    explicit VexoViewStateSerializerPrivate(VexoViewStateSerializer *owner)
        : q(owner)
    {
    }

    QAbstractItemModel *selectionModelModel() const
    {
        return selectionModel ? selectionModel->model() : nullptr;
    }
    bool hasPendingKeys() const
    {
        return !pendingCurrent.isEmpty() || !pendingSelection.isEmpty() || !pendingExpansion.isEmpty();
    }
    bool isDone() const
    {
        return !hasPendingKeys() && pendingHorizontal < 0 && pendingVertical < 0;
    }
    static bool isFound(const QModelIndex &index)
    {
        return index.isValid() && index.row() >= 0 && index.column() >= 0 && index.model();
    }

    void waitForRows();
    void retry();
    void applyScrollState();
    void finishIfDone();
    void deleteSoon();

    VexoViewStateSerializer *const q;
    QPointer<QTreeView> treeView;
    QPointer<QAbstractItemView> view;
    QPointer<QItemSelectionModel> selectionModel;
    QPointer<QAbstractItemView> scrollView;
    int pendingHorizontal = -1;
    int pendingVertical = -1;
    QSet<QString> pendingSelection;
    QSet<QString> pendingExpansion;
    QString pendingCurrent;
    QMetaObject::Connection rowsInsertedConnection;
    QMetaObject::Connection modelDestroyedConnection;
    QPointer<QAbstractItemModel> watchedModel;
    QList<QMetaObject::Connection> viewConnections;
    // Set once the serializer runs as the one-shot object of a restore, after which it deletes itself
    // as soon as nothing is left to apply.
    bool selfDeleting = false;
    bool deletionScheduled = false;
};

void VexoViewStateSerializerPrivate::deleteSoon()
{
    if (deletionScheduled) {
        return;
    }
    deletionScheduled = true;
    // Queued behind a scroll state that the same call scheduled, so that one is still applied.
    QTimer::singleShot(0, q, &QObject::deleteLater);
}

void VexoViewStateSerializerPrivate::finishIfDone()
{
    if (selfDeleting && isDone()) {
        QObject::disconnect(rowsInsertedConnection);
        deleteSoon();
    }
}

void VexoViewStateSerializerPrivate::waitForRows()
{
    selfDeleting = true;
    if (!hasPendingKeys()) {
        deleteSoon();
        return;
    }
    QAbstractItemModel *model = selectionModelModel();
    if (!model && view) {
        model = view->model();
    }
    if (!model) {
        deleteSoon();
        return;
    }
    if (model == watchedModel && rowsInsertedConnection) {
        return;
    }
    QObject::disconnect(rowsInsertedConnection);
    QObject::disconnect(modelDestroyedConnection);
    watchedModel = model;
    rowsInsertedConnection = QObject::connect(model, &QAbstractItemModel::rowsInserted, q, [this] {
        retry();
        if (!hasPendingKeys()) {
            QObject::disconnect(rowsInsertedConnection);
        }
        finishIfDone();
    });
    // Nothing is left to wait on once the model is gone.
    modelDestroyedConnection = QObject::connect(model, &QObject::destroyed, q, [this] {
        deleteSoon();
    });
}

void VexoViewStateSerializerPrivate::retry()
{
    q->restoreCurrentItem(pendingCurrent);
    q->restoreSelection(QStringList(pendingSelection.cbegin(), pendingSelection.cend()));
    q->restoreExpanded(QStringList(pendingExpansion.cbegin(), pendingExpansion.cend()));
    q->restoreScrollState(pendingVertical, pendingHorizontal);
}

void VexoViewStateSerializerPrivate::applyScrollState()
{
    if (!scrollView) {
        return;
    }
    QScrollBar *horizontal = scrollView->horizontalScrollBar();
    QScrollBar *vertical = scrollView->verticalScrollBar();
    if (!horizontal || !vertical) {
        return;
    }
    if (pendingHorizontal >= 0 && pendingHorizontal <= horizontal->maximum()) {
        horizontal->setValue(pendingHorizontal);
        pendingHorizontal = -1;
    }
    if (pendingVertical >= 0 && pendingVertical <= vertical->maximum()) {
        vertical->setValue(pendingVertical);
        pendingVertical = -1;
    }
    finishIfDone();
}

/*!
    \class VexoViewStateSerializer
    Reads the visible state of an item view (current item, selected rows, expanded branches, scroll
    position) as strings, and applies such strings to a view again, also while its items arrive only
    gradually. A derived class says what the strings are: indexFromKey() and indexToKey().

    For restoring, the serializer is a one-shot object: create it with \c new, set the view, call the
    restore functions and forget it. Keys whose items do not exist yet stay pending and are tried again
    whenever rows are inserted into the model; the serializer deletes itself once everything is applied,
    when the view or the model it waits on is destroyed, and at the latest 60 seconds after
    restoreState(). A serializer used only for reading is deleted by its owner, but it still deletes
    itself when its view is destroyed, so it must always live on the heap.
*/

/*!
    Creates a serializer without a view. The \a parent is not used: the serializer deletes itself when
    its work is done, so it never has a parent that would delete it a second time.
*/
VexoViewStateSerializer::VexoViewStateSerializer(QObject *parent)
    : QObject(nullptr)
    , d(std::make_unique<VexoViewStateSerializerPrivate>(this))
{
    Q_UNUSED(parent)
    auto *limit = new QTimer(this);
    limit->setObjectName(QStringLiteral("restoreTimeLimit"));
    limit->setSingleShot(true);
    limit->setInterval(restoreTimeLimitMs);
    connect(limit, &QTimer::timeout, this, &QObject::deleteLater);
}

/*!
    Destroys the serializer; whatever is still pending is dropped.
*/
VexoViewStateSerializer::~VexoViewStateSerializer()
{
    VexoPrivate::deleteChildren(this);
}

/*!
    Returns the view set with setView(), or null when none is set or it was destroyed.
*/
QAbstractItemView *VexoViewStateSerializer::view() const
{
    return d->view;
}

/*!
    Makes \a view the view whose state is read and restored, and its selection model the selection
    model. The view stays owned by the caller; when it is destroyed, the serializer deletes itself. A
    null \a view clears view and selection model.
*/
void VexoViewStateSerializer::setView(QAbstractItemView *view)
{
    for (const QMetaObject::Connection &connection : std::as_const(d->viewConnections)) {
        disconnect(connection);
    }
    d->viewConnections.clear();
    d->view = view;
    d->scrollView = view;
    d->treeView = qobject_cast<QTreeView *>(view);
    d->selectionModel = view ? view->selectionModel() : nullptr;
    if (!view) {
        return;
    }
    d->viewConnections.append(connect(view, &QObject::destroyed, this, &QObject::deleteLater));
    // A scroll position beyond the current range is applied as soon as the range has grown enough.
    const auto rangeChanged = [this] {
        if (d->pendingHorizontal >= 0 || d->pendingVertical >= 0) {
            d->applyScrollState();
        }
    };
    d->viewConnections.append(connect(view->horizontalScrollBar(), &QScrollBar::rangeChanged, this, rangeChanged));
    d->viewConnections.append(connect(view->verticalScrollBar(), &QScrollBar::rangeChanged, this, rangeChanged));
}

/*!
    Returns the selection model that the current item and the selection are read from and restored
    to, or null.
*/
QItemSelectionModel *VexoViewStateSerializer::selectionModel() const
{
    return d->selectionModel;
}

/*!
    Replaces the selection model alone, for views whose selection lives in another selection model
    than the view's own. The selection model stays owned by the caller.
*/
void VexoViewStateSerializer::setSelectionModel(QItemSelectionModel *selectionModel)
{
    d->selectionModel = selectionModel;
}

/*!
    Returns the key of the selection model's current index, or a null string without a selection
    model.
*/
QString VexoViewStateSerializer::currentIndexKey() const
{
    if (!d->selectionModel) {
        return QString();
    }
    return indexToKey(d->selectionModel->currentIndex());
}

/*!
    Returns the keys of the selected rows (their first column), in the selection model's order; an
    empty list without a selection model.
*/
QStringList VexoViewStateSerializer::selectionKeys() const
{
    QStringList keys;
    if (!d->selectionModel) {
        return keys;
    }
    const QModelIndexList rows = d->selectionModel->selectedRows(0);
    keys.reserve(rows.size());
    for (const QModelIndex &index : rows) {
        keys.append(indexToKey(index));
    }
    return keys;
}

/*!
    Returns the keys of the expanded items of a tree view, parents before their descendants. Expanded
    items below a collapsed parent are included, since they show expanded again once the parent is
    expanded. An empty list when the view is no QTreeView or has no model.
*/
QStringList VexoViewStateSerializer::expansionKeys() const
{
    QStringList keys;
    if (!d->treeView || !d->treeView->model()) {
        return keys;
    }
    const QAbstractItemModel *model = d->treeView->model();
    // Depth first without recursion, so a deep tree cannot exhaust the stack.
    QList<QModelIndex> stack{QModelIndex()};
    while (!stack.isEmpty()) {
        const QModelIndex parent = stack.takeLast();
        if (parent.isValid()) {
            if (d->treeView->isExpanded(parent)) {
                keys.append(indexToKey(parent));
            }
        }
        const int rows = model->rowCount(parent);
        for (int row = rows - 1; row >= 0; --row) {
            const QModelIndex child = model->index(row, 0, parent);
            if (model->hasChildren(child)) {
                stack.append(child);
            }
        }
    }
    return keys;
}

/*!
    Returns the view's scroll position as a pair: the vertical scroll bar's value first, then the
    horizontal one's. Without a view both are -1.
*/
QPair<int, int> VexoViewStateSerializer::scrollState() const
{
    if (!d->view) {
        return qMakePair(-1, -1);
    }
    return qMakePair(d->view->verticalScrollBar()->value(), d->view->horizontalScrollBar()->value());
}

/*!
    Makes the item of \a key the current item, without changing the selection. When that item does
    not exist yet, the key stays pending and is tried again whenever rows are inserted. Does nothing
    for an empty key or without a selection model that has a model.
*/
void VexoViewStateSerializer::restoreCurrentItem(const QString &key)
{
    QAbstractItemModel *model = d->selectionModelModel();
    if (!model || key.isEmpty()) {
        return;
    }
    d->pendingCurrent = key;
    const QModelIndex index = indexFromKey(model, key);
    if (VexoViewStateSerializerPrivate::isFound(index)) {
        // Through the selection model, since a view's setCurrentIndex would replace a selection
        // restored before.
        d->pendingCurrent.clear();
        d->selectionModel->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    }
    if (d->hasPendingKeys()) {
        d->waitForRows();
    }
}

/*!
    Adds the rows of \a keys to the selection (whole rows, so every column of a multi-column view is
    selected as it was). Keys whose items do not exist yet stay pending and are tried again whenever
    rows are inserted. Does nothing without a selection model that has a model.
*/
void VexoViewStateSerializer::restoreSelection(const QStringList &keys)
{
    QAbstractItemModel *model = d->selectionModelModel();
    if (!model || keys.isEmpty()) {
        return;
    }
    for (const QString &key : keys) {
        d->pendingSelection.insert(key);
    }
    // A copy, since indexFromKey may make the model fetch rows, which retries from within.
    const QSet<QString> tried = d->pendingSelection;
    QItemSelection found;
    for (const QString &key : tried) {
        if (!d->pendingSelection.contains(key)) {
            continue;
        }
        const QModelIndex index = indexFromKey(model, key);
        if (VexoViewStateSerializerPrivate::isFound(index) && index.model() == model) {
            d->pendingSelection.remove(key);
            found.select(index, index);
        }
    }
    // One change of the selection for all keys, so the view updates once, not once per row.
    if (!found.isEmpty() && d->selectionModel) {
        d->selectionModel->select(found, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    if (d->hasPendingKeys()) {
        d->waitForRows();
    }
}

/*!
    Expands the items of \a keys in a tree view. Keys whose items do not exist yet, for example the
    children that expanding a parent makes the model fetch, stay pending and are tried again whenever
    rows are inserted. Does nothing unless the view is a QTreeView with a model.
*/
void VexoViewStateSerializer::restoreExpanded(const QStringList &keys)
{
    if (!d->treeView || !d->treeView->model() || keys.isEmpty()) {
        return;
    }
    QAbstractItemModel *model = d->treeView->model();
    for (const QString &key : keys) {
        d->pendingExpansion.insert(key);
    }
    // A copy: expanding may fetch children and so insert rows, which retries from within.
    const QSet<QString> tried = d->pendingExpansion;
    for (const QString &key : tried) {
        if (!d->pendingExpansion.contains(key) || !d->treeView) {
            continue;
        }
        const QModelIndex index = indexFromKey(model, key);
        if (VexoViewStateSerializerPrivate::isFound(index)) {
            d->pendingExpansion.remove(key);
            d->treeView->expand(index);
        }
    }
    if (d->hasPendingKeys()) {
        d->waitForRows();
    }
}

/*!
    Scrolls the view to \a verticalScroll and \a horizontalScroll (scroll bar values; -1 leaves that
    direction alone) from the event loop, once the view has laid out its items. A value beyond the
    scroll bar's current maximum stays pending until the range has grown enough. Does nothing once
    the view is destroyed.
*/
void VexoViewStateSerializer::restoreScrollState(int verticalScroll, int horizontalScroll)
{
    if (!d->scrollView) {
        return;
    }
    d->pendingVertical = verticalScroll;
    d->pendingHorizontal = horizontalScroll;
    if (verticalScroll < 0 && horizontalScroll < 0) {
        return;
    }
    QTimer::singleShot(0, this, [this] {
        d->applyScrollState();
    });
}

/*!
    Starts the serializer's one-shot life: whatever the restore functions left pending is tried again
    now and whenever rows are inserted; the serializer deletes itself as soon as everything is applied,
    and at the latest after 60 seconds.
*/
void VexoViewStateSerializer::restoreState()
{
    findChild<QTimer *>(QStringLiteral("restoreTimeLimit"), Qt::FindDirectChildrenOnly)->start();
    d->selfDeleting = true;
    d->retry();
    if (d->hasPendingKeys()) {
        d->waitForRows();
    }
    d->finishIfDone();
}

/*!
    \fn QModelIndex VexoViewStateSerializer::indexFromKey(QAbstractItemModel *model, const QString &key) const
    Returns the index of \a model that \a key stands for, or an invalid index when that item does not
    exist (yet). Implemented by the derived class.
*/

/*!
    \fn QString VexoViewStateSerializer::indexToKey(const QModelIndex &index) const
    Returns the key that stands for \a index, one that indexFromKey() maps back to it also after a
    model reset or in a later run. Implemented by the derived class.
*/
