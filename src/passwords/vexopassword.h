#ifndef VEXOPASSWORD_H
#define VEXOPASSWORD_H

#include "vexowidgets_export.h"

#include <QObject>

// Settings shared by all password widgets of the library.
namespace VexoPassword
{
Q_NAMESPACE_EXPORT(VEXOWIDGETS_EXPORT)

// When a password field offers the action that shows its text in the clear. OnlyNew keeps a
// password that the program filled in hidden, while one the user typed may be revealed.
enum class RevealMode {
    OnlyNew = 0,
    Never = 1,
    Always = 2,
};
Q_ENUM_NS(RevealMode)
}

#endif
