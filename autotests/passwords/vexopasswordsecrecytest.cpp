/*
 * Three slots push four marker passwords through the line edit, the login dialog and the
 * new-password dialog, by typing, setters and known logins. QTest runs initTestCase() before them,
 * which starts the recording of messages, and cleanupTestCase() after them, which searches the
 * recorded messages and the home directory. The check therefore covers whatever the slots left
 * behind, and a new slot is covered too if it takes its passwords from m_secrets.
 */
#include "vexotestsupport.h"

#include "passwordtestmessages.h"

#include <VexoNewPasswordDialog>
#include <VexoPasswordDialog>
#include <VexoPasswordLineEdit>

#include <QAction>
#include <QComboBox>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QPushButton>

// Drives every password class through its paths with recognisable passwords, then checks that none of
// them reached a message (debug output of the library included) or a file under the test's home.
class VexoPasswordSecrecyTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void lineEdit();
    void passwordDialog();
    void newPasswordDialog();

private:
    const QStringList m_secrets{QStringLiteral("Typed-Secret-4711"), QStringLiteral("Stored-Secret-0815"),
                                QStringLiteral("Known-Secret-1234"), QStringLiteral("New-Secret-9876")};
};

void VexoPasswordSecrecyTest::initTestCase()
{
    PasswordTestMessages::install();
    // Debug lines of this category must be produced to be searched; were they filtered out,
    // cleanupTestCase() would pass without having looked at them.
    QLoggingCategory::setFilterRules(QStringLiteral("nuvo.vexowidgets.debug=true"));
}

void VexoPasswordSecrecyTest::cleanupTestCase()
{
    for (const QString &message : std::as_const(PasswordTestMessages::recorded())) {
        for (const QString &secret : m_secrets) {
            // The report masks the password that was found, so a failure does not print it itself.
            QVERIFY2(!message.contains(secret),
                     qPrintable(QStringLiteral("a message shows a password: ") + QString(message).replace(secret, QStringLiteral("***"))));
        }
    }
    // Without QDir::Hidden the walk would leave out dot files and dot directories, where settings
    // often lie on Unix.
    QDirIterator files(QDir::homePath(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray content = file.readAll();
        for (const QString &secret : m_secrets) {
            QVERIFY2(!content.contains(secret.toUtf8()), qPrintable(file.fileName()));
        }
    }
}

void VexoPasswordSecrecyTest::lineEdit()
{
    VexoPasswordLineEdit edit;
    QTest::keyClicks(edit.lineEdit(), m_secrets.at(0));
    edit.toggleEchoModeAction()->trigger();
    edit.setPassword(m_secrets.at(1));
    edit.setRevealPasswordMode(VexoPassword::RevealMode::Always);
    edit.toggleEchoModeAction()->trigger();
    edit.setRevealPasswordMode(VexoPassword::RevealMode::Never);
    QCOMPARE(edit.echoMode(), QLineEdit::Password);
}

void VexoPasswordSecrecyTest::passwordDialog()
{
    VexoPasswordDialog dialog(nullptr, VexoPasswordDialog::ShowUsernameLine | VexoPasswordDialog::ShowKeepPassword);
    dialog.setKnownLogins({{QStringLiteral("alice"), m_secrets.at(2)}, {QStringLiteral("bob"), m_secrets.at(1)}});
    // textActivated normally follows a user's choice in the box, so emitting it takes that path
    // without opening the pop-up.
    Q_EMIT dialog.findChild<QComboBox *>()->textActivated(QStringLiteral("alice"));
    dialog.setKeepPassword(true);
    dialog.show();
    dialog.showErrorMessage(QStringLiteral("Try again"), VexoPasswordDialog::PasswordError);
    QTest::keyClicks(dialog.findChild<VexoPasswordLineEdit *>()->lineEdit(), m_secrets.at(0));
    bool kept = false;
    connect(&dialog, &VexoPasswordDialog::gotPassword, this, [&](const QString &, bool keep) {
        kept = keep;
    });
    dialog.accept();
    QTRY_VERIFY(!dialog.isVisible());
    // False here means either that gotPassword never came or that it came without the keep flag.
    QVERIFY(kept);
}

void VexoPasswordSecrecyTest::newPasswordDialog()
{
    VexoNewPasswordDialog dialog;
    dialog.setPasswordStrengthWarningLevel(99);
    QTest::keyClicks(dialog.findChild<VexoPasswordLineEdit *>()->lineEdit(), m_secrets.at(3));
    QTest::keyClicks(dialog.findChild<QLineEdit *>(QStringLiteral("lineVerifyPassword")), m_secrets.at(3));
    dialog.show();
    // Set up before accept(), because a modal box that runs its own event loop would hold accept()
    // until something clicks it.
    VexoTest::whenModal([](QWidget *modal) {
        qobject_cast<QMessageBox *>(modal)->button(QMessageBox::Yes)->click();
    });
    dialog.accept();
    QCOMPARE(dialog.password(), m_secrets.at(3));
}

VEXO_TEST_MAIN(VexoPasswordSecrecyTest)
#include "vexopasswordsecrecytest.moc"
