#include "vexotwofingertaprecognizer.h"

#include "vexotwofingergesture_p.h"
#include "vexotwofingertap.h"

#include <QTouchEvent>

#include <cmath>

namespace
{
enum TapState {
    NoTap = 0,
    TapStarted = 1,
    TapUpdated = 2,
    TapFinished = 3,
    TapCanceled = 4,
};
}

class VexoTwoFingerTapRecognizerPrivate
{
public:
    int tapRadius = 40;
    int tapState = NoTap;
};

/*!
    \class VexoTwoFingerTapRecognizer
    Recognizes a two-finger tap as a VexoTwoFingerTap: two fingers touch and lift again without either
    drifting more than the tap radius (40 pixels by default, measured as horizontal plus vertical
    distance). A third finger or a larger drift cancels it. Hand it to
    QGestureRecognizer::registerRecognizer(), which takes ownership, and grab the returned gesture type
    on the widgets (which must accept touch events).
*/

/*!
    Creates a recognizer with the default tap radius.
*/
VexoTwoFingerTapRecognizer::VexoTwoFingerTapRecognizer()
    : d(std::make_unique<VexoTwoFingerTapRecognizerPrivate>())
{
}

/*!
    Destroys the recognizer; Qt does so for a registered one.
*/
VexoTwoFingerTapRecognizer::~VexoTwoFingerTapRecognizer() = default;

/*!
    Returns a new VexoTwoFingerTap without parent, owned by the caller (Qt's gesture framework);
    \a target is not used.
*/
QGesture *VexoTwoFingerTapRecognizer::create(QObject *target)
{
    Q_UNUSED(target)
    return new VexoTwoFingerTap;
}

/*!
    Turns the touch \a event sent to \a watched into the next state of \a gesture, which must be a
    VexoTwoFingerTap made by create(); other events and gestures are ignored.
*/
QGestureRecognizer::Result VexoTwoFingerTapRecognizer::recognize(QGesture *gesture, QObject *watched, QEvent *event)
{
    Q_UNUSED(watched)
    auto *tap = qobject_cast<VexoTwoFingerTap *>(gesture);
    if (!tap || !event) {
        return Ignore;
    }
    switch (event->type()) {
    case QEvent::TouchBegin: {
        const auto *touch = static_cast<QTouchEvent *>(event);
        if (!touch->points().isEmpty()) {
            VexoPrivate::startAtFirstPoint(tap, touch->points().constFirst());
        }
        d->tapState = NoTap;
        return MayBeGesture;
    }
    case QEvent::TouchUpdate: {
        if (d->tapState == TapFinished || d->tapState == TapCanceled) {
            return Ignore;
        }
        const auto *touch = static_cast<QTouchEvent *>(event);
        const QList<QEventPoint> &points = touch->points();
        if (points.size() >= 3) {
            d->tapState = TapCanceled;
            return CancelGesture;
        }
        if (points.size() < 2) {
            return Ignore;
        }
        for (int i = 0; i < 2; ++i) {
            const QPointF drift = points.at(i).pressPosition() - points.at(i).position();
            if (std::abs(drift.x()) + std::abs(drift.y()) > d->tapRadius) {
                d->tapState = TapCanceled;
                return CancelGesture;
            }
        }
        const QEventPoint::States states = touch->touchPointStates();
        if (states & (QEventPoint::Pressed | QEventPoint::Updated)) {
            d->tapState = gesture->state() == Qt::NoGesture ? TapStarted : TapUpdated;
            return TriggerGesture;
        }
        if (states & QEventPoint::Released) {
            d->tapState = TapFinished;
            return FinishGesture;
        }
        return Ignore;
    }
    case QEvent::TouchEnd:
        if (d->tapState == TapStarted || d->tapState == TapUpdated) {
            return FinishGesture;
        }
        return Ignore;
    default:
        return Ignore;
    }
}

/*!
    Returns how far in pixels (horizontal plus vertical distance) each finger may drift from where it
    went down for the touch to still count as a tap; default 40.
*/
int VexoTwoFingerTapRecognizer::tapRadius() const
{
    return d->tapRadius;
}

/*!
    Sets the tap radius to \a radius pixels; a value of 0 or less is stored as 0.
*/
void VexoTwoFingerTapRecognizer::setTapRadius(int radius)
{
    d->tapRadius = qMax(0, radius);
}
