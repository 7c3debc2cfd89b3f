/*
 * Checks that VexoToggleAction swaps its text, icon and tool tip with those of the VexoGuiItem
 * given to setCheckedState() when its checked state changes, and swaps them back afterwards. The
 * main test runs over rows in which an icon or a tool tip is missing on one side, since those are
 * the cases where a fallback value could be stored by mistake. The two shorter tests cover an
 * action without such an item and one whose item is replaced before it is shown.
 */
#include "vexotestsupport.h"

#include <VexoGuiItem>
#include <VexoToggleAction>

#include <QIcon>
#include <QPixmap>
#include <QSignalSpy>

namespace
{
// Each call makes an icon with a cache key of its own, while copies of one icon share its key. A
// test must therefore keep the icon it made and compare against that, not make a second one of the
// same colour.
QIcon colouredIcon(Qt::GlobalColor colour)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(colour);
    return QIcon(pixmap);
}

// Icons are compared by identity: the exchange must hand back the very icon that was there.
qint64 iconKey(const QIcon &icon)
{
    // A missing icon counts as 0, so two missing icons compare equal.
    return icon.isNull() ? 0 : icon.cacheKey();
}
}

class VexoToggleActionTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void togglingExchangesWithTheCheckedItem_data();
    void togglingExchangesWithTheCheckedItem();
    void withoutCheckedItemTogglingChangesNothing();
    void replacedCheckedItemDescribesTheNextState();
};

// An empty tool tip here means that none is set.
void VexoToggleActionTest::togglingExchangesWithTheCheckedItem_data()
{
    QTest::addColumn<bool>("actionHasIcon");
    QTest::addColumn<bool>("itemHasIcon");
    QTest::addColumn<QString>("actionToolTip");
    QTest::addColumn<QString>("itemToolTip");

    QTest::newRow("both icons and tool tips") << true << true << QStringLiteral("Shows the grid")
                                              << QStringLiteral("Hides the grid");
    QTest::newRow("item without icon keeps the action's") << true << false << QString() << QString();
    QTest::newRow("action without icon gets none back") << false << true << QString() << QString();
    QTest::newRow("derived tool tip is not stored") << true << true << QString() << QStringLiteral("Hides the grid");
    QTest::newRow("item without tool tip") << true << true << QStringLiteral("Shows the grid") << QString();
}

// Three toggles: the first shows the item, the second must restore exactly the first state (no
// derived tool tip or missing icon turned into a stored one), the third shows the item again.
void VexoToggleActionTest::togglingExchangesWithTheCheckedItem()
{
    QFETCH(bool, actionHasIcon);
    QFETCH(bool, itemHasIcon);
    QFETCH(QString, actionToolTip);
    QFETCH(QString, itemToolTip);

    const QIcon firstIcon = actionHasIcon ? colouredIcon(Qt::red) : QIcon();
    const QIcon checkedIcon = itemHasIcon ? colouredIcon(Qt::blue) : QIcon();
    VexoToggleAction action(firstIcon, QStringLiteral("&Show Grid"), nullptr);
    action.setToolTip(actionToolTip);
    action.setCheckedState(VexoGuiItem(QStringLiteral("&Hide Grid"), checkedIcon, itemToolTip));
    QSignalSpy toggled(&action, &QAction::toggled);

    // Without a tool tip of its own QAction derives one from the text and drops the accelerator
    // mark: "&Show Grid" gives "Show Grid". The expected value is worked out the same way for both
    // sides.
    const QString firstToolTip = actionToolTip.isEmpty() ? QStringLiteral("Show Grid") : actionToolTip;
    const QString checkedToolTip = itemToolTip.isEmpty() ? QStringLiteral("Hide Grid") : itemToolTip;
    const qint64 checkedIconKey = itemHasIcon ? iconKey(checkedIcon) : iconKey(firstIcon);

    // The second round starts from the state the first one restored, so anything lost or stored in
    // the exchange shows up there. Two rounds of two triggers give the 4 signals counted at the
    // end; the exchange itself must not add one.
    for (int round = 0; round < 2; ++round) {
        action.trigger();
        QVERIFY(action.isChecked());
        QCOMPARE(action.text(), QStringLiteral("&Hide Grid"));
        QCOMPARE(action.toolTip(), checkedToolTip);
        QCOMPARE(iconKey(action.icon()), checkedIconKey);

        action.trigger();
        QVERIFY(!action.isChecked());
        QCOMPARE(action.text(), QStringLiteral("&Show Grid"));
        QCOMPARE(action.toolTip(), firstToolTip);
        QCOMPARE(iconKey(action.icon()), iconKey(firstIcon));
    }
    QCOMPARE(toggled.count(), 4);
}

// The action is checkable from the start, and with no item to swap in, its text, icon and derived
// tool tip stay as they were.
void VexoToggleActionTest::withoutCheckedItemTogglingChangesNothing()
{
    const QIcon icon = colouredIcon(Qt::red);
    VexoToggleAction action(icon, QStringLiteral("&Bold"), nullptr);
    QVERIFY(action.isCheckable());
    action.setChecked(true);
    QCOMPARE(action.text(), QStringLiteral("&Bold"));
    QCOMPARE(iconKey(action.icon()), iconKey(icon));
    QCOMPARE(action.toolTip(), QStringLiteral("Bold"));
}

void VexoToggleActionTest::replacedCheckedItemDescribesTheNextState()
{
    VexoToggleAction action(QStringLiteral("&Lock"), nullptr);
    action.setCheckedState(VexoGuiItem(QStringLiteral("&Unlock")));
    // The second item replaces the first while the action is unchecked, so "&Unlock" is never
    // shown. Unchecking must bring back "&Lock", which shows that the action's own text was not
    // overwritten by either item.
    action.setCheckedState(VexoGuiItem(QStringLiteral("&Open Lock")));
    action.setChecked(true);
    QCOMPARE(action.text(), QStringLiteral("&Open Lock"));
    action.setChecked(false);
    QCOMPARE(action.text(), QStringLiteral("&Lock"));
}

VEXO_TEST_MAIN(VexoToggleActionTest)

#include "vexotoggleactiontest.moc"
