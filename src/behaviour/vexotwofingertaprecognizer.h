/*
 * Tracks the tap's progress in the recognizer, not in the gesture, so TouchBegin has to reset it.
 */
#ifndef VEXOTWOFINGERTAPRECOGNIZER_H
#define VEXOTWOFINGERTAPRECOGNIZER_H

#include "vexowidgets_export.h"

#include <QGestureRecognizer>

#include <memory>

class VexoTwoFingerTapRecognizerPrivate;

class VEXOWIDGETS_EXPORT VexoTwoFingerTapRecognizer : public QGestureRecognizer
{
public:
    VexoTwoFingerTapRecognizer();
    ~VexoTwoFingerTapRecognizer() override;

    QGesture *create(QObject *target) override;
    Result recognize(QGesture *gesture, QObject *watched, QEvent *event) override;

    int tapRadius() const;
    /* Compared with abs(dx) + abs(dy) per finger: at 40, a drift of 25 and 15 still counts, 25 and
       16 cancels. */
    void setTapRadius(int radius);

private:
    Q_DISABLE_COPY(VexoTwoFingerTapRecognizer)
    std::unique_ptr<VexoTwoFingerTapRecognizerPrivate> const d;
};

#endif
