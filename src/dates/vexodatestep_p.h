#ifndef VEXODATESTEP_P_H
#define VEXODATESTEP_P_H

#include "vexowidgets_export.h"

#include <QDate>

// QDate::addMonths and addYears wrap around at the ends of QDate's range (a month after the last
// date becomes the first one); these return an invalid date instead, so that callers refuse the step.
namespace VexoDateStep
{
QDate addMonths(const QDate &date, int months);
QDate addYears(const QDate &date, int years);
}

#endif
