/*
 * Tests how the state of an item view (current item, selection, expanded branches, scroll
 * position) is saved as string keys and applied again after its model was reloaded. One serializer
 * reads the keys and another gets them back; its restoreState() applies what it can find and keeps
 * the rest pending until rows arrive. Such a restorer deletes itself when nothing is pending, when
 * its view or model is destroyed or when its time limit ends, so the tests watch it through a
 * QPointer. Two maintainer subclasses check that saving and restoring happen around each model
 * reset.
 */
#include "vexotestsupport.h"

#include <VexoViewStateMaintainerBase>
#include <VexoViewStateSerializer>

#include <QListView>
#include <QPointer>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTimer>
#include <QTreeView>

#include <memory>

namespace
{
// The key has a role of its own and is set on column 0 only, so display texts such as "a details"
// cannot match a search.
constexpr int KeyRole = Qt::UserRole + 1;

// Keys are the item names, unique in the whole tree.
class NameSerializer : public VexoViewStateSerializer
{
protected:
    // Stops at the first hit anywhere in the tree. No hit, as in an empty model, becomes an
    // invalid index, which stands for a key whose row is not there.
    QModelIndex indexFromKey(QAbstractItemModel *model, const QString &key) const override
    {
        const QModelIndexList found =
            model->match(model->index(0, 0), KeyRole, key, 1, Qt::MatchExactly | Qt::MatchRecursive);
        return found.value(0);
    }
    // The key is read from column 0 whichever column the index is in, so a selected cell in column
    // 1 still names its row.
    QString indexToKey(const QModelIndex &index) const override
    {
        return index.siblingAtColumn(0).data(KeyRole).toString();
    }
};

QList<QStandardItem *> makeRow(const QString &name)
{
    auto *first = new QStandardItem(name);
    first->setData(name, KeyRole);
    return {first, new QStandardItem(name + QStringLiteral(" details"))};
}

// Three top-level items a, b, c with two children each (a1, a2, ...); a1 has a child a1x.
void fill(QStandardItemModel &model)
{
    // clear() resets the model, so a maintainer saves and restores here, before the rows below
    // exist. It drops the columns as well, hence the new column count.
    model.clear();
    model.setColumnCount(2);
    for (const QString &top : {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}) {
        QList<QStandardItem *> row = makeRow(top);
        for (int i = 1; i <= 2; ++i) {
            // The children are attached before their parent enters the model, so a whole group
            // arrives with one insertion.
            row.constFirst()->appendRow(makeRow(top + QString::number(i)));
        }
        model.appendRow(row);
    }
    model.item(0)->child(0)->appendRow(makeRow(QStringLiteral("a1x")));
}

QModelIndex find(const QStandardItemModel &model, const QString &key)
{
    return model.match(model.index(0, 0), KeyRole, key, 1, Qt::MatchExactly | Qt::MatchRecursive).value(0);
}

QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

// Saves before each reset and restores with a one-shot serializer after it, as applications do.
class SerializingMaintainer : public VexoViewStateMaintainerBase
{
public:
    QPointer<VexoViewStateSerializer> lastRestorer;

protected:
    void saveViewState() override
    {
        // Reading is over when the function returns, so a local serializer is enough. The keys are
        // copied to members because they must outlive it.
        const auto reader = std::make_unique<NameSerializer>();
        reader->setView(view());
        m_current = reader->currentIndexKey();
        m_selection = reader->selectionKeys();
        m_expansion = reader->expansionKeys();
    }
    void restoreViewState() override
    {
        // Not deleted here: after restoreState() it may still be waiting for rows, and it removes
        // itself at the end. A local object would be gone before the rows arrive.
        auto *restorer = new NameSerializer;
        restorer->setView(view());
        restorer->restoreSelection(m_selection);
        restorer->restoreExpanded(m_expansion);
        restorer->restoreCurrentItem(m_current);
        restorer->restoreState();
        lastRestorer = restorer;
    }

private:
    // Keys instead of indexes, because a model reset invalidates every QModelIndex.
    QString m_current;
    QStringList m_selection;
    QStringList m_expansion;
};

// Only counts the calls, so a test can tell which model's reset reached the maintainer.
class Maintainer : public VexoViewStateMaintainerBase
{
public:
    int saved = 0;
    int restored = 0;

protected:
    void saveViewState() override { ++saved; }
    void restoreViewState() override { ++restored; }
};
}

class VexoViewStateTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { VexoTest::dropOffscreenPlatformNotes(); }
    void cleanup() { QCOMPARE(VexoTest::visibleTopLevelWidgets(), QWidgetList()); }

    void stateSurvivesAModelReload();
    void pendingKeysAreAppliedWhenRowsArrive();
    void scrollPositionWaitsForTheRange();
    void expansionKeysIncludeExpandedItemsBelowCollapsedParents();
    void serializerEndsWithItsViewOrItsTimeLimit_data();
    void serializerEndsWithItsViewOrItsTimeLimit();
    void maintainerFollowsWhatWasSetLast();
    void maintainerWithSerializerKeepsStateAcrossAReset();
};

void VexoViewStateTest::stateSurvivesAModelReload()
{
    QStandardItemModel model;
    fill(model);
    QTreeView view;
    view.setModel(&model);
    view.setSelectionMode(QAbstractItemView::ExtendedSelection);
    view.expand(find(model, QStringLiteral("a")));
    view.expand(find(model, QStringLiteral("a1")));
    view.expand(find(model, QStringLiteral("c")));
    view.selectionModel()->select(find(model, QStringLiteral("b")),
                                  QItemSelectionModel::Select | QItemSelectionModel::Rows);
    view.selectionModel()->select(find(model, QStringLiteral("a2")),
                                  QItemSelectionModel::Select | QItemSelectionModel::Rows);
    // NoUpdate moves the current item without selecting it. Current item and selection thus
    // differ, and each has to be restored on its own.
    view.selectionModel()->setCurrentIndex(find(model, QStringLiteral("c1")), QItemSelectionModel::NoUpdate);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));

    auto *reader = new NameSerializer;
    reader->setView(&view);
    const QString current = reader->currentIndexKey();
    const QStringList selection = reader->selectionKeys();
    const QStringList expansion = reader->expansionKeys();
    QCOMPARE(current, QStringLiteral("c1"));
    QCOMPARE(sorted(selection), QStringList({QStringLiteral("a2"), QStringLiteral("b")}));
    // Expansion keys come in tree order, parents before children, so they are compared unsorted,
    // unlike the selection.
    QCOMPARE(expansion, QStringList({QStringLiteral("a"), QStringLiteral("a1"), QStringLiteral("c")}));
    // The reader never calls restoreState(), so it is up to the test to delete it.
    delete reader;

    fill(model);
    QVERIFY(view.selectionModel()->selectedRows().isEmpty());

    QPointer<NameSerializer> restorer = new NameSerializer;
    restorer->setView(&view);
    restorer->restoreSelection(selection);
    restorer->restoreExpanded(expansion);
    // Set after the selection, the current item must not replace it.
    restorer->restoreCurrentItem(current);
    restorer->restoreState();
    // Everything was there at once: nothing to wait for, so it goes by itself.
    QTRY_VERIFY(restorer.isNull());

    // Reading again gives what was saved: whole rows in both columns, nothing lost.
    auto *again = new NameSerializer;
    again->setView(&view);
    QCOMPARE(again->currentIndexKey(), current);
    QCOMPARE(sorted(again->selectionKeys()), sorted(selection));
    QCOMPARE(again->expansionKeys(), expansion);
    QVERIFY(view.selectionModel()->isSelected(find(model, QStringLiteral("b")).siblingAtColumn(1)));
    delete again;
}

void VexoViewStateTest::pendingKeysAreAppliedWhenRowsArrive()
{
    QStandardItemModel model;
    model.setColumnCount(2);
    model.appendRow(makeRow(QStringLiteral("a")));
    model.appendRow(makeRow(QStringLiteral("b")));
    QTreeView view;
    view.setModel(&model);
    view.setSelectionMode(QAbstractItemView::MultiSelection);

    QPointer<NameSerializer> serializer = new NameSerializer;
    serializer->setView(&view);
    // a and b exist and are selected at once, which makes the two rows checked below; "late" stays
    // pending.
    serializer->restoreSelection({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("late")});
    serializer->restoreExpanded({QStringLiteral("late")});
    serializer->restoreCurrentItem(QStringLiteral("lateChild"));
    serializer->restoreState();
    QCOMPARE(view.selectionModel()->selectedRows().size(), 2);

    // Rows that bring none of the keys leave it waiting.
    model.appendRow(makeRow(QStringLiteral("unrelated")));
    QCoreApplication::processEvents();
    QVERIFY(!serializer.isNull());

    QList<QStandardItem *> late = makeRow(QStringLiteral("late"));
    late.constFirst()->appendRow(makeRow(QStringLiteral("lateChild")));
    model.appendRow(late);

    // No events are processed between the insertion and these checks, so pending keys have to be
    // applied while the model announces the new rows. Only the serializer's own end may take a
    // pass of the event loop.
    QCOMPARE(view.selectionModel()->selectedRows().size(), 3);
    QVERIFY(view.isExpanded(find(model, QStringLiteral("late"))));
    QCOMPARE(view.selectionModel()->currentIndex(), find(model, QStringLiteral("lateChild")));
    // Setting the current item kept the selection.
    QCOMPARE(view.selectionModel()->selectedRows().size(), 3);
    QTRY_VERIFY(serializer.isNull());
}

void VexoViewStateTest::scrollPositionWaitsForTheRange()
{
    QStandardItemModel model;
    for (int i = 0; i < 5; ++i) {
        model.appendRow(makeRow(QString::number(i)));
    }
    QListView view;
    // Makes the scroll bar count pixels. Counting items, even the 200 rows added later could not
    // bring its maximum to 500.
    view.setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    view.setModel(&model);
    view.resize(200, 100);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QScrollBar *bar = view.verticalScrollBar();
    QTRY_VERIFY(bar->maximum() < 500);

    QPointer<NameSerializer> serializer = new NameSerializer;
    serializer->setView(&view);
    serializer->restoreScrollState(500, -1);
    serializer->restoreState();
    QCoreApplication::processEvents();
    QCOMPARE(bar->value(), 0);
    QVERIFY(!serializer.isNull());

    for (int i = 5; i < 200; ++i) {
        model.appendRow(makeRow(QString::number(i)));
    }
    // With 200 rows, about 3 px per row is enough to exceed 500 plus the height of the view. The
    // view may update its range later than the insertion, hence the waiting checks.
    QTRY_VERIFY(bar->maximum() >= 500);
    QTRY_COMPARE(bar->value(), 500);
    QTRY_VERIFY(serializer.isNull());
}

void VexoViewStateTest::expansionKeysIncludeExpandedItemsBelowCollapsedParents()
{
    QStandardItemModel model;
    fill(model);
    QTreeView view;
    view.setModel(&model);
    // The parent a stays collapsed, so a1 is expanded without being visible.
    view.expand(find(model, QStringLiteral("a1")));

    auto *serializer = new NameSerializer;
    serializer->setView(&view);
    QCOMPARE(serializer->expansionKeys(), QStringList{QStringLiteral("a1")});
    delete serializer;

    // A list view has no branches: nothing to read, nothing to expand.
    QListView list;
    list.setModel(&model);
    auto *listSerializer = new NameSerializer;
    listSerializer->setView(&list);
    QVERIFY(listSerializer->expansionKeys().isEmpty());
    // The tree view shares the model with the list, so its branch a shows whether the request had
    // an effect anywhere.
    listSerializer->restoreExpanded({QStringLiteral("a")});
    QVERIFY(!view.isExpanded(find(model, QStringLiteral("a"))));
    delete listSerializer;
}

void VexoViewStateTest::serializerEndsWithItsViewOrItsTimeLimit_data()
{
    QTest::addColumn<QString>("end");
    QTest::newRow("view destroyed") << QStringLiteral("view");
    QTest::newRow("model destroyed") << QStringLiteral("model");
    QTest::newRow("time limit") << QStringLiteral("time");
}

void VexoViewStateTest::serializerEndsWithItsViewOrItsTimeLimit()
{
    QFETCH(QString, end);
    auto *model = new QStandardItemModel;
    fill(*model);
    auto *view = new QTreeView;
    view->setModel(model);

    QPointer<NameSerializer> serializer = new NameSerializer;
    serializer->setView(view);
    // No item has this key yet, so the serializer cannot finish by success and must be ended by
    // one of the three causes.
    serializer->restoreSelection({QStringLiteral("never")});
    serializer->restoreState();
    auto *limit = serializer->findChild<QTimer *>(QStringLiteral("restoreTimeLimit"));
    QVERIFY(limit);
    QVERIFY(limit->isActive());
    QCOMPARE(limit->interval(), 60000);
    // Shows that the serializer is still alive before the cause is applied; otherwise the check
    // for its end could pass for another reason.
    QCoreApplication::processEvents();
    QVERIFY(!serializer.isNull());

    if (end == QLatin1String("view")) {
        delete view;
        // Keeps the delete at the end of the test from freeing the view twice; deleting a null
        // pointer does nothing.
        view = nullptr;
    } else if (end == QLatin1String("model")) {
        delete model;
        model = nullptr;
    } else {
        // Stands in for the minute passing.
        limit->start(0);
    }
    QTRY_VERIFY(serializer.isNull());
    // Rows arriving afterwards find nothing that listens.
    if (model) {
        model->appendRow(makeRow(QStringLiteral("never")));
    }
    delete view;
    delete model;
}

void VexoViewStateTest::maintainerFollowsWhatWasSetLast()
{
    QStandardItemModel first;
    QStandardItemModel second;
    fill(first);
    fill(second);
    QTreeView firstView;
    firstView.setModel(&first);
    QTreeView secondView;
    secondView.setModel(&second);

    auto *maintainer = new Maintainer;
    maintainer->setSelectionModel(firstView.selectionModel());
    // fill() resets the model once, so each call on a followed model adds one to both counters.
    fill(first);
    QCOMPARE(maintainer->saved, 1);
    QCOMPARE(maintainer->restored, 1);

    maintainer->setView(&secondView);
    QCOMPARE(maintainer->view(), &secondView);
    fill(first);
    QCOMPARE(maintainer->saved, 1);
    fill(second);
    QCOMPARE(maintainer->saved, 2);
    QCOMPARE(maintainer->restored, 2);

    // Back to the first model: the second one no longer calls it.
    QItemSelectionModel otherSelection(&first);
    maintainer->setSelectionModel(&otherSelection);
    fill(second);
    QCOMPARE(maintainer->saved, 2);
    fill(first);
    QCOMPARE(maintainer->saved, 3);

    // The message is required, not just tolerated: QTest fails the test if an ignored message does
    // not appear.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("null selection model")));
    maintainer->setSelectionModel(nullptr);
    QCOMPARE(maintainer->selectionModel(), &otherSelection);

    delete maintainer;
    // A reset after the maintainer's end must not call into the deleted object.
    fill(first);
}

void VexoViewStateTest::maintainerWithSerializerKeepsStateAcrossAReset()
{
    QStandardItemModel model;
    fill(model);
    QTreeView view;
    view.setModel(&model);
    view.setSelectionMode(QAbstractItemView::ExtendedSelection);
    view.expand(find(model, QStringLiteral("c")));
    view.selectionModel()->select(find(model, QStringLiteral("c2")), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    view.selectionModel()->setCurrentIndex(find(model, QStringLiteral("a")), QItemSelectionModel::NoUpdate);
    SerializingMaintainer maintainer;
    maintainer.setView(&view);

    // The reset leaves the model empty; the rows come one by one afterwards, the last group late.
    model.clear();
    // The restorer is still alive because the model is empty and all its keys are pending.
    QVERIFY(maintainer.lastRestorer);
    model.setColumnCount(2);
    model.appendRow(makeRow(QStringLiteral("a")));
    QCOMPARE(view.selectionModel()->currentIndex(), find(model, QStringLiteral("a")));
    QList<QStandardItem *> c = makeRow(QStringLiteral("c"));
    c.constFirst()->appendRow(makeRow(QStringLiteral("c1")));
    c.constFirst()->appendRow(makeRow(QStringLiteral("c2")));
    model.appendRow(c);
    QVERIFY(view.isExpanded(find(model, QStringLiteral("c"))));
    QVERIFY(view.selectionModel()->isSelected(find(model, QStringLiteral("c2"))));
    // Selecting c2 late must not pull the current item away from a, which was restored earlier.
    QCOMPARE(view.selectionModel()->currentIndex(), find(model, QStringLiteral("a")));
    QTRY_VERIFY(maintainer.lastRestorer.isNull());
}

VEXO_TEST_MAIN(VexoViewStateTest)
#include "vexoviewstatetest.moc"
