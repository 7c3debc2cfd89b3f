/*
 * Covers VexoPasswordDialog from its flags to the signals that hand out the password. The tests
 * fill the fields through setters or key strokes, press OK, and compare what gotPassword and
 * gotUsernameAndPassword deliver. accept() only starts this: the check and the signals come once
 * the event loop runs, which is why the tests wait with QTRY macros and why a dialog can be
 * deleted in between. Other tests look at the form itself, with its known logins, anonymous mode,
 * error marks, comment lines, very long texts, icons and translation.
 */
#include "vexotestsupport.h"

#include "passwordtestmessages.h"

#include <VexoPasswordDialog>
#include <VexoPasswordLineEdit>
#include <VexoMessageWidget>

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTranslator>
#include <QSignalSpy>
#include <QWhatsThis>

using Flags = VexoPasswordDialog::VexoPasswordDialogFlags;

namespace
{
// Records what the dialog looked like when it asked for the check, and refuses when told to.
class CheckingDialog : public VexoPasswordDialog
{
public:
    using VexoPasswordDialog::VexoPasswordDialog;

    // May be switched between two OKs, to let the same dialog fail first and succeed afterwards.
    bool refuse = false;
    int checks = 0;
    // Whether at least one of the three labels was bold when the latest check began, that is,
    // whether an earlier error mark was still showing.
    bool labelsBoldAtCheck = false;

protected:
    // Looks at the labels before it reports an error of its own, since showErrorMessage() makes
    // the password label bold and would spoil the observation. A refusal reports the error and
    // returns false, and the dialog then stays open.
    bool checkPassword() override
    {
        ++checks;
        labelsBoldAtCheck = false;
        for (const char *name : {"userNameLabel", "domainLabel", "passwordLabel"}) {
            labelsBoldAtCheck |= findChild<QLabel *>(QLatin1String(name))->font().bold();
        }
        if (refuse) {
            showErrorMessage(QStringLiteral("Wrong password"), PasswordError);
        }
        return !refuse;
    }
};

// Finds a child by type and object name. T may be a base class, so child<QWidget> accepts a widget
// of whatever kind with that name. Q_ASSERT stops a debug build on a wrong name; in a build
// without assertions the caller gets the null pointer.
template<typename T>
T *child(const QWidget &dialog, const char *name)
{
    auto *widget = dialog.findChild<T *>(QLatin1String(name));
    Q_ASSERT(widget);
    return widget;
}
}

class VexoPasswordDialogTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void withoutFlagsOnlyThePasswordIsAsked();
    void resultSignals_data();
    void resultSignals();
    void returnInUserNameMovesToPassword_data();
    void returnInUserNameMovesToPassword();
    void tabVisitsTheFieldsInFormOrder_data();
    void tabVisitsTheFieldsInFormOrder();
    void oneKnownLoginFillsBothFields();
    void severalKnownLoginsOfferAComboBox();
    void contextHelpShowsUserNameHelp();
    void anonymousMode_data();
    void anonymousMode();
    void errorMarksFieldUntilNextOk_data();
    void errorMarksFieldUntilNextOk();
    void refusedCheckKeepsDialogOpen();
    void repeatedOkHandsOutOnce();
    void deletingDialogWithPendingOkIsSafe();
    void commentLinesStackAboveTheFields();
    void emptyCommentIsQuiet();
    void longTextsStayOnTheScreen_data();
    void longTextsStayOnTheScreen();
    void longPromptIsCutBetweenTagsAndEntities_data();
    void longPromptIsCutBetweenTagsAndEntities();
    void iconsShowWithoutATheme_data();
    void iconsShowWithoutATheme();
    void germanDialogHasGermanButtons();
};

void VexoPasswordDialogTest::initTestCase()
{
    PasswordTestMessages::install();
}

// The dialogs are gone when this runs, so it catches other windows left open, such as a help
// popup.
void VexoPasswordDialogTest::cleanup()
{
    QVERIFY(VexoTest::visibleTopLevelWidgets().isEmpty());
}

void VexoPasswordDialogTest::withoutFlagsOnlyThePasswordIsAsked()
{
    VexoPasswordDialog dialog;
    QCOMPARE(dialog.objectName(), QStringLiteral("VexoPasswordDialog"));
    QCOMPARE(dialog.prompt(), QStringLiteral("Supply a password below."));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Password"));
    // These children exist whatever the flags are and are merely hidden. isVisibleTo() gives the
    // right answer although the dialog itself is not shown.
    for (const char *name : {"userEdit", "userNameLabel", "domainEdit", "keepCheckBox", "anonymousRadioButton",
                             "usePasswordButton", "errorMessage", "userEditContextHelpButton"}) {
        QVERIFY2(!child<QWidget>(dialog, name)->isVisibleTo(&dialog), name);
    }
    QVERIFY(child<VexoPasswordLineEdit>(dialog, "passEdit")->isVisibleTo(&dialog));
    QVERIFY(child<VexoPasswordLineEdit>(dialog, "passEdit")->isClearButtonEnabled());
    QCOMPARE(dialog.buttonBox()->standardButtons(), QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QVERIFY(dialog.minimumWidth() <= 1000);

    // The default prompt depends on the flags and mentions the user name when its line is shown.
    VexoPasswordDialog withUser(nullptr, VexoPasswordDialog::ShowUsernameLine);
    QCOMPARE(withUser.prompt(), QStringLiteral("Supply a username and password below."));
}

void VexoPasswordDialogTest::resultSignals_data()
{
    QTest::addColumn<Flags>("flags");
    QTest::addColumn<bool>("keep");
    QTest::addColumn<QStringList>("emitted");

    // Each expected entry is one signal written as text: its kind, its values and, as the last
    // character, 0 or 1 for the keep argument. The test builds the same text from what it
    // receives.
    const QString pw = QStringLiteral("password s3cret ");
    const QString both = QStringLiteral("username alice s3cret ");
    QTest::newRow("password only") << Flags(VexoPasswordDialog::NoFlags) << false << QStringList{pw + QLatin1Char('0')};
    // The program asked to keep the password, but without ShowKeepPassword the user could not see
    // or undo that, so the signal says false.
    QTest::newRow("hidden keep box reports false")
        << Flags(VexoPasswordDialog::NoFlags) << true << QStringList{pw + QLatin1Char('0')};
    QTest::newRow("keep box") << Flags(VexoPasswordDialog::ShowKeepPassword) << true
                              << QStringList{pw + QLatin1Char('1')};
    // With a user name line both signals are sent, gotPassword first.
    QTest::newRow("user name") << Flags(VexoPasswordDialog::ShowUsernameLine) << false
                               << QStringList{pw + QLatin1Char('0'), both + QLatin1Char('0')};
    QTest::newRow("user name, keep, domain")
        << (VexoPasswordDialog::ShowUsernameLine | VexoPasswordDialog::ShowKeepPassword | VexoPasswordDialog::ShowDomainLine)
        << true << QStringList{pw + QLatin1Char('1'), both + QLatin1Char('1')};
}

void VexoPasswordDialogTest::resultSignals()
{
    QFETCH(Flags, flags);
    QFETCH(bool, keep);
    QFETCH(QStringList, emitted);

    VexoPasswordDialog dialog(nullptr, flags);
    dialog.setUsername(QStringLiteral("alice"));
    // The domain is set in rows without a domain line too; domain() returns it there just the
    // same.
    dialog.setDomain(QStringLiteral("WORKGROUP"));
    dialog.setPassword(QStringLiteral("s3cret"));
    dialog.setKeepPassword(keep);
    QCOMPARE(dialog.domain(), QStringLiteral("WORKGROUP"));

    // Both handlers write to one list, so the comparison covers the order and the number of
    // signals as well as their values.
    QStringList seen;
    connect(&dialog, &VexoPasswordDialog::gotPassword, this, [&](const QString &password, bool kept) {
        seen.append(QStringLiteral("password %1 %2").arg(password).arg(int(kept)));
    });
    connect(&dialog, &VexoPasswordDialog::gotUsernameAndPassword, this,
            [&](const QString &user, const QString &password, bool kept) {
                seen.append(QStringLiteral("username %1 %2 %3").arg(user, password).arg(int(kept)));
            });
    dialog.show();
    dialog.buttonBox()->button(QDialogButtonBox::Ok)->click();
    // The click returns before the dialog has accepted, so the result has to be waited for.
    QTRY_COMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(seen, emitted);
    QVERIFY(!dialog.isVisible());
}

void VexoPasswordDialogTest::returnInUserNameMovesToPassword_data()
{
    QTest::addColumn<bool>("knownLogins");
    QTest::addColumn<QString>("userName");
    QTest::addColumn<QString>("filledPassword");
    QTest::newRow("line edit") << false << QStringLiteral("alice") << QString();
    QTest::newRow("combo box, new name") << true << QStringLiteral("alice") << QString();
    // carol is among the known logins, so naming her also fills in her password. A new name leaves
    // the password empty.
    QTest::newRow("combo box, known name") << true << QStringLiteral("carol") << QStringLiteral("c-pw");
}

void VexoPasswordDialogTest::returnInUserNameMovesToPassword()
{
    QFETCH(bool, knownLogins);
    QFETCH(QString, userName);
    QFETCH(QString, filledPassword);
    VexoPasswordDialog dialog(nullptr, VexoPasswordDialog::ShowUsernameLine);
    if (knownLogins) {
        dialog.setKnownLogins({{QStringLiteral("bob"), QStringLiteral("b-pw")}, {QStringLiteral("carol"), QStringLiteral("c-pw")}});
    }
    QSignalSpy spy(&dialog, &VexoPasswordDialog::gotPassword);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    // The cast gives both branches a common type. The editable combo box stands for its inner line
    // edit here: it is what focusWidget() reports, and keys sent to it arrive in the text.
    QWidget *userLine = knownLogins ? static_cast<QWidget *>(dialog.findChild<QComboBox *>())
                                    : child<QLineEdit>(dialog, "userEdit");
    auto *passEdit = child<VexoPasswordLineEdit>(dialog, "passEdit");
    QCOMPARE(QApplication::focusWidget(), userLine);

    QTest::keyClicks(userLine, userName);
    // Return in the user name must move on to the password and not press OK.
    QTest::keyClick(userLine, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), passEdit->lineEdit());
    // Acceptance would come through the event loop, so the loop has to run once before the visible
    // dialog and the empty spy prove anything.
    QCoreApplication::processEvents();
    QVERIFY(dialog.isVisible());
    QCOMPARE(spy.count(), 0);
    QCOMPARE(dialog.username(), userName);
    QCOMPARE(dialog.password(), filledPassword);
    if (knownLogins) {
        QVERIFY2(dialog.findChild<QComboBox *>()->count() == 2, "a typed name does not join the known logins");
    }

    // Focus moved as by Tab selects a filled-in password, so typing replaces it.
    QTest::keyClicks(passEdit->lineEdit(), QStringLiteral("pw"));
    QTest::keyClick(passEdit->lineEdit(), Qt::Key_Return);
    // pw and not c-pwpw must arrive in the row where a password was filled in.
    QTRY_COMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("pw"));
}

void VexoPasswordDialogTest::tabVisitsTheFieldsInFormOrder_data()
{
    QTest::addColumn<bool>("knownLogins");
    QTest::addColumn<QString>("userLine");
    QTest::newRow("line edit") << false << QStringLiteral("userEdit");
    QTest::newRow("combo box of known logins") << true << QStringLiteral("userEditCombo");
}

void VexoPasswordDialogTest::tabVisitsTheFieldsInFormOrder()
{
    QFETCH(bool, knownLogins);
    QFETCH(QString, userLine);
    VexoPasswordDialog dialog(nullptr, VexoPasswordDialog::ShowUsernameLine | VexoPasswordDialog::ShowDomainLine
                                           | VexoPasswordDialog::ShowKeepPassword | VexoPasswordDialog::ShowAnonymousLogin);
    if (knownLogins) {
        dialog.setKnownLogins({{QStringLiteral("bob"), QStringLiteral("b-pw")}, {QStringLiteral("carol"), QStringLiteral("c-pw")}});
    }
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    // The walk starts at a fixed field, so the expected order does not depend on which one the
    // dialog focuses first.
    child<QRadioButton>(dialog, "anonymousRadioButton")->setFocus();

    QStringList visited;
    // The name is noted before Tab is pressed, so five rounds list the starting field and the four
    // after it.
    for (int i = 0; i < 5; ++i) {
        visited.append(QApplication::focusWidget()->objectName());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    // Tab leaves a radio button group as a whole, so the use-password button is not visited.
    QCOMPARE(visited, (QStringList{QStringLiteral("anonymousRadioButton"), userLine, QStringLiteral("domainEdit"),
                                   QStringLiteral("passwordlineedit"), QStringLiteral("keepCheckBox")}));
}

void VexoPasswordDialogTest::oneKnownLoginFillsBothFields()
{
    VexoPasswordDialog dialog(nullptr, VexoPasswordDialog::ShowUsernameLine);
    // A single login leaves nothing to choose, so the plain line edit stays and gets the name.
    dialog.setKnownLogins({{QStringLiteral("alice"), QStringLiteral("a-pw")}});
    QCOMPARE(dialog.username(), QStringLiteral("alice"));
    QCOMPARE(dialog.password(), QStringLiteral("a-pw"));
    QVERIFY(!dialog.findChild<QComboBox *>());
    QVERIFY2(!child<VexoPasswordLineEdit>(dialog, "passEdit")->toggleEchoModeAction()->isVisible(),
             "a stored password is not revealable");
}

void VexoPasswordDialogTest::severalKnownLoginsOfferAComboBox()
{
    VexoPasswordDialog dialog(nullptr, VexoPasswordDialog::ShowUsernameLine | VexoPasswordDialog::UsernameReadOnly);
    // Help text and user name are set while the plain line edit is still there. The combo box that
    // replaces it has to take them over, along with the read-only flag.
    dialog.setUsernameContextHelp(QStringLiteral("Your account name"));
    dialog.setUsername(QStringLiteral("typed"));
    auto *credentials = child<QWidget>(dialog, "credentialsGroup");

    dialog.setKnownLogins({{QStringLiteral("bob"), QStringLiteral("b-pw")}, {QStringLiteral("alice"), QStringLiteral("a-pw")}});
    auto *combo = dialog.findChild<QComboBox *>();
    QVERIFY(combo);
    QVERIFY(!dialog.findChild<QLineEdit *>(QStringLiteral("userEdit")));
    QVERIFY(combo->isEditable());
    QCOMPARE(combo->count(), 2);
    // The logins were given as bob, alice; the box lists them in alphabetical order.
    QCOMPARE(combo->itemText(0), QStringLiteral("alice"));
    QCOMPARE(combo->itemText(1), QStringLiteral("bob"));
    // The name set earlier is not one of the logins, but it stays in the field instead of giving
    // way to the first entry.
    QCOMPARE(dialog.username(), QStringLiteral("typed"));
    QVERIFY(combo->lineEdit()->isReadOnly());
    QVERIFY(combo->lineEdit()->isClearButtonEnabled());
    QCOMPARE(combo->lineEdit()->whatsThis(), QStringLiteral("Your account name"));
    QCOMPARE(child<QLabel>(dialog, "userNameLabel")->buddy(), combo);
    // anonymousMode() expects this group to be disabled for an anonymous login, so the combo box
    // has to sit inside it to be disabled along with the other fields.
    QCOMPARE(combo->parentWidget(), credentials);
    QVERIFY2(dialog.findChild<QHBoxLayout *>(QStringLiteral("horizontalLayout"))->indexOf(combo) >= 0,
             "the combo box takes the user edit's place beside the help button");

    // Emits the signal of a user's choice directly, without opening the list. The matching
    // password follows, and the same happens when setUsername() names a known login.
    Q_EMIT combo->textActivated(QStringLiteral("bob"));
    QCOMPARE(dialog.password(), QStringLiteral("b-pw"));
    dialog.setUsername(QStringLiteral("alice"));
    QCOMPARE(dialog.password(), QStringLiteral("a-pw"));

    // A second list replaces the first in the same combo box: the count is 2 and not 4, and the
    // old pointer still serves. bob is no longer known after this, so choosing him at the end
    // leaves the password of dave untouched.
    dialog.setKnownLogins({{QStringLiteral("carol"), QStringLiteral("c-pw")}, {QStringLiteral("dave"), QStringLiteral("d-pw")}});
    QCOMPARE(dialog.findChildren<QComboBox *>().size(), 1);
    QCOMPARE(combo->count(), 2);
    QCOMPARE(combo->itemText(0), QStringLiteral("carol"));
    Q_EMIT combo->textActivated(QStringLiteral("dave"));
    QCOMPARE(dialog.password(), QStringLiteral("d-pw"));
    Q_EMIT combo->textActivated(QStringLiteral("bob"));
    QCOMPARE(dialog.password(), QStringLiteral("d-pw"));
}

void VexoPasswordDialogTest::contextHelpShowsUserNameHelp()
{
    VexoPasswordDialog dialog(nullptr, VexoPasswordDialog::ShowUsernameLine);
    auto *button = child<QPushButton>(dialog, "userEditContextHelpButton");
    // The button shows no text, so the tool tip is what tells its purpose in words.
    QVERIFY(button->text().isEmpty());
    QCOMPARE(button->toolTip(), QStringLiteral("Show Contextual Help"));
    dialog.setUsernameContextHelp(QStringLiteral("The name of your account"));
    // After the user line became a combo box, the help must still reach it.
    dialog.setKnownLogins({{QStringLiteral("alice"), QString()}, {QStringLiteral("bob"), QString()}});
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(button->isVisible());

    QTest::mouseClick(button, Qt::LeftButton);
    QTRY_VERIFY(QApplication::activePopupWidget());
    auto *popup = QApplication::activePopupWidget();
    QVERIFY(popup);
    // The popup's class is private to Qt and cannot be named in a cast, so it is recognised by its
    // class name.
    QCOMPARE(QString::fromLatin1(popup->metaObject()->className()), QStringLiteral("QWhatsThat"));
    // The popup is a window of its own and would make cleanup() fail if it stayed open.
    QWhatsThis::hideText();
}

void VexoPasswordDialogTest::anonymousMode_data()
{
    QTest::addColumn<Flags>("flags");
    QTest::newRow("offered") << Flags(VexoPasswordDialog::ShowAnonymousLogin);
    QTest::newRow("forced by the program") << Flags(VexoPasswordDialog::NoFlags);
}

void VexoPasswordDialogTest::anonymousMode()
{
    QFETCH(Flags, flags);
    VexoPasswordDialog dialog(nullptr, flags);
    auto *anonymous = child<QRadioButton>(dialog, "anonymousRadioButton");
    auto *usePassword = child<QRadioButton>(dialog, "usePasswordButton");
    auto *credentials = child<QWidget>(dialog, "credentialsGroup");
    // Both rows go through the same steps; offered marks the two places where the results differ.
    const bool offered = flags & VexoPasswordDialog::ShowAnonymousLogin;
    QVERIFY(!dialog.anonymousMode());
    QVERIFY(credentials->isEnabled());

    dialog.setAnonymousMode(true);
    QVERIFY(dialog.anonymousMode());
    // Switching the mode on by code shows the radio buttons even without the flag. In that case
    // the way back to a password is disabled, so the user cannot leave a mode the program has
    // forced.
    QVERIFY(anonymous->isVisibleTo(&dialog));
    QCOMPARE(usePassword->isEnabled(), offered);
    QVERIFY(!credentials->isEnabled());

    dialog.setAnonymousMode(false);
    QVERIFY(!dialog.anonymousMode());
    QVERIFY(usePassword->isChecked());
    QVERIFY(usePassword->isEnabled());
    QVERIFY(credentials->isEnabled());
    // Once the mode is off, the anonymous choice is visible again only if the flag offers it.
    QCOMPARE(anonymous->isVisibleTo(&dialog), offered);
}

void VexoPasswordDialogTest::errorMarksFieldUntilNextOk_data()
{
    QTest::addColumn<VexoPasswordDialog::ErrorType>("type");
    QTest::addColumn<QString>("boldLabel");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<bool>("passwordKept");
    QTest::addColumn<bool>("okEnabled");

    QTest::newRow("user name") << VexoPasswordDialog::UsernameError << QStringLiteral("userNameLabel")
                               << QStringLiteral("userEdit") << true << true;
    QTest::newRow("domain") << VexoPasswordDialog::DomainError << QStringLiteral("domainLabel")
                            << QStringLiteral("domainEdit") << true << true;
    // A password error is the one that empties the password and puts the focus there for a new
    // try.
    QTest::newRow("password") << VexoPasswordDialog::PasswordError << QStringLiteral("passwordLabel")
                              << QStringLiteral("passwordlineedit") << false << true;
    // A fatal error marks no field but disables OK and the password field. An unknown error marks
    // no field either and leaves both usable.
    QTest::newRow("fatal") << VexoPasswordDialog::FatalError << QString() << QString() << true << false;
    QTest::newRow("unknown") << VexoPasswordDialog::UnknownError << QString() << QString() << true << true;
}

void VexoPasswordDialogTest::errorMarksFieldUntilNextOk()
{
    QFETCH(VexoPasswordDialog::ErrorType, type);
    QFETCH(QString, boldLabel);
    QFETCH(QString, focus);
    QFETCH(bool, passwordKept);
    QFETCH(bool, okEnabled);

    CheckingDialog dialog(nullptr, VexoPasswordDialog::ShowUsernameLine | VexoPasswordDialog::ShowDomainLine);
    // Gives the dialog something to lose, so that an emptied password can be told from one that
    // was never set.
    dialog.setPassword(QStringLiteral("s3cret"));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    dialog.showErrorMessage(QStringLiteral("Something is wrong"), type);

    auto *error = child<VexoMessageWidget>(dialog, "errorMessage");
    QVERIFY(error->isVisible());
    QCOMPARE(error->text(), QStringLiteral("Something is wrong"));
    QCOMPARE(error->messageType(), VexoMessageWidget::Error);
    // Where no label is expected the comparison is false for all three names, so none of them may
    // be bold.
    for (const char *name : {"userNameLabel", "domainLabel", "passwordLabel"}) {
        QCOMPARE(child<QLabel>(dialog, name)->font().bold(), boldLabel == QLatin1String(name));
    }
    if (!focus.isEmpty()) {
        QCOMPARE(QApplication::focusWidget()->objectName(), focus);
    }
    QCOMPARE(dialog.password().isEmpty(), !passwordKept);
    QCOMPARE(dialog.buttonBox()->button(QDialogButtonBox::Ok)->isEnabled(), okEnabled);
    QCOMPARE(child<VexoPasswordLineEdit>(dialog, "passEdit")->isEnabled(), okEnabled);

    // Called by code, so the check runs in the fatal row too, where the OK button is disabled.
    dialog.accept();
    QTRY_COMPARE(dialog.checks, 1);
    QVERIFY2(!dialog.labelsBoldAtCheck, "the next OK restores the normal label font");
    QVERIFY(error->text().isEmpty());
    // The dialog has accepted and closed by now, so isVisible() would be false. isHidden() asks
    // about the message widget's own state.
    QVERIFY2(!error->isHidden(), "the emptied error keeps its place, so the fields do not move");
}

void VexoPasswordDialogTest::refusedCheckKeepsDialogOpen()
{
    CheckingDialog dialog(nullptr, VexoPasswordDialog::ShowUsernameLine);
    dialog.refuse = true;
    dialog.setUsername(QStringLiteral("alice"));
    QSignalSpy spy(&dialog, &VexoPasswordDialog::gotPassword);
    dialog.show();
    QTest::keyClicks(child<VexoPasswordLineEdit>(dialog, "passEdit")->lineEdit(), QStringLiteral("wrong"));
    dialog.buttonBox()->button(QDialogButtonBox::Ok)->click();
    // The check runs after the click has returned, from the event loop.
    QTRY_COMPARE(dialog.checks, 1);

    QVERIFY(dialog.isVisible());
    QCOMPARE(spy.count(), 0);
    QCOMPARE(dialog.username(), QStringLiteral("alice"));
    // The message was set from within checkPassword() and is still there afterwards. The dialog
    // therefore has to clear old errors before the check and not after it.
    QCOMPARE(child<VexoMessageWidget>(dialog, "errorMessage")->text(), QStringLiteral("Wrong password"));
    QVERIFY(child<QLabel>(dialog, "passwordLabel")->font().bold());

    // The password error has emptied the field, but this check accepts whatever is there, so the
    // second OK hands out a password.
    dialog.refuse = false;
    dialog.accept();
    QTRY_COMPARE(spy.count(), 1);
}

void VexoPasswordDialogTest::repeatedOkHandsOutOnce()
{
    CheckingDialog dialog;
    QSignalSpy spy(&dialog, &VexoPasswordDialog::gotPassword);
    dialog.show();
    // Both calls come before the event loop runs, so the second one meets an acceptance that is
    // still pending and must not add another.
    dialog.accept();
    dialog.accept();
    QTRY_COMPARE(dialog.result(), int(QDialog::Accepted));
    // Gives a second hand-out, if one were queued, the chance to arrive before the signals are
    // counted.
    QCoreApplication::processEvents();
    QCOMPARE(spy.count(), 1);
    QCOMPARE(dialog.checks, 1);
}

void VexoPasswordDialogTest::deletingDialogWithPendingOkIsSafe()
{
    QPointer<VexoPasswordDialog> dialog = new VexoPasswordDialog;
    bool emitted = false;
    connect(dialog, &VexoPasswordDialog::gotPassword, this, [&] {
        emitted = true;
    });
    // accept() has only queued the check at this point. Deleting the dialog must take the pending
    // call with it; otherwise it would run on a destroyed object in processEvents().
    dialog->accept();
    delete dialog;
    QCoreApplication::processEvents();
    QVERIFY(!emitted);
}

void VexoPasswordDialogTest::commentLinesStackAboveTheFields()
{
    VexoPasswordDialog dialog(nullptr, VexoPasswordDialog::ShowUsernameLine);
    dialog.addCommentLine(QStringLiteral("Site:"), QStringLiteral("example.org"));
    dialog.addCommentLine(QStringLiteral("Realm:"), QStringLiteral("A realm with a long description that wraps"));
    auto *formLayout = child<QFormLayout>(dialog, "formLayout");

    // The item in the field column must hold a QLabel, since neither pointer is checked. In the
    // rows read here it is the comment text.
    auto fieldText = [&](int row) {
        return qobject_cast<QLabel *>(formLayout->itemAt(row, QFormLayout::FieldRole)->widget())->text();
    };
    QCOMPARE(fieldText(0), QStringLiteral("example.org"));
    QCOMPARE(fieldText(1), QStringLiteral("A realm with a long description that wraps"));
    QCOMPARE(qobject_cast<QLabel *>(formLayout->itemAt(1, QFormLayout::LabelRole)->widget())->text(),
             QStringLiteral("Realm:"));
    // The two comments took rows 0 and 1 in the order of the calls and pushed the user name down
    // to row 2.
    QCOMPARE(formLayout->itemAt(2, QFormLayout::LabelRole)->widget()->objectName(), QStringLiteral("userNameLabel"));
    for (int row = 0; row < 2; ++row) {
        QVERIFY(formLayout->itemAt(row, QFormLayout::FieldRole)->widget()->minimumWidth() >= 0);
    }
}

void VexoPasswordDialogTest::emptyCommentIsQuiet()
{
    // The pattern matches a warning with at least one character. It has to be set before the
    // dialog is built, so that the constructor is covered too. The platform notes dropped by the
    // recorder do not count, as they never reach the test library.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
    VexoPasswordDialog dialog;
    dialog.addCommentLine(QStringLiteral("Note:"), QString());
    // The comment takes one row and the form has four of its own, counted even where their fields
    // are hidden.
    QCOMPARE(child<QFormLayout>(dialog, "formLayout")->rowCount(), 5);
}

void VexoPasswordDialogTest::longTextsStayOnTheScreen_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<QString>("text");

    // The words come to 1048575 characters and can wrap at spaces. The unbroken text has 1048576
    // and offers no place to break, so wrapping alone cannot keep it narrow.
    const QString words = QStringLiteral("word ").repeated(1024 * 1024 / 5);
    const QString unbroken(1024 * 1024, QLatin1Char('x'));
    for (const char *where : {"prompt", "comment", "error"}) {
        QTest::addRow("%s of words", where) << QString::fromLatin1(where) << words;
        QTest::addRow("%s of one line", where) << QString::fromLatin1(where) << unbroken;
    }
    // 23 characters repeated 40000 times make 920000, a long text in which the markup takes up
    // more room than the words.
    QTest::newRow("rich prompt") << QStringLiteral("prompt") << QStringLiteral("<p><b>bold</b> text</p>").repeated(40000);
}

void VexoPasswordDialogTest::longTextsStayOnTheScreen()
{
    QFETCH(QString, where);
    QFETCH(QString, text);

    VexoPasswordDialog dialog(nullptr, VexoPasswordDialog::ShowUsernameLine);
    if (where == QLatin1String("prompt")) {
        dialog.setPrompt(text);
        // The prompt is handed back in full, however much of it the dialog shows.
        QCOMPARE(dialog.prompt(), text);
    } else if (where == QLatin1String("comment")) {
        dialog.addCommentLine(QStringLiteral("Note:"), text);
    } else {
        dialog.showErrorMessage(text, VexoPasswordDialog::UsernameError);
    }
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    const QRect available = dialog.screen()->availableGeometry();
    // The frame is included, so title bar and borders must fit into the available area too.
    QVERIFY2(dialog.frameGeometry().width() <= available.width() && dialog.frameGeometry().height() <= available.height(),
             qPrintable(QStringLiteral("%1 x %2 on a screen of %3 x %4")
                            .arg(dialog.frameGeometry().width())
                            .arg(dialog.frameGeometry().height())
                            .arg(available.width())
                            .arg(available.height())));
    // The buttons and the field with the focus stay in reach.
    QVERIFY(dialog.rect().contains(dialog.buttonBox()->geometry()));
    QWidget *focus = QApplication::focusWidget();
    QVERIFY(focus);
    // The visible region equals the widget's size only if nothing cuts into it, so a field partly
    // scrolled or pushed out of view fails.
    QVERIFY(focus->visibleRegion().boundingRect().size() == focus->size());
    dialog.reject();
}

void VexoPasswordDialogTest::longPromptIsCutBetweenTagsAndEntities_data()
{
    QTest::addColumn<QString>("prompt");
    // Somewhere past the first ten thousand characters the shown text is cut; a cut through the
    // markup would show half a tag or entity as text.
    const QString filler = QStringLiteral("word ").repeated(1999);
    QTest::newRow("tag") << filler + QStringLiteral("<span style=\"color: red\">red</span>").repeated(1000);
    QTest::newRow("entity") << filler + QStringLiteral("1234&amp;").repeated(1000);
}

void VexoPasswordDialogTest::longPromptIsCutBetweenTagsAndEntities()
{
    QFETCH(QString, prompt);
    VexoPasswordDialog dialog;
    dialog.setPrompt(prompt);
    const QString shown = child<QLabel>(dialog, "prompt")->text();
    QVERIFY(shown.size() < prompt.size());
    QVERIFY(shown.endsWith(QChar(0x2026)));
    const QString beforeEllipsis = shown.chopped(1);
    // The last opening bracket must come before the last closing one, or the text ends inside a
    // tag. Ampersand and semicolon are compared the same way for entities. If neither sign occurs,
    // both positions are -1 and the check passes. The last 40 characters are enough to show a
    // failure.
    QVERIFY2(beforeEllipsis.lastIndexOf(QLatin1Char('<')) <= beforeEllipsis.lastIndexOf(QLatin1Char('>')), qPrintable(shown.right(40)));
    QVERIFY2(beforeEllipsis.lastIndexOf(QLatin1Char('&')) <= beforeEllipsis.lastIndexOf(QLatin1Char(';')), qPrintable(shown.right(40)));
}

void VexoPasswordDialogTest::iconsShowWithoutATheme_data()
{
    QTest::addColumn<QPalette>("palette");
    QTest::newRow("light") << VexoTest::lightPalette();
    QTest::newRow("dark") << VexoTest::darkPalette();
}

void VexoPasswordDialogTest::iconsShowWithoutATheme()
{
    QFETCH(QPalette, palette);
    VexoPasswordDialog dialog(nullptr, VexoPasswordDialog::ShowUsernameLine);
    dialog.setUsernameContextHelp(QStringLiteral("Your account"));
    // Set after construction, so the icon has to follow a palette that changes later.
    dialog.setPalette(palette);

    const QPixmap icon = child<QLabel>(dialog, "pixmapLabel")->pixmap();
    QVERIFY(!icon.isNull());
    // One pixel with a contrast of 3:1 is enough here. An icon drawn in nearly the window's colour
    // stays close to 1:1 and fails.
    const double contrast = VexoTest::strongestContrast(icon.toImage(), palette.color(QPalette::Window));
    QVERIFY2(contrast >= 3.0, qPrintable(QStringLiteral("contrast %1:1").arg(contrast, 0, 'f', 2)));
    const QIcon help = child<QPushButton>(dialog, "userEditContextHelpButton")->icon();
    QVERIFY(!help.pixmap(16, 16).isNull());

    // An icon of the application's own stays, whatever the palette does.
    QPixmap own(8, 8);
    own.fill(Qt::red);
    dialog.setIcon(QIcon(own));
    // A palette change makes the dialog renew its own icon, which must not overwrite one set by
    // the program. The pixel at (4, 4) would show it.
    dialog.setPalette(VexoTest::lightPalette());
    QCOMPARE(child<QLabel>(dialog, "pixmapLabel")->pixmap().toImage().pixelColor(4, 4), QColor(Qt::red));
}

void VexoPasswordDialogTest::germanDialogHasGermanButtons()
{
    QTranslator german;
    QVERIFY(german.load(QStringLiteral(VEXO_GERMAN_CATALOGUE)));
    QCoreApplication::installTranslator(&german);
    VexoPasswordDialog dialog;
    // Removed right after construction: the title and the buttons have taken their texts by then
    // and keep them for the comparisons.
    QCoreApplication::removeTranslator(&german);

    QCOMPARE(dialog.windowTitle(), QStringLiteral("Passwort"));
    QCOMPARE(dialog.buttonBox()->button(QDialogButtonBox::Ok)->text(), QStringLiteral("&OK"));
    QCOMPARE(dialog.buttonBox()->button(QDialogButtonBox::Cancel)->text(), QStringLiteral("&Abbrechen"));
}

VEXO_TEST_MAIN(VexoPasswordDialogTest)
#include "vexopassworddialogtest.moc"
