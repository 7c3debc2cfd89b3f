/*
 * Declares free functions that ask questions, give warnings and show messages, along with the
 * builder that lays out such a box in a dialog the caller has made. The question and warning
 * functions answer with a ButtonCode, while the builder answers with the QDialogButtonBox value of
 * the clicked button, so the two results cannot be compared directly. An answer key ties a box to
 * the remembered-answer functions at the end. The store, the notifier and the exec hook are set
 * without naming a box, so they apply to the program as a whole.
 */
#ifndef VEXOMESSAGEBOX_H
#define VEXOMESSAGEBOX_H

#include "vexoguiitem.h"
#include "vexostandardguiitem.h"
#include "vexowidgets_export.h"

#include <QMessageBox>
#include <QObject>
#include <QStringList>
#include <QtGui/qwindowdefs.h>

class QDialog;
class QDialogButtonBox;
class QIcon;
class QWidget;
class VexoConfig;
class VexoMessageBoxDontAskAgainInterface;
class VexoMessageBoxNotifyInterface;

/*!
    Modal message boxes built and run with one call each, optionally remembering the user's answer
    under a key so that the same question is not asked again.
*/
namespace VexoMessageBox
{
// Gives the namespace a meta-object, which Q_ENUM_NS and Q_FLAG_NS below need to register their
// enums; the exported form lets other libraries link to it.
Q_NAMESPACE_EXPORT(VEXOWIDGETS_EXPORT)

enum ButtonCode {
    // These codes are not QDialogButtonBox values: QDialogButtonBox::Ok is 1024 and Cancel is
    // 4194304, whereas here they are 1 and 2. A result of createVexoMessageBox() therefore has to
    // be translated before it can be used as a ButtonCode. Zero is no ButtonCode, while the
    // builder returns it for a box closed without a button.
    Ok = 1,
    Cancel = 2,
    FirstAction = 3,
    SecondAction = 4,
    Continue = 5,
};
Q_ENUM_NS(ButtonCode)

enum DialogType {
    QuestionTwoActionsDialog = 1,
    WarningTwoActionsDialog = 2,
    WarningContinueCancelDialog = 3,
    WarningTwoActionsCancelDialog = 4,
    InformationDialog = 5,
    ErrorDialog = 8,
    QuestionTwoActionsCancelDialog = 9,
};
Q_ENUM_NS(DialogType)

enum Option {
    // Each option is one bit, so options are combined with | and tested with &. Options passed by
    // a caller replace the SendNotification default instead of adding to it: SafeDefaultButton
    // alone is 4, and 4 & 1 is 0, so the builder sends no notification; SendNotification |
    // SafeDefaultButton is 5 and keeps both.
    SendNotification = 1,
    OpenExternalLinks = 2,
    // The builder also passes over a Cancel button that is disabled and tries No. If neither
    // button exists and is enabled, it leaves the default button and the focus alone.
    SafeDefaultButton = 4,
    // The exec hook is tested first, so a box with this bit still goes to the hook when one is
    // set. The notification is sent before either test. The check box state is not written back
    // through checkState, because that happens only after exec().
    SkipExec = 16,
    // createVexoMessageBox() does not read this bit, so a caller that makes its own dialog has to
    // set the window modality on it before handing it over.
    ModalToWindow = 32,
};
Q_DECLARE_FLAGS(Options, Option)
Q_FLAG_NS(Options)

// The builder: fills a caller-made dialog with the message-box body and runs it.
VEXOWIDGETS_EXPORT int createVexoMessageBox(QDialog *dialog, QDialogButtonBox *buttonBox, const QIcon &icon,
                                            const QString &text, const QStringList &items,
                                            const QString &checkText, bool *checkState, Options options,
                                            const QString &details, QMessageBox::Icon notificationKind);
// Looks up the style's icon for the kind and forwards to the overload above, passing the kind on
// for the notification. NoIcon yields a null QIcon, for which the builder leaves the icon label
// hidden. A null dialog gets through the icon lookup, which falls back to the application style,
// and is then refused by the builder.
VEXOWIDGETS_EXPORT int createVexoMessageBox(QDialog *dialog, QDialogButtonBox *buttonBox, QMessageBox::Icon icon,
                                            const QString &text, const QStringList &items,
                                            const QString &checkText, bool *checkState, Options options,
                                            const QString &details = QString());

// Set by applications and tests to take over running the built dialog; null runs it with exec().
extern VEXOWIDGETS_EXPORT int (*VexoMessageBox_exec_hook)(QDialog *dialog);

// Questions and warnings; each returns a ButtonCode.
VEXOWIDGETS_EXPORT int questionTwoActions(QWidget *parent, const QString &text, const QString &title,
                                          const VexoGuiItem &firstAction, const VexoGuiItem &secondAction,
                                          const QString &answerKey = QString(),
                                          Options options = SendNotification);
// The WId variants take a native window handle in place of a QWidget, for a parent window that may
// belong to another process. Such a window cannot own the dialog in the way a parent widget does.
VEXOWIDGETS_EXPORT int questionTwoActionsWId(WId parentId, const QString &text, const QString &title,
                                             const VexoGuiItem &firstAction, const VexoGuiItem &secondAction,
                                             const QString &answerKey = QString(),
                                             Options options = SendNotification);
// The items come between the text and the title. In the builder an empty list adds no list widget,
// and a filled one is appended to the notification text line by line: "Delete?" with the items a
// and b is sent as three lines.
VEXOWIDGETS_EXPORT int questionTwoActionsList(QWidget *parent, const QString &text, const QStringList &items,
                                              const QString &title, const VexoGuiItem &firstAction,
                                              const VexoGuiItem &secondAction,
                                              const QString &answerKey = QString(),
                                              Options options = SendNotification);
VEXOWIDGETS_EXPORT int questionTwoActionsListWId(WId parentId, const QString &text, const QStringList &items,
                                                 const QString &title, const VexoGuiItem &firstAction,
                                                 const VexoGuiItem &secondAction,
                                                 const QString &answerKey = QString(),
                                                 Options options = SendNotification);
// The cancel item stands before the answer key, so a call that wants a key or options has to spell
// out the cancel item too. The key is the seventh argument here but the sixth in
// questionTwoActions().
VEXOWIDGETS_EXPORT int questionTwoActionsCancel(QWidget *parent, const QString &text, const QString &title,
                                                const VexoGuiItem &firstAction, const VexoGuiItem &secondAction,
                                                const VexoGuiItem &cancelAction = VexoStandardGuiItem::cancel(),
                                                const QString &answerKey = QString(),
                                                Options options = SendNotification);
VEXOWIDGETS_EXPORT int questionTwoActionsCancelWId(WId parentId, const QString &text, const QString &title,
                                                   const VexoGuiItem &firstAction,
                                                   const VexoGuiItem &secondAction,
                                                   const VexoGuiItem &cancelAction = VexoStandardGuiItem::cancel(),
                                                   const QString &answerKey = QString(),
                                                   Options options = SendNotification);

VEXOWIDGETS_EXPORT int warningTwoActions(QWidget *parent, const QString &text, const QString &title,
                                         const VexoGuiItem &firstAction, const VexoGuiItem &secondAction,
                                         const QString &answerKey = QString(),
                                         Options options = SendNotification);
VEXOWIDGETS_EXPORT int warningTwoActionsWId(WId parentId, const QString &text, const QString &title,
                                            const VexoGuiItem &firstAction, const VexoGuiItem &secondAction,
                                            const QString &answerKey = QString(),
                                            Options options = SendNotification);
VEXOWIDGETS_EXPORT int warningTwoActionsList(QWidget *parent, const QString &text, const QStringList &items,
                                             const QString &title, const VexoGuiItem &firstAction,
                                             const VexoGuiItem &secondAction, const QString &answerKey = QString(),
                                             Options options = SendNotification);
VEXOWIDGETS_EXPORT int warningTwoActionsListWId(WId parentId, const QString &text, const QStringList &items,
                                                const QString &title, const VexoGuiItem &firstAction,
                                                const VexoGuiItem &secondAction,
                                                const QString &answerKey = QString(),
                                                Options options = SendNotification);

// Parent and text are enough for a call here, since the title and both items have defaults; the
// two-action functions require all of them.
VEXOWIDGETS_EXPORT int warningContinueCancel(QWidget *parent, const QString &text, const QString &title = QString(),
                                             const VexoGuiItem &continueAction = VexoStandardGuiItem::cont(),
                                             const VexoGuiItem &cancelAction = VexoStandardGuiItem::cancel(),
                                             const QString &answerKey = QString(),
                                             Options options = SendNotification);
VEXOWIDGETS_EXPORT int warningContinueCancelWId(WId parentId, const QString &text, const QString &title = QString(),
                                                const VexoGuiItem &continueAction = VexoStandardGuiItem::cont(),
                                                const VexoGuiItem &cancelAction = VexoStandardGuiItem::cancel(),
                                                const QString &answerKey = QString(),
                                                Options options = SendNotification);
VEXOWIDGETS_EXPORT int warningContinueCancelList(QWidget *parent, const QString &text, const QStringList &items,
                                                 const QString &title = QString(),
                                                 const VexoGuiItem &continueAction = VexoStandardGuiItem::cont(),
                                                 const VexoGuiItem &cancelAction = VexoStandardGuiItem::cancel(),
                                                 const QString &answerKey = QString(),
                                                 Options options = SendNotification);
VEXOWIDGETS_EXPORT int warningContinueCancelListWId(WId parentId, const QString &text, const QStringList &items,
                                                    const QString &title = QString(),
                                                    const VexoGuiItem &continueAction = VexoStandardGuiItem::cont(),
                                                    const VexoGuiItem &cancelAction = VexoStandardGuiItem::cancel(),
                                                    const QString &answerKey = QString(),
                                                    Options options = SendNotification);
// No argument has a default, so key and options must be passed even when they are not needed, for
// instance as an empty QString and SendNotification. The details come last here, whereas
// detailedError() takes them right after the text.
VEXOWIDGETS_EXPORT int warningContinueCancelDetailed(QWidget *parent, const QString &text, const QString &title,
                                                     const VexoGuiItem &continueAction,
                                                     const VexoGuiItem &cancelAction, const QString &answerKey,
                                                     Options options, const QString &details);

VEXOWIDGETS_EXPORT int warningTwoActionsCancel(QWidget *parent, const QString &text, const QString &title,
                                               const VexoGuiItem &firstAction, const VexoGuiItem &secondAction,
                                               const VexoGuiItem &cancelAction = VexoStandardGuiItem::cancel(),
                                               const QString &answerKey = QString(),
                                               Options options = SendNotification);
VEXOWIDGETS_EXPORT int warningTwoActionsCancelWId(WId parentId, const QString &text, const QString &title,
                                                  const VexoGuiItem &firstAction, const VexoGuiItem &secondAction,
                                                  const VexoGuiItem &cancelAction = VexoStandardGuiItem::cancel(),
                                                  const QString &answerKey = QString(),
                                                  Options options = SendNotification);
VEXOWIDGETS_EXPORT int warningTwoActionsCancelList(QWidget *parent, const QString &text, const QStringList &items,
                                                   const QString &title, const VexoGuiItem &firstAction,
                                                   const VexoGuiItem &secondAction,
                                                   const VexoGuiItem &cancelAction = VexoStandardGuiItem::cancel(),
                                                   const QString &answerKey = QString(),
                                                   Options options = SendNotification);
VEXOWIDGETS_EXPORT int warningTwoActionsCancelListWId(WId parentId, const QString &text, const QStringList &items,
                                                      const QString &title, const VexoGuiItem &firstAction,
                                                      const VexoGuiItem &secondAction,
                                                      const VexoGuiItem &cancelAction = VexoStandardGuiItem::cancel(),
                                                      const QString &answerKey = QString(),
                                                      Options options = SendNotification);

// The default items do not depend on the type: a two-action type called without items is handed
// the Continue and Cancel items as its two answers. Items that suit the question have to be passed
// for those types.
VEXOWIDGETS_EXPORT int messageBox(QWidget *parent, DialogType type, const QString &text,
                                  const QString &title = QString(),
                                  const VexoGuiItem &firstAction = VexoStandardGuiItem::cont(),
                                  const VexoGuiItem &secondAction = VexoStandardGuiItem::cancel(),
                                  const VexoGuiItem &cancelAction = VexoStandardGuiItem::cancel(),
                                  const QString &answerKey = QString(), Options options = SendNotification);
VEXOWIDGETS_EXPORT int messageBoxWId(WId parentId, DialogType type, const QString &text,
                                     const QString &title = QString(),
                                     const VexoGuiItem &firstAction = VexoStandardGuiItem::cont(),
                                     const VexoGuiItem &secondAction = VexoStandardGuiItem::cancel(),
                                     const VexoGuiItem &cancelAction = VexoStandardGuiItem::cancel(),
                                     const QString &answerKey = QString(), Options options = SendNotification);

// Messages.
VEXOWIDGETS_EXPORT void error(QWidget *parent, const QString &text, const QString &title = QString(),
                              Options options = SendNotification);
// The fourth argument selects the overload: a VexoGuiItem leads here, an Option or Options value
// to the one above. The title has no default here, so a caller with its own OK item passes at
// least an empty QString for it.
VEXOWIDGETS_EXPORT void error(QWidget *parent, const QString &text, const QString &title,
                              const VexoGuiItem &okItem, Options options = SendNotification);
VEXOWIDGETS_EXPORT void errorWId(WId parentId, const QString &text, const QString &title = QString(),
                                 Options options = SendNotification);
VEXOWIDGETS_EXPORT void errorWId(WId parentId, const QString &text, const QString &title,
                                 const VexoGuiItem &okItem, Options options = SendNotification);
VEXOWIDGETS_EXPORT void errorList(QWidget *parent, const QString &text, const QStringList &items,
                                  const QString &title = QString(), Options options = SendNotification);
VEXOWIDGETS_EXPORT void errorListWId(WId parentId, const QString &text, const QStringList &items,
                                     const QString &title = QString(), Options options = SendNotification);
// The third argument is the details, where error() has its title. Since both are QStrings, turning
// an error() call into this one by changing the name alone compiles and passes the title text as
// details.
VEXOWIDGETS_EXPORT void detailedError(QWidget *parent, const QString &text, const QString &details,
                                      const QString &title = QString(), Options options = SendNotification);
VEXOWIDGETS_EXPORT void detailedError(QWidget *parent, const QString &text, const QString &details,
                                      const QString &title, const VexoGuiItem &okItem,
                                      Options options = SendNotification);
VEXOWIDGETS_EXPORT void detailedErrorWId(WId parentId, const QString &text, const QString &details,
                                         const QString &title = QString(), Options options = SendNotification);
VEXOWIDGETS_EXPORT void detailedErrorWId(WId parentId, const QString &text, const QString &details,
                                         const QString &title, const VexoGuiItem &okItem,
                                         Options options = SendNotification);
// Unlike error(), this takes an answer key before the options, so options can only be given as the
// fifth argument.
VEXOWIDGETS_EXPORT void information(QWidget *parent, const QString &text, const QString &title = QString(),
                                    const QString &answerKey = QString(), Options options = SendNotification);
VEXOWIDGETS_EXPORT void informationWId(WId parentId, const QString &text, const QString &title = QString(),
                                       const QString &answerKey = QString(), Options options = SendNotification);
VEXOWIDGETS_EXPORT void informationList(QWidget *parent, const QString &text, const QStringList &items,
                                        const QString &title = QString(), const QString &answerKey = QString(),
                                        Options options = SendNotification);
VEXOWIDGETS_EXPORT void informationListWId(WId parentId, const QString &text, const QStringList &items,
                                           const QString &title = QString(), const QString &answerKey = QString(),
                                           Options options = SendNotification);

// Remembered answers.
VEXOWIDGETS_EXPORT bool shouldBeShownTwoActions(const QString &answerKey, ButtonCode &result);
VEXOWIDGETS_EXPORT bool shouldBeShownContinue(const QString &answerKey);
// A value from createVexoMessageBox() must be translated first: a mere cast would pass 16384 for a
// clicked Yes button instead of FirstAction, which is 3.
VEXOWIDGETS_EXPORT void saveDontShowAgainTwoActions(const QString &answerKey, ButtonCode result);
VEXOWIDGETS_EXPORT void saveDontShowAgainContinue(const QString &answerKey);
VEXOWIDGETS_EXPORT void enableAllMessages();
VEXOWIDGETS_EXPORT void enableMessage(const QString &answerKey);
VEXOWIDGETS_EXPORT void setDontShowAgainConfig(VexoConfig *config);
VEXOWIDGETS_EXPORT void setDontShowAgainInterface(VexoMessageBoxDontAskAgainInterface *storage);
// The builder calls the notifier before the dialog is run, and only when SendNotification is set,
// with the icon kind, the text followed by the items, and the dialog's window. The details are not
// part of that message, and a notifier that blocks holds back the box.
VEXOWIDGETS_EXPORT void setNotifyInterface(VexoMessageBoxNotifyInterface *notifier);
}

// Makes | on two Option values yield Options. Without it the result would be an int, which does
// not convert to Options by itself, and a call passing SendNotification | ModalToWindow would not
// compile.
Q_DECLARE_OPERATORS_FOR_FLAGS(VexoMessageBox::Options)

#endif
