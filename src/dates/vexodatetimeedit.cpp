#include "vexodatetimeedit.h"

#include "vexodatecombobox.h"
#include "vexodatesclock_p.h"
#include "vexodatescombo_p.h"
#include "vexolifetime_p.h"
#include "vexotimecombobox.h"
#include "vexotimecombobox_p.h"
#include "vexowidgets_debug.h"

#include <QAbstractListModel>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHash>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QtMath>

#include <algorithm>
#include <functional>
#include <iterator>

#include <optional>

namespace
{
// Qt gathers, sorts and de-duplicates the system's identifiers at every call; they do not change while
// the application runs.
const QList<QByteArray> &systemTimeZoneIds()
{
    static const QList<QByteArray> ids = QTimeZone::availableTimeZoneIds();
    return ids;
}

// "UTC", "Floating", then one row per zone identifier. The system has several hundred zones; a row's
// text is made only when something asks for it, so filling the box costs one list of identifiers.
class TimeZoneModel : public QAbstractListModel
{
public:
    using QAbstractListModel::QAbstractListModel;

    void setIds(const QList<QByteArray> &ids)
    {
        beginResetModel();
        m_ids = ids;
        endResetModel();
    }

    const QList<QByteArray> &ids() const
    {
        return m_ids;
    }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : int(m_ids.size()) + fixedRows;
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid() || index.row() >= rowCount()) {
            return QVariant();
        }
        const int row = index.row();
        if (role == Qt::DisplayRole || role == Qt::EditRole) {
            return text(row);
        }
        if (role == Qt::UserRole) {
            return row == 0 ? QByteArray("UTC") : row == 1 ? QByteArray() : m_ids.at(row - fixedRows);
        }
        return QVariant();
    }

    QString text(int row) const
    {
        if (row == 0) {
            return QCoreApplication::translate("VexoDateTimeEdit", "UTC", "@item:inlistbox UTC time zone");
        }
        if (row == 1) {
            return QCoreApplication::translate("VexoDateTimeEdit", "Floating", "@item:inlistbox No specific time zone");
        }
        return QString::fromUtf8(m_ids.at(row - fixedRows));
    }

    static constexpr int fixedRows = 2;

private:
    QList<QByteArray> m_ids;
};

// A plain QComboBox, without a meta-object of its own, that finds its width without shaping each of
// several hundred zone names, which would cost more than the rest of the editor: identifiers are plain
// ASCII, so the sum of their characters' advances estimates each width (kerning only narrows a name),
// and only the few widest by that estimate are measured for real.
class TimeZoneComboBox : public QComboBox
{
public:
    using QComboBox::QComboBox;

    // Made when the zones are first filled in: replacing a combo box's model costs as much as a small
    // widget, and most editors never show their zones.
    TimeZoneModel *zoneModel()
    {
        if (!m_model) {
            m_model = new TimeZoneModel(this);
            setModel(m_model);
        }
        return m_model;
    }

    void zonesChanged()
    {
        m_sizeHint = QSize();
        updateGeometry();
    }

    QSize sizeHint() const override
    {
        if (!m_model || sizeAdjustPolicy() == QComboBox::AdjustToMinimumContentsLengthWithIcon
            || minimumContentsLength() > 0) {
            return QComboBox::sizeHint();
        }
        if (!m_sizeHint.isValid()) {
            m_sizeHint = measure();
        }
        return m_sizeHint;
    }

    QSize minimumSizeHint() const override
    {
        return VexoDatesCombo::minimumSizeHint(this);
    }

protected:
    void changeEvent(QEvent *event) override
    {
        QComboBox::changeEvent(event);
        if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange
            || event->type() == QEvent::LanguageChange) {
            m_sizeHint = QSize();
        }
    }

private:
    static constexpr int sampleSize = 3;

    QSize measure() const
    {
        const QFontMetrics metrics = fontMetrics();
        int width = qMax(metrics.boundingRect(m_model->text(0)).width(), metrics.boundingRect(m_model->text(1)).width());
        width = qMax(width, widestIdentifier(metrics));
        const QSize contents(width, qMax(qCeil(QFontMetricsF(metrics).height()), 14) + 2);
        QStyleOptionComboBox option;
        initStyleOption(&option);
        return style()->sizeFromContents(QStyle::CT_ComboBox, &option, contents, this);
    }

    // Every editor that shows the system's zones in the same font measures the same names; the first
    // one's answer serves the rest of the process.
    int widestIdentifier(const QFontMetrics &metrics) const
    {
        const QList<QByteArray> &ids = m_model->ids();
        if (ids.constData() != systemTimeZoneIds().constData()) {
            return estimateWidestIdentifier(metrics);
        }
        static QHash<QString, int> widths;
        const QString key = font().key() + QLatin1Char('@') + QString::number(logicalDpiY());
        if (const auto found = widths.constFind(key); found != widths.constEnd()) {
            return *found;
        }
        if (widths.size() >= 64) {
            widths.clear();
        }
        const int width = estimateWidestIdentifier(metrics);
        widths.insert(key, width);
        return width;
    }

    int estimateWidestIdentifier(const QFontMetrics &metrics) const
    {
        // Each character's advance is asked once, when it first occurs; a byte beyond ASCII counts as wide
        // as a capital W.
        int advances[128];
        std::fill(std::begin(advances), std::end(advances), -1);
        const int wide = metrics.horizontalAdvance(QLatin1Char('W'));
        const QList<QByteArray> &ids = m_model->ids();
        QList<std::pair<int, qsizetype>> estimates;
        estimates.reserve(ids.size());
        for (qsizetype i = 0; i < ids.size(); ++i) {
            int estimate = 0;
            for (const char c : ids.at(i)) {
                const auto code = static_cast<unsigned char>(c);
                if (code >= 128) {
                    estimate += wide;
                    continue;
                }
                if (advances[code] < 0) {
                    advances[code] = metrics.horizontalAdvance(QLatin1Char(c));
                }
                estimate += advances[code];
            }
            estimates.append({estimate, i});
        }
        const qsizetype sample = qMin<qsizetype>(sampleSize, estimates.size());
        std::partial_sort(estimates.begin(), estimates.begin() + sample, estimates.end(), std::greater<>());
        int width = 0;
        for (qsizetype i = 0; i < sample; ++i) {
            const QString name = QString::fromUtf8(ids.at(estimates.at(i).second));
            width = qMax(width, qMax(estimates.at(i).first, metrics.boundingRect(name).width()));
        }
        return width;
    }

    TimeZoneModel *m_model = nullptr;
    mutable QSize m_sizeHint;
};
}

class VexoDateTimeEditPrivate
{
public:
    explicit VexoDateTimeEditPrivate(VexoDateTimeEdit *owner)
        : q(owner)
        , calendarLocales{owner->locale()}
    {
    }

    void buildLayout();
    void setUpWidget();
    void fillCalendarCombo();
    void selectCalendar();
    void fillTimeZoneCombo();
    bool inRange(const QDateTime &dateTime) const;
    bool holdsFocus(const QWidget *widget) const;
    QTime showTime(const QTime &time);
    void warnIfInvalid();
    void calendarActivated(int index);
    void timeZoneActivated(int index);
    void connectChildren();

    VexoDateTimeEdit *const q;
    VexoDateTimeEdit::Options options = VexoDateTimeEdit::ShowDate | VexoDateTimeEdit::EditDate
        | VexoDateTimeEdit::SelectDate | VexoDateTimeEdit::ShowTime | VexoDateTimeEdit::EditTime
        | VexoDateTimeEdit::SelectTime | VexoDateTimeEdit::DatePicker | VexoDateTimeEdit::DateKeywords;
    QDateTime dateTime = QDateTime(VexoDatesClock::currentDate(), QTime(0, 0));
    QDateTime minimumDateTime;
    QDateTime maximumDateTime;
    QString minimumWarning;
    QString maximumWarning;
    QList<QLocale> calendarLocales;
    // Making a zone object for each of the system's several hundred identifiers is slow, so the list is
    // made when it is first asked for; the zone combo box needs only the identifiers.
    mutable std::optional<QList<QTimeZone>> timeZones;
    // The zone combo box is filled only when it is shown, and then only when the list has changed.
    bool timeZoneComboStale = true;
    bool warning = false;
    // The calendar last reported, so that a locale change reports a new calendar only once.
    QLocale calendarLocale;

    QHBoxLayout *layout = nullptr;
    QComboBox *calendarCombo = nullptr;
    VexoDateComboBox *dateCombo = nullptr;
    VexoTimeComboBox *timeCombo = nullptr;
    TimeZoneComboBox *timeZoneCombo = nullptr;
};

void VexoDateTimeEditPrivate::buildLayout()
{
    if (q->objectName().isEmpty()) {
        q->setObjectName(QStringLiteral("VexoDateTimeEdit"));
    }
    q->resize(450, 33);
    layout = new QHBoxLayout(q);
    layout->setObjectName(QStringLiteral("horizontalLayout"));
    layout->setContentsMargins(0, 0, 0, 0);

    const auto add = [this](QWidget *child, const QString &name) {
        child->setObjectName(name);
        QSizePolicy policy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
        policy.setHeightForWidth(child->sizePolicy().hasHeightForWidth());
        child->setSizePolicy(policy);
        layout->addWidget(child);
    };
    calendarCombo = new QComboBox(q);
    add(calendarCombo, QStringLiteral("m_calendarCombo"));
    dateCombo = new VexoDateComboBox(q);
    add(dateCombo, QStringLiteral("m_dateCombo"));
    timeCombo = new VexoTimeComboBox(q);
    add(timeCombo, QStringLiteral("m_timeCombo"));
    timeZoneCombo = new TimeZoneComboBox(q);
    add(timeZoneCombo, QStringLiteral("m_timeZoneCombo"));
    // No QMetaObject::connectSlotsByName(): run from here, in the constructor, it sees this class's
    // meta-object only, which has no slot named after a child, and its pass over every child and method
    // costs as much as a small widget.
}

void VexoDateTimeEditPrivate::setUpWidget()
{
    VexoDatesCombo::quietly(dateCombo, [this] {
        dateCombo->setVisible(options & VexoDateTimeEdit::ShowDate);
        VexoDateComboBox::Options dateOptions;
        dateOptions.setFlag(VexoDateComboBox::EditDate, options & VexoDateTimeEdit::EditDate);
        dateOptions.setFlag(VexoDateComboBox::SelectDate, options & VexoDateTimeEdit::SelectDate);
        dateOptions.setFlag(VexoDateComboBox::DatePicker, options & VexoDateTimeEdit::DatePicker);
        dateOptions.setFlag(VexoDateComboBox::DateKeywords, options & VexoDateTimeEdit::DateKeywords);
        dateCombo->setOptions(dateOptions);
    });
    VexoDatesCombo::quietly(timeCombo, [this] {
        timeCombo->setVisible(options & VexoDateTimeEdit::ShowTime);
        VexoTimeComboBox::Options timeOptions;
        timeOptions.setFlag(VexoTimeComboBox::EditTime, options & VexoDateTimeEdit::EditTime);
        timeOptions.setFlag(VexoTimeComboBox::SelectTime, options & VexoDateTimeEdit::SelectTime);
        timeOptions.setFlag(VexoTimeComboBox::ForceTime, options & VexoDateTimeEdit::ForceTime);
        timeCombo->setOptions(timeOptions);
    });
    fillCalendarCombo();
    calendarCombo->setVisible(options & VexoDateTimeEdit::ShowCalendar);
    calendarCombo->setEnabled(options & VexoDateTimeEdit::SelectCalendar);
    calendarCombo->setEditable(false);

    if (options & VexoDateTimeEdit::ShowTimeZone) {
        fillTimeZoneCombo();
    }
    timeZoneCombo->setVisible(options & VexoDateTimeEdit::ShowTimeZone);
    timeZoneCombo->setEnabled(options & VexoDateTimeEdit::SelectTimeZone);
    timeZoneCombo->setEditable(false);
}

void VexoDateTimeEditPrivate::fillCalendarCombo()
{
    const QSignalBlocker blocker(calendarCombo);
    calendarCombo->clear();
    for (const QLocale &locale : std::as_const(calendarLocales)) {
        calendarCombo->addItem(locale.name(), QVariant::fromValue(locale));
    }
    selectCalendar();
}

void VexoDateTimeEditPrivate::selectCalendar()
{
    const QSignalBlocker blocker(calendarCombo);
    const QLocale current = q->locale();
    for (int i = 0; i < calendarCombo->count(); ++i) {
        if (calendarCombo->itemData(i).value<QLocale>() == current) {
            calendarCombo->setCurrentIndex(i);
            return;
        }
    }
}

void VexoDateTimeEditPrivate::fillTimeZoneCombo()
{
    if (!timeZoneComboStale) {
        return;
    }
    timeZoneComboStale = false;
    const QSignalBlocker blocker(timeZoneCombo);
    QList<QByteArray> ids;
    if (timeZones) {
        ids.reserve(timeZones->size());
        for (const QTimeZone &zone : std::as_const(*timeZones)) {
            ids.append(zone.id());
        }
    } else {
        ids = systemTimeZoneIds();
    }
    timeZoneCombo->zoneModel()->setIds(ids);
    timeZoneCombo->setCurrentIndex(0);
    timeZoneCombo->zonesChanged();
}

// The time box may snap the time to its list; the editor keeps what the box shows.
QTime VexoDateTimeEditPrivate::showTime(const QTime &time)
{
    VexoDatesCombo::quietly(timeCombo, [this, &time] {
        timeCombo->setTime(time);
    });
    const QTime shown = vexoCommittedTime(timeCombo);
    return shown.isValid() ? shown : time;
}

bool VexoDateTimeEditPrivate::inRange(const QDateTime &value) const
{
    return value.isValid() && (!minimumDateTime.isValid() || value >= minimumDateTime)
        && (!maximumDateTime.isValid() || value <= maximumDateTime);
}

// The editor's own children, and the pop-ups they open, which are windows of their own.
bool VexoDateTimeEditPrivate::holdsFocus(const QWidget *widget) const
{
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        if (w == q) {
            return true;
        }
        if (w->isWindow() && w->windowType() != Qt::Popup) {
            return false;
        }
    }
    return false;
}

void VexoDateTimeEditPrivate::warnIfInvalid()
{
    if (!(options & VexoDateTimeEdit::WarnOnInvalid) || inRange(dateTime)) {
        return;
    }
    const QLocale locale = q->locale();
    QString text;
    if (!dateTime.isValid()) {
        text = QCoreApplication::translate("VexoDateTimeEdit", "The entered date and time is invalid.", "@info");
    } else if (minimumDateTime.isValid() && dateTime < minimumDateTime) {
        text = VexoDatesCombo::boundWarning(
            minimumWarning,
            QCoreApplication::translate("VexoDateTimeEdit",
                                        "The entered date and time is before the minimum allowed date and time.",
                                        "@info"),
            locale.toString(minimumDateTime, QLocale::LongFormat));
    } else {
        text = VexoDatesCombo::boundWarning(
            maximumWarning,
            QCoreApplication::translate("VexoDateTimeEdit",
                                        "The entered date and time is after the maximum allowed date and time.",
                                        "@info"),
            locale.toString(maximumDateTime, QLocale::LongFormat));
    }
    // The editor warns each time the focus leaves it; the flag only keeps the focus that the message
    // box takes and gives back from warning again while it is up.
    VexoDatesCombo::warnOnce(q, warning, text);
    warning = false;
}

void VexoDateTimeEditPrivate::calendarActivated(int index)
{
    q->setLocale(calendarCombo->itemData(index).value<QLocale>());
    Q_EMIT q->calendarEntered(q->locale());
}

void VexoDateTimeEditPrivate::timeZoneActivated(int index)
{
    const QByteArray id = timeZoneCombo->itemData(index).toByteArray();
    // "Floating" carries no identifier; an invalid zone leaves the date-time as it is.
    q->setTimeZone(id.isEmpty() ? QTimeZone() : QTimeZone(id));
    Q_EMIT q->dateTimeEntered(dateTime);
    Q_EMIT q->timeZoneEntered(dateTime.timeZone());
}

void VexoDateTimeEditPrivate::connectChildren()
{
    QObject::connect(dateCombo, &VexoDateComboBox::dateChanged, q, &VexoDateTimeEdit::setDate);
    QObject::connect(timeCombo, &VexoTimeComboBox::timeChanged, q, &VexoDateTimeEdit::setTime);
    // The boxes report a choice after the change it made, so the editor's date-time is the new one.
    QObject::connect(dateCombo, &VexoDateComboBox::dateEntered, q, [this](const QDate &date) {
        Q_EMIT q->dateEntered(date);
        Q_EMIT q->dateTimeEntered(dateTime);
    });
    QObject::connect(timeCombo, &VexoTimeComboBox::timeEntered, q, [this](const QTime &time) {
        Q_EMIT q->timeEntered(time);
        Q_EMIT q->dateTimeEntered(dateTime);
    });
    // An edit is text being typed, not yet the editor's value: the date-time it reports is the held
    // one with the typed part in its place.
    QObject::connect(dateCombo, &VexoDateComboBox::dateEdited, q, [this](const QDate &date) {
        QDateTime edited = dateTime;
        edited.setDate(date);
        Q_EMIT q->dateEdited(date);
        Q_EMIT q->dateTimeEdited(edited);
    });
    QObject::connect(timeCombo, &VexoTimeComboBox::timeEdited, q, [this](const QTime &time) {
        QDateTime edited = dateTime;
        edited.setTime(time);
        Q_EMIT q->timeEdited(time);
        Q_EMIT q->dateTimeEdited(edited);
    });
    QObject::connect(calendarCombo, &QComboBox::activated, q, [this](int index) {
        calendarActivated(index);
    });
    QObject::connect(timeZoneCombo, &QComboBox::activated, q, [this](int index) {
        timeZoneActivated(index);
    });
    // The children hold the focus, so the editor itself never sees it leave; the application does.
    QObject::connect(qApp, &QApplication::focusChanged, q, [this](QWidget *old, QWidget *now) {
        if (now && holdsFocus(old) && !holdsFocus(now)) {
            warnIfInvalid();
        }
    });
}

/*!
    \class VexoDateTimeEdit vexodatetimeedit.h
    \inmodule VexoWidgets
    An editor for one QDateTime: a row of an optional calendar (locale) box, a VexoDateComboBox, a
    VexoTimeComboBox and an optional time-zone box. It starts on today at 00:00 in local time, with the
    date and time boxes shown, editable and selectable, the date menu's picker and words on, and no
    range.
*/

/*!
    \enum VexoDateTimeEdit::Option
    What the editor shows and offers; any combination, as Options.
    \value ShowCalendar Shows the calendar box, which sets the editor's locale.
    \value ShowDate Shows the date box.
    \value ShowTime Shows the time box.
    \value ShowTimeZone Shows the time-zone box.
    \value EditDate The date can be typed.
    \value EditTime The time can be typed.
    \value SelectCalendar The calendar box can be used; without it, it is disabled.
    \value SelectDate The date box opens its date menu.
    \value SelectTime The time box opens its list of times.
    \value SelectTimeZone The time-zone box can be used; without it, it is disabled.
    \value DatePicker The date menu holds a date picker.
    \value DateKeywords The date menu holds word entries ("Today", "Next Week", ...) or the date map.
    \value ForceTime Every time is moved to the nearest entry of the time list.
    \value WarnOnInvalid A date-time that is invalid or outside the range is reported in a message box
           each time the focus leaves the editor.
*/

/*!
    \typedef VexoDateTimeEdit::Options
    A combination of Option values.
*/

/*!
    A row of a calendar (locale) combo box, a VexoDateComboBox, a VexoTimeComboBox and a time-zone
    combo box around one QDateTime, today at midnight in local time at first. Edits committed in the
    date and time boxes update the date-time; the range is the editor's own and is not passed on to the
    children. With WarnOnInvalid, an invalid or out-of-range date-time is reported each time the focus
    leaves the editor as a whole.
*/
VexoDateTimeEdit::VexoDateTimeEdit(QWidget *parent)
    : QWidget(parent)
    , d(std::make_unique<VexoDateTimeEditPrivate>(this))
{
    d->buildLayout();
    d->calendarCombo->installEventFilter(this);
    d->dateCombo->installEventFilter(this);
    d->timeCombo->installEventFilter(this);
    d->timeZoneCombo->installEventFilter(this);
    d->setUpWidget();
    assignDateTime(d->dateTime);
    d->calendarLocale = locale();
    d->connectChildren();
}

VexoDateTimeEdit::~VexoDateTimeEdit()
{
    VexoPrivate::deleteChildren(this);
}

/*!
    \property VexoDateTimeEdit::dateTime
    The date-time edited; today at 00:00 local time by default. Setting it takes any date-time, without
    a range check; with ForceTime its time is moved to the nearest list entry. Notified by
    dateTimeChanged; the user property of the editor.
*/

/*!
    Returns the date-time edited; see the dateTime property.
*/
QDateTime VexoDateTimeEdit::dateTime() const
{
    return d->dateTime;
}

/*!
    \property VexoDateTimeEdit::date
    The date part of dateTime; setting it keeps the time and the zone. Notified by dateChanged.
*/

/*!
    Returns the date part of the date-time; see the date property.
*/
QDate VexoDateTimeEdit::date() const
{
    return d->dateTime.date();
}

/*!
    \property VexoDateTimeEdit::time
    The time part of dateTime; setting it keeps the date and the zone. Notified by timeChanged.
*/

/*!
    Returns the time part of the date-time; see the time property.
*/
QTime VexoDateTimeEdit::time() const
{
    return d->dateTime.time();
}

/*!
    Returns the time zone of the date-time.
*/
QTimeZone VexoDateTimeEdit::timeZone() const
{
    return d->dateTime.timeZone();
}

/*!
    Returns whether the date-time is valid and inside the range.
*/
bool VexoDateTimeEdit::isValid() const
{
    return d->inRange(d->dateTime);
}

/*!
    Returns whether both the date and the time field are empty.
*/
bool VexoDateTimeEdit::isNull() const
{
    return d->dateCombo->isNull() && d->timeCombo->isNull();
}

/*!
    Returns whether the date field is empty.
*/
bool VexoDateTimeEdit::isNullDate() const
{
    return d->dateCombo->isNull();
}

/*!
    Returns whether the time field is empty.
*/
bool VexoDateTimeEdit::isNullTime() const
{
    return d->timeCombo->isNull();
}

/*!
    Returns whether the date box holds a valid date; the date box has no range of its own.
*/
bool VexoDateTimeEdit::isValidDate() const
{
    return d->dateCombo->isValid();
}

/*!
    Returns whether the time box holds a complete time inside its range.
*/
bool VexoDateTimeEdit::isValidTime() const
{
    return d->timeCombo->isValid();
}

/*!
    \property VexoDateTimeEdit::options
    What the editor shows and offers (see Option); ShowDate, EditDate, SelectDate, ShowTime, EditTime,
    SelectTime, DatePicker and DateKeywords by default. No change signal.
*/

/*!
    Returns what the editor shows and offers; see the options property.
*/
VexoDateTimeEdit::Options VexoDateTimeEdit::options() const
{
    return d->options;
}

/*!
    Returns the earliest date-time of the range; invalid (no bound) by default.
*/
QDateTime VexoDateTimeEdit::minimumDateTime() const
{
    return d->minimumDateTime;
}

/*!
    Returns the latest date-time of the range; invalid (no bound) by default.
*/
QDateTime VexoDateTimeEdit::maximumDateTime() const
{
    return d->maximumDateTime;
}

/*!
    Returns the locales that the calendar box offers; empty by default.
*/
QList<QLocale> VexoDateTimeEdit::calendarLocalesList() const
{
    return d->calendarLocales;
}

/*!
    Returns the locale format of the date box; QLocale::ShortFormat by default.
*/
QLocale::FormatType VexoDateTimeEdit::dateDisplayFormat() const
{
    return d->dateCombo->displayFormat();
}

/*!
    Returns the date menu's own entries; see VexoDateComboBox::setDateMap().
*/
QMap<QDate, QString> VexoDateTimeEdit::dateMap() const
{
    return d->dateCombo->dateMap();
}

/*!
    Returns the locale format of the time box; QLocale::ShortFormat by default.
*/
QLocale::FormatType VexoDateTimeEdit::timeDisplayFormat() const
{
    return d->timeCombo->displayFormat();
}

/*!
    \property VexoDateTimeEdit::timeListInterval
    Minutes between the entries of the time list; 15 by default. See
    VexoTimeComboBox::timeListInterval for the values refused. No change signal.
*/

/*!
    Returns the minutes between the time list's entries; see the timeListInterval property.
*/
int VexoDateTimeEdit::timeListInterval() const
{
    return d->timeCombo->timeListInterval();
}

/*!
    Returns the times that the time box offers.
*/
QList<QTime> VexoDateTimeEdit::timeList() const
{
    return d->timeCombo->timeList();
}

/*!
    Returns the zones that the time-zone box offers: the list from setTimeZones(), else every zone the
    system knows.
*/
// Every zone of the system unless the application chose its own list.
QList<QTimeZone> VexoDateTimeEdit::timeZones() const
{
    if (!d->timeZones) {
        QList<QTimeZone> zones;
        const QList<QByteArray> &ids = systemTimeZoneIds();
        zones.reserve(ids.size());
        for (const QByteArray &id : ids) {
            zones.append(QTimeZone(id));
        }
        d->timeZones = zones;
    }
    return *d->timeZones;
}

/*!
    Sets what the editor shows and offers, passing the date and time parts on to its boxes.
*/
void VexoDateTimeEdit::setOptions(Options options)
{
    if (options == d->options) {
        return;
    }
    d->options = options;
    d->setUpWidget();
}

/*!
    Shows \a dateTime and, when it differs, emits dateTimeChanged, dateChanged and timeChanged. No range
    check; an invalid date-time is taken too.
*/
void VexoDateTimeEdit::setDateTime(const QDateTime &dateTime)
{
    if (dateTime == d->dateTime) {
        return;
    }
    assignDateTime(dateTime);
    Q_EMIT dateTimeChanged(d->dateTime);
    Q_EMIT dateChanged(d->dateTime.date());
    Q_EMIT timeChanged(d->dateTime.time());
}

/*!
    Sets the date and keeps the time and zone. A valid date that no QDateTime can hold (the first and
    last days of QDate's range) is refused with a warning: the editor keeps its date and shows it again.
*/
void VexoDateTimeEdit::setDate(const QDate &date)
{
    if (date == d->dateTime.date()) {
        return;
    }
    QDateTime candidate = d->dateTime;
    candidate.setDate(date);
    if (date.isValid() && !candidate.isValid()) {
        qCWarning(VEXOWIDGETS_LOG) << "VexoDateTimeEdit::setDate: no date-time can hold" << date;
        VexoDatesCombo::quietly(d->dateCombo, [this] {
            d->dateCombo->setDate(d->dateTime.date());
        });
        return;
    }
    assignDate(date);
    Q_EMIT dateTimeChanged(d->dateTime);
    Q_EMIT dateChanged(d->dateTime.date());
}

/*!
    Sets the time and keeps the date and zone; emits dateTimeChanged and timeChanged when the time held
    changes (with ForceTime, after moving it to the nearest list entry).
*/
void VexoDateTimeEdit::setTime(const QTime &time)
{
    const QTime before = d->dateTime.time();
    if (time == before) {
        return;
    }
    assignTime(time);
    // A time snapped back to the one already held is no change.
    if (d->dateTime.time() == before) {
        return;
    }
    Q_EMIT dateTimeChanged(d->dateTime);
    Q_EMIT timeChanged(d->dateTime.time());
}

/*!
    Sets the zone of the date-time and emits dateTimeChanged and timeZoneChanged. An invalid \a zone is
    ignored.
*/
// Invalid zones and the zone already held are ignored.
void VexoDateTimeEdit::setTimeZone(const QTimeZone &zone)
{
    if (!zone.isValid() || zone == d->dateTime.timeZone()) {
        return;
    }
    assignTimeZone(zone);
    Q_EMIT dateTimeChanged(d->dateTime);
    Q_EMIT timeZoneChanged(d->dateTime.timeZone());
}

/*!
    Sets the range that isValid() and WarnOnInvalid check, with \a minWarnMsg and \a maxWarnMsg in place
    of the standard warnings ("%1" becomes the bound). Ignored unless both bounds are valid and in
    order. The range is the editor's own: the date and time boxes keep theirs.
*/
// Stored only when both bounds are valid and minDateTime is not after maxDateTime; "%1" in a warning
// text becomes the bound in the locale's long format.
void VexoDateTimeEdit::setDateTimeRange(const QDateTime &minDateTime, const QDateTime &maxDateTime,
                                        const QString &minWarnMsg, const QString &maxWarnMsg)
{
    if (!minDateTime.isValid() || !maxDateTime.isValid() || minDateTime > maxDateTime) {
        return;
    }
    d->minimumDateTime = minDateTime;
    d->maximumDateTime = maxDateTime;
    d->minimumWarning = minWarnMsg;
    d->maximumWarning = maxWarnMsg;
}

/*!
    Removes both bounds and their warning texts.
*/
void VexoDateTimeEdit::resetDateTimeRange()
{
    d->minimumDateTime = QDateTime();
    d->maximumDateTime = QDateTime();
    d->minimumWarning.clear();
    d->maximumWarning.clear();
}

/*!
    Sets the earliest date-time of the range, with \a minWarnMsg as its warning; see
    setDateTimeRange(), which this calls with the current maximum.
*/
// Needs a valid maximum already set, as setDateTimeRange() needs both bounds.
void VexoDateTimeEdit::setMinimumDateTime(const QDateTime &minDateTime, const QString &minWarnMsg)
{
    setDateTimeRange(minDateTime, d->maximumDateTime, minWarnMsg, d->maximumWarning);
}

/*!
    Removes the lower bound.
*/
void VexoDateTimeEdit::resetMinimumDateTime()
{
    d->minimumDateTime = QDateTime();
}

/*!
    Sets the latest date-time of the range, with \a maxWarnMsg as its warning; see setDateTimeRange(),
    which this calls with the current minimum.
*/
// Needs a valid minimum already set, as setDateTimeRange() needs both bounds.
void VexoDateTimeEdit::setMaximumDateTime(const QDateTime &maxDateTime, const QString &maxWarnMsg)
{
    setDateTimeRange(d->minimumDateTime, maxDateTime, d->minimumWarning, maxWarnMsg);
}

/*!
    Removes the upper bound.
*/
void VexoDateTimeEdit::resetMaximumDateTime()
{
    d->maximumDateTime = QDateTime();
}

/*!
    Sets the locale format of the date box; see VexoDateComboBox::setDisplayFormat().
*/
void VexoDateTimeEdit::setDateDisplayFormat(QLocale::FormatType format)
{
    d->dateCombo->setDisplayFormat(format);
}

/*!
    Sets the locales that the calendar box offers; choosing one sets the editor's locale.
*/
// The calendar combo box offers the new list from the next change of the options on.
void VexoDateTimeEdit::setCalendarLocalesList(const QList<QLocale> &calendarLocales)
{
    if (calendarLocales == d->calendarLocales) {
        return;
    }
    d->calendarLocales = calendarLocales;
    d->selectCalendar();
}

/*!
    Sets the date menu's own entries; see VexoDateComboBox::setDateMap().
*/
void VexoDateTimeEdit::setDateMap(QMap<QDate, QString> dateMap)
{
    d->dateCombo->setDateMap(dateMap);
}

/*!
    Sets the locale format of the time box; see VexoTimeComboBox::setDisplayFormat().
*/
void VexoDateTimeEdit::setTimeDisplayFormat(QLocale::FormatType format)
{
    d->timeCombo->setDisplayFormat(format);
}

/*!
    Sets the minutes between the time list's entries; see VexoTimeComboBox::setTimeListInterval().
*/
void VexoDateTimeEdit::setTimeListInterval(int minutes)
{
    d->timeCombo->setTimeListInterval(minutes);
}

/*!
    Sets the time box's own list and range; see VexoTimeComboBox::setTimeList().
*/
void VexoDateTimeEdit::setTimeList(QList<QTime> timeList, const QString &minWarnMsg, const QString &maxWarnMsg)
{
    d->timeCombo->setTimeList(timeList, minWarnMsg, maxWarnMsg);
}

/*!
    Sets the zones that the time-zone box offers in place of every zone the system knows.
*/
// The zone combo box offers the new list from the next change of the options on.
void VexoDateTimeEdit::setTimeZones(const QList<QTimeZone> &zones)
{
    if (d->timeZones && zones == *d->timeZones) {
        return;
    }
    d->timeZones = zones;
    d->timeZoneComboStale = true;
}

/*! \reimp */
// Only forwards: kept so that the public interface stays stable while it does nothing of its own.
bool VexoDateTimeEdit::eventFilter(QObject *object, QEvent *event)
{
    return QWidget::eventFilter(object, event);
}

/*! \reimp */
// Only forwards: kept so that the public interface stays stable while it does nothing of its own.
void VexoDateTimeEdit::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
}

/*! \reimp */
// Only forwards: kept so that the public interface stays stable while it does nothing of its own.
void VexoDateTimeEdit::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
}

/*! \reimp */
// Only forwards: kept so that the public interface stays stable while it does nothing of its own.
void VexoDateTimeEdit::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
}

/*!
    \reimp
    A new locale emits calendarChanged.
*/
// A locale inherited from the parent is a calendar choice as well; the calendar box follows it.
void VexoDateTimeEdit::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LocaleChange) {
        d->selectCalendar();
        if (locale() != d->calendarLocale) {
            d->calendarLocale = locale();
            Q_EMIT calendarChanged(d->calendarLocale);
        }
    }
}

/*!
    Stores \a dateTime and shows it in the boxes, without signals; setDateTime() calls it. Subclasses
    override it to adjust the value, and must call this implementation.
*/
void VexoDateTimeEdit::assignDateTime(const QDateTime &dateTime)
{
    d->dateTime = dateTime;
    VexoDatesCombo::quietly(d->dateCombo, [this, &dateTime] {
        d->dateCombo->setDate(dateTime.date());
    });
    d->dateTime.setTime(d->showTime(dateTime.time()));
}

/*!
    Stores \a date as the date part and shows it, without signals; setDate() calls it. Subclasses must
    call this implementation.
*/
void VexoDateTimeEdit::assignDate(const QDate &date)
{
    d->dateTime.setDate(date);
    VexoDatesCombo::quietly(d->dateCombo, [this, &date] {
        d->dateCombo->setDate(date);
    });
}

/*!
    Stores \a time as the time part and shows it, without signals (with ForceTime, moved to the list
    entry the time box shows); setTime() calls it. Subclasses must call this implementation.
*/
void VexoDateTimeEdit::assignTime(const QTime &time)
{
    d->dateTime.setTime(d->showTime(time));
}

/*!
    Stores \a zone as the zone of the date-time, without signals; setTimeZone() calls it. Subclasses
    must call this implementation.
*/
void VexoDateTimeEdit::assignTimeZone(const QTimeZone &zone)
{
    d->dateTime.setTimeZone(zone);
}

/*!
    \fn void VexoDateTimeEdit::dateTimeEntered(const QDateTime &dateTime)
    Emitted when the user commits a date, a time or a zone in one of the boxes; \a dateTime is the new
    value.
*/

/*!
    \fn void VexoDateTimeEdit::dateTimeChanged(const QDateTime &dateTime)
    Emitted whenever the date-time changes, by a setter or by the user.
*/

/*!
    \fn void VexoDateTimeEdit::dateTimeEdited(const QDateTime &dateTime)
    Emitted while the user types in the date or time box: \a dateTime is the held value with the typed
    part in its place, which may be invalid.
*/

/*!
    \fn void VexoDateTimeEdit::calendarEntered(const QLocale &calendarLocale)
    Emitted when the user chooses \a calendarLocale in the calendar box.
*/

/*!
    \fn void VexoDateTimeEdit::calendarChanged(const QLocale &calendarLocale)
    Emitted when the editor's locale changes, by the calendar box or otherwise.
*/

/*!
    \fn void VexoDateTimeEdit::dateEntered(const QDate &date)
    Emitted when the user commits \a date in the date box, before dateTimeEntered.
*/

/*!
    \fn void VexoDateTimeEdit::dateChanged(const QDate &date)
    Emitted when the date part changes, by a setter or by the user.
*/

/*!
    \fn void VexoDateTimeEdit::dateEdited(const QDate &date)
    Emitted while the user types in the date box; \a date is invalid while the text is no date.
*/

/*!
    \fn void VexoDateTimeEdit::timeEntered(const QTime &time)
    Emitted when the user commits \a time in the time box, before dateTimeEntered.
*/

/*!
    \fn void VexoDateTimeEdit::timeChanged(const QTime &time)
    Emitted when the time part changes, by a setter or by the user.
*/

/*!
    \fn void VexoDateTimeEdit::timeEdited(const QTime &time)
    Emitted while the user types in the time box; \a time is invalid while it is incomplete.
*/

/*!
    \fn void VexoDateTimeEdit::timeZoneEntered(const QTimeZone &zone)
    Emitted when the user chooses \a zone in the time-zone box, after dateTimeEntered.
*/

/*!
    \fn void VexoDateTimeEdit::timeZoneChanged(const QTimeZone &zone)
    Emitted when the zone of the date-time changes to \a zone.
*/
