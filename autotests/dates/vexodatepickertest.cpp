/*
 * Drives the date picker through its child controls, found by object name, and checks the
 * resulting date, labels, signals and beeps. init() pins the current date and installs a handler
 * that counts beeps in m_beeps; cleanup() undoes both and waits for windows to close. The month
 * menu and the year entry run event loops of their own, so their tests queue the user's actions to
 * run inside those loops. Signal order matters in places, and there the tests log several signals
 * into one list. Data rows cover month lengths, the ends of QDate's range, ISO weeks, locales and
 * palettes.
 */
#include "vexotestsupport.h"


#include "vexodatepicker_p.h"
#include "vexodatesclock_p.h"
#include "vexodateslook_p.h"

#include <VexoDateComboBox>
#include <VexoDatePicker>
#include <VexoDateTable>

#include <QComboBox>
#include <QHash>
#include <QStyle>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QSignalSpy>
#include <QTimer>
#include <QToolButton>

namespace
{
const QDate pinnedToday(2024, 5, 15);

// The last day QDate can hold, found rather than hard-coded.
QDate lastDate()
{
    // Binary search over Julian days in which low is always valid. The middle rounds up: with low
    // 4 and high 5, rounding down would give 4 again and loop forever. Starting at half the
    // maximum keeps high - low + 1 from overflowing.
    qint64 low = 0;
    qint64 high = std::numeric_limits<qint64>::max() / 2;
    while (low < high) {
        const qint64 middle = low + (high - low + 1) / 2;
        if (QDate::fromJulianDay(middle).isValid()) {
            low = middle;
        } else {
            high = middle - 1;
        }
    }
    return QDate::fromJulianDay(low);
}

// Mirror image of lastDate(): high is always valid and the middle rounds down, so that high =
// middle shrinks the interval each time. Starting at half the minimum keeps high - low within
// qint64.
QDate firstDate()
{
    qint64 low = std::numeric_limits<qint64>::min() / 2;
    qint64 high = 0;
    while (low < high) {
        const qint64 middle = low + (high - low) / 2;
        if (QDate::fromJulianDay(middle).isValid()) {
            high = middle;
        } else {
            low = middle + 1;
        }
    }
    return QDate::fromJulianDay(low);
}

template<typename T>
T *child(const QWidget *picker, const char *name)
{
    // Searches by type as well as name, at any depth. A missing child ends the whole run through
    // qFatal(), so callers can use the result unchecked; tests that expect a child to be absent
    // call findChild() themselves.
    auto *found = picker->findChild<T *>(QLatin1String(name));
    if (!found) {
        qFatal("no child %s", name);
    }
    return found;
}
}

class VexoDatePickerTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void controlsShowTheDate();
    void navigationButtonsStep_data();
    void navigationButtonsStep();
    void monthMenuKeepsTheDayInTheMonth();
    void yearEntry_data();
    void yearEntry();
    void deletionDuringYearEntry_data();
    void deletionDuringYearEntry();
    void weekBoxListsIsoWeeks_data();
    void weekBoxListsIsoWeeks();
    void weekBoxChoosesSameWeekday();
    void typedDates_data();
    void typedDates();
    void lineEditHandsVerticalKeysToTable();
    void tableChoiceIsSelection();
    void closeButtonClosesTheWindow();
    void iconButtonsReadOnLightAndDark_data();
    void iconButtonsReadOnLightAndDark();

private:
    // Beeps counted since init(), which runs before each data row, so a row's expected count
    // starts from zero.
    int m_beeps = 0;
};

void VexoDatePickerTest::initTestCase()
{
    VexoTest::dropOffscreenPlatformNotes();
}

void VexoDatePickerTest::init()
{
    VexoDatesClock::setCurrentDate(pinnedToday);
    m_beeps = 0;
    // The handler captures this test object, so cleanup() takes it out again after each test.
    VexoDatesClock::setBeepHandler([this] {
        ++m_beeps;
    });
}

void VexoDatePickerTest::cleanup()
{
    VexoDatesClock::setCurrentDate(QDate());
    VexoDatesClock::setBeepHandler({});
    QTRY_VERIFY(VexoTest::visibleTopLevelWidgets().isEmpty());
}

void VexoDatePickerTest::controlsShowTheDate()
{
    VexoDatePicker picker;
    QCOMPARE(picker.date(), pinnedToday);
    QSignalSpy changed(&picker, &VexoDatePicker::dateChanged);
    // A null date is refused without a signal; the count of one below belongs to the valid date
    // alone.
    QVERIFY(!picker.setDate(QDate()));
    QVERIFY(picker.setDate(QDate(1999, 3, 7)));
    QCOMPARE(changed.count(), 1);
    // Qt's own short format for US English has a two-digit year, 3/7/99; the picker shows all four
    // digits. No locale is set on the picker yet, so the default one has to be US English here.
    QCOMPARE(child<QLineEdit>(&picker, "lineEdit")->text(), QStringLiteral("3/7/1999"));
    QCOMPARE(child<QToolButton>(&picker, "monthButton")->text(), QStringLiteral("March"));

    // A new locale re-labels the controls; the date stays, so nothing is reported.
    picker.setLocale(QLocale(QStringLiteral("de_DE")));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(child<QLineEdit>(&picker, "lineEdit")->text(), QStringLiteral("07.03.1999"));
    QCOMPARE(child<QToolButton>(&picker, "monthButton")->text(), QStringLiteral("März"));
    QCOMPARE(child<QToolButton>(&picker, "yearButton")->text(), QStringLiteral("1999"));
    // 7 March 1999 is a Sunday, the last day of ISO week 9, which began on Monday 1 March.
    QCOMPARE(child<QComboBox>(&picker, "weekBox")->currentText(), QStringLiteral("Week 9"));

    // Years below 1000 are padded with zeros to four digits.
    picker.setDate(QDate(33, 1, 4));
    QCOMPARE(child<QToolButton>(&picker, "yearButton")->text(), QStringLiteral("0033"));

    // The year is a number like the days: in the locale's digits.
    picker.setLocale(QLocale(QStringLiteral("ar_EG")));
    picker.setDate(QDate(1999, 3, 7));
    QCOMPARE(child<QToolButton>(&picker, "yearButton")->text(), QStringLiteral("\u0661\u0669\u0669\u0669"));
}

void VexoDatePickerTest::navigationButtonsStep_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QDate>("start");
    QTest::addColumn<QDate>("expected");
    QTest::addColumn<int>("beeps");

    // Steps keep the day where they can and otherwise take the last day of the target month: 31
    // January gives 29 February in a leap year.
    QTest::newRow("next month from 31 January") << "nextMonthButton" << QDate(2024, 1, 31) << QDate(2024, 2, 29) << 0;
    QTest::newRow("previous month into December") << "previousMonthButton" << QDate(2024, 1, 15) << QDate(2023, 12, 15) << 0;
    QTest::newRow("next year from leap day") << "nextYearButton" << QDate(2024, 2, 29) << QDate(2025, 2, 28) << 0;
    QTest::newRow("previous year") << "previousYearButton" << QDate(2024, 5, 15) << QDate(2023, 5, 15) << 0;
    // A step that would leave QDate's range keeps the date and beeps once. The rows for the first
    // date check the same at the other end.
    QTest::newRow("next month at the last date") << "nextMonthButton" << lastDate() << lastDate() << 1;
    // The limit is the last valid date, not its year: a step inside that year still works without
    // a beep. The row needs the year to be a common one, with a February of 28 days.
    QTest::newRow("next month within the last year") << "nextMonthButton" << QDate(lastDate().year(), 1, 31) << QDate(lastDate().year(), 2, 28) << 0;
    QTest::newRow("next year at the last date") << "nextYearButton" << lastDate() << lastDate() << 1;
    QTest::newRow("previous month at the first date") << "previousMonthButton" << firstDate() << firstDate() << 1;
    QTest::newRow("previous year at the first date") << "previousYearButton" << firstDate() << firstDate() << 1;
    QTest::newRow("today") << "todayButton" << QDate(2001, 9, 9) << pinnedToday << 0;
}

void VexoDatePickerTest::navigationButtonsStep()
{
    QFETCH(QString, button);
    QFETCH(QDate, start);
    QFETCH(QDate, expected);
    QFETCH(int, beeps);

    VexoDatePicker picker(start);
    // Makes sure the constructor took the date as given, the extreme ones included, before the
    // button is blamed for a difference.
    QCOMPARE(picker.date(), start);
    QTest::mouseClick(picker.findChild<QToolButton *>(button), Qt::LeftButton);
    QCOMPARE(picker.date(), expected);
    QCOMPARE(m_beeps, beeps);
}

void VexoDatePickerTest::monthMenuKeepsTheDayInTheMonth()
{
    VexoDatePicker picker(QDate(2024, 1, 31));
    picker.show();
    QVERIFY(QTest::qWaitForWindowExposed(&picker));
    QStringList offered;
    // Queued before the click because the click does not return until the menu has closed; the
    // timer fires inside the menu's own event loop. The checks after the click rely on that.
    QTimer::singleShot(0, &picker, [&offered] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QVERIFY(menu);
        for (const QAction *action : menu->actions()) {
            offered << action->text();
        }
        // The menu opens on the current month, with the month number as the action's data. One
        // step down is therefore February, where 31 January becomes the 29th.
        QCOMPARE(menu->activeAction()->data().toInt(), 1);
        QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Return);
    });
    QTest::mouseClick(child<QToolButton>(&picker, "monthButton"), Qt::LeftButton);
    QCOMPARE(offered.count(), 12);
    QCOMPARE(offered.constFirst(), QStringLiteral("January"));
    QCOMPARE(picker.date(), QDate(2024, 2, 29));
}

void VexoDatePickerTest::yearEntry_data()
{
    QTest::addColumn<QDate>("start");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QDate>("expected");
    QTest::addColumn<int>("beeps");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("plain year") << QDate(2024, 5, 15) << "1987" << QDate(1987, 5, 15) << 0 << true;
    QTest::newRow("leap day into a leap year") << QDate(2024, 2, 29) << "2028" << QDate(2028, 2, 29) << 0 << true;
    // Unlike the next-year button, which turns 29 February into the 28th, the entry refuses a year
    // without that day: it beeps, stays open and leaves the date alone.
    QTest::newRow("leap day into a common year stays open") << QDate(2024, 2, 29) << "2023" << QDate(2024, 2, 29) << 1 << false;
    // The validator holds back Return on an empty entry, so there is nothing to beep about.
    QTest::newRow("no number stays open") << QDate(2024, 5, 15) << "" << QDate(2024, 5, 15) << 0 << false;
    // The word "escape" is a marker for yearEntry(), which then types nothing and just presses the
    // key.
    QTest::newRow("escape") << QDate(2024, 5, 15) << "escape" << QDate(2024, 5, 15) << 0 << false;
}

void VexoDatePickerTest::yearEntry()
{
    QFETCH(QDate, start);
    QFETCH(QString, typed);
    QFETCH(QDate, expected);
    QFETCH(int, beeps);
    QFETCH(bool, accepted);

    VexoDatePicker picker(start);
    picker.show();
    QVERIFY(QTest::qWaitForWindowExposed(&picker));
    auto *yearButton = child<QToolButton>(&picker, "yearButton");
    QString shownYear;
    bool closed = false;
    // The entry opens from the event loop; the action queued behind it runs inside the entry's loop.
    yearButton->setChecked(true);
    // The lambda writes to locals by reference, which works because the wait below keeps this
    // function running until the entry has closed.
    QTimer::singleShot(0, &picker, [&] {
        auto *selector = qobject_cast<VexoDatePickerPrivateYearSelector *>(QApplication::focusWidget());
        QVERIFY(selector);
        QCOMPARE(selector->objectName(), QStringLiteral("yearSelector"));
        // The entry opens with the year selected, so that typing replaces it; the selected text
        // thus also shows what was offered.
        shownYear = selector->selectedText();
        QWidget *frame = selector->window();
        QSignalSpy closeMe(selector, &VexoDatePickerPrivateYearSelector::closeMe);
        if (typed != QLatin1String("escape")) {
            selector->setText(typed);
            QTest::keyClick(selector, Qt::Key_Return);
        }
        // Accepted means that closeMe was emitted exactly once with the value 1. After a refusal
        // nothing may have been emitted.
        closed = closeMe.count() == 1 && closeMe.at(0).at(0).toInt() == 1;
        // An entry that refused its text is still open. Without Escape its event loop would go on
        // and the wait for the button to be unchecked would time out.
        if (!closed) {
            QTest::keyClick(frame, Qt::Key_Escape);
        }
    });
    QTRY_VERIFY(!yearButton->isChecked());
    QCOMPARE(shownYear, start.toString(QStringLiteral("yyyy")));
    QCOMPARE(closed, accepted);
    QCOMPARE(picker.date(), expected);
    QCOMPARE(m_beeps, beeps);
    QVERIFY(!yearButton->isChecked());
    // The popup frame must be gone as well, not merely hidden, or each use would leave one behind
    // as a child of the picker.
    QVERIFY(!picker.findChild<QWidget *>(QStringLiteral("yearPopup")));
}

void VexoDatePickerTest::deletionDuringYearEntry_data()
{
    QTest::addColumn<bool>("deletePicker");
    QTest::newRow("frame deleted") << false;
    QTest::newRow("picker deleted") << true;
}

// Deletes either the popup frame or the whole picker while the year entry's event loop is running.
// The code that opened the entry must cope with both when the loop returns.
void VexoDatePickerTest::deletionDuringYearEntry()
{
    QFETCH(bool, deletePicker);

    // On the heap, as the test itself may delete it; the QPointer turns null when that happens.
    QPointer<VexoDatePicker> picker = new VexoDatePicker;
    picker->show();
    QVERIFY(QTest::qWaitForWindowExposed(picker));
    QPointer<QWidget> frame;
    bool opened = false;
    // The focus reaching the year entry is the sign that it is open. The opened flag keeps a later
    // focus change from queuing a second deletion.
    const QMetaObject::Connection watch =
        connect(qApp, &QApplication::focusChanged, this, [&](QWidget *, QWidget *now) {
            if (now && now->objectName() == QLatin1String("yearSelector") && !opened) {
                opened = true;
                frame = now->window();
                QWidget *victim = deletePicker ? static_cast<QWidget *>(picker.data()) : frame.data();
                // Deleting from the event loop, not here, lets the focus change finish first. The
                // victim is also the timer's context object, so the lambda is dropped if something
                // else destroys it earlier.
                QTimer::singleShot(0, victim, [victim] {
                    delete victim;
                });
            }
        });
    child<QToolButton>(picker, "yearButton")->setChecked(true);
    QTRY_VERIFY(opened);
    // The frame has to vanish in both rows: deleting the picker takes it along.
    QTRY_VERIFY(!frame);
    // The connected lambda refers to locals of this function, so it must not outlive them.
    disconnect(watch);
    QCOMPARE(picker.isNull(), deletePicker);
    if (picker) {
        // A picker that lost only its frame must recover as if the entry had been cancelled:
        // button released, date unchanged. It has no parent, so it is deleted by hand.
        QTRY_VERIFY(!child<QToolButton>(picker, "yearButton")->isChecked());
        QCOMPARE(picker->date(), pinnedToday);
        delete picker.data();
    }
}

void VexoDatePickerTest::weekBoxListsIsoWeeks_data()
{
    QTest::addColumn<QString>("localeName");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::addColumn<QString>("current");

    // 1 January 2021 lies in week 53 of 2020; 30 December 2024 starts week 1 of 2025.
    QTest::newRow("en_US 2021") << "en_US" << QDate(2021, 6, 2) << "Week 53*" << "Week 52" << "Week 22";
    // 1 January 2024 is a Monday, so the list starts with a plain week 1. It ends with the week 1
    // of 2025, where 31 December lies, and the star tells the two apart.
    QTest::newRow("de_DE 2024") << "de_DE" << QDate(2024, 12, 31) << "Week 1" << "Week 1*" << "Week 1*";
    QTest::newRow("ar_EG digits") << "ar_EG" << QDate(2021, 1, 2) << QStringLiteral("Week \u0665\u0663*") << QStringLiteral("Week \u0665\u0662") << QStringLiteral("Week \u0665\u0663*");
    // 2026 has 53 weeks and ends on a Thursday: the week of 31 December gets its own entry.
    QTest::newRow("en_US 2026") << "en_US" << QDate(2026, 12, 31) << "Week 1" << "Week 53" << "Week 53";
}

void VexoDatePickerTest::weekBoxListsIsoWeeks()
{
    QFETCH(QString, localeName);
    QFETCH(QDate, date);
    QFETCH(QString, first);
    QFETCH(QString, last);
    QFETCH(QString, current);

    VexoDatePicker picker;
    picker.setLocale(QLocale(localeName));
    picker.setDate(date);
    auto *weekBox = child<QComboBox>(&picker, "weekBox");
    // Weeks of a neighbouring year can stand only at the two ends of the list, so those are
    // compared along with the current entry.
    QCOMPARE(weekBox->itemText(0), first);
    QCOMPARE(weekBox->itemText(weekBox->count() - 1), last);
    QCOMPARE(weekBox->currentText(), current);
}

void VexoDatePickerTest::weekBoxChoosesSameWeekday()
{
    // A Friday; week 10 of 2024 runs from 4 to 10 March.
    VexoDatePicker picker(QDate(2024, 5, 17));
    auto *weekBox = child<QComboBox>(&picker, "weekBox");
    const int week10 = weekBox->findText(QStringLiteral("Week 10"));
    QVERIFY(week10 >= 0);
    QSignalSpy selected(&picker, &VexoDatePicker::dateSelected);
    // Emitting the signal stands in for the user's choice, but does not itself change the box's
    // current index. That the index is right afterwards shows that the picker updated the box from
    // the new date.
    Q_EMIT weekBox->activated(week10);
    QCOMPARE(picker.date(), QDate(2024, 3, 8));
    QCOMPARE(weekBox->currentIndex(), week10);
    // Jumping to a week is navigation and must not be reported as a selection.
    QCOMPARE(selected.count(), 0);
}

void VexoDatePickerTest::typedDates_data()
{
    QTest::addColumn<QString>("localeName");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("expected");

    // Two-digit years are read as 19xx, so 03 means 1903. The German order puts the day first; the
    // US row below reads 2/1/03 as the same 1 February.
    QTest::newRow("de_DE two-digit year") << "de_DE" << "01.02.03" << QDate(1903, 2, 1);
    QTest::newRow("de_DE four-digit year") << "de_DE" << "01.02.2003" << QDate(2003, 2, 1);
    QTest::newRow("de_DE one-digit day and month") << "de_DE" << "1.2.03" << QDate(1903, 2, 1);
    QTest::newRow("de_DE long") << "de_DE" << "Samstag, 1. Februar 2003" << QDate(2003, 2, 1);
    QTest::newRow("en_US two-digit year") << "en_US" << "2/1/03" << QDate(1903, 2, 1);
    // ISO dates are accepted next to the locale's own formats, also where the locale writes other
    // digits.
    QTest::newRow("en_US ISO") << "en_US" << "2003-02-01" << QDate(2003, 2, 1);
    QTest::newRow("ar_EG ISO") << "ar_EG" << "2003-02-01" << QDate(2003, 2, 1);
    QTest::newRow("en_US long") << "en_US" << "Saturday, February 1, 2003" << QDate(2003, 2, 1);
    // The null expected date marks text that cannot be read; typedDates() then checks for a beep
    // instead of signals.
    QTest::newRow("unreadable") << "en_US" << "soon" << QDate();
}

void VexoDatePickerTest::typedDates()
{
    QFETCH(QString, localeName);
    QFETCH(QString, text);
    QFETCH(QDate, expected);

    VexoDatePicker picker;
    picker.setLocale(QLocale(localeName));
    // One list for both signals, since separate spies would count them but not show that
    // dateEntered comes before dateChanged.
    QStringList order;
    connect(&picker, &VexoDatePicker::dateEntered, this, [&order](const QDate &date) {
        order << QStringLiteral("entered ") + date.toString(Qt::ISODate);
    });
    connect(&picker, &VexoDatePicker::dateChanged, this, [&order](const QDate &date) {
        order << QStringLiteral("changed ") + date.toString(Qt::ISODate);
    });
    auto *lineEdit = child<QLineEdit>(&picker, "lineEdit");
    lineEdit->setText(text);
    QTest::keyClick(lineEdit, Qt::Key_Return);

    // The date box reads typed text the same way.
    VexoDateComboBox box;
    box.setLocale(QLocale(localeName));
    box.lineEdit()->setText(text);
    // The box gives its date without Return being pressed. The beep counts below span both
    // widgets, so unreadable text may cause one beep in all.
    QCOMPARE(box.date(), expected);
    if (expected.isValid()) {
        const QString iso = expected.toString(Qt::ISODate);
        QCOMPARE(order, QStringList({QStringLiteral("entered ") + iso, QStringLiteral("changed ") + iso}));
        QCOMPARE(m_beeps, 0);
    } else {
        // Unreadable text leaves the date as it was and emits neither signal.
        QVERIFY(order.isEmpty());
        QCOMPARE(picker.date(), pinnedToday);
        QCOMPARE(m_beeps, 1);
    }
}

void VexoDatePickerTest::lineEditHandsVerticalKeysToTable()
{
    VexoDatePicker picker;
    picker.show();
    // Waits for an active window, not just an exposed one, since focusWidget() reports nothing for
    // a window that is not active.
    QVERIFY(QTest::qWaitForWindowActive(&picker));
    auto *lineEdit = child<QLineEdit>(&picker, "lineEdit");
    lineEdit->setFocus();
    // The very first Down already moves the table by a week, to 22 May; the key is not spent on
    // moving the focus.
    QTest::keyClick(lineEdit, Qt::Key_Down);
    QCOMPARE(picker.date(), pinnedToday.addDays(7));
    QTRY_COMPARE(QApplication::focusWidget(), child<VexoDateTable>(&picker, "dateTable"));
}

void VexoDatePickerTest::tableChoiceIsSelection()
{
    VexoDatePicker picker;
    QStringList order;
    connect(&picker, &VexoDatePicker::dateSelected, this, [&order](const QDate &date) {
        order << QStringLiteral("selected ") + date.toString(Qt::ISODate);
    });
    connect(&picker, &VexoDatePicker::tableClicked, this, [&order] {
        order << QStringLiteral("clicked");
    });
    auto *table = child<VexoDateTable>(&picker, "dateTable");
    // Moving with the arrow keys changes the date to 16 May but selects nothing. Return does, and
    // dateSelected must arrive before tableClicked.
    QTest::keyClick(table, Qt::Key_Right);
    QVERIFY(order.isEmpty());
    QTest::keyClick(table, Qt::Key_Return);
    QCOMPARE(order, QStringList({QStringLiteral("selected 2024-05-16"), QStringLiteral("clicked")}));
}

void VexoDatePickerTest::closeButtonClosesTheWindow()
{
    QWidget window;
    auto *picker = new VexoDatePicker(&window);
    // Looked up with findChild() because child() would abort the run on a missing button.
    QVERIFY(!picker->findChild<QToolButton *>(QStringLiteral("closeButton")));
    picker->setCloseButton(true);
    QVERIFY(picker->hasCloseButton());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::mouseClick(child<QToolButton>(picker, "closeButton"), Qt::LeftButton);
    // The button closes the window the picker sits in, not just the picker.
    QVERIFY(!window.isVisible());

    picker->setCloseButton(false);
    QVERIFY(!picker->hasCloseButton());
    // No events are processed in between, so the button has to be removed at once rather than by a
    // deferred deletion.
    QVERIFY(!picker->findChild<QToolButton *>(QStringLiteral("closeButton")));
}

void VexoDatePickerTest::iconButtonsReadOnLightAndDark_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("name");

    // Two palettes times six buttons make twelve rows, each with the name that assistive
    // technology reads.
    for (const bool dark : {false, true}) {
        const char *look = dark ? "dark" : "light";
        QTest::addRow("%s, previous year", look) << dark << "previousYearButton" << "Previous year";
        QTest::addRow("%s, next year", look) << dark << "nextYearButton" << "Next year";
        QTest::addRow("%s, previous month", look) << dark << "previousMonthButton" << "Previous month";
        QTest::addRow("%s, next month", look) << dark << "nextMonthButton" << "Next month";
        QTest::addRow("%s, today", look) << dark << "todayButton" << "Select the current day";
        QTest::addRow("%s, close", look) << dark << "closeButton" << "Close";
    }
}

// Without an icon theme the buttons show icons of the library's own, drawn in the palette's text colour,
// so that they stay visible on a dark palette; assistive technology reads them by name.
void VexoDatePickerTest::iconButtonsReadOnLightAndDark()
{
    QFETCH(bool, dark);
    QFETCH(QString, button);
    QFETCH(QString, name);

    VexoDatePicker picker;
    picker.setCloseButton(true);
    picker.setPalette(dark ? VexoTest::darkPalette() : VexoTest::lightPalette());
    picker.show();
    QVERIFY(QTest::qWaitForWindowExposed(&picker));
    auto *tool = child<QToolButton>(&picker, button.toLatin1().constData());
    QCOMPARE(tool->accessibleName(), name);
    QVERIFY(!tool->icon().isNull());

    QImage image(picker.size(), QImage::Format_RGB32);
    picker.render(&image);
    // The geometry is relative to the button's parent, while the image starts at the picker's
    // corner. The cut fits as long as that parent's origin is the picker's.
    const QImage shot = image.copy(tool->geometry());
    QHash<QRgb, int> counts;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            ++counts[shot.pixel(x, y)];
        }
    }
    // The most frequent colour in the cut-out counts as the background, which holds while the icon
    // covers less of the button than its plain surface does.
    QRgb background = counts.cbegin().key();
    double strongest = 1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > counts.value(background)) {
            background = it.key();
        }
    }
    // Smoothed edges blend icon and background into weaker colours, so the strongest contrast of
    // any pixel decides, not an average.
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        strongest = qMax(strongest, VexoDatesLook::contrast(QColor(it.key()), QColor(background)));
    }
    QVERIFY2(strongest >= 3.0, qPrintable(QString::number(strongest)));

    // The today button shows a day page, not the style's home folder.
    if (button == QLatin1String("todayButton")) {
        // Images compare pixel by pixel, so both icons are drawn at the same size; otherwise the
        // size alone would make them differ.
        const QImage folder = picker.style()->standardIcon(QStyle::SP_DirHomeIcon).pixmap(16).toImage();
        QVERIFY(tool->icon().pixmap(16).toImage() != folder);
    }
}

VEXO_TEST_MAIN(VexoDatePickerTest)
#include "vexodatepickertest.moc"
