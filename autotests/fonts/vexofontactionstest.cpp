/*
 * Checks the font family and font size actions: which entries they list, what a call from the
 * program selects, and which signals a choice sends. Tests that need known families create a
 * VexoFixedFontDatabase before the action, while the tool bar test reads the machine's fonts.
 * After every test function, cleanup fails if a top-level widget is still visible, so a test must
 * hide or destroy what it shows.
 */
#include "vexofixedfontdatabase.h"
#include "vexotestsupport.h"

#include <VexoFontAction>
#include <VexoFontSizeAction>

#include <QFontComboBox>
#include <QFontDatabase>
#include <QMenu>
#include <QSignalSpy>
#include <QToolBar>

class VexoFontActionsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { VexoTest::dropOffscreenPlatformNotes(); }
    void cleanup() { QCOMPARE(VexoTest::visibleTopLevelWidgets(), QWidgetList()); }

    void criteriaFilterTheFamilies_data()
    {
        QTest::addColumn<uint>("criteria");
        QTest::addColumn<QStringList>("families");
        QTest::newRow("fixed pitch")
            << 0x01u
            << QStringList({QStringLiteral("Courier [Adobe]"), QStringLiteral("Courier [Bitstream]"), QStringLiteral("Mono")});
        // The extra bit 0x04 drops Courier [Adobe], whose smooth is false, and leaves the other
        // two fixed-pitch families.
        QTest::newRow("fixed pitch, smooth") << 0x05u
                                             << QStringList({QStringLiteral("Courier [Bitstream]"), QStringLiteral("Mono")});
        // With this bit alone no family is filtered out, so the whole table is expected, in key
        // order.
        QTest::newRow("bitmap bit is ignored") << 0x02u << VexoFixedFontDatabase::standardTable().keys();
    }
    void criteriaFilterTheFamilies()
    {
        QFETCH(uint, criteria);
        QFETCH(QStringList, families);
        VexoFixedFontDatabase database;
        VexoFontAction action(criteria, nullptr);
        QCOMPARE(action.items(), families);
        QVERIFY(action.isEditable());
    }

    void setFontFindsTheListedFamily_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("selected");
        QTest::newRow("other case") << "ALPHA" << "Alpha";
        // No entry has this foundry, so the match is made on the name without the brackets.
        QTest::newRow("foundry not listed") << "Alpha [Nobody]" << "Alpha";
        // Two entries share the bare name; the first in key order, Courier [Adobe], is the one
        // selected.
        QTest::newRow("listed only with foundry") << "courier" << "Courier [Adobe]";
        QTest::newRow("other foundry") << "Courier [Nobody]" << "Courier [Adobe]";
        QTest::newRow("unknown keeps the choice") << "Unknown" << "Zeta";
    }
    void setFontFindsTheListedFamily()
    {
        QFETCH(QString, family);
        QFETCH(QString, selected);
        VexoFixedFontDatabase database;
        VexoFontAction action(QStringLiteral("Font"), nullptr);
        // Zeta is the result of none of the matching rows, so they pass only if setFont moves the
        // selection. For the unknown family, Zeta must still be there afterwards.
        action.setFont(QStringLiteral("Zeta"));
        QCOMPARE(action.font(), QStringLiteral("Zeta"));
        QSignalSpy triggered(&action, &VexoSelectAction::textTriggered);
        action.setFont(family);
        QCOMPARE(action.font(), selected);
        QCOMPARE(action.property("font").toString(), selected);
        // A selection made by the program must not look like a choice by the user, so
        // textTriggered stays silent.
        QCOMPARE(triggered.count(), 0);
    }

    void toolBarShowsFontComboMenuShowsFamilies()
    {
        // The combo box lists the machine's fonts, so this test uses them too.
        const QStringList families = QFontDatabase::families();
        // The test switches the combo box to a family other than the current one, which takes at
        // least two.
        if (families.size() < 2) {
            QSKIP("needs two installed font families");
        }
        VexoFontAction action(nullptr);
        QToolBar toolBar;
        // One action serves both containers: in the tool bar it appears as a QFontComboBox, in the
        // menu as a submenu with one entry per family.
        toolBar.addAction(&action);
        auto *combo = qobject_cast<QFontComboBox *>(toolBar.widgetForAction(&action));
        QVERIFY(combo);
        QMenu menu;
        menu.addAction(&action);
        QVERIFY(menu.findChildren<QFontComboBox *>().isEmpty());
        QCOMPARE(action.menu()->actions().count(), families.count());

        QSignalSpy triggered(&action, &VexoSelectAction::textTriggered);
        // Picking the family already shown would change nothing and send no signal, so the other
        // of the first two is taken.
        const QString other = combo->currentFont().family() == families.at(0) ? families.at(1) : families.at(0);
        combo->setCurrentFont(QFont(other));
        QCOMPARE(triggered.count(), 1);
        // Families are compared in lower case, so a difference in case between the combo box and
        // the font list does not fail the test.
        QCOMPARE(triggered.at(0).at(0).toString().toLower(), other.toLower());
        QCOMPARE(action.font().toLower(), combo->currentFont().family().toLower());

        // Set by the program, the combo box follows and nothing is reported.
        action.setFont(families.at(0));
        QCOMPARE(combo->currentFont().family().toLower(), families.at(0).toLower());
        QCOMPARE(triggered.count(), 1);
    }

    void setFontSizeInsertsInOrder()
    {
        VexoFontSizeAction action(QStringLiteral("Size"), nullptr);
        QStringList standard;
        for (const int size : QFontDatabase::standardSizes()) {
            standard.append(QString::number(size));
        }
        QCOMPARE(action.items(), standard);
        // The test relies on 13 not being a standard size; otherwise setFontSize would find it and
        // insert nothing.
        QVERIFY(!standard.contains(QStringLiteral("13")));
        QSignalSpy changed(&action, &VexoFontSizeAction::fontSizeChanged);

        action.setFontSize(13);
        QCOMPARE(action.fontSize(), 13);
        const QStringList items = action.items();
        // The new entry goes between its neighbours by number: 12, 14 becomes 12, 13, 14, and the
        // list grows by one.
        QCOMPARE(items.indexOf(QStringLiteral("13")), items.indexOf(QStringLiteral("12")) + 1);
        QCOMPARE(items.indexOf(QStringLiteral("14")), items.indexOf(QStringLiteral("13")) + 1);
        QCOMPARE(items.count(), standard.count() + 1);

        // 24 is listed already, so it is only selected and the count stays at one above the
        // standard sizes.
        action.setFontSize(24);
        QCOMPARE(action.fontSize(), 24);
        QCOMPARE(action.items().count(), standard.count() + 1);
        QCOMPARE(changed.count(), 0);
    }

    void outOfRangeSizeIsRefused_data()
    {
        QTest::addColumn<int>("size");
        QTest::newRow("zero") << 0;
        QTest::newRow("negative") << -3;
    }
    void outOfRangeSizeIsRefused()
    {
        QFETCH(int, size);
        VexoFontSizeAction action;
        // A valid size is selected first, so that the checks can tell a refused call, which leaves
        // 12, from one that clears or changes the selection.
        action.setFontSize(12);
        const QStringList before = action.items();
        // The text must match to the letter, with two spaces on each side of the number; for -3 it
        // ends in "Size  -3  is out of range". The test also fails if the warning never comes.
        QTest::ignoreMessage(QtWarningMsg,
                             qPrintable(QStringLiteral("VexoFontSizeAction: Size  %1  is out of range").arg(size)));
        action.setFontSize(size);
        QCOMPARE(action.items(), before);
        QCOMPARE(action.fontSize(), 12);
    }

    void sizeChoiceReportsSizeFirst()
    {
        VexoFontSizeAction action;
        // All three signals write to one list, because separate spies would count them but not
        // show their order.
        QStringList seen;
        connect(&action, &VexoFontSizeAction::fontSizeChanged, this,
                [&](int size) { seen.append(QStringLiteral("size:") + QString::number(size)); });
        connect(&action, &VexoSelectAction::actionTriggered, this, [&](QAction *) { seen.append(QStringLiteral("action")); });
        connect(&action, &VexoSelectAction::textTriggered, this,
                [&](const QString &text) { seen.append(QStringLiteral("text:") + text); });
        // Triggering the entry's own action takes the path of a user's choice, unlike setFontSize,
        // which reports nothing.
        action.action(QStringLiteral("24"))->trigger();
        QCOMPARE(seen, QStringList({QStringLiteral("size:24"), QStringLiteral("action"), QStringLiteral("text:24")}));
        QCOMPARE(action.fontSize(), 24);
    }

    void deletionInAnyOrder_data()
    {
        QTest::addColumn<bool>("actionFirst");
        QTest::newRow("action first") << true;
        QTest::newRow("tool bar first") << false;
    }
    // Nothing is compared here: the test passes if the deletions run through without a crash and
    // no window is left for cleanup to find.
    void deletionInAnyOrder()
    {
        QFETCH(bool, actionFirst);
        VexoFixedFontDatabase database;
        auto *toolBar = new QToolBar;
        auto *font = new VexoFontAction(toolBar);
        auto *size = new VexoFontSizeAction(toolBar);
        toolBar->addAction(font);
        toolBar->addAction(size);
        toolBar->show();
        QVERIFY(QTest::qWaitForWindowExposed(toolBar));
        // Focus sits in the size action's widget, so that widget is torn down while it holds the
        // keyboard focus.
        toolBar->widgetForAction(size)->setFocus();
        // Both actions are children of the tool bar. Deleted first, they leave its child list, so
        // the tool bar does not delete them again; in the other row its destructor deletes them.
        if (actionFirst) {
            delete font;
            delete size;
        }
        delete toolBar;
    }
};

VEXO_TEST_MAIN(VexoFontActionsTest)
#include "vexofontactionstest.moc"
