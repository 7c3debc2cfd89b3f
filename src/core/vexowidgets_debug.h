#ifndef VEXOWIDGETS_DEBUG_H
#define VEXOWIDGETS_DEBUG_H

#include <QLoggingCategory>

// The one category through which every diagnostic of the library goes.
Q_DECLARE_LOGGING_CATEGORY(VEXOWIDGETS_LOG)

#endif
