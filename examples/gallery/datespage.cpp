#include "gallerypages.h"

#include <VexoDatePicker>
#include <VexoDatePickerPopup>
#include <VexoDateTable>

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{
QString shown(const QWidget *widget, const QDate &date)
{
    return date.isValid() ? widget->locale().toString(date, QLocale::LongFormat) : QStringLiteral("(no date)");
}

// A titled box holding one widget and the lines in which it reports what it emits.
QGroupBox *section(const QString &title, QWidget *content, const QList<QLabel *> &reports)
{
    auto *box = new QGroupBox(title);
    auto *layout = new QHBoxLayout(box);
    layout->addWidget(content);
    auto *reportLayout = new QVBoxLayout;
    for (QLabel *report : reports) {
        report->setTextInteractionFlags(Qt::TextSelectableByMouse);
        reportLayout->addWidget(report);
    }
    reportLayout->addStretch();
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
    auto *context = new QLabel(QStringLiteral("Right-click a day for its context menu."));
    QObject::connect(table, &VexoDateTable::dateChanged, changed, [changed, table](const QDate &date) {
        changed->setText(QStringLiteral("dateChanged: ") + shown(table, date));
    });
    QObject::connect(table, &VexoDateTable::tableClicked, clicked, [clicked, table] {
        clicked->setText(QStringLiteral("tableClicked on ") + shown(table, table->date()));
    });
    QObject::connect(table, &VexoDateTable::aboutToShowContextMenu, context,
                     [context, table](QMenu *menu, const QDate &date) {
                         menu->addAction(QStringLiteral("Mark this day"), context, [context, table, date] {
                             context->setText(QStringLiteral("Marked: ") + shown(table, date));
                         });
                     });
    return section(QStringLiteral("Month table"), table, {changed, clicked, context});
}

QGroupBox *datePickerSection()
{
    auto *picker = new VexoDatePicker;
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
    return section(QStringLiteral("Date picker"), picker, {changed, selected, entered});
}

QGroupBox *quickMenuSection()
{
    auto *button = new QPushButton(QStringLiteral("Choose a date"));
    auto *menu = new VexoDatePickerPopup(VexoDatePickerPopup::DatePickerEntry | VexoDatePickerPopup::WordEntries
                                             | VexoDatePickerPopup::NoDateEntry,
                                         QDate::currentDate(), button);
    button->setMenu(menu);
    auto *chosen = new QLabel(QStringLiteral("dateChanged: -"));
    QObject::connect(menu, &VexoDatePickerPopup::dateChanged, chosen, [chosen, button](const QDate &date) {
        chosen->setText(QStringLiteral("dateChanged: ") + shown(button, date));
    });
    return section(QStringLiteral("Quick date menu"), button, {chosen});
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
        localeBox->addItem(locale.nativeLanguageName() + QStringLiteral(" (") + locale.name() + QLatin1Char(')'), locale);
    }
    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Locale:"), localeBox);
    layout->addLayout(form);

    auto *sections = new QWidget;
    auto *sectionLayout = new QVBoxLayout(sections);
    sectionLayout->setContentsMargins(0, 0, 0, 0);
    sectionLayout->addWidget(dateTableSection());
    sectionLayout->addWidget(datePickerSection());
    sectionLayout->addWidget(quickMenuSection());
    layout->addWidget(sections);
    layout->addStretch();

    const auto applyLocale = [localeBox, sections](int index) {
        const QLocale locale = localeBox->itemData(index).toLocale();
        sections->setLocale(locale);
        sections->setLayoutDirection(locale.textDirection());
    };
    applyLocale(0);
    QObject::connect(localeBox, &QComboBox::currentIndexChanged, sections, applyLocale);
    return page;
}
