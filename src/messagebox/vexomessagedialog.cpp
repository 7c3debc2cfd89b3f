#include "vexomessagedialog.h"
#include "vexolifetime_p.h"
#include "vexomessagebox.h"
#include "vexomessagebox_p.h"
#include "vexomessageboxbody_p.h"
#include "vexomessageboxstorage_p.h"
#include "vexostandardguiitem.h"
#include "vexowidgets_debug.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>

class VexoMessageDialogPrivate
{
public:
    VexoMessageDialogPrivate(VexoMessageDialog *q, VexoMessageDialog::Type type, const QString &text);

    const VexoMessageDialog::Type type;
    VexoPrivate::MessageBoxBody body;
    QDialogButtonBox *buttonBox = nullptr;
    QMetaObject::Connection buttonsConnection;
    bool notify = true;
};

namespace
{
QMessageBox::Icon notificationKindOf(VexoMessageDialog::Type type)
{
    switch (type) {
    case VexoMessageDialog::QuestionTwoActionsType:
    case VexoMessageDialog::QuestionTwoActionsCancelType:
        return QMessageBox::Question;
    case VexoMessageDialog::WarningTwoActionsType:
    case VexoMessageDialog::WarningTwoActionsCancelType:
    case VexoMessageDialog::WarningContinueCancelType:
        return QMessageBox::Warning;
    case VexoMessageDialog::InformationType:
        return QMessageBox::Information;
    case VexoMessageDialog::ErrorType:
        return QMessageBox::Critical;
    }
    return QMessageBox::NoIcon;
}
}

// Every part of the body exists from the start, hidden until it gets content.
VexoMessageDialogPrivate::VexoMessageDialogPrivate(VexoMessageDialog *q, VexoMessageDialog::Type type,
                                                   const QString &text)
    : type(type)
    , body(q, text, Qt::TextBrowserInteraction, false)
{
    auto *topLayout = new QVBoxLayout(q);
    topLayout->setSizeConstraint(QLayout::SetFixedSize);
    topLayout->addWidget(body.mainWidget);
    body.addList();
    body.addCheckBox();
    topLayout->addLayout(body.addDetails());
    body.createDetailsWidgets();
    buttonBox = new QDialogButtonBox(q);
    topLayout->addWidget(buttonBox);
}

/*!
    \class VexoMessageDialog vexomessagedialog.h

    The message box as an object: every part of its body exists from the start and stays hidden until
    it gets content, so it can be set up piece by piece and shown modally or not. exec() returns a
    VexoMessageBox::ButtonCode; closing it without a button gives Cancel.

    Links in the text open only after setOpenExternalLinks(true). Showing the dialog sends a
    notification unless setNotifyEnabled(false) was called. The dialog is an ordinary QDialog child of
    its parent; nothing deletes it when it closes.
*/

/*!
    \enum VexoMessageDialog::Type

    The kind of message, which sets the buttons, the default title and icon and the notification.

    \value QuestionTwoActionsType A question with two answers (Yes and No positions); the first has
            the focus.
    \value QuestionTwoActionsCancelType A question with two answers and Cancel.
    \value WarningTwoActionsType A warning with two answers; the second is the default button.
    \value WarningTwoActionsCancelType A warning with two answers and Cancel, which is the default
            button.
    \value WarningContinueCancelType A warning with Continue and Cancel, which is the default button.
    \value InformationType An information with an OK button.
    \value ErrorType An error. It has no buttons until setButtons() is called, which gives it OK.
*/

/*!
    Creates a dialog of \a type showing \a text, a child of \a parent. Every type but ErrorType gets
    its buttons at once, as setButtons() with the defaults. The title and icon stay empty until
    setCaption() and setIcon() are called.
*/
VexoMessageDialog::VexoMessageDialog(Type type, const QString &text, QWidget *parent)
    : QDialog(parent)
    , d(std::make_unique<VexoMessageDialogPrivate>(this, type, text))
{
    if (type != ErrorType) {
        setButtons();
    }
}

/*!
    Creates a dialog of \a type showing \a text for a parent known only by its native window id
    \a parentId: a window of this application becomes the parent, a window of another process keeps
    the dialog above it, and 0 gives a dialog without parent.
*/
VexoMessageDialog::VexoMessageDialog(Type type, const QString &text, WId parentId)
    : VexoMessageDialog(type, text, static_cast<QWidget *>(nullptr))
{
    if (QWidget *parent = QWidget::find(parentId)) {
        // The plain setParent would drop the dialog's window type and embed it in the parent.
        setParent(parent, windowFlags());
    } else if (parentId) {
        VexoMessageBox::makeTransientForForeignWindow(this, parentId);
    }
}

VexoMessageDialog::~VexoMessageDialog()
{
    VexoPrivate::deleteChildren(this);
}

/*!
    Sets the window title; an empty \a caption gives the type's usual one.
*/
void VexoMessageDialog::setCaption(const QString &caption)
{
    setWindowTitle(caption.isEmpty() ? VexoPrivate::messageBoxCaption(notificationKindOf(d->type)) : caption);
}

/*!
    Shows \a icon beside the message; a null icon stands for the type's standard icon from the style.
*/
void VexoMessageDialog::setIcon(const QIcon &icon)
{
    const QIcon shown = icon.isNull() ? VexoPrivate::messageBoxIcon(notificationKindOf(d->type), this) : icon;
    if (shown.isNull()) {
        qCWarning(VEXOWIDGETS_LOG)
            << "Neither the requested icon nor a generic one based on the dialog type could be found.";
        return;
    }
    d->body.setIcon(shown);
}

/*!
    Lists \a items below the message, replacing any earlier list; an empty list hides it.
*/
void VexoMessageDialog::setListWidgetItems(const QStringList &items)
{
    d->body.setItems(items);
}

/*!
    Puts \a details into the collapsible details area; an empty text hides the area. Long texts go
    into a scrollable browser.
*/
void VexoMessageDialog::setDetails(const QString &details)
{
    d->body.setDetails(details);
}

/*!
    Shows a check box with \a text below the message, for example "Do not ask again"; an empty text
    hides it. The dialog only shows the box: reading it with isDontAskAgainChecked() and remembering
    the answer is the caller's part.
*/
void VexoMessageDialog::setDontAskAgainText(const QString &text)
{
    d->body.checkBox->setText(text);
    d->body.checkBox->setVisible(!text.isEmpty());
}

/*!
    Checks or unchecks the "do not ask again" box. Without a text set by setDontAskAgainText() there
    is no box, and the call only warns.
*/
void VexoMessageDialog::setDontAskAgainChecked(bool checked)
{
    if (d->body.checkBox->text().isEmpty()) {
        qCWarning(VEXOWIDGETS_LOG) << "setDontAskAgainChecked() method was called on a dialog that doesn't appear "
                                      "to have a checkbox; you need to use setDontAskAgainText() to add a checkbox "
                                      "to the dialog first.";
        return;
    }
    d->body.checkBox->setChecked(checked);
}

/*!
    Returns whether the "do not ask again" box is checked. Without a text set by
    setDontAskAgainText() there is no box: it warns and returns false.
*/
bool VexoMessageDialog::isDontAskAgainChecked() const
{
    if (d->body.checkBox->text().isEmpty()) {
        qCWarning(VEXOWIDGETS_LOG) << "isDontAskAgainChecked() method was called on a dialog that doesn't appear "
                                      "to have a checkbox; you need to use setDontAskAgainText() to add a checkbox "
                                      "to the dialog first.";
        return false;
    }
    return d->body.checkBox->isChecked();
}

/*!
    Whether links in the message and the details open in the web browser when clicked. Default false.
*/
void VexoMessageDialog::setOpenExternalLinks(bool openExternalLinks)
{
    d->body.setOpenExternalLinks(openExternalLinks);
}

/*!
    Whether showing the dialog sends a notification through the notifier (see
    VexoMessageBox::setNotifyInterface()). Default true.
*/
void VexoMessageDialog::setNotifyEnabled(bool enable)
{
    d->notify = enable;
}

/*!
    Returns whether showing the dialog sends a notification; see setNotifyEnabled().
*/
bool VexoMessageDialog::isNotifyEnabled() const
{
    return d->notify;
}

namespace
{
// A default-constructed item, with neither text nor icon, stands for the usual item of its button, so
// a dialog never shows a blank button.
VexoGuiItem orUsual(const VexoGuiItem &item, const VexoGuiItem &usual)
{
    return item.text().isEmpty() && !item.hasIcon() ? usual : item;
}
}

/*!
    Makes the type's buttons and puts the items on them: \a firstAction on Yes (Continue for a
    continue/cancel warning), \a secondAction on No and \a cancelAction on Cancel. Information and
    error dialogs always get the standard OK item. An item without text and icon (the default) gives
    the button its usual item: Yes, No, Continue or Cancel. Every type but ErrorType calls this with
    the defaults when it is constructed.
*/
void VexoMessageDialog::setButtons(const VexoGuiItem &firstAction, const VexoGuiItem &secondAction,
                                   const VexoGuiItem &cancelAction)
{
    const VexoGuiItem yes = orUsual(
        firstAction, d->type == WarningContinueCancelType
            ? VexoStandardGuiItem::cont()
            : VexoGuiItem(QCoreApplication::translate("VexoMessageDialog", "&Yes", "@action:button"),
                          QStringLiteral("dialog-ok")));
    const VexoGuiItem no = orUsual(
        secondAction, VexoGuiItem(QCoreApplication::translate("VexoMessageDialog", "&No", "@action:button"),
                                  QStringLiteral("dialog-cancel")));
    const VexoGuiItem cancel = orUsual(cancelAction, VexoStandardGuiItem::cancel());
    QDialogButtonBox *box = d->buttonBox;
    const auto focusOn = [box](QDialogButtonBox::StandardButton which, bool makeDefault) {
        QPushButton *button = box->button(which);
        if (makeDefault) {
            button->setDefault(true);
        }
        button->setFocus(Qt::OtherFocusReason);
    };
    switch (d->type) {
    case QuestionTwoActionsType:
    case WarningTwoActionsType:
        box->setStandardButtons(QDialogButtonBox::Yes | QDialogButtonBox::No);
        VexoGuiItem::assign(box->button(QDialogButtonBox::Yes), yes);
        VexoGuiItem::assign(box->button(QDialogButtonBox::No), no);
        if (d->type == WarningTwoActionsType) {
            focusOn(QDialogButtonBox::No, true);
        } else {
            focusOn(QDialogButtonBox::Yes, false);
        }
        break;
    case QuestionTwoActionsCancelType:
    case WarningTwoActionsCancelType:
        box->setStandardButtons(QDialogButtonBox::Yes | QDialogButtonBox::No | QDialogButtonBox::Cancel);
        VexoGuiItem::assign(box->button(QDialogButtonBox::Yes), yes);
        VexoGuiItem::assign(box->button(QDialogButtonBox::No), no);
        VexoGuiItem::assign(box->button(QDialogButtonBox::Cancel), cancel);
        if (d->type == WarningTwoActionsCancelType) {
            focusOn(QDialogButtonBox::Cancel, true);
        } else {
            focusOn(QDialogButtonBox::Yes, false);
        }
        break;
    case WarningContinueCancelType:
        box->setStandardButtons(QDialogButtonBox::Yes | QDialogButtonBox::Cancel);
        VexoGuiItem::assign(box->button(QDialogButtonBox::Yes), yes);
        VexoGuiItem::assign(box->button(QDialogButtonBox::Cancel), cancel);
        focusOn(QDialogButtonBox::Cancel, true);
        break;
    case InformationType:
    case ErrorType:
        box->setStandardButtons(QDialogButtonBox::Ok);
        VexoGuiItem::assign(box->button(QDialogButtonBox::Ok), VexoStandardGuiItem::ok());
        focusOn(QDialogButtonBox::Ok, false);
        break;
    }

    if (!d->buttonsConnection) {
        d->buttonsConnection = connect(box, &QDialogButtonBox::clicked, this, [this](QAbstractButton *button) {
            switch (d->buttonBox->standardButton(button)) {
            case QDialogButtonBox::Ok:
                done(VexoMessageBox::Ok);
                break;
            case QDialogButtonBox::Yes:
                done(VexoMessageBox::FirstAction);
                break;
            case QDialogButtonBox::No:
                done(VexoMessageBox::SecondAction);
                break;
            case QDialogButtonBox::Cancel:
                done(VexoMessageBox::Cancel);
                break;
            default:
                break;
            }
        });
    }
}

/*!
    Sends the notification for a message of \a type with \a text on behalf of \a dialog.
*/
void VexoMessageDialog::beep(Type type, const QString &text, QWidget *dialog)
{
    VexoMessageBox::notifyInterface()->notifyMessage(notificationKindOf(type), text, dialog);
}

/*!
    \reimp

    Escape and closing the window end the dialog with VexoMessageBox::Cancel, once, instead of with
    QDialog's 0.
*/
void VexoMessageDialog::reject()
{
    done(VexoMessageBox::Cancel);
}

/*!
    \reimp

    Sends the notification, each time the dialog is shown, unless setNotifyEnabled(false) was called.
*/
void VexoMessageDialog::showEvent(QShowEvent *event)
{
    if (d->notify) {
        beep(d->type, d->body.messageText(), window());
    }
    QDialog::showEvent(event);
}
