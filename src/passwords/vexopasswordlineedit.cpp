#include "vexopasswordlineedit.h"

#include "vexolifetime_p.h"
#include "vexopaletteicon_p.h"

#include <QAction>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeySequence>
#include <QMenu>

class VexoPasswordLineEditPrivate
{
public:
    explicit VexoPasswordLineEditPrivate(VexoPasswordLineEdit *owner);

    void initialize();
    bool revealOffered() const;
    void updateActionVisibility(const QString &text);
    void toggleEchoMode();
    void hideRevealedPassword();
    void showContextMenu(const QPoint &pos);
    void updateActionText();
    void paletteChanged();
    const QIcon &visibleIcon();
    const QIcon &hiddenIcon();

    QIcon passwordVisibleIcon;
    QIcon passwordHiddenIcon;
    QLineEdit *passwordLineEdit = nullptr;
    QAction *toggleEchoModeAction = nullptr;
    bool revealPasswordAvailable = true;
    VexoPassword::RevealMode revealPasswordMode = VexoPassword::RevealMode::OnlyNew;
    VexoPasswordLineEdit *const q;
};

VexoPasswordLineEditPrivate::VexoPasswordLineEditPrivate(VexoPasswordLineEdit *owner)
    : q(owner)
{
}

void VexoPasswordLineEditPrivate::initialize()
{
    auto *mainLayout = new QHBoxLayout(q);
    mainLayout->setObjectName(QStringLiteral("mainlayout"));
    mainLayout->setContentsMargins(0, 0, 0, 0);

    passwordLineEdit = new QLineEdit(q);
    passwordLineEdit->setObjectName(QStringLiteral("passwordlineedit"));
    passwordLineEdit->setEchoMode(QLineEdit::Password);
    passwordLineEdit->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(passwordLineEdit, &QWidget::customContextMenuRequested, q, [this](const QPoint &pos) {
        showContextMenu(pos);
    });
    QObject::connect(passwordLineEdit, &QLineEdit::textChanged, q, &VexoPasswordLineEdit::passwordChanged);

    q->setFocusProxy(passwordLineEdit);
    q->setFocusPolicy(passwordLineEdit->focusPolicy());
    mainLayout->addWidget(passwordLineEdit);

    toggleEchoModeAction = passwordLineEdit->addAction(hiddenIcon(), QLineEdit::TrailingPosition);
    toggleEchoModeAction->setObjectName(QStringLiteral("visibilityAction"));
    toggleEchoModeAction->setVisible(false);
    // The texts of the reveal action are filed under the shared "QObject" context, where the
    // catalogues keep them for every password field.
    toggleEchoModeAction->setToolTip(
        QCoreApplication::translate("QObject", "Change the visibility of the password", "@info:tooltip"));
    // Only while this field has the focus, so that several password fields in one window do not
    // fight over the key.
    toggleEchoModeAction->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_H));
    toggleEchoModeAction->setShortcutContext(Qt::WidgetShortcut);
    updateActionText();
    QObject::connect(toggleEchoModeAction, &QAction::triggered, q, [this] {
        toggleEchoMode();
    });
    VexoPaletteIcon::whenPaletteChanges(passwordLineEdit, [this] {
        paletteChanged();
    });
    QObject::connect(passwordLineEdit, &QLineEdit::textChanged, q, [this](const QString &text) {
        updateActionVisibility(text);
    });
}

const QIcon &VexoPasswordLineEditPrivate::visibleIcon()
{
    if (passwordVisibleIcon.isNull()) {
        passwordVisibleIcon = VexoPaletteIcon::icon(QStringLiteral("hint"), QStringLiteral(":/icons/hint.svg"),
                                                    passwordLineEdit->palette(), QPalette::Text);
    }
    return passwordVisibleIcon;
}

const QIcon &VexoPasswordLineEditPrivate::hiddenIcon()
{
    if (passwordHiddenIcon.isNull()) {
        passwordHiddenIcon = VexoPaletteIcon::icon(QStringLiteral("visibility"), QStringLiteral(":/icons/visibility.svg"),
                                                   passwordLineEdit->palette(), QPalette::Text);
    }
    return passwordHiddenIcon;
}

bool VexoPasswordLineEditPrivate::revealOffered() const
{
    return revealPasswordMode != VexoPassword::RevealMode::Never && revealPasswordAvailable;
}

// Once shown, the action stays while the text is in the clear, even when the text is erased, so the
// user can always hide it again.
void VexoPasswordLineEditPrivate::updateActionVisibility(const QString &text)
{
    toggleEchoModeAction->setVisible(revealOffered()
                                     && (passwordLineEdit->echoMode() == QLineEdit::Normal || !text.isEmpty()));
}

void VexoPasswordLineEditPrivate::toggleEchoMode()
{
    switch (passwordLineEdit->echoMode()) {
    case QLineEdit::Password:
        passwordLineEdit->setEchoMode(QLineEdit::Normal);
        toggleEchoModeAction->setIcon(visibleIcon());
        break;
    case QLineEdit::Normal:
        passwordLineEdit->setEchoMode(QLineEdit::Password);
        toggleEchoModeAction->setIcon(hiddenIcon());
        break;
    default:
        break;
    }
    updateActionText();
    Q_EMIT q->echoModeChanged(passwordLineEdit->echoMode());
}

// The text is what the menu shows and what assistive technology reads for the icon-only button.
void VexoPasswordLineEditPrivate::updateActionText()
{
    toggleEchoModeAction->setText(passwordLineEdit->echoMode() == QLineEdit::Password
                                      ? QCoreApplication::translate("QObject", "Show Password", "@action:inmenu")
                                      : QCoreApplication::translate("QObject", "Hide Password", "@action:inmenu"));
}

// The icons are drawn in the field's text colour, so they are drawn again in the new one.
void VexoPasswordLineEditPrivate::paletteChanged()
{
    passwordVisibleIcon = QIcon();
    passwordHiddenIcon = QIcon();
    toggleEchoModeAction->setIcon(passwordLineEdit->echoMode() == QLineEdit::Normal ? visibleIcon() : hiddenIcon());
}

// Without the action the user could not hide a revealed text again, so it must not stay revealed.
void VexoPasswordLineEditPrivate::hideRevealedPassword()
{
    if (passwordLineEdit->echoMode() == QLineEdit::Normal && !revealOffered()) {
        toggleEchoMode();
    }
}

void VexoPasswordLineEditPrivate::showContextMenu(const QPoint &pos)
{
    QMenu *menu = passwordLineEdit->createStandardContextMenu();
    if (!menu) {
        return;
    }
    if (toggleEchoModeAction->isVisible()) {
        menu->addSeparator();
        updateActionText();
        menu->addAction(toggleEchoModeAction);
    }
    menu->exec(passwordLineEdit->mapToGlobal(pos));
    delete menu;
}

/*!
    \class VexoPasswordLineEdit vexopasswordlineedit.h
    A line edit for passwords with a trailing action that shows or hides the typed text.

    Whether the action is offered depends on the reveal mode (OnlyNew by default): a password set by
    the program through setPassword() cannot be revealed in that mode, while one that the user types
    into an empty or program-cleared field can. The widget never leaves a text in the clear once the
    action is withdrawn: it returns to password echo instead.

    While the field has the focus, Ctrl+Shift+H triggers the action, as does its entry in the
    context menu. Without an icon theme the action's icons are the library's own, drawn in the
    field's text colour. The inner line edit (object name "passwordlineedit") is the focus proxy and
    starts in password echo, with no clear button.
*/

/*!
    Builds an empty password field under \a parent, in OnlyNew reveal mode.
*/
VexoPasswordLineEdit::VexoPasswordLineEdit(QWidget *parent)
    : QWidget(parent)
    , d(std::make_unique<VexoPasswordLineEditPrivate>(this))
{
    d->initialize();
}

VexoPasswordLineEdit::~VexoPasswordLineEdit()
{
    VexoPrivate::deleteChildren(this);
}

/*!
    Replaces the text. In OnlyNew mode a non-empty password set this way cannot be revealed, nor can
    anything typed over it, until an empty password is set; a revealed field returns to password echo.
*/
void VexoPasswordLineEdit::setPassword(const QString &password)
{
    if (password == d->passwordLineEdit->text()) {
        return;
    }
    if (d->revealPasswordMode == VexoPassword::RevealMode::OnlyNew) {
        d->revealPasswordAvailable = password.isEmpty();
    }
    d->hideRevealedPassword();
    d->passwordLineEdit->setText(password);
}

/*!
    \property VexoPasswordLineEdit::password
    The text of the field, empty at first. Notified by passwordChanged(), for the user's edits and
    the program's alike.
*/

/*!
    \property VexoPasswordLineEdit::clearButtonEnabled
    Whether the field shows a button that empties it, default false. Has no change signal.
*/

/*!
    \property VexoPasswordLineEdit::echoMode
    How the field shows its text, QLineEdit::Password at first. Notified by echoModeChanged() when
    the user reveals or hides the text; setEchoMode() stays silent.
*/

/*!
    \fn void VexoPasswordLineEdit::echoModeChanged(QLineEdit::EchoMode echoMode)
    Emitted when the reveal action (or a withdrawn reveal) switches the field to \a echoMode.
*/

/*!
    \fn void VexoPasswordLineEdit::passwordChanged(const QString &password)
    Emitted with the new \a password whenever the text changes, by typing or by setPassword().
*/

/*!
    Returns the text of the field.
*/
QString VexoPasswordLineEdit::password() const
{
    return d->passwordLineEdit->text();
}

/*!
    Empties the field. Unlike setPassword(QString()), this keeps a program-set password's "not
    revealable" mark, so what the user types next stays hidden too.
*/
void VexoPasswordLineEdit::clear()
{
    d->passwordLineEdit->clear();
}

/*!
    Shows a button that empties the field when \a enabled is true.
*/
void VexoPasswordLineEdit::setClearButtonEnabled(bool enabled)
{
    d->passwordLineEdit->setClearButtonEnabled(enabled);
}

/*!
    Returns whether the field shows its clear button.
*/
bool VexoPasswordLineEdit::isClearButtonEnabled() const
{
    return d->passwordLineEdit->isClearButtonEnabled();
}

/*!
    Sets the inner line edit's echo mode directly: unlike the reveal action, this neither emits
    echoModeChanged() nor changes the action's icon.
*/
void VexoPasswordLineEdit::setEchoMode(QLineEdit::EchoMode mode)
{
    // Silent on purpose: echoModeChanged() stands for the user's reveal, and listeners such as the
    // new-password widget drop their verification line on it, which a program's choice must not do.
    d->passwordLineEdit->setEchoMode(mode);
    d->updateActionText();
}

/*!
    Returns the echo mode of the inner line edit.
*/
QLineEdit::EchoMode VexoPasswordLineEdit::echoMode() const
{
    return d->passwordLineEdit->echoMode();
}

/*!
    Makes the field read-only when \a readOnly is true (default false); the reveal action stays
    usable.
*/
void VexoPasswordLineEdit::setReadOnly(bool readOnly)
{
    d->passwordLineEdit->setReadOnly(readOnly);
}

/*!
    Returns whether the field is read-only.
*/
bool VexoPasswordLineEdit::isReadOnly() const
{
    return d->passwordLineEdit->isReadOnly();
}

/*!
    Sets when the reveal action is offered to \a mode (default OnlyNew). A mode that withdraws the
    action returns a revealed text to password echo.
*/
void VexoPasswordLineEdit::setRevealPasswordMode(VexoPassword::RevealMode mode)
{
    d->revealPasswordMode = mode;
    d->hideRevealedPassword();
    d->updateActionVisibility(d->passwordLineEdit->text());
}

/*!
    Returns when the reveal action is offered.
*/
VexoPassword::RevealMode VexoPasswordLineEdit::revealPasswordMode() const
{
    return d->revealPasswordMode;
}

/*!
    The two-state form of setRevealPasswordMode(): true means OnlyNew, false means Never.
*/
void VexoPasswordLineEdit::setRevealPasswordAvailable(bool available)
{
    setRevealPasswordMode(available ? VexoPassword::RevealMode::OnlyNew : VexoPassword::RevealMode::Never);
}

/*!
    Returns false in Never mode and true otherwise, even while a program-set password keeps the
    action hidden.
*/
bool VexoPasswordLineEdit::isRevealPasswordAvailable() const
{
    return d->revealPasswordMode != VexoPassword::RevealMode::Never;
}

/*!
    The action that toggles the echo mode; callers may change its texts or icons.
*/
QAction *VexoPasswordLineEdit::toggleEchoModeAction() const
{
    return d->toggleEchoModeAction;
}

/*!
    Returns the inner line edit, owned by this widget, for settings this class does not forward.
*/
QLineEdit *VexoPasswordLineEdit::lineEdit() const
{
    return d->passwordLineEdit;
}
