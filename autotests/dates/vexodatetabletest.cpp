/*
 * Drives a month grid of seven by seven cells, a heading row above six weeks, with synthetic key,
 * mouse, wheel and hover events, and checks its date, signals, painted pixels and accessible
 * texts. Many checks come in pairs: a _data slot lays out rows, and the slot of the same name runs
 * once per row. The clock and the beep handler are set through static calls, so init() replaces
 * them before each run and cleanup() takes them back. Pointer positions come from cellCentre(),
 * which keeps rows and columns independent of layout direction.
 */
#include "vexotestsupport.h"


#include "vexodatesclock_p.h"
#include "vexodateslook_p.h"

#include <VexoDateTable>

#include <QAccessible>
#include <QAction>
#include <QHash>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QSignalSpy>
#include <QStyleOptionViewItem>

namespace
{
// A Wednesday in the middle of a month. A new table starts on this date, so tests that never call
// setDate() count their cells from May 2024.
const QDate pinnedToday(2024, 5, 15);

// The using declarations make two members of the table callable from the tests. Nothing is
// overridden, so the probe behaves exactly like the table itself.
class ProbeTable : public VexoDateTable
{
public:
    using VexoDateTable::dateForCellIndex;
    using VexoDateTable::mousePressEvent;
};

// Records the cell panels the table asks the style for, which is where hover and selection show.
class PanelRecorder : public QProxyStyle
{
public:
    // One recorded panel: its rectangle after the painter's transform, the state flags that tell
    // selection from hover, and the highlight colour of the palette the table passed along.
    struct Panel {
        QRect rect;
        QStyle::State state;
        QColor highlight;
    };

    // The base style is named so that the panels do not depend on the style the platform would
    // choose.
    PanelRecorder()
        : QProxyStyle(QStringLiteral("Fusion"))
    {
    }

    // Notes item panels and then lets the base style draw as usual, so recording does not change
    // the picture.
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override
    {
        if (element == PE_PanelItemViewItem) {
            // The option's rectangle is in the painter's own coordinates. Mapping it through the
            // transform makes it comparable with cellCentre() even if the painter was moved for
            // the cell.
            panels.append({painter->transform().mapRect(option->rect), option->state, option->palette.color(QPalette::Highlight)});
        }
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

    // Mutable because drawPrimitive() is const. The list grows with each paint, so a test has to
    // clear it before the render it wants to count.
    mutable QList<Panel> panels;
};

// Centre of grid cell (row, column), column counted in reading order.
QPoint cellCentre(const QWidget *table, int row, int column)
{
    // From right to left the first column lies at the right edge: column 0 becomes visual column
    // 6, and column 6 becomes 0.
    const int visualColumn = table->layoutDirection() == Qt::RightToLeft ? 6 - column : column;
    // The half steps aim at the middle of the cell. In a table of 280 by 210, cells are 40 by 30,
    // so row 3, column 6 gives x = 6.5 * 280 / 7 = 260 and y = 3.5 * 210 / 7 = 105.
    return QPoint(int((visualColumn + 0.5) * table->width() / 7), int((row + 0.5) * table->height() / 7));
}
}

// Qt Test runs init() and cleanup() around each data row, not just around each slot, so no row
// sees the beeps or the date left by the one before.
class VexoDateTableTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void firstRowFollowsLocaleWeek_data();
    void firstRowFollowsLocaleWeek();
    void setDateRefusesInvalidAndIgnoresSame();
    void keysMoveTheDate_data();
    void keysMoveTheDate();
    void navigationShortcutsJump_data();
    void navigationShortcutsJump();
    void pressSelectsTheCellUnderThePointer_data();
    void pressSelectsTheCellUnderThePointer();
    void pressOnOtherMonthSwitchesBeforeClickSignal();
    void pressOnHeaderOrDisabledTableDoesNothing();
    void rightPressOffersDeletableContextMenu();
    void wheelStepsWholeMonths_data();
    void wheelStepsWholeMonths();
    void weekendMarksReadOnLightAndDark_data();
    void weekendMarksReadOnLightAndDark();
    void weekendColourKeepsContrast_data();
    void weekendColourKeepsContrast();
    void cellsTellAssistiveTechnologyTheirDates();
    void hoverAndSelectionMarkTheirCells_data();
    void hoverAndSelectionMarkTheirCells();

private:
    // Calls of the beep handler since the last init(), which is how a test tells a refused input
    // from one silently ignored.
    int m_beeps = 0;
};

void VexoDateTableTest::initTestCase()
{
    VexoTest::dropOffscreenPlatformNotes();
}

void VexoDateTableTest::init()
{
    VexoDatesClock::setCurrentDate(pinnedToday);
    m_beeps = 0;
    // The lambda holds this test object, which is why cleanup() replaces it with an empty handler.
    VexoDatesClock::setBeepHandler([this] {
        ++m_beeps;
    });
}

// Undoes init() before the check for leftover windows: QVERIFY returns on failure, so a check
// placed first could leave the clock and the handler set for the next run.
void VexoDateTableTest::cleanup()
{
    VexoDatesClock::setCurrentDate(QDate());
    VexoDatesClock::setBeepHandler({});
    QVERIFY(VexoTest::visibleTopLevelWidgets().isEmpty());
}

// The grid has 42 day cells, so the last cell is 41 days after the first. A month that begins on
// the locale's first weekday still gets a whole row of the previous month above it.
void VexoDateTableTest::firstRowFollowsLocaleWeek_data()
{
    QTest::addColumn<QString>("localeName");
    QTest::addColumn<QDate>("month");
    QTest::addColumn<QDate>("firstCell");
    QTest::addColumn<QDate>("lastCell");

    // 1 January 2024 is a Monday, 1 October 2024 a Tuesday, 1 September 2024 a Sunday.
    QTest::newRow("de_DE month on the first weekday") << "de_DE" << QDate(2024, 1, 10) << QDate(2023, 12, 25) << QDate(2024, 2, 4);
    // 1 October is a Tuesday and the week starts on Monday, so just one September day leads: cell
    // 0 is 30 September, and 41 days later is 10 November.
    QTest::newRow("de_DE month on Tuesday") << "de_DE" << QDate(2024, 10, 3) << QDate(2024, 9, 30) << QDate(2024, 11, 10);
    // 1 September is itself the first weekday here, so row one is filled with 25 to 31 August and
    // the month begins in the second row.
    QTest::newRow("en_US month on Sunday") << "en_US" << QDate(2024, 9, 20) << QDate(2024, 8, 25) << QDate(2024, 10, 5);
    QTest::newRow("en_US month on Monday") << "en_US" << QDate(2024, 1, 10) << QDate(2023, 12, 31) << QDate(2024, 2, 10);
    QTest::newRow("ar_EG week from Saturday") << "ar_EG" << QDate(2024, 6, 10) << QDate(2024, 5, 25) << QDate(2024, 7, 5);
}

void VexoDateTableTest::firstRowFollowsLocaleWeek()
{
    QFETCH(QString, localeName);
    QFETCH(QDate, month);
    QFETCH(QDate, firstCell);
    QFETCH(QDate, lastCell);

    ProbeTable table;
    table.setLocale(QLocale(localeName));
    QVERIFY(table.setDate(month));
    QCOMPARE(table.dateForCellIndex(0), firstCell);
    QCOMPARE(table.dateForCellIndex(41), lastCell);
    // QDate and Qt::DayOfWeek both number Monday as 1 and Sunday as 7, so the two values compare
    // directly.
    QCOMPARE(table.dateForCellIndex(0).dayOfWeek(), int(QLocale(localeName).firstDayOfWeek()));
}

// The return value says whether the date is acceptable, not whether anything changed: a null date
// gives false, the date already held gives true, and neither sends dateChanged.
void VexoDateTableTest::setDateRefusesInvalidAndIgnoresSame()
{
    VexoDateTable table;
    QCOMPARE(table.date(), pinnedToday);
    QSignalSpy changed(&table, &VexoDateTable::dateChanged);

    QVERIFY(!table.setDate(QDate()));
    QVERIFY(table.setDate(pinnedToday));
    QCOMPARE(changed.count(), 0);
    QCOMPARE(table.date(), pinnedToday);

    QVERIFY(table.setDate(QDate(2020, 2, 29)));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toDate(), QDate(2020, 2, 29));
}

// The start is 1 March 2024, the day after a leap day, so each step back crosses the month border:
// one day gives 29 February, one week gives 23 February.
void VexoDateTableTest::keysMoveTheDate_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::addColumn<QDate>("expected");
    QTest::addColumn<int>("beeps");
    QTest::addColumn<int>("clicks");

    // Row values must have exactly the column's type. This is an empty KeyboardModifiers, not a
    // plain enum value, and the rows with a modifier wrap theirs for the same reason.
    const Qt::KeyboardModifiers none;
    QTest::newRow("up") << int(Qt::Key_Up) << none << Qt::LeftToRight << QDate(2024, 2, 23) << 0 << 0;
    QTest::newRow("down") << int(Qt::Key_Down) << none << Qt::LeftToRight << QDate(2024, 3, 8) << 0 << 0;
    QTest::newRow("left") << int(Qt::Key_Left) << none << Qt::LeftToRight << QDate(2024, 2, 29) << 0 << 0;
    // The arrow keys are not mirrored: left means the day before in both layout directions.
    QTest::newRow("left, right to left") << int(Qt::Key_Left) << none << Qt::RightToLeft << QDate(2024, 2, 29) << 0 << 0;
    QTest::newRow("minus") << int(Qt::Key_Minus) << none << Qt::LeftToRight << QDate(2024, 2, 29) << 0 << 0;
    QTest::newRow("right") << int(Qt::Key_Right) << none << Qt::LeftToRight << QDate(2024, 3, 2) << 0 << 0;
    QTest::newRow("plus") << int(Qt::Key_Plus) << none << Qt::LeftToRight << QDate(2024, 3, 2) << 0 << 0;
    QTest::newRow("n is today") << int(Qt::Key_N) << none << Qt::LeftToRight << pinnedToday << 0 << 0;
    QTest::newRow("return") << int(Qt::Key_Return) << none << Qt::LeftToRight << QDate(2024, 3, 1) << 0 << 1;
    // The Enter key of the keypad arrives with KeypadModifier set. It has to count as a plain key,
    // not as a chord, and click like Return.
    QTest::newRow("enter") << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier) << Qt::LeftToRight << QDate(2024, 3, 1) << 0 << 1;
    // A plain key the table has no use for beeps and leaves the date alone. The two rows below are
    // the exceptions: a bare modifier and a Ctrl chord make no sound.
    QTest::newRow("page up beeps") << int(Qt::Key_PageUp) << none << Qt::LeftToRight << QDate(2024, 3, 1) << 1 << 0;
    QTest::newRow("shift alone is silent") << int(Qt::Key_Shift) << none << Qt::LeftToRight << QDate(2024, 3, 1) << 0 << 0;
    QTest::newRow("chord is silent") << int(Qt::Key_X) << Qt::KeyboardModifiers(Qt::ControlModifier) << Qt::LeftToRight << QDate(2024, 3, 1) << 0 << 0;
}

void VexoDateTableTest::keysMoveTheDate()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(Qt::LayoutDirection, direction);
    QFETCH(QDate, expected);
    QFETCH(int, beeps);
    QFETCH(int, clicks);

    VexoDateTable table;
    table.setLayoutDirection(direction);
    table.setDate(QDate(2024, 3, 1));
    QSignalSpy clicked(&table, &VexoDateTable::tableClicked);
    // The key event goes straight to the widget, so the table need not be shown or have the focus.
    QTest::keyClick(&table, Qt::Key(key), modifiers);
    QCOMPARE(table.date(), expected);
    QCOMPARE(m_beeps, beeps);
    QCOMPARE(clicked.count(), clicks);
}

void VexoDateTableTest::navigationShortcutsJump_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("localeName");
    QTest::addColumn<QDate>("start");
    QTest::addColumn<QDate>("expected");

    // A target month that is too short clamps the day: 31 January plus one month becomes 29
    // February 2024. The next row does the same going back from 31 March.
    QTest::newRow("next month keeps day in month") << "next" << "en_US" << QDate(2024, 1, 31) << QDate(2024, 2, 29);
    QTest::newRow("prior") << "prior" << "en_US" << QDate(2024, 3, 31) << QDate(2024, 2, 29);
    QTest::newRow("begin month") << "beginMonth" << "en_US" << QDate(2024, 12, 17) << QDate(2024, 12, 1);
    QTest::newRow("end of December") << "endMonth" << "en_US" << QDate(2024, 12, 17) << QDate(2024, 12, 31);
    QTest::newRow("end of leap February") << "endMonth" << "en_US" << QDate(2024, 2, 3) << QDate(2024, 2, 29);
    // The week jumps are ISO weeks even where the locale's week starts on Sunday.
    QTest::newRow("begin week en_US") << "beginWeek" << "en_US" << QDate(2024, 5, 19) << QDate(2024, 5, 13);
    // 19 May 2024 is a Sunday, the last day of its ISO week, so the jump to the end stays put
    // while the jump to the beginning goes back six days to Monday 13 May.
    QTest::newRow("end week en_US") << "endWeek" << "en_US" << QDate(2024, 5, 19) << QDate(2024, 5, 19);
    QTest::newRow("begin week de_DE") << "beginWeek" << "de_DE" << QDate(2024, 5, 15) << QDate(2024, 5, 13);
    // From Wednesday 15 May the ISO week ends on Sunday 19 May. Counted by the Egyptian week,
    // which starts on Saturday, it would end on Friday 17 May.
    QTest::newRow("end week ar_EG") << "endWeek" << "ar_EG" << QDate(2024, 5, 15) << QDate(2024, 5, 19);
}

void VexoDateTableTest::navigationShortcutsJump()
{
    QFETCH(QString, action);
    QFETCH(QString, localeName);
    QFETCH(QDate, start);
    QFETCH(QDate, expected);

    VexoDateTable table;
    table.setLocale(QLocale(localeName));
    table.setDate(start);
    table.show();
    // Shortcuts are matched only for the active window, so unlike the plain key test this one has
    // to show the table and wait.
    QVERIFY(QTest::qWaitForWindowActive(&table));
    // The action column holds object names of QAction children. Renaming an action in the table
    // makes this lookup return null and the next check fail.
    auto *navigation = table.findChild<QAction *>(action);
    QVERIFY(navigation);
    QVERIFY(!navigation->shortcuts().isEmpty());
    // The key sequence is read from the action itself, so the test checks the jump and does not
    // depend on which keys are bound.
    QTest::keySequence(&table, navigation->shortcuts().constFirst());
    QCOMPARE(table.date(), expected);
}

// Row 0 holds the headings, so day rows count from 1. The columns are in reading order, which lets
// the Arabic rows use the same numbers as the others.
void VexoDateTableTest::pressSelectsTheCellUnderThePointer_data()
{
    QTest::addColumn<QString>("localeName");
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QDate>("expected");

    // June 2024 starts on a Saturday.
    QTest::newRow("en_US first day") << "en_US" << Qt::LeftToRight << 1 << 6 << QDate(2024, 6, 1);
    QTest::newRow("de_DE first row, first column") << "de_DE" << Qt::LeftToRight << 1 << 0 << QDate(2024, 5, 27);
    QTest::newRow("de_DE last cell") << "de_DE" << Qt::LeftToRight << 6 << 6 << QDate(2024, 7, 7);
    QTest::newRow("ar_EG first column at the right") << "ar_EG" << Qt::RightToLeft << 1 << 0 << QDate(2024, 5, 25);
    // 1 June is the first weekday in this locale, so row 1 is 25 to 31 May and row 2 starts on 1
    // June; column 2 is therefore 3 June.
    QTest::newRow("ar_EG middle") << "ar_EG" << Qt::RightToLeft << 2 << 2 << QDate(2024, 6, 3);
}

void VexoDateTableTest::pressSelectsTheCellUnderThePointer()
{
    QFETCH(QString, localeName);
    QFETCH(Qt::LayoutDirection, direction);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QDate, expected);

    VexoDateTable table;
    table.setLocale(QLocale(localeName));
    table.setLayoutDirection(direction);
    table.resize(280, 210);
    table.setDate(QDate(2024, 6, 12));
    QSignalSpy clicked(&table, &VexoDateTable::tableClicked);
    QTest::mouseClick(&table, Qt::LeftButton, {}, cellCentre(&table, row, column));
    QCOMPARE(table.date(), expected);
    // mouseClick() sends a press and a release, and the pair must make one tableClicked, not two.
    QCOMPARE(clicked.count(), 1);
}

// The date has to change before tableClicked goes out, so that a slot on tableClicked already
// reads the new date from the table.
void VexoDateTableTest::pressOnOtherMonthSwitchesBeforeClickSignal()
{
    VexoDateTable table;
    table.setLocale(QLocale(QStringLiteral("de_DE")));
    table.resize(280, 210);
    table.setDate(QDate(2024, 6, 12));
    // Both lambdas append to one list during the emission, so the list keeps the order across the
    // two signals, which separate spies would not show.
    QStringList order;
    connect(&table, &VexoDateTable::dateChanged, this, [&order](const QDate &date) {
        order << date.toString(Qt::ISODate);
    });
    connect(&table, &VexoDateTable::tableClicked, this, [&order] {
        order << QStringLiteral("clicked");
    });
    // The greyed 1 July in the last row.
    QTest::mouseClick(&table, Qt::LeftButton, {}, cellCentre(&table, 6, 0));
    QCOMPARE(order, QStringList({QStringLiteral("2024-07-01"), QStringLiteral("clicked")}));
}

// Row 0 is the heading row: a press there neither selects nor clicks. The second half repeats the
// check on a day cell of a disabled table.
void VexoDateTableTest::pressOnHeaderOrDisabledTableDoesNothing()
{
    ProbeTable table;
    table.resize(280, 210);
    QSignalSpy clicked(&table, &VexoDateTable::tableClicked);
    QTest::mouseClick(&table, Qt::LeftButton, {}, cellCentre(&table, 0, 3));
    QCOMPARE(clicked.count(), 0);
    QCOMPARE(table.date(), pinnedToday);

    // Qt delivers no mouse events to a disabled widget; the table is called as a subclass would.
    table.setEnabled(false);
    const QPointF pos = cellCentre(&table, 3, 3);
    QMouseEvent press(QEvent::MouseButtonPress, pos, table.mapToGlobal(pos), Qt::LeftButton, Qt::LeftButton, {});
    table.mousePressEvent(&press);
    QCOMPARE(clicked.count(), 0);
    QCOMPARE(table.date(), pinnedToday);
    // The counter has been running since init(), so this covers both presses: one beep between
    // them.
    QCOMPARE(m_beeps, 1);
}

// With the popup menu off, a right press acts like a left one: it selects the cell and clicks.
// With it on, the press also announces and opens a menu for the date under the pointer.
void VexoDateTableTest::rightPressOffersDeletableContextMenu()
{
    VexoDateTable table;
    table.resize(280, 210);
    table.show();
    QVERIFY(QTest::qWaitForWindowExposed(&table));
    QSignalSpy announced(&table, &VexoDateTable::aboutToShowContextMenu);
    QSignalSpy clicked(&table, &VexoDateTable::tableClicked);

    // May 2024 starts on a Wednesday: row 3, column 1 (en_US weeks from Sunday) is 13 May.
    QTest::mouseClick(&table, Qt::RightButton, {}, cellCentre(&table, 3, 1));
    QCOMPARE(table.date(), QDate(2024, 5, 13));
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(announced.count(), 0);
    QVERIFY(!QApplication::activePopupWidget());

    table.setPopupMenuEnabled(true);
    QTest::mouseClick(&table, Qt::RightButton, {}, cellCentre(&table, 3, 2));
    // The signal carries the menu and the pressed date, here 14 May, one column to the right of
    // the first press.
    QCOMPARE(announced.count(), 1);
    QCOMPARE(announced.at(0).at(1).toDate(), QDate(2024, 5, 14));
    // The click returns while the menu is still open, so the table opens it without blocking. The
    // QPointer turns null when the menu is deleted, which the end of the test waits for.
    QPointer<QMenu> menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QCOMPARE(menu, announced.at(0).at(0).value<QMenu *>());
    QCOMPARE(menu->actions().constFirst()->text(), QLocale().toString(QDate(2024, 5, 14), QLocale::LongFormat));

    menu->hide();
    // The deletion may need a turn of the event loop after hide(), hence the retrying check.
    QTRY_VERIFY(!menu);
}

// A notch is 120 units and only whole notches count, rounded towards zero: -180 is one month on,
// to 30 April, not two, which would be 31 May.
void VexoDateTableTest::wheelStepsWholeMonths_data()
{
    QTest::addColumn<int>("delta");
    QTest::addColumn<QDate>("expected");

    QTest::newRow("less than a notch") << 60 << QDate(2024, 3, 31);
    // Two notches are one jump of two months. Stepping month by month would pass 29 February and
    // end on 29 January instead of 31 January.
    QTest::newRow("away from the user goes back") << 240 << QDate(2024, 1, 31);
    QTest::newRow("towards the user goes on") << -120 << QDate(2024, 4, 30);
    QTest::newRow("notch and a half") << -180 << QDate(2024, 4, 30);
}

void VexoDateTableTest::wheelStepsWholeMonths()
{
    QFETCH(int, delta);
    QFETCH(QDate, expected);

    VexoDateTable table;
    table.resize(280, 210);
    table.setDate(QDate(2024, 3, 31));
    const QPointF pos(100, 100);
    // The pixel delta is empty and only the angle delta is set, as from an ordinary mouse wheel.
    QWheelEvent event(pos, table.mapToGlobal(pos), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(&table, &event);
    // Holds for the half notch too, where no month changes: an ignored wheel event would travel on
    // to the parent and could scroll it.
    QVERIFY(event.isAccepted());
    QCOMPARE(table.date(), expected);
}

void VexoDateTableTest::weekendMarksReadOnLightAndDark_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QString>("localeName");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("weekend");

    for (const bool dark : {false, true}) {
        const char *look = dark ? "dark" : "light";
        // 22 May lies in row 4, so the selection covers none of the cells examined in row 3 unless
        // a row sets another date. Today, the 15th, is in row 3 but in column 2, which is not
        // examined.
        const QDate may22(2024, 5, 22);
        QTest::addRow("%s, de_DE Monday heading", look) << dark << "de_DE" << may22 << 0 << 0 << false;
        QTest::addRow("%s, de_DE Saturday heading", look) << dark << "de_DE" << may22 << 0 << 5 << true;
        QTest::addRow("%s, de_DE Sunday heading", look) << dark << "de_DE" << may22 << 0 << 6 << true;
        // ar_EG weeks run from Saturday; Sunday works, Friday and Saturday rest.
        QTest::addRow("%s, ar_EG Saturday heading", look) << dark << "ar_EG" << may22 << 0 << 0 << true;
        QTest::addRow("%s, ar_EG Sunday heading", look) << dark << "ar_EG" << may22 << 0 << 1 << false;
        QTest::addRow("%s, ar_EG Friday heading", look) << dark << "ar_EG" << may22 << 0 << 6 << true;
        // In May 2024 de_DE: row 3 runs from Monday 13 to Sunday 19.
        QTest::addRow("%s, de_DE Saturday", look) << dark << "de_DE" << may22 << 3 << 5 << true;
        QTest::addRow("%s, de_DE Sunday", look) << dark << "de_DE" << may22 << 3 << 6 << true;
        QTest::addRow("%s, de_DE Thursday", look) << dark << "de_DE" << may22 << 3 << 3 << false;
        // Selection wins over the weekend mark: on the selected Sunday the text must not read as
        // red.
        QTest::addRow("%s, selected Sunday reads as selected", look) << dark << "de_DE" << QDate(2024, 5, 19) << 3 << 6
                                                                     << false;
    }
}

// The mark of a cell is its strongest ink against the cell's most frequent colour, its background.
void VexoDateTableTest::weekendMarksReadOnLightAndDark()
{
    QFETCH(bool, dark);
    QFETCH(QString, localeName);
    QFETCH(QDate, date);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(bool, weekend);

    VexoDateTable table;
    table.setPalette(dark ? VexoTest::darkPalette() : VexoTest::lightPalette());
    const QLocale locale(localeName);
    table.setLocale(locale);
    // Setting a widget's locale does not change its layout direction, so it is set here, and
    // cellCentre() relies on it.
    table.setLayoutDirection(locale.textDirection());
    table.resize(280, 210);
    table.setDate(date);
    QImage image(table.size(), QImage::Format_RGB32);
    table.render(&image);

    const QPoint centre = cellCentre(&table, row, column);
    // 36 by 26 pixels around the centre of a 40 by 30 cell leave two pixels free on each side,
    // which keeps lines and neighbouring cells out of the count.
    const QRect cell(centre - QPoint(18, 13), QSize(36, 26));
    QHash<QRgb, int> counts;
    for (int y = cell.top(); y <= cell.bottom(); ++y) {
        for (int x = cell.left(); x <= cell.right(); ++x) {
            ++counts[image.pixel(x, y)];
        }
    }
    // Zero has no alpha, while pixels of an RGB32 image read as opaque, so it is not among the
    // counted colours. Its count is 0 and the first real colour replaces it.
    QRgb background = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > counts.value(background)) {
            background = it.key();
        }
    }
    // Smoothed edges are blends of text and background and contrast less than the strokes
    // themselves, so the colour with the highest contrast is the closest to the text colour.
    QColor ink;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (!ink.isValid() || VexoDatesLook::contrast(QColor(it.key()), QColor(background))
                > VexoDatesLook::contrast(ink, QColor(background))) {
            ink = QColor(it.key());
        }
    }
    QVERIFY2(VexoDatesLook::contrast(ink, QColor(background)) >= 3.0, qPrintable(ink.name()));
    // Red must lead both other channels by more than 40: (176, 48, 48) counts as red, whereas a
    // grey with three equal channels does not.
    const bool red = ink.red() > ink.green() + 40 && ink.red() > ink.blue() + 40;
    QCOMPARE(red, weekend);
}

void VexoDateTableTest::weekendColourKeepsContrast_data()
{
    QTest::addColumn<QColor>("text");
    QTest::addColumn<QColor>("background");
    QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white);
    QTest::newRow("white on near black") << QColor(Qt::white) << QColor(0x2a, 0x2a, 0x2a);
    // The background is itself red, so a red mark cannot stand out by hue and has to differ in
    // lightness.
    QTest::newRow("white on mid red") << QColor(Qt::white) << QColor(0xb0, 0x30, 0x30);
    QTest::newRow("black on light grey") << QColor(Qt::black) << QColor(0xef, 0xef, 0xef);
}

// Whatever the palette, the colour keeps the contrast that text needs against its background.
void VexoDateTableTest::weekendColourKeepsContrast()
{
    QFETCH(QColor, text);
    QFETCH(QColor, background);
    const QColor weekend = VexoDatesLook::weekendColor(text, background);
    // Where the ordinary text does not reach 4.5 either, the weekend colour passes if it reads at
    // least as well as that text.
    QVERIFY(VexoDatesLook::contrast(weekend, background) >= 4.5
            || VexoDatesLook::contrast(weekend, background) >= VexoDatesLook::contrast(text, background));
}

void VexoDateTableTest::hoverAndSelectionMarkTheirCells_data()
{
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::newRow("left to right") << Qt::LeftToRight;
    QTest::newRow("right to left") << Qt::RightToLeft;
}

void VexoDateTableTest::hoverAndSelectionMarkTheirCells()
{
    QFETCH(Qt::LayoutDirection, direction);

    // setStyle() does not take ownership. Declared before the table, the style is destroyed after
    // it.
    PanelRecorder style;
    VexoDateTable table;
    table.setStyle(&style);
    table.setLayoutDirection(direction);
    table.resize(280, 210);
    // 18 May 2024 is a Saturday: row 3, last column in en_US; today (15 May) is in the same row.
    table.setDate(QDate(2024, 5, 18));

    const QPoint hovered = cellCentre(&table, 4, 0);
    // The position is given in the event, so no real pointer has to be over the table, which is
    // not shown.
    QHoverEvent hover(QEvent::HoverMove, hovered, table.mapToGlobal(hovered), QPointF(-1, -1));
    QApplication::sendEvent(&table, &hover);
    style.panels.clear();
    QImage image(table.size(), QImage::Format_ARGB32);
    table.render(&image);

    // Builds a predicate for find_if that picks the panel covering a given point.
    const auto cellAt = [](const QPoint &point) {
        return [point](const PanelRecorder::Panel &panel) {
            return panel.rect.adjusted(0, 0, 1, 1).contains(point);
        };
    };
    // Column 6 is in reading order, so the same call finds the Saturday at x = 260 from left to
    // right and at x = 20 from right to left.
    const auto selected = std::find_if(style.panels.cbegin(), style.panels.cend(), cellAt(cellCentre(&table, 3, 6)));
    QVERIFY(selected != style.panels.cend());
    QVERIFY(selected->state & QStyle::State_Selected);
    QCOMPARE(selected->highlight, table.palette().color(QPalette::Highlight));

    const auto mouseOver = std::find_if(style.panels.cbegin(), style.panels.cend(), cellAt(hovered));
    QVERIFY(mouseOver != style.panels.cend());
    QVERIFY(mouseOver->state & QStyle::State_MouseOver);
    QVERIFY(!(mouseOver->state & QStyle::State_Selected));

    // Only the selection and the hovered cell get a panel; today is marked by its text alone.
    QCOMPARE(style.panels.count(), 2);

    QEvent leave(QEvent::HoverLeave);
    QApplication::sendEvent(&table, &leave);
    // Without clearing, the two panels of the first render would still be counted and the total
    // would be three instead of one.
    style.panels.clear();
    table.render(&image);
    QCOMPARE(style.panels.count(), 1);
}

void VexoDateTableTest::cellsTellAssistiveTechnologyTheirDates()
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *other = new QLineEdit(&window);
    auto *table = new VexoDateTable(&window);
    layout->addWidget(other);
    layout->addWidget(table);
    // Set on the window, the locale reaches the table as its child. With en_GB the first heading
    // is Monday.
    window.setLocale(QLocale(QStringLiteral("en_GB")));
    other->setFocus();
    table->setDate(QDate(2024, 5, 17));
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(table);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::Table);
    // Seven headings and 42 day cells, the headings first; the search for the selected cell below
    // therefore starts at child 7.
    QCOMPARE(iface->childCount(), 49);
    QCOMPARE(iface->child(0)->role(), QAccessible::ColumnHeader);
    QCOMPARE(iface->child(0)->text(QAccessible::Name), QStringLiteral("Monday"));

    QAccessibleInterface *current = nullptr;
    for (int i = 7; i < iface->childCount(); ++i) {
        if (iface->child(i)->state().selected) {
            // Fails on a second selected cell, so the loop also proves that there is at most one.
            QVERIFY(!current);
            current = iface->child(i);
        }
    }
    QVERIFY(current);
    QCOMPARE(current->role(), QAccessible::Cell);
    QCOMPARE(current->text(QAccessible::Name), QStringLiteral("Friday, 17 May 2024"));
    // Looks the cell up again by the screen position of its centre. Comparing indices does not
    // require both ways to return the same interface object.
    QCOMPARE(iface->indexOfChild(current), iface->indexOfChild(iface->childAt(current->rect().center().x(),
                                                                               current->rect().center().y())));
    // The cell is selected but the line edit has the focus, so the table must not report a focused
    // child yet.
    QVERIFY(!iface->focusChild());

    // The focused cell follows the focus and the current date.
    table->setFocus();
    QVERIFY(iface->focusChild());
    QCOMPARE(iface->focusChild()->text(QAccessible::Name), QStringLiteral("Friday, 17 May 2024"));
    QVERIFY(iface->focusChild()->state().focused);
    QTest::keyClick(table, Qt::Key_Right);
    QCOMPARE(iface->focusChild()->text(QAccessible::Name), QStringLiteral("Saturday, 18 May 2024"));
    QTest::keyClick(table, Qt::Key_Down);
    QCOMPARE(iface->focusChild()->text(QAccessible::Name), QStringLiteral("Saturday, 25 May 2024"));
}

// The test class with Q_OBJECT is defined in this source file, so its moc output is included right
// below.
VEXO_TEST_MAIN(VexoDateTableTest)
#include "vexodatetabletest.moc"
