/*
 * Drives the complete selector widget the way a user or an embedding application would and
 * compares its getters, signals and child widgets. Each test builds a selector and usually wraps
 * it in Parts, which looks up the controls so that the test can type, click and choose in them.
 * Expected lists and indexes come in part from the shared character database, which is loaded once
 * before the first test. Signal spies are created after the preparing steps, because their counts
 * are meant to cover just the action under test. After each test a check makes sure that no window
 * is left on screen.
 */
#include "vexocharselect.h"
#include "vexocharselectdata_p.h"
#include "vexocharselectdetails_p.h"
#include "vexocharselecttable_p.h"
#include "vexotestsupport.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFontComboBox>
#include <QFontInfo>
#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTextBrowser>
#include <QToolButton>

// Stands in for the action collection of the sibling library, which is recognised by its class name.
class VexoActionCollection : public QObject
{
    Q_OBJECT
public:
    // Q_INVOKABLE makes the method callable by name through the meta-object, without a common
    // header. Its name and parameter types are therefore part of what a caller looks up and cannot
    // be changed freely.
    Q_INVOKABLE void addAction(const QString &name, QAction *action)
    {
        // Records the pair and leaves the action's parent alone, so when actionsGoToOwner finds
        // the action among the collection's children, the selector has put it there.
        added.append({name, action});
    }
    Q_INVOKABLE void setDefaultShortcuts(QAction *action, const QList<QKeySequence> &shortcuts)
    {
        defaultShortcuts.insert(action, shortcuts);
    }

    // Both containers hold plain pointers that they do not own. Once the selector has been deleted
    // they may be left dangling and must not be followed.
    QList<std::pair<QString, QAction *>> added;
    QHash<QAction *, QList<QKeySequence>> defaultShortcuts;
};

namespace
{
// The handler that was active before initTestCase. Messages that are not dropped go on to it,
// which keeps Qt Test's log and its ignoreMessage working.
QtMessageHandler previousHandler = nullptr;

// Measuring every script of the database makes Qt's font database report, once per font and script,
// that this machine's fonts lack OpenType tables for some scripts. That says nothing about the selector.
void dropFontCoverageNotes(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // Only warnings with this beginning are swallowed; trimming makes leading spaces irrelevant.
    if (type == QtWarningMsg && message.trimmed().startsWith(QLatin1String("OpenType support missing for"))) {
        return;
    }
    previousHandler(type, context, message);
}

// Sets the seven low bits. The tests expect all nine child widgets from this value, as two of the
// seven flags stand for a pair of widgets each.
constexpr auto allControls = VexoCharSelect::Controls(0x7F);

VexoCharSelectData *db()
{
    return VexoCharSelectData::instance();
}

// The selector's children, found by type where the selector gives them no name.
struct Parts {
    explicit Parts(VexoCharSelect &selector)
        : selector(selector)
    {
        // Direct children only: the font combo and the spin box have line edits inside them, which
        // would be found instead when the selector has no search line.
        search = selector.findChild<QLineEdit *>(QString(), Qt::FindDirectChildrenOnly);
        fontCombo = selector.findChild<QFontComboBox *>();
        sizeSpin = selector.findChild<QSpinBox *>();
        // The two combos are told apart by object name, since a search by type alone could also
        // return the font combo, which is a QComboBox too.
        sectionCombo = selector.findChild<QComboBox *>(QStringLiteral("sectionCombo"));
        blockCombo = selector.findChild<QComboBox *>(QStringLiteral("blockCombo"));
        table = selector.findChild<VexoCharSelectTable *>();
        details = selector.findChild<QTextBrowser *>();
        // Limited to direct children as well, because other widgets, such as a line edit with a
        // clear button, can contain tool buttons of their own.
        const auto buttons = selector.findChildren<QToolButton *>(QString(), Qt::FindDirectChildrenOnly);
        // Relies on the back button being created before the forward one. value() gives null
        // instead of asserting when there are fewer buttons.
        back = buttons.value(0);
        forward = buttons.value(1);
    }

    // Shows a character the way a click in the grid does.
    void visit(uint c)
    {
        table->selectCodePoint(c);
        // The character has to be in the list the grid shows now; an unlisted one leaves the focus
        // where it was and fails here. A failed comparison returns from this helper only, so the
        // calling test runs on although it is marked as failed.
        QCOMPARE(selector.currentCodePoint(), c);
    }

    // Goes back through the history until the button is disabled; the code points passed, newest first.
    QList<uint> walkBack()
    {
        QList<uint> passed;
        // The character focused at the start is not part of the result, so a history of n entries
        // left at its newest end gives n - 1 code points.
        while (back->isEnabled()) {
            back->click();
            passed.append(selector.currentCodePoint());
        }
        return passed;
    }

    // The pointers below belong to this selector, so a Parts object must not be used after the
    // selector is gone. The search pointer stays null when the selector was built without a search
    // line.
    VexoCharSelect &selector;
    QLineEdit *search = nullptr;
    QFontComboBox *fontCombo = nullptr;
    QSpinBox *sizeSpin = nullptr;
    QComboBox *sectionCombo = nullptr;
    QComboBox *blockCombo = nullptr;
    VexoCharSelectTable *table = nullptr;
    QTextBrowser *details = nullptr;
    QToolButton *back = nullptr;
    QToolButton *forward = nullptr;
};

// Both ends are included, so range(0, 0x7F) has 128 entries.
QList<uint> range(uint first, uint last)
{
    QList<uint> list;
    for (uint c = first; c <= last; ++c) {
        list.append(c);
    }
    return list;
}
}

// Qt Test calls initTestCase once before all tests and cleanup after each test, for data-driven
// ones after each row.
class VexoCharSelectTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();

    void controlsFollowFlags_data();
    void controlsFollowFlags();
    void opensOnBasicLatin();
    void setCurrentCodePointStaysInRange_data();
    void setCurrentCodePointStaysInRange();
    void blocksBeyondBmpNeedAllPlanes();
    void choosingBlockShowsIt();
    void allSectionFollowsFocus();
    void choosingSectionReportsFocusOnce();
    void activationSignals_data();
    void activationSignals();
    void charSignalsOfCharacterBeyondPlaneAfterTurningAllPlanesOff();
    void shortSearchWaitsForReturn();
    void leavingSearchKeepsFocusedCharacter();
    void historyKeepsLastHundred();
    void visitingAfterGoingBackDropsForwardEntries();
    void historyReturnsToSearchResults();
    void detailLinkFocusesTarget_data();
    void detailLinkFocusesTarget();
    void detailsDescribeCharacter_data();
    void detailsDescribeCharacter();
    void linkifyLinksEachCodeOnce();
    void pixelSizedFontGetsPointSize();
    void actionsGoToOwner_data();
    void actionsGoToOwner();
    void actionsLeaveOwnerWithSelector_data();
    void actionsLeaveOwnerWithSelector();
    void propertiesNameTheirChangeSignals_data();
    void propertiesNameTheirChangeSignals();
    void tabRunsFromSearchToGridToControls();
    void backActionGoesBack();
    void rightToLeftSwapsActionIcons_data();
    void rightToLeftSwapsActionIcons();
};

void VexoCharSelectTest::initTestCase()
{
    // The handler goes in before the database is loaded and any selector is built, so the notes
    // are filtered from the start.
    previousHandler = qInstallMessageHandler(dropFontCoverageNotes);
    // A failure here ends the run, as the tests would have no characters to work with.
    QVERIFY(db()->ensureLoaded());
}

void VexoCharSelectTest::cleanup()
{
    // The test's local widgets are already destroyed at this point, so anything still visible has
    // been left behind by the selector.
    QVERIFY(VexoTest::visibleTopLevelWidgets().isEmpty());
}

void VexoCharSelectTest::controlsFollowFlags_data()
{
    QTest::addColumn<int>("controls");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("none") << 0 << QStringList{};
    QTest::newRow("search field") << int(VexoCharSelect::SearchField) << QStringList{"search"};
    QTest::newRow("font family") << int(VexoCharSelect::FontFamilyCombo) << QStringList{"fontCombo"};
    QTest::newRow("font size") << int(VexoCharSelect::FontSizeSpin) << QStringList{"sizeSpin"};
    // One flag governs both combos here, and the history flag likewise governs both buttons, so
    // each pair appears and disappears together.
    QTest::newRow("block selectors") << int(VexoCharSelect::BlockSelectors) << QStringList{"sectionCombo", "blockCombo"};
    QTest::newRow("grid") << int(VexoCharSelect::CharacterGrid) << QStringList{"table"};
    QTest::newRow("details") << int(VexoCharSelect::DetailsView) << QStringList{"details"};
    QTest::newRow("history") << int(VexoCharSelect::HistoryNavigation) << QStringList{"back", "forward"};
    QTest::newRow("all") << int(allControls)
                         << QStringList{"search", "fontCombo", "sizeSpin", "sectionCombo", "blockCombo", "table", "details", "back", "forward"};
}

// Whatever is shown, the selector still answers for the focused character and the font.
void VexoCharSelectTest::controlsFollowFlags()
{
    QFETCH(int, controls);
    QFETCH(QStringList, shown);
    VexoCharSelect selector(nullptr, VexoCharSelect::Controls(controls));
    Parts parts(selector);

    const QList<std::pair<QString, QWidget *>> widgets = {
        {"search", parts.search},         {"fontCombo", parts.fontCombo}, {"sizeSpin", parts.sizeSpin},
        {"sectionCombo", parts.sectionCombo}, {"blockCombo", parts.blockCombo}, {"table", parts.table},
        {"details", parts.details},       {"back", parts.back},           {"forward", parts.forward},
    };
    for (const auto &[name, widget] : widgets) {
        // Without its flag the search line does not exist at all, whereas the other controls exist
        // and are hidden. The font and focus comparisons at the end rely on those hidden widgets.
        if (name == QLatin1String("search") && !(controls & VexoCharSelect::SearchField)) {
            QVERIFY(!widget);
            continue;
        }
        QVERIFY2(widget, qPrintable(name));
        // The selector is not shown in this test, so isVisible would be false for everything;
        // isVisibleTo tells what would be seen if it were shown.
        QVERIFY2(widget->isVisibleTo(&selector) == shown.contains(name), qPrintable(name));
    }
    // The keyboard focus given to the selector goes to the search line, or to the grid when there
    // is none, even if the grid itself is hidden. The cast gives both branches a common pointer
    // type.
    QCOMPARE(selector.focusProxy(), controls & VexoCharSelect::SearchField ? static_cast<QWidget *>(parts.search) : parts.table);
    QCOMPARE(selector.currentCodePoint(), 0u);
    QCOMPARE(selector.currentFont().family(), parts.fontCombo->currentFont().family());
    QCOMPARE(selector.currentFont().pointSize(), parts.sizeSpin->value());
}

void VexoCharSelectTest::opensOnBasicLatin()
{
    VexoCharSelect selector(nullptr, allControls);
    Parts parts(selector);
    // Index 0 of the section combo is the entry for all characters, so real sections start at 1.
    QCOMPARE(parts.sectionCombo->itemText(0), QStringLiteral("All"));
    QCOMPARE(parts.sectionCombo->currentText(), QStringLiteral("European Scripts"));
    QCOMPARE(parts.blockCombo->currentText(), QStringLiteral("Basic Latin"));
    QCOMPARE(selector.displayedCodePoints(), range(0, 0x7F));
    // The block starts at 0, so each position in the list equals the code it holds.
    QCOMPARE(selector.displayedChars().value(0x41), QChar('A'));
    QCOMPARE(selector.currentCodePoint(), 0u);
    // The character shown on opening gives no place to go back to, so both buttons start disabled.
    QVERIFY(!parts.back->isEnabled());
    QVERIFY(!parts.forward->isEnabled());
    QVERIFY(parts.details->toPlainText().contains(QStringLiteral("NULL")));
}

void VexoCharSelectTest::setCurrentCodePointStaysInRange_data()
{
    QTest::addColumn<bool>("allPlanes");
    QTest::addColumn<uint>("requested");
    QTest::addColumn<uint>("focused");
    QTest::addColumn<QString>("block");
    QTest::addColumn<int>("messageType");
    QTest::addColumn<QString>("message");
    // Starting from U+03B1; a code point no block holds keeps it.
    const uint kept = 0x3B1;
    QTest::newRow("in the plane") << false << 0x20ACu << 0x20ACu << "Currency Symbols" << -1 << QString();
    // A newly shown block focuses its first character by itself, so this request could be reported
    // once for the block and once for the character; the test allows one signal.
    QTest::newRow("first of its block") << false << 0x2000u << 0x2000u << "General Punctuation" << -1 << QString();
    QTest::newRow("the current one") << false << kept << kept << "Greek and Coptic" << -1 << QString();
    // Without the other planes, a request beyond U+FFFF lands on the replacement character U+FFFD,
    // so here the focus does move although the request is not met.
    QTest::newRow("beyond the plane") << false << 0x1F600u << 0xFFFDu << "Specials" << int(QtCriticalMsg)
                                      << "You must setAllPlanesEnabled(true) to use non-BMP characters";
    QTest::newRow("private use without key") << false << 0xE000u << kept << "Greek and Coptic" << int(QtWarningMsg)
                                             << "No block of the character database holds U+E000";
    QTest::newRow("all planes") << true << 0x1F600u << 0x1F600u << "Emoticons" << -1 << QString();
    // A code inside the Unicode range that no block holds is refused even with all planes on, and
    // the focus stays on U+03B1.
    QTest::newRow("plane 1 without block") << true << 0x10000u << kept << "Greek and Coptic" << int(QtWarningMsg)
                                           << "No block of the character database holds U+10000";
    QTest::newRow("plane 14") << true << 0xE0000u << kept << "Greek and Coptic" << int(QtWarningMsg)
                              << "No block of the character database holds U+E0000";
    QTest::newRow("plane 15") << true << 0xF0000u << kept << "Greek and Coptic" << int(QtWarningMsg)
                              << "No block of the character database holds U+F0000";
    QTest::newRow("last code point") << true << 0x10FFFFu << kept << "Greek and Coptic" << int(QtWarningMsg)
                                     << "No block of the character database holds U+10FFFF";
    // One above the last code point, 0x10FFFF. It is refused for its range, with a different
    // message from the codes that merely have no block.
    QTest::newRow("beyond Unicode") << true << 0x110000u << kept << "Greek and Coptic" << int(QtWarningMsg)
                                    << "Code point outside Unicode range";
}

// One call moves the focus once: one signal of each kind, with the final value, and none for a
// request that keeps the current character.
void VexoCharSelectTest::setCurrentCodePointStaysInRange()
{
    QFETCH(bool, allPlanes);
    QFETCH(uint, requested);
    QFETCH(uint, focused);
    QFETCH(QString, block);
    QFETCH(int, messageType);
    QFETCH(QString, message);

    VexoCharSelect selector(nullptr, allControls);
    // The starting character is set before the spies exist, so its own signals are not counted.
    selector.setCurrentCodePoint(0x3B1);
    selector.setAllPlanesEnabled(allPlanes);
    Parts parts(selector);
    QSignalSpy codePoints(&selector, &VexoCharSelect::currentCodePointChanged);
    QSignalSpy chars(&selector, &VexoCharSelect::currentCharChanged);
    if (messageType >= 0) {
        // Announcing a message also demands it: Qt Test fails the test if the message does not
        // arrive.
        QTest::ignoreMessage(QtMsgType(messageType), qPrintable(message));
    }
    selector.setCurrentCodePoint(requested);
    QCOMPARE(selector.currentCodePoint(), focused);
    QCOMPARE(parts.blockCombo->currentText(), block);
    // The section combo and the database number the sections alike, so the index can be compared
    // directly.
    QCOMPARE(parts.sectionCombo->currentIndex(), db()->sectionIndexOfBlock(db()->blockIndexOf(focused)));
    const int moves = focused == 0x3B1 ? 0 : 1;
    QCOMPARE(codePoints.count(), moves);
    // The signal that carries a QChar is silent while all planes are enabled, because a QChar
    // cannot hold every code point; the one with the full code is sent in both modes.
    QCOMPARE(chars.count(), allPlanes ? 0 : moves);
    if (moves) {
        QCOMPARE(codePoints.at(0).at(0).toUInt(), focused);
    }
    if (moves && !allPlanes) {
        QCOMPARE(chars.at(0).at(0).value<QChar>(), QChar(focused));
    }
}

void VexoCharSelectTest::blocksBeyondBmpNeedAllPlanes()
{
    VexoCharSelect selector(nullptr, allControls);
    Parts parts(selector);
    const int symbols = db()->sectionTitles().indexOf(QStringLiteral("Symbols"));
    // Rules out both -1 for a title that is not found and 0, the entry for all characters.
    QVERIFY(symbols > 0);

    const auto blockTitles = [&parts] {
        QStringList titles;
        for (int i = 0; i < parts.blockCombo->count(); ++i) {
            titles.append(parts.blockCombo->itemText(i));
        }
        return titles;
    };
    parts.sectionCombo->setCurrentIndex(symbols);
    QVERIFY(blockTitles().contains(QStringLiteral("Dingbats")));
    QVERIFY(!blockTitles().contains(QStringLiteral("Mahjong Tiles")));
    for (int i = 0; i < parts.blockCombo->count(); ++i) {
        // The item data is the block's index in the database. Looking at the first code is enough,
        // since a Unicode block does not cross the border between planes.
        QVERIFY(db()->blockCodePoints(parts.blockCombo->itemData(i).toInt()).first() < 0x10000);
    }

    parts.sectionCombo->setCurrentIndex(0);
    const QList<uint> all = selector.displayedCodePoints();
    QVERIFY(all.size() > 60000);
    QVERIFY(*std::max_element(all.begin(), all.end()) < 0x10000);

    // The setting takes effect on the next choice of a section.
    selector.setAllPlanesEnabled(true);
    // The combo stands at index 0 since the step above, so this is a real change that fills the
    // block list again. Setting the index it already has would emit nothing.
    parts.sectionCombo->setCurrentIndex(symbols);
    QVERIFY(blockTitles().contains(QStringLiteral("Mahjong Tiles")));
}

void VexoCharSelectTest::choosingBlockShowsIt()
{
    VexoCharSelect selector(nullptr, allControls);
    Parts parts(selector);
    QSignalSpy displayed(&selector, &VexoCharSelect::displayedCharsChanged);
    QSignalSpy focus(&selector, &VexoCharSelect::currentCharChanged);
    // The block has 128 characters, U+0080 to U+00FF; they replace the grid's content in one step
    // and the first of them gets the focus.
    parts.blockCombo->setCurrentIndex(parts.blockCombo->findText(QStringLiteral("Latin-1 Supplement")));
    QCOMPARE(displayed.count(), 1);
    QCOMPARE(selector.displayedCodePoints(), range(0x80, 0xFF));
    QCOMPARE(selector.currentCodePoint(), 0x80u);
    QCOMPARE(focus.last().at(0).value<QChar>(), QChar(0x80));
}

// In "All" the grid holds every block and the block combo jumps within it, or follows the focus.
void VexoCharSelectTest::allSectionFollowsFocus()
{
    VexoCharSelect selector(nullptr, allControls);
    Parts parts(selector);
    QSignalSpy displayed(&selector, &VexoCharSelect::displayedCharsChanged);
    parts.sectionCombo->setCurrentIndex(0);
    QCOMPARE(displayed.count(), 1);
    const QList<uint> all = selector.displayedCodePoints();
    // Compares the count with itself as long as the block beyond U+FFFF is not offered, and with
    // -1, which cannot match, when it is.
    QCOMPARE(parts.blockCombo->count(), parts.blockCombo->findText(QStringLiteral("Mahjong Tiles")) < 0 ? parts.blockCombo->count() : -1);

    parts.visit(0x3B1);
    QCOMPARE(parts.blockCombo->currentText(), QStringLiteral("Greek and Coptic"));
    parts.blockCombo->setCurrentIndex(parts.blockCombo->findText(QStringLiteral("Arrows")));
    QCOMPARE(selector.currentCodePoint(), 0x2190u);
    // Choosing a block moves the focus within the long list and does not replace it, unlike the
    // same choice inside a single section.
    QCOMPARE(selector.displayedCodePoints(), all);
    QCOMPARE(parts.sectionCombo->currentIndex(), 0);
}

// Each choice reports the focus once, with the character focused afterwards.
void VexoCharSelectTest::choosingSectionReportsFocusOnce()
{
    VexoCharSelect selector(nullptr, allControls);
    Parts parts(selector);
    selector.setCurrentCodePoint(0x3B1);
    QSignalSpy focus(&selector, &VexoCharSelect::currentCodePointChanged);
    parts.sectionCombo->setCurrentIndex(0);
    // The focused character stays the same in the longer list, yet the choice of a section is
    // still answered with one signal.
    QCOMPARE(focus.count(), 1);
    QCOMPARE(focus.at(0).at(0).toUInt(), 0x3B1u);

    focus.clear();
    // Section 1 does not keep the Greek letter but starts at its own first character, U+0000.
    parts.sectionCombo->setCurrentIndex(1);
    QCOMPARE(focus.count(), 1);
    QCOMPARE(focus.at(0).at(0).toUInt(), 0u);
}

void VexoCharSelectTest::activationSignals_data()
{
    QTest::addColumn<bool>("allPlanes");
    QTest::newRow("plane 0 only") << false;
    QTest::newRow("all planes") << true;
}

void VexoCharSelectTest::activationSignals()
{
    QFETCH(bool, allPlanes);
    VexoCharSelect selector(nullptr, allControls);
    selector.setAllPlanesEnabled(allPlanes);
    Parts parts(selector);
    QSignalSpy chars(&selector, &VexoCharSelect::charSelected);
    QSignalSpy codePoints(&selector, &VexoCharSelect::codePointSelected);
    parts.visit('A');
    // Return in the grid activates the focused character, which the selector passes on as its own
    // signals.
    QTest::keyClick(parts.table, Qt::Key_Return);
    QCOMPARE(codePoints.count(), 1);
    QCOMPARE(codePoints.at(0).at(0).toUInt(), uint('A'));
    // As with the focus signals, the QChar variant is sent only while the selector is limited to
    // plane 0.
    QCOMPARE(chars.count(), allPlanes ? 0 : 1);
}

// Turning all planes off again leaves a character beyond U+FFFF focused; QChar cannot hold it.
void VexoCharSelectTest::charSignalsOfCharacterBeyondPlaneAfterTurningAllPlanesOff()
{
    VexoCharSelect selector(nullptr, allControls);
    Parts parts(selector);
    // The planes must be on for the character to be accepted. Switching them off afterwards does
    // not move the focus, which creates the state under test.
    selector.setAllPlanesEnabled(true);
    selector.setCurrentCodePoint(0x1F600);
    selector.setAllPlanesEnabled(false);
    QSignalSpy chars(&selector, &VexoCharSelect::charSelected);
    QSignalSpy codePoints(&selector, &VexoCharSelect::codePointSelected);
    QSignalSpy focus(&selector, &VexoCharSelect::currentCharChanged);

    QTest::keyClick(parts.table, Qt::Key_Return);
    QCOMPARE(codePoints.count(), 1);
    QCOMPARE(codePoints.at(0).at(0).toUInt(), 0x1F600u);
    QCOMPARE(chars.count(), 1);
    // The code point signal carries the true value while the QChar signal and getter give U+FFFD,
    // not a cut-off 16-bit value that would name another character.
    QCOMPARE(chars.at(0).at(0).value<QChar>(), QChar(QChar::ReplacementCharacter));
    QCOMPARE(selector.currentChar(), QChar(QChar::ReplacementCharacter));

    // "All" without the other planes no longer lists the character, but reports it as focused.
    parts.sectionCombo->setCurrentIndex(0);
    QCOMPARE(selector.currentCodePoint(), 0x1F600u);
    QVERIFY(!focus.isEmpty());
    QCOMPARE(focus.last().at(0).value<QChar>(), QChar(QChar::ReplacementCharacter));
}

void VexoCharSelectTest::shortSearchWaitsForReturn()
{
    VexoCharSelect selector(nullptr, allControls);
    Parts parts(selector);
    const QList<uint> block = selector.displayedCodePoints();
    QSignalSpy displayed(&selector, &VexoCharSelect::displayedCharsChanged);

    // Two letters are too few to search while typing. The combos are disabled at once, but the
    // grid keeps its block until Return is pressed.
    QTest::keyClicks(parts.search, QStringLiteral("ar"));
    QVERIFY(!parts.sectionCombo->isEnabled());
    QVERIFY(!parts.blockCombo->isEnabled());
    QCOMPARE(selector.displayedCodePoints(), block);
    QCOMPARE(displayed.count(), 0);

    QTest::keyClick(parts.search, Qt::Key_Return);
    QCOMPARE(displayed.count(), 1);
    QList<uint> expected = db()->searchCharacters(QStringLiteral("ar"));
    // The database searches all planes while the selector shows plane 0 only, so the expected list
    // needs the same cut.
    expected.removeIf([](uint c) {
        return c >= 0x10000;
    });
    QCOMPARE(selector.displayedCodePoints(), expected);
    QCOMPARE(selector.currentCodePoint(), expected.first());

    // The third letter makes the text long enough to search without Return, which gives the second
    // change of the grid.
    QTest::keyClicks(parts.search, QStringLiteral("c"));
    QCOMPARE(displayed.count(), 2);
    QCOMPARE(selector.displayedCodePoints().first(), db()->searchCharacters(QStringLiteral("arc")).first());
}

void VexoCharSelectTest::leavingSearchKeepsFocusedCharacter()
{
    VexoCharSelect selector(nullptr, allControls);
    Parts parts(selector);
    // The text is long enough for the search to run at once, without Return.
    parts.search->setText(QStringLiteral("greek small letter alpha"));
    QVERIFY(selector.displayedCodePoints().contains(0x3B1));
    parts.visit(0x3B1);
    // During a search the block combo is disabled but still follows the focused character, so it
    // is already right when the search ends.
    QCOMPARE(parts.blockCombo->currentText(), QStringLiteral("Greek and Coptic"));

    // Emptying the line leads to the block of the character focused last, not to Basic Latin,
    // which was shown before the search. The whole block comes back, unassigned codes such as
    // U+0378 included.
    parts.search->clear();
    QVERIFY(parts.sectionCombo->isEnabled());
    QVERIFY(parts.blockCombo->isEnabled());
    QCOMPARE(selector.currentCodePoint(), 0x3B1u);
    QCOMPARE(parts.blockCombo->currentText(), QStringLiteral("Greek and Coptic"));
    QCOMPARE(selector.displayedCodePoints(), range(0x370, 0x3FF));
}

void VexoCharSelectTest::historyKeepsLastHundred()
{
    VexoCharSelect selector(nullptr, allControls);
    Parts parts(selector);
    // Shows the block that holds all the characters visited in the loop, since visit can reach
    // only what the grid lists.
    selector.setCurrentCodePoint(0x100);
    for (uint c = 0x101; c <= 0x165; ++c) {
        parts.visit(c);
    }
    QVERIFY(!parts.forward->isEnabled());
    const QList<uint> passed = parts.walkBack();
    // The loop visits 101 characters after U+0100. With room for 100 entries the history holds
    // U+0102 to U+0165; going back from the newest passes the 99 from U+0164 down to U+0102.
    QCOMPARE(passed.size(), 99);
    QCOMPARE(passed.first(), 0x164u);
    QCOMPARE(passed.last(), 0x102u);
    QVERIFY(parts.forward->isEnabled());
}

void VexoCharSelectTest::visitingAfterGoingBackDropsForwardEntries()
{
    VexoCharSelect selector(nullptr, allControls);
    Parts parts(selector);
    // B is visited twice in a row but recorded once: two steps back from D lead over C to B, and
    // the walk at the end passes B a single time.
    for (const uint c : {'A', 'B', 'B', 'C', 'D'}) {
        parts.visit(c);
    }
    parts.back->click();
    parts.back->click();
    QCOMPARE(selector.currentCodePoint(), uint('B'));
    QVERIFY(parts.forward->isEnabled());
    parts.forward->click();
    QCOMPARE(selector.currentCodePoint(), uint('C'));
    parts.back->click();

    // A visit made in the middle of the history cuts off what lay ahead, here C and D.
    parts.visit('E');
    QVERIFY(!parts.forward->isEnabled());
    // The walk ends at A, so the character the selector opened with is not an entry of the
    // history.
    QCOMPARE(parts.walkBack(), (QList<uint>{'B', 'A'}));
}

// A history entry reached from a search brings back the search and its results.
void VexoCharSelectTest::historyReturnsToSearchResults()
{
    VexoCharSelect selector(nullptr, allControls);
    Parts parts(selector);
    const QString query = QStringLiteral("latin small letter a");
    parts.search->setText(query);
    const QList<uint> results = selector.displayedCodePoints();
    QVERIFY(results.size() > 2);
    // The search focuses its first result by itself, so the second one is taken to make a separate
    // visit.
    parts.visit(results.at(1));

    parts.search->clear();
    // Clearing the search has put the block of the focused character back into the grid, where the
    // next code can be visited. This makes an entry without a search after the one with it.
    parts.visit(results.at(1) + 1);
    parts.back->click();
    QCOMPARE(parts.search->text(), query);
    QCOMPARE(selector.displayedCodePoints(), results);
    QCOMPARE(selector.currentCodePoint(), results.at(1));
    QVERIFY(!parts.blockCombo->isEnabled());
}

void VexoCharSelectTest::detailLinkFocusesTarget_data()
{
    QTest::addColumn<int>("controls");
    QTest::newRow("with search line") << int(allControls);
    // Following a link clears the search line, so the link must also work for a selector that has
    // none.
    QTest::newRow("without search line") << int(VexoCharSelect::DetailsView | VexoCharSelect::CharacterGrid);
}

void VexoCharSelectTest::detailLinkFocusesTarget()
{
    QFETCH(int, controls);
    VexoCharSelect selector(nullptr, VexoCharSelect::Controls(controls));
    Parts parts(selector);
    selector.setCurrentCodePoint(0x20);
    if (parts.search) {
        // The line is filled with a short text, so the check below can see that following the link
        // empties it.
        parts.search->setText(QStringLiteral("ab"));
    }
    // Emits the browser's own signal in place of a mouse click. The link target is the bare code
    // in hexadecimal.
    Q_EMIT parts.details->anchorClicked(QUrl(QStringLiteral("a0")));
    QCOMPARE(selector.currentCodePoint(), 0xA0u);
    if (parts.search) {
        QVERIFY(parts.search->text().isEmpty());
    }

    // Targets that are not a code of a character are ignored.
    Q_EMIT parts.details->anchorClicked(QUrl(QStringLiteral("https://example.org/")));
    // This target is a valid hexadecimal number but one above the last code point, so parsing it
    // is not enough; the web address fails already as a number.
    Q_EMIT parts.details->anchorClicked(QUrl(QStringLiteral("110000")));
    QCOMPARE(selector.currentCodePoint(), 0xA0u);
}

void VexoCharSelectTest::detailsDescribeCharacter_data()
{
    QTest::addColumn<uint>("codePoint");
    QTest::addColumn<bool>("allPlanes");
    QTest::addColumn<QStringList>("contained");
    QTest::addColumn<QStringList>("absent");
    // The entity 8206 is U+200E, the left-to-right mark, which keeps code and name in order after
    // a character written from right to left.
    QTest::newRow("see also")
        << 0x20u << false << QStringList{"Name: SPACE</p>", "<a href=\"a0\">&#8206;&#160; U+00A0 NO-BREAK SPACE</a>"}
        << QStringList{"CJK Ideograph Information"};
    QTest::newRow("alias") << 0x0u << false << QStringList{"Alias names:", "<li>NULL</li>"} << QStringList{};
    // The bits of 0xE9, 11101001, are split into 00011 and 101001, which gives the bytes 0xC3 and
    // 0xA9, or 303 and 251 in octal; in decimal the code is 233. The escaped ampersand lets the
    // reader see the entity itself and not the letter.
    QTest::newRow("representations")
        << 0xE9u << false
        << QStringList{"UTF-8: 0xC3 0xA9<br>", "UTF-16: 0x00E9<br>", "C octal escaped UTF-8: \\303\\251<br>", "XML decimal entity: &amp;#233;</p>",
                       "Unicode category: Letter, Lowercase", "Block: Latin-1 Supplement", "Equivalents:", "<a href=\"0065\">"}
        << QStringList{};
    // 0x1F600 less 0x10000 is 0xF600. Its upper ten bits, 0x3D, give the unit 0xD83D, and the
    // lower ten, 0x200, give 0xDE00.
    QTest::newRow("surrogate pair") << 0x1F600u << true << QStringList{"UTF-16: 0xD83D 0xDE00<br>", "UTF-8: 0xF0 0x9F 0x98 0x80<br>"}
                                    << QStringList{};
    // A surrogate is no character on its own, but the bytes are still computed with the three-byte
    // pattern and not replaced.
    QTest::newRow("lone surrogate") << 0xD800u << false << QStringList{"UTF-8: 0xED 0xA0 0x80<br>"} << QStringList{};
    // U+AC00 is the first syllable, with offset 0 for all its parts: 0x1100 and 0x1161, and no
    // final consonant. The base of the finals, 0x11A7, stands for none and must not be linked.
    // U+AC01 has final 1, which gives 0x11A8.
    QTest::newRow("hangul syllable with two jamo")
        << 0xAC00u << false << QStringList{"Decomposition:", "<li>U+<a href=\"1100\">", "<li>U+<a href=\"1161\">"}
        << QStringList{"<a href=\"11A7\">"};
    QTest::newRow("hangul syllable with three jamo") << 0xAC01u << false << QStringList{"<li>U+<a href=\"11A8\">"} << QStringList{};
    QTest::newRow("ideograph")
        << 0x4E00u << false << QStringList{"CJK Ideograph Information</b></p><p>Definition in English: ", "<br>Mandarin Pronunciation: "}
        << QStringList{"Decomposition:"};
}

void VexoCharSelectTest::detailsDescribeCharacter()
{
    QFETCH(uint, codePoint);
    QFETCH(bool, allPlanes);
    QFETCH(QStringList, contained);
    QFETCH(QStringList, absent);
    const QString html = VexoCharSelectDetails::html(codePoint, QFont(), allPlanes);
    for (const QString &text : std::as_const(contained)) {
        QVERIFY2(html.contains(text), qPrintable(text + QLatin1String(" missing in ") + html));
    }
    for (const QString &text : std::as_const(absent)) {
        QVERIFY2(!html.contains(text), qPrintable(text));
    }
}

// The links hold codes themselves (the decimal entity 8206, names ending in a code), which must stay as they are.
void VexoCharSelectTest::linkifyLinksEachCodeOnce()
{
    const auto link = [](const QString &code) {
        return VexoCharSelectDetails::linkifyCodes(code, true);
    };
    // One code appears twice, and 8206 also occurs inside the links as an entity. Replacing code
    // by code over the whole text would link inside links already made, so the result is compared
    // with separately made links joined together.
    const QString linked = link(QStringLiteral("0041, 8206 and 4E00 4E00"));
    QCOMPARE(linked,
             link(QStringLiteral("0041")) + QStringLiteral(", ") + link(QStringLiteral("8206")) + QStringLiteral(" and ")
                 + link(QStringLiteral("4E00")) + QLatin1Char(' ') + link(QStringLiteral("4E00")));
    QCOMPARE(linked.count(QStringLiteral("<a ")), 4);
    QCOMPARE(link(QStringLiteral("0041")), QStringLiteral("<a href=\"0041\">&#8206;&#65;&nbsp;U+0041 LATIN CAPITAL LETTER A</a>"));

    // Nothing is linked here: with the other planes off the five-digit code is left alone, 0041x
    // is not a code on its own, and 12 is too short.
    QCOMPARE(VexoCharSelectDetails::linkifyCodes(QStringLiteral("1F600 0041x 12"), false), QStringLiteral("1F600 0041x 12"));
}

void VexoCharSelectTest::pixelSizedFontGetsPointSize()
{
    VexoCharSelect selector(nullptr, allControls);
    Parts parts(selector);
    QSignalSpy spy(&selector, &VexoCharSelect::currentFontChanged);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(40);
    // A font set in pixels has no point size of its own and reports -1, so the expected value
    // comes from the font actually used. At 96 dots per inch, 40 pixels are 40 * 72 / 96 = 30
    // points.
    const int points = QFontInfo(font).pointSize();
    QVERIFY(points > 1);

    selector.setCurrentFont(font);
    QCOMPARE(parts.sizeSpin->value(), points);
    QCOMPARE(selector.currentFont().pointSize(), points);
    // Family and size change together, yet the font is reported once.
    QCOMPARE(spy.count(), 1);

    parts.sizeSpin->setValue(points + 3);
    QCOMPARE(selector.currentFont().pointSize(), points + 3);
    QCOMPARE(spy.count(), 2);
}

void VexoCharSelectTest::actionsGoToOwner_data()
{
    QTest::addColumn<QString>("owner");
    QTest::newRow("none") << QString();
    QTest::newRow("widget") << QStringLiteral("widget");
    QTest::newRow("action collection") << QStringLiteral("collection");
}

void VexoCharSelectTest::actionsGoToOwner()
{
    QFETCH(QString, owner);
    QWidget widget;
    VexoActionCollection collection;
    QObject *actionOwner = owner == QLatin1String("widget") ? static_cast<QObject *>(&widget)
        : owner == QLatin1String("collection")             ? &collection
                                                            : nullptr;
    // Declared after the widget and the collection, so it is destroyed before them and its owner
    // is still alive at that time.
    VexoCharSelect selector(nullptr, actionOwner, allControls);
    // Without an owner the actions are children of the selector itself.
    QObject *parent = actionOwner ? actionOwner : &selector;

    const QList<std::pair<QString, QKeySequence::StandardKey>> expected = {
        {QStringLiteral("edit_find"), QKeySequence::Find},
        {QStringLiteral("go_back"), QKeySequence::Back},
        {QStringLiteral("go_forward"), QKeySequence::Forward},
    };
    for (const auto &[name, key] : expected) {
        auto *action = parent->findChild<QAction *>(name, Qt::FindDirectChildrenOnly);
        QVERIFY2(action, qPrintable(name));
        QVERIFY(!action->text().isEmpty());
        const QList<QKeySequence> bindings = QKeySequence::keyBindings(key);
        // Only a plain widget gets the shortcuts set on the action directly, along with the action
        // in its own list. A collection receives them as defaults through its method, and without
        // an owner no shortcut is set.
        if (owner == QLatin1String("widget")) {
            QCOMPARE(action->shortcuts(), bindings);
            QVERIFY(widget.actions().contains(action));
        } else {
            QVERIFY(action->shortcuts().isEmpty());
        }
        if (owner == QLatin1String("collection")) {
            QVERIFY(collection.added.contains(std::make_pair(name, action)));
            QCOMPARE(collection.defaultShortcuts.value(action), bindings);
        }
    }
    // Catches actions that were added twice or handed to the collection although it is not the
    // owner.
    QCOMPARE(collection.added.size(), owner == QLatin1String("collection") ? 3 : 0);

    Parts parts(selector);
    parts.search->setText(QStringLiteral("arrow"));
    // The find action selects the text already in the line, so that typing replaces it.
    parent->findChild<QAction *>(QStringLiteral("edit_find"))->trigger();
    QCOMPARE(parts.search->selectedText(), QStringLiteral("arrow"));
}

void VexoCharSelectTest::actionsLeaveOwnerWithSelector_data()
{
    QTest::addColumn<bool>("collection");
    QTest::newRow("widget") << false;
    QTest::newRow("action collection") << true;
}

void VexoCharSelectTest::actionsLeaveOwnerWithSelector()
{
    QFETCH(bool, collection);
    QWidget widget;
    VexoActionCollection actions;
    QObject *owner = collection ? static_cast<QObject *>(&actions) : &widget;
    // Created on the heap so that it can be deleted while its owner lives on.
    auto *selector = new VexoCharSelect(nullptr, owner, allControls);
    const QList<QAction *> handed = owner->findChildren<QAction *>();
    QCOMPARE(handed.size(), 3);
    // A QPointer becomes null when its object is deleted; the plain pointers in the other list
    // must not be used after that.
    QList<QPointer<QAction>> watched(handed.begin(), handed.end());

    delete selector;
    // The actions are children of the owner, so deleting the selector does not remove them by
    // itself through parentage; it has to take them back explicitly.
    QVERIFY(owner->findChildren<QAction *>().isEmpty());
    QVERIFY(widget.actions().isEmpty());
    for (const QPointer<QAction> &action : std::as_const(watched)) {
        QVERIFY(action.isNull());
    }
}

void VexoCharSelectTest::propertiesNameTheirChangeSignals_data()
{
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QByteArray>("signal");
    QTest::newRow("currentFont") << QByteArray("currentFont") << QByteArray("currentFontChanged");
    QTest::newRow("currentChar") << QByteArray("currentChar") << QByteArray("currentCharChanged");
    QTest::newRow("currentCodePoint") << QByteArray("currentCodePoint") << QByteArray("currentCodePointChanged");
    QTest::newRow("displayedChars") << QByteArray("displayedChars") << QByteArray("displayedCharsChanged");
    // Both list properties share one signal, as they are two forms of the same content.
    QTest::newRow("displayedCodePoints") << QByteArray("displayedCodePoints") << QByteArray("displayedCharsChanged");
    QTest::newRow("allPlanesEnabled") << QByteArray("allPlanesEnabled") << QByteArray("allPlanesEnabledChanged");
}

void VexoCharSelectTest::propertiesNameTheirChangeSignals()
{
    QFETCH(QByteArray, property);
    QFETCH(QByteArray, signal);
    const QMetaObject &meta = VexoCharSelect::staticMetaObject;
    // An unknown name gives index -1 and from that an invalid property, which the next line
    // reports. The class's static meta-object is enough, so no selector is built.
    const QMetaProperty found = meta.property(meta.indexOfProperty(property.constData()));
    QVERIFY(found.isValid());
    QVERIFY(found.hasNotifySignal());
    QCOMPARE(found.notifySignal().name(), signal);
}

void VexoCharSelectTest::tabRunsFromSearchToGridToControls()
{
    VexoCharSelect selector(nullptr, allControls);
    Parts parts(selector);
    selector.show();
    // Tab moves the focus only within a visible, active window.
    QVERIFY(QTest::qWaitForWindowActive(&selector));
    parts.search->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), parts.search);

    // The second key press also shows that Tab leaves the grid, where a table view would by
    // default go on to the next cell.
    const QList<QWidget *> expected{parts.table, parts.sectionCombo, parts.blockCombo, parts.fontCombo, parts.sizeSpin};
    for (QWidget *next : expected) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget *focused = QApplication::focusWidget();
        // A compound control may pass the focus to a widget inside it, such as the line edit of a
        // spin box, so a descendant counts as well.
        QVERIFY2(focused == next || next->isAncestorOf(focused),
                 qPrintable(QStringLiteral("%1 instead of %2").arg(QLatin1String(focused->metaObject()->className()),
                                                                   QLatin1String(next->metaObject()->className()))));
    }
}

void VexoCharSelectTest::backActionGoesBack()
{
    QWidget owner;
    VexoCharSelect selector(nullptr, &owner, allControls);
    Parts parts(selector);
    parts.visit('A');
    parts.visit('B');
    owner.findChild<QAction *>(QStringLiteral("go_back"))->trigger();
    // Waits because triggering the action may take effect only after the call has returned.
    QTRY_COMPARE(selector.currentCodePoint(), uint('A'));
    owner.findChild<QAction *>(QStringLiteral("go_forward"))->trigger();
    QTRY_COMPARE(selector.currentCodePoint(), uint('B'));
}

void VexoCharSelectTest::rightToLeftSwapsActionIcons_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<QString>("backIcon");
    QTest::addColumn<QString>("forwardIcon");
    QTest::newRow("left to right") << int(Qt::LeftToRight) << "go-previous" << "go-next";
    QTest::newRow("right to left") << int(Qt::RightToLeft) << "go-next" << "go-previous";
}

// In a right-to-left layout "back" points right; the buttons are mirrored by the layout and keep theirs.
void VexoCharSelectTest::rightToLeftSwapsActionIcons()
{
    QFETCH(int, direction);
    QFETCH(QString, backIcon);
    QFETCH(QString, forwardIcon);
    // Provides the three icon names for the test, so the names read back below do not depend on
    // the icon theme of the machine.
    const VexoTest::IconTheme theme({QStringLiteral("go-previous"), QStringLiteral("go-next"), QStringLiteral("edit-find")});
    QGuiApplication::setLayoutDirection(Qt::LayoutDirection(direction));
    QObject owner;
    VexoCharSelect selector(nullptr, &owner, allControls);
    // Restored right after construction and before the first comparison, which could leave the
    // function early and hand the direction on to later tests. The icons must therefore have been
    // chosen in the constructor.
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);

    QCOMPARE(owner.findChild<QAction *>(QStringLiteral("go_back"))->icon().name(), backIcon);
    QCOMPARE(owner.findChild<QAction *>(QStringLiteral("go_forward"))->icon().name(), forwardIcon);
    // The button keeps its icon name in both directions, so only the actions carry swapped names.
    QCOMPARE(Parts(selector).back->icon().name(), QStringLiteral("go-previous"));
}

// The moc output included below covers both classes with Q_OBJECT defined in this source file.
VEXO_TEST_MAIN(VexoCharSelectTest)

#include "vexocharselecttest.moc"
