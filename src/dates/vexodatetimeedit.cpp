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

QDateTime VexoDateTimeEdit::dateTime() const
{
    return d->dateTime;
}

QDate VexoDateTimeEdit::date() const
{
    return d->dateTime.date();
}

QTime VexoDateTimeEdit::time() const
{
    return d->dateTime.time();
}

QTimeZone VexoDateTimeEdit::timeZone() const
{
    return d->dateTime.timeZone();
}

bool VexoDateTimeEdit::isValid() const
{
    return d->inRange(d->dateTime);
}

bool VexoDateTimeEdit::isNull() const
{
    return d->dateCombo->isNull() && d->timeCombo->isNull();
}

bool VexoDateTimeEdit::isNullDate() const
{
    return d->dateCombo->isNull();
}

bool VexoDateTimeEdit::isNullTime() const
{
    return d->timeCombo->isNull();
}

bool VexoDateTimeEdit::isValidDate() const
{
    return d->dateCombo->isValid();
}

bool VexoDateTimeEdit::isValidTime() const
{
    return d->timeCombo->isValid();
}

VexoDateTimeEdit::Options VexoDateTimeEdit::options() const
{
    return d->options;
}

QDateTime VexoDateTimeEdit::minimumDateTime() const
{
    return d->minimumDateTime;
}

QDateTime VexoDateTimeEdit::maximumDateTime() const
{
    return d->maximumDateTime;
}

QList<QLocale> VexoDateTimeEdit::calendarLocalesList() const
{
    return d->calendarLocales;
}

QLocale::FormatType VexoDateTimeEdit::dateDisplayFormat() const
{
    return d->dateCombo->displayFormat();
}

QMap<QDate, QString> VexoDateTimeEdit::dateMap() const
{
    return d->dateCombo->dateMap();
}

QLocale::FormatType VexoDateTimeEdit::timeDisplayFormat() const
{
    return d->timeCombo->displayFormat();
}

int VexoDateTimeEdit::timeListInterval() const
{
    return d->timeCombo->timeListInterval();
}

QList<QTime> VexoDateTimeEdit::timeList() const
{
    return d->timeCombo->timeList();
}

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

void VexoDateTimeEdit::setOptions(Options options)
{
    if (options == d->options) {
        return;
    }
    d->options = options;
    d->setUpWidget();
}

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

void VexoDateTimeEdit::resetDateTimeRange()
{
    d->minimumDateTime = QDateTime();
    d->maximumDateTime = QDateTime();
    d->minimumWarning.clear();
    d->maximumWarning.clear();
}

// Needs a valid maximum already set, as setDateTimeRange() needs both bounds.
void VexoDateTimeEdit::setMinimumDateTime(const QDateTime &minDateTime, const QString &minWarnMsg)
{
    setDateTimeRange(minDateTime, d->maximumDateTime, minWarnMsg, d->maximumWarning);
}

void VexoDateTimeEdit::resetMinimumDateTime()
{
    d->minimumDateTime = QDateTime();
}

// Needs a valid minimum already set, as setDateTimeRange() needs both bounds.
void VexoDateTimeEdit::setMaximumDateTime(const QDateTime &maxDateTime, const QString &maxWarnMsg)
{
    setDateTimeRange(d->minimumDateTime, maxDateTime, d->minimumWarning, maxWarnMsg);
}

void VexoDateTimeEdit::resetMaximumDateTime()
{
    d->maximumDateTime = QDateTime();
}

void VexoDateTimeEdit::setDateDisplayFormat(QLocale::FormatType format)
{
    d->dateCombo->setDisplayFormat(format);
}

// The calendar combo box offers the new list from the next change of the options on.
void VexoDateTimeEdit::setCalendarLocalesList(const QList<QLocale> &calendarLocales)
{
    if (calendarLocales == d->calendarLocales) {
        return;
    }
    d->calendarLocales = calendarLocales;
    d->selectCalendar();
}

void VexoDateTimeEdit::setDateMap(QMap<QDate, QString> dateMap)
{
    d->dateCombo->setDateMap(dateMap);
}

void VexoDateTimeEdit::setTimeDisplayFormat(QLocale::FormatType format)
{
    d->timeCombo->setDisplayFormat(format);
}

void VexoDateTimeEdit::setTimeListInterval(int minutes)
{
    d->timeCombo->setTimeListInterval(minutes);
}

void VexoDateTimeEdit::setTimeList(QList<QTime> timeList, const QString &minWarnMsg, const QString &maxWarnMsg)
{
    d->timeCombo->setTimeList(timeList, minWarnMsg, maxWarnMsg);
}

// The zone combo box offers the new list from the next change of the options on.
void VexoDateTimeEdit::setTimeZones(const QList<QTimeZone> &zones)
{
    if (d->timeZones && zones == *d->timeZones) {
        return;
    }
    d->timeZones = zones;
    d->timeZoneComboStale = true;
}

// Only forwards: kept so that the public interface stays stable while it does nothing of its own.
bool VexoDateTimeEdit::eventFilter(QObject *object, QEvent *event)
{
    return QWidget::eventFilter(object, event);
}

// Only forwards: kept so that the public interface stays stable while it does nothing of its own.
void VexoDateTimeEdit::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
}

// Only forwards: kept so that the public interface stays stable while it does nothing of its own.
void VexoDateTimeEdit::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
}

// Only forwards: kept so that the public interface stays stable while it does nothing of its own.
void VexoDateTimeEdit::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
}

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

void VexoDateTimeEdit::assignDateTime(const QDateTime &dateTime)
{
    d->dateTime = dateTime;
    VexoDatesCombo::quietly(d->dateCombo, [this, &dateTime] {
        d->dateCombo->setDate(dateTime.date());
    });
    d->dateTime.setTime(d->showTime(dateTime.time()));
}

void VexoDateTimeEdit::assignDate(const QDate &date)
{
    d->dateTime.setDate(date);
    VexoDatesCombo::quietly(d->dateCombo, [this, &date] {
        d->dateCombo->setDate(date);
    });
}

void VexoDateTimeEdit::assignTime(const QTime &time)
{
    d->dateTime.setTime(d->showTime(time));
}

void VexoDateTimeEdit::assignTimeZone(const QTimeZone &zone)
{
    d->dateTime.setTimeZone(zone);
}
