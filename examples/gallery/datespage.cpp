/*
 * Builds the gallery page that exercises the date and time widgets. createDatesPage() stacks the
 * boxes made by the section functions in one container and applies the chosen locale to that
 * container, from which the widgets inside inherit it. Each section function creates a widget,
 * connects its signals to labels and hands both to section(), which sets them side by side. The
 * labels format dates and times through the shown() overloads, which read a widget's locale when
 * the signal arrives, so a text already on display keeps its old format until the next signal.
 */
#include "gallerypages.h"

#include <VexoDateComboBox>
#include <VexoDatePicker>
#include <VexoDatePickerPopup>
#include <VexoDateTable>
#include <VexoDateTimeEdit>
#include <VexoTimeComboBox>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QMetaEnum>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{
// The context the page's texts are translated in.
class DatesPage
{
    // Provides a static tr() without QObject as a base, so the free functions below can translate.
    // The class is never instantiated.
    Q_DECLARE_TR_FUNCTIONS(DatesPage)
};
// An invalid date has no text of its own in QLocale, so it is replaced by a visible placeholder. A
// label then still shows that a signal came when it carried no date.
QString shown(const QWidget *widget, const QDate &date)
{
    return date.isValid() ? widget->locale().toString(date, QLocale::LongFormat) : DatesPage::tr("(no date)");
}

// A titled box holding one widget and the lines in which it reports what it emits.
QGroupBox *section(const QString &title, QWidget *content, const QList<QLabel *> &reports)
{
    // The box starts without a parent. Its layout reparents the content and the report labels to
    // it, so deleting the box deletes them too, and the caller only has to place the box in a
    // layout.
    auto *box = new QGroupBox(title);
    auto *layout = new QHBoxLayout(box);
    layout->addWidget(content);
    auto *reportLayout = new QVBoxLayout;
    for (QLabel *report : reports) {
        // Lets the reported values be selected with the mouse and copied.
        report->setTextInteractionFlags(Qt::TextSelectableByMouse);
        reportLayout->addWidget(report);
    }
    // The stretch takes the spare height, so the labels stay together at the top beside a tall
    // widget such as the month table.
    reportLayout->addStretch();
    // Only the reports have a stretch factor, so they rather than the widget get the extra width
    // of the box.
    layout->addLayout(reportLayout, 1);
    return box;
}

QGroupBox *dateTableSection()
{
    auto *table = new VexoDateTable;
    table->setPopupMenuEnabled(true);
    table->setMinimumSize(table->sizeHint());
    auto *changed = new QLabel(QStringLiteral("dateChanged: -"));
    auto *clicked = new QLabel(QStringLiteral("tableClicked: -"));
    auto *context = new QLabel(DatesPage::tr("Right-click a day for its context menu."));
    // The label is the context object of the connection as well as its target: when it is
    // destroyed, the connection goes with it and the lambda cannot write to a dead label.
    QObject::connect(table, &VexoDateTable::dateChanged, changed, [changed, table](const QDate &date) {
        changed->setText(QStringLiteral("dateChanged: ") + shown(table, date));
    });
    // The handler takes no date from the signal and asks the table for its current one instead.
    QObject::connect(table, &VexoDateTable::tableClicked, clicked, [clicked, table] {
        clicked->setText(QStringLiteral("tableClicked on ") + shown(table, table->date()));
    });
    QObject::connect(table, &VexoDateTable::aboutToShowContextMenu, context,
                     [context, table](QMenu *menu, const QDate &date) {
                         // The date is captured by value because the action is triggered only
                         // after this handler has returned, when the signal's reference argument
                         // may be gone. The label is the context here too, so the action does
                         // nothing once the label is destroyed.
                         menu->addAction(DatesPage::tr("Mark this day"), context, [context, table, date] {
                             context->setText(DatesPage::tr("Marked: %1").arg(shown(table, date)));
                         });
                     });
    return section(DatesPage::tr("Month table"), table, {changed, clicked, context});
}

QGroupBox *datePickerSection()
{
    auto *picker = new VexoDatePicker;
    // The page is taller than the window; in the scroll area it must not squeeze the month away.
    picker->setMinimumSize(picker->sizeHint());
    // Starts with the picker's own date, because the connection below reports only later changes.
    auto *changed = new QLabel(QStringLiteral("dateChanged: ") + shown(picker, picker->date()));
    auto *selected = new QLabel(QStringLiteral("dateSelected: -"));
    auto *entered = new QLabel(QStringLiteral("dateEntered: -"));
    QObject::connect(picker, &VexoDatePicker::dateChanged, changed, [changed, picker](const QDate &date) {
        changed->setText(QStringLiteral("dateChanged: ") + shown(picker, date));
    });
    QObject::connect(picker, &VexoDatePicker::dateSelected, selected, [selected, picker](const QDate &date) {
        selected->setText(QStringLiteral("dateSelected: ") + shown(picker, date));
    });
    QObject::connect(picker, &VexoDatePicker::dateEntered, entered, [entered, picker](const QDate &date) {
        entered->setText(QStringLiteral("dateEntered: ") + shown(picker, date));
    });
    return section(DatesPage::tr("Date picker"), picker, {changed, selected, entered});
}

QGroupBox *quickMenuSection()
{
    auto *button = new QPushButton(DatesPage::tr("Choose a date"));
    // The current date is read once, when the page is built.
    auto *menu = new VexoDatePickerPopup(VexoDatePickerPopup::DatePickerEntry | VexoDatePickerPopup::WordEntries
                                             | VexoDatePickerPopup::NoDateEntry,
                                         QDate::currentDate(), button);
    // setMenu() makes a press on the button open the popup but does not take ownership of it.
    button->setMenu(menu);
    auto *chosen = new QLabel(QStringLiteral("dateChanged: -"));
    // The date is formatted with the locale of the button, which sits in the section and so
    // follows the page's locale choice.
    QObject::connect(menu, &VexoDatePickerPopup::dateChanged, chosen, [chosen, button](const QDate &date) {
        chosen->setText(QStringLiteral("dateChanged: ") + shown(button, date));
    });
    return section(DatesPage::tr("Quick date menu"), button, {chosen});
}

// This overload and the next must stand before reportOf(). The template calls shown() unqualified,
// and ordinary lookup finds only what is declared above the template, while argument-dependent
// lookup does not reach into the unnamed namespace.
QString shown(const QWidget *widget, const QTime &time)
{
    return time.isValid() ? widget->locale().toString(time, QLocale::LongFormat) : DatesPage::tr("(no time)");
}

QString shown(const QWidget *widget, const QDateTime &dateTime)
{
    return dateTime.isValid() ? widget->locale().toString(dateTime, QLocale::LongFormat)
                              : DatesPage::tr("(no date and time)");
}

// A label that shows the last value that signal of sender carried, after the signal's name.
template<typename Sender, typename Value>
QLabel *reportOf(Sender *sender, void (Sender::*signal)(const Value &), const QString &name)
{
    // Value is deduced from the signal and picks the shown() overload: timeEntered carries a
    // QTime, so the QTime version formats it. Sender is deduced from both the pointer and the
    // signal, so the signal must be declared in exactly the pointer's class; one inherited from a
    // base would give two different types and not compile.
    auto *label = new QLabel(name + QStringLiteral(": -"));
    QObject::connect(sender, signal, label, [label, sender, name](const Value &value) {
        label->setText(name + QStringLiteral(": ") + shown(sender, value));
    });
    return label;
}

QGroupBox *dateComboSection()
{
    auto *content = new QWidget;
    auto *layout = new QVBoxLayout(content);
    auto *combo = new VexoDateComboBox;
    // Both bounds come from this one reading, so they cannot disagree if midnight passes in
    // between. If today is 10 March, the range runs from 10 March last year to 10 March next year;
    // from 29 February, addYears() moves to 28 February.
    const QDate today = QDate::currentDate();
    combo->setDateRange(today.addYears(-1), today.addYears(1), DatesPage::tr("Please choose a date after %1."));
    layout->addWidget(combo);

    auto *warn = new QCheckBox(DatesPage::tr("Warn on invalid or out-of-range dates (one year around today)"));
    QObject::connect(warn, &QCheckBox::toggled, combo, [combo](bool on) {
        // Changes this one flag and writes the whole set back, so the other options keep their
        // values.
        combo->setOptions(combo->options().setFlag(VexoDateComboBox::WarnOnInvalid, on));
    });
    layout->addWidget(warn);
    auto *useMap = new QCheckBox(DatesPage::tr("Quick menu from a date map instead of the standard words"));
    QObject::connect(useMap, &QCheckBox::toggled, combo, [combo](bool on) {
        // The day is read at each toggle, not taken from the range above, so the map fits the day
        // on which the box is ticked. Unticking passes an empty map.
        const QDate day = QDate::currentDate();
        QMap<QDate, QString> map;
        if (on) {
            map.insert(day, DatesPage::tr("Today"));
            // QMap sorts by key, so this entry comes directly after today's whatever the order of
            // insertion. It holds one text per date: a later insert for the same date replaces the
            // earlier text.
            map.insert(day.addDays(1), QStringLiteral("separator"));
            map.insert(day.addDays(14), DatesPage::tr("In two weeks"));
            map.insert(QDate(day.year(), 12, 24), QString());
        }
        combo->setDateMap(map);
    });
    layout->addWidget(useMap);

    return section(DatesPage::tr("Date combo box"), content,
                   {reportOf(combo, &VexoDateComboBox::dateEntered, QStringLiteral("dateEntered")),
                    reportOf(combo, &VexoDateComboBox::dateChanged, QStringLiteral("dateChanged")),
                    reportOf(combo, &VexoDateComboBox::dateEdited, QStringLiteral("dateEdited"))});
}

QGroupBox *timeComboSection()
{
    auto *content = new QWidget;
    auto *layout = new QVBoxLayout(content);
    auto *combo = new VexoTimeComboBox;
    combo->setTimeRange(QTime(8, 0), QTime(18, 0), QString(), DatesPage::tr("We close at %1."));
    // Set before the reportOf() labels below are connected, so this starting value is not reported
    // and they begin with a dash.
    combo->setTime(QTime(9, 0));
    layout->addWidget(combo);

    auto *interval = new QComboBox;
    for (int minutes : {15, 30, 60, 120}) {
        // The minutes travel as item data, so the handler below does not depend on the translated
        // text. Choosing the third entry, for example, passes 60.
        interval->addItem(DatesPage::tr("Every %1 minutes").arg(minutes), minutes);
    }
    // Adding the first item already made it current, but the connection is made afterwards, so the
    // time combo box gets an interval only when the choice changes.
    QObject::connect(interval, &QComboBox::currentIndexChanged, combo, [combo, interval](int index) {
        combo->setTimeListInterval(interval->itemData(index).toInt());
    });
    layout->addWidget(interval);
    // QT_TRANSLATE_NOOP only marks the texts for extraction; tr() translates them in the loop. The
    // context named here must stay the same as the class whose tr() is called, or the lookup finds
    // nothing.
    const std::pair<VexoTimeComboBox::Option, const char *> switches[] = {
        {VexoTimeComboBox::ForceTime, QT_TRANSLATE_NOOP("DatesPage", "Force the times of the list")},
        {VexoTimeComboBox::WarnOnInvalid, QT_TRANSLATE_NOOP("DatesPage", "Warn on times outside 8:00 to 18:00")},
    };
    for (const auto &[option, text] : switches) {
        auto *check = new QCheckBox(DatesPage::tr(text));
        // The init-capture copies the option under its own name, because before C++20 a lambda
        // cannot capture a structured binding directly.
        QObject::connect(check, &QCheckBox::toggled, combo, [combo, option = option](bool on) {
            combo->setOptions(combo->options().setFlag(option, on));
        });
        layout->addWidget(check);
    }

    return section(DatesPage::tr("Time combo box"), content,
                   {reportOf(combo, &VexoTimeComboBox::timeEntered, QStringLiteral("timeEntered")),
                    reportOf(combo, &VexoTimeComboBox::timeChanged, QStringLiteral("timeChanged")),
                    reportOf(combo, &VexoTimeComboBox::timeEdited, QStringLiteral("timeEdited"))});
}

QGroupBox *dateTimeEditSection()
{
    auto *content = new QWidget;
    auto *layout = new QVBoxLayout(content);
    auto *edit = new VexoDateTimeEdit;
    QList<QLocale> calendars;
    for (const char *name : {"en_US", "en_GB", "de_DE", "fr_FR", "ar_EG", "ja_JP"}) {
        calendars.append(QLocale(QLatin1String(name)));
    }
    edit->setCalendarLocalesList(calendars);
    // One reading serves both bounds, so the range reaches exactly 30 days to either side of it.
    // It is not moved while the page stays open.
    const QDateTime now = QDateTime::currentDateTime();
    edit->setDateTimeRange(now.addDays(-30), now.addDays(30), DatesPage::tr("Not before %1."),
                           DatesPage::tr("Not after %1."));
    layout->addWidget(edit);

    // One switch per option; the calendar and the time-zone choices appear with their Show options.
    auto *grid = new QGridLayout;
    // The options are read from the meta-object, so a new enumerator gets its check box without a
    // change here. The box shows the enumerator's name, which is not translated.
    const QMetaEnum options = QMetaEnum::fromType<VexoDateTimeEdit::Options>();
    for (int i = 0; i < options.keyCount(); ++i) {
        const auto option = static_cast<VexoDateTimeEdit::Option>(options.value(i));
        auto *check = new QCheckBox(QLatin1String(options.key(i)));
        // Set before the connection, so taking over the editor's present state does not write the
        // options back.
        check->setChecked(edit->options() & option);
        QObject::connect(check, &QCheckBox::toggled, edit, [edit, option](bool on) {
            edit->setOptions(edit->options().setFlag(option, on));
        });
        // Fills rows of four: option 5 lands in row 1, column 1.
        grid->addWidget(check, i / 4, i % 4);
    }
    layout->addLayout(grid);

    // The zone and calendar labels are written by hand because shown() has no overload for
    // QTimeZone or QLocale, which reportOf() would need.
    auto *zone = new QLabel(QStringLiteral("timeZone: ") + QString::fromUtf8(edit->timeZone().id()));
    QObject::connect(edit, &VexoDateTimeEdit::timeZoneChanged, zone, [zone](const QTimeZone &timeZone) {
        zone->setText(QStringLiteral("timeZoneChanged: ") + QString::fromUtf8(timeZone.id()));
    });
    auto *zoneEntered = new QLabel(QStringLiteral("timeZoneEntered: -"));
    QObject::connect(edit, &VexoDateTimeEdit::timeZoneEntered, zoneEntered, [zoneEntered](const QTimeZone &timeZone) {
        zoneEntered->setText(QStringLiteral("timeZoneEntered: ") + QString::fromUtf8(timeZone.id()));
    });
    auto *calendar = new QLabel(QStringLiteral("calendarEntered: -"));
    QObject::connect(edit, &VexoDateTimeEdit::calendarEntered, calendar, [calendar](const QLocale &locale) {
        calendar->setText(QStringLiteral("calendarEntered: ") + locale.name());
    });
    return section(DatesPage::tr("Date-time editor"), content,
                   {reportOf(edit, &VexoDateTimeEdit::dateTimeEntered, QStringLiteral("dateTimeEntered")),
                    reportOf(edit, &VexoDateTimeEdit::dateTimeChanged, QStringLiteral("dateTimeChanged")),
                    reportOf(edit, &VexoDateTimeEdit::dateChanged, QStringLiteral("dateChanged")),
                    reportOf(edit, &VexoDateTimeEdit::timeChanged, QStringLiteral("timeChanged")), calendar, zone,
                    zoneEntered});
}
}

// The date and time widgets, one section each, under a locale choice that also sets the reading
// direction, so every section can be tried in a right-to-left locale.
QWidget *createDatesPage()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);

    auto *localeBox = new QComboBox;
    for (const char *name : {"en_US", "de_DE", "ar_EG"}) {
        const QLocale locale{QLatin1String(name)};
        // The locale itself is the item data that applyLocale reads back. The text pairs the
        // native language name with the code, as in "Deutsch (de_DE)".
        localeBox->addItem(locale.nativeLanguageName() + QStringLiteral(" (") + locale.name() + QLatin1Char(')'), locale);
    }
    auto *form = new QFormLayout;
    form->addRow(DatesPage::tr("Locale:"), localeBox);
    layout->addLayout(form);

    // The sections have a container of their own so that locale and direction can be set on it
    // alone, leaving the locale choice above as it is.
    auto *sections = new QWidget;
    auto *sectionLayout = new QVBoxLayout(sections);
    sectionLayout->setContentsMargins(0, 0, 0, 0);
    sectionLayout->addWidget(dateTableSection());
    sectionLayout->addWidget(datePickerSection());
    sectionLayout->addWidget(quickMenuSection());
    sectionLayout->addWidget(dateComboSection());
    sectionLayout->addWidget(timeComboSection());
    sectionLayout->addWidget(dateTimeEditSection());
    layout->addWidget(sections);
    layout->addStretch();

    // A right-to-left locale turns the widgets round; otherwise they keep the application's direction,
    // so that a right-to-left run of the gallery shows them mirrored too. The date menus follow their
    // parents by themselves.
    const auto applyLocale = [localeBox, sections](int index) {
        const QLocale locale = localeBox->itemData(index).toLocale();
        sections->setLocale(locale);
        sections->setLayoutDirection(locale.textDirection() == Qt::RightToLeft ? Qt::RightToLeft
                                                                               : QGuiApplication::layoutDirection());
    };
    // The first item became current while the box was filled, before there was a connection, so
    // its locale has to be applied by hand. Without this the sections would start in the default
    // locale whatever the box shows.
    applyLocale(0);
    QObject::connect(localeBox, &QComboBox::currentIndexChanged, sections, applyLocale);
    return page;
}
