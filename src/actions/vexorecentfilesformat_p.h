#ifndef VEXORECENTFILESFORMAT_P_H
#define VEXORECENTFILESFORMAT_P_H

#include "vexowidgets_export.h"

#include <QSettings>

namespace VexoPrivate {

// The INI layout of QSettings::IniFormat, read without handing any value to the QVariant stream
// decoder except URLs: a damaged "@Variant(...)" value of another type could make it allocate
// without bound. Values are read as strings, URLs and byte arrays; what cannot be read is skipped.
// Files it writes read back the same through QSettings::IniFormat.
QSettings::Format recentFilesFormat();

} // namespace VexoPrivate

#endif
