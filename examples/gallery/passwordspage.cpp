/*
 * Builds the gallery page for the password widgets from three independent group boxes: line edits
 * that differ in reveal mode, a live new-password widget, and buttons that open the login and
 * new-password dialogs. Each group keeps its own widgets and connects them with lambdas that hold
 * plain pointers, so the builder functions can return while the handlers go on working. The
 * dialogs are created on each click, report through signals to a label beside their button, and
 * delete themselves when closed.
 */
#include "gallerypages.h"

#include <VexoNewPasswordDialog>
#include <VexoNewPasswordWidget>
#include <VexoPasswordDialog>
#include <VexoPasswordLineEdit>

#include <QCoreApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMap>
#include <QMetaEnum>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{
// The context the page's texts are translated in.
class PasswordsPage
{
    Q_DECLARE_TR_FUNCTIONS(PasswordsPage)
};
// The login of the demonstration: only this user and password get through, anything else shows the
// dialog's error line. A real application asks its server instead.
const QString demoUser = QStringLiteral("alice");
// Used both by the check in DemoLoginDialog and by the known logins in createDialogGroup, so
// picking the first known login there matches as long as both read these constants.
const QString demoPassword = QStringLiteral("open sesame");

// Replaces just the password check of the base dialog; prompt, known logins and result handling
// are set up from outside by createDialogGroup.
class DemoLoginDialog : public VexoPasswordDialog
{
public:
    // The flags ask for a user name line and a keep-password choice; the latter arrives as the
    // last argument of gotUsernameAndPassword.
    explicit DemoLoginDialog(QWidget *parent)
        : VexoPasswordDialog(parent, ShowUsernameLine | ShowKeepPassword)
    {
    }

protected:
    bool checkPassword() override
    {
        // Both parts must match exactly, including upper and lower case, so a user name of "Alice"
        // is refused.
        if (username() == demoUser && password() == demoPassword) {
            return true;
        }
        // The same text covers a wrong name and a wrong password, so the user is not told which
        // one failed. It is set before returning because the caller learns nothing but true or
        // false.
        showErrorMessage(PasswordsPage::tr("Wrong user name or password."), PasswordError);
        return false;
    }
};

QGroupBox *createLineEditGroup()
{
    auto *group = new QGroupBox(PasswordsPage::tr("Password line edit, one per reveal mode"));
    auto *form = new QFormLayout(group);
    form->addRow(new QLabel(PasswordsPage::tr("Type, then click the eye or press Ctrl+Shift+H to show or hide the password.")));

    // No mode is set here, so this edit shows the default behaviour. The two buttons let a user
    // compare a password set by the program with one typed by hand.
    auto *onlyNew = new VexoPasswordLineEdit;
    auto *fill = new QPushButton(PasswordsPage::tr("Fill in by the program"));
    auto *clear = new QPushButton(PasswordsPage::tr("Clear by the program"));
    QObject::connect(fill, &QPushButton::clicked, onlyNew, [onlyNew] {
        onlyNew->setPassword(QStringLiteral("stored password"));
    });
    // Clearing goes through the same setter as filling, with an empty string.
    QObject::connect(clear, &QPushButton::clicked, onlyNew, [onlyNew] {
        onlyNew->setPassword(QString());
    });
    auto *onlyNewRow = new QHBoxLayout;
    onlyNewRow->addWidget(onlyNew, 1);
    onlyNewRow->addWidget(fill);
    onlyNewRow->addWidget(clear);
    form->addRow(PasswordsPage::tr("Only new (type to reveal):"), onlyNewRow);

    auto *never = new VexoPasswordLineEdit;
    never->setRevealPasswordMode(VexoPassword::RevealMode::Never);
    form->addRow(PasswordsPage::tr("Never:"), never);

    auto *always = new VexoPasswordLineEdit;
    always->setRevealPasswordMode(VexoPassword::RevealMode::Always);
    // Filled in by the program before the user types anything, as a contrast to the first edit
    // after its fill button was pressed.
    always->setPassword(QStringLiteral("filled in, yet revealable"));
    always->setClearButtonEnabled(true);
    form->addRow(PasswordsPage::tr("Always:"), always);
    return group;
}

QGroupBox *createNewPasswordGroup()
{
    auto *group = new QGroupBox(PasswordsPage::tr("New-password widget (at least 4 characters)"));
    auto *layout = new QVBoxLayout(group);
    auto *widget = new VexoNewPasswordWidget;
    widget->setMinimumPasswordLength(4);
    widget->setPasswordStrengthWarningLevel(40);
    auto *status = new QLabel;
    // The bar is an inner part of the widget and is found by object name. The name must stay equal
    // to the one the widget gives its bar, because showStatus reads the value from it.
    auto *bar = widget->findChild<QProgressBar *>(QStringLiteral("strengthBar"));
    // Reads the current state afresh instead of taking signal arguments, so one lambda can serve
    // two signals with different parameters as well as the direct call below.
    auto showStatus = [widget, status, bar] {
        const QMetaEnum statuses = QMetaEnum::fromType<VexoNewPasswordWidget::PasswordStatus>();
        status->setText(PasswordsPage::tr("Status: %1, strength %2 of 100")
                            .arg(QLatin1String(statuses.valueToKey(widget->passwordStatus())))
                            .arg(bar->value()));
    };
    QObject::connect(widget, &VexoNewPasswordWidget::passwordStatusChanged, status, showStatus);
    // The strength can move while the status stays the same, so listening to the status alone
    // could leave an old number in the label.
    QObject::connect(bar, &QProgressBar::valueChanged, status, showStatus);
    // Fills the label for the starting state, before either signal has had a reason to fire.
    showStatus();
    layout->addWidget(widget);
    layout->addWidget(status);
    return group;
}

QGroupBox *createDialogGroup()
{
    auto *group = new QGroupBox(PasswordsPage::tr("Dialogs"));
    auto *layout = new QVBoxLayout(group);

    auto *loginRow = new QHBoxLayout;
    auto *login = new QPushButton(PasswordsPage::tr("Log in…"));
    auto *loginResult = new QLabel(PasswordsPage::tr("Known logins: alice (right password) and bob (wrong one)."));
    loginRow->addWidget(login);
    loginRow->addWidget(loginResult, 1);
    layout->addLayout(loginRow);
    // A new dialog per click starts without the input of the previous one. The group is its
    // parent, so it is also cleaned up if the page goes away while it is open.
    QObject::connect(login, &QPushButton::clicked, group, [group, loginResult] {
        auto *dialog = new DemoLoginDialog(group);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->setPrompt(PasswordsPage::tr("Log in to <b>the gallery</b>. Choose a known login or type one."));
        dialog->addCommentLine(PasswordsPage::tr("Server:"), QStringLiteral("gallery.example"));
        // Maps user names to passwords. The first entry passes checkPassword; bob's is there to
        // fail and bring up the error line.
        dialog->setKnownLogins({{demoUser, demoPassword}, {QStringLiteral("bob"), QStringLiteral("not the password")}});
        // The password argument is left unnamed because the label shows just the user and the keep
        // choice, as in "Logged in as alice; remember password: no".
        QObject::connect(dialog, &VexoPasswordDialog::gotUsernameAndPassword, loginResult,
                         [loginResult](const QString &user, const QString &, bool keep) {
                             loginResult->setText(PasswordsPage::tr("Logged in as %1; remember password: %2")
                                                      .arg(user, keep ? PasswordsPage::tr("yes") : PasswordsPage::tr("no")));
                         });
        // Returns at once and leaves the dialog modal to its window, so the connection has to be
        // in place before this call and the result arrives through the signal.
        dialog->open();
    });

    auto *newRow = new QHBoxLayout;
    auto *choose = new QPushButton(PasswordsPage::tr("Choose a new password…"));
    auto *newResult = new QLabel(PasswordsPage::tr("At least 6 characters; weak ones ask first."));
    newRow->addWidget(choose);
    newRow->addWidget(newResult, 1);
    layout->addLayout(newRow);
    QObject::connect(choose, &QPushButton::clicked, group, [group, newResult] {
        auto *dialog = new VexoNewPasswordDialog(group);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->setWindowTitle(PasswordsPage::tr("New Password"));
        dialog->setPrompt(PasswordsPage::tr("Choose a password for the gallery account."));
        // Both limits are stricter here than in the embedded widget, which asks for 4 characters
        // and warns below a level of 40. The hint beside the button repeats the 6, so the two must
        // be changed together.
        dialog->setMinimumPasswordLength(6);
        dialog->setPasswordStrengthWarningLevel(50);
        // Puts the length in the label instead of the password itself. size() counts UTF-16 units,
        // so a character outside the basic plane, such as an emoji, adds 2.
        QObject::connect(dialog, &VexoNewPasswordDialog::newPassword, newResult, [newResult](const QString &password) {
            newResult->setText(PasswordsPage::tr("A new password of %1 characters was chosen.").arg(password.size()));
        });
        dialog->open();
    });
    return group;
}
}

// The password family: the line edit in each reveal mode, the new-password widget live, and the two
// dialogs one click away.
QWidget *createPasswordsPage()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(createLineEditGroup());
    layout->addWidget(createNewPasswordGroup());
    layout->addWidget(createDialogGroup());
    // The stretch takes the spare height, which keeps the groups from being pulled apart in a tall
    // window.
    layout->addStretch(1);
    return page;
}
