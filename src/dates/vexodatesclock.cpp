/*
 * Answers for today and the beep through two overrides in function-local statics, each constructed
 * on first use and shared by all callers.
 */
#include "vexodatesclock_p.h"

#include <QApplication>

namespace
{
QDate &pinnedDate()
{
    static QDate date;
    return date;
}

std::function<void()> &beepHandler()
{
    static std::function<void()> handler;
    return handler;
}
}

QDate VexoDatesClock::currentDate()
{
    const QDate pinned = pinnedDate();
    // With nothing pinned, the system date is read afresh at each call.
    return pinned.isValid() ? pinned : QDate::currentDate();
}

void VexoDatesClock::setCurrentDate(const QDate &date)
{
    pinnedDate() = date;
}

void VexoDatesClock::beep()
{
    if (const auto &handler = beepHandler()) {
        handler();
    } else {
        QApplication::beep();
    }
}

void VexoDatesClock::setBeepHandler(const std::function<void()> &handler)
{
    beepHandler() = handler;
}
