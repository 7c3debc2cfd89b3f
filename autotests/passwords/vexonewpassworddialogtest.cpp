/*
 * Plays the user in front of VexoNewPasswordDialog and checks what the dialog says and hands out.
 * Key strokes go into the password and verification fields, found by object name, and the tests
 * then read the status bar, the OK button, the newPassword signal and password(). CheckingDialog
 * is used where a test has to see or steer checkPassword(), and the question about weak passwords
 * is answered from a callback while its message box is open. The message recorder is installed
 * before the first test, and no window may be left visible after a test.
 */
#include "vexotestsupport.h"

#include "passwordtestmessages.h"

#include <VexoMessageWidget>
#include <VexoNewPasswordDialog>
#include <VexoNewPasswordWidget>
#include <VexoPasswordLineEdit>

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTranslator>
#include <QSignalSpy>

namespace
{
// Makes the last step before acceptance visible: the passwords the dialog submits land in checked,
// and refuse decides the answer. The using-declaration gives the tests public access to
// checkAndGetPassword().
class CheckingDialog : public VexoNewPasswordDialog
{
public:
    bool refuse = false;
    QStringList checked;

    using VexoNewPasswordDialog::checkAndGetPassword;

protected:
    // The password is recorded before the answer is given, so a refused one is listed too. An
    // empty list therefore proves that the dialog stopped before asking.
    bool checkPassword(const QString &password) override
    {
        checked.append(password);
        return !refuse;
    }
};

// Sends key events, so the dialog reacts to each character as it comes. The password goes first
// and the verification second; a test then reads the status left by the last key. An empty string
// sends nothing. The lookups are not checked, so both object names must exist in the dialog.
void type(VexoNewPasswordDialog &dialog, const QString &password, const QString &verification)
{
    QTest::keyClicks(dialog.findChild<VexoPasswordLineEdit *>(QStringLiteral("linePassword"))->lineEdit(), password);
    QTest::keyClicks(dialog.findChild<QLineEdit *>(QStringLiteral("lineVerifyPassword")), verification);
}

VexoMessageWidget *statusBar(const VexoNewPasswordDialog &dialog)
{
    return dialog.findChild<VexoMessageWidget *>(QStringLiteral("statusMsgWidget"));
}

QPushButton *okButton(const VexoNewPasswordDialog &dialog)
{
    return dialog.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok);
}
}

class VexoNewPasswordDialogTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void freshDialogShowsNoStatus();
    void statusWaitsForTheUser();
    void statusMessages_data();
    void statusMessages();
    void tooShortMessageFollowsMinimum();
    void acceptRefusesUnusablePasswords_data();
    void acceptRefusesUnusablePasswords();
    void weakPasswordNeedsConfirmation_data();
    void weakPasswordNeedsConfirmation();
    void checkPasswordHasTheLastWord();
    void nullPasswordTargetIsRefused();
    void germanDialogHasGermanButtons();
    void longPromptStaysOnTheScreen_data();
    void longPromptStaysOnTheScreen();
};

void VexoNewPasswordDialogTest::initTestCase()
{
    PasswordTestMessages::install();
}

// Runs after each test function and each data row. The dialogs are local variables and already
// destroyed by then, so a window still visible here was left behind by something else, such as an
// unanswered message box.
void VexoNewPasswordDialogTest::cleanup()
{
    QVERIFY(VexoTest::visibleTopLevelWidgets().isEmpty());
}

void VexoNewPasswordDialogTest::freshDialogShowsNoStatus()
{
    VexoNewPasswordDialog dialog;
    QCOMPARE(dialog.objectName(), QStringLiteral("VexoNewPasswordDialog"));
    // The dialog is not shown here, so isVisible() would be false for its children in any case.
    // isHidden() looks at the widget's own state and still tells whether the bar would appear.
    QVERIFY(statusBar(dialog)->isHidden());
    QVERIFY(okButton(dialog)->isEnabled());
    QVERIFY(dialog.password().isEmpty());
    dialog.setPrompt(QStringLiteral("Choose wisely"));
    QCOMPARE(dialog.prompt(), QStringLiteral("Choose wisely"));
}

void VexoNewPasswordDialogTest::statusWaitsForTheUser()
{
    VexoNewPasswordDialog dialog;
    dialog.setAllowEmptyPasswords(false);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    auto *passwordLine = dialog.findChild<VexoPasswordLineEdit *>(QStringLiteral("linePassword"))->lineEdit();
    QCOMPARE(QApplication::focusWidget(), passwordLine);
    QVERIFY2(statusBar(dialog)->isHidden(), "nothing is said about an empty password before the user typed");
    QVERIFY(!okButton(dialog)->isEnabled());

    // From here on the two fields differ, which keeps OK disabled but is not yet a reason to
    // complain to the user.
    QTest::keyClicks(passwordLine, QStringLiteral("abc"));
    QVERIFY2(statusBar(dialog)->isHidden(), "no mismatch is told before the verification has text");
    QVERIFY(!okButton(dialog)->isEnabled());

    QTest::keyClicks(dialog.findChild<QLineEdit *>(QStringLiteral("lineVerifyPassword")), QStringLiteral("x"));
    QVERIFY(!statusBar(dialog)->isHidden());
    QCOMPARE(statusBar(dialog)->text(), QStringLiteral("Passwords do not match."));
    dialog.reject();
}

void VexoNewPasswordDialogTest::statusMessages_data()
{
    QTest::addColumn<int>("minimum");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("verification");
    QTest::addColumn<QString>("message");
    QTest::addColumn<VexoMessageWidget::MessageType>("messageType");
    QTest::addColumn<bool>("okEnabled");

    // The \b is typed as Backspace, so the field is empty again after two keys. Unlike a field
    // never touched, this one gets the warning.
    QTest::newRow("emptied") << 1 << QStringLiteral("a\b") << QString() << QStringLiteral("Password is empty.")
                           << VexoMessageWidget::Warning << false;
    QTest::newRow("too short") << 5 << QStringLiteral("abc") << QStringLiteral("abc")
                               << QStringLiteral("Password must be at least 5 character(s) long.")
                               << VexoMessageWidget::Error << false;
    // ab is a correct beginning of abc, yet the dialog already reports a mismatch and keeps OK
    // disabled.
    QTest::newRow("not verified") << 0 << QStringLiteral("abc") << QStringLiteral("ab")
                                  << QStringLiteral("Passwords do not match.") << VexoMessageWidget::Warning << false;
    QTest::newRow("match") << 0 << QStringLiteral("Ae1!") << QStringLiteral("Ae1!") << QStringLiteral("Passwords match.")
                           << VexoMessageWidget::Positive << true;
}

void VexoNewPasswordDialogTest::statusMessages()
{
    QFETCH(int, minimum);
    QFETCH(QString, password);
    QFETCH(QString, verification);
    QFETCH(QString, message);
    QFETCH(VexoMessageWidget::MessageType, messageType);
    QFETCH(bool, okEnabled);

    VexoNewPasswordDialog dialog;
    dialog.setMinimumPasswordLength(minimum);
    type(dialog, password, verification);

    QVERIFY(statusBar(dialog)->isVisibleTo(&dialog));
    QCOMPARE(statusBar(dialog)->text(), message);
    QCOMPARE(statusBar(dialog)->messageType(), messageType);
    QCOMPARE(okButton(dialog)->isEnabled(), okEnabled);
}

void VexoNewPasswordDialogTest::tooShortMessageFollowsMinimum()
{
    VexoNewPasswordDialog dialog;
    dialog.setMinimumPasswordLength(5);
    type(dialog, QStringLiteral("abc"), QStringLiteral("abc"));
    QCOMPARE(statusBar(dialog)->text(), QStringLiteral("Password must be at least 5 character(s) long."));
    // No key is pressed between the setter and the check: a new minimum judges the typed text
    // again at once. The 3 characters fail against 5 and 6, and pass once -2 has been stored as 0.
    dialog.setMinimumPasswordLength(6);
    QCOMPARE(statusBar(dialog)->text(), QStringLiteral("Password must be at least 6 character(s) long."));
    dialog.setMinimumPasswordLength(-2);
    QCOMPARE(dialog.minimumPasswordLength(), 0);
    QCOMPARE(statusBar(dialog)->text(), QStringLiteral("Passwords match."));
}

void VexoNewPasswordDialogTest::acceptRefusesUnusablePasswords_data()
{
    QTest::addColumn<int>("minimum");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("verification");

    QTest::newRow("empty") << 1 << QString() << QString();
    QTest::newRow("too short") << 5 << QStringLiteral("Ae1!") << QStringLiteral("Ae1!");
    QTest::newRow("not verified") << 0 << QStringLiteral("Ae1!") << QStringLiteral("Ae1?");
}

void VexoNewPasswordDialogTest::acceptRefusesUnusablePasswords()
{
    QFETCH(int, minimum);
    QFETCH(QString, password);
    QFETCH(QString, verification);

    CheckingDialog dialog;
    dialog.setMinimumPasswordLength(minimum);
    type(dialog, password, verification);
    QSignalSpy spy(&dialog, &VexoNewPasswordDialog::newPassword);
    dialog.show();
    // Called by code, which the disabled OK button does not stop.
    dialog.accept();

    QVERIFY(dialog.isVisible());
    QCOMPARE(spy.count(), 0);
    // The dialog turns the password down by its own rules before checkPassword() gets to see it.
    QVERIFY(dialog.checked.isEmpty());
    QVERIFY(dialog.password().isEmpty());
    dialog.reject();
}

void VexoNewPasswordDialogTest::weakPasswordNeedsConfirmation_data()
{
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("yes") << QMessageBox::Yes << true;
    QTest::newRow("no") << QMessageBox::No << false;
}

void VexoNewPasswordDialogTest::weakPasswordNeedsConfirmation()
{
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(bool, accepted);

    VexoNewPasswordDialog dialog;
    // aaaa stays below a level of 99, so its status is weak. That alone does not disable OK; the
    // question comes when the user presses it.
    dialog.setPasswordStrengthWarningLevel(99);
    type(dialog, QStringLiteral("aaaa"), QStringLiteral("aaaa"));
    QCOMPARE(dialog.findChild<VexoNewPasswordWidget *>()->passwordStatus(), VexoNewPasswordWidget::WeakPassword);
    QVERIFY(okButton(dialog)->isEnabled());
    QSignalSpy spy(&dialog, &VexoNewPasswordDialog::newPassword);
    dialog.show();

    QString title;
    // The callback has to be set up before the click, because the box is opened and answered
    // within click(). The title is copied out for comparison once the box is gone. If no box
    // appeared, it would stay empty and the comparison would fail.
    VexoTest::whenModal([&](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        QVERIFY(box);
        title = box->windowTitle();
        QVERIFY(!box->defaultButton() || box->defaultButton() == box->button(QMessageBox::Yes)
                || box->defaultButton() == box->button(QMessageBox::No));
        box->button(answer)->click();
    });
    okButton(dialog)->click();

    QCOMPARE(title, QStringLiteral("Low Password Strength"));
    // Yes emits the password once and closes the dialog. No leaves it open, with nothing emitted
    // and password() still empty.
    QCOMPARE(spy.count(), accepted ? 1 : 0);
    QCOMPARE(dialog.isVisible(), !accepted);
    QCOMPARE(dialog.password(), accepted ? QStringLiteral("aaaa") : QString());
    // result() is read before the final reject(), which would set it to Rejected.
    if (accepted) {
        QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("aaaa"));
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }
    dialog.reject();
}

void VexoNewPasswordDialogTest::checkPasswordHasTheLastWord()
{
    CheckingDialog dialog;
    dialog.refuse = true;
    type(dialog, QStringLiteral("Ae1!x"), QStringLiteral("Ae1!x"));
    QSignalSpy spy(&dialog, &VexoNewPasswordDialog::newPassword);
    dialog.show();
    okButton(dialog)->click();
    QCOMPARE(dialog.checked, QStringList{QStringLiteral("Ae1!x")});
    QVERIFY(dialog.isVisible());
    QCOMPARE(spy.count(), 0);

    // The same text is still in both fields and is submitted a second time; now it goes through.
    dialog.refuse = false;
    okButton(dialog)->click();
    QCOMPARE(spy.count(), 1);
    QCOMPARE(dialog.password(), QStringLiteral("Ae1!x"));
}

void VexoNewPasswordDialogTest::nullPasswordTargetIsRefused()
{
    CheckingDialog dialog;
    type(dialog, QStringLiteral("Ae1!x"), QStringLiteral("Ae1!x"));
    // The expected warning has to be announced before the call. It reaches the test library
    // because the recorder passes on what it does not filter out.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("checkAndGetPassword: no string")));
    QVERIFY(!dialog.checkAndGetPassword(nullptr));
    QVERIFY(dialog.checked.isEmpty());
}

void VexoNewPasswordDialogTest::germanDialogHasGermanButtons()
{
    QTranslator german;
    QVERIFY(german.load(QStringLiteral(VEXO_GERMAN_CATALOGUE)));
    // The catalogue has to be in place before the dialog is built and while the box opens, since
    // that is when the buttons get their texts.
    QCoreApplication::installTranslator(&german);
    VexoNewPasswordDialog dialog;
    dialog.setPasswordStrengthWarningLevel(99);
    type(dialog, QStringLiteral("aaaa"), QStringLiteral("aaaa"));
    dialog.show();
    QStringList answers;
    VexoTest::whenModal([&](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        QVERIFY(box);
        answers = QStringList{box->button(QMessageBox::Yes)->text(), box->button(QMessageBox::No)->text()};
        box->button(QMessageBox::No)->click();
    });
    okButton(dialog)->click();
    QCoreApplication::removeTranslator(&german);

    QCOMPARE(answers, (QStringList{QStringLiteral("&Ja"), QStringLiteral("&Nein")}));
    QCOMPARE(okButton(dialog)->text(), QStringLiteral("&OK"));
    QCOMPARE(dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel)->text(), QStringLiteral("&Abbrechen"));
    dialog.reject();
}

void VexoNewPasswordDialogTest::longPromptStaysOnTheScreen_data()
{
    QTest::addColumn<QString>("prompt");
    // 1024 * 1024 / 5 is 209715, which makes 1048575 characters with a space after each word to
    // wrap at. The second row is one character longer and has no place to break.
    QTest::newRow("words") << QStringLiteral("word ").repeated(1024 * 1024 / 5);
    QTest::newRow("one line") << QString(1024 * 1024, QLatin1Char('x'));
}

void VexoNewPasswordDialogTest::longPromptStaysOnTheScreen()
{
    QFETCH(QString, prompt);
    VexoNewPasswordDialog dialog;
    dialog.setPrompt(prompt);
    QCOMPARE(dialog.prompt(), prompt);
    type(dialog, QStringLiteral("abc"), QStringLiteral("abd"));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    const QRect available = dialog.screen()->availableGeometry();
    QVERIFY2(dialog.frameGeometry().width() <= available.width() && dialog.frameGeometry().height() <= available.height(),
             qPrintable(QStringLiteral("%1 x %2 on a screen of %3 x %4")
                            .arg(dialog.frameGeometry().width())
                            .arg(dialog.frameGeometry().height())
                            .arg(available.width())
                            .arg(available.height())));
    // The corner is mapped into the dialog's coordinates because the button sits in a button box
    // of its own. A dialog that fits the screen but pushes OK past its edge would fail here.
    QVERIFY(dialog.rect().contains(okButton(dialog)->mapTo(&dialog, okButton(dialog)->rect().bottomRight())));
    dialog.reject();
}

VEXO_TEST_MAIN(VexoNewPasswordDialogTest)
#include "vexonewpassworddialogtest.moc"
