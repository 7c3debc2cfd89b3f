#include "vexodatecombobox.h"

#include "vexodateformat_p.h"
#include "vexodatepickerpopup.h"
#include "vexodatesclock_p.h"
#include "vexodatescombo_p.h"
#include "vexodatestep_p.h"
#include "vexolifetime_p.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QScreen>
#include <QWheelEvent>

class VexoDateComboBoxPrivate
{
public:
    explicit VexoDateComboBoxPrivate(VexoDateComboBox *owner)
        : q(owner)
    {
    }

    QString formatDate(const QDate &date) const;
    QDate readText() const;
    bool inRange(const QDate &date) const;
    VexoDatePickerPopup::Modes menuModes() const;
    VexoDatePickerPopup *menu();
    void setRange(const QDate &minDate, const QDate &maxDate, const QString &minWarnMsg,
                  const QString &maxWarnMsg);
    void setDateItem();
    void setUpWidget();
    void updateWidget();
    void enterDate(const QDate &date);
    void stepTo(const QDate &target);
    void warnIfInvalid();
    void editText(const QString &text);
    void returnPressed();

    VexoDateComboBox *const q;
    QDate minimumDate;
    QDate maximumDate;
    // Made on the first drop-down: the picker inside is the most expensive part of the box and many
    // boxes are never opened.
    QPointer<VexoDatePickerPopup> dateMenu;
    QMap<QDate, QString> dateMap;
    QDate date = VexoDatesClock::currentDate();
    VexoDateComboBox::Options options = VexoDateComboBox::EditDate | VexoDateComboBox::SelectDate
        | VexoDateComboBox::DatePicker | VexoDateComboBox::DateKeywords;
    QString minimumWarning;
    QString maximumWarning;
    bool warningShown = false;
    bool edited = false;
    // Nothing has asked the box for its size yet: true only while the constructor sets it up.
    bool unmeasured = true;
    QLocale::FormatType displayFormat = QLocale::ShortFormat;
};

QString VexoDateComboBoxPrivate::formatDate(const QDate &date) const
{
    const QLocale locale = q->locale();
    return locale.toString(date, VexoDateFormat::fullYearFormat(locale, displayFormat));
}

QDate VexoDateComboBoxPrivate::readText() const
{
    return VexoDateFormat::readDate(q->locale(), q->currentText(), displayFormat);
}

bool VexoDateComboBoxPrivate::inRange(const QDate &date) const
{
    return date.isValid() && (!minimumDate.isValid() || date >= minimumDate)
        && (!maximumDate.isValid() || date <= maximumDate);
}

VexoDatePickerPopup::Modes VexoDateComboBoxPrivate::menuModes() const
{
    VexoDatePickerPopup::Modes modes;
    if (options & VexoDateComboBox::DatePicker) {
        modes |= VexoDatePickerPopup::DatePickerEntry;
    }
    if (options & VexoDateComboBox::DateKeywords) {
        modes |= VexoDatePickerPopup::WordEntries;
    }
    return modes;
}

VexoDatePickerPopup *VexoDateComboBoxPrivate::menu()
{
    if (!dateMenu) {
        dateMenu = new VexoDatePickerPopup(menuModes(), date, q);
        dateMenu->setDateRange(minimumDate, maximumDate);
        dateMenu->setDateMap(dateMap);
        QObject::connect(dateMenu, &VexoDatePickerPopup::dateChanged, q, [this](const QDate &date) {
            if (inRange(date)) {
                enterDate(date);
            }
        });
    }
    return dateMenu;
}

void VexoDateComboBoxPrivate::setRange(const QDate &minDate, const QDate &maxDate, const QString &minWarnMsg,
                                       const QString &maxWarnMsg)
{
    if (minDate.isValid() && maxDate.isValid() && maxDate < minDate) {
        return;
    }
    minimumDate = minDate;
    maximumDate = maxDate;
    if (dateMenu) {
        dateMenu->setDateRange(minDate, maxDate);
    }
    minimumWarning = minWarnMsg;
    maximumWarning = maxWarnMsg;
}

// The one entry, the formatted date. The box keeps the width it measured at first; switching it to
// AdjustToContents for the insertion makes it measure the new text. A box not yet measured needs no
// such switch, which would also build the list pop-up that this box never shows.
void VexoDateComboBoxPrivate::setDateItem()
{
    if (!unmeasured) {
        q->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    }
    q->addItem(formatDate(date));
    q->setCurrentIndex(0);
    if (!unmeasured) {
        q->setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);
    }
}

void VexoDateComboBoxPrivate::setUpWidget()
{
    {
        const QSignalBlocker blocker(q);
        q->clear();
        q->lineEdit()->setReadOnly(!(options & VexoDateComboBox::EditDate));
        q->setMaxVisibleItems(options & (VexoDateComboBox::SelectDate | VexoDateComboBox::DatePicker) ? 1 : 0);
        setDateItem();
    }
    if (dateMenu) {
        dateMenu->setModes(menuModes());
    }
}

void VexoDateComboBoxPrivate::updateWidget()
{
    const QSignalBlocker blocker(q);
    if (dateMenu) {
        dateMenu->setDate(date);
    }
    const int cursor = q->lineEdit()->cursorPosition();
    const QString text = formatDate(date);
    q->setItemText(0, text);
    q->lineEdit()->setText(text);
    q->lineEdit()->setCursorPosition(cursor);
}

void VexoDateComboBoxPrivate::enterDate(const QDate &date)
{
    q->setDate(date);
    {
        const QSignalBlocker blocker(q);
        // Text that does not read as a date stays for the user to mend.
        const QString typed = q->currentText();
        const bool keepTyped = !date.isValid();
        q->clear();
        setDateItem();
        if (keepTyped) {
            q->lineEdit()->setText(typed);
        }
    }
    if (dateMenu) {
        dateMenu->hide();
    }
    warnIfInvalid();
    Q_EMIT q->dateEntered(date);
}

void VexoDateComboBoxPrivate::stepTo(const QDate &target)
{
    if (inRange(target)) {
        enterDate(target);
    } else {
        VexoDatesClock::beep();
    }
}

void VexoDateComboBoxPrivate::warnIfInvalid()
{
    if (warningShown || !(options & VexoDateComboBox::WarnOnInvalid)) {
        return;
    }
    // The held date, which follows every edit: a date read back from the text would lose the dates
    // far beyond four-digit years, which the text cannot hold.
    const QDate shown = date;
    if (inRange(shown)) {
        return;
    }
    QString text;
    if (!shown.isValid()) {
        text = QCoreApplication::translate("VexoDateComboBox", "The date you entered is invalid", "@info");
    } else if (minimumDate.isValid() && shown < minimumDate) {
        text = VexoDatesCombo::boundWarning(
            minimumWarning, QCoreApplication::translate("VexoDateComboBox", "Date cannot be earlier than %1", "@info"),
            formatDate(minimumDate));
    } else {
        text = VexoDatesCombo::boundWarning(
            maximumWarning, QCoreApplication::translate("VexoDateComboBox", "Date cannot be later than %1", "@info"),
            formatDate(maximumDate));
    }
    VexoDatesCombo::warnOnce(q, warningShown, text);
}

void VexoDateComboBoxPrivate::editText(const QString &)
{
    warningShown = false;
    date = readText();
    edited = true;
    Q_EMIT q->dateEdited(date);
}

void VexoDateComboBoxPrivate::returnPressed()
{
    if (!edited) {
        return;
    }
    // The held date already follows the typing, so setDate() sees no change: the commit that Return
    // stands for is reported here, and the focus-out reports it once more, as applications expect.
    enterDate(readText());
    Q_EMIT q->dateChanged(readText());
}

/*!
    \class VexoDateComboBox vexodatecombobox.h
    \inmodule VexoWidgets
    An editable combo box for one date, written in the widget's locale with four-digit years, with a
    VexoDatePickerPopup as its drop-down and an optional valid range. It starts on today's date with
    EditDate, SelectDate, DatePicker and DateKeywords on and no range.
*/

/*!
    \enum VexoDateComboBox::Option
    What the box offers; any combination, as Options.
    \value EditDate The date can be typed; without it the text field is read-only.
    \value SelectDate The drop-down opens the date menu.
    \value DatePicker The date menu holds a date picker.
    \value DateKeywords The date menu holds word entries ("Today", "Next Week", ...) or the date map.
    \value WarnOnInvalid A date that is invalid or outside the range is reported once, in a message box,
           at Return or when the box loses the focus.
*/

/*!
    \typedef VexoDateComboBox::Options
    A combination of Option values.
*/

/*!
    An editable combo box for one date, shown in the locale's format with four-digit years. Its
    drop-down is a VexoDatePickerPopup; Up and Down step a day, Page Up and Page Down a month, and so does
    the wheel by days. The menu, the keys and the wheel keep to the range; typed dates are not limited,
    they stay as typed and, with WarnOnInvalid, are reported once at Return or when the box loses focus.
*/
VexoDateComboBox::VexoDateComboBox(QWidget *parent)
    : QComboBox(parent)
    , d(std::make_unique<VexoDateComboBoxPrivate>(this))
{
    // Completing against the one entry, the date already shown, only gets in the way of typing another.
    VexoDatesCombo::makeEditable(this);
    setMaxVisibleItems(1);
    setInsertPolicy(QComboBox::NoInsert);
    d->setUpWidget();
    d->updateWidget();
    d->unmeasured = false;
    connect(this, &QComboBox::editTextChanged, this, [this](const QString &text) {
        d->editText(text);
    });
    connect(lineEdit(), &QLineEdit::returnPressed, this, [this] {
        d->returnPressed();
    });
}

VexoDateComboBox::~VexoDateComboBox()
{
    VexoPrivate::deleteChildren(this);
}

/*!
    \property VexoDateComboBox::date
    The date in the text field; today by default, invalid while the text reads as no date. Setting it
    takes any date, also an invalid one or one outside the range. Notified by dateChanged; the user
    property of the box.
*/

/*!
    Returns the date in the text field; see the date property.
*/
// What the text field holds, kept in step with every edit; invalid while the text is no date.
QDate VexoDateComboBox::date() const
{
    return d->date;
}

/*!
    Returns whether the date is valid and inside the range.
*/
bool VexoDateComboBox::isValid() const
{
    return d->inRange(d->date);
}

/*!
    Returns whether the text field is empty.
*/
bool VexoDateComboBox::isNull() const
{
    return currentText().isEmpty();
}

/*!
    \property VexoDateComboBox::options
    What the box offers (see Option); EditDate, SelectDate, DatePicker and DateKeywords by default. No
    change signal.
*/

/*!
    Returns what the box offers; see the options property.
*/
VexoDateComboBox::Options VexoDateComboBox::options() const
{
    return d->options;
}

/*!
    Returns the locale format in which the date is written and read; QLocale::ShortFormat by default.
*/
QLocale::FormatType VexoDateComboBox::displayFormat() const
{
    return d->displayFormat;
}

/*!
    \property VexoDateComboBox::minimumDate
    The earliest date in the range; invalid (no bound) by default. Setting an invalid date is ignored;
    resetting removes the bound. No change signal.
*/

/*!
    Returns the earliest date of the range, invalid for none; see the minimumDate property.
*/
QDate VexoDateComboBox::minimumDate() const
{
    return d->minimumDate;
}

/*!
    \property VexoDateComboBox::maximumDate
    The latest date in the range; invalid (no bound) by default. Setting an invalid date is ignored;
    resetting removes the bound. No change signal.
*/

/*!
    Returns the latest date of the range, invalid for none; see the maximumDate property.
*/
QDate VexoDateComboBox::maximumDate() const
{
    return d->maximumDate;
}

/*!
    Returns the date menu's own entries, empty by default; see setDateMap().
*/
QMap<QDate, QString> VexoDateComboBox::dateMap() const
{
    return d->dateMap;
}

/*!
    Shows \a date and emits dateChanged when it differs from the current one. Any date is taken, also
    one outside the range or an invalid one, which empties the field.
*/
// Any date is accepted, also one outside the range or an invalid one (an empty field).
void VexoDateComboBox::setDate(const QDate &date)
{
    if (date == d->date) {
        return;
    }
    d->edited = false;
    assignDate(date);
    d->updateWidget();
    Q_EMIT dateChanged(date);
}

/*!
    Stores \a date as the box's date; setDate() calls it before it updates the text. Subclasses
    override it to adjust the date, and must call this implementation.
*/
void VexoDateComboBox::assignDate(const QDate &date)
{
    d->date = date;
}

/*!
    Sets what the box offers, rebuilding the text field and the date menu when \a options differ.
*/
void VexoDateComboBox::setOptions(Options options)
{
    if (options == d->options) {
        return;
    }
    d->options = options;
    d->setUpWidget();
    d->updateWidget();
}

/*!
    Writes and reads the date in the locale's \a format from now on; the year always has four digits.
*/
void VexoDateComboBox::setDisplayFormat(QLocale::FormatType format)
{
    if (format == d->displayFormat) {
        return;
    }
    d->displayFormat = format;
    d->setUpWidget();
    d->updateWidget();
}

/*!
    Limits the menu, the keys and the wheel to \a minDate up to \a maxDate. \a minWarnMsg and
    \a maxWarnMsg replace the warnings of WarnOnInvalid for a date before or after the range; "%1" in
    them becomes the bound. Invalid dates or an inverted range are ignored.
*/
// Needs two valid dates, minDate not after maxDate; "%1" in a warning text becomes the bound. The
// current date is neither changed nor checked.
void VexoDateComboBox::setDateRange(const QDate &minDate, const QDate &maxDate, const QString &minWarnMsg,
                                    const QString &maxWarnMsg)
{
    if (!minDate.isValid() || !maxDate.isValid()) {
        return;
    }
    d->setRange(minDate, maxDate, minWarnMsg, maxWarnMsg);
}

/*!
    Removes both bounds and their warning texts.
*/
void VexoDateComboBox::resetDateRange()
{
    d->setRange(QDate(), QDate(), QString(), QString());
}

/*!
    Sets the earliest date of the range, with \a minWarnMsg as its warning ("%1" becomes the bound). An
    invalid \a minDate, or one after the maximum, is ignored.
*/
void VexoDateComboBox::setMinimumDate(const QDate &minDate, const QString &minWarnMsg)
{
    if (!minDate.isValid()) {
        return;
    }
    d->setRange(minDate, d->maximumDate, minWarnMsg, d->maximumWarning);
}

/*!
    Removes the lower bound and its warning text.
*/
void VexoDateComboBox::resetMinimumDate()
{
    d->setRange(QDate(), d->maximumDate, QString(), d->maximumWarning);
}

/*!
    Sets the latest date of the range, with \a maxWarnMsg as its warning ("%1" becomes the bound). An
    invalid \a maxDate, or one before the minimum, is ignored.
*/
void VexoDateComboBox::setMaximumDate(const QDate &maxDate, const QString &maxWarnMsg)
{
    if (!maxDate.isValid()) {
        return;
    }
    d->setRange(d->minimumDate, maxDate, d->minimumWarning, maxWarnMsg);
}

/*!
    Removes the upper bound and its warning text.
*/
void VexoDateComboBox::resetMaximumDate()
{
    d->setRange(d->minimumDate, QDate(), d->minimumWarning, QString());
}

/*!
    Puts the entries of \a dateMap in the date menu in place of the standard words: each date with its
    text, "separator" for a separator. An empty map brings the standard words back.
*/
// The menu's word entries; an empty map brings back the standard words.
void VexoDateComboBox::setDateMap(QMap<QDate, QString> dateMap)
{
    d->dateMap = dateMap;
    if (d->dateMenu) {
        d->dateMenu->setDateMap(dateMap);
    }
}

/*! \reimp */
// Only forwards: kept so that the public interface stays stable while it does nothing of its own.
bool VexoDateComboBox::eventFilter(QObject *object, QEvent *event)
{
    return QComboBox::eventFilter(object, event);
}

/*!
    \reimp
    Opens the date menu instead of the item list, when the box is editable and SelectDate is on.
*/
// Opens the date menu below the box, or above it where the screen ends, never the item list.
void VexoDateComboBox::showPopup()
{
    if (!isEditable() || !(d->options & SelectDate)) {
        return;
    }
    VexoDatePickerPopup *menu = d->menu();
    menu->setDate(d->date);

    const QRect screenRect = screen()->geometry();
    const auto place = [this, &screenRect](const QSize &size) {
        QPoint pos = mapToGlobal(QPoint(0, 0));
        // Right to left, the menu hangs from the box's right edge, where its reading starts.
        if (isRightToLeft()) {
            pos.rx() += width() - size.width();
        }
        if (pos.y() + height() + size.height() > screenRect.bottom()) {
            pos.ry() -= size.height();
        } else {
            pos.ry() += height();
        }
        if (pos.x() + size.width() > screenRect.right()) {
            pos.rx() = screenRect.right() - size.width();
        }
        return QPoint(qMax(pos.x(), screenRect.left()), qMax(pos.y(), screenRect.top()));
    };
    const QSize hint = menu->sizeHint();
    menu->popup(place(hint));
    // The menu fills itself only as it opens, so the first size hint may be that of an empty menu.
    if (menu->size() != hint) {
        menu->move(place(menu->size()));
    }
}

/*! \reimp */
// Only forwards: kept so that the public interface stays stable while it does nothing of its own.
void VexoDateComboBox::hidePopup()
{
    QComboBox::hidePopup();
}

/*! \reimp */
// Only forwards: kept so that the public interface stays stable while it does nothing of its own.
void VexoDateComboBox::mousePressEvent(QMouseEvent *event)
{
    QComboBox::mousePressEvent(event);
}

/*!
    \reimp
    Steps a day per notch within the range; a step outside it beeps.
*/
// One day per notch, within the range; a step beyond the range or QDate's ends is refused with a beep.
void VexoDateComboBox::wheelEvent(QWheelEvent *event)
{
    d->stepTo(d->date.addDays(event->angleDelta().y() < 0 ? -1 : 1));
    event->accept();
}

/*!
    \reimp
    Up and Down step a day, Page Up and Page Down a month, within the range; Alt+Up and Alt+Down open
    the date menu.
*/
// Alt+Down and Alt+Up open the drop-down, as in every combo box; Up and Down step a day, Page Up and
// Page Down a month.
void VexoDateComboBox::keyPressEvent(QKeyEvent *event)
{
    const bool alt = event->modifiers() & Qt::AltModifier;
    QDate date;
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
        if (alt) {
            showPopup();
            return;
        }
        date = d->date.addDays(event->key() == Qt::Key_Up ? 1 : -1);
        break;
    case Qt::Key_PageUp:
        date = VexoDateStep::addMonths(d->date, 1);
        break;
    case Qt::Key_PageDown:
        date = VexoDateStep::addMonths(d->date, -1);
        break;
    default:
        QComboBox::keyPressEvent(event);
        return;
    }
    d->stepTo(date);
}

/*! \reimp */
// Only forwards: kept so that the public interface stays stable while it does nothing of its own.
void VexoDateComboBox::focusInEvent(QFocusEvent *event)
{
    QComboBox::focusInEvent(event);
}

/*!
    \reimp
    Leaving the field after an edit warns (with WarnOnInvalid) and emits dateChanged.
*/
void VexoDateComboBox::focusOutEvent(QFocusEvent *event)
{
    if (VexoDatesCombo::leavesField(event->reason())) {
        d->warnIfInvalid();
        if (d->edited) {
            d->edited = false;
            Q_EMIT dateChanged(d->date);
        }
    }
    QComboBox::focusOutEvent(event);
}

/*! \reimp */
// Only forwards: kept so that the public interface stays stable while it does nothing of its own.
void VexoDateComboBox::resizeEvent(QResizeEvent *event)
{
    QComboBox::resizeEvent(event);
}

/*! \reimp */
// Text written in the old locale may read differently, or not at all, in the new one, so the text is
// written afresh from the stored date.
void VexoDateComboBox::changeEvent(QEvent *event)
{
    QComboBox::changeEvent(event);
    if (event->type() == QEvent::LocaleChange) {
        d->setUpWidget();
        d->updateWidget();
    }
}

/*!
    \fn void VexoDateComboBox::dateEntered(const QDate &date)
    Emitted when the user commits \a date: Return after typing, a choice in the date menu, or a step by
    key or wheel. \a date is invalid when the text reads as no date.
*/

/*!
    \fn void VexoDateComboBox::dateChanged(const QDate &date)
    Emitted when the date changes by setDate() or a commit, and when the user leaves the field or
    presses Return after typing.
*/

/*!
    \fn void VexoDateComboBox::dateEdited(const QDate &date)
    Emitted at every change of the text while the user types; \a date is what the text reads as,
    invalid while it is no date.
*/
