#ifndef VEXOLINEEDITEVENTHANDLER_H
#define VEXOLINEEDITEVENTHANDLER_H

#include "vexowidgets_export.h"

class QObject;

// Behaviours added to an existing QLineEdit without subclassing it.
namespace VexoLineEditEventHandler
{
VEXOWIDGETS_EXPORT void catchReturnKey(QObject *lineEdit);
VEXOWIDGETS_EXPORT void handleUrlDrops(QObject *lineEdit);
}

#endif
