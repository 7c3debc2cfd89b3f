/*
 * Checks how VexoNewPasswordWidget judges a password and how it shows the verdict. One group of
 * rows calls the strength function directly, without a widget; the others type into the two fields
 * and read the resulting status together with the strength bar. The remaining tests cover what
 * surrounds this: the change signal, the background of the verification field under changing
 * palettes, revealing the password, the ranges the setters keep and the place of the strength
 * meter. The widgets are shown only in the tests about the meter.
 */
#include "vexotestsupport.h"

#include "passwordtestmessages.h"
#include "vexopasswordstrength_p.h"

#include <VexoNewPasswordWidget>
#include <VexoPasswordLineEdit>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QSignalSpy>

class VexoNewPasswordWidgetTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void effectiveLength_data();
    void effectiveLength();
    void statusAndStrength_data();
    void statusAndStrength();
    void forbiddingEmptyPasswordsReportsOnce();
    void verificationTurnsWarningColourOnlyWhenItStopsMatching();
    void verificationFollowsADarkPalette();
    void revealingDropsTheVerification();
    void settersKeepValuesInRange();
    void strengthMeterVisibility();
    void strengthMeterLinesUpWithTheFields();

private:
    static void type(VexoNewPasswordWidget &widget, const QString &password, const QString &verification);
};

void VexoNewPasswordWidgetTest::initTestCase()
{
    PasswordTestMessages::install();
}

void VexoNewPasswordWidgetTest::type(VexoNewPasswordWidget &widget, const QString &password,
                                     const QString &verification)
{
    QTest::keyClicks(widget.findChild<VexoPasswordLineEdit *>(QStringLiteral("linePassword"))->lineEdit(), password);
    QTest::keyClicks(widget.findChild<QLineEdit *>(QStringLiteral("lineVerifyPassword")), verification);
}

void VexoNewPasswordWidgetTest::effectiveLength_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("length");

    QTest::newRow("empty") << QString() << 0;
    QTest::newRow("single consonant") << QStringLiteral("b") << 0;
    // The opening vowel counts and so does c, a second consonant in a row. b adds nothing, being a
    // consonant after a vowel as in banana.
    QTest::newRow("vowel, consonant, consonant") << QStringLiteral("abc") << 2;
    QTest::newRow("alternating like a word") << QStringLiteral("banana") << 0;
    QTest::newRow("same digit") << QStringLiteral("1111") << 1;
    QTest::newRow("run of digits") << QStringLiteral("1234") << 1;
    QTest::newRow("run of capitals") << QStringLiteral("ABCD") << 1;
    QTest::newRow("one of each kind") << QStringLiteral("Ae1!") << 4;
    // 1 and a count. The second 1 is a repeat and is passed over, so b still follows a as in a
    // word and adds nothing.
    QTest::newRow("repeats do not reset the run") << QStringLiteral("1a1b") << 2;
    QTest::newRow("case matters for repeats") << QStringLiteral("aA") << 2;
    // Neither letter fits into one QChar, so the string holds 4 of them. The expected 2 means that
    // whole characters are judged, here a capital and a small letter.
    QTest::newRow("letters beyond the BMP") << QString::fromUcs4(U"\U0001D400\U0001D41A") << 2;
}

void VexoNewPasswordWidgetTest::effectiveLength()
{
    QFETCH(QString, text);
    QFETCH(int, length);
    QCOMPARE(VexoPasswordStrength::effectiveLength(text), length);
}

void VexoNewPasswordWidgetTest::statusAndStrength_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("verification");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("warningLevel");
    QTest::addColumn<int>("reasonable");
    QTest::addColumn<VexoNewPasswordWidget::PasswordStatus>("status");
    QTest::addColumn<int>("strength");

    using W = VexoNewPasswordWidget;
    QTest::newRow("empty, allowed") << QString() << QString() << 0 << 1 << 8 << W::WeakPassword << 0;
    QTest::newRow("empty, forbidden") << QString() << QString() << 1 << 1 << 8 << W::EmptyPasswordNotAllowed << 0;
    // The strengths in these rows fit 20 points per character plus 80 per effective character,
    // divided by the reasonable length. Ab1 gives (60 + 240) / 8 = 37 and Ae1! gives (80 + 320) /
    // 8 = 50. A password that is too short or not verified still gets its strength.
    QTest::newRow("too short") << QStringLiteral("Ab1") << QStringLiteral("Ab1") << 4 << 1 << 8 << W::PasswordTooShort
                               << 37;
    // Ab1 is too short for the minimum of 4 as well, but the mismatch is the status reported.
    QTest::newRow("mismatch outranks length") << QStringLiteral("Ab1") << QStringLiteral("Ax") << 4 << 1 << 8
                                              << W::PasswordNotVerified << 37;
    QTest::newRow("prefix is not yet verified") << QStringLiteral("Ae1!") << QStringLiteral("Ae") << 0 << 1 << 8
                                                << W::PasswordNotVerified << 50;
    QTest::newRow("weak") << QStringLiteral("aaaa") << QStringLiteral("aaaa") << 0 << 50 << 8 << W::WeakPassword << 20;
    // Strength 50 at level 50 is strong; weak means strictly below the level.
    QTest::newRow("strong at the level") << QStringLiteral("Ae1!") << QStringLiteral("Ae1!") << 0 << 50 << 8
                                         << W::StrongPassword << 50;
    // A reasonable length of 0 does not end in a division by zero. The bar shows 100, which is
    // strong even at the highest level of 99.
    QTest::newRow("divisor at least 2") << QStringLiteral("Ae1!") << QStringLiteral("Ae1!") << 0 << 99 << 0
                                        << W::StrongPassword << 100;
    // A lone consonant has effective length 0, so 20 / 3 leaves 6, just below the level of 7.
    QTest::newRow("reasonable length 3") << QStringLiteral("b") << QStringLiteral("b") << 0 << 7 << 3
                                         << W::WeakPassword << 6;
}

void VexoNewPasswordWidgetTest::statusAndStrength()
{
    QFETCH(QString, password);
    QFETCH(QString, verification);
    QFETCH(int, minimum);
    QFETCH(int, warningLevel);
    QFETCH(int, reasonable);
    QFETCH(VexoNewPasswordWidget::PasswordStatus, status);
    QFETCH(int, strength);

    VexoNewPasswordWidget widget;
    QCOMPARE(widget.passwordStatus(), VexoNewPasswordWidget::WeakPassword);
    widget.setMinimumPasswordLength(minimum);
    widget.setPasswordStrengthWarningLevel(warningLevel);
    widget.setReasonablePasswordLength(reasonable);
    type(widget, password, verification);

    QCOMPARE(widget.password(), password);
    QCOMPARE(widget.passwordStatus(), status);
    QCOMPARE(widget.findChild<QProgressBar *>(QStringLiteral("strengthBar"))->value(), strength);
}

void VexoNewPasswordWidgetTest::forbiddingEmptyPasswordsReportsOnce()
{
    VexoNewPasswordWidget widget;
    QSignalSpy spy(&widget, &VexoNewPasswordWidget::passwordStatusChanged);
    widget.setAllowEmptyPasswords(false);
    QCOMPARE(widget.passwordStatus(), VexoNewPasswordWidget::EmptyPasswordNotAllowed);
    // Forbidding empty passwords and asking for at least 1 character come to the same setting.
    QCOMPARE(widget.minimumPasswordLength(), 1);
    QVERIFY(!widget.allowEmptyPasswords());
    // Repeating the setting changes no status, so the signal count stays at 1.
    widget.setAllowEmptyPasswords(false);
    QCOMPARE(spy.count(), 1);

    widget.setAllowEmptyPasswords(true);
    QCOMPARE(widget.passwordStatus(), VexoNewPasswordWidget::WeakPassword);
    QCOMPARE(spy.count(), 2);
}

void VexoNewPasswordWidgetTest::verificationTurnsWarningColourOnlyWhenItStopsMatching()
{
    VexoNewPasswordWidget widget;
    const QColor normal = widget.palette().color(QPalette::Active, QPalette::Base);
    const QColor warning(Qt::red);
    // With a red base colour the comparisons below could not tell warning from normal.
    QVERIFY(normal != warning);
    widget.setBackgroundWarningColor(warning);
    QCOMPARE(widget.backgroundWarningColor(), warning);
    auto *verify = widget.findChild<QLineEdit *>(QStringLiteral("lineVerifyPassword"));

    // sec is a correct beginning of secret. The password is not verified yet, but the colour waits
    // until a key makes a match impossible, as x does with secx. Backspace leads back to sec and
    // to the normal colour.
    type(widget, QStringLiteral("secret"), QStringLiteral("sec"));
    QCOMPARE(verify->palette().color(QPalette::Active, QPalette::Base), normal);
    QTest::keyClick(verify, Qt::Key_X);
    QCOMPARE(verify->palette().color(QPalette::Active, QPalette::Base), warning);
    QTest::keyClick(verify, Qt::Key_Backspace);
    QCOMPARE(verify->palette().color(QPalette::Active, QPalette::Base), normal);
}

void VexoNewPasswordWidgetTest::verificationFollowsADarkPalette()
{
    VexoNewPasswordWidget widget;
    auto *verify = widget.findChild<QLineEdit *>(QStringLiteral("lineVerifyPassword"));
    const QPalette dark = VexoTest::darkPalette();
    widget.setPalette(dark);
    const QColor darkBase = dark.color(QPalette::Active, QPalette::Base);

    type(widget, QStringLiteral("secret"), QStringLiteral("sec"));
    QCOMPARE(verify->palette().color(QPalette::Active, QPalette::Base), darkBase);
    QTest::keyClick(verify, Qt::Key_X);
    QVERIFY2(verify->palette().color(QPalette::Active, QPalette::Base) == darkBase,
             "without a warning colour of the application's, a mismatch keeps the palette's background");

    // The text is secx at this point. y makes it secxy, still a mismatch, but now there is a
    // colour to show it. Two Backspaces lead back to sec.
    widget.setBackgroundWarningColor(Qt::red);
    QTest::keyClick(verify, Qt::Key_Y);
    QCOMPARE(verify->palette().color(QPalette::Active, QPalette::Base), QColor(Qt::red));
    QTest::keyClick(verify, Qt::Key_Backspace);
    QTest::keyClick(verify, Qt::Key_Backspace);
    QCOMPARE(verify->palette().color(QPalette::Active, QPalette::Base), darkBase);
    // And it keeps following, once the application switches back.
    widget.setPalette(VexoTest::lightPalette());
    // The field must take the base of the new palette, not a dark colour kept from the time of the
    // warning.
    QCOMPARE(verify->palette().color(QPalette::Active, QPalette::Base),
             VexoTest::lightPalette().color(QPalette::Active, QPalette::Base));
}

void VexoNewPasswordWidgetTest::revealingDropsTheVerification()
{
    VexoNewPasswordWidget widget;
    auto *verify = widget.findChild<QLineEdit *>(QStringLiteral("lineVerifyPassword"));
    auto *verifyLabel = widget.findChild<QLabel *>(QStringLiteral("labelVerifyPassword"));
    auto *line = widget.findChild<VexoPasswordLineEdit *>(QStringLiteral("linePassword"));
    type(widget, QStringLiteral("Ae1!"), QString());
    QCOMPARE(widget.passwordStatus(), VexoNewPasswordWidget::PasswordNotVerified);

    // Once the password can be read there is nothing to verify: the second field goes away with
    // its label, and the status depends on the password alone. Hiding the password again brings
    // the demand back.
    line->toggleEchoModeAction()->trigger();
    QVERIFY(verify->isHidden());
    QVERIFY(verifyLabel->isHidden());
    QCOMPARE(widget.passwordStatus(), VexoNewPasswordWidget::StrongPassword);

    line->toggleEchoModeAction()->trigger();
    QVERIFY(!verify->isHidden());
    QCOMPARE(widget.passwordStatus(), VexoNewPasswordWidget::PasswordNotVerified);
}

void VexoNewPasswordWidgetTest::settersKeepValuesInRange()
{
    VexoNewPasswordWidget widget;
    widget.setPasswordStrengthWarningLevel(150);
    QCOMPARE(widget.passwordStrengthWarningLevel(), 99);
    widget.setPasswordStrengthWarningLevel(-5);
    QCOMPARE(widget.passwordStrengthWarningLevel(), 0);

    widget.setReasonablePasswordLength(0);
    QCOMPARE(widget.reasonablePasswordLength(), 1);

    widget.setMinimumPasswordLength(-3);
    QCOMPARE(widget.minimumPasswordLength(), 0);
    QVERIFY(widget.allowEmptyPasswords());

    widget.setMinimumPasswordLength(6);
    // A maximum below the minimum is raised to it, so 4 becomes 6. The verification field gets the
    // same limit, and a reasonable length of 20 is cut to 6.
    widget.setMaximumPasswordLength(4);
    QCOMPARE(widget.maximumPasswordLength(), 6);
    QCOMPARE(widget.findChild<QLineEdit *>(QStringLiteral("lineVerifyPassword"))->maxLength(), 6);
    widget.setReasonablePasswordLength(20);
    QCOMPARE(widget.reasonablePasswordLength(), 6);
}

void VexoNewPasswordWidgetTest::strengthMeterVisibility()
{
    VexoNewPasswordWidget widget;
    QVERIFY2(!widget.isPasswordStrengthMeterVisible(), "a widget that is not shown shows no meter");
    // isPasswordStrengthMeterVisible() speaks of what is on the screen, so the widget has to be
    // shown before true can be expected.
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    QVERIFY(widget.isPasswordStrengthMeterVisible());
    widget.setPasswordStrengthMeterVisible(false);
    QVERIFY(!widget.isPasswordStrengthMeterVisible());
    QVERIFY(widget.findChild<QProgressBar *>(QStringLiteral("strengthBar"))->isHidden());
}

void VexoNewPasswordWidgetTest::strengthMeterLinesUpWithTheFields()
{
    VexoNewPasswordWidget widget;
    widget.resize(400, widget.sizeHint().height());
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    // Both helpers map into the widget's coordinates, so children with different parents can be
    // compared. right() gives the x just past the last pixel. The layout has placed the children
    // by now, as the widget has been shown.
    const auto left = [&](const char *name) {
        auto *child = widget.findChild<QWidget *>(QLatin1String(name));
        return child->mapTo(&widget, QPoint(0, 0)).x();
    };
    const auto right = [&](const char *name) {
        auto *child = widget.findChild<QWidget *>(QLatin1String(name));
        return child->mapTo(&widget, QPoint(child->width(), 0)).x();
    };
    QCOMPARE(left("labelStrengthMeter"), left("labelPassword"));
    QCOMPARE(left("strengthBar"), left("lineVerifyPassword"));
    QCOMPARE(right("strengthBar"), right("lineVerifyPassword"));
}

VEXO_TEST_MAIN(VexoNewPasswordWidgetTest)
#include "vexonewpasswordwidgettest.moc"
