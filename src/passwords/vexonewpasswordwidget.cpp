#include "vexonewpasswordwidget.h"

#include "vexolifetime_p.h"
#include "vexopasswordlineedit.h"
#include "vexopasswordstrength_p.h"

#include <QCoreApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QVBoxLayout>

#include <algorithm>

static_assert(int(VexoNewPasswordWidget::RevealPasswordMode::OnlyNew) == int(VexoPassword::RevealMode::OnlyNew)
              && int(VexoNewPasswordWidget::RevealPasswordMode::Never) == int(VexoPassword::RevealMode::Never)
              && int(VexoNewPasswordWidget::RevealPasswordMode::Always) == int(VexoPassword::RevealMode::Always),
              "the widget's reveal modes mirror the shared ones");

class VexoNewPasswordWidgetPrivate
{
public:
    explicit VexoNewPasswordWidgetPrivate(VexoNewPasswordWidget *owner);

    void setupForm();
    void initialize();
    void echoModeChanged();
    void updatePasswordStatus();

    VexoNewPasswordWidget *const q;
    VexoNewPasswordWidget::PasswordStatus passwordStatus = VexoNewPasswordWidget::WeakPassword;
    int minimumPasswordLength = 0;
    int passwordStrengthWarningLevel = 1;
    int reasonablePasswordLength = 8;
    QColor backgroundWarningColor;
    bool backgroundWarningColorSet = false;

    QLabel *labelPassword = nullptr;
    VexoPasswordLineEdit *linePassword = nullptr;
    QLabel *labelVerifyPassword = nullptr;
    QLineEdit *lineVerifyPassword = nullptr;
    QLabel *labelStrengthMeter = nullptr;
    QProgressBar *strengthBar = nullptr;
};

VexoNewPasswordWidgetPrivate::VexoNewPasswordWidgetPrivate(VexoNewPasswordWidget *owner)
    : q(owner)
    , backgroundWarningColor(owner->palette().color(QPalette::Active, QPalette::Base))
{
}

void VexoNewPasswordWidgetPrivate::setupForm()
{
    if (q->objectName().isEmpty()) {
        q->setObjectName(QStringLiteral("VexoNewPasswordWidget"));
    }
    q->resize(273, 130);

    auto *verticalLayout = new QVBoxLayout(q);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    auto *formLayout = new QFormLayout;
    formLayout->setObjectName(QStringLiteral("formLayout"));

    labelPassword = new QLabel(QCoreApplication::translate("VexoNewPasswordWidget", "Password:", "@label:textbox"), q);
    labelPassword->setObjectName(QStringLiteral("labelPassword"));
    linePassword = new VexoPasswordLineEdit(q);
    linePassword->setObjectName(QStringLiteral("linePassword"));
    labelPassword->setBuddy(linePassword);
    formLayout->addRow(labelPassword, linePassword);

    labelVerifyPassword = new QLabel(QCoreApplication::translate("VexoNewPasswordWidget", "&Verify:", "@label:textbox"), q);
    labelVerifyPassword->setObjectName(QStringLiteral("labelVerifyPassword"));
    lineVerifyPassword = new QLineEdit(q);
    lineVerifyPassword->setObjectName(QStringLiteral("lineVerifyPassword"));
    lineVerifyPassword->setEchoMode(QLineEdit::Password);
    labelVerifyPassword->setBuddy(lineVerifyPassword);
    formLayout->addRow(labelVerifyPassword, lineVerifyPassword);
    verticalLayout->addLayout(formLayout);

    // The meter is the form's third row, so its label and bar line up with the two fields above.
    auto *horizontalLayout = new QHBoxLayout;
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    labelStrengthMeter =
        new QLabel(QCoreApplication::translate("VexoNewPasswordWidget", "Password strength &meter:", "@label"), q);
    labelStrengthMeter->setObjectName(QStringLiteral("labelStrengthMeter"));
    strengthBar = new QProgressBar(q);
    strengthBar->setObjectName(QStringLiteral("strengthBar"));
    strengthBar->setValue(0);
    strengthBar->setTextVisible(false);
    labelStrengthMeter->setBuddy(strengthBar);
    horizontalLayout->addWidget(strengthBar);
    formLayout->addRow(labelStrengthMeter, horizontalLayout);

    verticalLayout->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));

    const QString strengthHelp = QCoreApplication::translate("VexoNewPasswordWidget",
        "The password strength meter gives an indication of the security of the password you have entered. "
        "To improve the strength of the password, try:<ul><li>using a longer password;</li>"
        "<li>using a mixture of upper- and lower-case letters;</li>"
        "<li>using numbers or symbols, such as #, as well as letters.</li></ul>",
        "@info:whatsthis");
    labelStrengthMeter->setWhatsThis(strengthHelp);
    strengthBar->setWhatsThis(strengthHelp);
}

void VexoNewPasswordWidgetPrivate::initialize()
{
    setupForm();
    QObject::connect(linePassword, &VexoPasswordLineEdit::echoModeChanged, q, [this] {
        echoModeChanged();
    });
    QObject::connect(linePassword, &VexoPasswordLineEdit::passwordChanged, q, [this] {
        updatePasswordStatus();
    });
    QObject::connect(lineVerifyPassword, &QLineEdit::textChanged, q, [this] {
        updatePasswordStatus();
    });
}

// A password the user can read needs no second entry to catch typing mistakes.
void VexoNewPasswordWidgetPrivate::echoModeChanged()
{
    const QLineEdit::EchoMode mode = linePassword->lineEdit()->echoMode();
    if (mode == QLineEdit::Normal) {
        labelVerifyPassword->hide();
        lineVerifyPassword->hide();
    } else if (mode == QLineEdit::Password) {
        labelVerifyPassword->show();
        lineVerifyPassword->show();
    }
    updatePasswordStatus();
}

void VexoNewPasswordWidgetPrivate::updatePasswordStatus()
{
    const QString password = linePassword->password();
    const QString verification = lineVerifyPassword->text();
    const bool match = password == verification;
    // A verification that is still being typed is not yet a mismatch.
    const bool partial = password.startsWith(verification);

    // A matching line takes the widget's palette as it is now, so it follows a switch to a dark
    // one; so does a mismatch while the application chose no warning colour, as the default is no
    // more than the background the widget started with.
    if (match || partial || !backgroundWarningColorSet) {
        lineVerifyPassword->setPalette(QPalette());
    } else {
        QPalette palette = q->palette();
        palette.setColor(QPalette::Active, QPalette::Base, backgroundWarningColor);
        lineVerifyPassword->setPalette(palette);
    }

    strengthBar->setValue(VexoPasswordStrength::strength(password, reasonablePasswordLength));

    VexoNewPasswordWidget::PasswordStatus status;
    if (!match && !lineVerifyPassword->isHidden()) {
        status = VexoNewPasswordWidget::PasswordNotVerified;
    } else if (minimumPasswordLength != 0 && password.isEmpty()) {
        status = VexoNewPasswordWidget::EmptyPasswordNotAllowed;
    } else if (password.size() < minimumPasswordLength) {
        status = VexoNewPasswordWidget::PasswordTooShort;
    } else if (strengthBar->value() < passwordStrengthWarningLevel) {
        status = VexoNewPasswordWidget::WeakPassword;
    } else {
        status = VexoNewPasswordWidget::StrongPassword;
    }
    if (status != passwordStatus) {
        passwordStatus = status;
        Q_EMIT q->passwordStatusChanged();
    }
}

/*!
    \class VexoNewPasswordWidget vexonewpasswordwidget.h
    A form for choosing a new password: the password, its verification and a strength meter.

    The status (passwordStatus()) follows every change: a verification that differs, an empty or too
    short password, and a strength below the warning level are reported before the password counts
    as strong. Revealing the password hides the verification line, which then no longer counts.

    Defaults: empty passwords allowed, no maximum beyond QLineEdit's, a reasonable length of 8, a
    warning level of 1, the meter shown, and the reveal action in OnlyNew mode.
*/

/*!
    \enum VexoNewPasswordWidget::PasswordStatus
    What the form makes of the password. A mismatching verification is reported first, then an
    empty, a too short and a weak password.
    \value EmptyPasswordNotAllowed The password is empty while a minimum length is set.
    \value PasswordTooShort The password is shorter than the minimum length.
    \value PasswordNotVerified The shown verification line differs from the password.
    \value WeakPassword The strength is below the warning level.
    \value StrongPassword The password passes every check.
*/

/*!
    \enum VexoNewPasswordWidget::RevealPasswordMode
    The values of VexoPassword::RevealMode under this class's name; the reveal functions take
    VexoPassword::RevealMode.
    \value OnlyNew The password typed by the user may be revealed, one set by the program not.
    \value Never The password is never revealed.
    \value Always The password may always be revealed.
*/

/*!
    \property VexoNewPasswordWidget::passwordStatus
    What the form makes of the password, re-evaluated on every change of either line and of the
    minimum length. Notified by passwordStatusChanged().
*/

/*!
    \property VexoNewPasswordWidget::allowEmptyPasswords
    Whether an empty password is acceptable, default true; the same as a minimum length of 0.
*/

/*!
    \property VexoNewPasswordWidget::minimumPasswordLength
    The shortest acceptable password in characters, default 0.
*/

/*!
    \property VexoNewPasswordWidget::maximumPasswordLength
    The longest text either line accepts, in characters; QLineEdit's default limit at first.
*/

/*!
    \property VexoNewPasswordWidget::reasonablePasswordLength
    The length at which a password of unrelated characters reaches full strength, default 8.
*/

/*!
    \property VexoNewPasswordWidget::passwordStrengthWarningLevel
    The strength, 0 to 99, below which a password counts as weak, default 1.
*/

/*!
    \property VexoNewPasswordWidget::backgroundWarningColor
    The background of a verification line that does not match; until one is set, the widget's base
    colour at construction, and a mismatch is not coloured.
*/

/*!
    \property VexoNewPasswordWidget::passwordStrengthMeterVisible
    Whether the strength meter is on screen; see isPasswordStrengthMeterVisible().
*/

/*!
    \property VexoNewPasswordWidget::revealPasswordAvailable
    Whether the password field may offer to show its text, default true; false is the Never mode.
*/

/*!
    \property VexoNewPasswordWidget::revealPasswordMode
    When the password field offers to show its text, default OnlyNew.
*/

/*!
    \fn void VexoNewPasswordWidget::passwordStatusChanged()
    Emitted when passwordStatus changes.
*/

/*!
    Builds an empty form under \a parent.
*/
VexoNewPasswordWidget::VexoNewPasswordWidget(QWidget *parent)
    : QWidget(parent)
    , d(std::make_unique<VexoNewPasswordWidgetPrivate>(this))
{
    d->initialize();
}

VexoNewPasswordWidget::~VexoNewPasswordWidget()
{
    VexoPrivate::deleteChildren(this);
}

/*!
    Returns the password as typed, whatever its status; check passwordStatus() before using it.
*/
QString VexoNewPasswordWidget::password() const
{
    return d->linePassword->password();
}

/*!
    Returns what the form makes of the password.
*/
VexoNewPasswordWidget::PasswordStatus VexoNewPasswordWidget::passwordStatus() const
{
    return d->passwordStatus;
}

/*!
    Returns whether an empty password is acceptable, that is whether the minimum length is 0.
*/
bool VexoNewPasswordWidget::allowEmptyPasswords() const
{
    return d->minimumPasswordLength == 0;
}

/*!
    Sets the minimum length to 0 when \a allowed is true and to 1 otherwise, replacing any other
    minimum.
*/
void VexoNewPasswordWidget::setAllowEmptyPasswords(bool allowed)
{
    setMinimumPasswordLength(allowed ? 0 : 1);
}

/*!
    Returns the shortest acceptable password length.
*/
int VexoNewPasswordWidget::minimumPasswordLength() const
{
    return d->minimumPasswordLength;
}

/*!
    Sets the shortest acceptable password; negative lengths count as 0, which allows an empty one.
*/
void VexoNewPasswordWidget::setMinimumPasswordLength(int length)
{
    d->minimumPasswordLength = std::max(length, 0);
    d->updatePasswordStatus();
}

/*!
    Returns the longest text the lines accept.
*/
int VexoNewPasswordWidget::maximumPasswordLength() const
{
    return d->linePassword->lineEdit()->maxLength();
}

/*!
    Limits both lines to \a length characters, but never below the minimum length.
*/
void VexoNewPasswordWidget::setMaximumPasswordLength(int length)
{
    // No re-evaluation here: a shorter limit cuts the texts, and that change re-evaluates by itself.
    const int maximum = std::max(length, d->minimumPasswordLength);
    d->linePassword->lineEdit()->setMaxLength(maximum);
    d->lineVerifyPassword->setMaxLength(maximum);
}

/*!
    Returns the length at which a password reaches full strength.
*/
int VexoNewPasswordWidget::reasonablePasswordLength() const
{
    return d->reasonablePasswordLength;
}

/*!
    Sets the length at which a password of unrelated characters reaches full strength; kept between
    1 and the maximum length. Takes effect at the next change of the password: the strength settings
    are meant to be made while the form is built, before anything is typed.
*/
void VexoNewPasswordWidget::setReasonablePasswordLength(int length)
{
    d->reasonablePasswordLength = std::max(std::min(length, maximumPasswordLength()), 1);
}

/*!
    Returns the strength below which a password counts as weak.
*/
int VexoNewPasswordWidget::passwordStrengthWarningLevel() const
{
    return d->passwordStrengthWarningLevel;
}

/*!
    Sets the strength (0 to 99) below which a password counts as weak. Takes effect at the next
    change of the password.
*/
void VexoNewPasswordWidget::setPasswordStrengthWarningLevel(int level)
{
    d->passwordStrengthWarningLevel = std::clamp(level, 0, 99);
}

/*!
    Returns the background colour of a mismatching verification line.
*/
QColor VexoNewPasswordWidget::backgroundWarningColor() const
{
    return d->backgroundWarningColor;
}

/*!
    Sets the background of a verification line that no longer matches the password. Takes effect
    at the next change of either line.
*/
void VexoNewPasswordWidget::setBackgroundWarningColor(const QColor &color)
{
    d->backgroundWarningColor = color;
    d->backgroundWarningColorSet = true;
    update();
}

/*!
    True only while the meter is actually on screen, so false for a widget that is not shown: it
    answers what the user sees, as QWidget::isVisible() does.
*/
bool VexoNewPasswordWidget::isPasswordStrengthMeterVisible() const
{
    return d->labelStrengthMeter->isVisible() && d->strengthBar->isVisible();
}

/*!
    Shows the strength meter and its label when \a visible is true, hides them otherwise.
*/
void VexoNewPasswordWidget::setPasswordStrengthMeterVisible(bool visible)
{
    d->labelStrengthMeter->setVisible(visible);
    d->strengthBar->setVisible(visible);
}

/*!
    Returns false in Never reveal mode and true otherwise.
*/
bool VexoNewPasswordWidget::isRevealPasswordAvailable() const
{
    return d->linePassword->isRevealPasswordAvailable();
}

/*!
    The two-state form of setRevealPasswordMode(): \a available true means OnlyNew, false Never.
*/
void VexoNewPasswordWidget::setRevealPasswordAvailable(bool available)
{
    d->linePassword->setRevealPasswordAvailable(available);
}

/*!
    Returns when the password field offers to show its text.
*/
VexoPassword::RevealMode VexoNewPasswordWidget::revealPasswordMode() const
{
    return d->linePassword->revealPasswordMode();
}

/*!
    Sets when the password field offers to show its text to \a mode. A mode that withdraws the offer
    hides a revealed password again, which brings the verification line back.
*/
void VexoNewPasswordWidget::setRevealPasswordMode(VexoPassword::RevealMode mode)
{
    d->linePassword->setRevealPasswordMode(mode);
}
