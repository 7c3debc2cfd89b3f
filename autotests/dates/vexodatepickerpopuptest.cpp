/*
 * Opens the date popup menu under a pinned current date and compares its actions, flattened to
 * strings, with the lists expected for its modes, range and date map. init() pins the date before
 * each test function and data row; cleanup() replaces it with a null date and waits until no
 * top-level widget is visible. Settings are made first and the entries read after a showing, since
 * the menu recounts its words when it opens. Choices are made by triggering actions or by keys
 * sent to the embedded picker, with a signal spy counting the dates reported.
 */
#include "vexotestsupport.h"

#include "vexodatesclock_p.h"

#include <VexoDatePicker>
#include <VexoDatePickerAction>
#include <VexoDatePickerPopup>
#include <VexoDateTable>

#include <QLineEdit>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QWidgetAction>

namespace
{
// 29 February, so that the month and year entries have to keep the day within the month.
const QDate pinnedToday(2024, 2, 29);

// The entries of the menu as "text=date", "-" for a separator and "[picker]" for the picker.
QStringList entries(const QMenu &menu)
{
    QStringList result;
    // The picker's action is tested first; in the last branch it would be listed by text and date
    // like a word entry.
    for (const QAction *action : menu.actions()) {
        if (qobject_cast<const QWidgetAction *>(action)) {
            result << QStringLiteral("[picker]");
        } else if (action->isSeparator()) {
            result << QStringLiteral("-");
        } else {
            // An action without a valid date gives an empty string after the equals sign, so the
            // entry for no date reads "No Date=".
            result << action->text() + QLatin1Char('=') + action->data().toDate().toString(Qt::ISODate);
        }
    }
    return result;
}

// Returns the first action with exactly this text, or null. Callers use the result directly, so
// the entry has to be in the menu.
QAction *entry(const QMenu &menu, const QString &text)
{
    for (QAction *action : menu.actions()) {
        if (action->text() == text) {
            return action;
        }
    }
    return nullptr;
}

// Runs from the latest date to the earliest, so a range trims the list at its ends. From 29
// February 2024 the year entries fall back to the 28th, while March and January both have a 29th
// to keep.
const QStringList standardWords = {
    QStringLiteral("Next Year=2025-02-28"),  QStringLiteral("Next Month=2024-03-29"),
    QStringLiteral("Next Week=2024-03-07"),  QStringLiteral("Tomorrow=2024-03-01"),
    QStringLiteral("Today=2024-02-29"),      QStringLiteral("Yesterday=2024-02-28"),
    QStringLiteral("Last Week=2024-02-22"),  QStringLiteral("Last Month=2024-01-29"),
    QStringLiteral("Last Year=2023-02-28"),
};
}

using Modes = VexoDatePickerPopup::Modes;
// Lets the flags type travel through the QVariant-based test table that addColumn() and QFETCH
// use.
Q_DECLARE_METATYPE(Modes)

class VexoDatePickerPopupTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void entriesFollowModesAndToday_data();
    void entriesFollowModesAndToday();
    void dateMapReplacesTheWords();
    void rangeFiltersWords();
    void invertedRangeIsRefused();
    void choosingAnEntryEmitsItsDate();
    void pickerChoiceEmitsAndCloses();
    void pickerIsHiddenWhenNotAnEntry();
    void pickerSurvivesRebuilds();
    void takesParentsLocaleAndDirectionUnlessItsOwnIsSet();
    void actionRefusesNullPicker();

private:
    void showAndHide(VexoDatePickerPopup &menu);
};

void VexoDatePickerPopupTest::initTestCase()
{
    VexoTest::dropOffscreenPlatformNotes();
}

void VexoDatePickerPopupTest::init()
{
    VexoDatesClock::setCurrentDate(pinnedToday);
}

void VexoDatePickerPopupTest::cleanup()
{
    VexoDatesClock::setCurrentDate(QDate());
    // Retries while events are processed, so a popup may take a moment to go away; one that stays
    // open fails the test that left it.
    QTRY_VERIFY(VexoTest::visibleTopLevelWidgets().isEmpty());
}

// The actions outlive the hiding, so callers can read and trigger them on the closed menu. A
// failed QVERIFY returns from this helper alone, and the calling test runs on.
void VexoDatePickerPopupTest::showAndHide(VexoDatePickerPopup &menu)
{
    menu.popup(QPoint(10, 10));
    QVERIFY(menu.isVisible());
    menu.hide();
}

void VexoDatePickerPopupTest::entriesFollowModesAndToday_data()
{
    QTest::addColumn<Modes>("modes");
    QTest::addColumn<QStringList>("expected");

    const QString noDate = QStringLiteral("No Date=");
    // Separators stand between groups: nine words, "-" and the no-date entry make eleven, while a
    // picker alone gets none.
    QTest::newRow("words and no date") << Modes(VexoDatePickerPopup::WordEntries | VexoDatePickerPopup::NoDateEntry)
                                       << standardWords + QStringList({QStringLiteral("-"), noDate});
    QTest::newRow("picker alone") << Modes(VexoDatePickerPopup::DatePickerEntry) << QStringList({QStringLiteral("[picker]")});
    QTest::newRow("picker and words") << Modes(VexoDatePickerPopup::DatePickerEntry | VexoDatePickerPopup::WordEntries)
                                      << QStringList({QStringLiteral("[picker]"), QStringLiteral("-")}) + standardWords;
    QTest::newRow("picker and no date") << Modes(VexoDatePickerPopup::DatePickerEntry | VexoDatePickerPopup::NoDateEntry)
                                        << QStringList({QStringLiteral("[picker]"), QStringLiteral("-"), noDate});
    // Even with no entries at all, showAndHide() expects the menu to become visible.
    QTest::newRow("nothing") << Modes() << QStringList();
}

void VexoDatePickerPopupTest::entriesFollowModesAndToday()
{
    QFETCH(Modes, modes);
    QFETCH(QStringList, expected);

    VexoDatePickerPopup menu(modes, pinnedToday);
    QCOMPARE(menu.modes(), modes);
    showAndHide(menu);
    QCOMPARE(entries(menu), expected);

    // Words count from the day the menu opens, not from the day it was made.
    if (modes & VexoDatePickerPopup::WordEntries) {
        // Skipped for rows without words, where entry() would find no "Today" and return null.
        VexoDatesClock::setCurrentDate(QDate(2030, 1, 1));
        showAndHide(menu);
        QCOMPARE(entry(menu, QStringLiteral("Today"))->data().toDate(), QDate(2030, 1, 1));
    }
}

void VexoDatePickerPopupTest::dateMapReplacesTheWords()
{
    VexoDatePickerPopup menu(VexoDatePickerPopup::WordEntries, pinnedToday);
    // QMap sorts by key, so the entries come out as 1, 2 and 3 January whatever the order here.
    // The text "SEPARATOR" turns into a separator, and an empty text is replaced by the date in
    // long format.
    const QMap<QDate, QString> map = {
        {QDate(2020, 1, 3), QString()},
        {QDate(2020, 1, 1), QStringLiteral("New Year")},
        {QDate(2020, 1, 2), QStringLiteral("SEPARATOR")},
    };
    menu.setDateMap(map);
    QCOMPARE(menu.dateMap(), map);
    showAndHide(menu);
    QCOMPARE(entries(menu), QStringList({QStringLiteral("New Year=2020-01-01"), QStringLiteral("-"),
                                         QLocale().toString(QDate(2020, 1, 3), QLocale::LongFormat) + QStringLiteral("=2020-01-03")}));

    // An empty map brings the standard words back rather than an empty menu.
    menu.setDateMap({});
    showAndHide(menu);
    QCOMPARE(entries(menu), standardWords);
}

void VexoDatePickerPopupTest::rangeFiltersWords()
{
    VexoDatePickerPopup menu(VexoDatePickerPopup::WordEntries | VexoDatePickerPopup::NoDateEntry, pinnedToday);
    // Both ends belong to the range, so a range of one day still keeps "Today". The no-date entry
    // is not subject to it.
    QVERIFY(menu.setDateRange(pinnedToday, pinnedToday));
    showAndHide(menu);
    QCOMPARE(entries(menu), QStringList({QStringLiteral("Today=2024-02-29"), QStringLiteral("-"), QStringLiteral("No Date=")}));

    // A null start leaves the range open to the past: Today, Yesterday, Last Week, Last Month and
    // Last Year stay, plus the separator and the no-date entry.
    QVERIFY(menu.setDateRange(QDate(), pinnedToday));
    showAndHide(menu);
    QCOMPARE(entries(menu).count(), 5 + 2);
    QCOMPARE(entries(menu).constFirst(), QStringLiteral("Today=2024-02-29"));
}

void VexoDatePickerPopupTest::invertedRangeIsRefused()
{
    VexoDatePickerPopup menu(VexoDatePickerPopup::WordEntries, pinnedToday);
    // Tomorrow, 1 March, lies exactly on the upper bound and stays; Last Month, 29 January, falls
    // below the lower one.
    QVERIFY(menu.setDateRange(QDate(2024, 2, 1), QDate(2024, 3, 1)));
    QVERIFY(!menu.setDateRange(QDate(2020, 5, 1), QDate(2020, 4, 1)));
    showAndHide(menu);
    // The earlier range still holds: a day and a week back fit, a week ahead does not.
    QCOMPARE(entries(menu), standardWords.mid(3, 4));
}

void VexoDatePickerPopupTest::choosingAnEntryEmitsItsDate()
{
    VexoDatePickerPopup menu(VexoDatePickerPopup::WordEntries | VexoDatePickerPopup::NoDateEntry, pinnedToday);
    QSignalSpy changed(&menu, &VexoDatePickerPopup::dateChanged);
    showAndHide(menu);
    entry(menu, QStringLiteral("Tomorrow"))->trigger();
    // Choosing no date is reported like any other choice, with an invalid date as the argument.
    entry(menu, QStringLiteral("No Date"))->trigger();
    QCOMPARE(changed.count(), 2);
    QCOMPARE(changed.at(0).at(0).toDate(), QDate(2024, 3, 1));
    QVERIFY(!changed.at(1).at(0).toDate().isValid());
}

void VexoDatePickerPopupTest::pickerChoiceEmitsAndCloses()
{
    VexoDatePickerPopup menu(VexoDatePickerPopup::DatePickerEntry, QDate(2024, 6, 10));
    QVERIFY(menu.setDate(QDate(2024, 6, 12)));
    // A null date is refused, and 12 June stays the picker's date. The spy is set up after these
    // calls, so it counts user actions alone.
    QVERIFY(!menu.setDate(QDate()));
    QSignalSpy changed(&menu, &VexoDatePickerPopup::dateChanged);
    menu.popup(QPoint(10, 10));
    QVERIFY(menu.datePicker()->isVisible());

    // Browsing is no choice.
    QTest::mouseClick(menu.datePicker()->findChild<QWidget *>(QStringLiteral("nextMonthButton")), Qt::LeftButton);
    QCOMPARE(changed.count(), 0);
    QVERIFY(menu.isVisible());

    auto *table = menu.datePicker()->findChild<VexoDateTable *>();
    // Return in the table is the choice. The button moved 12 June to 12 July, and that date is now
    // emitted once and the menu closes.
    QTest::keyClick(table, Qt::Key_Return);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toDate(), QDate(2024, 7, 12));
    QVERIFY(!menu.isVisible());
}

void VexoDatePickerPopupTest::pickerIsHiddenWhenNotAnEntry()
{
    // The picker is the menu's child from the start; it must not show up over a menu without it.
    VexoDatePickerPopup menu(VexoDatePickerPopup::WordEntries, pinnedToday);
    menu.popup(QPoint(10, 10));
    QVERIFY(!menu.datePicker()->isVisible());
    menu.hide();

    // New modes on an existing menu apply at its next showing, in both directions.
    menu.setModes(VexoDatePickerPopup::DatePickerEntry | VexoDatePickerPopup::WordEntries);
    menu.popup(QPoint(10, 10));
    QVERIFY(menu.datePicker()->isVisible());
    menu.hide();

    menu.setModes(VexoDatePickerPopup::WordEntries);
    menu.popup(QPoint(10, 10));
    QVERIFY(!menu.datePicker()->isVisible());
    QCOMPARE(entries(menu), standardWords);
    menu.hide();
}

void VexoDatePickerPopupTest::pickerSurvivesRebuilds()
{
    VexoDatePickerPopup menu(VexoDatePickerPopup::DatePickerEntry, pinnedToday);
    // The picker must stay the same object across showings, so that a pointer to it remains
    // usable, and must keep a date set directly on it instead of going back to 29 February.
    VexoDatePicker *picker = menu.datePicker();
    showAndHide(menu);
    picker->setDate(QDate(2001, 1, 1));
    showAndHide(menu);
    QCOMPARE(menu.datePicker(), picker);
    QCOMPARE(picker->date(), QDate(2001, 1, 1));
    QVERIFY(!picker->hasCloseButton());
}


void VexoDatePickerPopupTest::takesParentsLocaleAndDirectionUnlessItsOwnIsSet()
{
    QWidget window;
    window.setLocale(QLocale(QStringLiteral("de_DE")));
    window.setLayoutDirection(Qt::RightToLeft);
    // A menu is a window, and Qt does not by itself pass a parent's locale or layout direction on
    // to a child window, so the menu has to fetch both when it is shown.
    VexoDatePickerPopup menu(VexoDatePickerPopup::DatePickerEntry, QDate(2024, 3, 15), &window);
    menu.popup(QPoint(10, 10));
    QCOMPARE(menu.datePicker()->locale().name(), QStringLiteral("de_DE"));
    QCOMPARE(menu.datePicker()->layoutDirection(), Qt::RightToLeft);
    QCOMPARE(menu.datePicker()->findChild<QLineEdit *>(QStringLiteral("lineEdit"))->text(),
             QStringLiteral("15.03.2024"));
    menu.hide();

    // Followed at each showing, until the application gives the menu its own.
    window.setLocale(QLocale(QStringLiteral("fr_FR")));
    showAndHide(menu);
    QCOMPARE(menu.locale().name(), QStringLiteral("fr_FR"));
    // From here the window's French locale and right-to-left direction no longer count, though it
    // is still the parent.
    menu.setLocale(QLocale(QStringLiteral("en_US")));
    menu.setLayoutDirection(Qt::LeftToRight);
    showAndHide(menu);
    QCOMPARE(menu.datePicker()->locale().name(), QStringLiteral("en_US"));
    QCOMPARE(menu.datePicker()->layoutDirection(), Qt::LeftToRight);
}

void VexoDatePickerPopupTest::actionRefusesNullPicker()
{
    QMenu menu;
    // Has to come before the constructor that warns. QtTest also fails the test if the announced
    // message never arrives.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("no date picker given")));
    auto *action = new VexoDatePickerAction(nullptr, &menu);
    menu.addAction(action);
    menu.popup(QPoint(10, 10));
    QVERIFY(menu.isVisible());
    // The action without a picker can sit in an open menu; it just has no widget to hand out.
    QVERIFY(!action->requestWidget(&menu));
    menu.hide();
}

VEXO_TEST_MAIN(VexoDatePickerPopupTest)

#include "vexodatepickerpopuptest.moc"
