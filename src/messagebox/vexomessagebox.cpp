#include "vexomessagebox.h"
#include "vexocollapsiblegroupbox.h"
#include "vexomessagebox_p.h"
#include "vexomessageboxbody_p.h"
#include "vexomessageboxstorage_p.h"
#include "vexowidgets_debug.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWindow>

#include <utility>

/*!
    \enum VexoMessageBox::ButtonCode

    The answers the message-box functions return, and the answers a store remembers.

    \value Ok The OK button of an information or error.
    \value Cancel The Cancel button, or a box with a cancel button closed in another way.
    \value FirstAction The first answer of a question or two-answer warning (the Yes position).
    \value SecondAction The second answer (the No position); also what a two-answer box without a
           cancel button returns when it is closed in another way.
    \value Continue The Continue button of a continue/cancel warning.
*/

/*!
    \enum VexoMessageBox::DialogType

    The families of message boxes that messageBox() and messageBoxWId() can show.

    \value QuestionTwoActionsDialog As questionTwoActions().
    \value WarningTwoActionsDialog As warningTwoActions().
    \value WarningContinueCancelDialog As warningContinueCancel().
    \value WarningTwoActionsCancelDialog As warningTwoActionsCancel().
    \value InformationDialog As information().
    \value ErrorDialog As error().
    \value QuestionTwoActionsCancelDialog As questionTwoActionsCancel().
*/

/*!
    \enum VexoMessageBox::Option

    How a message box is built and run; combined into Options.

    \value SendNotification The box is also handed to the notifier (see setNotifyInterface()); the
           default of every message-box function.
    \value OpenExternalLinks Links in the text open in the web browser; without it the text can only
           be selected.
    \value SafeDefaultButton Cancel, or No where there is no Cancel, is the default button and has the
           focus, so a hasty Return does not confirm.
    \value SkipExec The box is built but not run: the builder returns 0 at once and the dialog stays
           with its parent, unshown.
    \value ModalToWindow The box blocks only its parent window instead of the whole application.
*/

/*!
    \typedef VexoMessageBox::Options

    A combination of Option values.
*/
namespace VexoMessageBox
{
/*!
    When set, the builder calls this function with the finished dialog instead of running it, and
    returns its result; the dialog is then the hook's to close and delete. Applications use it to run
    message boxes their own way, tests to answer them without a real modal loop. Null (the default)
    runs the dialog with exec().
*/
int (*VexoMessageBox_exec_hook)(QDialog *dialog) = nullptr;

//! \cond
void makeTransientForForeignWindow(QDialog *dialog, WId parentId)
{
    dialog->setAttribute(Qt::WA_NativeWindow, true);
    if (QWindow *foreign = QWindow::fromWinId(parentId)) {
        QObject::connect(dialog, &QObject::destroyed, foreign, &QObject::deleteLater);
        if (QWindow *handle = dialog->windowHandle()) {
            handle->setTransientParent(foreign);
        }
    }
}
//! \endcond

DialogButtonsHelper::DialogButtonsHelper(QDialog *dialog, QDialogButtonBox *buttonBox)
    : QObject(dialog)
    , m_dialog(dialog)
    , m_buttonBox(buttonBox)
{
}

void DialogButtonsHelper::onButtonClicked(QAbstractButton *button)
{
    const QDialogButtonBox::StandardButton code = m_buttonBox->standardButton(button);
    if (code != QDialogButtonBox::NoButton) {
        m_dialog->done(code);
    }
}

/*!
    Fills \a dialog with the message-box body around \a buttonBox and runs it modally. Returns the
    standard-button value of the clicked button, 0 when the dialog was closed otherwise, the exec hook's
    result when one is set, and 0 with SkipExec. Without the hook and SkipExec the dialog is deleted
    before this returns; \a checkState, when given, is the check box's initial and final state.

    A null \a dialog or \a buttonBox is refused with a warning and gives 0; a dialog without a button
    box is then deleted as after a run, unless SkipExec or the hook leave it to the caller, and a button
    box without a dialog stays the caller's.
*/
int createVexoMessageBox(QDialog *dialog, QDialogButtonBox *buttonBox, const QIcon &icon, const QString &text,
                         const QStringList &items, const QString &checkText, bool *checkState, Options options,
                         const QString &details, QMessageBox::Icon notificationKind)
{
    if (!dialog || !buttonBox) {
        qCWarning(VEXOWIDGETS_LOG) << "createVexoMessageBox: a message box needs a dialog and a button box";
        if (dialog && !VexoMessageBox_exec_hook && !(options & SkipExec)) {
            delete dialog;
        }
        return 0;
    }
    QPointer<QDialog> guard(dialog);
    if (!isNotifyInterfaceLoaded()) {
        // Loading the integration plug-in may install catalogues, and the language change that follows
        // would give the button box's standard buttons their stock texts back.
        QList<std::pair<QPointer<QAbstractButton>, QString>> buttonTexts;
        const QList<QAbstractButton *> buttons = buttonBox->buttons();
        for (QAbstractButton *button : buttons) {
            buttonTexts.append({button, button->text()});
        }
        notifyInterface();
        QCoreApplication::processEvents();
        if (!guard) {
            return 0;
        }
        for (const auto &[button, buttonText] : std::as_const(buttonTexts)) {
            if (button) {
                button->setText(buttonText);
            }
        }
    }

    auto *helper = new DialogButtonsHelper(dialog, buttonBox);
    QObject::connect(buttonBox, &QDialogButtonBox::clicked, helper, &DialogButtonsHelper::onButtonClicked);

    const bool openExternalLinks = options & OpenExternalLinks;
    VexoPrivate::MessageBoxBody body(dialog, text,
                                     openExternalLinks ? Qt::TextBrowserInteraction : Qt::TextSelectableByMouse,
                                     openExternalLinks);
    buttonBox->setParent(dialog);
    if (!icon.isNull()) {
        body.setIcon(icon);
    }

    if (!items.isEmpty()) {
        body.addList();
        body.setItems(items);
    } else if (!body.scrollArea) {
        body.mainLayout->addStretch(15);
    }

    QPointer<QCheckBox> checkBox;
    if (!checkText.isEmpty()) {
        body.addCheckBox();
        checkBox = body.checkBox;
        checkBox->setText(checkText);
        checkBox->show();
        if (checkState) {
            checkBox->setChecked(*checkState);
        }
    }

    auto *topLayout = new QVBoxLayout(dialog);
    topLayout->addWidget(body.mainWidget);

    if (!details.isEmpty()) {
        QHBoxLayout *detailsLine = body.addDetails();
        body.setDetails(details);
        if (items.isEmpty()) {
            body.mainLayout->setStretchFactor(body.messageLayout, 10);
        }
        topLayout->addLayout(detailsLine);
        helper->details = body.detailsGroup;
    }

    topLayout->addWidget(buttonBox);
    topLayout->setSizeConstraint(QLayout::SetFixedSize);

    if (!body.scrollArea && !body.listWidget && !body.squeezed && details.isEmpty()) {
        dialog->setFixedSize(dialog->sizeHint() + QSize(10, 10));
    }

    if (options & SafeDefaultButton) {
        QPushButton *safeButton = buttonBox->button(QDialogButtonBox::Cancel);
        if (!safeButton || !safeButton->isEnabled()) {
            safeButton = buttonBox->button(QDialogButtonBox::No);
        }
        if (safeButton && safeButton->isEnabled()) {
            safeButton->setDefault(true);
            safeButton->setFocus(Qt::OtherFocusReason);
        }
    }

    if (options & SendNotification) {
        QString message = text;
        if (!items.isEmpty()) {
            message += QLatin1Char('\n') + items.join(QLatin1Char('\n'));
        }
        notifyInterface()->notifyMessage(notificationKind, message, dialog->window());
    }

    if (VexoMessageBox_exec_hook) {
        return VexoMessageBox_exec_hook(dialog);
    }
    if (options & SkipExec) {
        return 0;
    }
    const int result = dialog->exec();
    if (checkBox && checkState) {
        *checkState = checkBox->isChecked();
    }
    delete guard.data();
    return result;
}

/*!
    As above, with the style's standard icon for \a icon, which is also the kind the notification
    reports.
*/
int createVexoMessageBox(QDialog *dialog, QDialogButtonBox *buttonBox, QMessageBox::Icon icon, const QString &text,
                         const QStringList &items, const QString &checkText, bool *checkState, Options options,
                         const QString &details)
{
    return createVexoMessageBox(dialog, buttonBox, VexoPrivate::messageBoxIcon(icon, dialog), text, items, checkText,
                                checkState, options, details, icon);
}
}
