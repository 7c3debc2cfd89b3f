/*
 * Holds three positions as independent values: a setter overwrites one and neither converts it nor
 * updates the other two, so whoever starts the gesture must set all three.
 */
#ifndef VEXOTWOFINGERTAP_H
#define VEXOTWOFINGERTAP_H

#include "vexowidgets_export.h"

#include <QGesture>
#include <QPointF>

#include <memory>

/* Only declared here, so its fields can change without altering the exported class's size. */
class VexoTwoFingerTapPrivate;

class VEXOWIDGETS_EXPORT VexoTwoFingerTap : public QGesture
{
    Q_OBJECT
    Q_PROPERTY(QPointF pos READ pos WRITE setPos)
    Q_PROPERTY(QPointF screenPos READ screenPos WRITE setScreenPos)
    Q_PROPERTY(QPointF scenePos READ scenePos WRITE setScenePos)

public:
    explicit VexoTwoFingerTap(QObject *parent = nullptr);
    ~VexoTwoFingerTap() override;

    QPointF pos() const;
    void setPos(QPointF pos);

    QPointF screenPos() const;
    void setScreenPos(QPointF screenPos);

    QPointF scenePos() const;
    void setScenePos(QPointF scenePos);

private:
    Q_DISABLE_COPY(VexoTwoFingerTap)
    std::unique_ptr<VexoTwoFingerTapPrivate> const d;
};

#endif
