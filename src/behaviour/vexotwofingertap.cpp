#include "vexotwofingertap.h"

#include "vexolifetime_p.h"

class VexoTwoFingerTapPrivate
{
public:
    QPointF pos{-1, -1};
    QPointF screenPos{-1, -1};
    QPointF scenePos{-1, -1};
};

/*!
    \class VexoTwoFingerTap
    The gesture of a two-finger tap: the positions where it started. It is made and updated by VexoTwoFingerTapRecognizer; the positions are (-1, -1) until the
    gesture starts.
*/

/*!
    Creates a gesture with all positions at (-1, -1), owned by \a parent.
*/
VexoTwoFingerTap::VexoTwoFingerTap(QObject *parent)
    : QGesture(parent)
    , d(std::make_unique<VexoTwoFingerTapPrivate>())
{
}

/*!
    Destroys the gesture.
*/
VexoTwoFingerTap::~VexoTwoFingerTap()
{
    VexoPrivate::deleteChildren(this);
}

/*!
    \property VexoTwoFingerTap::pos
    The position where the first finger went down, in the coordinates of the widget that received
    the touch; (-1, -1) until the gesture starts. It has no change signal.
*/

/*!
    \property VexoTwoFingerTap::screenPos
    The position where the first finger went down, in screen coordinates; (-1, -1) until the gesture
    starts. It has no change signal.
*/

/*!
    \property VexoTwoFingerTap::scenePos
    The position where the first finger went down, in scene coordinates (the window's, for a widget
    outside a graphics scene); (-1, -1) until the gesture starts. It has no change signal.
*/

/*!
    Returns the position where the first finger went down, in the coordinates of the widget that
    received the touch.
*/
QPointF VexoTwoFingerTap::pos() const
{
    return d->pos;
}

/*!
    Sets the widget position to \a pos.
*/
void VexoTwoFingerTap::setPos(QPointF pos)
{
    d->pos = pos;
}

/*!
    Returns the position where the first finger went down, in screen coordinates.
*/
QPointF VexoTwoFingerTap::screenPos() const
{
    return d->screenPos;
}

/*!
    Sets the screen position to \a screenPos.
*/
void VexoTwoFingerTap::setScreenPos(QPointF screenPos)
{
    d->screenPos = screenPos;
}

/*!
    Returns the position where the first finger went down, in scene coordinates (the window's, for a
    widget outside a graphics scene).
*/
QPointF VexoTwoFingerTap::scenePos() const
{
    return d->scenePos;
}

/*!
    Sets the scene position to \a scenePos.
*/
void VexoTwoFingerTap::setScenePos(QPointF scenePos)
{
    d->scenePos = scenePos;
}
