// A program outside the library's tree, built against the installed headers and package.
#include <VexoDatePickerAction>
#include <VexoGuiItem>
#include <vexostandardguiitem.h>
#include <vexowidgets_version.h>

#include <QApplication>
#include <QPushButton>
#include <QTextStream>

// Stops the build if the installed version header is older than 0.1.0.
static_assert(VEXOWIDGETS_VERSION >= VEXOWIDGETS_VERSION_CHECK(0, 1, 0));

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QPushButton button;
    VexoGuiItem::assign(&button, VexoStandardGuiItem::cancel());
    VexoDatePickerAction action(nullptr, nullptr);
    // The macros come from the headers at compile time, the functions from the library in use.
    // QByteArray makes the string comparison go by content instead of by address. A mismatch shows
    // in the output, not in the exit code.
    const bool sameVersion = vexoWidgetsVersion() == VEXOWIDGETS_VERSION
        && QByteArray(vexoWidgetsVersionString()) == VEXOWIDGETS_VERSION_STRING;
    QTextStream(stdout) << VexoStandardGuiItem::ok().text() << ' ' << button.text() << ' '
                        << (sameVersion ? "same-version" : "other-version") << Qt::endl;
    return 0;
}
