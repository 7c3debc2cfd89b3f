#include "vexodatestep_p.h"

namespace
{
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
    return unlessWrapped(date, date.addMonths(months), months);
}

QDate VexoDateStep::addYears(const QDate &date, int years)
{
    return unlessWrapped(date, date.addYears(years), years);
}
