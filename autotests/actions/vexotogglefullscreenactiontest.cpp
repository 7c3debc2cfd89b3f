/*
 * Checks the two-way link between VexoToggleFullScreenAction and its window. In one direction a
 * trigger emits toggled(), and a connected slot passes the new state to the static
 * setFullScreen(); in the other, a state change of the window checks or unchecks the action. The
 * tests make sure that the two directions do not set each other off, that just the window set last
 * is followed, and that either side may die first.
 */
#include "vexotestsupport.h"

#include <VexoToggleFullScreenAction>

#include <QSignalSpy>
#include <QWidget>
#include <QWindow>

#include <memory>

class VexoToggleFullScreenActionTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { VexoTest::dropOffscreenPlatformNotes(); }
    void cleanup() { QVERIFY(VexoTest::visibleTopLevelWidgets().isEmpty()); }

    void presetTexts();
    void setFullScreenKeepsOtherStates();
    void triggeringSwitchesTheWindowThroughTheApplication();
    void checkedStateFollowsTheWindowManager();
    void followsOnlyTheCurrentWindow();
    void windowAndActionDieInAnyOrder();
};

void VexoToggleFullScreenActionTest::presetTexts()
{
    VexoToggleFullScreenAction action(nullptr);
    QVERIFY(action.isCheckable());
    QVERIFY(!action.isChecked());
    QCOMPARE(action.text(), QStringLiteral("F&ull Screen Mode"));
    QCOMPARE(action.iconText(), QStringLiteral("Full Screen"));
    QCOMPARE(action.toolTip(), QStringLiteral("Display the window in full screen"));
}

// setFullScreen() touches the full screen flag alone. A maximized window becomes maximized and
// full screen, and is plain maximized again afterwards; replacing the whole state would lose that.
// Without a window the call does nothing but warn.
void VexoToggleFullScreenActionTest::setFullScreenKeepsOtherStates()
{
    QWidget window;
    window.setWindowState(Qt::WindowMaximized);
    VexoToggleFullScreenAction::setFullScreen(&window, true);
    QCOMPARE(window.windowState(), Qt::WindowMaximized | Qt::WindowFullScreen);
    VexoToggleFullScreenAction::setFullScreen(&window, false);
    QCOMPARE(window.windowState(), Qt::WindowMaximized);

    QTest::ignoreMessage(QtWarningMsg, "VexoToggleFullScreenAction::setFullScreen: no window");
    VexoToggleFullScreenAction::setFullScreen(nullptr, true);
}

void VexoToggleFullScreenActionTest::triggeringSwitchesTheWindowThroughTheApplication()
{
    QWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    VexoToggleFullScreenAction action(&window, nullptr);
    // Connected as an application would do it. The window is declared before the action, so the
    // slot's target outlives the sender.
    connect(&action, &QAction::toggled, &window, [&window](bool on) {
        VexoToggleFullScreenAction::setFullScreen(&window, on);
    });
    QSignalSpy toggled(&action, &QAction::toggled);

    action.trigger();
    QVERIFY(window.isFullScreen());
    QVERIFY(action.isChecked());
    action.trigger();
    QVERIFY(!window.isFullScreen());
    QVERIFY(!action.isChecked());
    // The window's own state changes must not toggle the action a second time.
    QCOMPARE(toggled.count(), 2);
}

// The platform reports a state the window did not ask for, as a window manager does.
void VexoToggleFullScreenActionTest::checkedStateFollowsTheWindowManager()
{
    QWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    VexoToggleFullScreenAction action(&window, nullptr);
    QSignalSpy toggled(&action, &QAction::toggled);
    QSignalSpy triggered(&action, &QAction::triggered);

    // Setting the state on the QWindow goes around QWidget::setWindowState(), so the action can
    // learn of it just from the window's state change, which may arrive later; hence the waiting
    // checks.
    window.windowHandle()->setWindowStates(Qt::WindowFullScreen);
    QTRY_VERIFY(action.isChecked());
    QCOMPARE(toggled.count(), 1);
    QCOMPARE(toggled.first().first().toBool(), true);
    // A change from outside also emits triggered(), so code that listens to that signal hears of
    // it too.
    QCOMPARE(triggered.count(), 1);

    window.windowHandle()->setWindowStates(Qt::WindowNoState);
    QTRY_VERIFY(!action.isChecked());
    QCOMPARE(toggled.count(), 2);
    QCOMPARE(toggled.last().first().toBool(), false);
}

void VexoToggleFullScreenActionTest::followsOnlyTheCurrentWindow()
{
    QWidget first;
    QWidget second;
    VexoToggleFullScreenAction action(&first, nullptr);
    // From here on the first window must be ignored. The windows are never shown: setWindowState()
    // on a hidden widget still sends the state change at once, so no waiting is needed.
    action.setWindow(&second);

    first.setWindowState(Qt::WindowFullScreen);
    QVERIFY(!action.isChecked());
    second.setWindowState(Qt::WindowFullScreen);
    QVERIFY(action.isChecked());

    // With no window to follow, the action keeps its last checked state, even though the second
    // window leaves full screen.
    action.setWindow(nullptr);
    second.setWindowState(Qt::WindowNoState);
    QVERIFY(action.isChecked());
}

void VexoToggleFullScreenActionTest::windowAndActionDieInAnyOrder()
{
    auto window = std::make_unique<QWidget>();
    auto action = std::make_unique<VexoToggleFullScreenAction>(window.get(), nullptr);
    // The window dies while the action still follows it. Letting go of a dead window must work,
    // and a trigger afterwards still toggles the action.
    window.reset();
    action->setWindow(nullptr);
    action->trigger();
    QVERIFY(action->isChecked());

    window = std::make_unique<QWidget>();
    action->setWindow(window.get());
    // Now the action goes first, and the window's next state change must not reach it.
    action.reset();
    window->setWindowState(Qt::WindowFullScreen);
    QVERIFY(window->isFullScreen());
}

VEXO_TEST_MAIN(VexoToggleFullScreenActionTest)

#include "vexotogglefullscreenactiontest.moc"
