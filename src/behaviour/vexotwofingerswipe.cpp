#include "vexotwofingerswipe.h"

#include "vexolifetime_p.h"

class VexoTwoFingerSwipePrivate
{
public:
    QPointF pos{-1, -1};
    QPointF screenPos{-1, -1};
    QPointF scenePos{-1, -1};
    qreal swipeAngle = 0;
};

/*!
    \class VexoTwoFingerSwipe
    The gesture of a quick two-finger swipe: its start positions and the direction of the first finger's movement. It is made and updated by VexoTwoFingerSwipeRecognizer; the positions are (-1, -1) until the
    gesture starts.
*/

/*!
    Creates a gesture with all positions at (-1, -1), owned by \a parent.
*/
VexoTwoFingerSwipe::VexoTwoFingerSwipe(QObject *parent)
    : QGesture(parent)
    , d(std::make_unique<VexoTwoFingerSwipePrivate>())
{
}

/*!
    Destroys the gesture.
*/
VexoTwoFingerSwipe::~VexoTwoFingerSwipe()
{
    VexoPrivate::deleteChildren(this);
}

/*!
    \property VexoTwoFingerSwipe::pos
    The position where the first finger went down, in the coordinates of the widget that received
    the touch; (-1, -1) until the gesture starts. It has no change signal.
*/

/*!
    \property VexoTwoFingerSwipe::screenPos
    The position where the first finger went down, in screen coordinates; (-1, -1) until the gesture
    starts. It has no change signal.
*/

/*!
    \property VexoTwoFingerSwipe::scenePos
    The position where the first finger went down, in scene coordinates (the window's, for a widget
    outside a graphics scene); (-1, -1) until the gesture starts. It has no change signal.
*/

/*!
    \property VexoTwoFingerSwipe::swipeAngle
    The direction of the first finger's movement in degrees, counter-clockwise from the positive x
    axis (0 to 360; 90 is upwards on the screen); 0 until the fingers move. It has no change signal.
*/

/*!
    Returns the position where the first finger went down, in the coordinates of the widget that
    received the touch.
*/
QPointF VexoTwoFingerSwipe::pos() const
{
    return d->pos;
}

/*!
    Sets the widget position to \a pos.
*/
void VexoTwoFingerSwipe::setPos(QPointF pos)
{
    d->pos = pos;
}

/*!
    Returns the position where the first finger went down, in screen coordinates.
*/
QPointF VexoTwoFingerSwipe::screenPos() const
{
    return d->screenPos;
}

/*!
    Sets the screen position to \a screenPos.
*/
void VexoTwoFingerSwipe::setScreenPos(QPointF screenPos)
{
    d->screenPos = screenPos;
}

/*!
    Returns the position where the first finger went down, in scene coordinates (the window's, for a
    widget outside a graphics scene).
*/
QPointF VexoTwoFingerSwipe::scenePos() const
{
    return d->scenePos;
}

/*!
    Sets the scene position to \a scenePos.
*/
void VexoTwoFingerSwipe::setScenePos(QPointF scenePos)
{
    d->scenePos = scenePos;
}

/*!
    Returns the direction of the first finger's movement in degrees, counter-clockwise from the
    positive x axis (0 to 360; 90 is upwards on the screen). 0 until the fingers move.
*/
qreal VexoTwoFingerSwipe::swipeAngle() const
{
    return d->swipeAngle;
}

/*!
    Sets the swipe direction to \a swipeAngle degrees.
*/
void VexoTwoFingerSwipe::setSwipeAngle(qreal swipeAngle)
{
    d->swipeAngle = swipeAngle;
}
