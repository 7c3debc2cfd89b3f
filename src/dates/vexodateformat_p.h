#ifndef VEXODATEFORMAT_P_H
#define VEXODATEFORMAT_P_H

#include "vexowidgets_export.h"

#include <QLocale>
#include <QString>

namespace VexoDateFormat
{
// The locale's date format of type with every two-digit year widened to four digits, so that dates
// shown by the date widgets never lose their century.
VEXOWIDGETS_AUTOTEST_EXPORT QString fullYearFormat(const QLocale &locale, QLocale::FormatType type);
}

#endif
