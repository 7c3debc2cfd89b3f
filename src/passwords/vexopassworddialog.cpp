#include "vexopassworddialog.h"

#include "vexoboundedarea_p.h"
#include "vexolifetime_p.h"
#include "vexomessagewidget.h"
#include "vexopaletteicon_p.h"
#include "vexopasswordlineedit.h"
#include "vexostandardguiitem.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOption>
#include <QTextDocument>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>
#include <utility>

namespace
{
// Return in the user name line only moves on to the password; left alone it would also reach the
// dialog and press OK before a password was typed.
class ReturnMovesFocus : public QObject
{
public:
    ReturnMovesFocus(std::function<void()> moveOn, QObject *parent)
        : QObject(parent)
        , m_moveOn(std::move(moveOn))
    {
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                m_moveOn();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    const std::function<void()> m_moveOn;
};
}

class VexoPasswordDialogPrivate
{
public:
    explicit VexoPasswordDialogPrivate(VexoPasswordDialog *dialog);

    void setupForm();
    void initialize();
    void replaceUserEdit();
    void activated(const QString &userName);
    void acceptQueued();
    QWidget *userWidget() const;
    void setMinimumWidth();
    void showDefaultIcons();

    VexoPasswordDialog *const q;
    QLabel *pixmapLabel = nullptr;
    QLabel *prompt = nullptr;
    VexoBoundedArea *bodyArea = nullptr;
    VexoMessageWidget *errorMessage = nullptr;
    QRadioButton *anonymousRadioButton = nullptr;
    QRadioButton *usePasswordButton = nullptr;
    QWidget *credentialsGroup = nullptr;
    QFormLayout *formLayout = nullptr;
    QLabel *userNameLabel = nullptr;
    QLineEdit *userEdit = nullptr;
    QPushButton *userEditContextHelpButton = nullptr;
    QLabel *domainLabel = nullptr;
    QLineEdit *domainEdit = nullptr;
    QLabel *passwordLabel = nullptr;
    VexoPasswordLineEdit *passEdit = nullptr;
    QCheckBox *keepCheckBox = nullptr;
    QDialogButtonBox *buttonBox = nullptr;
    QMap<QString, QString> knownLogins;
    QComboBox *userEditCombo = nullptr;
    QIcon icon;
    bool usesDefaultIcon = true;
    QString promptText;
    VexoPasswordDialog::VexoPasswordDialogFlags flags;
    int commentRow = 0;
    bool acceptPending = false;
};

VexoPasswordDialogPrivate::VexoPasswordDialogPrivate(VexoPasswordDialog *dialog)
    : q(dialog)
{
}

void VexoPasswordDialogPrivate::setupForm()
{
    if (q->objectName().isEmpty()) {
        q->setObjectName(QStringLiteral("VexoPasswordDialog"));
    }
    q->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);

    auto *vBoxLayout = new QVBoxLayout(q);
    vBoxLayout->setObjectName(QStringLiteral("vBoxLayout"));
    vBoxLayout->setSizeConstraint(QLayout::SetFixedSize);

    // Everything but the buttons, so that however long the caller's texts are, the dialog stays on
    // the screen and OK and Cancel stay in reach.
    bodyArea = new VexoBoundedArea(q);
    bodyArea->setObjectName(QStringLiteral("bodyArea"));
    QVBoxLayout *bodyLayout = bodyArea->bodyLayout();

    auto *hboxLayout = new QHBoxLayout;
    hboxLayout->setObjectName(QStringLiteral("hboxLayout"));
    pixmapLabel = new QLabel(q);
    pixmapLabel->setObjectName(QStringLiteral("pixmapLabel"));
    pixmapLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    hboxLayout->addWidget(pixmapLabel);
    prompt = new QLabel(q);
    prompt->setObjectName(QStringLiteral("prompt"));
    QSizePolicy promptPolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    promptPolicy.setHorizontalStretch(10);
    prompt->setSizePolicy(promptPolicy);
    prompt->setTextFormat(Qt::RichText);
    prompt->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    prompt->setWordWrap(true);
    prompt->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse);
    hboxLayout->addWidget(prompt);
    bodyLayout->addLayout(hboxLayout);

    // Keeps a dialog with a short prompt from shrinking to the width of its fields.
    bodyLayout->addItem(new QSpacerItem(400, 16, QSizePolicy::Minimum, QSizePolicy::Ignored));

    errorMessage = new VexoMessageWidget(q);
    errorMessage->setObjectName(QStringLiteral("errorMessage"));
    errorMessage->setMessageType(VexoMessageWidget::Error);
    errorMessage->setWordWrap(true);
    errorMessage->setCloseButtonVisible(false);
    errorMessage->hide();
    bodyLayout->addWidget(errorMessage);

    anonymousRadioButton = new QRadioButton(
        QCoreApplication::translate("VexoPasswordDialog", "No password, use anonymous (or &guest) login", "@option:radio"), q);
    anonymousRadioButton->setObjectName(QStringLiteral("anonymousRadioButton"));
    bodyLayout->addWidget(anonymousRadioButton);
    usePasswordButton =
        new QRadioButton(QCoreApplication::translate("VexoPasswordDialog", "Use this password:", "@option:radio"), q);
    usePasswordButton->setObjectName(QStringLiteral("usePasswordButton"));
    usePasswordButton->setChecked(true);
    bodyLayout->addWidget(usePasswordButton);

    credentialsGroup = new QWidget(q);
    credentialsGroup->setObjectName(QStringLiteral("credentialsGroup"));
    formLayout = new QFormLayout(credentialsGroup);
    formLayout->setObjectName(QStringLiteral("formLayout"));
    formLayout->setContentsMargins(1, 1, 1, 1);

    userNameLabel =
        new QLabel(QCoreApplication::translate("VexoPasswordDialog", "Username:", "@label:textbox"), credentialsGroup);
    userNameLabel->setObjectName(QStringLiteral("userNameLabel"));
    auto *horizontalLayout = new QHBoxLayout;
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    userEdit = new QLineEdit(credentialsGroup);
    userEdit->setObjectName(QStringLiteral("userEdit"));
    userEdit->setClearButtonEnabled(true);
    horizontalLayout->addWidget(userEdit);
    userEditContextHelpButton = new QPushButton(credentialsGroup);
    userEditContextHelpButton->setObjectName(QStringLiteral("userEditContextHelpButton"));
    horizontalLayout->addWidget(userEditContextHelpButton);
    userNameLabel->setBuddy(userEdit);
    formLayout->addRow(userNameLabel, horizontalLayout);

    domainLabel =
        new QLabel(QCoreApplication::translate("VexoPasswordDialog", "Domain:", "@label:textbox"), credentialsGroup);
    domainLabel->setObjectName(QStringLiteral("domainLabel"));
    domainEdit = new QLineEdit(credentialsGroup);
    domainEdit->setObjectName(QStringLiteral("domainEdit"));
    domainEdit->setClearButtonEnabled(true);
    domainLabel->setBuddy(domainEdit);
    formLayout->addRow(domainLabel, domainEdit);

    passwordLabel =
        new QLabel(QCoreApplication::translate("VexoPasswordDialog", "Password:", "@label:textbox"), credentialsGroup);
    passwordLabel->setObjectName(QStringLiteral("passwordLabel"));
    passEdit = new VexoPasswordLineEdit(credentialsGroup);
    passEdit->setObjectName(QStringLiteral("passEdit"));
    passEdit->setClearButtonEnabled(true);
    passwordLabel->setBuddy(passEdit);
    formLayout->addRow(passwordLabel, passEdit);

    keepCheckBox =
        new QCheckBox(QCoreApplication::translate("VexoPasswordDialog", "Remember password", "@option:check"), credentialsGroup);
    keepCheckBox->setObjectName(QStringLiteral("keepCheckBox"));
    formLayout->addRow(nullptr, keepCheckBox);
    bodyLayout->addWidget(credentialsGroup);
    vBoxLayout->addWidget(bodyArea);

    buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, q);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    // The library's own items: the box's texts would come from Qt's catalogue, which an application
    // may not load, and the dialog would speak two languages.
    VexoStandardGuiItem::assign(buttonBox->button(QDialogButtonBox::Ok), VexoStandardGuiItem::Ok);
    VexoStandardGuiItem::assign(buttonBox->button(QDialogButtonBox::Cancel), VexoStandardGuiItem::Cancel);
    vBoxLayout->addWidget(buttonBox);

    QWidget::setTabOrder(anonymousRadioButton, usePasswordButton);
    QWidget::setTabOrder(usePasswordButton, userEdit);
    QWidget::setTabOrder(userEdit, domainEdit);
    QWidget::setTabOrder(domainEdit, passEdit);
    QWidget::setTabOrder(passEdit, keepCheckBox);

    q->setPrompt(QCoreApplication::translate("VexoPasswordDialog", "Supply a username and password below."));
}

void VexoPasswordDialogPrivate::initialize()
{
    setupForm();

    QObject::connect(buttonBox, &QDialogButtonBox::accepted, q, &VexoPasswordDialog::accept);
    QObject::connect(buttonBox, &QDialogButtonBox::rejected, q, &QDialog::reject);
    QObject::connect(usePasswordButton, &QAbstractButton::toggled, credentialsGroup, &QWidget::setEnabled);
    QObject::connect(usePasswordButton, &QAbstractButton::clicked, credentialsGroup, [this] {
        credentialsGroup->setFocus();
    });

    errorMessage->hide();

    userEditContextHelpButton->hide();
    userEditContextHelpButton->setFlat(true);
    userEditContextHelpButton->setText(QString());
    const QString contextHelp = QCoreApplication::translate("VexoPasswordDialog", "Show Contextual Help");
    userEditContextHelpButton->setAccessibleName(contextHelp);
    userEditContextHelpButton->setToolTip(contextHelp);
    QObject::connect(userEditContextHelpButton, &QAbstractButton::released, q, [this] {
        const QPoint pos(0, userEdit->height());
        QHelpEvent event(QEvent::WhatsThis, pos, userEdit->mapToGlobal(pos));
        QCoreApplication::sendEvent(userEdit, &event);
    });

    if (flags & VexoPasswordDialog::ShowUsernameLine) {
        userEdit->setFocus();
        credentialsGroup->setFocusProxy(userEdit);
        userEdit->installEventFilter(new ReturnMovesFocus(
            [this] {
                passEdit->setFocus(Qt::TabFocusReason);
            },
            userEdit));
    } else {
        userNameLabel->hide();
        userEdit->hide();
        domainLabel->hide();
        domainEdit->hide();
        passEdit->setFocus();
        credentialsGroup->setFocusProxy(passEdit);
        q->setPrompt(QCoreApplication::translate("VexoPasswordDialog", "Supply a password below."));
    }

    if (!(flags & VexoPasswordDialog::ShowAnonymousLogin)) {
        anonymousRadioButton->hide();
        usePasswordButton->hide();
    }
    if (!(flags & VexoPasswordDialog::ShowDomainLine)) {
        domainLabel->hide();
        domainEdit->hide();
    }
    if (!(flags & VexoPasswordDialog::ShowKeepPassword)) {
        keepCheckBox->hide();
    }

    if (flags & VexoPasswordDialog::UsernameReadOnly) {
        userEdit->setReadOnly(true);
        credentialsGroup->setFocusProxy(passEdit);
    }
    domainEdit->setReadOnly(flags.testFlag(VexoPasswordDialog::DomainReadOnly));
    credentialsGroup->setEnabled(!q->anonymousMode());

    setMinimumWidth();
    showDefaultIcons();
    VexoPaletteIcon::whenPaletteChanges(q, [this] {
        showDefaultIcons();
    });
}

// Without an icon theme the dialog draws its own icons in the palette's colours, again whenever the
// palette changes; an icon the application set is left alone.
void VexoPasswordDialogPrivate::showDefaultIcons()
{
    userEditContextHelpButton->setIcon(VexoPaletteIcon::icon(QStringLiteral("help-contextual"),
                                                             QStringLiteral(":/icons/help-contextual.svg"),
                                                             userEditContextHelpButton->palette(), QPalette::ButtonText));
    if (usesDefaultIcon) {
        q->setIcon(VexoPaletteIcon::icon(QStringLiteral("dialog-password"), QStringLiteral(":/icons/dialog-password.svg"),
                                         q->palette()));
        usesDefaultIcon = true;
    }
}

// A quarter of the screen keeps the dialog from looking lost on a large one; 1000 pixels keeps it
// from spanning a wide one.
void VexoPasswordDialogPrivate::setMinimumWidth()
{
    int width = q->sizeHint().width();
    if (const QScreen *screen = q->screen()) {
        width = std::max(width, screen->geometry().width() / 4);
    }
    q->setMinimumWidth(std::min(width, 1000));
}

QWidget *VexoPasswordDialogPrivate::userWidget() const
{
    if (userEditCombo) {
        return userEditCombo;
    }
    return userEdit;
}

void VexoPasswordDialogPrivate::replaceUserEdit()
{
    auto *combo = new QComboBox(credentialsGroup);
    combo->setObjectName(QStringLiteral("userEditCombo"));
    combo->setEditable(true);
    // Takes the full width of the line edit it replaces instead of shrinking to its items.
    combo->setSizePolicy(QSizePolicy::Expanding, combo->sizePolicy().verticalPolicy());
    QLineEdit *comboEdit = combo->lineEdit();
    comboEdit->setText(userEdit->text());
    comboEdit->setReadOnly(userEdit->isReadOnly());
    comboEdit->setClearButtonEnabled(userEdit->isClearButtonEnabled());
    comboEdit->setWhatsThis(userEdit->whatsThis());
    combo->setVisible(!userEdit->isHidden());
    if (credentialsGroup->focusProxy() == userEdit) {
        credentialsGroup->setFocusProxy(combo);
    }
    const bool hadFocus = userEdit->hasFocus();
    // The combo box takes the user edit's place in the focus chain, after the credentials group:
    // placed before it, the group would come after the domain edit and, as its focus proxy leads to
    // the combo box, Tab would cycle between the two.
    QWidget::setTabOrder(userEdit, combo);

    delete formLayout->replaceWidget(userEdit, combo);
    delete userEdit;
    userEdit = comboEdit;
    userEditCombo = combo;
    userNameLabel->setBuddy(combo);

    QWidget::setTabOrder(combo, domainEdit);
    QWidget::setTabOrder(domainEdit, passEdit);
    QWidget::setTabOrder(passEdit, keepCheckBox);

    // The combo box holds the focus and hands keys to its line edit directly, past any filter there.
    // Caught on the combo box, Return neither adds the typed name to the list nor accepts the dialog,
    // but it still picks a known login, as Return on a listed name does in a combo box.
    if (flags & VexoPasswordDialog::ShowUsernameLine) {
        combo->installEventFilter(new ReturnMovesFocus(
            [this, combo] {
                activated(combo->currentText());
                passEdit->setFocus(Qt::TabFocusReason);
            },
            combo));
    }
    QObject::connect(combo, &QComboBox::textActivated, q, [this](const QString &userName) {
        activated(userName);
    });
    if (hadFocus) {
        combo->setFocus();
    }
}

void VexoPasswordDialogPrivate::activated(const QString &userName)
{
    const auto it = knownLogins.constFind(userName);
    if (it != knownLogins.constEnd()) {
        q->setPassword(it.value());
    }
}

void VexoPasswordDialogPrivate::acceptQueued()
{
    acceptPending = false;
    if (!q->checkPassword()) {
        return;
    }
    const bool keep = keepCheckBox->isVisibleTo(q) && q->keepPassword();
    const QString password = q->password();
    Q_EMIT q->gotPassword(password, keep);
    if (userEdit->isVisibleTo(q)) {
        Q_EMIT q->gotUsernameAndPassword(q->username(), password, keep);
    }
    q->QDialog::accept();
}

/*!
    \class VexoPasswordDialog vexopassworddialog.h
    A dialog that asks for a password and, depending on its flags, for a user name and a domain, with
    an anonymous-login choice and a "Remember password" check box.

    The result is handed out by gotPassword() and gotUsernameAndPassword() once checkPassword()
    agrees; the remember choice is only reported, never acted upon by the dialog itself. The password
    field is a VexoPasswordLineEdit in OnlyNew reveal mode. Without an icon theme the dialog draws its
    own icons in the palette's colours.
*/

/*!
    \enum VexoPasswordDialog::VexoPasswordDialogFlag
    The parts of the dialog beyond the password field.
    \value NoFlags Only the password field, under the prompt "Supply a password below.".
    \value ShowKeepPassword The "Remember password" check box.
    \value ShowUsernameLine The user name line, which then has the first focus.
    \value UsernameReadOnly The user name cannot be edited.
    \value ShowAnonymousLogin The choice between anonymous login and login with a password.
    \value ShowDomainLine The domain line; shown only together with ShowUsernameLine.
    \value DomainReadOnly The domain cannot be edited.
*/

/*!
    \typedef VexoPasswordDialog::VexoPasswordDialogFlags
    A combination of VexoPasswordDialogFlag values.
*/

/*!
    \enum VexoPasswordDialog::ErrorType
    Which input an error shown with showErrorMessage() is about.
    \value UnknownError No field in particular; only the message is shown.
    \value UsernameError The user name; its label turns bold and the line gets the focus.
    \value PasswordError The password; its label turns bold, the field is cleared and gets the focus.
    \value FatalError Nothing the user can fix: all fields and OK are disabled, Cancel stays.
    \value DomainError The domain; its label turns bold and the line gets the focus.
*/

/*!
    \fn void VexoPasswordDialog::gotPassword(const QString &password, bool keep)
    Emitted on an accepted dialog with the \a password and whether the user asked to \a keep it
    (always false without the ShowKeepPassword check box).
*/

/*!
    \fn void VexoPasswordDialog::gotUsernameAndPassword(const QString &username, const QString &password, bool keep)
    Emitted after gotPassword() when the user name line is shown, with the \a username, the
    \a password and the \a keep choice.
*/

/*!
    Builds a password dialog under \a parent that shows the parts named in \a flags, titled
    "Password".
*/
VexoPasswordDialog::VexoPasswordDialog(QWidget *parent, const QFlags<VexoPasswordDialogFlag> &flags)
    : QDialog(parent)
    , d(std::make_unique<VexoPasswordDialogPrivate>(this))
{
    setWindowTitle(QCoreApplication::translate("VexoPasswordDialog", "Password", "@title:window"));
    setWindowIcon(QIcon::fromTheme(QStringLiteral("dialog-password"), windowIcon()));
    d->flags = flags;
    d->initialize();
}

VexoPasswordDialog::~VexoPasswordDialog()
{
    VexoPrivate::deleteChildren(this);
}

/*!
    Sets the rich-text prompt above the fields and reserves the height it needs at the dialog's
    current width. A very long prompt is shown cut, and the dialog scrolls what does not fit on the
    screen; prompt() answers the whole text.
*/
void VexoPasswordDialog::setPrompt(const QString &prompt)
{
    d->promptText = prompt;
    d->prompt->setText(VexoBoundedArea::shownText(prompt, true));
    d->prompt->setWordWrap(true);
    const int margins = style()->pixelMetric(QStyle::PM_LayoutLeftMargin, nullptr, this)
        + style()->pixelMetric(QStyle::PM_LayoutRightMargin, nullptr, this);
    d->prompt->setMinimumHeight(d->prompt->heightForWidth(width() - margins));
}

/*!
    Returns the prompt as set, uncut.
*/
QString VexoPasswordDialog::prompt() const
{
    return d->promptText;
}

/*!
    Shows \a icon beside the prompt at the style's message-box icon size, in place of the default
    password icon, which no longer follows the palette.
*/
void VexoPasswordDialog::setIcon(const QIcon &icon)
{
    d->icon = icon;
    d->usesDefaultIcon = false;
    QStyleOption option;
    option.initFrom(this);
    const int size = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, &option, this);
    d->pixmapLabel->setPixmap(icon.pixmap(QSize(size, size), devicePixelRatioF(), QIcon::Normal));
}

/*!
    Returns the icon beside the prompt.
*/
QIcon VexoPasswordDialog::icon() const
{
    return d->icon;
}

/*!
    Adds a read-only information row (\a label, \a comment) above the fields; rows stack in call
    order. Word-wrapping comments get a minimum size that fits the dialog's width; a very long
    comment is shown cut.
*/
void VexoPasswordDialog::addCommentLine(const QString &label, const QString &comment)
{
    auto *commentLabel = new QLabel(VexoBoundedArea::shownText(comment, Qt::mightBeRichText(comment)), this);
    commentLabel->setWordWrap(true);
    commentLabel->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse
                                          | Qt::LinksAccessibleByKeyboard);
    d->formLayout->insertRow(d->commentRow, label, commentLabel);
    ++d->commentRow;

    int labelColumnWidth = 0;
    for (int row = 0; row < d->formLayout->rowCount(); ++row) {
        const QLayoutItem *item = d->formLayout->itemAt(row, QFormLayout::LabelRole);
        if (item && item->widget() && !item->widget()->isHidden()) {
            labelColumnWidth = std::max(labelColumnWidth, item->widget()->sizeHint().width());
        }
    }
    int gap = d->formLayout->horizontalSpacing();
    if (gap < 0) {
        gap = style()->combinedLayoutSpacing(QSizePolicy::Label, QSizePolicy::LineEdit, Qt::Horizontal, nullptr, this);
    }
    const QMargins formMargins = d->formLayout->contentsMargins();
    const int width = sizeHint().width() - formMargins.right() - gap - labelColumnWidth
        - style()->pixelMetric(QStyle::PM_LayoutLeftMargin, nullptr, this)
        - style()->pixelMetric(QStyle::PM_LayoutRightMargin, nullptr, this) - formMargins.left();
    // A narrow dialog leaves no room to reserve; a negative minimum would be an invalid size.
    if (width <= 0) {
        return;
    }
    for (int row = 0; row < d->formLayout->rowCount(); ++row) {
        const QLayoutItem *item = d->formLayout->itemAt(row, QFormLayout::FieldRole);
        auto *fieldLabel = item ? qobject_cast<QLabel *>(item->widget()) : nullptr;
        if (fieldLabel && fieldLabel->wordWrap()) {
            // An empty label has no height for any width (-1), which is not a size.
            fieldLabel->setMinimumSize(width, std::max(fieldLabel->heightForWidth(width), 0));
        }
    }
}

/*!
    Sets the user name; a non-empty name that is a known login also fills in its password.
*/
void VexoPasswordDialog::setUsername(const QString &username)
{
    d->userEdit->setText(username);
    if (username.isEmpty()) {
        return;
    }
    d->activated(username);
    if (d->userEdit->isVisibleTo(this)) {
        d->passEdit->setFocus();
    }
}

/*!
    Returns the text of the user name line (or of its combo box, with several known logins).
*/
QString VexoPasswordDialog::username() const
{
    return d->userEdit->text();
}

/*!
    Sets the text of the domain line to \a domain.
*/
void VexoPasswordDialog::setDomain(const QString &domain)
{
    d->domainEdit->setText(domain);
}

/*!
    Returns the text of the domain line.
*/
QString VexoPasswordDialog::domain() const
{
    return d->domainEdit->text();
}

/*!
    Fills in the password; in the OnlyNew reveal mode a password set this way cannot be shown.
*/
void VexoPasswordDialog::setPassword(const QString &password)
{
    d->passEdit->setPassword(password);
}

/*!
    Returns the password as typed or set.
*/
QString VexoPasswordDialog::password() const
{
    return d->passEdit->password();
}

/*!
    Makes the user name read-only when \a readOnly is true; the focus then moves on to the password.
*/
void VexoPasswordDialog::setUsernameReadOnly(bool readOnly)
{
    d->userEdit->setReadOnly(readOnly);
    if (readOnly && d->userEdit->hasFocus()) {
        d->passEdit->setFocus();
    }
}

/*!
    Checks the anonymous-login choice. Without the ShowAnonymousLogin flag, turning it on shows the
    choice with the password option disabled, so the user cannot leave anonymous login; turning it
    off again restores the plain password form.
*/
void VexoPasswordDialog::setAnonymousMode(bool anonymous)
{
    const bool forced = !(d->flags & ShowAnonymousLogin);
    if (forced) {
        d->anonymousRadioButton->setVisible(anonymous);
        d->usePasswordButton->setVisible(anonymous);
        d->usePasswordButton->setEnabled(!anonymous);
    }
    // Radio buttons of one group cannot be unchecked, only replaced by their partner.
    if (anonymous) {
        d->anonymousRadioButton->setChecked(true);
    } else {
        d->usePasswordButton->setChecked(true);
    }
}

/*!
    Returns whether anonymous login is chosen.
*/
bool VexoPasswordDialog::anonymousMode() const
{
    return d->anonymousRadioButton->isChecked();
}

/*!
    Checks the "Remember password" box when \a keep is true (default false).
*/
void VexoPasswordDialog::setKeepPassword(bool keep)
{
    d->keepCheckBox->setChecked(keep);
}

/*!
    Returns whether the "Remember password" box is checked, shown or not.
*/
bool VexoPasswordDialog::keepPassword() const
{
    return d->keepCheckBox->isChecked();
}

/*!
    Offers the user names of \a knownLogins (user name to password). One login is filled in at
    once; with several the user line becomes an editable combo box, and choosing a name fills in its
    password. A later call replaces the names.
*/
void VexoPasswordDialog::setKnownLogins(const QMap<QString, QString> &knownLogins)
{
    if (knownLogins.isEmpty()) {
        return;
    }
    // A single login is filled in and not kept: with nothing to choose from, no name is looked up later.
    if (knownLogins.size() == 1) {
        d->userEdit->setText(knownLogins.firstKey());
        setPassword(knownLogins.first());
        return;
    }
    if (!d->userEditCombo) {
        d->replaceUserEdit();
    }
    d->knownLogins = knownLogins;
    const QString userName = d->userEdit->text();
    d->userEditCombo->clear();
    d->userEditCombo->addItems(knownLogins.keys());
    d->userEditCombo->setEditText(userName);
    d->activated(userName);
    d->userEditCombo->setFocus();
}

/*!
    Shows a help button beside the user name that shows \a help as its What's This text.
*/
void VexoPasswordDialog::setUsernameContextHelp(const QString &help)
{
    d->userEditContextHelpButton->show();
    d->userEdit->setWhatsThis(help);
}

/*!
    Shows \a message in the dialog's error line and points at the field that \a type names: the
    field's label turns bold and the field gets focus (a password error also clears the password).
    FatalError leaves only Cancel usable. The marks stay until the next accept(). A very long
    message is shown cut.
*/
void VexoPasswordDialog::showErrorMessage(const QString &message, ErrorType type)
{
    d->errorMessage->setText(VexoBoundedArea::shownText(message, Qt::mightBeRichText(message)));
    if (d->errorMessage->isHidden()) {
        d->errorMessage->animatedShow();
    }
    QFont bold = font();
    bold.setWeight(QFont::Bold);
    switch (type) {
    case UsernameError:
        if (d->userEdit->isVisibleTo(this)) {
            d->userNameLabel->setFont(bold);
            d->userEdit->setFocus();
        }
        break;
    case DomainError:
        if (d->domainEdit->isVisibleTo(this)) {
            d->domainLabel->setFont(bold);
            d->domainEdit->setFocus();
        }
        break;
    case PasswordError:
        d->passwordLabel->setFont(bold);
        d->passEdit->clear();
        d->passEdit->setFocus();
        break;
    case FatalError:
        d->userNameLabel->setEnabled(false);
        d->userWidget()->setEnabled(false);
        d->passwordLabel->setEnabled(false);
        d->passEdit->setEnabled(false);
        d->keepCheckBox->setEnabled(false);
        d->buttonBox->button(QDialogButtonBox::Ok)->setEnabled(false);
        break;
    case UnknownError:
        break;
    }
    d->bodyArea->ensureWidgetVisible(d->errorMessage);
    adjustSize();
}

/*!
    Sets when the password field offers to show its text to \a mode (default OnlyNew).
*/
void VexoPasswordDialog::setRevealPasswordMode(VexoPassword::RevealMode mode)
{
    d->passEdit->setRevealPasswordMode(mode);
}

/*!
    Returns when the password field offers to show its text.
*/
VexoPassword::RevealMode VexoPasswordDialog::revealPasswordMode() const
{
    return d->passEdit->revealPasswordMode();
}

/*!
    The two-state form of setRevealPasswordMode(): \a available true means OnlyNew, false Never.
*/
void VexoPasswordDialog::setRevealPasswordAvailable(bool available)
{
    d->passEdit->setRevealPasswordAvailable(available);
}

/*!
    Returns false in Never reveal mode and true otherwise.
*/
bool VexoPasswordDialog::isRevealPasswordAvailable() const
{
    return d->passEdit->isRevealPasswordAvailable();
}

/*!
    Returns the dialog's OK and Cancel buttons, owned by the dialog, for adding buttons of one's own.
*/
QDialogButtonBox *VexoPasswordDialog::buttonBox() const
{
    return d->buttonBox;
}

/*!
    Clears the error marks and, on the next event-loop pass, asks checkPassword(); when it agrees,
    emits gotPassword() (and gotUsernameAndPassword() when the user line is shown) and closes. Any
    further accept() before that pass is folded into the pending one, so the result goes out once.
*/
void VexoPasswordDialog::accept()
{
    // Emptied but kept, so the fields stay where they are while the check runs and a new error
    // takes the same place.
    if (!d->errorMessage->isHidden()) {
        d->errorMessage->setText(QString());
    }
    if (!d->passwordLabel->isHidden()) {
        d->passwordLabel->setFont(font());
        d->userNameLabel->setFont(font());
        d->domainLabel->setFont(font());
    }
    if (d->acceptPending) {
        return;
    }
    d->acceptPending = true;
    // The check runs once the button's click is over, so an override may open dialogs of its own or
    // show an error without the button box still being inside its signal.
    QTimer::singleShot(0, this, [this] {
        d->acceptQueued();
    });
}

/*!
    Called before the result is handed out; return false to keep the dialog open, for instance
    after showing what was wrong with showErrorMessage(). The default accepts any input.
*/
bool VexoPasswordDialog::checkPassword()
{
    return true;
}
