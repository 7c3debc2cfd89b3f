#ifndef VEXODATESCOMBO_P_H
#define VEXODATESCOMBO_P_H

#include <QSignalBlocker>
#include <QString>
#include <Qt>

class QComboBox;
class QObject;
class QSize;
class QWidget;

// What the date box, the time box and the date-time editor share: how they are set up, when a typed
// value counts as left, how they word and show a range warning, and how they change a child quietly.
namespace VexoDatesCombo
{
// Makes box editable with a plain line edit and no completer, the way the date and time boxes want
// their text field.
void makeEditable(QComboBox *box);

// The smallest size of a box that sizes itself to its entries.
QSize minimumSizeHint(const QComboBox *box);

// Whether a focus-out of reason leaves the field for good. The box's own pop-up, a message box or
// another window take the focus only for a while: the typed value is committed and checked when the
// focus moves on within the window.
bool leavesField(Qt::FocusReason reason);

// The warning for a value beyond bound: the application's own text if it gave one, else fallback;
// "%1" in either becomes bound, already written in the owner's locale.
QString boundWarning(const QString &custom, const QString &fallback, const QString &bound);

// Tells the user text in an error message box over owner, unless shown is set already; shown stays set
// until the owner clears it (a new edit), so the focus that the box takes and gives back warns no more.
void warnOnce(QWidget *owner, bool &shown, const QString &text);

// Runs change with child's signals blocked: the owner reports the change itself, once, as its own.
template<typename Change>
void quietly(QObject *child, Change &&change)
{
    const QSignalBlocker blocker(child);
    change();
}
}

#endif
