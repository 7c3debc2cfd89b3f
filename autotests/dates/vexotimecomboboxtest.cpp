/*
 * Drives VexoTimeComboBox from outside and compares the time, list, text, mask and width it
 * reports. Tests build their own box, set its locale, range, list or options, then call setTime,
 * write into its line edit or send key and focus events, and read the outcome back through getters
 * and signal spies. Most spies are attached after the starting time is set, so that the setup does
 * not count. Typed text and committed time are separate stages here: timeEdited follows the text,
 * while timeChanged waits until the field is left. Texts such as "2:45 PM" need a default locale
 * with a 12-hour English format.
 */
#include "vexotimecombobox.h"

#include "errorcapture.h"
#include "vexotestsupport.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QSignalSpy>

// Several data tables have columns of this type, and Qt Test passes column values through the
// meta-type system.
Q_DECLARE_METATYPE(QList<QTime>)

namespace
{
// Sends the focus event straight to the widget, so the box need not be shown or hold the focus,
// and its handler has finished when this returns. The reason matters: with Qt::PopupFocusReason
// the box is expected not to treat the event as leaving the field.
void leaveField(QWidget *widget, Qt::FocusReason reason = Qt::TabFocusReason)
{
    QFocusEvent event(QEvent::FocusOut, reason);
    QApplication::sendEvent(widget, &event);
}

// Replaces the whole text in one step, still through the input mask. QLineEdit emits textChanged
// but not textEdited for setText, so the box's reaction to this must not hang on textEdited.
void typeText(VexoTimeComboBox &box, const QString &text)
{
    box.lineEdit()->selectAll();
    box.lineEdit()->setText(text);
}
}

// Qt Test runs each test slot once per row of the slot with the same name plus _data, or once if
// there is none, and calls cleanup after each run. The class has no data members, so a run gets
// its input from its row and its own local box.
class VexoTimeComboBoxTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void listFollowsRangeAndInterval_data();
    void listFollowsRangeAndInterval();
    void intervalMustDivideRange_data();
    void intervalMustDivideRange();
    void inputMaskFollowsLocale_data();
    void inputMaskFollowsLocale();
    void forceTimeSnapsToNearestEntry_data();
    void forceTimeSnapsToNearestEntry();
    void keysStepWithinRange_data();
    void keysStepWithinRange();
    void applicationListReplacesGeneratedOne();
    void typedTimeIsCommittedOnFocusOut();
    void choosingHeldEntryKeepsExactTime();
    void invalidOrOutOfRangeTimeWarnsOnce_data();
    void invalidOrOutOfRangeTimeWarnsOnce();
    void localeChangeRewritesFromStoredTime();
    void widestEntryDecidesTheWidth_data();
    void widestEntryDecidesTheWidth();
    void dropDownListOpensWithEveryEntry();
};

void VexoTimeComboBoxTest::initTestCase()
{
    VexoTest::dropOffscreenPlatformNotes();
}

void VexoTimeComboBoxTest::cleanup()
{
    // Runs after the test function has returned and its local boxes are destroyed, so a window
    // still visible here has outlived its test.
    QVERIFY(VexoTest::visibleTopLevelWidgets().isEmpty());
}

void VexoTimeComboBoxTest::listFollowsRangeAndInterval_data()
{
    QTest::addColumn<int>("interval");
    QTest::addColumn<QTime>("minimum");
    QTest::addColumn<QTime>("maximum");
    QTest::addColumn<QList<QTime>>("expected");

    // The minimum opens the list even when it is off the grid. Later entries sit on multiples of
    // the interval counted from midnight, not from the minimum: after 8:10 comes 8:15, not 8:25.
    QTest::newRow("off the hour") << 15 << QTime(8, 10) << QTime(10, 0)
                                  << QList<QTime>{QTime(8, 10), QTime(8, 15), QTime(8, 30), QTime(8, 45), QTime(9, 0),
                                                  QTime(9, 15), QTime(9, 30), QTime(9, 45), QTime(10, 0)};
    // QTime cannot hold 24:00, so a range up to the end of the day stops at 23:59:59.999, and that
    // maximum closes the list although it is no multiple of 30 minutes.
    QTest::newRow("ends at midnight") << 30 << QTime(22, 50) << QTime(23, 59, 59, 999)
                                      << QList<QTime>{QTime(22, 50), QTime(23, 0), QTime(23, 30),
                                                      QTime(23, 59, 59, 999)};
    // The next full hour after 23:50 would be 24:00, which as a QTime would wrap to 0:00. The list
    // must go directly to the maximum instead of starting the day again.
    QTest::newRow("no step before midnight")
        << 60 << QTime(23, 50) << QTime(23, 59, 59, 999) << QList<QTime>{QTime(23, 50), QTime(23, 59, 59, 999)};
}

void VexoTimeComboBoxTest::listFollowsRangeAndInterval()
{
    QFETCH(int, interval);
    QFETCH(QTime, minimum);
    QFETCH(QTime, maximum);
    QFETCH(QList<QTime>, expected);

    VexoTimeComboBox box;
    box.setTimeListInterval(interval);
    box.setTimeRange(minimum, maximum);
    QCOMPARE(box.timeList(), expected);
    // Item texts run parallel to timeList(), and without a locale of its own the box writes them
    // in the default locale's short format.
    QCOMPARE(box.itemText(0), QLocale().toString(minimum, QLocale::ShortFormat));
}

void VexoTimeComboBoxTest::intervalMustDivideRange_data()
{
    QTest::addColumn<int>("interval");
    QTest::addColumn<int>("expected");
    QTest::addColumn<int>("count");

    // A day has 1440 minutes, so 30 gives 48 entries from 0:00 to 23:30, plus the closing
    // 23:59:59.999, which makes 49. In the same way 60 gives 24 + 1 and 15 gives 96 + 1.
    QTest::newRow("30") << 30 << 30 << 49;
    QTest::newRow("60") << 60 << 60 << 25;
    // 1440 / 7 leaves a remainder of 5, so the value is refused and 15 stays in force. Each row
    // starts with a fresh box, so the table does not tell keeping the previous interval from
    // returning to the default.
    QTest::newRow("7 does not divide a day") << 7 << 15 << 97;
    QTest::newRow("zero") << 0 << 15 << 97;
    QTest::newRow("negative") << -15 << 15 << 97;
}

void VexoTimeComboBoxTest::intervalMustDivideRange()
{
    QFETCH(int, interval);
    QFETCH(int, expected);
    QFETCH(int, count);

    VexoTimeComboBox box;
    box.setTimeListInterval(interval);
    QCOMPARE(box.timeListInterval(), expected);
    QCOMPARE(box.count(), count);
    QCOMPARE(box.timeList().last(), QTime(23, 59, 59, 999));
}

void VexoTimeComboBoxTest::inputMaskFollowsLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("display");

    // A one-digit hour is padded in front, not followed by the mask's blank.
    QTest::newRow("en_US, 12 hours") << "en_US" << "09\\:99\\ xx"
                                     << "9:05 PM"
                                     << " 9:05 PM";
    QTest::newRow("de_DE, 24 hours") << "de_DE" << "09\\:99"
                                     << "21:05"
                                     << "21:05";
    QTest::newRow("ar_EG, own digits") << "ar_EG" << "09\\:99\\ x" << QString::fromUtf8("٩:٠٥ م")
                                       << QString::fromUtf8(" ٩:٠٥ م");
    // The display text has two spaces in a row: the mask's literal space, then the blank hour
    // place in front of the 9. The text from currentText() drops the blank place and keeps the
    // literal one.
    QTest::newRow("ko_KR, day period first") << "ko_KR" << "xx\\ 09\\:99" << QString::fromUtf8("오후 9:05")
                                             << QString::fromUtf8("오후  9:05");
}

void VexoTimeComboBoxTest::inputMaskFollowsLocale()
{
    QFETCH(QString, locale);
    QFETCH(QString, mask);
    QFETCH(QString, shown);
    QFETCH(QString, display);

    VexoTimeComboBox box;
    box.setLocale(QLocale(locale));
    box.setTime(QTime(21, 5));
    QCOMPARE(box.lineEdit()->inputMask(), mask);
    QCOMPARE(box.currentText(), shown);
    QCOMPARE(box.lineEdit()->displayText(), display);
    QVERIFY(!box.isNull());

    // What the box writes it must read back, through its own mask.
    typeText(box, shown);
    QCOMPARE(box.time(), QTime(21, 5));

    // With a mask set, a cleared line edit still returns the mask's literal characters, such as
    // the colon. An empty box therefore cannot be recognised by an empty string alone.
    box.lineEdit()->clear();
    QVERIFY(box.isNull());
    QVERIFY(!box.time().isValid());
}

void VexoTimeComboBoxTest::forceTimeSnapsToNearestEntry_data()
{
    QTest::addColumn<QList<QTime>>("list");
    QTest::addColumn<QTime>("time");
    QTest::addColumn<QTime>("expected");

    // An empty list passed to setTimeList leaves the generated 15-minute list in use. 10:07 is 7
    // minutes from 10:00 and 8 from 10:15, 10:08 is the reverse, and 10:07:30 is 7.5 minutes from
    // both.
    const QList<QTime> generated;
    QTest::newRow("rounds down") << generated << QTime(10, 7) << QTime(10, 0);
    QTest::newRow("rounds up") << generated << QTime(10, 8) << QTime(10, 15);
    QTest::newRow("tie goes to the earlier") << generated << QTime(10, 7, 30) << QTime(10, 0);
    const QList<QTime> custom{QTime(9, 0), QTime(12, 0)};
    QTest::newRow("before the first entry") << custom << QTime(8, 0) << QTime(9, 0);
    QTest::newRow("after the last entry") << custom << QTime(13, 0) << QTime(12, 0);
    // 10:31 is 91 minutes after 9:00 and 89 minutes before 12:00.
    QTest::newRow("between, closer to the later") << custom << QTime(10, 31) << QTime(12, 0);
}

void VexoTimeComboBoxTest::forceTimeSnapsToNearestEntry()
{
    QFETCH(QList<QTime>, list);
    QFETCH(QTime, time);
    QFETCH(QTime, expected);

    VexoTimeComboBox box;
    box.setTimeList(list);
    // Adds the flag to the options already set, so the box's defaults stay in force.
    box.setOptions(box.options() | VexoTimeComboBox::ForceTime);
    QSignalSpy changed(&box, &VexoTimeComboBox::timeChanged);
    box.setTime(time);
    QCOMPARE(box.time(), expected);
    // One signal, already carrying the snapped time: listeners must not see the raw time first and
    // a correction after it.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toTime(), expected);
    QCOMPARE(box.itemData(box.currentIndex()).toTime(), expected);
}

void VexoTimeComboBoxTest::keysStepWithinRange_data()
{
    QTest::addColumn<QTime>("minimum");
    QTest::addColumn<QTime>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<QTime>("expected");

    const QTime midnight(0, 0);
    QTest::newRow("up a minute") << midnight << QTime(10, 0) << int(Qt::Key_Up) << QTime(10, 1);
    QTest::newRow("down a minute") << midnight << QTime(10, 0) << int(Qt::Key_Down) << QTime(9, 59);
    QTest::newRow("page up an hour") << midnight << QTime(10, 0) << int(Qt::Key_PageUp) << QTime(11, 0);
    QTest::newRow("page down an hour") << midnight << QTime(10, 0) << int(Qt::Key_PageDown) << QTime(9, 0);
    QTest::newRow("wraps at midnight") << midnight << QTime(23, 59) << int(Qt::Key_Up) << midnight;
    // One minute after 23:59 is 0:00, which lies before the minimum of 1:00. The invalid QTime in
    // the last column tells the test to expect no change at all.
    QTest::newRow("wrap below the minimum is ignored") << QTime(1, 0) << QTime(23, 59) << int(Qt::Key_Up)
                                                       << QTime();
}

void VexoTimeComboBoxTest::keysStepWithinRange()
{
    QFETCH(QTime, minimum);
    QFETCH(QTime, start);
    QFETCH(int, key);
    QFETCH(QTime, expected);

    VexoTimeComboBox box;
    box.setMinimumTime(minimum);
    box.setTime(start);
    // Attached after setTime, so it counts only what the key press causes.
    QSignalSpy entered(&box, &VexoTimeComboBox::timeEntered);
    QTest::keyClick(&box, Qt::Key(key));
    if (expected.isValid()) {
        QCOMPARE(box.time(), expected);
        QCOMPARE(entered.count(), 1);
        QCOMPARE(entered.at(0).at(0).toTime(), expected);
    } else {
        // A refused step must leave the old time in place and also stay silent.
        QCOMPARE(box.time(), start);
        QCOMPARE(entered.count(), 0);
    }
}

void VexoTimeComboBoxTest::applicationListReplacesGeneratedOne()
{
    VexoTimeComboBox box;
    // Unsorted, with an invalid time and 9:00 twice. The box is expected to drop the invalid one,
    // sort, remove the duplicate and take the first and last entries as its range.
    box.setTimeList({QTime(17, 0), QTime(), QTime(9, 0), QTime(12, 0), QTime(9, 0)});
    QCOMPARE(box.timeList(), (QList<QTime>{QTime(9, 0), QTime(12, 0), QTime(17, 0)}));
    QCOMPARE(box.minimumTime(), QTime(9, 0));
    QCOMPARE(box.maximumTime(), QTime(17, 0));

    // Same ends, other entries between them: the list shown must still change.
    box.setTimeList({QTime(9, 0), QTime(13, 0), QTime(17, 0)});
    QCOMPARE(box.timeList(), (QList<QTime>{QTime(9, 0), QTime(13, 0), QTime(17, 0)}));

    // Nothing usable in the list: back to the list generated over the range.
    box.setTimeList({QTime()});
    // The range taken from the earlier lists, 9:00 to 17:00, survives; only the entries between
    // are generated again, at the default 15 minutes.
    QCOMPARE(box.timeList().first(), QTime(9, 0));
    QCOMPARE(box.timeList().at(1), QTime(9, 15));
    QCOMPARE(box.timeList().last(), QTime(17, 0));

    box.setTimeList({QTime(9, 0), QTime(17, 0)});
    // Setting an interval gives up the application's list: 9:30 was not in it and can only come
    // from a list generated over 9:00 to 17:00.
    box.setTimeListInterval(30);
    QCOMPARE(box.timeList().at(1), QTime(9, 30));
}

void VexoTimeComboBoxTest::typedTimeIsCommittedOnFocusOut()
{
    VexoTimeComboBox box;
    box.setTime(QTime(10, 7, 30));
    QSignalSpy changed(&box, &VexoTimeComboBox::timeChanged);
    QSignalSpy edited(&box, &VexoTimeComboBox::timeEdited);

    // Leaving without typing keeps the seconds that the short format does not show.
    leaveField(&box);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(box.time(), QTime(10, 7, 30));

    typeText(box, QStringLiteral("2:45 PM"));
    // Typing is reported at once through timeEdited. Only the last signal is checked, since the
    // number of signals per edit is not part of what is tested.
    QCOMPARE(edited.last().at(0).toTime(), QTime(14, 45));
    QCOMPARE(changed.count(), 0);
    leaveField(&box);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toTime(), QTime(14, 45));

    // The box's own list taking the focus is no leaving.
    typeText(box, QStringLiteral("3:00 PM"));
    leaveField(&box, Qt::PopupFocusReason);
    QCOMPARE(changed.count(), 1);

    // Incomplete text stays for the user to mend and commits nothing.
    typeText(box, QStringLiteral("3:"));
    leaveField(&box);
    QCOMPARE(changed.count(), 1);
    // time() answers for the text as it now stands, not for the last committed 14:45.
    QVERIFY(!box.time().isValid());
    QVERIFY(!box.isValid());
    // The trailing space is the literal one in the mask before the AM/PM places. Unfilled places
    // are left out of the text, literal characters are not.
    QCOMPARE(box.currentText(), QStringLiteral("3: "));
}

void VexoTimeComboBoxTest::choosingHeldEntryKeepsExactTime()
{
    VexoTimeComboBox box;
    // The short format shows this as 11:59 PM, which read back from the text would be 23:59:00.
    // The test fails if the box trusts the text rather than the time behind the entry.
    const QTime last(23, 59, 59, 999);
    box.setTime(last);
    QSignalSpy changed(&box, &VexoTimeComboBox::timeChanged);
    QSignalSpy entered(&box, &VexoTimeComboBox::timeEntered);
    // What the list does when an entry is clicked: the text follows the entry, then the entry is activated.
    box.setCurrentIndex(0);
    box.setCurrentIndex(box.count() - 1);
    // setCurrentIndex does not emit activated, which QComboBox keeps for choices made by the user,
    // so the signal is sent by hand.
    Q_EMIT box.activated(box.count() - 1);
    QCOMPARE(entered.count(), 1);
    leaveField(&box);
    QCOMPARE(box.time(), last);
    // Choosing the entry counts as entered even though the time is the one already held, but as
    // nothing changed, timeChanged stays silent, also when the field is left.
    QCOMPARE(changed.count(), 0);
}

void VexoTimeComboBoxTest::invalidOrOutOfRangeTimeWarnsOnce_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("maxWarning");
    QTest::addColumn<QString>("message");

    // An empty maxWarning selects the built-in message. In an application's own text, %1 is
    // replaced by the limit in the box's display format, here 6:00 PM.
    QTest::newRow("invalid") << "9:" << QString() << "The time you entered is invalid";
    QTest::newRow("too early") << "7:30 AM" << QString() << "Time cannot be earlier than 8:00 AM";
    QTest::newRow("too late, default text") << "6:30 PM" << QString() << "Time cannot be later than 6:00 PM";
    QTest::newRow("too late, own text") << "6:30 PM" << "Closed after %1." << "Closed after 6:00 PM.";
}

void VexoTimeComboBoxTest::invalidOrOutOfRangeTimeWarnsOnce()
{
    QFETCH(QString, typed);
    QFETCH(QString, maxWarning);
    QFETCH(QString, message);

    // Declared before the box and so destroyed after it, which keeps the capture in place for the
    // box's whole life.
    const ErrorCapture capture;
    VexoTimeComboBox box;
    box.setOptions(box.options() | VexoTimeComboBox::WarnOnInvalid);
    box.setTimeRange(QTime(8, 0), QTime(18, 0), QString(), maxWarning);
    // A valid time inside the range, so that the warnings counted below can only come from the
    // typed text.
    box.setTime(QTime(9, 0));

    typeText(box, typed);
    leaveField(&box);
    QCOMPARE(ErrorCapture::messages(), QStringList{message});
    // The rejected text is still in the field, but it has not been edited since the warning, so
    // leaving again must not repeat it.
    leaveField(&box);
    QCOMPARE(ErrorCapture::messages().size(), 1);

    // A new edit may warn again.
    typeText(box, QString());
    // The text was emptied first because QLineEdit reports no change when it is given the text it
    // already holds, and the box would not see a new edit.
    typeText(box, typed);
    leaveField(&box);
    QCOMPARE(ErrorCapture::messages().size(), 2);
}

void VexoTimeComboBoxTest::localeChangeRewritesFromStoredTime()
{
    VexoTimeComboBox box;
    box.setTime(QTime(21, 5));
    QSignalSpy changed(&box, &VexoTimeComboBox::timeChanged);
    box.setLocale(QLocale(QStringLiteral("de_DE")));
    // The 12-hour text "9:05 PM" has to become "21:05" with nothing behind it. Under the old mask
    // the literal space before the AM/PM places would still be part of the text.
    QCOMPARE(box.currentText(), QStringLiteral("21:05"));
    QCOMPARE(box.lineEdit()->inputMask(), QStringLiteral("09\\:99"));
    QCOMPARE(box.itemText(1), QStringLiteral("00:15"));
    // The rewriting was not the user's doing, so leaving the field afterwards must find nothing to
    // commit.
    leaveField(&box);
    QCOMPARE(box.time(), QTime(21, 5));
    QCOMPARE(changed.count(), 0);
}


void VexoTimeComboBoxTest::widestEntryDecidesTheWidth_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QLocale::FormatType>("format");
    QTest::addColumn<QList<QTime>>("list");

    // An empty list means that the test does not call setTimeList and the box keeps its generated
    // entries.
    QTest::newRow("generated list") << "en_US" << QLocale::ShortFormat << QList<QTime>();
    QTest::newRow("seconds shown") << "en_US" << QLocale::LongFormat << QList<QTime>();
    QTest::newRow("application list") << "en_US" << QLocale::ShortFormat << QList<QTime>{QTime(9, 0), QTime(23, 45)};
    QTest::newRow("24 hours") << "de_DE" << QLocale::ShortFormat << QList<QTime>();
    QTest::newRow("locale's own digits") << "ar_EG" << QLocale::ShortFormat << QList<QTime>();
}

// The box finds its width without measuring every entry; no entry may be cut, and the box may be
// wider than a plain editable combo box over the same entries by no more than one digit.
void VexoTimeComboBoxTest::widestEntryDecidesTheWidth()
{
    QFETCH(QString, locale);
    QFETCH(QLocale::FormatType, format);
    QFETCH(QList<QTime>, list);

    VexoTimeComboBox box;
    box.setLocale(QLocale(locale));
    // Asks for the hints before the format and list change, so a width worked out here and wrongly
    // kept would show up in the comparisons below.
    QCOMPARE(box.minimumSizeHint(), box.sizeHint());
    box.setDisplayFormat(format);
    if (!list.isEmpty()) {
        box.setTimeList(list);
    }
    // The yardstick: a plain combo box that measures all its entries. It is editable and has the
    // same locale, so that its frame and line edit take the same room as the box's.
    QComboBox reference;
    reference.setLocale(box.locale());
    reference.setEditable(true);
    reference.setSizeAdjustPolicy(QComboBox::AdjustToContents);
    for (int i = 0; i < box.count(); ++i) {
        reference.addItem(box.itemText(i));
    }
    const QSize measured = reference.sizeHint();
    QVERIFY2(box.sizeHint().width() >= measured.width(), qPrintable(QString::number(box.sizeHint().width())));
    QVERIFY(box.sizeHint().width() <= measured.width() + box.fontMetrics().horizontalAdvance(QLatin1Char('0')));
    QCOMPARE(box.sizeHint().height(), measured.height());
    QCOMPARE(box.minimumSizeHint(), box.sizeHint());
}

void VexoTimeComboBoxTest::dropDownListOpensWithEveryEntry()
{
    VexoTimeComboBox box;
    // An editable QComboBox gets a completer by default; this box must have removed it.
    QVERIFY(!box.completer());
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QCOMPARE(box.width(), box.sizeHint().width());
    box.showPopup();
    // The list may become visible only after events are handled, so the check is retried instead
    // of made once.
    QTRY_VERIFY(box.view()->isVisible());
    // 96 quarter hours from 0:00 to 23:45 and the closing 23:59:59.999.
    QCOMPARE(box.view()->model()->rowCount(), 97);
    // Rows padded like those of the plain combo boxes beside it.
    QComboBox plain;
    plain.addItem(box.itemText(0));
    plain.addItem(box.itemText(1));
    plain.show();
    plain.showPopup();
    QTRY_VERIFY(plain.view()->isVisible());
    QCOMPARE(box.view()->visualRect(box.model()->index(1, 0)).height(),
             plain.view()->visualRect(plain.model()->index(1, 0)).height());
    plain.hidePopup();
    QCOMPARE(box.view()->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    box.hidePopup();
    // The list has to be gone before the test returns, as cleanup accepts no visible top-level
    // window.
    QTRY_VERIFY(!box.view()->isVisible());
}

// The Q_OBJECT class is defined in this source file, so the moc output has to be included here,
// after the class.
VEXO_TEST_MAIN(VexoTimeComboBoxTest)
#include "vexotimecomboboxtest.moc"
