/*
 * Tests an editor that joins a date box and a time box with optional boxes for calendar and time
 * zone. A test changes a child box or calls a setter, then checks the value the editor keeps and,
 * through SignalLog, the exact order of its signals. Programmatic changes give "Changed" signals,
 * while a user's choice adds "Entered" ones and typing "Edited" ones. The tests about warnings put
 * the editor in a real window beside another field, because a warning is due only when the focus
 * leaves the editor as a whole.
 */
#include "vexodatetimeedit.h"

#include "errorcapture.h"
#include "vexodatecombobox.h"
#include "vexodatesclock_p.h"
#include "vexotestsupport.h"
#include "vexotimecombobox.h"

#include <QLineEdit>
#include <QMetaProperty>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace
{
const QDate today(2024, 3, 15);

// Every signal the editor emits, by name, in the order they came.
class SignalLog
{
public:
    // The editor is the context object, so the connections last as long as the editor, and the
    // lambdas hold this log's address. The log has to stay in place while signals are expected.
    explicit SignalLog(VexoDateTimeEdit *edit)
    {
        // Returns a slot without parameters. Qt lets a slot take fewer arguments than the signal
        // sends, so one form serves signals with different arguments. Only the pointer to the name
        // is kept, which is enough for string literals.
        const auto log = [this](const char *name) {
            return [this, name] {
                names.append(QLatin1String(name));
            };
        };
        QObject::connect(edit, &VexoDateTimeEdit::dateTimeEntered, edit, log("dateTimeEntered"));
        QObject::connect(edit, &VexoDateTimeEdit::dateTimeChanged, edit, log("dateTimeChanged"));
        QObject::connect(edit, &VexoDateTimeEdit::dateTimeEdited, edit, log("dateTimeEdited"));
        QObject::connect(edit, &VexoDateTimeEdit::calendarEntered, edit, log("calendarEntered"));
        QObject::connect(edit, &VexoDateTimeEdit::calendarChanged, edit, log("calendarChanged"));
        QObject::connect(edit, &VexoDateTimeEdit::dateEntered, edit, log("dateEntered"));
        QObject::connect(edit, &VexoDateTimeEdit::dateChanged, edit, log("dateChanged"));
        QObject::connect(edit, &VexoDateTimeEdit::dateEdited, edit, log("dateEdited"));
        QObject::connect(edit, &VexoDateTimeEdit::timeEntered, edit, log("timeEntered"));
        QObject::connect(edit, &VexoDateTimeEdit::timeChanged, edit, log("timeChanged"));
        QObject::connect(edit, &VexoDateTimeEdit::timeEdited, edit, log("timeEdited"));
        QObject::connect(edit, &VexoDateTimeEdit::timeZoneEntered, edit, log("timeZoneEntered"));
        QObject::connect(edit, &VexoDateTimeEdit::timeZoneChanged, edit, log("timeZoneChanged"));
    }

    QStringList names;
};

// Sends just the event: the real focus does not move and no window is needed. It makes a box take
// over typed text as if the user had pressed Tab.
void leaveField(QWidget *widget)
{
    QFocusEvent event(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(widget, &event);
}
}

// The tests that depend on real focus show a window and wait until it is active; the others work
// on an editor that is never shown.
class VexoDateTimeEditTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void newEditorShowsTodayAtMidnight();
    void childChangesReachEditorInOrder_data();
    void childChangesReachEditorInOrder();
    void setDateTimeEmitsOncePerChange();
    void forcedTimeIsWhatEditorKeeps();
    void rangeNeedsBothBounds();
    void timeZoneChoice_data();
    void timeZoneChoice();
    void timeZonesDefaultToSystemList();
    void calendarChoiceSwitchesLocale();
    void warnsWhenFocusLeavesEditor_data();
    void warnsWhenFocusLeavesEditor();
    void realMessageBoxWarnsOnce();
    void dateTimeIsTheOneUserProperty();
    void dateNoDateTimeCanHoldIsRefused_data();
    void dateNoDateTimeCanHoldIsRefused();
    void deletingWhileAChildHasFocusIsSafe();
    void zoneBoxFitsItsWidestName_data();
    void zoneBoxFitsItsWidestName();
};

// The date is pinned once for the whole run, not per test, and cleanupTestCase() takes it back. A
// test that changed the clock would affect those after it.
void VexoDateTimeEditTest::initTestCase()
{
    VexoTest::dropOffscreenPlatformNotes();
    VexoDatesClock::setCurrentDate(today);
}

void VexoDateTimeEditTest::cleanupTestCase()
{
    VexoDatesClock::setCurrentDate(QDate());
}

void VexoDateTimeEditTest::cleanup()
{
    QVERIFY(VexoTest::visibleTopLevelWidgets().isEmpty());
}

void VexoDateTimeEditTest::newEditorShowsTodayAtMidnight()
{
    VexoDateTimeEdit edit;
    QCOMPARE(edit.objectName(), QStringLiteral("VexoDateTimeEdit"));
    QCOMPARE(edit.dateTime(), QDateTime(today, QTime(0, 0)));
    QVERIFY(edit.isValid());
    auto *dateCombo = edit.findChild<VexoDateComboBox *>(QStringLiteral("m_dateCombo"));
    auto *timeCombo = edit.findChild<VexoTimeComboBox *>(QStringLiteral("m_timeCombo"));
    QVERIFY(dateCombo && timeCombo);
    QCOMPARE(dateCombo->date(), today);
    QCOMPARE(timeCombo->time(), QTime(0, 0));
    QVERIFY(dateCombo->isVisibleTo(&edit));
    QVERIFY(timeCombo->isVisibleTo(&edit));
    // isVisibleTo() tells whether the child would show if the editor did, so the check works
    // without opening a window. The calendar and zone boxes stay hidden until an option asks for
    // them.
    QVERIFY(!edit.findChild<QComboBox *>(QStringLiteral("m_calendarCombo"))->isVisibleTo(&edit));
    QVERIFY(!edit.findChild<QComboBox *>(QStringLiteral("m_timeZoneCombo"))->isVisibleTo(&edit));
}

void VexoDateTimeEditTest::childChangesReachEditorInOrder_data()
{
    // The number selects the case in the switch of childChangesReachEditorInOrder(), so rows and
    // cases have to be changed together.
    QTest::addColumn<int>("change");
    QTest::addColumn<QDateTime>("expected");
    QTest::addColumn<QStringList>("signalNames");

    // Typing reports edits first and the change once the field is left; a step or a list choice
    // reports the change and then the user's entry.
    const QStringList dateTyped{QStringLiteral("dateEdited"), QStringLiteral("dateTimeEdited"),
                                QStringLiteral("dateTimeChanged"), QStringLiteral("dateChanged")};
    const QStringList dateEntered{QStringLiteral("dateTimeChanged"), QStringLiteral("dateChanged"),
                                  QStringLiteral("dateEntered"), QStringLiteral("dateTimeEntered")};
    const QStringList timeTyped{QStringLiteral("timeEdited"), QStringLiteral("dateTimeEdited"),
                                QStringLiteral("dateTimeChanged"), QStringLiteral("timeChanged")};
    const QStringList timeEntered{QStringLiteral("dateTimeChanged"), QStringLiteral("timeChanged"),
                                  QStringLiteral("timeEntered"), QStringLiteral("dateTimeEntered")};
    QTest::newRow("date typed") << 0 << QDateTime(QDate(2024, 4, 1), QTime(0, 0)) << dateTyped;
    // Up goes forward in time: one step from 15 March gives 16 March.
    QTest::newRow("date stepped") << 1 << QDateTime(today.addDays(1), QTime(0, 0)) << dateEntered;
    QTest::newRow("time typed") << 2 << QDateTime(today, QTime(14, 45)) << timeTyped;
    // The row stands for list entry 2, which is 00:30, so the entries lie a quarter of an hour
    // apart if they start at midnight. The Page Up row below moves a whole hour.
    QTest::newRow("time from the list") << 3 << QDateTime(today, QTime(0, 30)) << timeEntered;
    QTest::newRow("time stepped") << 4 << QDateTime(today, QTime(1, 0)) << timeEntered;
}

void VexoDateTimeEditTest::childChangesReachEditorInOrder()
{
    QFETCH(int, change);
    QFETCH(QDateTime, expected);
    QFETCH(QStringList, signalNames);

    VexoDateTimeEdit edit;
    auto *dateCombo = edit.findChild<VexoDateComboBox *>();
    auto *timeCombo = edit.findChild<VexoTimeComboBox *>();
    // Created after the editor, so signals sent while it was being built are not in the log.
    const SignalLog log(&edit);
    switch (change) {
    case 0:
        // The text is read in the default locale, month first, so this is 1 April. Changing the
        // text brings the two edited signals; leaving the field brings the two changed ones.
        dateCombo->lineEdit()->setText(QStringLiteral("4/1/2024"));
        leaveField(dateCombo);
        break;
    case 1:
        QTest::keyClick(dateCombo, Qt::Key_Up);
        break;
    case 2:
        timeCombo->lineEdit()->setText(QStringLiteral("2:45 PM"));
        leaveField(timeCombo);
        break;
    case 3:
        // Emitting activated() stands for a choice from the list without opening the popup.
        Q_EMIT timeCombo->activated(2);
        break;
    case 4:
        QTest::keyClick(timeCombo, Qt::Key_PageUp);
        break;
    }
    QCOMPARE(log.names, signalNames);
    QCOMPARE(edit.dateTime(), expected);
}

void VexoDateTimeEditTest::setDateTimeEmitsOncePerChange()
{
    VexoDateTimeEdit edit;
    const SignalLog log(&edit);
    // The new editor already holds today at midnight, so setting the same value must send nothing.
    edit.setDateTime(QDateTime(today, QTime(0, 0)));
    QVERIFY(log.names.isEmpty());

    const QDateTime next(QDate(2025, 1, 2), QTime(0, 0));
    edit.setDateTime(next);
    // A setter sends no entered or edited signals. timeChanged is expected even though the time is
    // midnight before and after, because setDateTime() sets both parts.
    QCOMPARE(log.names, (QStringList{QStringLiteral("dateTimeChanged"), QStringLiteral("dateChanged"),
                                     QStringLiteral("timeChanged")}));
    QCOMPARE(edit.findChild<VexoDateComboBox *>()->date(), next.date());
}

// With ForceTime the editor snaps a time to its steps before storing it: 10:07 becomes 10:00, in
// the editor and in the time box alike. Change is judged on the snapped value, so 10:02 afterwards
// sends nothing.
void VexoDateTimeEditTest::forcedTimeIsWhatEditorKeeps()
{
    VexoDateTimeEdit edit;
    edit.setOptions(edit.options() | VexoDateTimeEdit::ForceTime);
    const SignalLog log(&edit);
    edit.setTime(QTime(10, 7));
    QCOMPARE(edit.time(), QTime(10, 0));
    QCOMPARE(edit.findChild<VexoTimeComboBox *>()->time(), QTime(10, 0));
    QCOMPARE(log.names, (QStringList{QStringLiteral("dateTimeChanged"), QStringLiteral("timeChanged")}));

    // Snapped back onto the time already held: no change at all.
    edit.setTime(QTime(10, 2));
    QCOMPARE(edit.time(), QTime(10, 0));
    QCOMPARE(log.names.size(), 2);
}

void VexoDateTimeEditTest::rangeNeedsBothBounds()
{
    VexoDateTimeEdit edit;
    const QDateTime min(QDate(2024, 3, 1), QTime(8, 0));
    const QDateTime max(QDate(2024, 3, 31), QTime(18, 0));
    edit.setMinimumDateTime(min);
    // A minimum without a maximum is not taken, so the property still reads as invalid. Once a
    // full range exists, one bound can be moved alone, as further down.
    QVERIFY(!edit.minimumDateTime().isValid());

    edit.setDateTimeRange(min, max);
    QCOMPARE(edit.minimumDateTime(), min);
    QCOMPARE(edit.maximumDateTime(), max);
    // A range with its ends swapped is ignored and the earlier one stays in force.
    edit.setDateTimeRange(max, min);
    QCOMPARE(edit.minimumDateTime(), min);

    // 21 March at 08:00. The editor stands on 15 March, so moving the bound makes its unchanged
    // value invalid.
    const QDateTime later = min.addDays(20);
    edit.setMinimumDateTime(later);
    QCOMPARE(edit.minimumDateTime(), later);
    QVERIFY(!edit.isValid());

    // The range is the editor's alone: the date box knows nothing of it.
    QVERIFY(edit.isValidDate());
    // Drops the lower bound only. The maximum still applies, as the next value, one minute past
    // it, shows.
    edit.resetMinimumDateTime();
    QVERIFY(edit.isValid());
    edit.setDateTime(max.addSecs(60));
    QVERIFY(!edit.isValid());
    edit.resetDateTimeRange();
    QVERIFY(edit.isValid());
}

void VexoDateTimeEditTest::timeZoneChoice_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QStringList>("signalNames");

    // The wall clock stays and the zone changes, which makes another moment in time: hence
    // dateTimeChanged before timeZoneChanged. The entered signals follow because the user chose
    // it.
    QTest::newRow("a zone") << "Asia/Tokyo" << QByteArray("Asia/Tokyo")
                            << QStringList{QStringLiteral("dateTimeChanged"), QStringLiteral("timeZoneChanged"),
                                           QStringLiteral("dateTimeEntered"), QStringLiteral("timeZoneEntered")};
    // Choosing the floating entry is reported as an entry, but the editor keeps the zone it had,
    // so no changed signal comes.
    QTest::newRow("floating keeps the zone")
        << "Floating" << QByteArray("UTC")
        << QStringList{QStringLiteral("dateTimeEntered"), QStringLiteral("timeZoneEntered")};
}

void VexoDateTimeEditTest::timeZoneChoice()
{
    QFETCH(QString, item);
    QFETCH(QByteArray, zone);
    QFETCH(QStringList, signalNames);

    VexoDateTimeEdit edit;
    // A fixed starting zone, so the result does not depend on the zone of the machine running the
    // test.
    edit.setTimeZone(QTimeZone("UTC"));
    edit.setTimeZones({QTimeZone("Europe/Berlin"), QTimeZone("Asia/Tokyo")});
    edit.setOptions(edit.options() | VexoDateTimeEdit::ShowTimeZone | VexoDateTimeEdit::SelectTimeZone);
    auto *combo = edit.findChild<QComboBox *>(QStringLiteral("m_timeZoneCombo"));
    // The two given zones plus two entries the box adds itself in front, UTC and the floating one.
    QCOMPARE(combo->count(), 4);
    QVERIFY(combo->isEnabled());

    const SignalLog log(&edit);
    QTimeZone entered;
    connect(&edit, &VexoDateTimeEdit::timeZoneEntered, this, [&entered](const QTimeZone &zone) {
        entered = zone;
    });
    // Qt sends activated() for a user's choice and not for setCurrentIndex(), so the signal is
    // emitted by hand.
    Q_EMIT combo->activated(combo->findText(item));
    QCOMPARE(log.names, signalNames);
    QCOMPARE(edit.timeZone().id(), zone);
    QCOMPARE(entered.id(), zone);
    // The time is not converted: midnight in UTC becomes midnight in Tokyo, not nine o'clock.
    QCOMPARE(edit.dateTime().time(), QTime(0, 0));
}

// Without a list of its own the editor offers the system's zones in the system's order.
void VexoDateTimeEditTest::timeZonesDefaultToSystemList()
{
    VexoDateTimeEdit edit;
    const QList<QByteArray> ids = QTimeZone::availableTimeZoneIds();
    const QList<QTimeZone> zones = edit.timeZones();
    QCOMPARE(zones.size(), ids.size());
    QVERIFY(!zones.isEmpty());
    QCOMPARE(zones.first().id(), ids.first());

    edit.setOptions(edit.options() | VexoDateTimeEdit::ShowTimeZone);
    auto *combo = edit.findChild<QComboBox *>(QStringLiteral("m_timeZoneCombo"));
    // The two fixed entries come first: UTC at 0 and, at 1, one that carries no zone id. The
    // system's first zone is therefore entry 2.
    QCOMPARE(combo->count(), ids.size() + 2);
    QCOMPARE(combo->itemData(0).toByteArray(), QByteArray("UTC"));
    QCOMPARE(combo->itemData(1).toByteArray(), QByteArray());
    QCOMPARE(combo->itemText(2), QString::fromUtf8(ids.first()));
    // Only ShowTimeZone was set. The box is visible but cannot be used until SelectTimeZone is set
    // as well.
    QVERIFY(!combo->isEnabled());
}

void VexoDateTimeEditTest::calendarChoiceSwitchesLocale()
{
    VexoDateTimeEdit edit;
    const QLocale german(QStringLiteral("de_DE"));
    edit.setCalendarLocalesList({QLocale(QStringLiteral("en_US")), german});
    edit.setOptions(edit.options() | VexoDateTimeEdit::ShowCalendar | VexoDateTimeEdit::SelectCalendar);
    auto *combo = edit.findChild<QComboBox *>(QStringLiteral("m_calendarCombo"));
    // Unlike the zone box, the calendar box adds no entries of its own: just the two locales,
    // listed by name.
    QCOMPARE(combo->count(), 2);
    QCOMPARE(combo->currentText(), QStringLiteral("en_US"));

    const SignalLog log(&edit);
    QLocale entered;
    connect(&edit, &VexoDateTimeEdit::calendarEntered, this, [&entered](const QLocale &locale) {
        entered = locale;
    });
    // Entry 1 is the German locale, in the order given to setCalendarLocalesList().
    Q_EMIT combo->activated(1);
    QCOMPARE(edit.locale(), german);
    QCOMPARE(entered, german);
    QCOMPARE(log.names, (QStringList{QStringLiteral("calendarChanged"), QStringLiteral("calendarEntered")}));
    // Written anew from the stored date, not re-read from the English text.
    QCOMPARE(edit.findChild<VexoDateComboBox *>()->currentText(), QStringLiteral("15.03.2024"));
    QCOMPARE(edit.findChild<VexoTimeComboBox *>()->currentText(), QStringLiteral("00:00"));
    // Switching the locale changes how the boxes write the value, not the value. Reading the old
    // English text by German rules could have lost the date.
    QCOMPARE(edit.date(), today);

    // A locale set from outside selects its calendar entry too, and is a change but no entry; the same
    // locale again is no change.
    edit.setLocale(QLocale(QStringLiteral("en_US")));
    QCOMPARE(combo->currentIndex(), 0);
    edit.setLocale(QLocale(QStringLiteral("en_US")));
    // Three names after three switches of locale: the choice gave a change and an entry, the first
    // setLocale() a change, and the repeated one nothing.
    QCOMPARE(log.names, (QStringList{QStringLiteral("calendarChanged"), QStringLiteral("calendarEntered"),
                                     QStringLiteral("calendarChanged")}));
}

void VexoDateTimeEditTest::warnsWhenFocusLeavesEditor_data()
{
    QTest::addColumn<QDateTime>("value");
    QTest::addColumn<QString>("minWarning");
    QTest::addColumn<QString>("message");

    // Repeats the minimum that warnsWhenFocusLeavesEditor() sets as the range. Change both
    // together, or the expected text with the date in it no longer matches.
    const QDateTime min(QDate(2024, 3, 1), QTime(8, 0));
    QTest::newRow("before, default text")
        << min.addDays(-1) << QString() << "The entered date and time is before the minimum allowed date and time.";
    // The %1 in a caller's warning is replaced by the bound, written in the long format of the
    // default locale.
    const QString minShown = QLocale().toString(min, QLocale::LongFormat);
    QTest::newRow("before, own text") << min.addDays(-1) << "Not before %1." << QStringLiteral("Not before %1.").arg(minShown);
    // One year on is 1 March 2025, past the end of 2024 that the test sets as the maximum.
    QTest::newRow("after") << min.addYears(1) << QString()
                           << "The entered date and time is after the maximum allowed date and time.";
}

void VexoDateTimeEditTest::warnsWhenFocusLeavesEditor()
{
    QFETCH(QDateTime, value);
    QFETCH(QString, minWarning);
    QFETCH(QString, message);

    const ErrorCapture capture;
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *edit = new VexoDateTimeEdit(&window);
    auto *outside = new QLineEdit(&window);
    layout->addWidget(edit);
    layout->addWidget(outside);
    edit->setOptions(edit->options() | VexoDateTimeEdit::WarnOnInvalid);
    // An empty warning text makes the editor use its default message, which the first and last
    // rows rely on.
    edit->setDateTimeRange(QDateTime(QDate(2024, 3, 1), QTime(8, 0)), QDateTime(QDate(2024, 12, 31), QTime(18, 0)),
                           minWarning);
    edit->setDateTime(value);
    window.show();
    window.activateWindow();
    // setFocus() moves the real focus only in an active window; without this wait the focus steps
    // below would not reach the editor.
    QVERIFY(QTest::qWaitForWindowActive(&window));

    auto *dateCombo = edit->findChild<VexoDateComboBox *>();
    auto *timeCombo = edit->findChild<VexoTimeComboBox *>();
    dateCombo->setFocus();
    timeCombo->setFocus();
    // Moving from the date box to the time box stays inside the editor, so the invalid value must
    // not be reported yet.
    QVERIFY(ErrorCapture::messages().isEmpty());
    outside->setFocus();
    QCOMPARE(ErrorCapture::messages(), QStringList{message});

    // Each time, not once.
    dateCombo->setFocus();
    // Going back in and out again brings a second message although the value is the same.
    outside->setFocus();
    QCOMPARE(ErrorCapture::messages().size(), 2);
}

// The box itself takes the focus and gives it back; neither may raise another box.
void VexoDateTimeEditTest::realMessageBoxWarnsOnce()
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *edit = new VexoDateTimeEdit(&window);
    auto *outside = new QLineEdit(&window);
    layout->addWidget(edit);
    layout->addWidget(outside);
    edit->setOptions(edit->options() | VexoDateTimeEdit::WarnOnInvalid);
    // A null date makes the editor invalid without any range.
    edit->setDate(QDate());
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    edit->findChild<VexoTimeComboBox *>()->setFocus();

    QStringList shown;
    // Has to be registered before the focus moves: the box may run its own event loop inside
    // setFocus(), and then only this callback can close it.
    VexoTest::whenModal([&shown](QWidget *modal) {
        shown.append(modal->objectName());
        QTest::keyClick(modal, Qt::Key_Escape);
    });
    outside->setFocus();
    // Opening and closing the box moves the focus too. A single entry shows that this did not
    // count as leaving the editor again.
    QCOMPARE(shown, QStringList{QStringLiteral("error")});
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QCOMPARE(VexoTest::visibleTopLevelWidgets(), QWidgetList{&window});
}

// Forms and item delegates edit the one user property; it has to be the whole date-time.
void VexoDateTimeEditTest::dateTimeIsTheOneUserProperty()
{
    VexoDateTimeEdit edit;
    const QMetaObject *meta = edit.metaObject();
    QStringList userProperties;
    // The count includes inherited properties, so a second user property from a base class would
    // be found as well.
    for (int i = 0; i < meta->propertyCount(); ++i) {
        if (meta->property(i).isUser()) {
            userProperties.append(QString::fromLatin1(meta->property(i).name()));
        }
    }
    QCOMPARE(userProperties, QStringList{QStringLiteral("dateTime")});
    QVERIFY(meta->userProperty().hasNotifySignal());

    const QDateTime value(QDate(2024, 5, 17), QTime(9, 30));
    // Writes through the meta object, the way an item delegate does, and not through setDateTime()
    // directly.
    QVERIFY(meta->userProperty().write(&edit, value));
    QCOMPARE(edit.dateTime(), value);
    QCOMPARE(meta->userProperty().read(&edit).toDateTime(), value);
}

void VexoDateTimeEditTest::dateNoDateTimeCanHoldIsRefused_data()
{
    QTest::addColumn<QDate>("date");
    // The ends of QDate's range, beyond what the milliseconds of a QDateTime reach.
    QTest::newRow("first date") << QDate::fromJulianDay(-784350574879);
    QTest::newRow("last date") << QDate::fromJulianDay(784354017364);
    QTest::newRow("largest year") << QDate(2147483647, 1, 1);
}

void VexoDateTimeEditTest::dateNoDateTimeCanHoldIsRefused()
{
    QFETCH(QDate, date);
    // Checks the premise: the date is valid by itself and only the combination with a time is not.
    // The refusal is thus a different path from the null date other tests pass in.
    QVERIFY(date.isValid());
    QVERIFY(!QDateTime(date, QTime(0, 0)).isValid());

    VexoDateTimeEdit edit;
    auto *dateCombo = edit.findChild<VexoDateComboBox *>();
    const SignalLog log(&edit);
    // Must be set up before the call that warns. Qt Test also fails the test if the message never
    // comes, so this checks the warning as well.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("no date-time can hold")));
    edit.setDate(date);
    // A refused date leaves everything as it was: the editor's value, its validity, the silence of
    // its signals and, last, the date box.
    QCOMPARE(edit.date(), today);
    QVERIFY(edit.isValidDate());
    QVERIFY(log.names.isEmpty());

    QCOMPARE(dateCombo->date(), today);
}

// A child that moves the focus while it is deleted must find the editor's record alive.
void VexoDateTimeEditTest::deletingWhileAChildHasFocusIsSafe()
{
    const ErrorCapture capture;
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *edit = new VexoDateTimeEdit(&window);
    auto *outside = new QLineEdit(&window);
    layout->addWidget(edit);
    layout->addWidget(outside);
    edit->setOptions(edit->options() | VexoDateTimeEdit::WarnOnInvalid);
    // The null date together with WarnOnInvalid means that leaving the editor would normally warn,
    // so a message during deletion would show up in the capture.
    edit->setDate(QDate());
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    edit->findChild<VexoDateComboBox *>()->lineEdit()->setFocus();
    // The line edit sits inside the date box inside the editor. If the focus were elsewhere,
    // deleting the editor would prove nothing.
    QVERIFY(edit->isAncestorOf(QApplication::focusWidget()));

    // Deleting the focused child takes the focus out of the editor while the editor is being
    // destroyed. That must not be handled as a user leaving it.
    delete edit;
    QVERIFY(ErrorCapture::messages().isEmpty());
    outside->setFocus();
    QVERIFY(outside->hasFocus());
}

// The zone box finds its width without measuring every name; none may be cut.
// The rows run in this order in one process: an editor in another font must not take the width that
// the editors before it found.
void VexoDateTimeEditTest::zoneBoxFitsItsWidestName_data()
{
    QTest::addColumn<int>("pointSize");
    QTest::newRow("application font") << 0;
    QTest::newRow("larger font, after the first") << 3 * QApplication::font().pointSize();
    // Half the application's size but at least 4 points, so the size stays positive and usable.
    QTest::newRow("smaller font, after both") << qMax(4, QApplication::font().pointSize() / 2);
}

void VexoDateTimeEditTest::zoneBoxFitsItsWidestName()
{
    QFETCH(int, pointSize);
    QFont font = QApplication::font();
    // Zero stands for the unchanged application font; setPointSize() needs a positive size.
    if (pointSize > 0) {
        font.setPointSize(pointSize);
    }
    VexoDateTimeEdit edit;
    edit.setFont(font);
    edit.setOptions(edit.options() | VexoDateTimeEdit::ShowTimeZone);
    auto *combo = edit.findChild<QComboBox *>(QStringLiteral("m_timeZoneCombo"));
    QComboBox reference;
    reference.setFont(font);
    // The reference box holds the same names and lets Qt measure each of them, which gives the
    // width the zone box has to reach.
    reference.setSizeAdjustPolicy(QComboBox::AdjustToContents);
    for (int i = 0; i < combo->count(); ++i) {
        reference.addItem(combo->itemText(i));
    }
    // More than the two fixed entries: without real zone names the comparison would say little.
    QVERIFY(combo->count() > 2);
    QVERIFY(combo->sizeHint().width() >= reference.sizeHint().width());
    // The width may exceed the measured one by at most an average character, so a width kept from
    // the larger font fails in the row with the smaller one.
    QVERIFY(combo->sizeHint().width() <= reference.sizeHint().width() + combo->fontMetrics().averageCharWidth());
    QCOMPARE(combo->sizeHint().height(), reference.sizeHint().height());
}

// As Q_OBJECT is used in this source file, its moc output has to be included after the class.
VEXO_TEST_MAIN(VexoDateTimeEditTest)
#include "vexodatetimeedittest.moc"
