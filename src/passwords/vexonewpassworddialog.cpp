#include "vexonewpassworddialog.h"

#include "vexoboundedarea_p.h"
#include "vexolifetime_p.h"
#include "vexomessagewidget.h"
#include "vexonewpasswordwidget.h"
#include "vexopaletteicon_p.h"
#include "vexopasswordlineedit.h"
#include "vexostandardguiitem.h"
#include "vexowidgets_debug.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QStyleOption>
#include <QTextDocument>
#include <QVBoxLayout>

class VexoNewPasswordDialogPrivate
{
public:
    explicit VexoNewPasswordDialogPrivate(VexoNewPasswordDialog *dialog);

    void setupForm();
    void initialize();
    void showStatusMessage();
    void showDefaultIcon();

    VexoNewPasswordDialog *const q;
    QString pass;
    QString promptText;
    QIcon icon;
    bool usesDefaultIcon = false;
    QLabel *labelIcon = nullptr;
    QLabel *labelPrompt = nullptr;
    VexoMessageWidget *statusMsgWidget = nullptr;
    VexoNewPasswordWidget *pwdWidget = nullptr;
    QLineEdit *passwordLine = nullptr;
    QLineEdit *verificationLine = nullptr;
    QDialogButtonBox *buttonBox = nullptr;
    bool userHasTyped = false;
};

VexoNewPasswordDialogPrivate::VexoNewPasswordDialogPrivate(VexoNewPasswordDialog *dialog)
    : q(dialog)
{
}

void VexoNewPasswordDialogPrivate::setupForm()
{
    if (q->objectName().isEmpty()) {
        q->setObjectName(QStringLiteral("VexoNewPasswordDialog"));
    }
    auto *verticalLayout = new QVBoxLayout(q);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));

    // However long the prompt, the dialog stays on the screen with its buttons in reach.
    auto *bodyArea = new VexoBoundedArea(q);
    bodyArea->setObjectName(QStringLiteral("bodyArea"));
    QVBoxLayout *bodyLayout = bodyArea->bodyLayout();

    auto *horizontalLayout = new QHBoxLayout;
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout_2"));
    labelIcon = new QLabel(q);
    labelIcon->setObjectName(QStringLiteral("labelIcon"));
    labelIcon->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    horizontalLayout->addWidget(labelIcon);
    labelPrompt = new QLabel(q);
    labelPrompt->setObjectName(QStringLiteral("labelPrompt"));
    labelPrompt->setWordWrap(true);
    horizontalLayout->addWidget(labelPrompt);
    bodyLayout->addLayout(horizontalLayout);

    statusMsgWidget = new VexoMessageWidget(q);
    statusMsgWidget->setObjectName(QStringLiteral("statusMsgWidget"));
    statusMsgWidget->hide();
    bodyLayout->addWidget(statusMsgWidget);

    pwdWidget = new VexoNewPasswordWidget(q);
    pwdWidget->setObjectName(QStringLiteral("pwdWidget"));
    bodyLayout->addWidget(pwdWidget);
    verticalLayout->addWidget(bodyArea);

    // As wide as the password dialog's, so the fields beside the strength meter's long label keep
    // room for a password.
    verticalLayout->addItem(new QSpacerItem(400, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));

    buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, q);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    // The library's own items: the box's texts would come from Qt's catalogue, which an application
    // may not load, and the dialog would speak two languages.
    VexoStandardGuiItem::assign(buttonBox->button(QDialogButtonBox::Ok), VexoStandardGuiItem::Ok);
    VexoStandardGuiItem::assign(buttonBox->button(QDialogButtonBox::Cancel), VexoStandardGuiItem::Cancel);
    verticalLayout->addWidget(buttonBox);
}

void VexoNewPasswordDialogPrivate::initialize()
{
    setupForm();
    showDefaultIcon();
    VexoPaletteIcon::whenPaletteChanges(q, [this] {
        if (usesDefaultIcon) {
            showDefaultIcon();
        }
    });
    statusMsgWidget->hide();

    QObject::connect(buttonBox, &QDialogButtonBox::accepted, q, &VexoNewPasswordDialog::accept);
    QObject::connect(buttonBox, &QDialogButtonBox::rejected, q, &QDialog::reject);
    QObject::connect(pwdWidget, &VexoNewPasswordWidget::passwordStatusChanged, q, [this] {
        showStatusMessage();
    });
    passwordLine = pwdWidget->findChild<VexoPasswordLineEdit *>(QStringLiteral("linePassword"))->lineEdit();
    verificationLine = pwdWidget->findChild<QLineEdit *>(QStringLiteral("lineVerifyPassword"));
    for (QLineEdit *line : {passwordLine, verificationLine}) {
        QObject::connect(line, &QLineEdit::textEdited, q, [this] {
            userHasTyped = true;
        });
        // An edit is told before the change it makes, and the first one or a verification that gets
        // text may not change the status: the bar is brought up to date after every change, once the
        // widget has re-evaluated it.
        QObject::connect(line, &QLineEdit::textChanged, q, [this] {
            showStatusMessage();
        });
    }
    passwordLine->setFocus();
}

// Without an icon theme the dialog draws its own icon in the palette's colours, again whenever the
// palette changes; an icon the application set is left alone.
void VexoNewPasswordDialogPrivate::showDefaultIcon()
{
    q->setIcon(VexoPaletteIcon::icon(QStringLiteral("dialog-password"), QStringLiteral(":/icons/dialog-password.svg"),
                                     q->palette()));
    usesDefaultIcon = true;
}

void VexoNewPasswordDialogPrivate::showStatusMessage()
{
    QString message;
    VexoMessageWidget::MessageType type = VexoMessageWidget::Positive;
    bool acceptable = false;
    switch (pwdWidget->passwordStatus()) {
    case VexoNewPasswordWidget::EmptyPasswordNotAllowed:
        message = QCoreApplication::translate("VexoNewPasswordDialog", "Password is empty.", "@info");
        type = VexoMessageWidget::Warning;
        break;
    case VexoNewPasswordWidget::PasswordTooShort:
        message = QCoreApplication::translate("VexoNewPasswordDialog", "Password must be at least %n character(s) long.",
                                              "@info", pwdWidget->minimumPasswordLength());
        type = VexoMessageWidget::Error;
        break;
    case VexoNewPasswordWidget::PasswordNotVerified:
        message = QCoreApplication::translate("VexoNewPasswordDialog", "Passwords do not match.", "@info");
        type = VexoMessageWidget::Warning;
        break;
    case VexoNewPasswordWidget::WeakPassword:
    case VexoNewPasswordWidget::StrongPassword:
        message = QCoreApplication::translate("VexoNewPasswordDialog", "Passwords match.", "@info");
        acceptable = true;
        break;
    }
    buttonBox->button(QDialogButtonBox::Ok)->setEnabled(acceptable);
    // Nothing to complain about before the user has typed, nor about a verification not yet begun.
    const bool premature = !userHasTyped
        || (pwdWidget->passwordStatus() == VexoNewPasswordWidget::PasswordNotVerified && verificationLine->text().isEmpty());
    if (premature) {
        if (!statusMsgWidget->isHidden()) {
            statusMsgWidget->animatedHide();
        }
        return;
    }
    statusMsgWidget->setText(message);
    statusMsgWidget->setMessageType(type);
    statusMsgWidget->animatedShow();
}

/*!
    \class VexoNewPasswordDialog vexonewpassworddialog.h
    A dialog that asks for a new password, entered twice, with a strength meter and a message bar that
    says what keeps the entry from being accepted. OK stays disabled while the password is empty (when
    that is forbidden), too short or not verified; a weak password needs the user's confirmation.
    The dialog opens with the focus in the password field; the bar stays quiet until the user has
    typed, and tells of a mismatch only once the verification has text.

    The checks are those of the VexoNewPasswordWidget inside (object name "pwdWidget"), with its
    defaults; the setters here pass on to it. Without an icon theme the dialog draws its own icon in
    the palette's colours.
*/

/*!
    \property VexoNewPasswordDialog::revealPasswordMode
    When the password field offers to show its text, default OnlyNew. Has no change signal.
*/

/*!
    \fn void VexoNewPasswordDialog::newPassword(const QString &password)
    Emitted by an accepted dialog with the new \a password, just before it closes.
*/

/*!
    Builds the dialog under \a parent, with no prompt and the focus in the password field.
*/
VexoNewPasswordDialog::VexoNewPasswordDialog(QWidget *parent)
    : QDialog(parent)
    , d(std::make_unique<VexoNewPasswordDialogPrivate>(this))
{
    d->initialize();
}

VexoNewPasswordDialog::~VexoNewPasswordDialog()
{
    VexoPrivate::deleteChildren(this);
}

/*!
    Sets the prompt above the fields. A very long prompt is shown cut, and the dialog scrolls what
    does not fit on the screen; prompt() answers the whole text.
*/
void VexoNewPasswordDialog::setPrompt(const QString &prompt)
{
    d->promptText = prompt;
    d->labelPrompt->setText(VexoBoundedArea::shownText(prompt, Qt::mightBeRichText(prompt)));
    d->labelPrompt->setMinimumSize(d->labelPrompt->sizeHint());
}

/*!
    Returns the prompt as set, uncut.
*/
QString VexoNewPasswordDialog::prompt() const
{
    return d->promptText;
}

/*!
    Shows \a icon beside the prompt at the style's message-box icon size, in place of the default
    password icon, which no longer follows the palette.
*/
void VexoNewPasswordDialog::setIcon(const QIcon &icon)
{
    d->icon = icon;
    d->usesDefaultIcon = false;
    QStyleOption option;
    option.initFrom(this);
    const int size = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, &option, this);
    d->labelIcon->setPixmap(icon.pixmap(QSize(size, size), devicePixelRatioF(), QIcon::Normal));
    d->labelIcon->setFixedSize(d->labelIcon->sizeHint());
}

/*!
    Returns the icon beside the prompt.
*/
QIcon VexoNewPasswordDialog::icon() const
{
    return d->icon;
}

/*!
    The password of the last successful accept(); empty before.
*/
QString VexoNewPasswordDialog::password() const
{
    return d->pass;
}

/*!
    Sets the minimum length to 0 when \a allowed is true (the default) and to 1 otherwise.
*/
void VexoNewPasswordDialog::setAllowEmptyPasswords(bool allowed)
{
    d->pwdWidget->setAllowEmptyPasswords(allowed);
}

/*!
    Returns whether an empty password is acceptable, that is whether the minimum length is 0.
*/
bool VexoNewPasswordDialog::allowEmptyPasswords() const
{
    return d->pwdWidget->allowEmptyPasswords();
}

/*!
    Sets the shortest acceptable password to \a length characters (default 0); negative lengths
    count as 0. A shown "too short" message follows the new length.
*/
void VexoNewPasswordDialog::setMinimumPasswordLength(int length)
{
    const VexoNewPasswordWidget::PasswordStatus before = d->pwdWidget->passwordStatus();
    d->pwdWidget->setMinimumPasswordLength(length);
    // The status may stay "too short" while the length in its message changes.
    if (before == VexoNewPasswordWidget::PasswordTooShort
        && d->pwdWidget->passwordStatus() == VexoNewPasswordWidget::PasswordTooShort) {
        d->showStatusMessage();
    }
}

/*!
    Returns the shortest acceptable password length.
*/
int VexoNewPasswordDialog::minimumPasswordLength() const
{
    return d->pwdWidget->minimumPasswordLength();
}

/*!
    Limits both lines to \a length characters, but never below the minimum length.
*/
void VexoNewPasswordDialog::setMaximumPasswordLength(int length)
{
    d->pwdWidget->setMaximumPasswordLength(length);
}

/*!
    Returns the longest text the lines accept.
*/
int VexoNewPasswordDialog::maximumPasswordLength() const
{
    return d->pwdWidget->maximumPasswordLength();
}

/*!
    Sets the length at which a password of unrelated characters reaches full strength (default 8),
    kept between 1 and the maximum length. Takes effect at the next change of the password.
*/
void VexoNewPasswordDialog::setReasonablePasswordLength(int length)
{
    d->pwdWidget->setReasonablePasswordLength(length);
}

/*!
    Returns the length at which a password reaches full strength.
*/
int VexoNewPasswordDialog::reasonablePasswordLength() const
{
    return d->pwdWidget->reasonablePasswordLength();
}

/*!
    Sets the strength, clamped to 0 to 99 (default 1), below which the user must confirm the
    password before the dialog closes. Takes effect at the next change of the password.
*/
void VexoNewPasswordDialog::setPasswordStrengthWarningLevel(int level)
{
    d->pwdWidget->setPasswordStrengthWarningLevel(level);
}

/*!
    Returns the strength below which a password counts as weak.
*/
int VexoNewPasswordDialog::passwordStrengthWarningLevel() const
{
    return d->pwdWidget->passwordStrengthWarningLevel();
}

/*!
    Sets \a color as the background of a verification line that does not match the password. Takes
    effect at the next change of either line.
*/
void VexoNewPasswordDialog::setBackgroundWarningColor(const QColor &color)
{
    d->pwdWidget->setBackgroundWarningColor(color);
}

/*!
    Returns the background colour of a mismatching verification line.
*/
QColor VexoNewPasswordDialog::backgroundWarningColor() const
{
    return d->pwdWidget->backgroundWarningColor();
}

/*!
    The two-state form of setRevealPasswordMode(): \a available true means OnlyNew, false Never.
*/
void VexoNewPasswordDialog::setRevealPasswordAvailable(bool available)
{
    d->pwdWidget->setRevealPasswordAvailable(available);
}

/*!
    Returns false in Never reveal mode and true otherwise.
*/
bool VexoNewPasswordDialog::isRevealPasswordAvailable() const
{
    return d->pwdWidget->isRevealPasswordAvailable();
}

/*!
    Sets when the password field offers to show its text to \a mode.
*/
void VexoNewPasswordDialog::setRevealPasswordMode(VexoPassword::RevealMode mode)
{
    d->pwdWidget->setRevealPasswordMode(mode);
}

/*!
    Returns when the password field offers to show its text.
*/
VexoPassword::RevealMode VexoNewPasswordDialog::revealPasswordMode() const
{
    return d->pwdWidget->revealPasswordMode();
}

/*!
    Closes with the new password, emitting newPassword(), when checkAndGetPassword() agrees;
    otherwise the dialog stays open.
*/
void VexoNewPasswordDialog::accept()
{
    QString password;
    if (!checkAndGetPassword(&password)) {
        return;
    }
    d->pass = password;
    Q_EMIT newPassword(password);
    QDialog::accept();
}

/*!
    Empties \a password, then decides whether the entry may be used: an empty (when forbidden), too
    short or unverified password never may, whatever state the OK button is in; a weak one only when
    the user confirms it; and checkPassword() has the last word. On success \a password holds it.
    A null \a password is refused with a warning, and the answer is false.
*/
bool VexoNewPasswordDialog::checkAndGetPassword(QString *password)
{
    if (!password) {
        qCWarning(VEXOWIDGETS_LOG) << "VexoNewPasswordDialog::checkAndGetPassword: no string to put the password in";
        return false;
    }
    password->clear();
    switch (d->pwdWidget->passwordStatus()) {
    case VexoNewPasswordWidget::EmptyPasswordNotAllowed:
    case VexoNewPasswordWidget::PasswordTooShort:
    case VexoNewPasswordWidget::PasswordNotVerified:
        return false;
    case VexoNewPasswordWidget::WeakPassword: {
        // What QMessageBox::warning() shows, with the answers in the library's language too.
        QMessageBox box(QMessageBox::Warning,
            QCoreApplication::translate("VexoNewPasswordDialog", "Low Password Strength", "@title:window"),
            QCoreApplication::translate("VexoNewPasswordDialog",
                "The password you have entered has a low strength. To improve the strength of the password, try:\n"
                " - using a longer password;\n"
                " - using a mixture of upper- and lower-case letters;\n"
                " - using numbers or symbols as well as letters.\n"
                "\n"
                "Would you like to use this password anyway?"),
            QMessageBox::Yes | QMessageBox::No, this);
        box.button(QMessageBox::Yes)->setText(QCoreApplication::translate("VexoNewPasswordDialog", "&Yes", "@action:button"));
        box.button(QMessageBox::No)->setText(QCoreApplication::translate("VexoNewPasswordDialog", "&No", "@action:button"));
        if (box.exec() == -1 || box.standardButton(box.clickedButton()) != QMessageBox::Yes) {
            return false;
        }
        break;
    }
    case VexoNewPasswordWidget::StrongPassword:
        break;
    }
    const QString entered = d->pwdWidget->password();
    if (!checkPassword(entered)) {
        return false;
    }
    *password = entered;
    return true;
}

/*!
    A last check for subclasses, after the status and strength checks; the default accepts.
*/
bool VexoNewPasswordDialog::checkPassword(const QString &password)
{
    Q_UNUSED(password)
    return true;
}
