/*
 * Static front to one process-wide set of cursor-hiding filters, so a delay set here applies to
 * all widgets alike.
 */
#ifndef VEXOCURSOR_H
#define VEXOCURSOR_H

#include "vexowidgets_export.h"

class QEvent;
class QObject;
class QWidget;

class VEXOWIDGETS_EXPORT VexoCursor
{
public:
    VexoCursor() = delete;

    static void setAutoHideCursor(QWidget *widget, bool enable, bool manualFilter = false);
    static bool autoHideEventFilter(QObject *object, QEvent *event);

    static void setHideCursorDelay(int ms);
    static int hideCursorDelay();
};

#endif
