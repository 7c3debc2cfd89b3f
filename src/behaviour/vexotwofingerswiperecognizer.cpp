#include "vexotwofingerswiperecognizer.h"

#include "vexotwofingergesture_p.h"
#include "vexotwofingerswipe.h"

#include <QLineF>
#include <QTouchEvent>

class VexoTwoFingerSwipeRecognizerPrivate
{
public:
    quint64 startTime = 0;
    bool ended = false;
    int maxSwipeTime = 90;
    int minSwipeDistance = 30;
};

/*!
    \class VexoTwoFingerSwipeRecognizer
    Recognizes a quick two-finger swipe as a VexoTwoFingerSwipe: it finishes as soon as two fingers
    have moved the minimum distance (30 pixels by default) within the maximum time (90 ms); a slower
    movement, a third finger or lifting the fingers before cancels it. Hand it to
    QGestureRecognizer::registerRecognizer(), which takes ownership, and grab the returned gesture type
    on the widgets (which must accept touch events).
*/

/*!
    Creates a recognizer with the default time and distance.
*/
VexoTwoFingerSwipeRecognizer::VexoTwoFingerSwipeRecognizer()
    : d(std::make_unique<VexoTwoFingerSwipeRecognizerPrivate>())
{
}

/*!
    Destroys the recognizer; Qt does so for a registered one.
*/
VexoTwoFingerSwipeRecognizer::~VexoTwoFingerSwipeRecognizer() = default;

/*!
    Returns a new VexoTwoFingerSwipe without parent, owned by the caller (Qt's gesture framework);
    \a target is not used.
*/
QGesture *VexoTwoFingerSwipeRecognizer::create(QObject *target)
{
    Q_UNUSED(target)
    return new VexoTwoFingerSwipe;
}

/*!
    Turns the touch \a event sent to \a watched into the next state of \a gesture, which must be a
    VexoTwoFingerSwipe made by create(); other events and gestures are ignored.
*/
QGestureRecognizer::Result VexoTwoFingerSwipeRecognizer::recognize(QGesture *gesture, QObject *watched, QEvent *event)
{
    Q_UNUSED(watched)
    auto *swipe = qobject_cast<VexoTwoFingerSwipe *>(gesture);
    if (!swipe || !event) {
        return Ignore;
    }
    switch (event->type()) {
    case QEvent::TouchBegin: {
        const auto *touch = static_cast<QTouchEvent *>(event);
        d->startTime = touch->timestamp();
        d->ended = false;
        if (!touch->points().isEmpty()) {
            VexoPrivate::startAtFirstPoint(swipe, touch->points().constFirst());
        }
        swipe->setSwipeAngle(0);
        return MayBeGesture;
    }
    case QEvent::TouchUpdate: {
        if (d->ended) {
            return Ignore;
        }
        const auto *touch = static_cast<QTouchEvent *>(event);
        const QList<QEventPoint> &points = touch->points();
        if (points.isEmpty()) {
            return Ignore;
        }
        const QLineF line(points.constFirst().pressPosition(), points.constFirst().position());
        swipe->setSwipeAngle(line.angle());
        if (points.size() >= 3) {
            d->ended = true;
            return CancelGesture;
        }
        if (points.size() < 2) {
            return Ignore;
        }
        if (touch->timestamp() - d->startTime > quint64(d->maxSwipeTime)) {
            d->ended = true;
            return CancelGesture;
        }
        if (line.length() < d->minSwipeDistance) {
            return TriggerGesture;
        }
        d->ended = true;
        return FinishGesture;
    }
    case QEvent::TouchEnd:
        if ((gesture->state() == Qt::GestureStarted || gesture->state() == Qt::GestureUpdated) && !d->ended) {
            return CancelGesture;
        }
        return Ignore;
    default:
        return Ignore;
    }
}

/*!
    Returns the time in milliseconds within which the fingers must cover the minimum distance,
    counted from the first finger's touch; default 90.
*/
int VexoTwoFingerSwipeRecognizer::maxSwipeTime() const
{
    return d->maxSwipeTime;
}

/*!
    Sets the maximum swipe time to \a ms milliseconds; a value of 0 or less is stored as 0.
*/
void VexoTwoFingerSwipeRecognizer::setMaxSwipeTime(int ms)
{
    d->maxSwipeTime = qMax(0, ms);
}

/*!
    Returns the distance in pixels that the first finger must move for a swipe; default 30.
*/
int VexoTwoFingerSwipeRecognizer::minSswipeDistance() const
{
    return d->minSwipeDistance;
}

/*!
    Sets the minimum swipe distance to \a distance pixels; a value of 0 or less is stored as 0.
*/
void VexoTwoFingerSwipeRecognizer::setSwipeDistance(int distance)
{
    d->minSwipeDistance = qMax(0, distance);
}
