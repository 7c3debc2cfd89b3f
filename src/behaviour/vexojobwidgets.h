#ifndef VEXOJOBWIDGETS_H
#define VEXOJOBWIDGETS_H

#include "vexowidgets_export.h"

class QObject;
class QWidget;

// The window a job (any QObject) belongs to, kept as dynamic properties of the job.
namespace VexoJobWidgets
{
VEXOWIDGETS_EXPORT void setWindow(QObject *job, QWidget *widget);
VEXOWIDGETS_EXPORT QWidget *window(QObject *job);
VEXOWIDGETS_EXPORT void updateUserTimestamp(QObject *job, unsigned long time);
VEXOWIDGETS_EXPORT unsigned long userTimestamp(QObject *job);
}

#endif
