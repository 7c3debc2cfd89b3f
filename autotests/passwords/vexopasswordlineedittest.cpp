/*
 * Drives a password field the way a user and a program would, by typed keys, by triggering its
 * toggle action and by setter calls, and checks when its text may be shown. The rule most tests
 * circle around is that in OnlyNew mode typing into an empty field allows revealing, while text
 * put in by the program blocks it. The action's visibility, its icon, the echo mode and the
 * echoModeChanged signal have to move together when that permission is given or withdrawn. Each
 * test builds its own field, so no state passes from one to the next.
 */
#include "vexotestsupport.h"


#include <VexoPasswordLineEdit>

#include <QAccessible>

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTimer>
#include <QToolButton>


// QtTest runs each private slot as a test, except that a slot ending in _data first fills the
// table for its namesake, which then runs once per row.
class VexoPasswordLineEditTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void builtInIconsRender();
    void revealOffered_data();
    void revealOffered();
    void erasingHidesActionOnlyWhileHidden();
    void togglingSwitchesEchoModeAndIcon();
    void withdrawnRevealHidesShownText_data();
    void withdrawnRevealHidesShownText();
    void clearingThroughSetPasswordMakesTypingRevealableAgain();
    void setEchoModeIsSilent();
    void samePasswordEmitsNothing();
    void contextMenuOffersVisibilityOnlyWithAction_data();
    void contextMenuOffersVisibilityOnlyWithAction();
    void revealIconStandsOutInLightAndDark_data();
    void revealIconStandsOutInLightAndDark();
    void revealToggleIsNamedAndReachableByKey();
};

namespace
{
// Finds the button that draws the toggle action inside the line edit. An action also lists other
// objects it was added to, so the cast picks out the tool button. The result is null when the
// action has no button, and callers check for that before using it. The button stays owned by the
// field.
QToolButton *revealButton(const VexoPasswordLineEdit &edit)
{
    const QList<QObject *> objects = edit.toggleEchoModeAction()->associatedObjects();
    for (QObject *object : objects) {
        if (auto *button = qobject_cast<QToolButton *>(object)) {
            return button;
        }
    }
    return nullptr;
}
}

// Runs after each test and after each data row. The tests keep their widgets as locals, which are
// destroyed by then, so a window still visible here was left behind by the code under test.
void VexoPasswordLineEditTest::cleanup()
{
    QVERIFY(VexoTest::visibleTopLevelWidgets().isEmpty());
}

void VexoPasswordLineEditTest::builtInIconsRender()
{
    // Without a theme the action falls back to the compiled-in SVGs, which need the SVG icon plug-in.
    VexoPasswordLineEdit edit;
    QVERIFY(!edit.toggleEchoModeAction()->icon().pixmap(16, 16).isNull());
    QVERIFY(!QIcon(QStringLiteral(":/icons/hint.svg")).pixmap(16, 16).isNull());
    QVERIFY(!QIcon(QStringLiteral(":/icons/visibility.svg")).pixmap(16, 16).isNull());
}

void VexoPasswordLineEditTest::revealOffered_data()
{
    QTest::addColumn<VexoPassword::RevealMode>("mode");
    QTest::addColumn<QString>("programPassword");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("offered");

    using M = VexoPassword::RevealMode;
    QTest::newRow("fresh") << M::OnlyNew << QString() << QString() << false;
    QTest::newRow("typed") << M::OnlyNew << QString() << QStringLiteral("a") << true;
    QTest::newRow("program set") << M::OnlyNew << QStringLiteral("secret") << QString() << false;
    // The field then holds "secretx", and one typed character does not make the program's part
    // revealable.
    QTest::newRow("typed over program set") << M::OnlyNew << QStringLiteral("secret") << QStringLiteral("x") << false;
    QTest::newRow("always, program set") << M::Always << QStringLiteral("secret") << QString() << true;
    QTest::newRow("always, typed") << M::Always << QString() << QStringLiteral("a") << true;
    QTest::newRow("never, typed") << M::Never << QString() << QStringLiteral("a") << false;
    QTest::newRow("never, program set") << M::Never << QStringLiteral("secret") << QString() << false;
}

void VexoPasswordLineEditTest::revealOffered()
{
    QFETCH(VexoPassword::RevealMode, mode);
    QFETCH(QString, programPassword);
    QFETCH(QString, typed);
    QFETCH(bool, offered);

    VexoPasswordLineEdit edit;
    edit.setRevealPasswordMode(mode);
    edit.setPassword(programPassword);
    // An empty string sends no key at all, which is how the "fresh" and "program set" rows leave
    // the field untouched by typing.
    QTest::keyClicks(edit.lineEdit(), typed);

    QCOMPARE(edit.password(), programPassword + typed);
    // This is the action's own visible property, so the field need not be on screen.
    QCOMPARE(edit.toggleEchoModeAction()->isVisible(), offered);
    // Availability follows the mode and not the content: in the "fresh" row it is true although
    // the action is hidden.
    QCOMPARE(edit.isRevealPasswordAvailable(), mode != VexoPassword::RevealMode::Never);
}

void VexoPasswordLineEditTest::erasingHidesActionOnlyWhileHidden()
{
    VexoPasswordLineEdit edit;
    QAction *action = edit.toggleEchoModeAction();
    QTest::keyClick(edit.lineEdit(), Qt::Key_A);
    QVERIFY(action->isVisible());
    QTest::keyClick(edit.lineEdit(), Qt::Key_Backspace);
    QVERIFY(!action->isVisible());

    QTest::keyClick(edit.lineEdit(), Qt::Key_A);
    // Now the text is shown in the clear, so emptying the field must not take away the action,
    // unlike in the first half.
    action->trigger();
    QTest::keyClick(edit.lineEdit(), Qt::Key_Backspace);
    QVERIFY2(action->isVisible(), "a shown field must keep the way to hide it");
}

void VexoPasswordLineEditTest::togglingSwitchesEchoModeAndIcon()
{
    VexoPasswordLineEdit edit;
    QAction *action = edit.toggleEchoModeAction();
    // Copies of an icon share a cache key and separately built icons differ, so returning to this
    // key means that the field went back to the same icon and did not build a new one.
    const qint64 hiddenIcon = action->icon().cacheKey();
    QSignalSpy spy(&edit, &VexoPasswordLineEdit::echoModeChanged);
    QTest::keyClicks(edit.lineEdit(), QStringLiteral("abc"));

    action->trigger();
    QCOMPARE(edit.echoMode(), QLineEdit::Normal);
    QVERIFY(action->icon().cacheKey() != hiddenIcon);
    action->trigger();
    QCOMPARE(edit.echoMode(), QLineEdit::Password);
    QCOMPARE(action->icon().cacheKey(), hiddenIcon);

    // The spy was attached before the typing, so a count of 2 also shows that the three keys
    // emitted nothing.
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(0).at(0).value<QLineEdit::EchoMode>(), QLineEdit::Normal);
    QCOMPARE(spy.at(1).at(0).value<QLineEdit::EchoMode>(), QLineEdit::Password);
}

void VexoPasswordLineEditTest::withdrawnRevealHidesShownText_data()
{
    QTest::addColumn<VexoPassword::RevealMode>("mode");
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("staysShown");

    using M = VexoPassword::RevealMode;
    QTest::newRow("program sets password") << M::OnlyNew << QStringLiteral("setPassword") << false;
    QTest::newRow("mode becomes never") << M::OnlyNew << QStringLiteral("never") << false;
    QTest::newRow("reveal made unavailable") << M::Always << QStringLiteral("unavailable") << false;
    QTest::newRow("always keeps offering it") << M::Always << QStringLiteral("setPassword") << true;
}

void VexoPasswordLineEditTest::withdrawnRevealHidesShownText()
{
    QFETCH(VexoPassword::RevealMode, mode);
    QFETCH(QString, change);
    QFETCH(bool, staysShown);

    VexoPasswordLineEdit edit;
    edit.setRevealPasswordMode(mode);
    // Taken before the reveal, as this is the icon that must be back once the text is hidden
    // again.
    const qint64 hiddenIcon = edit.toggleEchoModeAction()->icon().cacheKey();
    QTest::keyClicks(edit.lineEdit(), QStringLiteral("typed"));
    edit.toggleEchoModeAction()->trigger();
    QCOMPARE(edit.echoMode(), QLineEdit::Normal);
    // Created after the trigger so that the reveal's own signal is not counted; what remains is
    // the effect of the change below.
    QSignalSpy spy(&edit, &VexoPasswordLineEdit::echoModeChanged);

    if (change == QLatin1String("setPassword")) {
        edit.setPassword(QStringLiteral("secret"));
    } else if (change == QLatin1String("never")) {
        edit.setRevealPasswordMode(VexoPassword::RevealMode::Never);
    } else {
        edit.setRevealPasswordAvailable(false);
    }

    QCOMPARE(edit.toggleEchoModeAction()->isVisible(), staysShown);
    if (staysShown) {
        QCOMPARE(edit.echoMode(), QLineEdit::Normal);
        QCOMPARE(spy.count(), 0);
    } else {
        QCOMPARE(edit.echoMode(), QLineEdit::Password);
        // Hiding on withdrawal is announced exactly once, just as a toggle by the user is.
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).value<QLineEdit::EchoMode>(), QLineEdit::Password);
        QCOMPARE(edit.toggleEchoModeAction()->icon().cacheKey(), hiddenIcon);
    }
}

void VexoPasswordLineEditTest::clearingThroughSetPasswordMakesTypingRevealableAgain()
{
    VexoPasswordLineEdit edit;
    edit.setPassword(QStringLiteral("secret"));
    edit.clear();
    QTest::keyClick(edit.lineEdit(), Qt::Key_A);
    QVERIFY2(!edit.toggleEchoModeAction()->isVisible(), "clear() keeps the program's password unrevealable");

    // Setting an empty password also drops the "a" typed above and ends the block left by
    // "secret", so the next key counts as new text.
    edit.setPassword(QString());
    QTest::keyClick(edit.lineEdit(), Qt::Key_A);
    QVERIFY(edit.toggleEchoModeAction()->isVisible());
}

void VexoPasswordLineEditTest::setEchoModeIsSilent()
{
    VexoPasswordLineEdit edit;
    const qint64 icon = edit.toggleEchoModeAction()->icon().cacheKey();
    QSignalSpy spy(&edit, &VexoPasswordLineEdit::echoModeChanged);
    // Setting the mode directly reaches the inner line edit but neither emits the signal nor swaps
    // the icon; those belong to the toggle.
    edit.setEchoMode(QLineEdit::Normal);
    QCOMPARE(edit.lineEdit()->echoMode(), QLineEdit::Normal);
    QCOMPARE(spy.count(), 0);
    QCOMPARE(edit.toggleEchoModeAction()->icon().cacheKey(), icon);
}

void VexoPasswordLineEditTest::samePasswordEmitsNothing()
{
    VexoPasswordLineEdit edit;
    QSignalSpy spy(&edit, &VexoPasswordLineEdit::passwordChanged);
    edit.setPassword(QStringLiteral("pw"));
    edit.setPassword(QStringLiteral("pw"));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("pw"));
}

void VexoPasswordLineEditTest::contextMenuOffersVisibilityOnlyWithAction_data()
{
    QTest::addColumn<VexoPassword::RevealMode>("mode");
    QTest::addColumn<bool>("reveal");
    QTest::addColumn<QString>("entry");

    using M = VexoPassword::RevealMode;
    QTest::newRow("hidden") << M::OnlyNew << false << QStringLiteral("Show Password");
    QTest::newRow("shown") << M::OnlyNew << true << QStringLiteral("Hide Password");
    QTest::newRow("never") << M::Never << false << QString();
}

void VexoPasswordLineEditTest::contextMenuOffersVisibilityOnlyWithAction()
{
    QFETCH(VexoPassword::RevealMode, mode);
    QFETCH(bool, reveal);
    QFETCH(QString, entry);

    // A window without size constraints, so the offscreen platform has no size hints to complain about.
    QWidget window;
    window.resize(200, 40);
    VexoPasswordLineEdit edit(&window);
    edit.setRevealPasswordMode(mode);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::keyClicks(edit.lineEdit(), QStringLiteral("abc"));
    if (reveal) {
        edit.toggleEchoModeAction()->trigger();
    }

    QStringList texts;
    bool seen = false;
    QTimer poll;
    // The timer can fire only while an event loop runs, so the menu has to be read and closed from
    // within the loop that the menu itself runs. Without the close, the emit below would not
    // return. The lambda holds references to locals declared before the timer, which therefore
    // outlive it.
    connect(&poll, &QTimer::timeout, this, [&] {
        if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
            seen = true;
            const QList<QAction *> actions = menu->actions();
            for (QAction *action : actions) {
                // Compared by pointer, so the menu's other entries do not matter. An action list
                // includes invisible actions too, so in Never mode the toggle must not be in the
                // menu at all.
                if (action == edit.toggleEchoModeAction()) {
                    texts.append(action->text());
                }
            }
            menu->close();
        }
    });
    poll.start(5);
    // The offscreen platform says so about every pop-up menu.
    for (const char *feature : {"raise", "grabbing the keyboard"}) {
        // QtTest fails a test when an announced message does not arrive, so each of the two
        // warnings has to be printed.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("does not support ") + QLatin1String(feature)));
    }
    Q_EMIT edit.lineEdit()->customContextMenuRequested(QPoint(2, 2));
    poll.stop();
    window.hide();

    QVERIFY(seen);
    // An empty entry in the table stands for no toggle in the menu, not for one with an empty
    // text.
    QCOMPARE(texts, entry.isEmpty() ? QStringList() : QStringList{entry});
}

void VexoPasswordLineEditTest::revealIconStandsOutInLightAndDark_data()
{
    QTest::addColumn<QPalette>("palette");
    QTest::addColumn<bool>("revealed");
    QTest::newRow("light, hidden") << VexoTest::lightPalette() << false;
    QTest::newRow("light, shown") << VexoTest::lightPalette() << true;
    QTest::newRow("dark, hidden") << VexoTest::darkPalette() << false;
    QTest::newRow("dark, shown") << VexoTest::darkPalette() << true;
}

void VexoPasswordLineEditTest::revealIconStandsOutInLightAndDark()
{
    QFETCH(QPalette, palette);
    QFETCH(bool, revealed);

    QWidget window;
    window.resize(200, 40);
    VexoPasswordLineEdit edit(&window);
    edit.resize(200, edit.sizeHint().height());
    // Typing makes the action visible, without which there would be no visible button to grab.
    QTest::keyClicks(edit.lineEdit(), QStringLiteral("abc"));
    if (revealed) {
        edit.toggleEchoModeAction()->trigger();
    }
    // Set after the icons were first drawn, as when the application switches to a dark scheme.
    window.setPalette(palette);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QToolButton *button = revealButton(edit);
    QVERIFY(button);
    QVERIFY(button->isVisible());
    // The button's geometry is in its parent's coordinates, so grabbing that rectangle from the
    // line edit captures the icon together with the background it is drawn on.
    const QImage image = edit.lineEdit()->grab(button->geometry()).toImage();
    const double contrast = VexoTest::strongestContrast(image, palette.color(QPalette::Base));
    // On failure the ratio is printed with two decimals, so 2.5 reads "contrast 2.50:1".
    QVERIFY2(contrast >= 3.0, qPrintable(QStringLiteral("contrast %1:1").arg(contrast, 0, 'f', 2)));
}

void VexoPasswordLineEditTest::revealToggleIsNamedAndReachableByKey()
{
    QWidget window;
    window.resize(200, 40);
    VexoPasswordLineEdit edit(&window);
    window.show();
    // Being exposed is not enough here, since shortcuts are delivered only in the active window.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    edit.setFocus();
    QTest::keyClicks(edit.lineEdit(), QStringLiteral("abc"));

    QToolButton *button = revealButton(edit);
    QVERIFY(button);
    // Qt's accessibility cache owns the interface, so it must not be deleted. It is asked again
    // after the toggle, to show that the name follows the state.
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(button);
    QVERIFY(accessible);
    QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Show Password"));

    QTest::keySequence(edit.lineEdit(), edit.toggleEchoModeAction()->shortcut());
    QCOMPARE(edit.echoMode(), QLineEdit::Normal);
    QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Hide Password"));
    QTest::keySequence(edit.lineEdit(), edit.toggleEchoModeAction()->shortcut());
    QCOMPARE(edit.echoMode(), QLineEdit::Password);

    // Withdrawn, the action takes its key with it.
    edit.setRevealPasswordMode(VexoPassword::RevealMode::Never);
    // The keys are spelled out and must match the action's shortcut for this step to mean
    // anything. The field is hidden beforehand, so a shortcut that still worked would switch it to
    // Normal.
    QTest::keySequence(edit.lineEdit(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_H));
    QCOMPARE(edit.echoMode(), QLineEdit::Password);
}

// The test class is declared in a .cpp file, so the moc output has to be included below for its
// Q_OBJECT code to be built.
VEXO_TEST_MAIN(VexoPasswordLineEditTest)
#include "vexopasswordlineedittest.moc"
