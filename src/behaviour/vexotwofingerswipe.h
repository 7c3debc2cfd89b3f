/*
 * Carries a swipe's start positions and direction as plain stored values: the recognizer writes
 * the positions when the touch begins and the angle on later updates.
 */
#ifndef VEXOTWOFINGERSWIPE_H
#define VEXOTWOFINGERSWIPE_H

#include "vexowidgets_export.h"

#include <QGesture>
#include <QPointF>

#include <memory>

class VexoTwoFingerSwipePrivate;

class VEXOWIDGETS_EXPORT VexoTwoFingerSwipe : public QGesture
{
    Q_OBJECT
    Q_PROPERTY(QPointF pos READ pos WRITE setPos)
    Q_PROPERTY(QPointF screenPos READ screenPos WRITE setScreenPos)
    Q_PROPERTY(QPointF scenePos READ scenePos WRITE setScenePos)
    Q_PROPERTY(qreal swipeAngle READ swipeAngle WRITE setSwipeAngle)

public:
    explicit VexoTwoFingerSwipe(QObject *parent = nullptr);
    ~VexoTwoFingerSwipe() override;

    QPointF pos() const;
    void setPos(QPointF pos);

    QPointF screenPos() const;
    void setScreenPos(QPointF screenPos);

    QPointF scenePos() const;
    void setScenePos(QPointF scenePos);

    qreal swipeAngle() const;
    /* Stored as given, without wrapping into 0 to 360. The recognizer passes QLineF::angle(): a
       move from (0, 0) to (0, -30) gives 90. */
    void setSwipeAngle(qreal swipeAngle);

private:
    Q_DISABLE_COPY(VexoTwoFingerSwipe)
    std::unique_ptr<VexoTwoFingerSwipePrivate> const d;
};

#endif
