#include "vexowidgets_debug.h"

// Debug and info stay off unless the application's logging rules turn them on.
Q_LOGGING_CATEGORY(VEXOWIDGETS_LOG, "nuvo.vexowidgets", QtWarningMsg)
