#ifndef VEXOTWOFINGERGESTURE_P_H
#define VEXOTWOFINGERGESTURE_P_H

#include <QEventPoint>
#include <QGesture>

namespace VexoPrivate
{
// Both two-finger gestures start where the first finger went down.
template<typename Gesture>
void startAtFirstPoint(Gesture *gesture, const QEventPoint &first)
{
    gesture->setHotSpot(first.globalPressPosition());
    gesture->setPos(first.pressPosition());
    gesture->setScreenPos(first.globalPressPosition());
    gesture->setScenePos(first.scenePressPosition());
}
}

#endif
