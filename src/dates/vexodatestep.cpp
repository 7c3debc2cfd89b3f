#include "vexodatestep_p.h"

#include <limits>

namespace
{
// Qt's own arithmetic overflows int for years near the ends, so those steps are refused before it.
bool yearFits(qint64 year)
{
    return year >= std::numeric_limits<int>::min() && year <= std::numeric_limits<int>::max();
}

QDate unlessWrapped(const QDate &from, const QDate &to, int steps)
{
    if (!to.isValid() || (steps > 0 && to < from) || (steps < 0 && to > from)) {
        return QDate();
    }
    return to;
}
}

QDate VexoDateStep::addMonths(const QDate &date, int months)
{
    if (!date.isValid()) {
        return QDate();
    }
    const qint64 monthIndex = qint64(date.year()) * 12 + (date.month() - 1) + months;
    const qint64 year = monthIndex >= 0 ? monthIndex / 12 : -((-monthIndex + 11) / 12);
    // One year of slack for the year 0 that the calendar skips.
    if (!yearFits(year + (year <= 0 ? -1 : 0))) {
        return QDate();
    }
    return unlessWrapped(date, date.addMonths(months), months);
}

QDate VexoDateStep::addYears(const QDate &date, int years)
{
    if (!date.isValid()) {
        return QDate();
    }
    const qint64 year = qint64(date.year()) + years;
    if (!yearFits(year + (year <= 0 ? -1 : 0))) {
        return QDate();
    }
    return unlessWrapped(date, date.addYears(years), years);
}
