#ifndef VEXODATEFORMAT_P_H
#define VEXODATEFORMAT_P_H

#include "vexowidgets_export.h"

#include <QDate>
#include <QLocale>
#include <QString>

namespace VexoDateFormat
{
// The locale's date format of type with every two-digit year widened to four digits, so that dates
// shown by the date widgets never lose their century.
QString fullYearFormat(const QLocale &locale, QLocale::FormatType type);

// The date that text reads as in locale, or an invalid date: the one reading of typed dates that every
// date widget shares. See the definition for the order of the formats tried.
QDate readDate(const QLocale &locale, const QString &text, QLocale::FormatType type);
}

#endif
