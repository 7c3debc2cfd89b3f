#ifndef VEXODATESCLOCK_P_H
#define VEXODATESCLOCK_P_H

#include "vexowidgets_export.h"

#include <QDate>

#include <functional>

// The date widgets ask these for "today" and for the beep that rejects input, so that tests can pin
// the day and count the beeps without touching the system clock or the speaker.
namespace VexoDatesClock
{
// QDate::currentDate(), unless a test pinned another day.
QDate currentDate();
// Pins today to date; an invalid date returns to the system clock.
void setCurrentDate(const QDate &date);

// QApplication::beep(), unless a test installed a handler.
void beep();
// Replaces the beep by handler; an empty handler restores the real beep.
void setBeepHandler(const std::function<void()> &handler);
}

#endif
