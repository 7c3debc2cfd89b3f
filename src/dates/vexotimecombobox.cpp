#include "vexotimecombobox.h"
#include "vexotimecombobox_p.h"

#include "vexodatescombo_p.h"
#include "vexolifetime_p.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionMenuItem>
#include <QStyledItemDelegate>
#include <QStyleOptionComboBox>

#include <QtMath>

#include <algorithm>

namespace
{
// Rows as tall as those of a plain combo box's list, which the style pads like menu entries; the rows of
// an editable box would sit tight around their text, unlike every other drop-down beside them.
class TimeRowDelegate : public QStyledItemDelegate
{
public:
    explicit TimeRowDelegate(QComboBox *box)
        : QStyledItemDelegate(box)
        , m_box(box)
    {
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyleOptionMenuItem menuOption;
        menuOption.initFrom(m_box);
        menuOption.menuItemType = QStyleOptionMenuItem::Normal;
        menuOption.text = index.data(Qt::DisplayRole).toString();
        menuOption.font = m_box->font();
        const QSize text(option.fontMetrics.horizontalAdvance(menuOption.text), option.fontMetrics.height());
        const QSize menuRow = m_box->style()->sizeFromContents(QStyle::CT_MenuItem, &menuOption, text, m_box);
        return QStyledItemDelegate::sizeHint(option, index).expandedTo(QSize(0, menuRow.height()));
    }

private:
    QComboBox *const m_box;
};
}

QTime vexoCommittedTime(const VexoTimeComboBox *box)
{
    return box->d->time;
}

VexoTimeListModel::VexoTimeListModel(VexoTimeComboBoxPrivate *owner, QObject *parent)
    : QAbstractListModel(parent)
    , m_owner(owner)
{
}

void VexoTimeListModel::setTimes(const QList<QTime> &times)
{
    beginResetModel();
    m_times = times;
    m_texts = QStringList(times.size(), QString());
    endResetModel();
}

const QList<QTime> &VexoTimeListModel::times() const
{
    return m_times;
}

int VexoTimeListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_times.size());
}

QVariant VexoTimeListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_times.size()) {
        return QVariant();
    }
    const int row = index.row();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        if (m_texts.at(row).isNull()) {
            m_texts[row] = m_owner->formatTime(m_times.at(row));
        }
        return m_texts.at(row);
    case Qt::UserRole:
        return m_times.at(row);
    default:
        return QVariant();
    }
}

bool VexoTimeListModel::removeRows(int row, int count, const QModelIndex &parent)
{
    if (parent.isValid() || row < 0 || count <= 0 || row + count > m_times.size()) {
        return false;
    }
    beginRemoveRows(parent, row, row + count - 1);
    m_times.remove(row, count);
    m_texts.remove(row, count);
    endRemoveRows();
    return true;
}

QString VexoTimeComboBoxPrivate::formatTime(const QTime &time) const
{
    return q->locale().toString(time, displayFormat);
}

QTime VexoTimeComboBoxPrivate::readText() const
{
    if (!edited) {
        return time;
    }
    return q->locale().toTime(q->currentText(), displayFormat);
}

bool VexoTimeComboBoxPrivate::inRange(const QTime &time) const
{
    return time.isValid() && minimumTime <= time && time <= maximumTime;
}

// The closer of the two list entries around time, the earlier one on a tie.
QTime VexoTimeComboBoxPrivate::nearestListTime(const QTime &time) const
{
    const QList<QTime> times = q->timeList();
    if (times.isEmpty() || !time.isValid()) {
        return time;
    }
    QTime before;
    for (const QTime &entry : times) {
        if (entry >= time) {
            if (!before.isValid()) {
                return entry;
            }
            return before.msecsTo(time) <= time.msecsTo(entry) ? before : entry;
        }
        before = entry;
    }
    return times.last();
}

// The mask follows the shape of the locale's own rendering, so digits, separators and the day-period
// text keep their places whatever the locale writes.
void VexoTimeComboBoxPrivate::buildInputMask()
{
    const QLocale locale = q->locale();
    const QString format = locale.timeFormat(displayFormat);
    QString example = locale.toString(QTime(12, 34, 56, 789), displayFormat);
    example.replace(locale.toString(12), QLatin1String("09"));
    example.replace(locale.toString(34), QLatin1String("99"));
    example.replace(locale.toString(56), QLatin1String("99"));
    example.replace(locale.toString(789), QLatin1String("900"));

    const int periodPos = format.indexOf(QLatin1String("ap"), 0, Qt::CaseInsensitive);
    if (periodPos >= 0) {
        const bool upper = format.at(periodPos).isUpper();
        const QString am = upper ? locale.amText().toUpper() : locale.amText().toLower();
        const QString pm = upper ? locale.pmText().toUpper() : locale.pmText().toLower();
        example.replace(pm, QString(qMax(am.size(), pm.size()), QLatin1Char('x')));
    }

    QString mask;
    nullText.clear();
    for (const QChar c : std::as_const(example)) {
        if (c == QLatin1Char('0') || c == QLatin1Char('9') || c == QLatin1Char('x')) {
            mask += c;
        } else {
            mask += QLatin1Char('\\');
            mask += c;
            nullText += c;
        }
    }
    q->lineEdit()->setInputMask(mask);
}

// A one-digit hour fills the first of the two places the mask keeps for it, which would show the
// blank after the digit ("9 :05"); padding the hour in front keeps the digits together.
QString VexoTimeComboBoxPrivate::fitToMask(const QString &text) const
{
    const QString mask = q->lineEdit()->inputMask();
    QString fitted;
    int pos = 0;
    for (int i = 0; i < mask.size(); ++i) {
        const QChar m = mask.at(i);
        if (m == QLatin1Char('\\') && i + 1 < mask.size()) {
            ++i;
            if (pos < text.size() && text.at(pos) == mask.at(i)) {
                fitted += text.at(pos++);
            }
            continue;
        }
        if (m == QLatin1Char('0') || m == QLatin1Char('9')) {
            int places = 0;
            while (i + places < mask.size()
                   && (mask.at(i + places) == QLatin1Char('0') || mask.at(i + places) == QLatin1Char('9'))) {
                ++places;
            }
            int digits = 0;
            while (digits < places && pos + digits < text.size() && text.at(pos + digits).isDigit()) {
                ++digits;
            }
            fitted += QString(places - digits, QLatin1Char(' ')) + text.mid(pos, digits);
            pos += digits;
            i += places - 1;
            continue;
        }
        if (pos < text.size()) {
            fitted += text.at(pos++);
        }
    }
    return fitted + text.mid(pos);
}

void VexoTimeComboBoxPrivate::setUpWidget()
{
    const QSignalBlocker blocker(q);
    buildInputMask();
    q->lineEdit()->setReadOnly(!(options & VexoTimeComboBox::EditTime));
    q->setMaxVisibleItems(options & VexoTimeComboBox::SelectTime ? 10 : 0);

    QList<QTime> times;
    if (!timeList.isEmpty()) {
        for (const QTime &time : std::as_const(timeList)) {
            if (inRange(time)) {
                times.append(time);
            }
        }
    } else {
        const int step = timeListInterval * 60;
        times.append(minimumTime);
        // Each step must land later on the same day: a step past midnight wraps to a smaller time and
        // ends the list instead of starting it over.
        QTime t(minimumTime.hour(), 0, 0, 0);
        bool wrapped = false;
        while (t <= minimumTime) {
            const QTime next = t.addSecs(step);
            if (next <= t) {
                wrapped = true;
                break;
            }
            t = next;
        }
        while (!wrapped && t.isValid() && t < maximumTime) {
            times.append(t);
            const QTime next = t.addSecs(step);
            if (next <= t) {
                break;
            }
            t = next;
        }
        times.append(maximumTime);
    }
    model->setTimes(times);
    sizeHint = QSize();
    q->updateGeometry();
}

void VexoTimeComboBoxPrivate::updateWidget()
{
    const QSignalBlocker blocker(q);
    const int cursor = q->lineEdit()->cursorPosition();
    const QList<QTime> &times = model->times();
    int index = 0;
    if (time.isValid() && time >= minimumTime) {
        const int last = int(times.size()) - 1;
        index = last;
        if (time <= maximumTime) {
            const auto later = std::lower_bound(times.cbegin(), times.cbegin() + qMax(last, 0), time);
            index = int(later - times.cbegin());
        }
    }
    q->setCurrentIndex(index);
    q->lineEdit()->setText(time.isValid() ? fitToMask(formatTime(time)) : QString());
    q->lineEdit()->setCursorPosition(cursor);
    edited = false;
}

// What QComboBox measures over every entry, found from one entry written with the locale's widest
// digit in every place: all entries share the format, so none is wider. The morning and the evening
// sample cover a day-period text of either length.
QSize VexoTimeComboBoxPrivate::measureContents() const
{
    const QFontMetrics metrics = q->fontMetrics();
    const QLocale locale = q->locale();
    QString widestDigit;
    int widestAdvance = -1;
    for (int digit = 0; digit <= 9; ++digit) {
        const QString text = locale.toString(digit);
        // One character needs no shaping; a digit outside the basic plane does.
        const int advance = text.size() == 1 ? metrics.horizontalAdvance(text.at(0)) : metrics.horizontalAdvance(text);
        if (advance > widestAdvance) {
            widestAdvance = advance;
            widestDigit = text;
        }
    }
    int width = 0;
    for (const QTime &sample : {QTime(10, 58, 58, 888), QTime(22, 58, 58, 888)}) {
        QString text = formatTime(sample);
        for (int digit = 0; digit <= 9; ++digit) {
            text.replace(locale.toString(digit), widestDigit);
        }
        width = qMax(width, metrics.boundingRect(text).width());
    }
    if (model->rowCount() == 0) {
        width = 7 * metrics.horizontalAdvance(QLatin1Char('x'));
    }
    return QSize(width, qMax(qCeil(QFontMetricsF(metrics).height()), 14) + 2);
}

void VexoTimeComboBoxPrivate::enterTime(const QTime &time)
{
    q->setTime(time);
    // Choosing the entry already held changes no time, but the text the list wrote must not count as
    // typed: read back, it would lose the seconds.
    if (edited) {
        updateWidget();
    }
    warnIfInvalid();
    Q_EMIT q->timeEntered(this->time);
}

void VexoTimeComboBoxPrivate::warnIfInvalid()
{
    const QTime shown = readText();
    if (!(options & VexoTimeComboBox::WarnOnInvalid) || inRange(shown)) {
        return;
    }
    QString text;
    if (!shown.isValid()) {
        text = QCoreApplication::translate("VexoTimeComboBox", "The time you entered is invalid", "@info");
    } else if (shown < minimumTime) {
        text = VexoDatesCombo::boundWarning(
            minimumWarning, QCoreApplication::translate("VexoTimeComboBox", "Time cannot be earlier than %1", "@info"),
            formatTime(minimumTime));
    } else {
        text = VexoDatesCombo::boundWarning(
            maximumWarning, QCoreApplication::translate("VexoTimeComboBox", "Time cannot be later than %1", "@info"),
            formatTime(maximumTime));
    }
    VexoDatesCombo::warnOnce(q, warningShown, text);
}

void VexoTimeComboBoxPrivate::editText(const QString &text)
{
    warningShown = false;
    edited = true;
    Q_EMIT q->timeEdited(q->locale().toTime(text, displayFormat));
}

/*!
    \class VexoTimeComboBox vexotimecombobox.h
    \inmodule VexoWidgets
    An editable combo box for a time of day, written in the widget's locale behind an input mask, with a
    list of times to choose from and an optional range. It starts at 00:00 with EditTime and SelectTime
    on, the whole day as its range and a list every 15 minutes.
*/

/*!
    \enum VexoTimeComboBox::Option
    What the box offers; any combination, as Options.
    \value EditTime The time can be typed; without it the text field is read-only.
    \value SelectTime The drop-down shows the list of times.
    \value ForceTime Every time set is moved to the nearest entry of the list.
    \value WarnOnInvalid A time that is incomplete or outside the range is reported once, in a message
           box, when the box loses the focus or an entry is committed.
*/

/*!
    \typedef VexoTimeComboBox::Options
    A combination of Option values.
*/

/*!
    An editable combo box for a time of day. The text field carries an input mask shaped after the
    locale's time format; the list holds times at a fixed interval between the minimum and the maximum
    (00:00 to 23:59:59.999, every 15 minutes, by default) or the application's own list. A typed time is
    committed through setTime() when the field loses the focus; the range is enforced only for the list
    and the keys, a typed time outside it stays and, with WarnOnInvalid, is reported once.
*/
VexoTimeComboBox::VexoTimeComboBox(QWidget *parent)
    : QComboBox(parent)
    , d(std::make_unique<VexoTimeComboBoxPrivate>(this))
{
    // Completing against the list fights the input mask while the user types a time.
    VexoDatesCombo::makeEditable(this);
    setInsertPolicy(QComboBox::NoInsert);
    d->model = new VexoTimeListModel(d.get(), this);
    setModel(d->model);
    d->setUpWidget();
    d->updateWidget();
    connect(this, &QComboBox::activated, this, [this](int index) {
        d->enterTime(itemData(index).toTime());
    });
    connect(this, &QComboBox::editTextChanged, this, [this](const QString &text) {
        d->editText(text);
    });
}

VexoTimeComboBox::~VexoTimeComboBox()
{
    VexoPrivate::deleteChildren(this);
}

/*!
    \property VexoTimeComboBox::time
    The time in the text field: while the user types, what the text reads as (invalid while
    incomplete), else the time last set. 00:00 by default. Setting it takes any time, without a range
    check; with ForceTime it is moved to the nearest list entry. Notified by timeChanged; the user
    property of the box.
*/

/*!
    Returns the time in the text field; see the time property.
*/
// The typed time while the field is being edited, else the stored one; invalid while incomplete.
QTime VexoTimeComboBox::time() const
{
    return d->readText();
}

/*!
    Returns whether the text field holds a complete time inside the range.
*/
bool VexoTimeComboBox::isValid() const
{
    return d->inRange(d->readText());
}

/*!
    Returns whether the text field is empty, showing only the input mask.
*/
bool VexoTimeComboBox::isNull() const
{
    return currentText() == d->nullText;
}

/*!
    \property VexoTimeComboBox::options
    What the box offers (see Option); EditTime and SelectTime by default. No change signal.
*/

/*!
    Returns what the box offers; see the options property.
*/
VexoTimeComboBox::Options VexoTimeComboBox::options() const
{
    return d->options;
}

/*!
    Returns the locale format in which the time is written and read; QLocale::ShortFormat by default.
*/
QLocale::FormatType VexoTimeComboBox::displayFormat() const
{
    return d->displayFormat;
}

/*!
    \property VexoTimeComboBox::minimumTime
    The earliest time in the range and the list; 00:00 by default. A time that is invalid or after the
    maximum is refused; resetting returns to 00:00. No change signal.
*/

/*!
    Returns the earliest time of the range; see the minimumTime property.
*/
QTime VexoTimeComboBox::minimumTime() const
{
    return d->minimumTime;
}

/*!
    \property VexoTimeComboBox::maximumTime
    The latest time in the range and the list; 23:59:59.999 by default. A time that is invalid or
    before the minimum is refused; resetting returns to 23:59:59.999. No change signal.
*/

/*!
    Returns the latest time of the range; see the maximumTime property.
*/
QTime VexoTimeComboBox::maximumTime() const
{
    return d->maximumTime;
}

/*!
    Limits the list and the keys to \a minTime up to \a maxTime and rebuilds the list. \a minWarnMsg and
    \a maxWarnMsg replace the warnings of WarnOnInvalid for a time before or after the range; "%1" in
    them becomes the bound. The current time is neither changed nor checked.
*/
// Refused, silently, unless both times are valid and minTime is not after maxTime.
void VexoTimeComboBox::setTimeRange(const QTime &minTime, const QTime &maxTime, const QString &minWarnMsg,
                                    const QString &maxWarnMsg)
{
    if (!minTime.isValid() || !maxTime.isValid() || minTime > maxTime) {
        return;
    }
    if (minTime == d->minimumTime && maxTime == d->maximumTime && minWarnMsg == d->minimumWarning
        && maxWarnMsg == d->maximumWarning) {
        return;
    }
    d->minimumTime = minTime;
    d->maximumTime = maxTime;
    d->minimumWarning = minWarnMsg;
    d->maximumWarning = maxWarnMsg;
    d->setUpWidget();
    d->updateWidget();
}

/*!
    Returns to the whole day, 00:00 to 23:59:59.999, without warning texts.
*/
void VexoTimeComboBox::resetTimeRange()
{
    setTimeRange(VexoTimeComboBoxPrivate::startOfDay, VexoTimeComboBoxPrivate::endOfDay);
}

/*!
    Returns the lower bound to 00:00 and drops its warning text.
*/
void VexoTimeComboBox::resetMinimumTime()
{
    setTimeRange(VexoTimeComboBoxPrivate::startOfDay, d->maximumTime, QString(), d->maximumWarning);
}

/*!
    Returns the upper bound to 23:59:59.999 and drops its warning text.
*/
void VexoTimeComboBox::resetMaximumTime()
{
    setTimeRange(d->minimumTime, VexoTimeComboBoxPrivate::endOfDay, d->minimumWarning, QString());
}

/*!
    \property VexoTimeComboBox::timeListInterval
    Minutes between the entries of the generated list, counted from the minimum; 15 by default. A value
    that is not positive or does not divide the range in whole minutes is refused. No change signal.
*/

/*!
    Returns the minutes between generated entries; see the timeListInterval property.
*/
int VexoTimeComboBox::timeListInterval() const
{
    return d->timeListInterval;
}

/*!
    Returns the times the list offers: the application's list from setTimeList(), else the generated one.
*/
QList<QTime> VexoTimeComboBox::timeList() const
{
    return d->model->times();
}

/*!
    Shows \a time and emits timeChanged when the stored time changes. Any time is taken, also one
    outside the range or an invalid one; with ForceTime it is first moved to the nearest list entry.
*/
// No range test; with ForceTime the time is snapped to the nearest list entry first.
void VexoTimeComboBox::setTime(const QTime &time)
{
    if (time == d->time) {
        return;
    }
    const QTime newTime = d->options & ForceTime ? d->nearestListTime(time) : time;
    if (newTime == d->time) {
        // The snapped value may be the one already stored; the field still has to drop what was typed.
        d->updateWidget();
        return;
    }
    assignTime(newTime);
    d->updateWidget();
    Q_EMIT timeChanged(d->time);
}

/*!
    Stores \a time as the box's time; setTime() calls it before it updates the text. Subclasses override
    it to adjust the time, and must call this implementation.
*/
void VexoTimeComboBox::assignTime(const QTime &time)
{
    d->time = time;
}

/*!
    Sets what the box offers, rebuilding the text field and the list when \a options differ.
*/
void VexoTimeComboBox::setOptions(Options options)
{
    if (options == d->options) {
        return;
    }
    d->options = options;
    d->setUpWidget();
    d->updateWidget();
}

/*!
    Writes and reads the time in the locale's \a format from now on; the input mask follows it.
*/
void VexoTimeComboBox::setDisplayFormat(QLocale::FormatType format)
{
    if (format == d->displayFormat) {
        return;
    }
    d->displayFormat = format;
    d->setUpWidget();
    d->updateWidget();
}

/*!
    Sets the earliest time of the range, with \a minWarnMsg as its warning; see setTimeRange().
*/
void VexoTimeComboBox::setMinimumTime(const QTime &minTime, const QString &minWarnMsg)
{
    setTimeRange(minTime, d->maximumTime, minWarnMsg, d->maximumWarning);
}

/*!
    Sets the latest time of the range, with \a maxWarnMsg as its warning; see setTimeRange().
*/
void VexoTimeComboBox::setMaximumTime(const QTime &maxTime, const QString &maxWarnMsg)
{
    setTimeRange(d->minimumTime, maxTime, d->minimumWarning, maxWarnMsg);
}

/*!
    Generates the list every \a minutes from the minimum, replacing an application list. Refused when
    \a minutes is not positive or does not divide the range.
*/
// Taken only when it divides the range, counted in whole minutes, without remainder; it then replaces
// an application list.
void VexoTimeComboBox::setTimeListInterval(int minutes)
{
    if (minutes == d->timeListInterval || minutes <= 0) {
        return;
    }
    const int low = d->minimumTime.hour() * 60 + d->minimumTime.minute();
    int high = d->maximumTime.hour() * 60 + d->maximumTime.minute();
    if (d->minimumTime.minute() == 0 && d->maximumTime.minute() == 59) {
        ++high;
    }
    if ((high - low) % minutes != 0) {
        return;
    }
    d->timeListInterval = minutes;
    d->timeList.clear();
    d->setUpWidget();
    d->updateWidget();
}

/*!
    Offers the valid times of \a timeList, sorted and without duplicates, instead of the generated list;
    its first and last entries become the range, with \a minWarnMsg and \a maxWarnMsg as its warnings.
    A list without a valid time brings the generated list back.
*/
// The list's valid times, sorted and without duplicates, replace the generated list, and its first and
// last entries become the range; a list without valid times returns to the generated list.
void VexoTimeComboBox::setTimeList(QList<QTime> timeList, const QString &minWarnMsg, const QString &maxWarnMsg)
{
    if (timeList == d->timeList) {
        return;
    }
    timeList.removeIf([](const QTime &time) {
        return !time.isValid();
    });
    std::sort(timeList.begin(), timeList.end());
    timeList.erase(std::unique(timeList.begin(), timeList.end()), timeList.end());
    d->timeList = timeList;
    if (!timeList.isEmpty()) {
        setTimeRange(timeList.first(), timeList.last(), minWarnMsg, maxWarnMsg);
    }
    // The range may be unchanged while the entries between its ends are not.
    d->setUpWidget();
    d->updateWidget();
}

/*! \reimp */
// Only forwards: kept so that the public interface stays stable while it does nothing of its own.
bool VexoTimeComboBox::eventFilter(QObject *object, QEvent *event)
{
    return QComboBox::eventFilter(object, event);
}

/*!
    \reimp
    Does nothing unless SelectTime is on.
*/
void VexoTimeComboBox::showPopup()
{
    if (!(d->options & SelectTime)) {
        return;
    }
    // Installed at the first drop-down: asking for the view builds the whole pop-up, which most boxes
    // never need.
    if (!dynamic_cast<TimeRowDelegate *>(itemDelegate())) {
        setItemDelegate(new TimeRowDelegate(this));
    }
    QComboBox::showPopup();
}

/*! \reimp */
// Only forwards: kept so that the public interface stays stable while it does nothing of its own.
void VexoTimeComboBox::hidePopup()
{
    QComboBox::hidePopup();
}

/*!
    \reimp
    Wide enough for the widest entry, whatever the entries; it follows the format, the locale and the
    font. A minimum contents length or the AdjustToMinimumContentsLengthWithIcon policy hands the
    measuring back to QComboBox.
*/
QSize VexoTimeComboBox::sizeHint() const
{
    if (sizeAdjustPolicy() == QComboBox::AdjustToMinimumContentsLengthWithIcon || minimumContentsLength() > 0) {
        return QComboBox::sizeHint();
    }
    if (!d->sizeHint.isValid()) {
        QStyleOptionComboBox option;
        initStyleOption(&option);
        d->sizeHint = style()->sizeFromContents(QStyle::CT_ComboBox, &option, d->measureContents(), this);
    }
    return d->sizeHint;
}

/*! \reimp */
// The width of the widest entry, as the size hint; it follows the entries when they change.
QSize VexoTimeComboBox::minimumSizeHint() const
{
    return VexoDatesCombo::minimumSizeHint(this);
}

/*! \reimp */
// Only forwards: kept so that the public interface stays stable while it does nothing of its own.
void VexoTimeComboBox::mousePressEvent(QMouseEvent *event)
{
    QComboBox::mousePressEvent(event);
}

/*! \reimp */
// Only forwards: kept so that the public interface stays stable while it does nothing of its own.
void VexoTimeComboBox::wheelEvent(QWheelEvent *event)
{
    QComboBox::wheelEvent(event);
}

/*!
    \reimp
    Up and Down step a minute, Page Up and Page Down an hour; a step out of the range does nothing.
*/
void VexoTimeComboBox::keyPressEvent(QKeyEvent *event)
{
    int seconds = 0;
    switch (event->key()) {
    case Qt::Key_Up:
        seconds = 60;
        break;
    case Qt::Key_Down:
        seconds = -60;
        break;
    case Qt::Key_PageUp:
        seconds = 3600;
        break;
    case Qt::Key_PageDown:
        seconds = -3600;
        break;
    default:
        QComboBox::keyPressEvent(event);
        return;
    }
    const QTime time = d->time.addSecs(seconds);
    if (d->inRange(time)) {
        d->enterTime(time);
    }
}

/*! \reimp */
// Only forwards: kept so that the public interface stays stable while it does nothing of its own.
void VexoTimeComboBox::focusInEvent(QFocusEvent *event)
{
    QComboBox::focusInEvent(event);
}

/*!
    \reimp
    Leaving the field commits a typed, complete time through setTime() and warns with WarnOnInvalid.
*/
void VexoTimeComboBox::focusOutEvent(QFocusEvent *event)
{
    if (VexoDatesCombo::leavesField(event->reason())) {
        // Text that does not read as a time stays in the field for the user to mend.
        const QTime typed = d->readText();
        if (d->edited && typed.isValid()) {
            setTime(typed);
        }
        d->warnIfInvalid();
    }
    QComboBox::focusOutEvent(event);
}

/*! \reimp */
// Only forwards: kept so that the public interface stays stable while it does nothing of its own.
void VexoTimeComboBox::resizeEvent(QResizeEvent *event)
{
    QComboBox::resizeEvent(event);
}

/*! \reimp */
// The mask, the list and the text are all written in the locale, so a new locale rebuilds them from
// the stored time rather than re-reading text written in the old one.
void VexoTimeComboBox::changeEvent(QEvent *event)
{
    QComboBox::changeEvent(event);
    switch (event->type()) {
    case QEvent::LocaleChange:
        d->setUpWidget();
        d->updateWidget();
        break;
    case QEvent::FontChange:
    case QEvent::StyleChange:
        d->sizeHint = QSize();
        break;
    default:
        break;
    }
}

/*!
    \fn void VexoTimeComboBox::timeEntered(const QTime &time)
    Emitted when the user commits \a time: a choice from the list or a step by key.
*/

/*!
    \fn void VexoTimeComboBox::timeChanged(const QTime &time)
    Emitted when the stored time changes, by setTime() or a commit by the user.
*/

/*!
    \fn void VexoTimeComboBox::timeEdited(const QTime &time)
    Emitted at every change of the text while the user types; \a time is what the text reads as,
    invalid while it is incomplete.
*/
