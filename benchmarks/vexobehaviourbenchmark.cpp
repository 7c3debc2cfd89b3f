// Restoring and reading the state of a tree view after its model was reloaded: the view-state
// serializer against what an application would write instead with Qt alone, one walk that maps the
// keys to indexes and then one selection change and an expand per key. Both include showing and
// painting the restored view. The realistic tree has 1000 rows; the larger ones show the growth.

#include "vexobenchmark.h"

#include <VexoViewStateSerializer>

#include <QApplication>
#include <QHash>
#include <QImage>
#include <QItemSelectionModel>
#include <QStandardItemModel>
#include <QTreeView>

#include <cstdio>

namespace
{
constexpr int KeyRole = Qt::UserRole + 1;

// Both sides look keys up in the same hash, built once per restore, so only the restoring differs.
QHash<QString, QPersistentModelIndex> keyIndex(const QAbstractItemModel *model)
{
    QHash<QString, QPersistentModelIndex> index;
    for (int row = 0; row < model->rowCount(); ++row) {
        // Only two levels are walked, which is as deep as fill() builds.
        const QModelIndex parent = model->index(row, 0);
        index.insert(parent.data(KeyRole).toString(), parent);
        for (int child = 0; child < model->rowCount(parent); ++child) {
            const QModelIndex item = model->index(child, 0, parent);
            index.insert(item.data(KeyRole).toString(), item);
        }
    }
    return index;
}

// Answers the serializer's key lookups from a ready-made hash. The keys have to be set after
// fill() has rebuilt the model and before anything is restored: persistent indexes turn invalid
// when the model is cleared, and a missing key gives an invalid index.
class HashSerializer : public VexoViewStateSerializer
{
public:
    QHash<QString, QPersistentModelIndex> keys;

protected:
    QModelIndex indexFromKey(QAbstractItemModel *model, const QString &key) const override
    {
        Q_UNUSED(model)
        return keys.value(key);
    }
    QString indexToKey(const QModelIndex &index) const override
    {
        // Only items in column 0 carry KeyRole, so an index from the second column is first moved
        // there.
        return index.siblingAtColumn(0).data(KeyRole).toString();
    }
};

void fill(QStandardItemModel &model, int groups)
{
    // clear() resets the model, so the view loses its selection and expansion and each round
    // restores from nothing; it also drops the column count, hence the next line.
    model.clear();
    model.setColumnCount(2);
    for (int g = 0; g < groups; ++g) {
        const QString name = QStringLiteral("g%1").arg(g);
        auto *parent = new QStandardItem(name);
        parent->setData(name, KeyRole);
        for (int c = 0; c < 9; ++c) {
            const QString childName = name + QStringLiteral("/c%1").arg(c);
            auto *child = new QStandardItem(childName);
            child->setData(childName, KeyRole);
            parent->appendRow({child, new QStandardItem(QStringLiteral("details"))});
        }
        model.appendRow({parent, new QStandardItem(QStringLiteral("group"))});
    }
}

void paint(QWidget *widget)
{
    QApplication::processEvents();
    // The serializers delete themselves later; without an event loop running, that is now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Rendering to an image paints the view inside the timed call, whatever the platform would
    // have put off.
    QImage image(widget->size(), QImage::Format_ARGB32_Premultiplied);
    widget->render(&image);
}

struct Keys {
    QStringList selection;
    QStringList expansion;
};

// Every third group expanded, every seventh child selected.
Keys keysFor(int groups)
{
    Keys keys;
    for (int g = 0; g < groups; ++g) {
        if (g % 3 == 0) {
            keys.expansion.append(QStringLiteral("g%1").arg(g));
        }
        for (int c = 0; c < 9; ++c) {
            // g * 9 + c numbers the children through all groups, so the step of seven runs on
            // across them: g0/c0, g0/c7, g1/c5. With 100 groups that selects 129 of 900 children,
            // while 34 groups are expanded, so many selected rows lie in collapsed groups.
            if ((g * 9 + c) % 7 == 0) {
                keys.selection.append(QStringLiteral("g%1/c%2").arg(g).arg(c));
            }
        }
    }
    return keys;
}

// Times restoring first and reading second, and the order matters: the reading half works on the
// selection and expansion that the last restore left in the view, so both readers see the same
// state.
void measure(int groups)
{
    QStandardItemModel model;
    QTreeView view;
    view.setModel(&model);
    view.setSelectionMode(QAbstractItemView::ExtendedSelection);
    view.resize(500, 400);
    view.show();
    const Keys keys = keysFor(groups);

    const double ours = VexoBench::timeCall([&] {
        // Refilled inside the timed call, since each round needs a freshly reset model. The peer
        // pays the same for filling, hashing and painting, so the difference between the two is
        // the restoring.
        fill(model, groups);
        // Created on the heap and not deleted here, because it deletes itself after the restore;
        // paint() carries that deletion out inside the timed call.
        auto *serializer = new HashSerializer;
        serializer->keys = keyIndex(&model);
        serializer->setView(&view);
        serializer->restoreSelection(keys.selection);
        serializer->restoreExpanded(keys.expansion);
        serializer->restoreState();
        paint(&view);
    });
    const double peer = VexoBench::timeCall([&] {
        fill(model, groups);
        const QHash<QString, QPersistentModelIndex> index = keyIndex(&model);
        QItemSelection selection;
        for (const QString &key : keys.selection) {
            const QModelIndex item = index.value(key);
            selection.select(item, item);
        }
        // One select() call changes the whole selection at once, and Rows widens each column 0
        // index to the full row, which selectedRows() needs further down.
        view.selectionModel()->select(selection, QItemSelectionModel::Select | QItemSelectionModel::Rows);
        for (const QString &key : keys.expansion) {
            view.expand(index.value(key));
        }
        paint(&view);
    });
    const QByteArray restoreName = QStringLiteral("viewstate-restore-%1-rows").arg(groups * 10).toLatin1();
    VexoBench::figure(restoreName.constData(), ours, peer, 1.5, "hash walk, one selection, expand");

    auto *reader = new HashSerializer;
    reader->setView(&view);
    const double oursRead = VexoBench::timeCall([&] {
        const QStringList selection = reader->selectionKeys();
        const QStringList expansion = reader->expansionKeys();
        Q_UNUSED(selection)
        Q_UNUSED(expansion)
    });
    const double peerRead = VexoBench::timeCall([&] {
        QStringList selection;
        const QModelIndexList rows = view.selectionModel()->selectedRows(0);
        for (const QModelIndex &row : rows) {
            selection.append(row.data(KeyRole).toString());
        }
        QStringList expansion;
        for (int row = 0; row < model.rowCount(); ++row) {
            const QModelIndex parent = model.index(row, 0);
            if (view.isExpanded(parent)) {
                expansion.append(parent.data(KeyRole).toString());
            }
        }
    });
    delete reader;
    const QByteArray readName = QStringLiteral("viewstate-read-%1-rows").arg(groups * 10).toLatin1();
    VexoBench::figure(readName.constData(), oursRead, peerRead, 1.5, "walk of the top level");
}
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    VexoBench::context();
    std::printf("tree: groups of 10 rows (a parent and 9 children), 2 columns; every third group expanded, "
                "every seventh row selected\n");
    // These make 1,000 and 10,000 rows, so a cost that grows in step with the rows shows as a
    // factor of ten.
    for (int groups : {100, 1000}) {
        measure(groups);
    }
    return 0;
}
