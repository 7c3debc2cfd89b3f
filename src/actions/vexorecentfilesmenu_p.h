#ifndef VEXORECENTFILESMENU_P_H
#define VEXORECENTFILESMENU_P_H

#include "vexowidgets_export.h"

#include <QString>

namespace VexoPrivate {

// The INI file that every recent-files menu of the application reads and writes, one group each.
QString recentFilesSettingsPath();

} // namespace VexoPrivate

#endif
