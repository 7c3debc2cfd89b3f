/*
 * Drives a date field with a drop-down through typed text, keys, wheel, menu entries and focus
 * changes, and checks the stored date, the shown text and the signals that result. The current
 * date is fixed for the whole run, so that a new box and entries such as Tomorrow give known
 * dates. Many slots send events straight to a box that is not shown; those that depend on real
 * focus, geometry or the pop-up show it first. Warnings are mostly collected by ErrorCapture
 * instead of opening a dialog, and one slot lets the real message box run. After each slot no
 * window may be left visible.
 */
#include "vexodatecombobox.h"

#include "errorcapture.h"
#include "vexodatepicker.h"
#include "vexodatepickerpopup.h"
#include "vexodatetable.h"
#include "vexodatesclock_p.h"
#include "vexotestsupport.h"

#include <QLineEdit>
#include <QScreen>
#include <QSignalSpy>

namespace
{
// Several expected texts spell this date out, as 3/15/2024 or 15.03.2024, and have to change along
// with it.
const QDate today(2024, 3, 15);

// Sends the event by hand, so the box needs neither a window nor the real focus. The reason
// matters: Tab counts as leaving the field, while a pop-up or a change of window does not.
void leaveField(QWidget *widget, Qt::FocusReason reason = Qt::TabFocusReason)
{
    QFocusEvent event(QEvent::FocusOut, reason);
    QApplication::sendEvent(widget, &event);
}

// Replaces the whole text as a single edit. QLineEdit::setText emits textChanged but not
// textEdited, and emits nothing when the text stays the same, so typing the same text twice is no
// second edit.
void typeText(VexoDateComboBox &box, const QString &text)
{
    box.lineEdit()->setText(text);
}

// Finds an entry by its exact text. Null means that the menu does not offer it, which some slots
// check on purpose.
QAction *menuEntry(QMenu *menu, const QString &text)
{
    const QList<QAction *> actions = menu->actions();
    for (QAction *action : actions) {
        if (action->text() == text) {
            return action;
        }
    }
    return nullptr;
}
}

class VexoDateComboBoxTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void showsAndReadsLocaleDates_data();
    void showsAndReadsLocaleDates();
    void returnCommitsAndFocusOutCommitsAgain();
    void returnOnTextThatIsNoDateKeepsIt();
    void keysAndWheelStayWithinRange_data();
    void keysAndWheelStayWithinRange();
    void altArrowsOpenTheDropDown_data();
    void altArrowsOpenTheDropDown();
    void dropDownTableTakesTheKeys();
    void menuEntriesOutsideRangeAreIgnored();
    void menuOpensAboveWhenBelowIsFull();
    void dateMapReplacesStandardWords();
    void invalidOrOutOfRangeDateWarnsOnce_data();
    void invalidOrOutOfRangeDateWarnsOnce();
    void passingFocusIsNoLeaving_data();
    void passingFocusIsNoLeaving();
    void realMessageBoxAtReturnWarnsOnce();
    void rangeIsNotAppliedToSetDate();
    void localeChangeRewritesFromStoredDate();
    void dropDownFollowsLocaleAndDirection();
    void widthFollowsTheShownText();
};

void VexoDateComboBoxTest::initTestCase()
{
    VexoTest::dropOffscreenPlatformNotes();
    VexoDatesClock::setCurrentDate(today);
}

void VexoDateComboBoxTest::cleanupTestCase()
{
    VexoDatesClock::setCurrentDate(QDate());
}

// Qt Test calls this after every test function, so a slot that leaves a menu or message box open
// fails here instead of disturbing the next one.
void VexoDateComboBoxTest::cleanup()
{
    QVERIFY(VexoTest::visibleTopLevelWidgets().isEmpty());
}

void VexoDateComboBoxTest::showsAndReadsLocaleDates_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QDate>("read");

    // A two-digit year is taken from the 1900s, so 2/1/03 is 1 February 1903 and not 2003. The
    // same day is typed month first here and day first in the German rows.
    QTest::newRow("en_US, two-digit year") << "en_US" << "3/15/2024" << "2/1/03" << QDate(1903, 2, 1);
    QTest::newRow("en_US, four-digit year") << "en_US" << "3/15/2024" << "2/1/2003" << QDate(2003, 2, 1);
    QTest::newRow("de_DE, two-digit year") << "de_DE" << "15.03.2024" << "1.2.03" << QDate(1903, 2, 1);
    QTest::newRow("de_DE, four-digit year") << "de_DE" << "15.03.2024" << "01.02.2003" << QDate(2003, 2, 1);
    QTest::newRow("de_DE, one-digit day and month") << "de_DE" << "15.03.2024" << "1.2.2003" << QDate(2003, 2, 1);
    // February has no 31st, so the date read is the invalid QDate.
    QTest::newRow("de_DE, no date") << "de_DE" << "15.03.2024" << "31.02.2003" << QDate();
}

void VexoDateComboBoxTest::showsAndReadsLocaleDates()
{
    QFETCH(QString, locale);
    QFETCH(QString, shown);
    QFETCH(QString, typed);
    QFETCH(QDate, read);

    VexoDateComboBox box;
    box.setLocale(QLocale(locale));
    QCOMPARE(box.date(), today);
    QCOMPARE(box.currentText(), shown);

    QSignalSpy edited(&box, &VexoDateComboBox::dateEdited);
    typeText(box, typed);
    QCOMPARE(edited.count(), 1);
    QCOMPARE(edited.at(0).at(0).toDate(), read);
    // The date follows the text at once, without Return. Text that is no date makes it invalid;
    // the previous date is not kept.
    QCOMPARE(box.date(), read);
    QCOMPARE(box.isValid(), read.isValid());
}

void VexoDateComboBoxTest::returnCommitsAndFocusOutCommitsAgain()
{
    VexoDateComboBox box;
    QSignalSpy changed(&box, &VexoDateComboBox::dateChanged);
    QSignalSpy entered(&box, &VexoDateComboBox::dateEntered);

    typeText(box, QStringLiteral("4/1/24"));
    QTest::keyClick(&box, Qt::Key_Return);
    QCOMPARE(entered.count(), 1);
    QCOMPARE(entered.at(0).at(0).toDate(), QDate(1924, 4, 1));
    QCOMPARE(changed.count(), 1);
    // Return rewrites the text from the date it read, so the year that was typed as 24 now shows
    // as 1924.
    QCOMPARE(box.currentText(), QStringLiteral("4/1/1924"));

    // The first focus-out after Return reports the same date again; the second one finds no edit
    // since then and stays silent.
    leaveField(&box);
    QCOMPARE(changed.count(), 2);
    QCOMPARE(changed.at(1).at(0).toDate(), QDate(1924, 4, 1));
    leaveField(&box);
    QCOMPARE(changed.count(), 2);
}

void VexoDateComboBoxTest::returnOnTextThatIsNoDateKeepsIt()
{
    VexoDateComboBox box;
    QSignalSpy changed(&box, &VexoDateComboBox::dateChanged);
    QSignalSpy entered(&box, &VexoDateComboBox::dateEntered);

    // April has 30 days. Both signals are still sent, carrying an invalid date, and the text stays
    // so that the user can correct it.
    typeText(box, QStringLiteral("4/31/2024"));
    QTest::keyClick(&box, Qt::Key_Return);
    QCOMPARE(box.currentText(), QStringLiteral("4/31/2024"));
    QCOMPARE(entered.count(), 1);
    QVERIFY(!entered.at(0).at(0).toDate().isValid());
    QCOMPARE(changed.count(), 1);
    QVERIFY(!changed.at(0).at(0).toDate().isValid());
    // Null stands for a field without a date entry, as after setDate(QDate()); unreadable text is
    // not null, only invalid.
    QVERIFY(!box.isNull());
    QVERIFY(!box.isValid());
}

void VexoDateComboBoxTest::keysAndWheelStayWithinRange_data()
{
    QTest::addColumn<bool>("ranged");
    QTest::addColumn<QDate>("start");
    // Each row uses either a key or the wheel and sets the other to 0, which is how the slot tells
    // them apart. A wheel value of 120 is one notch in Qt's eighths of a degree.
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("wheel");
    QTest::addColumn<QDate>("expected");

    const QDate min(2024, 1, 1);
    const QDate max(2024, 6, 30);
    // The earliest and latest days that a QDate can hold. A step past them gives an invalid date,
    // which has to be refused even when no range is set.
    const QDate first = QDate::fromJulianDay(-784350574879);
    const QDate last = QDate::fromJulianDay(784354017364);
    QTest::newRow("up a day") << true << QDate(2024, 3, 15) << int(Qt::Key_Up) << 0 << QDate(2024, 3, 16);
    QTest::newRow("down a day") << true << QDate(2024, 3, 15) << int(Qt::Key_Down) << 0 << QDate(2024, 3, 14);
    // A month after 31 January has no 31st, so the step lands on the last day of February, the
    // 29th in the leap year 2024.
    QTest::newRow("page up to the end of February") << true << QDate(2024, 1, 31) << int(Qt::Key_PageUp) << 0
                                                     << QDate(2024, 2, 29);
    QTest::newRow("page down a month") << true << QDate(2024, 3, 15) << int(Qt::Key_PageDown) << 0
                                       << QDate(2024, 2, 15);
    QTest::newRow("down onto the minimum") << true << min.addDays(1) << int(Qt::Key_Down) << 0 << min;
    QTest::newRow("wheel down onto the minimum") << true << min.addDays(1) << 0 << -120 << min;
    QTest::newRow("page down onto the minimum") << true << min.addMonths(1) << int(Qt::Key_PageDown) << 0 << min;
    QTest::newRow("up onto the maximum") << true << max.addDays(-1) << int(Qt::Key_Up) << 0 << max;
    QTest::newRow("up at the maximum") << true << max << int(Qt::Key_Up) << 0 << max;
    QTest::newRow("down at the minimum") << true << min << int(Qt::Key_Down) << 0 << min;
    // A month back would be 15 December 2023, before the minimum. The step is refused as a whole
    // and not shortened to 1 January.
    QTest::newRow("page down below the minimum") << true << QDate(2024, 1, 15) << int(Qt::Key_PageDown) << 0
                                                  << QDate(2024, 1, 15);
    QTest::newRow("wheel up") << true << QDate(2024, 3, 15) << 0 << 120 << QDate(2024, 3, 16);
    QTest::newRow("wheel down") << true << QDate(2024, 3, 15) << 0 << -120 << QDate(2024, 3, 14);
    QTest::newRow("wheel up at the maximum") << true << max << 0 << 120 << max;
    QTest::newRow("page up at the last date") << false << last << int(Qt::Key_PageUp) << 0 << last;
    QTest::newRow("page down at the first date") << false << first << int(Qt::Key_PageDown) << 0 << first;
    QTest::newRow("up at the last date") << false << last << int(Qt::Key_Up) << 0 << last;
    QTest::newRow("down at the first date") << false << first << int(Qt::Key_Down) << 0 << first;
}

// A refused step beeps; a step onto a bound is a valid date like any other and raises no warning.
void VexoDateComboBoxTest::keysAndWheelStayWithinRange()
{
    QFETCH(bool, ranged);
    QFETCH(QDate, start);
    QFETCH(int, key);
    QFETCH(int, wheel);
    QFETCH(QDate, expected);

    // Must live until the last leaveField below, so that an unwanted warning is recorded and does
    // not open a modal dialog. It also empties the list left by earlier slots.
    const ErrorCapture capture;
    int beeps = 0;
    // The handler holds a reference to a local variable, so it is taken out again before the
    // comparisons, any of which may return early when it fails.
    VexoDatesClock::setBeepHandler([&beeps] {
        ++beeps;
    });
    VexoDateComboBox box;
    box.setOptions(box.options() | VexoDateComboBox::WarnOnInvalid);
    if (ranged) {
        box.setDateRange(QDate(2024, 1, 1), QDate(2024, 6, 30));
    }
    box.setDate(start);
    // Created after setDate, so that it counts only what the key or the wheel causes.
    QSignalSpy entered(&box, &VexoDateComboBox::dateEntered);
    if (key) {
        QTest::keyClick(&box, Qt::Key(key));
    } else {
        const QPointF pos(box.rect().center());
        QWheelEvent event(pos, box.mapToGlobal(pos), QPoint(), QPoint(0, wheel), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(&box, &event);
    }
    VexoDatesClock::setBeepHandler({});
    QCOMPARE(box.date(), expected);
    // Equal start and expected dates mark a refused step: no dateEntered and one beep. Down from 2
    // January to the minimum, 1 January, is a normal step: one signal and no beep.
    QCOMPARE(entered.count(), expected == start ? 0 : 1);
    QCOMPARE(beeps, expected == start ? 1 : 0);
    QVERIFY(box.isValid());
    // Leaving the field is when an invalid date would warn, so an empty list here shows that dates
    // on the bounds are accepted.
    leaveField(&box);
    QCOMPARE(ErrorCapture::messages(), QStringList());
}

void VexoDateComboBoxTest::altArrowsOpenTheDropDown_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Alt+Down") << int(Qt::Key_Down);
    QTest::newRow("Alt+Up") << int(Qt::Key_Up);
}

void VexoDateComboBoxTest::altArrowsOpenTheDropDown()
{
    QFETCH(int, key);
    VexoDateComboBox box;
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QTest::keyClick(&box, Qt::Key(key), Qt::AltModifier);
    auto *menu = box.findChild<VexoDatePickerPopup *>();
    QVERIFY(menu);
    QTRY_VERIFY(menu->isVisible());
    // Without Alt the same keys step the date by a day; with it they must only open the menu.
    QCOMPARE(box.date(), today);
    menu->hide();
}

// In the drop-down the month table has the focus: arrows move the day, Return picks it and closes,
// Escape closes and changes nothing.
void VexoDateComboBoxTest::dropDownTableTakesTheKeys()
{
    VexoDateComboBox box;
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    box.showPopup();
    auto *menu = box.findChild<VexoDatePickerPopup *>();
    QVERIFY(menu);
    QTRY_VERIFY(menu->isVisible());
    auto *table = menu->datePicker()->findChild<VexoDateTable *>();
    // The focus may arrive only after further events, so the check is repeated for a while; keys
    // sent earlier could go to another widget.
    QTRY_COMPARE(QApplication::focusWidget(), table);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    // Right adds one day and Down a week: 15 March becomes 23 March. The box itself keeps 15 March
    // until Return.
    QCOMPARE(table->date(), today.addDays(8));
    QCOMPARE(box.date(), today);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_VERIFY(!menu->isVisible());
    QCOMPARE(box.date(), today.addDays(8));

    box.showPopup();
    QTRY_VERIFY(menu->isVisible());
    QTRY_COMPARE(QApplication::focusWidget(), table);
    // This step must stay inside the drop-down: after Escape the box still has 23 March.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!menu->isVisible());
    QCOMPARE(box.date(), today.addDays(8));
}

void VexoDateComboBoxTest::menuEntriesOutsideRangeAreIgnored()
{
    VexoDateComboBox box;
    box.setOptions(VexoDateComboBox::EditDate | VexoDateComboBox::SelectDate | VexoDateComboBox::DateKeywords);
    // The maximum is 16 March, so Tomorrow just fits, while Next Week lies beyond it and is not
    // offered.
    box.setMaximumDate(today.addDays(1));
    box.show();
    QSignalSpy entered(&box, &VexoDateComboBox::dateEntered);

    box.showPopup();
    auto *menu = box.findChild<VexoDatePickerPopup *>();
    QVERIFY(menu);
    QTRY_VERIFY(menu->isVisible());
    QVERIFY(!menuEntry(menu, QStringLiteral("Next Week")));
    QAction *tomorrow = menuEntry(menu, QStringLiteral("Tomorrow"));
    QVERIFY(tomorrow);
    tomorrow->trigger();
    QCOMPARE(box.date(), today.addDays(1));
    QCOMPARE(entered.count(), 1);
    QVERIFY(!menu->isVisible());

    // The picker itself is not bound by the range, the box is.
    Q_EMIT menu->dateChanged(today.addDays(2));
    // The signal emitted by hand carries 17 March, one day past the maximum, so the box must
    // ignore it and report nothing.
    QCOMPARE(box.date(), today.addDays(1));
    QCOMPARE(entered.count(), 1);
}

void VexoDateComboBoxTest::menuOpensAboveWhenBelowIsFull()
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    VexoDateComboBox box;
    box.show();
    // Leaves about 20 pixels below the box, too few for the menu. The box is shown first because
    // its height is used here.
    box.move(screen.left() + 10, screen.bottom() - box.height() - 20);
    box.showPopup();
    auto *menu = box.findChild<VexoDatePickerPopup *>();
    QVERIFY(menu);
    QTRY_VERIFY(menu->isVisible());
    // The whole menu has to lie above the top edge of the box, not merely start there.
    QVERIFY(menu->geometry().bottom() <= box.mapToGlobal(QPoint(0, 0)).y());
    menu->hide();

    box.move(screen.left() + 10, screen.top() + 10);
    box.showPopup();
    QTRY_VERIFY(menu->isVisible());
    // With room below, the menu starts in the first pixel row under the box and lines up with its
    // left edge.
    QCOMPARE(menu->geometry().top(), box.mapToGlobal(QPoint(0, box.height())).y());
    QCOMPARE(menu->geometry().left(), box.mapToGlobal(QPoint(0, 0)).x());
    menu->hide();

    box.setLayoutDirection(Qt::RightToLeft);
    // Right to left, the menu lines up with the right edge and extends to the left, so the box
    // needs free space on that side.
    box.move(screen.left() + 400, screen.top() + 10);
    box.showPopup();
    QTRY_VERIFY(menu->isVisible());
    // QRect::right() is the last column inside the rectangle, hence width minus one.
    QCOMPARE(menu->geometry().right(), box.mapToGlobal(QPoint(box.width() - 1, 0)).x());
    menu->hide();
}

void VexoDateComboBoxTest::dateMapReplacesStandardWords()
{
    VexoDateComboBox box;
    const QMap<QDate, QString> map{{today.addDays(3), QStringLiteral("Payday")}};
    box.setDateMap(map);
    QCOMPARE(box.dateMap(), map);
    box.show();
    box.showPopup();
    auto *menu = box.findChild<VexoDatePickerPopup *>();
    QVERIFY(menu);
    QTRY_VERIFY(menu->isVisible());
    // A date map takes the place of the standard words and is not added to them.
    QVERIFY(!menuEntry(menu, QStringLiteral("Tomorrow")));
    QAction *payday = menuEntry(menu, QStringLiteral("Payday"));
    QVERIFY(payday);
    payday->trigger();
    QCOMPARE(box.date(), today.addDays(3));

    // An empty map brings the standard words back, in the same menu object as before.
    box.setDateMap({});
    box.showPopup();
    QTRY_VERIFY(menu->isVisible());
    QVERIFY(menuEntry(menu, QStringLiteral("Tomorrow")));
    menu->hide();
}

void VexoDateComboBoxTest::invalidOrOutOfRangeDateWarnsOnce_data()
{
    QTest::addColumn<QString>("typed");
    // A null text selects the built-in message. In a text of one's own, %1 is replaced by the
    // minimum date as the box would show it.
    QTest::addColumn<QString>("minWarning");
    QTest::addColumn<QString>("message");

    QTest::newRow("no date") << "2/30/2024" << QString() << "The date you entered is invalid";
    QTest::newRow("too early, own text") << "2/1/2024" << "Not before %1, please." << "Not before 3/1/2024, please.";
    QTest::newRow("too early, default text") << "2/1/2024" << QString() << "Date cannot be earlier than 3/1/2024";
    QTest::newRow("too late") << "1/1/2025" << QString() << "Date cannot be later than 12/31/2024";
}

void VexoDateComboBoxTest::invalidOrOutOfRangeDateWarnsOnce()
{
    QFETCH(QString, typed);
    QFETCH(QString, minWarning);
    QFETCH(QString, message);

    const ErrorCapture capture;
    VexoDateComboBox box;
    box.setOptions(box.options() | VexoDateComboBox::WarnOnInvalid);
    box.setDateRange(QDate(2024, 3, 1), QDate(2024, 12, 31), minWarning);

    typeText(box, typed);
    leaveField(&box);
    QCOMPARE(ErrorCapture::messages(), QStringList{message});
    // Nothing was edited since the warning, so leaving again must not repeat it.
    leaveField(&box);
    QCOMPARE(ErrorCapture::messages().size(), 1);

    // A new edit may warn again, at Return as well.
    typeText(box, QString());
    // The text was cleared first because setting the same text again would not count as an edit.
    // Neither change warns by itself; the second message comes with Return.
    typeText(box, typed);
    QTest::keyClick(&box, Qt::Key_Return);
    QCOMPARE(ErrorCapture::messages().size(), 2);
    QCOMPARE(ErrorCapture::messages().last(), message);
}

void VexoDateComboBoxTest::passingFocusIsNoLeaving_data()
{
    QTest::addColumn<int>("reason");
    QTest::newRow("own menu opens") << int(Qt::PopupFocusReason);
    QTest::newRow("another window is activated") << int(Qt::ActiveWindowFocusReason);
}

void VexoDateComboBoxTest::passingFocusIsNoLeaving()
{
    QFETCH(int, reason);
    const ErrorCapture capture;
    VexoDateComboBox box;
    box.setOptions(box.options() | VexoDateComboBox::WarnOnInvalid);
    QSignalSpy changed(&box, &VexoDateComboBox::dateChanged);
    // There is no 13th month, so the text is invalid whichever part is read as the month.
    typeText(box, QStringLiteral("13/13/2024"));
    leaveField(&box, Qt::FocusReason(reason));
    QVERIFY(ErrorCapture::messages().isEmpty());
    QCOMPARE(changed.count(), 0);
    // The warning and dateChanged were only put off: a real leave still delivers both, once.
    leaveField(&box);
    QCOMPARE(ErrorCapture::messages().size(), 1);
    QCOMPARE(changed.count(), 1);
}

// The box takes the focus from the field while it runs; that must not warn a second time.
void VexoDateComboBoxTest::realMessageBoxAtReturnWarnsOnce()
{
    VexoDateComboBox box;
    box.setOptions(box.options() | VexoDateComboBox::WarnOnInvalid);
    box.show();
    box.activateWindow();
    // The window has to be active, so that the message box really takes the focus from the field
    // and causes the focus-out under test.
    QVERIFY(QTest::qWaitForWindowActive(&box));
    box.setFocus();
    typeText(box, QStringLiteral("2/30/2024"));

    QStringList shown;
    // Set up before the key press, because the message box runs its own event loop and keyClick
    // does not return until Escape has closed it.
    VexoTest::whenModal([&shown](QWidget *modal) {
        shown.append(modal->objectName());
        QTest::keyClick(modal, Qt::Key_Escape);
    });
    QSignalSpy changed(&box, &VexoDateComboBox::dateChanged);
    QTest::keyClick(&box, Qt::Key_Return);
    // One name in the list means one box; a second warning from the focus-out would add another.
    QCOMPARE(shown, QStringList{QStringLiteral("error")});
    QCOMPARE(changed.count(), 1);
    QCOMPARE(box.currentText(), QStringLiteral("2/30/2024"));
    QTRY_VERIFY(!QApplication::activeModalWidget());
}

void VexoDateComboBoxTest::rangeIsNotAppliedToSetDate()
{
    VexoDateComboBox box;
    box.setDateRange(QDate(2024, 1, 1), QDate(2024, 2, 1));
    // The new range ends on 1 February, before the box's 15 March. The date is kept and merely
    // becomes invalid, just as setDate later accepts one outside the range.
    QVERIFY(!box.isValid());
    box.setDate(QDate(2025, 1, 1));
    QCOMPARE(box.date(), QDate(2025, 1, 1));
    QVERIFY(!box.isValid());

    // An inverted range is refused, an invalid bound only through the reset.
    box.setDateRange(QDate(2024, 5, 1), QDate(2024, 4, 1));
    QCOMPARE(box.minimumDate(), QDate(2024, 1, 1));
    box.setMinimumDate(QDate());
    QCOMPARE(box.minimumDate(), QDate(2024, 1, 1));
    box.resetMaximumDate();
    QVERIFY(!box.maximumDate().isValid());
    // With the upper bound gone, 1 January 2025 only has to be no earlier than the minimum of 1
    // January 2024.
    QVERIFY(box.isValid());

    box.setDate(QDate());
    QVERIFY(box.isNull());
    QVERIFY(!box.isValid());
}

void VexoDateComboBoxTest::localeChangeRewritesFromStoredDate()
{
    VexoDateComboBox box;
    QSignalSpy edited(&box, &VexoDateComboBox::dateEdited);
    box.setDate(QDate(2003, 2, 1));
    box.setLocale(QLocale(QStringLiteral("de_DE")));
    // Written from the stored date. Reading the English text 2/1/2003 back under German rules
    // could give another day or none.
    QCOMPARE(box.currentText(), QStringLiteral("01.02.2003"));
    QCOMPARE(box.date(), QDate(2003, 2, 1));
    // The spy was there before setDate, so neither a date set by code nor a new locale counts as
    // an edit.
    QCOMPARE(edited.count(), 0);

    box.setDisplayFormat(QLocale::LongFormat);
    QCOMPARE(box.currentText(), QStringLiteral("Samstag, 1. Februar 2003"));
}

void VexoDateComboBoxTest::dropDownFollowsLocaleAndDirection()
{
    QWidget window;
    // Locale and direction are set on the parent only; the box has to inherit them and pass them
    // on to its drop-down.
    window.setLocale(QLocale(QStringLiteral("de_DE")));
    window.setLayoutDirection(Qt::RightToLeft);
    auto *box = new VexoDateComboBox(&window);
    box->setDate(QDate(2024, 3, 15));
    window.show();

    // Opens the drop-down and returns its picker, or null if the box has no menu.
    const auto openedPicker = [box] {
        box->showPopup();
        auto *menu = box->findChild<VexoDatePickerPopup *>();
        return menu ? menu->datePicker() : nullptr;
    };
    VexoDatePicker *picker = openedPicker();
    QVERIFY(picker);
    QTRY_VERIFY(picker->isVisible());
    QCOMPARE(picker->locale().name(), QStringLiteral("de_DE"));
    QCOMPARE(picker->layoutDirection(), Qt::RightToLeft);
    QCOMPARE(picker->findChild<QLineEdit *>(QStringLiteral("lineEdit"))->text(), QStringLiteral("15.03.2024"));
    box->findChild<VexoDatePickerPopup *>()->hide();

    window.setLocale(QLocale(QStringLiteral("fr_FR")));
    window.setLayoutDirection(Qt::LeftToRight);
    // The picker is the same object as before, so the French text below proves that an existing
    // one is updated each time it opens.
    QCOMPARE(openedPicker(), picker);
    QTRY_VERIFY(picker->isVisible());
    QCOMPARE(picker->findChild<QLineEdit *>(QStringLiteral("lineEdit"))->text(), QStringLiteral("15/03/2024"));
    QCOMPARE(picker->layoutDirection(), Qt::LeftToRight);
    box->findChild<VexoDatePickerPopup *>()->hide();
}

// Shown on its own the box fits its date; a longer format later widens it again.
void VexoDateComboBoxTest::widthFollowsTheShownText()
{
    VexoDateComboBox box;
    QVERIFY(!box.completer());
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    const int shortWidth = box.sizeHint().width();
    QCOMPARE(box.width(), shortWidth);
    // The hint must exceed the bare text, since the frame and the arrow need room too.
    QVERIFY(shortWidth > box.fontMetrics().boundingRect(box.currentText()).width());
    // The long format spells out names where the short one has 3/15/2024, so the hint has to grow.
    box.setDisplayFormat(QLocale::LongFormat);
    QVERIFY(box.sizeHint().width() > shortWidth);
}

VEXO_TEST_MAIN(VexoDateComboBoxTest)

#include "vexodatecomboboxtest.moc"
