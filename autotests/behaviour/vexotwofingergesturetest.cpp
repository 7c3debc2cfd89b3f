/*
 * Tests the two-finger swipe and tap recognizers in two ways. The data-driven tests play synthetic
 * touches into a shown widget that clones each touch event, then feed the clones by hand to a
 * recognizer with chosen timestamps and compare the result of each step. The end-to-end test lets
 * the gesture framework do the recognizing and reads the gesture events that reach the widget. It
 * relies on initTestCase, which registers the recognizers and stores the gesture types to grab.
 */
#include "vexotestsupport.h"

#include <VexoTwoFingerSwipe>
#include <VexoTwoFingerSwipeRecognizer>
#include <VexoTwoFingerTap>
#include <VexoTwoFingerTapRecognizer>

#include <QGestureEvent>
#include <QPointingDevice>

#include <functional>
#include <memory>

using Result = QGestureRecognizer::Result;
Q_DECLARE_METATYPE(QGestureRecognizer::Result)

namespace
{
using Touch = std::function<void(QTest::QTouchEventWidgetSequence &)>;

// Keeps a copy of every touch event it receives, as the platform delivered it, and what the gesture
// framework reports, one "type:state" entry per gesture event.
class TouchArea : public QWidget
{
public:
    TouchArea()
    {
        // Without this attribute the widget would get no touch events, and the handler below would
        // have nothing to record.
        setAttribute(Qt::WA_AcceptTouchEvents);
        resize(300, 300);
    }

    std::vector<std::unique_ptr<QTouchEvent>> touches;
    QStringList gestures;
    // Written only when a swipe finishes, so -1 means that none has finished yet.
    qreal lastSwipeAngle = -1;

protected:
    bool event(QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
            touches.emplace_back(static_cast<QTouchEvent *>(event)->clone());
            // Accepting the begin event makes this widget the target of the rest of the sequence;
            // after an ignored one the updates and the end would not come here.
            event->accept();
            return true;
        case QEvent::Gesture: {
            auto *gestureEvent = static_cast<QGestureEvent *>(event);
            const QList<QGesture *> all = gestureEvent->gestures();
            for (QGesture *gesture : all) {
                // The cast gives null for other gesture classes, and whatever is not a swipe is
                // recorded as a tap. That is enough as long as just these two types are grabbed.
                const bool isSwipe = qobject_cast<VexoTwoFingerSwipe *>(gesture);
                if (isSwipe && gesture->state() == Qt::GestureFinished) {
                    lastSwipeAngle = static_cast<VexoTwoFingerSwipe *>(gesture)->swipeAngle();
                }
                gestures.append(QStringLiteral("%1:%2").arg(isSwipe ? QStringLiteral("swipe") : QStringLiteral("tap"))
                                    .arg(int(gesture->state())));
                gestureEvent->accept(gesture);
            }
            return true;
        }
        default:
            return QWidget::event(event);
        }
    }
};

QPointingDevice *touchDevice()
{
    static QPointingDevice *const device = QTest::createTouchDevice();
    return device;
}

// Turns each step into one touch event. The sequence object sends what it has collected when it is
// destroyed at the end of the loop body, so a step that moves one finger and presses another gives
// a single event with both points, and four steps give four recorded events.
void play(TouchArea &area, const QList<Touch> &steps)
{
    for (const Touch &step : steps) {
        QTest::QTouchEventWidgetSequence sequence = QTest::touchEvent(&area, touchDevice());
        step(sequence);
    }
}

// A finger that stays is moved to where it is: QTest's stationary points lose their position, and a
// point left out of an event is left out of the touch event too.

// Two fingers go down at (50, 50) and (100, 50); then both move by (dx, dy); then both lift.
QList<Touch> twoFingerMove(int dx, int dy)
{
    // The fingers land in two separate events, so the expected lists hold one result for the first
    // finger alone and one for the pair before the move is judged.
    return {
        [](auto &s) { s.press(0, QPoint(50, 50)); },
        [](auto &s) { s.move(0, QPoint(50, 50)).press(1, QPoint(100, 50)); },
        [=](auto &s) { s.move(0, QPoint(50 + dx, 50 + dy)).move(1, QPoint(100 + dx, 50 + dy)); },
        [=](auto &s) { s.release(0, QPoint(50 + dx, 50 + dy)).release(1, QPoint(100 + dx, 50 + dy)); },
    };
}

QList<Touch> thirdFinger()
{
    return {
        [](auto &s) { s.press(0, QPoint(50, 50)); },
        [](auto &s) { s.move(0, QPoint(50, 50)).press(1, QPoint(100, 50)); },
        [](auto &s) { s.move(0, QPoint(50, 50)).move(1, QPoint(100, 50)).press(2, QPoint(150, 50)); },
        [](auto &s) { s.release(0, QPoint(50, 50)).release(1, QPoint(100, 50)).release(2, QPoint(150, 50)); },
    };
}

// Runs the recorded events through a recognizer, each with the given timestamp in milliseconds.
QList<Result> recognize(QGestureRecognizer &recognizer, const TouchArea &area, const QList<int> &times)
{
    std::unique_ptr<QGesture> gesture(recognizer.create(nullptr));
    QList<Result> results;
    for (size_t i = 0; i < area.touches.size(); ++i) {
        QTouchEvent *touch = area.touches.at(i).get();
        // Events beyond the end of the list reuse its last time, and an empty list counts as 0.
        // The tap tests pass no times, so all their events carry the timestamp 10000.
        touch->setTimestamp(quint64(10000 + times.value(int(i), times.isEmpty() ? 0 : times.constLast())));
        results.append(recognizer.recognize(gesture.get(), nullptr, touch));
    }
    return results;
}
}

class VexoTwoFingerGestureTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup() { QCOMPARE(VexoTest::visibleTopLevelWidgets(), QWidgetList()); }

    void swipeRecognition_data();
    void swipeRecognition();
    void tapRecognition_data();
    void tapRecognition();
    void settingsAreClamped();
    void gesturesReachTheWidget();

private:
    VexoTwoFingerSwipeRecognizer *m_swipe = nullptr;
    Qt::GestureType m_swipeType = Qt::CustomGesture;
    Qt::GestureType m_tapType = Qt::CustomGesture;
};

void VexoTwoFingerGestureTest::initTestCase()
{
    VexoTest::dropOffscreenPlatformNotes();
    m_swipe = new VexoTwoFingerSwipeRecognizer;
    // The framework's events carry the real time: a generous limit keeps the end-to-end test off the
    // clock; the time limit itself is tested with recorded events below.
    m_swipe->setMaxSwipeTime(60000);
    // The framework takes ownership of a registered recognizer, so the test must not delete it.
    m_swipeType = QGestureRecognizer::registerRecognizer(m_swipe);
    m_tapType = QGestureRecognizer::registerRecognizer(new VexoTwoFingerTapRecognizer);
}

// Each row holds the touches, one time per event, the result expected for each event and the final
// angle. Angles run counterclockwise from 0 at the right; since y grows downwards on screen, dy =
// -30 is a move up, 90 degrees.
void VexoTwoFingerGestureTest::swipeRecognition_data()
{
    QTest::addColumn<QList<Touch>>("touches");
    QTest::addColumn<QList<int>>("times");
    QTest::addColumn<QList<Result>>("expected");
    QTest::addColumn<qreal>("angle");
    const Result mayBe = QGestureRecognizer::MayBeGesture;
    const Result trigger = QGestureRecognizer::TriggerGesture;
    const Result finish = QGestureRecognizer::FinishGesture;
    const Result cancel = QGestureRecognizer::CancelGesture;
    const Result ignore = QGestureRecognizer::Ignore;
    QTest::newRow("30 px right within 90 ms")
        << twoFingerMove(30, 0) << QList<int>{0, 10, 80, 90} << QList<Result>{mayBe, trigger, finish, ignore} << 0.0;
    QTest::newRow("30 px up, at exactly 90 ms")
        << twoFingerMove(0, -30) << QList<int>{0, 10, 90, 95} << QList<Result>{mayBe, trigger, finish, ignore} << 90.0;
    // The move comes 100 ms after the first finger but 90 ms after the second. As the row above
    // allows exactly 90 ms, the expected cancel shows that time counts from the first press.
    QTest::newRow("30 px over 100 ms")
        << twoFingerMove(30, 0) << QList<int>{0, 10, 100, 110} << QList<Result>{mayBe, trigger, cancel, ignore} << 0.0;
    // 20 px is below the minimum of 30 px, so the move leaves the gesture triggered but unfinished
    // and the lift ends it with Ignore. The angle is set all the same: left is 180.
    QTest::newRow("too short")
        << twoFingerMove(-20, 0) << QList<int>{0, 10, 20, 30} << QList<Result>{mayBe, trigger, trigger, ignore} << 180.0;
    QTest::newRow("third finger")
        << thirdFinger() << QList<int>{0, 10, 20, 30} << QList<Result>{mayBe, trigger, cancel, ignore} << 0.0;
}

void VexoTwoFingerGestureTest::swipeRecognition()
{
    QFETCH(QList<Touch>, touches);
    QFETCH(QList<int>, times);
    QFETCH(QList<Result>, expected);
    QFETCH(qreal, angle);
    TouchArea area;
    area.show();
    QVERIFY(QTest::qWaitForWindowExposed(&area));
    play(area, touches);
    // Must come before the replay, which takes one entry of times per recorded event and would run
    // past the list if more events had arrived.
    QCOMPARE(area.touches.size(), size_t(expected.size()));

    VexoTwoFingerSwipeRecognizer recognizer;
    std::unique_ptr<QGesture> gesture(recognizer.create(&area));
    auto *swipe = qobject_cast<VexoTwoFingerSwipe *>(gesture.get());
    QVERIFY(swipe);
    // (-1, -1) marks a new gesture. After the sequence the position is the point where the first
    // finger landed, (50, 50), however far the fingers moved.
    QCOMPARE(swipe->pos(), QPointF(-1, -1));
    QList<Result> results;
    for (size_t i = 0; i < area.touches.size(); ++i) {
        area.touches.at(i)->setTimestamp(quint64(10000 + times.at(int(i))));
        results.append(recognizer.recognize(swipe, &area, area.touches.at(i).get()));
    }
    QCOMPARE(results, expected);
    QCOMPARE(swipe->pos(), QPointF(50, 50));
    QCOMPARE(swipe->swipeAngle(), angle);
}

void VexoTwoFingerGestureTest::tapRecognition_data()
{
    QTest::addColumn<QList<Touch>>("touches");
    QTest::addColumn<QList<Result>>("expected");
    const Result mayBe = QGestureRecognizer::MayBeGesture;
    const Result trigger = QGestureRecognizer::TriggerGesture;
    const Result finish = QGestureRecognizer::FinishGesture;
    const Result cancel = QGestureRecognizer::CancelGesture;
    const Result ignore = QGestureRecognizer::Ignore;
    QTest::newRow("drift 20 + 20 taps") << twoFingerMove(20, 20) << QList<Result>{mayBe, trigger, trigger, finish};
    QTest::newRow("drift of exactly the radius taps") << twoFingerMove(-40, 0) << QList<Result>{mayBe, trigger, trigger, finish};
    // Drift adds up both axes: 30 + 20 = 50 exceeds the radius of 40, while the straight-line
    // distance of about 36 px would still be within it.
    QTest::newRow("drift 30 + 20 cancels") << twoFingerMove(30, 20) << QList<Result>{mayBe, trigger, cancel, ignore};
    QTest::newRow("third finger cancels") << thirdFinger() << QList<Result>{mayBe, trigger, cancel, ignore};
    QTest::newRow("one finger only")
        << QList<Touch>{[](auto &s) { s.press(0, QPoint(50, 50)); }, [](auto &s) { s.release(0, QPoint(50, 50)); }}
        << QList<Result>{mayBe, ignore};
}

void VexoTwoFingerGestureTest::tapRecognition()
{
    QFETCH(QList<Touch>, touches);
    QFETCH(QList<Result>, expected);
    TouchArea area;
    area.show();
    QVERIFY(QTest::qWaitForWindowExposed(&area));
    play(area, touches);
    VexoTwoFingerTapRecognizer recognizer;
    QCOMPARE(recognize(recognizer, area, {}), expected);
}

void VexoTwoFingerGestureTest::settingsAreClamped()
{
    VexoTwoFingerSwipeRecognizer swipe;
    QCOMPARE(swipe.maxSwipeTime(), 90);
    QCOMPARE(swipe.minSswipeDistance(), 30);
    swipe.setMaxSwipeTime(-5);
    swipe.setSwipeDistance(-1);
    QCOMPARE(swipe.maxSwipeTime(), 0);
    QCOMPARE(swipe.minSswipeDistance(), 0);
    VexoTwoFingerTapRecognizer tap;
    QCOMPARE(tap.tapRadius(), 40);
    tap.setTapRadius(0);
    QCOMPARE(tap.tapRadius(), 0);
}

void VexoTwoFingerGestureTest::gesturesReachTheWidget()
{
    TouchArea area;
    area.grabGesture(m_swipeType);
    area.grabGesture(m_tapType);
    area.show();
    QVERIFY(QTest::qWaitForWindowExposed(&area));
    const QString finished = QString::number(Qt::GestureFinished);
    const QString canceled = QString::number(Qt::GestureCanceled);

    play(area, twoFingerMove(0, 40));
    QVERIFY2(area.gestures.contains(QStringLiteral("swipe:") + finished), qPrintable(area.gestures.join(u' ')));
    QCOMPARE(area.lastSwipeAngle, 270.0);
    // Both fingers moved 40 px, as far as the tap allows, so it is a tap as well.
    QVERIFY2(area.gestures.contains(QStringLiteral("tap:") + finished), qPrintable(area.gestures.join(u' ')));

    // A tap without movement: the swipe started, then lost when the fingers lifted too early.
    area.gestures.clear();
    play(area, twoFingerMove(0, 0));
    QVERIFY2(area.gestures.contains(QStringLiteral("tap:") + finished), qPrintable(area.gestures.join(u' ')));
    QVERIFY2(area.gestures.contains(QStringLiteral("swipe:") + canceled), qPrintable(area.gestures.join(u' ')));

    // Cleared so that the entries checked below can only come from this sequence and not from the
    // finished tap before it.
    area.gestures.clear();
    play(area, thirdFinger());
    QVERIFY2(area.gestures.contains(QStringLiteral("tap:") + canceled), qPrintable(area.gestures.join(u' ')));
    QVERIFY2(area.gestures.contains(QStringLiteral("swipe:") + canceled), qPrintable(area.gestures.join(u' ')));
    QVERIFY(!area.gestures.contains(QStringLiteral("tap:") + finished));
}

VEXO_TEST_MAIN(VexoTwoFingerGestureTest)
#include "vexotwofingergesturetest.moc"
