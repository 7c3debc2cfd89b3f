/*
 * Plugs into Qt's gesture framework, which calls create() for the gesture object and then passes
 * events to recognize(); a time in ms and a distance are its settings.
 */
#ifndef VEXOTWOFINGERSWIPERECOGNIZER_H
#define VEXOTWOFINGERSWIPERECOGNIZER_H

#include "vexowidgets_export.h"

#include <QGestureRecognizer>

#include <memory>

class VexoTwoFingerSwipeRecognizerPrivate;

class VEXOWIDGETS_EXPORT VexoTwoFingerSwipeRecognizer : public QGestureRecognizer
{
public:
    VexoTwoFingerSwipeRecognizer();
    /* Declared without a body here, since unique_ptr can only delete a complete private class. */
    ~VexoTwoFingerSwipeRecognizer() override;

    QGesture *create(QObject *target) override;
    Result recognize(QGesture *gesture, QObject *watched, QEvent *event) override;

    int maxSwipeTime() const;
    void setMaxSwipeTime(int ms);

    int minSswipeDistance() const;
    void setSwipeDistance(int distance);

private:
    Q_DISABLE_COPY(VexoTwoFingerSwipeRecognizer)
    std::unique_ptr<VexoTwoFingerSwipeRecognizerPrivate> const d;
};

#endif
