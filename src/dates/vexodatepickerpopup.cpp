#include "vexodatepickerpopup.h"

#include "vexodatepicker.h"
#include "vexodatesclock_p.h"
#include "vexolifetime_p.h"

#include <QCoreApplication>
#include <QPointer>
#include <QScopedValueRollback>

class VexoDatePickerPopupPrivate
{
public:
    explicit VexoDatePickerPopupPrivate(VexoDatePickerPopup *owner, VexoDatePickerPopup::Modes initialModes)
        : q(owner)
        , modes(initialModes)
    {
    }

    void rebuild();
    void addEntry(const QString &text, const QDate &date);
    void dateChosen(const QDate &date);
    void followParent();

    QDate minimumDate;
    QDate maximumDate;
    VexoDatePickerPopup *const q;
    VexoDatePicker *const picker = new VexoDatePicker(q);
    VexoDatePickerPopup::Modes modes;
    QMap<QDate, QString> dateMap;
    // A pop-up is a window, which Qt leaves with the application's locale and direction; until the
    // application gives the menu its own, it takes its parent's at each showing.
    QPointer<QAction> pickerAction;
    bool localeFromParent = true;
    bool directionFromParent = true;
    bool following = false;
};

void VexoDatePickerPopupPrivate::followParent()
{
    const QWidget *parent = q->parentWidget();
    if (!parent) {
        return;
    }
    const QScopedValueRollback<bool> guard(following, true);
    if (localeFromParent) {
        q->setLocale(parent->locale());
    }
    if (directionFromParent) {
        q->setLayoutDirection(parent->layoutDirection());
    }
}

void VexoDatePickerPopupPrivate::addEntry(const QString &text, const QDate &date)
{
    if (date.isValid()
        && ((minimumDate.isValid() && date < minimumDate) || (maximumDate.isValid() && date > maximumDate))) {
        return;
    }
    auto *action = new QAction(text, q);
    action->setData(date);
    QObject::connect(action, &QAction::triggered, q, [this, action] {
        Q_EMIT q->dateChanged(action->data().toDate());
    });
    q->addAction(action);
}

void VexoDatePickerPopupPrivate::rebuild()
{
    q->clear();
    // Cleared actions do not give the picker back at once; a picker left visible would sit over
    // whatever the menu shows now.
    picker->hide();

    pickerAction = nullptr;
    if (modes & VexoDatePickerPopup::DatePickerEntry) {
        pickerAction = new VexoDatePickerAction(picker, q);
        q->addAction(pickerAction);
        if (modes & (VexoDatePickerPopup::NoDateEntry | VexoDatePickerPopup::WordEntries)) {
            q->addSeparator();
        }
    }

    if (modes & VexoDatePickerPopup::WordEntries) {
        if (!dateMap.isEmpty()) {
            for (auto it = dateMap.cbegin(); it != dateMap.cend(); ++it) {
                if (it.value().toLower() == QLatin1String("separator")) {
                    q->addSeparator();
                } else if (it.value().isEmpty()) {
                    addEntry(q->locale().toString(it.key(), QLocale::LongFormat), it.key());
                } else {
                    addEntry(it.value(), it.key());
                }
            }
        } else {
            const QDate today = VexoDatesClock::currentDate();
            addEntry(QCoreApplication::translate("VexoDatePickerPopup", "Next Year", "@option next year"), today.addYears(1));
            addEntry(QCoreApplication::translate("VexoDatePickerPopup", "Next Month", "@option next month"), today.addMonths(1));
            addEntry(QCoreApplication::translate("VexoDatePickerPopup", "Next Week", "@option next week"), today.addDays(7));
            addEntry(QCoreApplication::translate("VexoDatePickerPopup", "Tomorrow", "@option tomorrow"), today.addDays(1));
            addEntry(QCoreApplication::translate("VexoDatePickerPopup", "Today", "@option today"), today);
            addEntry(QCoreApplication::translate("VexoDatePickerPopup", "Yesterday", "@option yesterday"), today.addDays(-1));
            addEntry(QCoreApplication::translate("VexoDatePickerPopup", "Last Week", "@option last week"), today.addDays(-7));
            addEntry(QCoreApplication::translate("VexoDatePickerPopup", "Last Month", "@option last month"), today.addMonths(-1));
            addEntry(QCoreApplication::translate("VexoDatePickerPopup", "Last Year", "@option last year"), today.addYears(-1));
        }
        if (modes & VexoDatePickerPopup::NoDateEntry) {
            q->addSeparator();
        }
    }

    if (modes & VexoDatePickerPopup::NoDateEntry) {
        addEntry(QCoreApplication::translate("VexoDatePickerPopup", "No Date", "@option do not specify a date"), QDate());
    }
}

void VexoDatePickerPopupPrivate::dateChosen(const QDate &date)
{
    Q_EMIT q->dateChanged(date);
    q->hide();
}

/*!
    \class VexoDatePickerPopup vexodatepickerpopup.h
    \inmodule VexoWidgets
    A menu for choosing a date: an embedded VexoDatePicker, word entries such as "Today" or "Next Week"
    (or the application's date map) and a "No Date" entry, as the modes choose. The date combo box shows
    one as its pop-up.
*/

/*!
    \enum VexoDatePickerPopup::Mode
    The parts the menu offers; any combination, as Modes.
    \value NoDateEntry A "No Date" entry, which chooses an invalid date.
    \value DatePickerEntry The embedded date picker (the default).
    \value WordEntries Entries relative to today ("Today", "Next Week", ...), or the date map's entries.
*/

/*!
    \typedef VexoDatePickerPopup::Modes
    A combination of Mode values.
*/

/*!
    A menu offering a date through an embedded date picker, word entries relative to today (or the
    application's date map) and a "No Date" entry, as modes choose. It is rebuilt at every showing, so
    word entries always count from the current day, and it takes its parent's locale and layout direction
    then, unless the application set the menu's own. Whatever the user picks arrives as one
    dateChanged; the date is invalid for "No Date".
*/
VexoDatePickerPopup::VexoDatePickerPopup(Modes modes, QDate date, QWidget *parent)
    : QMenu(parent)
    , d(std::make_unique<VexoDatePickerPopupPrivate>(this, modes))
{
    d->picker->setCloseButton(false);
    connect(d->picker, &VexoDatePicker::dateEntered, this, [this](const QDate &chosen) {
        d->dateChosen(chosen);
    });
    connect(d->picker, &VexoDatePicker::dateSelected, this, [this](const QDate &chosen) {
        d->dateChosen(chosen);
    });
    d->picker->setDate(date);
    d->picker->hide();
    connect(this, &QMenu::aboutToShow, this, [this] {
        d->followParent();
        d->rebuild();
    });
}

VexoDatePickerPopup::~VexoDatePickerPopup()
{
    VexoPrivate::deleteChildren(this);
}

/*! \reimp */
// The month table takes the keys while the picker is shown: arrows move the day, Return picks it and
// Escape, which the table leaves to the menu, closes without a change.
void VexoDatePickerPopup::showEvent(QShowEvent *event)
{
    QMenu::showEvent(event);
    if (d->pickerAction) {
        setActiveAction(d->pickerAction);
        d->picker->setFocus(Qt::PopupFocusReason);
    }
}

/*! \reimp */
// A locale or direction that the application sets ends the following of the parent's.
void VexoDatePickerPopup::changeEvent(QEvent *event)
{
    QMenu::changeEvent(event);
    if (d->following) {
        return;
    }
    if (event->type() == QEvent::LocaleChange && testAttribute(Qt::WA_SetLocale)) {
        d->localeFromParent = false;
    } else if (event->type() == QEvent::LayoutDirectionChange && testAttribute(Qt::WA_SetLayoutDirection)) {
        d->directionFromParent = false;
    }
}

/*!
    Returns the embedded date picker, which the menu owns. It exists whatever the modes; it is only
    shown with DatePickerEntry.
*/
VexoDatePicker *VexoDatePickerPopup::datePicker() const
{
    return d->picker;
}

/*!
    Shows date in the embedded picker; returns false and keeps the picker's date for an invalid date.
*/
bool VexoDatePickerPopup::setDate(QDate date)
{
    return d->picker->setDate(date);
}

/*!
    \property VexoDatePickerPopup::modes
    Which parts the menu offers; DatePickerEntry by default. A change takes effect at the next showing;
    no change signal.
*/

/*!
    Returns the parts the menu offers; see the modes property.
*/
VexoDatePickerPopup::Modes VexoDatePickerPopup::modes() const
{
    return d->modes;
}

/*!
    Takes effect at the next showing.
*/
void VexoDatePickerPopup::setModes(Modes modes)
{
    d->modes = modes;
}

/*!
    Bounds the word and date-map entries: those outside are left out at the next showing. Either date
    may be invalid, for no bound on that side. An inverted range is refused with false.
*/
bool VexoDatePickerPopup::setDateRange(const QDate &minDate, const QDate &maxDate)
{
    if (minDate.isValid() && maxDate.isValid() && maxDate < minDate) {
        return false;
    }
    d->minimumDate = minDate;
    d->maximumDate = maxDate;
    return true;
}

/*!
    Returns the application's own entries, empty by default; see setDateMap().
*/
QMap<QDate, QString> VexoDatePickerPopup::dateMap() const
{
    return d->dateMap;
}

/*!
    Entries of the application's own in place of the standard words: each date with its text, a text
    "separator" (any case) for a separator, an empty text for the date written out in full. An empty
    map brings the standard words back.
*/
void VexoDatePickerPopup::setDateMap(const QMap<QDate, QString> &dateMap)
{
    d->dateMap = dateMap;
}

/*!
    \fn void VexoDatePickerPopup::dateChanged(const QDate &date)
    Emitted once when the user picks a date in the menu, by the picker or an entry; \a date is invalid
    for "No Date". The menu then closes.
*/
