/*
 * Checks the Alt letters that VexoAcceleratorManager puts into widget, menu and tab texts, by
 * building small windows, calling manage() on them and comparing the resulting texts. Table tests
 * take their rows from the slot with the same name plus _data. Where the exact letter is left
 * open, acceleratorOf() reads it out, so that a test can demand that it exists and clashes with no
 * other. The order in which a test creates its widgets is part of its input, since the expected
 * letters depend on who is served first. cleanup() runs after each row and fails it if a top-level
 * widget is still visible.
 */
#include "vexotestsupport.h"
#include "textpropertyeditor.h"
#include "vexoacceleratormanager_p.h"
#include "vexourlrequester.h"

#include <VexoAcceleratorManager>
#include <VexoMultiTabBar>
#include <VexoMultiTabBarTab>
#include <VexoStandardGuiItem>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QSet>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QTranslator>
#include <QVBoxLayout>

#include <functional>
#include <new>

namespace
{
// The buttons belong to the parent, which deletes them. The returned list keeps them in the order
// of the texts, so a result can be held against its text by index.
QList<QPushButton *> addButtons(QWidget *parent, const QStringList &texts)
{
    QList<QPushButton *> buttons;
    for (const QString &text : texts) {
        buttons.append(new QPushButton(text, parent));
    }
    return buttons;
}

// Keeps the markers in the texts, so a comparison covers the position of the letter as well as the
// wording.
QStringList textsOf(const QList<QPushButton *> &buttons)
{
    QStringList texts;
    for (const QPushButton *button : buttons) {
        texts.append(button->text());
    }
    return texts;
}

// The letter a text marks for Alt (lower case), or a null character when it marks none.
QChar acceleratorOf(const QString &text)
{
    // The bound keeps the look at the next character inside the text: a lone ampersand at the very
    // end marks nothing, and an empty text gives a null character.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('&')) {
            if (text.at(i + 1) != QLatin1Char('&')) {
                return text.at(i + 1).toLower();
            }
            // Together with the loop's own step this passes over both halves of a literal "&&".
            // Without it, "(&&)Q" would yield ')', read from the second ampersand, instead of no
            // letter at all.
            ++i;
        }
    }
    return QChar();
}

// Builds what a row of the table puts into the window, and returns how to read the text that must
// stay as it was.
using Fixture = std::function<std::function<QString()>(QWidget *window)>;
}

// Lets a Fixture travel through QVariant as a column of a test table. It stands outside the
// unnamed namespace because the macro specialises a template of Qt's.
Q_DECLARE_METATYPE(Fixture)

class VexoAcceleratorManagerTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();

    void assignsDistinctLettersByWeight_data();
    void assignsDistinctLettersByWeight();
    void neverGivesOutAltShortcutsOfActions_data();
    void neverGivesOutAltShortcutsOfActions();
    void leavesUnmanagedWidgetsAlone_data();
    void leavesUnmanagedWidgetsAlone();
    void urlRequesterEquipsOnlyItsButtons();
    void groupBoxes_data();
    void groupBoxes();
    void programmersModeMarksMovesAndReportsThem();
    void menusAreEquippedLazily();
    void menuBarTitlesAndTheirMenus();
    void pagesAreEquippedOnFirstShow();
    void excludedWidgetsStayAsTheyAre();
    void germanFormGetsDistinctAccelerators();
    void managersDieWithWhatTheyServeInAnyOrder();
    void iconTextsLoseTheMarkerAndItsGroup_data();
    void iconTextsLoseTheMarkerAndItsGroup();
};

void VexoAcceleratorManagerTest::initTestCase()
{
    VexoTest::dropOffscreenPlatformNotes();
}

void VexoAcceleratorManagerTest::cleanup()
{
    QVERIFY(VexoTest::visibleTopLevelWidgets().isEmpty());
}

// The expected texts are listed in the order the buttons are created, with the ampersand where the
// letter must land.
void VexoAcceleratorManagerTest::assignsDistinctLettersByWeight_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QStringList>("standardNames");
    QTest::addColumn<QStringList>("expected");

    // Both texts begin with S. The first button gets it, and the second takes the e that follows.
    QTest::newRow("word start and early letters win")
        << QStringList{"Save", "Send"} << QStringList() << QStringList{"&Save", "S&end"};
    // The first button takes the O. For the second, the F that begins its second word beats the p,
    // e and n that come earlier in the text.
    QTest::newRow("a later word start beats letters inside a word")
        << QStringList{"Open File", "Open Folder"} << QStringList() << QStringList{"&Open File", "Open &Folder"};
    // Both ask for the s; the button created first keeps it and the other moves on to the t.
    QTest::newRow("given letters stay, the first keeps a shared one")
        << QStringList{"&Save", "&Stop"} << QStringList() << QStringList{"&Save", "S&top"};
    // By creation order the s would stay with "&Save", as in the row before. Since "&Sort" is
    // registered as a standard name, the later button wins and Save falls back to the a.
    QTest::newRow("a standard action name holds its letter")
        << QStringList{"&Save", "&Sort"} << QStringList{"&Sort"} << QStringList{"S&ave", "&Sort"};
    // Three buttons share two letters: the first takes a, the second b, and nothing is left for
    // the third.
    QTest::newRow("all letters used leaves the text unchanged")
        << QStringList{"ab", "ba", "ab"} << QStringList() << QStringList{"&ab", "&ba", "ab"};
    // The second text has no letter but the a, so its marker is taken out. Keeping it would make
    // Alt+A ambiguous to Qt.
    QTest::newRow("a lost given letter is given up, not doubled")
        << QStringList{"&a", "&a"} << QStringList() << QStringList{"&a", "a"};
    // The pair at the front still shows as one ampersand, and the third ampersand marks the G.
    QTest::newRow("a literal ampersand is no marker")
        << QStringList{"&&Go"} << QStringList() << QStringList{"&&&Go"};
    // Ö and O count as two different letters, so both can be marked. The omega lies outside
    // Latin-1 and is passed over for the m.
    QTest::newRow("digits and Latin-1 letters count, others are skipped")
        << QStringList{"1st", "Öl", "Ol", "Ωmega"} << QStringList() << QStringList{"&1st", "&Öl", "&Ol", "Ω&mega"};
    // The tags "(&&)" and "(!)" are what manage() writes when its second argument is true. An
    // ordinary run removes them, and the S can carry the marker again.
    QTest::newRow("markers of a programmer's run are undone")
        << QStringList{"(&&)S(!)&ave"} << QStringList() << QStringList{"&Save"};
}

void VexoAcceleratorManagerTest::assignsDistinctLettersByWeight()
{
    QFETCH(QStringList, texts);
    QFETCH(QStringList, standardNames);
    QFETCH(QStringList, expected);

    // The names have to be registered before manage(), which is the call that lets them count.
    VexoAcceleratorManager::addStandardActionNames(standardNames);
    QWidget window;
    const QList<QPushButton *> buttons = addButtons(&window, texts);
    VexoAcceleratorManager::manage(&window);
    QCOMPARE(textsOf(buttons), expected);

    // Equipping again changes nothing.
    VexoAcceleratorManager::manage(&window);
    QCOMPARE(textsOf(buttons), expected);
}

void VexoAcceleratorManagerTest::neverGivesOutAltShortcutsOfActions_data()
{
    QTest::addColumn<QString>("shortcut");
    QTest::addColumn<QString>("expected");

    // The S belongs to the action, so the button gets the a.
    QTest::newRow("Alt+S") << QStringLiteral("Alt+S") << QStringLiteral("S&ave");
    // A key sequence can hold several chords, and the letter of the second is barred too: S and a
    // both drop out, which leaves the v.
    QTest::newRow("two chords") << QStringLiteral("Alt+S, Alt+A") << QStringLiteral("Sa&ve");
    // Ctrl+S and, in the next row, Alt+Shift+S are other key combinations than Alt+S, so the S
    // stays free for the button.
    QTest::newRow("Ctrl+S") << QStringLiteral("Ctrl+S") << QStringLiteral("&Save");
    QTest::newRow("Alt+Shift+S") << QStringLiteral("Alt+Shift+S") << QStringLiteral("&Save");
}

void VexoAcceleratorManagerTest::neverGivesOutAltShortcutsOfActions()
{
    QFETCH(QString, shortcut);
    QFETCH(QString, expected);

    QWidget window;
    auto *action = new QAction(QStringLiteral("Search"), &window);
    // The shortcut under test comes second in the list, so a manager that looked at an action's
    // primary shortcut alone would fail the first two rows.
    action->setShortcuts({QKeySequence(QStringLiteral("Ctrl+F")), QKeySequence(shortcut)});
    // Being a child of the window does not put the action into window.actions(); this call does.
    window.addAction(action);
    auto *button = new QPushButton(QStringLiteral("Save"), &window);
    VexoAcceleratorManager::manage(&window);
    QCOMPARE(button->text(), expected);
}

// Each fixture builds its widgets below the window and returns a reader bound to one of them. The
// reader is called after manage(), so its captured pointer relies on the window, which owns the
// widget, still being alive.
void VexoAcceleratorManagerTest::leavesUnmanagedWidgetsAlone_data()
{
    QTest::addColumn<Fixture>("fixture");
    QTest::addColumn<QString>("text");

    const QString save = QStringLiteral("Save");
    // Without a buddy, an Alt letter would have no widget to pass the focus to.
    QTest::newRow("label without buddy") << Fixture([](QWidget *window) -> std::function<QString()> {
        auto *label = new QLabel(QStringLiteral("Save"), window);
        return [label] { return label->text(); };
    }) << save;
    QTest::newRow("rich-text label") << Fixture([](QWidget *window) -> std::function<QString()> {
        auto *label = new QLabel(QStringLiteral("<b>Save</b>"), window);
        // The buddy is there so that the markup, and not a missing buddy, is what keeps this label
        // out.
        label->setBuddy(new QLineEdit(window));
        return [label] { return label->text(); };
    }) << QStringLiteral("<b>Save</b>");
    QTest::newRow("plain label marked as rich text") << Fixture([](QWidget *window) -> std::function<QString()> {
        auto *label = new QLabel(QStringLiteral("Save"), window);
        // The text has no tags in it; the format alone makes this a rich-text label.
        label->setTextFormat(Qt::RichText);
        label->setBuddy(new QLineEdit(window));
        return [label] { return label->text(); };
    }) << save;
    // In this row and the next three the word is the widget's content rather than its caption, so
    // an added ampersand would change a value.
    QTest::newRow("line edit") << Fixture([](QWidget *window) -> std::function<QString()> {
        auto *edit = new QLineEdit(QStringLiteral("Save"), window);
        return [edit] { return edit->text(); };
    }) << save;
    QTest::newRow("combo box") << Fixture([](QWidget *window) -> std::function<QString()> {
        auto *combo = new QComboBox(window);
        combo->addItem(QStringLiteral("Save"));
        return [combo] { return combo->itemText(0); };
    }) << save;
    QTest::newRow("spin box") << Fixture([](QWidget *window) -> std::function<QString()> {
        auto *spin = new QSpinBox(window);
        spin->setPrefix(QStringLiteral("Save"));
        return [spin] { return spin->prefix(); };
    }) << save;
    QTest::newRow("text edit") << Fixture([](QWidget *window) -> std::function<QString()> {
        auto *edit = new QTextEdit(window);
        edit->setPlainText(QStringLiteral("Save"));
        return [edit] { return edit->toPlainText(); };
    }) << save;
    // The focus policy is all that sets this button apart from one that gets a letter; in the next
    // row it is the explicit hide().
    QTest::newRow("button without focus") << Fixture([](QWidget *window) -> std::function<QString()> {
        auto *button = new QPushButton(QStringLiteral("Save"), window);
        button->setFocusPolicy(Qt::NoFocus);
        return [button] { return button->text(); };
    }) << save;
    QTest::newRow("hidden button") << Fixture([](QWidget *window) -> std::function<QString()> {
        auto *button = new QPushButton(QStringLiteral("Save"), window);
        button->hide();
        return [button] { return button->text(); };
    }) << save;
    QTest::newRow("text property editor and its button") << Fixture([](QWidget *window) -> std::function<QString()> {
        auto *editor = new qdesigner_internal::TextPropertyEditor(window);
        editor->setText(QStringLiteral("Save"));
        // Joins both texts, so that one comparison covers the editor's property and the button
        // inside it, which is an ordinary focusable QPushButton.
        return [editor] { return editor->text() + QLatin1Char('|') + editor->button()->text(); };
    }) << QStringLiteral("Save|Edit");
    QTest::newRow("multi tab bar and its tabs") << Fixture([](QWidget *window) -> std::function<QString()> {
        auto *bar = new VexoMultiTabBar(VexoMultiTabBar::Left, window);
        bar->appendTab(QIcon(), 0, QStringLiteral("Save"));
        return [bar] { return bar->tab(0)->text(); };
    }) << save;
    QTest::newRow("tab bar of a main window") << Fixture([](QWidget *window) -> std::function<QString()> {
        auto *main = new QMainWindow(window, Qt::Widget);
        // The bar sits directly below the QMainWindow instead of inside a QTabWidget.
        auto *bar = new QTabBar(main);
        bar->addTab(QStringLiteral("Save"));
        return [bar] { return bar->tabText(0); };
    }) << save;
}

void VexoAcceleratorManagerTest::leavesUnmanagedWidgetsAlone()
{
    QFETCH(Fixture, fixture);
    QFETCH(QString, text);

    QWidget window;
    const std::function<QString()> read = fixture(&window);
    // Shows that manage() did its work: without a neighbour that does get a letter, a call that
    // did nothing would pass all the rows.
    auto *probe = new QPushButton(QStringLiteral("Probe"), &window);
    VexoAcceleratorManager::manage(&window);
    QCOMPARE(read(), text);
    QCOMPARE(probe->text(), QStringLiteral("&Probe"));
}

void VexoAcceleratorManagerTest::urlRequesterEquipsOnlyItsButtons()
{
    QWidget window;
    auto *requester = new VexoUrlRequester(&window);
    requester->setText(QStringLiteral("file:///Backups"));
    // The requester is made of several parts. The address must stay as it was set, while the pass
    // still has to reach the button inside.
    VexoAcceleratorManager::manage(&window);
    QCOMPARE(requester->text(), QStringLiteral("file:///Backups"));
    QCOMPARE(requester->button()->text(), QStringLiteral("&Browse"));
}

void VexoAcceleratorManagerTest::groupBoxes_data()
{
    QTest::addColumn<bool>("checkable");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("sibling");
    QTest::addColumn<QString>("expectedTitle");
    QTest::addColumn<QString>("expectedSibling");

    // Beside the group a button (the sibling), inside it a check box "Lower".
    QTest::newRow("checkable shows one")
        << true << QStringLiteral("Options") << QStringLiteral("Open") << QStringLiteral("O&ptions") << QStringLiteral("&Open");
    QTest::newRow("plain shows none and reserves none")
        << false << QStringLiteral("Options") << QStringLiteral("Open") << QStringLiteral("Options") << QStringLiteral("&Open");
    // Nothing else asks for the o here, since the button takes the P, so the marker the title came
    // with can stay.
    QTest::newRow("plain keeps its own marker where no one else holds it")
        << false << QStringLiteral("&Options") << QStringLiteral("Print") << QStringLiteral("&Options") << QStringLiteral("&Print");
    // The title loses its marker altogether instead of moving to the p, as the checkable box of
    // the first row does.
    QTest::newRow("plain gives up its own marker where another holds it")
        << false << QStringLiteral("&Options") << QStringLiteral("Open") << QStringLiteral("Options") << QStringLiteral("&Open");
}

void VexoAcceleratorManagerTest::groupBoxes()
{
    QFETCH(bool, checkable);
    QFETCH(QString, title);
    QFETCH(QString, sibling);
    QFETCH(QString, expectedTitle);
    QFETCH(QString, expectedSibling);

    QWidget window;
    auto *button = new QPushButton(sibling, &window);
    auto *group = new QGroupBox(title, &window);
    group->setCheckable(checkable);
    // Shows that widgets inside the group get their letters in all four rows, whatever becomes of
    // the title. No title or sibling contains an l, so the L is free.
    auto *child = new QCheckBox(QStringLiteral("Lower"), group);
    VexoAcceleratorManager::manage(&window);
    QCOMPARE(group->title(), expectedTitle);
    QCOMPARE(button->text(), expectedSibling);
    QCOMPARE(child->text(), QStringLiteral("&Lower"));
}

// With true as second argument, manage() writes its decisions into the texts: "(&&)" stands where
// a given marker was lost, and "(!)" stands before the marker of a newly chosen letter.
void VexoAcceleratorManagerTest::programmersModeMarksMovesAndReportsThem()
{
    QWidget window;
    // The buttons cover the cases in turn: marker kept, moved from s to t, added, added behind a
    // bracket, kept, and lost because the text has no other letter.
    const QList<QPushButton *> buttons =
        addButtons(&window, {"&Save", "&Stop", "Print", "<Go>", "&Q", "&Q"});
    VexoAcceleratorManager::manage(&window, true);
    const QStringList marked{"&Save", "(&&)S(!)&top", "(!)&Print", "<(!)&Go>", "&Q", "(&&)Q"};
    QCOMPARE(textsOf(buttons), marked);
    // The marker before the new letter is the one Qt reads, so the moved button answers to it.
    QCOMPARE(QKeySequence::mnemonic(buttons.at(1)->text()), QKeySequence(Qt::ALT | Qt::Key_T));

    // The reports are HTML table rows with the texts escaped. An added or a removed letter takes
    // one cell, a moved one takes two, the old text and the new. "&Save" and the first "&Q" did
    // not change and appear in none of them.
    const QString added = QStringLiteral("<tr><td>(!)&amp;Print</td></tr><tr><td>&lt;(!)&amp;Go&gt;</td></tr>");
    const QString changed = QStringLiteral("<tr><td>&amp;Stop</td><td>(&amp;&amp;)S(!)&amp;top</td></tr>");
    const QString removed = QStringLiteral("<tr><td>&amp;Q</td></tr>");
    QString a, c, r;
    VexoAcceleratorManager::last_manage(a, c, r);
    QCOMPARE(a, added);
    QCOMPARE(c, changed);
    QCOMPARE(r, removed);

    // A second run starts from the texts as they were before the first.
    VexoAcceleratorManager::manage(&window, true);
    QCOMPARE(textsOf(buttons), marked);
    // The strings still hold the first report, so they come out equal again only if last_manage()
    // replaces their content and reports the latest run alone.
    VexoAcceleratorManager::last_manage(a, c, r);
    QCOMPARE(a, added);
    QCOMPARE(c, changed);
    QCOMPARE(r, removed);

    // An ordinary run takes the tags out again and arrives at the same letters: s, t, p, g and q,
    // with none left for the last button.
    VexoAcceleratorManager::manage(&window);
    QCOMPARE(textsOf(buttons), QStringList({"&Save", "S&top", "&Print", "<&Go>", "&Q", "Q"}));
}

void VexoAcceleratorManagerTest::menusAreEquippedLazily()
{
    QMenu menu;
    QAction *open = menu.addAction(QStringLiteral("Open\tCtrl+O"));
    QAction *options = menu.addAction(QStringLiteral("Options"));
    menu.addSeparator();
    QAction *print = menu.addAction(QStringLiteral("Print..."));
    QAction *keep = menu.addAction(QStringLiteral("保存(&S)"));
    QMenu *recent = menu.addMenu(QStringLiteral("Recent"));
    QAction *first = recent->addAction(QStringLiteral("Report"));
    QAction *second = recent->addAction(QStringLiteral("Rota"));

    // Options takes the O and Print the P, the entry with "(&S)" holds its S already, and Recent
    // takes the R. Open comes last, finds o and p gone, and ends up with the e.
    VexoAcceleratorManager::manage(&menu);
    // The entry that shows a shortcut is served after the others.
    QCOMPARE(open->text(), QStringLiteral("Op&en\tCtrl+O"));
    QCOMPARE(options->text(), QStringLiteral("&Options"));
    QCOMPARE(print->text(), QStringLiteral("&Print..."));
    QCOMPARE(keep->text(), QStringLiteral("保存(&S)"));
    QCOMPARE(recent->menuAction()->text(), QStringLiteral("&Recent"));
    // An icon text Qt derived is pinned without the marker, and without the group that carried it.
    QCOMPARE(print->iconText(), QStringLiteral("Print"));
    QCOMPARE(keep->iconText(), QStringLiteral("保存"));
    // A submenu is equipped on its own, with its own letters.
    QCOMPARE(first->text(), QStringLiteral("&Report"));
    // Report has the R although the parent menu gave that letter to Recent, so within the submenu
    // it is Rota that moves on to the o.
    QCOMPARE(second->text(), QStringLiteral("R&ota"));

    // An entry added after manage() keeps its bare text until the menu is about to show. By then
    // the P is Print's, which leaves it the a.
    QAction *paste = menu.addAction(QStringLiteral("Paste"));
    QCOMPARE(paste->text(), QStringLiteral("Paste"));
    // Emitted by hand, the signal reaches the manager as on a real showing, but leaves no popup on
    // the screen.
    Q_EMIT menu.aboutToShow();
    QCOMPARE(paste->text(), QStringLiteral("P&aste"));

    // Same number of entries, one text changed: equipped again on the next showing.
    paste->setText(QStringLiteral("Options"));
    Q_EMIT menu.aboutToShow();
    // The o is held by the earlier Options and the p by Print, so the t is the first letter left.
    QCOMPARE(paste->text(), QStringLiteral("Op&tions"));
    QCOMPARE(options->text(), QStringLiteral("&Options"));
}

void VexoAcceleratorManagerTest::menuBarTitlesAndTheirMenus()
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *bar = new QMenuBar;
    // The bar and the button are built without a parent; handing them to the layout makes them
    // children of the window.
    layout->setMenuBar(bar);
    QMenu *file = bar->addMenu(QStringLiteral("File"));
    QAction *findNext = file->addAction(QStringLiteral("Find Next"));
    QMenu *edit = bar->addMenu(QStringLiteral("Edit"));
    QMenu *format = bar->addMenu(QStringLiteral("Format"));
    auto *find = new QPushButton(QStringLiteral("Find"));
    layout->addWidget(find);

    VexoAcceleratorManager::manage(&window);
    // The titles and the button draw on the same letters: File takes F, Edit takes E, Format moves
    // on to the o, and Find gets the i because its F is gone.
    QCOMPARE(file->menuAction()->text(), QStringLiteral("&File"));
    QCOMPARE(edit->menuAction()->text(), QStringLiteral("&Edit"));
    QCOMPARE(format->menuAction()->text(), QStringLiteral("F&ormat"));
    QCOMPARE(find->text(), QStringLiteral("F&ind"));
    // A menu has letters of its own: what the window uses is no concern of its entries.
    QCOMPARE(findNext->text(), QStringLiteral("&Find Next"));
}

void VexoAcceleratorManagerTest::pagesAreEquippedOnFirstShow()
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *save = new QPushButton(QStringLiteral("Save"));
    layout->addWidget(save);
    auto *tabs = new QTabWidget;
    layout->addWidget(tabs);
    // The first page added becomes the current one, so Sound is on the visible page, while Sort,
    // on the second page, is on a hidden one.
    auto *general = new QWidget;
    auto *sound = new QPushButton(QStringLiteral("Sound"), general);
    tabs->addTab(general, QStringLiteral("General"));
    auto *advanced = new QWidget;
    auto *sort = new QPushButton(QStringLiteral("Sort"), advanced);
    tabs->addTab(advanced, QStringLiteral("Advanced"));

    VexoAcceleratorManager::manage(&window);
    // The hidden page is not equipped yet.
    QCOMPARE(sort->text(), QStringLiteral("Sort"));
    // A page gets its show event only while the window itself is visible, so the tabs are switched
    // on a window that is really on screen.
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // A page added after the window was equipped is watched as well.
    auto *later = new QWidget;
    auto *summary = new QPushButton(QStringLiteral("Summary"), later);
    tabs->addTab(later, QStringLiteral("Later"));

    // Switching to a page must give its button a letter that neither Save nor a tab title holds.
    // Which letter it is stays open. Buttons on different pages are not compared with each other,
    // as their pages are not visible together.
    for (const auto &[index, button] : {std::pair<int, QPushButton *>(1, sort), {2, summary}}) {
        tabs->setCurrentIndex(index);
        const QChar letter = acceleratorOf(button->text());
        QVERIFY2(!letter.isNull(), qPrintable(button->text()));
        // The texts are read after the switch, so a title it altered is compared as it now stands.
        // A title without a letter yields a null character and clashes with nothing.
        const QStringList others{save->text(), tabs->tabText(0), tabs->tabText(1), tabs->tabText(2)};
        for (const QString &other : others) {
            QVERIFY2(acceleratorOf(other) != letter, qPrintable(button->text() + QLatin1String(" / ") + other));
        }
    }
    // Sound shares its first letter with Save, so the o is its next choice. The check comes last
    // to show that the later pages have not moved it.
    QCOMPARE(acceleratorOf(sound->text()), QLatin1Char('o'));
}

void VexoAcceleratorManagerTest::excludedWidgetsStayAsTheyAre()
{
    QWidget window;
    auto *box = new QWidget(&window);
    auto *inside = new QPushButton(QStringLiteral("Save"), box);
    auto *outside = new QPushButton(QStringLiteral("Sun"), &window);
    // The mark is set on the box alone, yet it has to cover the button inside as well.
    VexoAcceleratorManager::setNoAccel(box);
    VexoAcceleratorManager::manage(&window);
    QCOMPARE(inside->text(), QStringLiteral("Save"));
    // Sun gets the S, since the excluded Save takes no part in sharing out the letters.
    QCOMPARE(outside->text(), QStringLiteral("&Sun"));
    // Naming the excluded widget itself as the root does not lift the exclusion.
    VexoAcceleratorManager::manage(box);
    QCOMPARE(inside->text(), QStringLiteral("Save"));

    // A widget built where an excluded one died is not excluded.
    alignas(QPushButton) unsigned char storage[sizeof(QPushButton)];
    // Placement new builds the button in the array, so that its successor gets the very same
    // address. Exclusions remembered by address beyond a widget's death would then hit the
    // successor.
    QPushButton *inStorage = new (storage) QPushButton(QStringLiteral("Print"), &window);
    // The window must never delete what lives in the storage, also when a comparison fails.
    const auto destroy = qScopeGuard([&inStorage] {
        // The guard is declared after the window and the storage, so it runs before either goes
        // away. It captures the pointer by reference: null after the manual destructor call, so
        // nothing is destroyed twice, and set again once the successor exists.
        if (inStorage) {
            inStorage->~QPushButton();
        }
    });
    VexoAcceleratorManager::setNoAccel(inStorage);
    VexoAcceleratorManager::manage(&window);
    QCOMPARE(inStorage->text(), QStringLiteral("Print"));
    // The destructor also takes the button off the window's list of children; the memory stays, as
    // it belongs to the array.
    inStorage->~QPushButton();
    inStorage = nullptr;
    auto *successor = new (storage) QPushButton(QStringLiteral("Print"), &window);
    inStorage = successor;
    VexoAcceleratorManager::manage(&window);
    QCOMPARE(successor->text(), QStringLiteral("&Print"));
}

void VexoAcceleratorManagerTest::germanFormGetsDistinctAccelerators()
{
    QTranslator german;
    QVERIFY(german.load(QStringLiteral(VEXO_GERMAN_CATALOGUE)));
    // Has to be in place while the standard items below are created, so that their texts come out
    // in German.
    QCoreApplication::installTranslator(&german);

    QWidget window;
    auto *form = new QFormLayout(&window);
    // Collects the widgets that must show a letter; the line edits are left out because they have
    // no caption.
    QList<QWidget *> labelled;
    for (const char *text : {"Name:", "Straße:", "Größe:", "Öffnungszeiten:", "Übersicht:", "Anmerkung:"}) {
        auto *label = new QLabel(QString::fromUtf8(text));
        auto *edit = new QLineEdit;
        // addRow() with two widgets does not set the buddy, and a label without one gets no
        // letter.
        label->setBuddy(edit);
        form->addRow(label, edit);
        labelled.append(label);
    }
    auto *sendCopy = new QCheckBox(QStringLiteral("Kopie an mich senden"));
    form->addRow(sendCopy);
    labelled.append(sendCopy);
    for (const VexoGuiItem &item : {VexoStandardGuiItem::ok(), VexoStandardGuiItem::cancel(), VexoStandardGuiItem::apply(),
                                    VexoStandardGuiItem::save(), VexoStandardGuiItem::saveAs(), VexoStandardGuiItem::help(),
                                    VexoStandardGuiItem::defaults(), VexoStandardGuiItem::reset()}) {
        auto *button = new QPushButton;
        VexoGuiItem::assign(button, item);
        form->addRow(button);
        labelled.append(button);
    }
    QCoreApplication::removeTranslator(&german);
    // The six labels fill indexes 0 to 5, the check box is 6, OK is 7 and Cancel 8. Checked ahead
    // of manage(), this also shows that the catalogue took effect.
    QCOMPARE(labelled.at(8)->property("text").toString(), QStringLiteral("&Abbrechen"));

    VexoAcceleratorManager::manage(&window);
    QSet<QChar> letters;
    // QLabel and the buttons share no base class with a text() method, so the text is read through
    // the property of that name. All 15 widgets need letters that differ.
    for (const QWidget *widget : std::as_const(labelled)) {
        const QString text = widget->property("text").toString();
        const QChar letter = acceleratorOf(text);
        QVERIFY2(!letter.isNull(), qPrintable(text));
        QVERIFY2(!letters.contains(letter), qPrintable(text));
        letters.insert(letter);
    }
    // The letters the catalogue gives stay where nothing claims them more strongly, umlauts too.
    QCOMPARE(labelled.at(8)->property("text").toString(), QStringLiteral("&Abbrechen"));
    QCOMPARE(labelled.at(2)->property("text").toString(), QStringLiteral("&Größe:"));
    // 0xF6 is the small ö: acceleratorOf() lower-cases the Ö that begins "Öffnungszeiten:", and a
    // plain o would not do.
    QCOMPARE(acceleratorOf(labelled.at(3)->property("text").toString()), QChar(0xF6));
}

void VexoAcceleratorManagerTest::managersDieWithWhatTheyServeInAnyOrder()
{
    {
        QMenu menu;
        QAction *action = menu.addAction(QStringLiteral("Open"));
        VexoAcceleratorManager::manage(&menu);
        // The manager is a child of the menu but may go first. After that, neither the new entry
        // nor the signal may reach it, and the letter it gave stays in place.
        delete menu.findChild<VexoPopupAccelManager *>();
        menu.addAction(QStringLiteral("Close"));
        Q_EMIT menu.aboutToShow();
        QCOMPARE(action->text(), QStringLiteral("&Open"));
    }
    {
        auto *window = new QWidget;
        auto *stack = new QStackedWidget(window);
        auto *first = new QWidget;
        auto *second = new QWidget;
        stack->addWidget(first);
        stack->addWidget(second);
        VexoAcceleratorManager::manage(window);
        QCOMPARE(stack->findChildren<VexoPrivate::QWidgetStackAccelManager *>().size(), 1);
        // A page of the stack dies first and then the manager, while the stack and its other page
        // live on. Showing and deleting the window afterwards must not touch either of the dead
        // objects.
        delete second;
        delete stack->findChild<VexoPrivate::QWidgetStackAccelManager *>();
        window->show();
        stack->setCurrentIndex(0);
        delete window;
    }
    // There is nothing to compare here: the two calls pass by accepting a null pointer and
    // returning.
    VexoAcceleratorManager::manage(nullptr);
    VexoAcceleratorManager::setNoAccel(nullptr);
}

void VexoAcceleratorManagerTest::iconTextsLoseTheMarkerAndItsGroup_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    QTest::newRow("marker") << QStringLiteral("&Save") << QStringLiteral("Save");
    QTest::newRow("literal ampersand") << QStringLiteral("Fish && Chips") << QStringLiteral("Fish & Chips");
    // Nothing follows the ampersand, so it marks no letter and is kept as text.
    QTest::newRow("marker at the end stays") << QStringLiteral("End&") << QStringLiteral("End&");
    QTest::newRow("group after the name") << QStringLiteral("保存(&S)") << QStringLiteral("保存");
    // The group goes together with the space before it, and the dots close up to the name. In the
    // next row it is the space after the group that goes.
    QTest::newRow("group and dots after the name") << QStringLiteral("Save (&S)...") << QStringLiteral("Save...");
    QTest::newRow("group before the name") << QStringLiteral("(&S) 保存") << QStringLiteral("保存");
    // With text on both sides the brackets count as part of the name, so just the ampersand is
    // dropped.
    QTest::newRow("group inside the name stays") << QStringLiteral("A(&B)C") << QStringLiteral("A(B)C");
    // Without a marker the script decides: behind non-Latin characters a letter in brackets is
    // taken for an accelerator group, while behind a Latin word, as in the next row, it is part of
    // the text.
    QTest::newRow("unmarked group in another script") << QStringLiteral("保存(S)") << QStringLiteral("保存");
    QTest::newRow("unmarked group in Latin script stays") << QStringLiteral("Save (S)") << QStringLiteral("Save (S)");
}

void VexoAcceleratorManagerTest::iconTextsLoseTheMarkerAndItsGroup()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(VexoPrivate::removeAcceleratorMarker(text), expected);
}

VEXO_TEST_MAIN(VexoAcceleratorManagerTest)
#include "vexoacceleratormanagertest.moc"
