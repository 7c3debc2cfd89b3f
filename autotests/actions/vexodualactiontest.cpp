#include "vexotestsupport.h"

#include <VexoDualAction>
#include <VexoGuiItem>

#include <QIcon>
#include <QPixmap>
#include <QSignalSpy>

namespace
{
QIcon colouredIcon(Qt::GlobalColor colour)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(colour);
    return QIcon(pixmap);
}
}

class VexoDualActionTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void triggeringFlipsAndShowsTheState();
    void withoutAutoToggleTriggeringOnlyTriggers();
    void setActiveIsNoUserChange();
    void onlyTheShownItemRefreshesTheAction_data();
    void onlyTheShownItemRefreshesTheAction();
    void plainConstructorLeavesTheActionAlone();
};

void VexoDualActionTest::triggeringFlipsAndShowsTheState()
{
    VexoDualAction action(QStringLiteral("&Play"), QStringLiteral("&Pause"), nullptr);
    const QIcon play = colouredIcon(Qt::green);
    const QIcon pause = colouredIcon(Qt::yellow);
    action.setInactiveIcon(play);
    action.setActiveIcon(pause);
    action.setActiveToolTip(QStringLiteral("Pause playback"));
    QVERIFY(!action.isCheckable());
    QCOMPARE(action.text(), QStringLiteral("&Play"));
    QCOMPARE(action.icon().cacheKey(), play.cacheKey());

    QSignalSpy changed(&action, &VexoDualAction::activeChanged);
    QSignalSpy byUser(&action, &VexoDualAction::activeChangedByUser);
    action.trigger();
    QVERIFY(action.isActive());
    QCOMPARE(action.text(), QStringLiteral("&Pause"));
    QCOMPARE(action.icon().cacheKey(), pause.cacheKey());
    QCOMPARE(action.toolTip(), QStringLiteral("Pause playback"));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(byUser.count(), 1);
    QCOMPARE(byUser.first().first().toBool(), true);

    action.trigger();
    QVERIFY(!action.isActive());
    QCOMPARE(action.text(), QStringLiteral("&Play"));
    QCOMPARE(action.toolTip(), QStringLiteral("Play"));
    QCOMPARE(changed.count(), 2);
    QCOMPARE(byUser.last().first().toBool(), false);
}

void VexoDualActionTest::withoutAutoToggleTriggeringOnlyTriggers()
{
    VexoDualAction action(QStringLiteral("&Play"), QStringLiteral("&Pause"), nullptr);
    action.setAutoToggle(false);
    QSignalSpy triggered(&action, &QAction::triggered);
    QSignalSpy changed(&action, &VexoDualAction::activeChanged);
    QSignalSpy byUser(&action, &VexoDualAction::activeChangedByUser);
    action.trigger();
    QCOMPARE(triggered.count(), 1);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(byUser.count(), 0);
    QVERIFY(!action.isActive());
    QCOMPARE(action.text(), QStringLiteral("&Play"));
}

void VexoDualActionTest::setActiveIsNoUserChange()
{
    VexoDualAction action(QStringLiteral("&Connect"), QStringLiteral("&Disconnect"), nullptr);
    QSignalSpy changed(&action, &VexoDualAction::activeChanged);
    QSignalSpy byUser(&action, &VexoDualAction::activeChangedByUser);
    action.setActive(true);
    action.setActive(true);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.first().first().toBool(), true);
    QCOMPARE(byUser.count(), 0);
    QCOMPARE(action.text(), QStringLiteral("&Disconnect"));
    QVERIFY(action.setProperty("active", false));
    QCOMPARE(changed.count(), 2);
}

void VexoDualActionTest::onlyTheShownItemRefreshesTheAction_data()
{
    QTest::addColumn<bool>("changeActive");
    QTest::newRow("active item while inactive") << true;
    QTest::newRow("inactive item while active") << false;
}

void VexoDualActionTest::onlyTheShownItemRefreshesTheAction()
{
    QFETCH(bool, changeActive);
    VexoDualAction action(QStringLiteral("&Start"), QStringLiteral("&Stop"), nullptr);
    action.setActive(!changeActive);
    const QString shown = action.text();
    if (changeActive) {
        action.setActiveText(QStringLiteral("&Halt"));
        action.setActiveGuiItem(VexoGuiItem(QStringLiteral("&Halt"), QString(), QStringLiteral("Halt it")));
    } else {
        action.setInactiveText(QStringLiteral("&Go"));
        action.setInactiveGuiItem(VexoGuiItem(QStringLiteral("&Go"), QString(), QStringLiteral("Go on")));
    }
    QCOMPARE(action.text(), shown);

    action.setActive(changeActive);
    QCOMPARE(action.text(), changeActive ? QStringLiteral("&Halt") : QStringLiteral("&Go"));
    QCOMPARE(action.toolTip(), changeActive ? QStringLiteral("Halt it") : QStringLiteral("Go on"));
    QCOMPARE(changeActive ? action.activeToolTip() : action.inactiveToolTip(), action.toolTip());
}

void VexoDualActionTest::plainConstructorLeavesTheActionAlone()
{
    VexoDualAction action(nullptr);
    action.setText(QStringLiteral("&Record"));
    action.setActiveText(QStringLiteral("&Stop Recording"));
    QCOMPARE(action.text(), QStringLiteral("&Record"));
    action.setInactiveText(QStringLiteral("&Start Recording"));
    QCOMPARE(action.text(), QStringLiteral("&Start Recording"));

    const QIcon icon = colouredIcon(Qt::red);
    action.setIconForStates(icon);
    QCOMPARE(action.inactiveIcon().cacheKey(), icon.cacheKey());
    QCOMPARE(action.activeIcon().cacheKey(), icon.cacheKey());
    QCOMPARE(action.icon().cacheKey(), icon.cacheKey());
}

VEXO_TEST_MAIN(VexoDualActionTest)

#include "vexodualactiontest.moc"
