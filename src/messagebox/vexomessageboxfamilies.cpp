#include "vexomessagebox.h"
#include "vexomessagebox_p.h"
#include "vexomessageboxbody_p.h"
#include "vexomessageboxstorage_p.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>

#include <functional>

// The families of message boxes: each makes its dialog and buttons, consults and updates the
// remembered answers, and hands the dialog to the builder.
namespace
{
using namespace VexoMessageBox;

// A dialog for a parent known only by its native window id: a widget of ours when the id is one,
// otherwise a dialog kept above the foreign window.
QDialog *createDialogForWindowId(WId parentId)
{
    QWidget *parent = QWidget::find(parentId);
    auto *dialog = new QDialog(parent, Qt::Dialog);
    if (!parent && parentId) {
        makeTransientForForeignWindow(dialog, parentId);
    }
    return dialog;
}

QDialog *createDialog(QWidget *parent)
{
    return new QDialog(parent);
}

void prepareDialog(QDialog *dialog, const QString &title, const QString &defaultTitle, const QString &objectName,
                   Options options)
{
    dialog->setWindowTitle(title.isEmpty() ? defaultTitle : title);
    dialog->setObjectName(objectName);
    if (options & ModalToWindow) {
        dialog->setWindowModality(Qt::WindowModal);
    }
    dialog->setModal(true);
}

QDialogButtonBox *createButtonBox(QDialog *dialog, QDialogButtonBox::StandardButtons buttons)
{
    auto *buttonBox = new QDialogButtonBox(dialog);
    buttonBox->setStandardButtons(buttons);
    return buttonBox;
}

QString dontAskAgainText(const QString &answerKey)
{
    return answerKey.isEmpty() ? QString()
                               : QCoreApplication::translate("VexoMessageBox", "Do not ask again", "@option:check");
}

struct Family {
    QMessageBox::Icon icon;
    QString defaultTitle;
    QString objectName;
};

Family questionFamily(const QString &objectName)
{
    return {QMessageBox::Question, VexoPrivate::messageBoxCaption(QMessageBox::Question), objectName};
}

Family warningFamily(const QString &objectName)
{
    return {QMessageBox::Warning, VexoPrivate::messageBoxCaption(QMessageBox::Warning), objectName};
}

int twoActions(QDialog *dialog, const Family &family, const QString &text, const QStringList &items,
               const QString &title, const VexoGuiItem &firstAction, const VexoGuiItem &secondAction,
               const QString &answerKey, Options options)
{
    auto result = static_cast<ButtonCode>(0);
    if (!shouldBeShownTwoActions(answerKey, result)) {
        delete dialog;
        return result;
    }
    prepareDialog(dialog, title, family.defaultTitle, family.objectName, options);
    QDialogButtonBox *buttonBox = createButtonBox(dialog, QDialogButtonBox::Yes | QDialogButtonBox::No);
    VexoGuiItem::assign(buttonBox->button(QDialogButtonBox::Yes), firstAction);
    VexoGuiItem::assign(buttonBox->button(QDialogButtonBox::No), secondAction);

    bool checked = false;
    const int button = createVexoMessageBox(dialog, buttonBox, family.icon, text, items, dontAskAgainText(answerKey),
                                            &checked, options, QString());
    result = button == QDialogButtonBox::Yes ? FirstAction : SecondAction;
    if (checked) {
        saveDontShowAgainTwoActions(answerKey, result);
    }
    return result;
}

int twoActionsCancel(QDialog *dialog, const Family &family, const QString &text, const QStringList &items,
                     const QString &title, const VexoGuiItem &firstAction, const VexoGuiItem &secondAction,
                     const VexoGuiItem &cancelAction, const QString &answerKey, Options options)
{
    auto result = static_cast<ButtonCode>(0);
    if (!shouldBeShownTwoActions(answerKey, result)) {
        delete dialog;
        return result;
    }
    prepareDialog(dialog, title, family.defaultTitle, family.objectName, options);
    QDialogButtonBox *buttonBox =
        createButtonBox(dialog, QDialogButtonBox::Yes | QDialogButtonBox::No | QDialogButtonBox::Cancel);
    VexoGuiItem::assign(buttonBox->button(QDialogButtonBox::Yes), firstAction);
    VexoGuiItem::assign(buttonBox->button(QDialogButtonBox::No), secondAction);
    VexoGuiItem::assign(buttonBox->button(QDialogButtonBox::Cancel), cancelAction);

    bool checked = false;
    const int button = createVexoMessageBox(dialog, buttonBox, family.icon, text, items, dontAskAgainText(answerKey),
                                            &checked, options, QString());
    if (button == QDialogButtonBox::Yes) {
        result = FirstAction;
    } else if (button == QDialogButtonBox::No) {
        result = SecondAction;
    } else {
        return Cancel;
    }
    if (checked) {
        saveDontShowAgainTwoActions(answerKey, result);
    }
    return result;
}

int continueCancel(QDialog *dialog, const QString &text, const QStringList &items, const QString &title,
                   const VexoGuiItem &continueAction, const VexoGuiItem &cancelAction, const QString &answerKey,
                   Options options, const QString &details)
{
    if (!shouldBeShownContinue(answerKey)) {
        delete dialog;
        return Continue;
    }
    prepareDialog(dialog, title, VexoPrivate::messageBoxCaption(QMessageBox::Warning), QStringLiteral("warningYesNo"),
                  options);
    QDialogButtonBox *buttonBox = createButtonBox(dialog, QDialogButtonBox::Yes | QDialogButtonBox::No);
    VexoGuiItem::assign(buttonBox->button(QDialogButtonBox::Yes), continueAction);
    VexoGuiItem::assign(buttonBox->button(QDialogButtonBox::No), cancelAction);

    bool checked = false;
    const int button = createVexoMessageBox(dialog, buttonBox, QMessageBox::Warning, text, items,
                                            dontAskAgainText(answerKey), &checked, options, details);
    if (button != QDialogButtonBox::Yes) {
        return Cancel;
    }
    if (checked) {
        saveDontShowAgainContinue(answerKey);
    }
    return Continue;
}

QString errorTitle()
{
    return VexoPrivate::messageBoxCaption(QMessageBox::Critical);
}

// okItem null keeps the button box's own text on Ok.
void errorBox(QDialog *dialog, const QString &text, const QStringList &items, const QString &title,
              const VexoGuiItem *okItem, Options options)
{
    prepareDialog(dialog, title, errorTitle(), QStringLiteral("error"), options);
    QDialogButtonBox *buttonBox = createButtonBox(dialog, QDialogButtonBox::Ok);
    if (okItem) {
        VexoGuiItem::assign(buttonBox->button(QDialogButtonBox::Ok), *okItem);
    }
    createVexoMessageBox(dialog, buttonBox, QMessageBox::Critical, text, items, QString(), nullptr, options,
                         QString());
}

void detailedErrorBox(QDialog *dialog, const QString &text, const QString &details, const QString &title,
                      const VexoGuiItem &okItem, Options options)
{
    prepareDialog(dialog, title, errorTitle(), QStringLiteral("error"), options);
    auto *buttonBox = new QDialogButtonBox(dialog);
    QPushButton *okButton = buttonBox->addButton(QDialogButtonBox::Ok);
    VexoGuiItem::assign(okButton, okItem);
    okButton->setFocus(Qt::OtherFocusReason);
    createVexoMessageBox(dialog, buttonBox, QMessageBox::Critical, text, {}, QString(), nullptr, options, details);
}

void informationBox(QDialog *dialog, const QString &text, const QStringList &items, const QString &title,
                    const QString &answerKey, Options options)
{
    if (!shouldBeShownContinue(answerKey)) {
        delete dialog;
        return;
    }
    prepareDialog(dialog, title, VexoPrivate::messageBoxCaption(QMessageBox::Information),
                  QStringLiteral("information"), options);
    QDialogButtonBox *buttonBox = createButtonBox(dialog, QDialogButtonBox::Ok);
    const QString checkText = answerKey.isEmpty()
        ? QString()
        : QCoreApplication::translate("VexoMessageBox", "Do not show this message again", "@option:check");
    bool checked = false;
    createVexoMessageBox(dialog, buttonBox, QMessageBox::Information, text, items, checkText, &checked, options,
                         QString());
    // Whatever closed it, the user has read the message.
    if (checked) {
        saveDontShowAgainContinue(answerKey);
    }
}

int dispatchMessageBox(const std::function<QDialog *()> &makeDialog, DialogType type, const QString &text,
                       const QString &title, const VexoGuiItem &firstAction, const VexoGuiItem &secondAction,
                       const VexoGuiItem &cancelAction, const QString &answerKey, Options options)
{
    switch (type) {
    case QuestionTwoActionsDialog:
        return twoActions(makeDialog(), questionFamily(QStringLiteral("questionTwoActions")), text, {}, title,
                          firstAction, secondAction, answerKey, options);
    case WarningTwoActionsDialog:
        return twoActions(makeDialog(), warningFamily(QStringLiteral("warningTwoActionsList")), text, {}, title,
                          firstAction, secondAction, answerKey, options);
    case WarningContinueCancelDialog:
        return continueCancel(makeDialog(), text, {}, title, VexoGuiItem(firstAction.text()), cancelAction,
                              answerKey, options, QString());
    case WarningTwoActionsCancelDialog:
        return twoActionsCancel(makeDialog(), warningFamily(QStringLiteral("warningTwoActionsCancel")), text, {},
                                title, firstAction, secondAction, cancelAction, answerKey, options);
    case QuestionTwoActionsCancelDialog:
        return twoActionsCancel(makeDialog(), questionFamily(QStringLiteral("QuestionTwoActionsCancel")), text, {},
                                title, firstAction, secondAction, cancelAction, answerKey, options);
    case InformationDialog:
        informationBox(makeDialog(), text, {}, title, answerKey, options);
        return Ok;
    case ErrorDialog:
        errorBox(makeDialog(), text, {}, title, nullptr, options);
        return Ok;
    }
    return Cancel;
}
}

namespace VexoMessageBox
{
/*!
    Asks a question with two answers. Returns FirstAction for the first, SecondAction for the second
    and for any other way of closing the box. With an \a answerKey a remembered answer is returned at
    once, and the user may ask for the chosen answer to be remembered.
*/
int questionTwoActions(QWidget *parent, const QString &text, const QString &title, const VexoGuiItem &firstAction,
                       const VexoGuiItem &secondAction, const QString &answerKey, Options options)
{
    return twoActions(createDialog(parent), questionFamily(QStringLiteral("questionTwoActions")), text, {}, title,
                      firstAction, secondAction, answerKey, options);
}

/*!
    As questionTwoActions(), for a parent known only by its native window id \a parentId: a window of
    this application becomes the parent, a window of another process keeps the box above it, and 0
    gives a box without parent.
*/
int questionTwoActionsWId(WId parentId, const QString &text, const QString &title, const VexoGuiItem &firstAction,
                          const VexoGuiItem &secondAction, const QString &answerKey, Options options)
{
    return twoActions(createDialogForWindowId(parentId), questionFamily(QStringLiteral("questionTwoActions")), text,
                      {}, title, firstAction, secondAction, answerKey, options);
}

/*!
    As questionTwoActions(), with \a items listed below the text, for example the files the question
    is about.
*/
int questionTwoActionsList(QWidget *parent, const QString &text, const QStringList &items, const QString &title,
                           const VexoGuiItem &firstAction, const VexoGuiItem &secondAction,
                           const QString &answerKey, Options options)
{
    return twoActions(createDialog(parent), questionFamily(QStringLiteral("questionTwoActions")), text, items,
                      title, firstAction, secondAction, answerKey, options);
}

/*!
    As questionTwoActionsList(), for a parent known only by its native window id \a parentId (see
    questionTwoActionsWId()).
*/
int questionTwoActionsListWId(WId parentId, const QString &text, const QStringList &items, const QString &title,
                              const VexoGuiItem &firstAction, const VexoGuiItem &secondAction,
                              const QString &answerKey, Options options)
{
    return twoActions(createDialogForWindowId(parentId), questionFamily(QStringLiteral("questionTwoActions")), text,
                      items, title, firstAction, secondAction, answerKey, options);
}

/*!
    Asks a question with two answers and Cancel. Returns FirstAction, SecondAction, or Cancel for
    Cancel and any other way of closing the box; Cancel is never remembered.
*/
int questionTwoActionsCancel(QWidget *parent, const QString &text, const QString &title,
                             const VexoGuiItem &firstAction, const VexoGuiItem &secondAction,
                             const VexoGuiItem &cancelAction, const QString &answerKey, Options options)
{
    return twoActionsCancel(createDialog(parent), questionFamily(QStringLiteral("QuestionTwoActionsCancel")), text,
                            {}, title, firstAction, secondAction, cancelAction, answerKey, options);
}

/*!
    As questionTwoActionsCancel(), for a parent known only by its native window id \a parentId (see
    questionTwoActionsWId()).
*/
int questionTwoActionsCancelWId(WId parentId, const QString &text, const QString &title,
                                const VexoGuiItem &firstAction, const VexoGuiItem &secondAction,
                                const VexoGuiItem &cancelAction, const QString &answerKey, Options options)
{
    return twoActionsCancel(createDialogForWindowId(parentId),
                            questionFamily(QStringLiteral("QuestionTwoActionsCancel")), text, {}, title, firstAction,
                            secondAction, cancelAction, answerKey, options);
}

/*!
    Warns and offers two answers, \a firstAction and \a secondAction. Returns FirstAction for the
    first, SecondAction for the second and for any other way of closing the box. With an
    \a answerKey a remembered answer is returned at once, and the user may ask for the chosen answer
    to be remembered. An empty \a title gives the usual warning title.
*/
int warningTwoActions(QWidget *parent, const QString &text, const QString &title, const VexoGuiItem &firstAction,
                      const VexoGuiItem &secondAction, const QString &answerKey, Options options)
{
    return twoActions(createDialog(parent), warningFamily(QStringLiteral("warningTwoActionsList")), text, {}, title,
                      firstAction, secondAction, answerKey, options);
}

/*!
    As warningTwoActions(), for a parent known only by its native window id \a parentId (see
    questionTwoActionsWId()).
*/
int warningTwoActionsWId(WId parentId, const QString &text, const QString &title, const VexoGuiItem &firstAction,
                         const VexoGuiItem &secondAction, const QString &answerKey, Options options)
{
    return twoActions(createDialogForWindowId(parentId), warningFamily(QStringLiteral("warningTwoActionsList")),
                      text, {}, title, firstAction, secondAction, answerKey, options);
}

/*!
    As warningTwoActions(), with \a items listed below the text.
*/
int warningTwoActionsList(QWidget *parent, const QString &text, const QStringList &items, const QString &title,
                          const VexoGuiItem &firstAction, const VexoGuiItem &secondAction,
                          const QString &answerKey, Options options)
{
    return twoActions(createDialog(parent), warningFamily(QStringLiteral("warningTwoActionsList")), text, items,
                      title, firstAction, secondAction, answerKey, options);
}

/*!
    As warningTwoActionsList(), for a parent known only by its native window id \a parentId (see
    questionTwoActionsWId()).
*/
int warningTwoActionsListWId(WId parentId, const QString &text, const QStringList &items, const QString &title,
                             const VexoGuiItem &firstAction, const VexoGuiItem &secondAction,
                             const QString &answerKey, Options options)
{
    return twoActions(createDialogForWindowId(parentId), warningFamily(QStringLiteral("warningTwoActionsList")),
                      text, items, title, firstAction, secondAction, answerKey, options);
}

/*!
    Warns and asks whether to go on. Returns Continue or Cancel; only Continue is remembered, and a
    remembered Continue skips the box.
*/
int warningContinueCancel(QWidget *parent, const QString &text, const QString &title,
                          const VexoGuiItem &continueAction, const VexoGuiItem &cancelAction,
                          const QString &answerKey, Options options)
{
    return continueCancel(createDialog(parent), text, {}, title, continueAction, cancelAction, answerKey, options,
                          QString());
}

/*!
    As warningContinueCancel(), for a parent known only by its native window id \a parentId (see
    questionTwoActionsWId()).
*/
int warningContinueCancelWId(WId parentId, const QString &text, const QString &title,
                             const VexoGuiItem &continueAction, const VexoGuiItem &cancelAction,
                             const QString &answerKey, Options options)
{
    return continueCancel(createDialogForWindowId(parentId), text, {}, title, continueAction, cancelAction,
                          answerKey, options, QString());
}

/*!
    As warningContinueCancel(), with \a items listed below the text.
*/
int warningContinueCancelList(QWidget *parent, const QString &text, const QStringList &items, const QString &title,
                              const VexoGuiItem &continueAction, const VexoGuiItem &cancelAction,
                              const QString &answerKey, Options options)
{
    return continueCancel(createDialog(parent), text, items, title, continueAction, cancelAction, answerKey,
                          options, QString());
}

/*!
    As warningContinueCancelList(), for a parent known only by its native window id \a parentId (see
    questionTwoActionsWId()).
*/
int warningContinueCancelListWId(WId parentId, const QString &text, const QStringList &items, const QString &title,
                                 const VexoGuiItem &continueAction, const VexoGuiItem &cancelAction,
                                 const QString &answerKey, Options options)
{
    return continueCancel(createDialogForWindowId(parentId), text, items, title, continueAction, cancelAction,
                          answerKey, options, QString());
}

/*!
    As warningContinueCancel(), with \a details in a collapsible area below the text; an empty
    \a details shows no such area.
*/
int warningContinueCancelDetailed(QWidget *parent, const QString &text, const QString &title,
                                  const VexoGuiItem &continueAction, const VexoGuiItem &cancelAction,
                                  const QString &answerKey, Options options, const QString &details)
{
    return continueCancel(createDialog(parent), text, {}, title, continueAction, cancelAction, answerKey, options,
                          details);
}

/*!
    Warns and offers two answers and Cancel. Returns FirstAction, SecondAction, or Cancel for Cancel
    and any other way of closing the box; Cancel is never remembered. With an \a answerKey a
    remembered answer is returned at once.
*/
int warningTwoActionsCancel(QWidget *parent, const QString &text, const QString &title,
                            const VexoGuiItem &firstAction, const VexoGuiItem &secondAction,
                            const VexoGuiItem &cancelAction, const QString &answerKey, Options options)
{
    return twoActionsCancel(createDialog(parent), warningFamily(QStringLiteral("warningTwoActionsCancel")), text, {},
                            title, firstAction, secondAction, cancelAction, answerKey, options);
}

/*!
    As warningTwoActionsCancel(), for a parent known only by its native window id \a parentId (see
    questionTwoActionsWId()).
*/
int warningTwoActionsCancelWId(WId parentId, const QString &text, const QString &title,
                               const VexoGuiItem &firstAction, const VexoGuiItem &secondAction,
                               const VexoGuiItem &cancelAction, const QString &answerKey, Options options)
{
    return twoActionsCancel(createDialogForWindowId(parentId),
                            warningFamily(QStringLiteral("warningTwoActionsCancel")), text, {}, title, firstAction,
                            secondAction, cancelAction, answerKey, options);
}

/*!
    As warningTwoActionsCancel(), with \a items listed below the text.
*/
int warningTwoActionsCancelList(QWidget *parent, const QString &text, const QStringList &items,
                                const QString &title, const VexoGuiItem &firstAction,
                                const VexoGuiItem &secondAction, const VexoGuiItem &cancelAction,
                                const QString &answerKey, Options options)
{
    return twoActionsCancel(createDialog(parent), warningFamily(QStringLiteral("warningTwoActionsCancel")), text,
                            items, title, firstAction, secondAction, cancelAction, answerKey, options);
}

/*!
    As warningTwoActionsCancelList(), for a parent known only by its native window id \a parentId
    (see questionTwoActionsWId()).
*/
int warningTwoActionsCancelListWId(WId parentId, const QString &text, const QStringList &items,
                                   const QString &title, const VexoGuiItem &firstAction,
                                   const VexoGuiItem &secondAction, const VexoGuiItem &cancelAction,
                                   const QString &answerKey, Options options)
{
    return twoActionsCancel(createDialogForWindowId(parentId),
                            warningFamily(QStringLiteral("warningTwoActionsCancel")), text, items, title,
                            firstAction, secondAction, cancelAction, answerKey, options);
}

/*!
    Shows the family chosen by \a type. A continue/cancel warning takes only the text of
    \a firstAction for its Continue button. An unknown type shows nothing and returns Cancel.
*/
int messageBox(QWidget *parent, DialogType type, const QString &text, const QString &title,
               const VexoGuiItem &firstAction, const VexoGuiItem &secondAction, const VexoGuiItem &cancelAction,
               const QString &answerKey, Options options)
{
    return dispatchMessageBox([parent] { return createDialog(parent); }, type, text, title, firstAction,
                              secondAction, cancelAction, answerKey, options);
}

/*!
    As messageBox(), for a parent known only by its native window id \a parentId (see
    questionTwoActionsWId()).
*/
int messageBoxWId(WId parentId, DialogType type, const QString &text, const QString &title,
                  const VexoGuiItem &firstAction, const VexoGuiItem &secondAction, const VexoGuiItem &cancelAction,
                  const QString &answerKey, Options options)
{
    return dispatchMessageBox([parentId] { return createDialogForWindowId(parentId); }, type, text, title,
                              firstAction, secondAction, cancelAction, answerKey, options);
}

/*!
    Reports an error with \a text and an OK button, and returns when the user has closed the box. An
    empty \a title gives the usual error title. Errors are never remembered, so there is no answer key.
*/
void error(QWidget *parent, const QString &text, const QString &title, Options options)
{
    const VexoGuiItem ok = VexoStandardGuiItem::ok();
    errorBox(createDialog(parent), text, {}, title, &ok, options);
}

/*!
    As error(), with \a okItem on the OK button.
*/
void error(QWidget *parent, const QString &text, const QString &title, const VexoGuiItem &okItem, Options options)
{
    errorBox(createDialog(parent), text, {}, title, &okItem, options);
}

/*!
    As error(), for a parent known only by its native window id \a parentId (see
    questionTwoActionsWId()).
*/
void errorWId(WId parentId, const QString &text, const QString &title, Options options)
{
    const VexoGuiItem ok = VexoStandardGuiItem::ok();
    errorBox(createDialogForWindowId(parentId), text, {}, title, &ok, options);
}

/*!
    As errorWId(), with \a okItem on the OK button.
*/
void errorWId(WId parentId, const QString &text, const QString &title, const VexoGuiItem &okItem, Options options)
{
    errorBox(createDialogForWindowId(parentId), text, {}, title, &okItem, options);
}

/*!
    As error(), with \a items listed below the text.
*/
void errorList(QWidget *parent, const QString &text, const QStringList &items, const QString &title,
               Options options)
{
    errorBox(createDialog(parent), text, items, title, nullptr, options);
}

/*!
    As errorList(), for a parent known only by its native window id \a parentId (see
    questionTwoActionsWId()).
*/
void errorListWId(WId parentId, const QString &text, const QStringList &items, const QString &title,
                  Options options)
{
    errorBox(createDialogForWindowId(parentId), text, items, title, nullptr, options);
}

/*!
    As error(), with \a details in a collapsible area below the text; an empty \a details shows no
    such area. The OK button has the focus.
*/
void detailedError(QWidget *parent, const QString &text, const QString &details, const QString &title,
                   Options options)
{
    detailedErrorBox(createDialog(parent), text, details, title, VexoStandardGuiItem::ok(), options);
}

/*!
    As detailedError(), with \a okItem on the OK button.
*/
void detailedError(QWidget *parent, const QString &text, const QString &details, const QString &title,
                   const VexoGuiItem &okItem, Options options)
{
    detailedErrorBox(createDialog(parent), text, details, title, okItem, options);
}

/*!
    As detailedError(), for a parent known only by its native window id \a parentId (see
    questionTwoActionsWId()).
*/
void detailedErrorWId(WId parentId, const QString &text, const QString &details, const QString &title,
                      Options options)
{
    detailedErrorBox(createDialogForWindowId(parentId), text, details, title, VexoStandardGuiItem::ok(), options);
}

/*!
    As detailedErrorWId(), with \a okItem on the OK button.
*/
void detailedErrorWId(WId parentId, const QString &text, const QString &details, const QString &title,
                      const VexoGuiItem &okItem, Options options)
{
    detailedErrorBox(createDialogForWindowId(parentId), text, details, title, okItem, options);
}

/*!
    Shows an information. With an \a answerKey the user may choose not to see it again, which holds
    however the box is then closed.
*/
void information(QWidget *parent, const QString &text, const QString &title, const QString &answerKey,
                 Options options)
{
    informationBox(createDialog(parent), text, {}, title, answerKey, options);
}

/*!
    As information(), for a parent known only by its native window id \a parentId (see
    questionTwoActionsWId()).
*/
void informationWId(WId parentId, const QString &text, const QString &title, const QString &answerKey,
                    Options options)
{
    informationBox(createDialogForWindowId(parentId), text, {}, title, answerKey, options);
}

/*!
    As information(), with \a items listed below the text.
*/
void informationList(QWidget *parent, const QString &text, const QStringList &items, const QString &title,
                     const QString &answerKey, Options options)
{
    informationBox(createDialog(parent), text, items, title, answerKey, options);
}

/*!
    As informationList(), for a parent known only by its native window id \a parentId (see
    questionTwoActionsWId()).
*/
void informationListWId(WId parentId, const QString &text, const QStringList &items, const QString &title,
                        const QString &answerKey, Options options)
{
    informationBox(createDialogForWindowId(parentId), text, items, title, answerKey, options);
}
}
