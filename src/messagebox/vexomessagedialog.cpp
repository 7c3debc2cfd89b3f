#include "vexomessagedialog.h"
#include "vexocollapsiblegroupbox.h"
#include "vexomessagebox.h"
#include "vexomessagebox_p.h"
#include "vexosqueezedtextlabel.h"
#include "vexostandardguiitem.h"
#include "vexowidgets_debug.h"
#include "vexolifetime_p.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QStyleOption>
#include <QTextBrowser>
#include <QVBoxLayout>

class VexoMessageDialogPrivate
{
public:
    VexoMessageDialogPrivate(VexoMessageDialog *q, VexoMessageDialog::Type type)
        : q(q)
        , type(type)
    {
    }

    void build(const QString &text);

    VexoMessageDialog *const q;
    const VexoMessageDialog::Type type;
    QVBoxLayout *topLayout = nullptr;
    QWidget *mainWidget = nullptr;
    QLabel *iconLabel = nullptr;
    QLabel *messageLabel = nullptr;
    QListWidget *listWidget = nullptr;
    QLabel *detailsLabel = nullptr;
    QTextBrowser *detailsBrowser = nullptr;
    VexoCollapsibleGroupBox *detailsGroup = nullptr;
    QCheckBox *checkBox = nullptr;
    QDialogButtonBox *buttonBox = nullptr;
    QMetaObject::Connection buttonsConnection;
    bool notify = true;
    bool openExternalLinks = false;
};

void VexoMessageDialogPrivate::build(const QString &text)
{
    topLayout = new QVBoxLayout(q);
    topLayout->setSizeConstraint(QLayout::SetFixedSize);
    mainWidget = new QWidget(q);
    topLayout->addWidget(mainWidget);
    auto *mainLayout = new QVBoxLayout(mainWidget);
    mainLayout->setSpacing(mainWidget->style()->pixelMetric(QStyle::PM_LayoutVerticalSpacing) * 2);
    mainLayout->setContentsMargins(0, 0, 0, 0);

    auto *hLayout = new QHBoxLayout;
    mainLayout->addLayout(hLayout, 5);
    auto *iconLayout = new QVBoxLayout;
    iconLabel = new QLabel(mainWidget);
    iconLabel->hide();
    iconLayout->addWidget(iconLabel);
    hLayout->addLayout(iconLayout);
    hLayout->addSpacing(mainWidget->style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing));

    const QRect screen = q->screen()->geometry();
    bool squeezed = false;
    messageLabel = VexoMessageBox::createMessageLabel(text, mainWidget, screen.width(), false,
                                                      Qt::TextBrowserInteraction, &squeezed);
    int listStretch = 50;
    if (messageLabel->sizeHint().height() > screen.height() / 3) {
        auto *scrollArea = new QScrollArea(mainWidget);
        scrollArea->setFrameShape(QFrame::NoFrame);
        scrollArea->setWidgetResizable(true);
        scrollArea->setWidget(messageLabel);
        hLayout->addWidget(scrollArea, 5);
        listStretch = 10;
    } else {
        hLayout->addWidget(messageLabel, 5);
    }

    listWidget = new QListWidget(mainWidget);
    listWidget->hide();
    mainLayout->addWidget(listWidget, listStretch);
    checkBox = new QCheckBox(mainWidget);
    checkBox->hide();
    mainLayout->addWidget(checkBox);

    auto *detailsLayout = new QHBoxLayout;
    topLayout->addLayout(detailsLayout);
    detailsGroup = new VexoCollapsibleGroupBox(q);
    detailsGroup->setTitle(QCoreApplication::translate("VexoMessageDialog", "Details"));
    detailsGroup->hide();
    detailsLayout->addWidget(detailsGroup);
    auto *detailsGroupLayout = new QVBoxLayout(detailsGroup);
    detailsLabel = new QLabel(detailsGroup);
    detailsLabel->setTextInteractionFlags(Qt::TextBrowserInteraction);
    detailsLabel->setWordWrap(true);
    detailsGroupLayout->addWidget(detailsLabel);
    // The browser never follows a link itself: a file: link would replace the details with a local file.
    detailsBrowser = new QTextBrowser(detailsGroup);
    detailsBrowser->setOpenLinks(false);
    detailsBrowser->setMinimumHeight(detailsBrowser->fontMetrics().lineSpacing() * 11);
    QObject::connect(detailsBrowser, &QTextBrowser::anchorClicked, q, [this](const QUrl &url) {
        if (openExternalLinks) {
            QDesktopServices::openUrl(url);
        }
    });
    detailsGroupLayout->addWidget(detailsBrowser, 50);

    buttonBox = new QDialogButtonBox(q);
    topLayout->addWidget(buttonBox);
}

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

/*!
    The message box as an object: every part of its body exists from the start and stays hidden until
    it gets content, so it can be set up piece by piece and shown modally or not. exec() returns a
    VexoMessageBox::ButtonCode; closing it without a button gives Cancel.
*/
VexoMessageDialog::VexoMessageDialog(Type type, const QString &text, QWidget *parent)
    : QDialog(parent)
    , d(std::make_unique<VexoMessageDialogPrivate>(this, type))
{
    d->build(text);
    if (type != ErrorType) {
        setButtons();
    }
}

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

void VexoMessageDialog::setCaption(const QString &caption)
{
    if (!caption.isEmpty()) {
        setWindowTitle(caption);
        return;
    }
    switch (d->type) {
    case QuestionTwoActionsType:
    case QuestionTwoActionsCancelType:
        setWindowTitle(QCoreApplication::translate("VexoMessageDialog", "Question", "@title:window"));
        return;
    case WarningTwoActionsType:
    case WarningTwoActionsCancelType:
    case WarningContinueCancelType:
        setWindowTitle(QCoreApplication::translate("VexoMessageDialog", "Warning", "@title:window"));
        return;
    case InformationType:
        setWindowTitle(QCoreApplication::translate("VexoMessageDialog", "Information", "@title:window"));
        return;
    case ErrorType:
        setWindowTitle(QCoreApplication::translate("VexoMessageDialog", "Error", "@title:window"));
        return;
    }
    setWindowTitle(QString());
}

/*!
    Shows \a icon beside the message; a null icon stands for the type's standard icon from the style.
*/
void VexoMessageDialog::setIcon(const QIcon &icon)
{
    QIcon shown = icon;
    if (shown.isNull()) {
        switch (d->type) {
        case QuestionTwoActionsType:
        case QuestionTwoActionsCancelType:
            shown = style()->standardIcon(QStyle::SP_MessageBoxQuestion, nullptr, this);
            break;
        case WarningTwoActionsType:
        case WarningTwoActionsCancelType:
        case WarningContinueCancelType:
            shown = style()->standardIcon(QStyle::SP_MessageBoxWarning, nullptr, this);
            break;
        case InformationType:
            shown = style()->standardIcon(QStyle::SP_MessageBoxInformation, nullptr, this);
            break;
        case ErrorType:
            shown = style()->standardIcon(QStyle::SP_MessageBoxCritical, nullptr, this);
            break;
        }
    }
    if (shown.isNull()) {
        qCWarning(VEXOWIDGETS_LOG)
            << "Neither the requested icon nor a generic one based on the dialog type could be found.";
        return;
    }
    QStyleOption option;
    option.initFrom(d->mainWidget);
    const int size = d->mainWidget->style()->pixelMetric(QStyle::PM_MessageBoxIconSize, &option, d->mainWidget);
    d->iconLabel->setPixmap(shown.pixmap(QSize(size, size), devicePixelRatioF()));
    d->iconLabel->show();
}

/*!
    Lists \a items below the message, replacing any earlier list; an empty list hides it.
*/
void VexoMessageDialog::setListWidgetItems(const QStringList &items)
{
    d->listWidget->setVisible(!items.isEmpty());
    if (items.isEmpty()) {
        return;
    }
    d->messageLabel->setWordWrap(true);
    d->listWidget->clear();
    d->listWidget->addItems(items);
    VexoMessageBox::fitListWidth(d->listWidget, items, screen()->geometry().width());
    d->listWidget->setSelectionMode(QListWidget::NoSelection);
    d->messageLabel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
}

/*!
    Puts \a details into the collapsible details area; an empty text hides the area. Long texts go
    into a scrollable browser.
*/
void VexoMessageDialog::setDetails(const QString &details)
{
    d->detailsGroup->setVisible(!details.isEmpty());
    if (details.length() > 511) {
        d->detailsLabel->clear();
        d->detailsLabel->hide();
        d->detailsBrowser->setText(details);
        d->detailsBrowser->show();
    } else {
        d->detailsLabel->setText(details);
        d->detailsLabel->show();
        d->detailsBrowser->clear();
        d->detailsBrowser->hide();
    }
}

void VexoMessageDialog::setDontAskAgainText(const QString &text)
{
    d->checkBox->setText(text);
    d->checkBox->setVisible(!text.isEmpty());
}

void VexoMessageDialog::setDontAskAgainChecked(bool checked)
{
    if (d->checkBox->text().isEmpty()) {
        qCWarning(VEXOWIDGETS_LOG) << "setDontAskAgainChecked() method was called on a dialog that doesn't appear "
                                      "to have a checkbox; you need to use setDontAskAgainText() to add a checkbox "
                                      "to the dialog first.";
        return;
    }
    d->checkBox->setChecked(checked);
}

bool VexoMessageDialog::isDontAskAgainChecked() const
{
    if (d->checkBox->text().isEmpty()) {
        qCWarning(VEXOWIDGETS_LOG) << "isDontAskAgainChecked() method was called on a dialog that doesn't appear "
                                      "to have a checkbox; you need to use setDontAskAgainText() to add a checkbox "
                                      "to the dialog first.";
        return false;
    }
    return d->checkBox->isChecked();
}

void VexoMessageDialog::setOpenExternalLinks(bool openExternalLinks)
{
    d->openExternalLinks = openExternalLinks;
    d->messageLabel->setOpenExternalLinks(openExternalLinks);
    d->detailsLabel->setOpenExternalLinks(openExternalLinks);
}

void VexoMessageDialog::setNotifyEnabled(bool enable)
{
    d->notify = enable;
}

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

// Escape and closing the window end the dialog with Cancel, once, instead of with QDialog's 0.
void VexoMessageDialog::reject()
{
    done(VexoMessageBox::Cancel);
}

void VexoMessageDialog::showEvent(QShowEvent *event)
{
    if (d->notify) {
        const auto *squeezedLabel = qobject_cast<VexoSqueezedTextLabel *>(d->messageLabel);
        beep(d->type, squeezedLabel ? squeezedLabel->fullText() : d->messageLabel->text(), window());
    }
    QDialog::showEvent(event);
}
