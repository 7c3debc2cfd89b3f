#include "vexomimetypeeditor.h"

#include "vexomessagedialog.h"
#include "vexowidgets_debug.h"

#include <QCoreApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QWidget>

namespace
{
// A full type name as the MIME database writes them: type "/" subtype, made of printable characters
// without white space, and not starting with "-", so the editor can never read it as an option.
bool isWellFormedMimeType(const QString &name)
{
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z0-9!#$&^_.+][A-Za-z0-9!#$&^_.+-]*"
                                                           "/[A-Za-z0-9!#$&^_.+][A-Za-z0-9!#$&^_.+-]*$"));
    return pattern.match(name).hasMatch();
}
}

/*!
    Starts the external editor "vexoeditfiletype", found in the executable search path, for the full
    type name \a mimeType (such as "image/png"), handing it the native id of \a widget's window
    ("--parent ID TYPE"; 0 for a null widget). The editor runs detached and is never waited for; the
    arguments go to it directly, with no shell in between. A name that is not of the form
    type/subtype (white space, control characters, a leading "-") is refused with a warning and
    nothing is started. When the editor cannot be found or started, a non-modal error dialog with an
    OK button, a child of \a widget that deletes itself on closing, tells the user; the function
    returns at once in every case.
*/
void VexoMimeTypeEditor::editMimeType(const QString &mimeType, QWidget *widget)
{
    if (!isWellFormedMimeType(mimeType)) {
        qCWarning(VEXOWIDGETS_LOG) << "VexoMimeTypeEditor::editMimeType: not a MIME type name:" << mimeType;
        return;
    }
    const WId windowId = widget ? widget->window()->winId() : WId(0);
    const QStringList arguments{QStringLiteral("--parent"), QString::number(quint64(windowId)), mimeType};
    const QString program = QStandardPaths::findExecutable(QStringLiteral("vexoeditfiletype"));
    QString errorText;
    if (program.isEmpty()) {
        errorText = QCoreApplication::translate("QObject", "Could not find the \"vexoeditfiletype\" executable in PATH.");
    } else if (!QProcess::startDetached(program, arguments, QString())) {
        errorText = QCoreApplication::translate(
            "QObject", "Could not start the \"vexoeditfiletype\" executable, please check your installation.");
    } else {
        return;
    }
    auto *dialog = new VexoMessageDialog(VexoMessageDialog::ErrorType, errorText, widget);
    // The error type brings no buttons of its own; without one the dialog could only be closed by Escape.
    dialog->setButtons();
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setModal(true);
    dialog->show();
}
