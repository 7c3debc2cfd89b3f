/*
 * Checks that the mouse cursor is blanked over a focused widget on typing or after a delay, and
 * comes back when the mouse moves. The tests send key and move events themselves and read the
 * result from the widget's cursor shape. For a text editor the keys go to the editor, but the
 * cursor and the mouse tracking are those of its viewport, so the checks look there. The delay is
 * not set per widget, so it is put back after each test.
 */
#include "vexotestsupport.h"

#include <VexoCursor>

#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QVBoxLayout>

namespace
{
void moveMouse(QWidget *widget)
{
    // No button is held, and Qt delivers such moves only to widgets with mouse tracking. The tests
    // therefore depend on auto-hide having switched tracking on for the target.
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), widget->mapToGlobal(QPointF(5, 5)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &move);
}

Qt::CursorShape shape(const QWidget *widget)
{
    return widget->cursor().shape();
}

// An application's own filter that hands the events of one widget to the auto-hide logic.
class ManualFilter : public QObject
{
public:
    // Passes the result on unchanged, so an event that the auto-hide logic consumes is consumed
    // here as well.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        return VexoCursor::autoHideEventFilter(watched, event);
    }
};
}

// The class is declared in a .cpp file, so the moc output for it has to be included at the end of
// the file.
class VexoCursorTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { VexoTest::dropOffscreenPlatformNotes(); }
    void cleanup()
    {
        // One test shortens the delay to 20 ms. Without this reset the timer could blank the
        // cursor in the middle of a later test that expects it to be shown.
        VexoCursor::setHideCursorDelay(5000);
        QCOMPARE(VexoTest::visibleTopLevelWidgets(), QWidgetList());
    }

    void typingHidesAndMovingShowsTheCursor_data();
    void typingHidesAndMovingShowsTheCursor();
    void cursorHidesAfterTheDelayWhileFocused();
    void cursorSetWhileHiddenIsKept();
    void switchingOffRestoresTrackingAndCursor();
    void manualFilterActsOnlyOnPassedEvents();
    void widgetMayDieWithAutoHideOn();
};

void VexoCursorTest::typingHidesAndMovingShowsTheCursor_data()
{
    QTest::addColumn<bool>("scrollArea");
    QTest::addColumn<bool>("ownCursor");
    QTest::newRow("text editor, its own cursor on the viewport") << true << true;
    QTest::newRow("plain widget, no cursor of its own") << false << false;
    QTest::newRow("plain widget, a cursor of its own") << false << true;
}

void VexoCursorTest::typingHidesAndMovingShowsTheCursor()
{
    QFETCH(bool, scrollArea);
    QFETCH(bool, ownCursor);
    // A child, since a window keeps its cursor attribute even when its cursor is unset.
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    QWidget *widget = nullptr;
    // The widget takes focus and keys, while the target has the cursor and gets the mouse moves.
    // They differ only for the scroll area, where the target is the viewport.
    QWidget *target = nullptr;
    if (scrollArea) {
        auto *edit = new QPlainTextEdit;
        widget = edit;
        target = edit->viewport();
    } else {
        widget = new QWidget;
        widget->setFocusPolicy(Qt::StrongFocus);
        widget->setMinimumSize(50, 50);
        target = widget;
        if (ownCursor) {
            widget->setCursor(Qt::PointingHandCursor);
        }
    }
    layout->addWidget(widget);
    const Qt::CursorShape before = shape(target);
    // The attribute tells a cursor set on the widget itself from one inherited from its parent.
    QCOMPARE(target->testAttribute(Qt::WA_SetCursor), ownCursor);

    VexoCursor::setAutoHideCursor(widget, true);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    widget->setFocus();

    QTest::keyClick(widget, Qt::Key_A);
    QCOMPARE(shape(target), Qt::BlankCursor);
    moveMouse(target);
    QCOMPARE(shape(target), before);
    // The shape alone would not show the difference: an arrow set explicitly looks like an
    // inherited one, but the widget would then no longer follow its parent's cursor. A widget that
    // had no cursor must end up with none.
    QCOMPARE(target->testAttribute(Qt::WA_SetCursor), ownCursor);
}

void VexoCursorTest::cursorHidesAfterTheDelayWhileFocused()
{
    QPlainTextEdit edit;
    VexoCursor::setHideCursorDelay(20);
    QCOMPARE(VexoCursor::hideCursorDelay(), 20);
    VexoCursor::setAutoHideCursor(&edit, true);
    edit.show();
    QVERIFY(QTest::qWaitForWindowActive(&edit));
    edit.setFocus();
    moveMouse(edit.viewport());
    // Hiding comes from a timer here, so the check has to keep the event loop running and retry.
    // With 20 ms it passes long before the retry limit, which the usual 5000 ms would reach.
    QTRY_COMPARE(shape(edit.viewport()), Qt::BlankCursor);

    // Without focus the mouse just shows it again and nothing hides it.
    edit.clearFocus();
    moveMouse(edit.viewport());
    QCOMPARE(shape(edit.viewport()), Qt::IBeamCursor);
    // The expected warning has to be announced before the call that causes it, and the test fails
    // if it never arrives. The value itself is raised to the lower bound: -5 becomes 0.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("negative delay")));
    VexoCursor::setHideCursorDelay(-5);
    QCOMPARE(VexoCursor::hideCursorDelay(), 0);
}

void VexoCursorTest::cursorSetWhileHiddenIsKept()
{
    QPlainTextEdit edit;
    VexoCursor::setAutoHideCursor(&edit, true);
    edit.show();
    QVERIFY(QTest::qWaitForWindowActive(&edit));
    edit.setFocus();
    QTest::keyClick(&edit, Qt::Key_A);
    QCOMPARE(shape(edit.viewport()), Qt::BlankCursor);
    // This replaces the blank cursor while the I-beam from before is still due to come back. The
    // next move must leave the newer wait cursor alone instead of restoring the older one.
    edit.viewport()->setCursor(Qt::WaitCursor);
    moveMouse(edit.viewport());
    QCOMPARE(shape(edit.viewport()), Qt::WaitCursor);
}

void VexoCursorTest::switchingOffRestoresTrackingAndCursor()
{
    QPlainTextEdit edit;
    QVERIFY(!edit.viewport()->hasMouseTracking());
    VexoCursor::setAutoHideCursor(&edit, true);
    // A repeated call must change nothing. If it took the tracking switched on by the first call
    // for the widget's own setting, the switch-off below would leave tracking on.
    VexoCursor::setAutoHideCursor(&edit, true);
    QVERIFY(edit.viewport()->hasMouseTracking());
    edit.show();
    QVERIFY(QTest::qWaitForWindowActive(&edit));
    edit.setFocus();
    QTest::keyClick(&edit, Qt::Key_A);
    QCOMPARE(shape(edit.viewport()), Qt::BlankCursor);

    // One filter only, so one switch-off ends it, and the hidden cursor comes back.
    VexoCursor::setAutoHideCursor(&edit, false);
    QCOMPARE(shape(edit.viewport()), Qt::IBeamCursor);
    QVERIFY(!edit.viewport()->hasMouseTracking());
    QTest::keyClick(&edit, Qt::Key_B);
    QCOMPARE(shape(edit.viewport()), Qt::IBeamCursor);

    // Tracking that was on stays on.
    QWidget tracked;
    tracked.setMouseTracking(true);
    VexoCursor::setAutoHideCursor(&tracked, true);
    VexoCursor::setAutoHideCursor(&tracked, false);
    QVERIFY(tracked.hasMouseTracking());
}

void VexoCursorTest::manualFilterActsOnlyOnPassedEvents()
{
    QWidget widget;
    widget.setFocusPolicy(Qt::StrongFocus);
    // With the third argument true the widget's events are not watched automatically, so the key
    // press below leaves the arrow in place until ManualFilter passes events on.
    VexoCursor::setAutoHideCursor(&widget, true, true);
    widget.show();
    QVERIFY(QTest::qWaitForWindowActive(&widget));
    widget.setFocus();
    QTest::keyClick(&widget, Qt::Key_A);
    QCOMPARE(shape(&widget), Qt::ArrowCursor);

    // Declared after the widget, so it is destroyed first. Qt drops a destroyed filter from the
    // objects it was watching.
    ManualFilter filter;
    widget.installEventFilter(&filter);
    QTest::keyClick(&widget, Qt::Key_A);
    QCOMPARE(shape(&widget), Qt::BlankCursor);
    moveMouse(&widget);
    QCOMPARE(shape(&widget), Qt::ArrowCursor);
    VexoCursor::setAutoHideCursor(&widget, false);
}

void VexoCursorTest::widgetMayDieWithAutoHideOn()
{
    QPointer<QPlainTextEdit> edit = new QPlainTextEdit;
    VexoCursor::setAutoHideCursor(edit, true);
    edit->show();
    QVERIFY(QTest::qWaitForWindowActive(edit));
    // Blanks the cursor first, so that the widget is deleted while there is still a cursor to
    // restore.
    QTest::keyClick(edit, Qt::Key_A);
    delete edit;
    // Its entries went with it: switching a new widget on and off works as for a fresh one.
    QPlainTextEdit other;
    VexoCursor::setAutoHideCursor(&other, true);
    VexoCursor::setAutoHideCursor(&other, false);
    QVERIFY(!other.viewport()->hasMouseTracking());

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("null widget")));
    VexoCursor::setAutoHideCursor(nullptr, true);
}

VEXO_TEST_MAIN(VexoCursorTest)
#include "vexocursortest.moc"
