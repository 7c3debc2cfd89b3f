#include "vexodateformat_p.h"

QString VexoDateFormat::fullYearFormat(const QLocale &locale, QLocale::FormatType type)
{
    QString format = locale.dateFormat(type);
    // The second pass folds the eight "y" that the first one makes of a pattern that already had four.
    format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    format.replace(QLatin1String("yyyyyyyy"), QLatin1String("yyyy"));
    return format;
}
