/*
 * Exercises the page model and its pages through their public calls, checking row positions, check
 * states, signal order and who deletes what. Each test builds its own model, so no page or row
 * carries over between tests. Ownership is checked with guarded pointers taken before a deletion,
 * which read null once the object is gone. Tests paired with a data function run once for each row
 * of its table, fetching the operation and the expected outcome by column name.
 */
#include "vexotestsupport.h"

#include <VexoPageWidgetItem>
#include <VexoPageWidgetModel>

#include <QAbstractItemModelTester>
#include <QLabel>
#include <QLoggingCategory>
#include <QMetaProperty>
#include <QPointer>
#include <QRegularExpression>
#include <QSignalSpy>

// Writes down every signal of the model and of one page, in the order they arrive.
class SignalRecorder : public QObject
{
public:
    // Connections run in the order they were made, so a recorder built before the page joins a
    // model logs the page's own signals ahead of whatever the model does in response. Passing no
    // page records the model alone. Using the recorder as context object ends the connections when
    // it is destroyed.
    SignalRecorder(VexoPageWidgetModel *model, VexoPageWidgetItem *page = nullptr)
    {
        connect(model, &QAbstractItemModel::layoutAboutToBeChanged, this, [this] { log << QStringLiteral("layoutAboutToBeChanged"); });
        connect(model, &QAbstractItemModel::layoutChanged, this, [this] { log << QStringLiteral("layoutChanged"); });
        // The parent index is dropped, so a first child and a new first top-level row both read
        // "0-0".
        connect(model, &QAbstractItemModel::rowsAboutToBeInserted, this, [this](const QModelIndex &, int first, int last) {
            log << QStringLiteral("rowsAboutToBeInserted %1-%2").arg(first).arg(last);
        });
        connect(model, &QAbstractItemModel::rowsInserted, this, [this] { log << QStringLiteral("rowsInserted"); });
        connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, this, [this](const QModelIndex &, int first, int last) {
            log << QStringLiteral("rowsAboutToBeRemoved %1-%2").arg(first).arg(last);
        });
        connect(model, &QAbstractItemModel::rowsRemoved, this, [this] { log << QStringLiteral("rowsRemoved"); });
        // Takes just the first of the signal's arguments, which Qt allows, and logs the row of the
        // top-left index.
        connect(model, &QAbstractItemModel::dataChanged, this, [this](const QModelIndex &index) {
            log << QStringLiteral("dataChanged %1").arg(index.row());
        });
        connect(model, &VexoPageWidgetModel::toggled, this, [this](VexoPageWidgetItem *, bool checked) {
            // A bool is formatted as a number here, so checked gives "model toggled 1" and
            // unchecked "model toggled 0".
            log << QStringLiteral("model toggled %1").arg(checked);
        });
        if (page) {
            connect(page, &VexoPageWidgetItem::toggled, this, [this](bool checked) { log << QStringLiteral("page toggled %1").arg(checked); });
            connect(page, &VexoPageWidgetItem::changed, this, [this] { log << QStringLiteral("page changed"); });
        }
    }

    // Public so that a test can clear the entries left by its setup before running the operation
    // it measures.
    QStringList log;
};

// QtTest runs the private slots in declaration order. A slot ending in _data is not a test itself:
// it fills the table for the slot of the same name without the suffix.
class VexoPageWidgetModelTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void staysConsistentUnderTester();
    void newPageHasDefaultsAndHidesWidget();
    void signalOrder_data();
    void signalOrder();
    void checkStateFollowsCheckable();
    void insertAndSubPagePositions();
    void refusedPagesLeaveModelUnchanged_data();
    void refusedPagesLeaveModelUnchanged();
    void removingPageDeletesSubtree();
    void deletingModelDeletesPagesAndWidgets();
    void toggledHandlerMayRemoveThePage();
    void deletingPageTakesItOut_data();
    void deletingPageTakesItOut();
    void propertiesNotifyChanged();
};

// QtTest calls this once before the first test. refusedPagesLeaveModelUnchanged waits for some of
// these debug messages, and an expected message that never arrives fails the test, so the category
// has to be on by then.
void VexoPageWidgetModelTest::initTestCase()
{
    // Unknown pages are reported at debug level.
    QLoggingCategory::setFilterRules(QStringLiteral("nuvo.vexowidgets.debug=true"));
}

void VexoPageWidgetModelTest::staysConsistentUnderTester()
{
    VexoPageWidgetModel model;
    // Attached while the model is still empty, so that it watches each insertion, change and
    // removal below. In QtTest mode a broken model rule is reported as a test failure.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    VexoPageWidgetItem *general = model.addPage(new QLabel, QStringLiteral("General"));
    VexoPageWidgetItem *network = model.addPage(new QLabel, QStringLiteral("Network"));
    VexoPageWidgetItem *proxy = model.addSubPage(network, new QLabel, QStringLiteral("Proxy"));
    model.addSubPage(proxy, new QLabel, QStringLiteral("Exceptions"));
    model.insertPage(general, new QLabel, QStringLiteral("First"));
    // A page without a widget is accepted too, here as a sibling in front of Proxy.
    model.insertPage(proxy, nullptr, QStringLiteral("Before proxy"));
    // Has to come before the setData call, which is refused for a page that is not checkable.
    proxy->setCheckable(true);
    QVERIFY(model.setData(model.index(proxy), Qt::Checked, Qt::CheckStateRole));
    model.removePage(general);
    model.removePage(network);
    // The top level was First, General, Network. Removing General and then Network, which takes
    // its sub-pages along, leaves First alone.
    QCOMPARE(model.rowCount(), 1);
    QVERIFY(!model.index(-1, 0).isValid());
    QVERIFY(!model.index(model.rowCount(), 0).isValid());
    // One column: any other is outside the model.
    QVERIFY(!model.index(0, 3).isValid());
    QVERIFY(!model.index(0, 1).isValid());
    QVERIFY(!model.hasIndex(0, 1));
}

void VexoPageWidgetModelTest::newPageHasDefaultsAndHidesWidget()
{
    auto *widget = new QLabel;
    // A widget that was never shown already counts as hidden, so without this call the isHidden
    // check below would pass even if the page did nothing.
    widget->show();
    VexoPageWidgetItem page(widget, QStringLiteral("General"));
    QVERIFY(page.isEnabled());
    QVERIFY(page.isHeaderVisible());
    QVERIFY(!page.isCheckable());
    QVERIFY(!page.isChecked());
    QVERIFY(page.header().isNull());
    QVERIFY(widget->isHidden());
    QCOMPARE(page.widget(), widget);

    // The property system goes through the setters.
    QSignalSpy changed(&page, &VexoPageWidgetItem::changed);
    // Calling setProperty returns true only for a declared, writable property; an unknown name
    // would create a dynamic property and return false. The effect on the widget and the single
    // changed signal show that the setter really ran.
    QVERIFY(page.setProperty("enabled", false));
    QVERIFY(!widget->isEnabled());
    QCOMPARE(changed.count(), 1);
}

void VexoPageWidgetModelTest::signalOrder_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QStringList>("expected");

    // The first entry keeps its %1 for the row range. An insertion is expected to announce the
    // rows first and a layout change after them.
    const QStringList insertion{QStringLiteral("rowsAboutToBeInserted %1"), QStringLiteral("rowsInserted"),
                                QStringLiteral("layoutAboutToBeChanged"), QStringLiteral("layoutChanged")};
    // Takes the list by value, so filling in the range for one table row leaves the shared
    // template intact for the next.
    auto at = [](QStringList list, const QString &rows) {
        list[0] = list[0].arg(rows);
        return list;
    };
    // First and Second already hold rows 0 and 1, so the added page lands on row 2.
    QTest::newRow("add") << "add" << at(insertion, QStringLiteral("2-2"));
    QTest::newRow("insert before first") << "insert" << at(insertion, QStringLiteral("0-0"));
    // Rows are counted within the parent: the first sub-page of First is row 0, whatever the top
    // level holds.
    QTest::newRow("sub-page") << "subpage" << at(insertion, QStringLiteral("0-0"));
    QTest::newRow("remove")
        << "remove"
        << QStringList{QStringLiteral("rowsAboutToBeRemoved 1-1"), QStringLiteral("rowsRemoved"), QStringLiteral("layoutAboutToBeChanged"),
                       QStringLiteral("layoutChanged")};
    // Each page signal precedes its counterpart from the model because the recorder was connected
    // to the page first. The final 1 is the row of Second, not a check state.
    QTest::newRow("toggle") << "toggle"
                            << QStringList{QStringLiteral("page toggled 1"), QStringLiteral("model toggled 1"), QStringLiteral("page changed"),
                                           QStringLiteral("dataChanged 1")};
}

void VexoPageWidgetModelTest::signalOrder()
{
    QFETCH(QString, operation);
    QFETCH(QStringList, expected);

    VexoPageWidgetModel model;
    VexoPageWidgetItem *first = model.addPage(new QLabel, QStringLiteral("First"));
    // Listening before the model does, as the page's own users do.
    auto *second = new VexoPageWidgetItem(new QLabel, QStringLiteral("Second"));
    // Done before the recorder exists, so making the page checkable leaves nothing in the log.
    second->setCheckable(true);
    SignalRecorder recorder(&model, second);
    model.addPage(second);
    // Adding Second has just logged an insertion of its own; dropping it leaves only the signals
    // of the operation under test.
    recorder.log.clear();

    if (operation == QLatin1String("add")) {
        model.addPage(new QLabel, QStringLiteral("Third"));
    } else if (operation == QLatin1String("insert")) {
        model.insertPage(first, new QLabel, QStringLiteral("Zeroth"));
        // First was at row 0 and has to move down to 1 to make room for the new page.
        QCOMPARE(model.index(first).row(), 1);
    } else if (operation == QLatin1String("subpage")) {
        model.addSubPage(first, new QLabel, QStringLiteral("Sub"));
    } else if (operation == QLatin1String("remove")) {
        model.removePage(second);
    } else {
        second->setChecked(true);
    }
    QCOMPARE(recorder.log, expected);
}

void VexoPageWidgetModelTest::checkStateFollowsCheckable()
{
    VexoPageWidgetModel model;
    VexoPageWidgetItem *page = model.addPage(new QLabel, QStringLiteral("Page"));
    // Taken once and reused throughout, which is fine because no rows are added, removed or moved
    // in this test.
    const QModelIndex index = model.index(page);

    QVERIFY(!model.data(index, Qt::CheckStateRole).isValid());
    QVERIFY(!model.setData(index, Qt::Checked, Qt::CheckStateRole));
    QCOMPARE(model.flags(index), Qt::ItemIsSelectable | Qt::ItemIsEnabled);

    page->setCheckable(true);
    QCOMPARE(model.data(index, Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    QVERIFY(model.setData(index, Qt::Checked, Qt::CheckStateRole));
    QVERIFY(page->isChecked());
    QCOMPARE(model.data(index, Qt::CheckStateRole).toInt(), int(Qt::Checked));
    // A page knows only on and off, so a partial check is accepted but switches the page off.
    QVERIFY(model.setData(index, Qt::PartiallyChecked, Qt::CheckStateRole));
    QVERIFY(!page->isChecked());
    // Only the check state can be edited through the model; writing the display text is refused
    // even for a checkable page.
    QVERIFY(!model.setData(index, Qt::Checked, Qt::DisplayRole));

    page->setEnabled(false);
    // Disabling the page removes the enabled flag but keeps the checkable one, which is set
    // because the page was made checkable above.
    QCOMPARE(model.flags(index), Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    QCOMPARE(model.flags(QModelIndex()), Qt::NoItemFlags);
}

// Builds A, B and Top at the top level, with B0 and B1 under B. B1 is added first and B0 is
// inserted in front of it, so B1 moves from row 0 to row 1.
void VexoPageWidgetModelTest::insertAndSubPagePositions()
{
    VexoPageWidgetModel model;
    VexoPageWidgetItem *a = model.addPage(new QLabel, QStringLiteral("A"));
    VexoPageWidgetItem *b = model.addPage(new QLabel, QStringLiteral("B"));
    VexoPageWidgetItem *b1 = model.addSubPage(b, new QLabel, QStringLiteral("B1"));
    VexoPageWidgetItem *b0 = model.insertPage(b1, new QLabel, QStringLiteral("B0"));
    // A null parent means the top level here, so the page is appended after A and B at row 2. This
    // differs from insertPage, where a null reference page is refused.
    VexoPageWidgetItem *top = model.addSubPage(nullptr, new QLabel, QStringLiteral("Top"));

    QCOMPARE(model.index(b0).parent(), model.index(b));
    QCOMPARE(model.index(b0).row(), 0);
    QCOMPARE(model.index(b1).row(), 1);
    QCOMPARE(model.index(top).row(), 2);
    QVERIFY(!model.index(top).parent().isValid());
    QCOMPARE(model.item(model.index(0, 0)), a);
    QCOMPARE(model.data(model.index(1, 0, model.index(b)), Qt::DisplayRole).toString(), QStringLiteral("B1"));
    QCOMPARE(model.data(model.index(b), VexoPageModel::WidgetRole).value<QWidget *>(), b->widget());
}

void VexoPageWidgetModelTest::refusedPagesLeaveModelUnchanged_data()
{
    QTest::addColumn<QString>("operation");
    // The text also selects the expected severity: messages starting with "Invalid" are awaited as
    // debug output, the others as warnings.
    QTest::addColumn<QString>("message");

    QTest::newRow("add null") << "add null" << "refusing a null page";
    QTest::newRow("add twice") << "add twice" << "already in the model";
    QTest::newRow("sub-page of itself") << "sub-page twice" << "already in the model";
    QTest::newRow("insert before unknown") << "insert unknown" << "Invalid VexoPageWidgetItem passed!";
    QTest::newRow("insert before null") << "insert null" << "Invalid VexoPageWidgetItem passed!";
    QTest::newRow("sub-page of unknown") << "sub-page unknown" << "Invalid VexoPageWidgetItem passed!";
    QTest::newRow("remove unknown") << "remove unknown" << "Invalid VexoPageWidgetItem passed!";
    QTest::newRow("held by another model") << "add foreign" << "belongs to another model";
    QTest::newRow("sub-page held by another model") << "sub-page foreign" << "belongs to another model";
    QTest::newRow("insert page held by another model") << "insert foreign" << "belongs to another model";
}

void VexoPageWidgetModelTest::refusedPagesLeaveModelUnchanged()
{
    QFETCH(QString, operation);
    QFETCH(QString, message);

    VexoPageWidgetModel model;
    VexoPageWidgetItem *held = model.addPage(new QLabel, QStringLiteral("Held"));
    // Never handed to a model as a page to hold, only used as an unknown reference, so it can live
    // on the stack.
    VexoPageWidgetItem stranger(new QLabel, QStringLiteral("Stranger"));
    VexoPageWidgetModel other;
    VexoPageWidgetItem *foreign = other.addPage(new QLabel, QStringLiteral("Foreign"));
    const QPointer<VexoPageWidgetItem> foreignGuard(foreign);
    auto *loose = new VexoPageWidgetItem(new QLabel, QStringLiteral("Loose"));
    const QPointer<VexoPageWidgetItem> guard(loose);
    // Created after Held was added, so its count starts at zero. Since insertions and removals
    // both come with a layout change, a count that stays at zero means that neither took place.
    QSignalSpy layout(&model, &QAbstractItemModel::layoutAboutToBeChanged);

    // Must be set up before the operation. The message is escaped and matched as a pattern, so it
    // may appear anywhere within the full text, and the test fails if it never arrives.
    QTest::ignoreMessage(message.startsWith(QLatin1String("Invalid")) ? QtDebugMsg : QtWarningMsg, QRegularExpression(QRegularExpression::escape(message)));
    if (operation == QLatin1String("add null")) {
        model.addPage(nullptr);
    } else if (operation == QLatin1String("add twice")) {
        model.addPage(held);
    } else if (operation == QLatin1String("sub-page twice")) {
        model.addSubPage(held, held);
    } else if (operation == QLatin1String("insert unknown")) {
        model.insertPage(&stranger, loose);
    } else if (operation == QLatin1String("insert null")) {
        model.insertPage(nullptr, loose);
    } else if (operation == QLatin1String("sub-page unknown")) {
        model.addSubPage(&stranger, loose);
    } else if (operation == QLatin1String("add foreign")) {
        model.addPage(foreign);
    } else if (operation == QLatin1String("sub-page foreign")) {
        model.addSubPage(held, foreign);
    } else if (operation == QLatin1String("insert foreign")) {
        model.insertPage(held, foreign);
    } else {
        model.removePage(&stranger);
    }

    QCOMPARE(layout.count(), 0);
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(model.rowCount(model.index(held)), 0);
    // A refused page stays the caller's: the model neither holds nor deletes it.
    QVERIFY(!model.index(loose).isValid());
    QVERIFY(guard);
    // Nobody took ownership, so the test has to delete the page itself, including in the cases
    // that never passed it to the model.
    delete loose;
    // A page of another model stays that model's, and is deleted once, with it.
    QVERIFY(foreignGuard);
    QCOMPARE(other.index(foreign).row(), 0);
    QVERIFY(!model.index(foreign).isValid());
}

void VexoPageWidgetModelTest::removingPageDeletesSubtree()
{
    VexoPageWidgetModel model;
    VexoPageWidgetItem *keep = model.addPage(new QLabel, QStringLiteral("Keep"));
    VexoPageWidgetItem *parent = model.addPage(new QLabel, QStringLiteral("Parent"));
    VexoPageWidgetItem *child = model.addSubPage(parent, new QLabel, QStringLiteral("Child"));
    VexoPageWidgetItem *grandChild = model.addSubPage(child, new QLabel, QStringLiteral("Grandchild"));
    // Collected before the removal, because the widgets cannot be asked for once their pages are
    // deleted.
    const QList<QPointer<QObject>> doomed{parent, parent->widget(), child, child->widget(), grandChild, grandChild->widget()};
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);

    model.removePage(parent);

    // The whole subtree leaves with one signal for the parent's row; Child and Grandchild are not
    // announced separately.
    QCOMPARE(removed.count(), 1);
    for (const QPointer<QObject> &object : doomed) {
        QVERIFY(!object);
    }
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(model.item(model.index(0, 0)), keep);
    // Removing a null page changes nothing, so Keep is still there afterwards.
    model.removePage(nullptr);
    QCOMPARE(model.rowCount(), 1);
}

void VexoPageWidgetModelTest::deletingModelDeletesPagesAndWidgets()
{
    auto *model = new VexoPageWidgetModel;
    VexoPageWidgetItem *page = model->addPage(new QLabel, QStringLiteral("Page"));
    VexoPageWidgetItem *sub = model->addSubPage(page, new QLabel, QStringLiteral("Sub"));
    auto *survivor = new QLabel;
    VexoPageWidgetItem *orphaned = model->addPage(survivor, QStringLiteral("Widget deleted first"));
    // The page has to notice that its widget is gone: it reports null from then on, and deleting
    // the model later must not delete the label a second time.
    delete survivor;
    QVERIFY(!orphaned->widget());
    QVERIFY(!model->data(model->index(orphaned), VexoPageModel::WidgetRole).value<QWidget *>());
    const QList<QPointer<QObject>> doomed{page, page->widget(), sub, sub->widget(), orphaned};

    delete model;

    for (const QPointer<QObject> &object : doomed) {
        QVERIFY(!object);
    }
}

// The page's changed signal and the model's dataChanged normally follow toggled, as the toggle row
// of signalOrder lists them. A handler that removes the page therefore destroys it halfway through
// that sequence, and setData must still return true.
void VexoPageWidgetModelTest::toggledHandlerMayRemoveThePage()
{
    VexoPageWidgetModel model;
    VexoPageWidgetItem *page = model.addPage(new QLabel, QStringLiteral("Disposable"));
    page->setCheckable(true);
    connect(&model, &VexoPageWidgetModel::toggled, &model, [&model](VexoPageWidgetItem *toggled) {
        model.removePage(toggled);
    });
    const QPointer<VexoPageWidgetItem> guard(page);

    QVERIFY(model.setData(model.index(page), Qt::Checked, Qt::CheckStateRole));

    QVERIFY(!guard);
    QCOMPARE(model.rowCount(), 0);
}

void VexoPageWidgetModelTest::deletingPageTakesItOut_data()
{
    QTest::addColumn<QString>("doomed");
    // Rows left under the deleted page's parent: General remains at the top level once Network
    // goes, while Network has none left without Proxy.
    QTest::addColumn<int>("parentRowsAfter");

    QTest::newRow("top-level page with sub-pages") << "Network" << 1;
    QTest::newRow("sub-page") << "Proxy" << 0;
}

// Deleting a page is a normal way to remove a QObject: the model must let go of it with the proper
// row signals instead of keeping a dangling page.
void VexoPageWidgetModelTest::deletingPageTakesItOut()
{
    QFETCH(QString, doomed);
    QFETCH(int, parentRowsAfter);

    VexoPageWidgetModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    VexoPageWidgetItem *general = model.addPage(new QLabel, QStringLiteral("General"));
    VexoPageWidgetItem *network = model.addPage(new QLabel, QStringLiteral("Network"));
    VexoPageWidgetItem *proxy = model.addSubPage(network, new QLabel, QStringLiteral("Proxy"));
    VexoPageWidgetItem *exceptions = model.addSubPage(proxy, new QLabel, QStringLiteral("Exceptions"));
    VexoPageWidgetItem *const victim = doomed == QLatin1String("Network") ? network : proxy;
    // Parent and row are read before the deletion, as the page can no longer be looked up
    // afterwards. For Network the parent is the invalid root index and the row is 1; for Proxy
    // they are Network's index and 0.
    const QModelIndex parent = model.parent(model.index(victim));
    const int row = model.index(victim).row();
    // Exceptions sits below both possible victims, so it and its label must go in either case.
    const QList<QPointer<QObject>> gone{victim, victim->widget(), exceptions, exceptions->widget()};
    QSignalSpy aboutToRemove(&model, &QAbstractItemModel::rowsAboutToBeRemoved);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);

    delete victim;

    QCOMPARE(aboutToRemove.count(), 1);
    QCOMPARE(removed.count(), 1);
    // The signal's arguments are parent, first row and last row, in that order.
    QCOMPARE(removed.first().at(0).value<QModelIndex>(), parent);
    QCOMPARE(removed.first().at(1).toInt(), row);
    for (const QPointer<QObject> &object : gone) {
        QVERIFY(!object);
    }
    QCOMPARE(model.rowCount(parent), parentRowsAfter);
    QCOMPARE(model.item(model.index(0, 0)), general);
    if (victim == proxy) {
        QCOMPARE(model.rowCount(model.index(network)), 0);
    }
    // The model still holds what is left, and a page can be added again.
    QVERIFY(model.addPage(new QLabel, QStringLiteral("Later")));
    // With Network deleted, General and Later make 2; with only Proxy deleted, Network is still
    // there and makes it 3.
    QCOMPARE(model.rowCount(), victim == network ? 2 : 3);
}

// Bindings and tools follow the page through the change signal of its properties.
void VexoPageWidgetModelTest::propertiesNotifyChanged()
{
    VexoPageWidgetItem page(nullptr, QStringLiteral("Page"));
    const QMetaObject *const meta = page.metaObject();
    QSignalSpy changed(&page, &VexoPageWidgetItem::changed);
    // Starting at the offset skips the properties inherited from base classes, such as QObject's
    // objectName. A property newly declared on the page class is covered without touching this
    // test.
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        QVERIFY2(property.hasNotifySignal(), property.name());
        QCOMPARE(property.notifySignal().name(), QByteArrayLiteral("changed"));
        const int before = changed.count();
        // Writes back the value just read, so a setter has to emit changed even when nothing
        // differs. The write also fails for a read-only property.
        QVERIFY(property.write(&page, property.read(&page)));
        QVERIFY2(changed.count() > before, property.name());
    }
}

// The include below brings in the generated meta-object code, needed because the Q_OBJECT class is
// defined in a source file instead of a header.
VEXO_TEST_MAIN(VexoPageWidgetModelTest)
#include "vexopagewidgetmodeltest.moc"
