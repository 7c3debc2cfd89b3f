#include "vexodatepicker.h"
#include "vexodatepicker_p.h"

#include "vexodateformat_p.h"
#include "vexodatesclock_p.h"
#include "vexodateslook_p.h"
#include "vexodatestep_p.h"
#include "vexodatetable.h"
#include "vexolifetime_p.h"
#include "vexopopupframe.h"
#include "vexowidgets_debug.h"

#include <QApplication>
#include <QCalendar>
#include <QComboBox>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QKeyEvent>
#include <QMenu>
#include <QStyle>
#include <QStyleOptionToolButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace
{
// Theme icons, with icons drawn in the button's own palette where the platform has no icon theme, so
// that the navigation buttons are never blank and stay visible on a dark palette.
QIcon themeIcon(const QWidget *button, const QString &name, VexoDatesLook::Glyph fallback)
{
    const QIcon icon = QIcon::fromTheme(name);
    return icon.isNull() ? VexoDatesLook::glyphIcon(fallback, button) : icon;
}

// In the locale's own digits, as every other number the picker shows.
QString yearText(const QLocale &locale, const QDate &date)
{
    return locale.toString(date, QStringLiteral("yyyy"));
}
}

VexoDatePickerValidator::VexoDatePickerValidator(VexoDatePicker *picker)
    : QValidator(picker)
    , m_picker(picker)
{
}

QValidator::State VexoDatePickerValidator::validate(QString &text, int &pos) const
{
    Q_UNUSED(pos)
    // Never Invalid: the user may type anything, and only a readable date is final.
    return date(text).isValid() ? Acceptable : Intermediate;
}

QDate VexoDatePickerValidator::date(const QString &text) const
{
    const QDate result = VexoDateFormat::readDate(m_picker->locale(), text, QLocale::ShortFormat);
    if (!result.isValid()) {
        qCDebug(VEXOWIDGETS_LOG) << "Could not parse text as date:" << text;
    }
    return result;
}

VexoDatePickerPrivateYearSelector::VexoDatePickerPrivateYearSelector(const QDate &currentDate, QWidget *parent)
    : QLineEdit(parent)
    , m_validator(new QIntValidator(this))
    , m_openedWith(currentDate)
{
    setFont(QFontDatabase::systemFont(QFontDatabase::GeneralFont));
    setFrame(false);
    setValidator(m_validator);
    connect(this, &QLineEdit::returnPressed, this, &VexoDatePickerPrivateYearSelector::yearEnteredSlot);
}

int VexoDatePickerPrivateYearSelector::year() const
{
    return m_year;
}

void VexoDatePickerPrivateYearSelector::setYear(const QDate &date)
{
    m_validator->setLocale(locale());
    setText(yearText(locale(), date));
}

void VexoDatePickerPrivateYearSelector::yearEnteredSlot()
{
    // The year is shown in the locale's digits; plain digits typed over them are read as well.
    bool ok = false;
    int year = locale().toInt(text(), &ok);
    if (!ok) {
        year = text().toInt(&ok, 10);
    }
    // A year without the opening day (29 February in a common year) keeps the entry open.
    if (!ok || !QDate(year, m_openedWith.month(), m_openedWith.day()).isValid()) {
        VexoDatesClock::beep();
        return;
    }
    m_year = year;
    Q_EMIT closeMe(1);
}

class VexoDatePickerPrivate
{
public:
    explicit VexoDatePickerPrivate(VexoDatePicker *owner)
        : q(owner)
    {
    }

    QToolButton *makeNavigationButton(const char *name);
    void updateIcons();
    void showDate(const QDate &date);
    void fillWeeks(const QDate &date);
    void setTableDateOrBeep(const QDate &date);

    VexoDatePicker *const q;
    QToolButton *closeButton = nullptr;
    QComboBox *weekBox = nullptr;
    QToolButton *todayButton = nullptr;
    QHBoxLayout *navigationLayout = nullptr;
    QToolButton *nextYear = nullptr;
    QToolButton *previousYear = nullptr;
    QToolButton *nextMonth = nullptr;
    QToolButton *previousMonth = nullptr;
    QToolButton *monthButton = nullptr;
    QToolButton *yearButton = nullptr;
    QLineEdit *lineEdit = nullptr;
    VexoDatePickerValidator *validator = nullptr;
    VexoDateTable *table = nullptr;
    int fontSize = 0;
};

QToolButton *VexoDatePickerPrivate::makeNavigationButton(const char *name)
{
    auto *button = new QToolButton(q);
    button->setObjectName(QLatin1String(name));
    button->setAutoRaise(true);
    return button;
}

// The arrows point the way the dates run, which flips with the reading direction.
void VexoDatePickerPrivate::updateIcons()
{
    using Glyph = VexoDatesLook::Glyph;
    const bool rightToLeft = q->layoutDirection() == Qt::RightToLeft;
    const QString left = QStringLiteral("arrow-left");
    const QString right = QStringLiteral("arrow-right");
    const QString leftDouble = QStringLiteral("arrow-left-double");
    const QString rightDouble = QStringLiteral("arrow-right-double");
    nextYear->setIcon(rightToLeft ? themeIcon(nextYear, leftDouble, Glyph::PreviousDouble)
                                  : themeIcon(nextYear, rightDouble, Glyph::NextDouble));
    previousYear->setIcon(rightToLeft ? themeIcon(previousYear, rightDouble, Glyph::NextDouble)
                                      : themeIcon(previousYear, leftDouble, Glyph::PreviousDouble));
    nextMonth->setIcon(rightToLeft ? themeIcon(nextMonth, left, Glyph::Previous) : themeIcon(nextMonth, right, Glyph::Next));
    previousMonth->setIcon(rightToLeft ? themeIcon(previousMonth, right, Glyph::Next)
                                       : themeIcon(previousMonth, left, Glyph::Previous));
}

void VexoDatePickerPrivate::showDate(const QDate &date)
{
    const QLocale locale = q->locale();
    lineEdit->setText(locale.toString(date, VexoDateFormat::fullYearFormat(locale, QLocale::ShortFormat)));
    monthButton->setText(locale.standaloneMonthName(date.month(), QLocale::LongFormat));
    fillWeeks(date);
    const QDate firstOfYear(date.year(), 1, 1);
    weekBox->setCurrentIndex((date.dayOfYear() + firstOfYear.dayOfWeek() - 2) / 7);
    yearButton->setText(yearText(locale, date));
}

void VexoDatePickerPrivate::fillWeeks(const QDate &date)
{
    weekBox->clear();
    const int year = date.year();
    QDate day(year, 1, 1);
    const QDate last(year, 12, QDate(year, 12, 1).daysInMonth());
    while (day.isValid() && day <= last) {
        int weekYear = 0;
        const int week = day.weekNumber(&weekYear);
        QString text = QCoreApplication::translate("VexoDatePicker", "Week %1").arg(q->locale().toString(week));
        if (weekYear != year) {
            text += QLatin1Char('*');
        }
        weekBox->addItem(text, day.addDays(date.dayOfWeek() - day.dayOfWeek()));
        // The week of 31 December gets an entry of its own even when it is not 7 days after the last.
        if (day < last && day.daysTo(last) < 7 && last.weekNumber() != week) {
            day = last.addDays(-7);
        }
        day = day.addDays(7);
    }
}

void VexoDatePickerPrivate::setTableDateOrBeep(const QDate &date)
{
    if (!table->setDate(date)) {
        VexoDatesClock::beep();
    }
}

/*!
    \class VexoDatePicker vexodatepicker.h
    \inmodule VexoWidgets
    A compound widget for choosing a date: month and year navigation, the month grid (a VexoDateTable),
    a today button, a line edit for typing a date in the widget's locale and a week list. It holds no
    range: its owners check the dates it gives. Month names and formats follow the widget's locale.
*/

/*!
    A date picker showing today. See the other constructor.
*/
VexoDatePicker::VexoDatePicker(QWidget *parent)
    : VexoDatePicker(VexoDatesClock::currentDate(), parent)
{
}

/*!
    A compound widget for choosing a date: month and year navigation, a month grid, a today button, a
    line edit for typing a date and a week list. It holds no range; owners check the dates they get.
*/
VexoDatePicker::VexoDatePicker(const QDate &date, QWidget *parent)
    : QFrame(parent)
    , d(std::make_unique<VexoDatePickerPrivate>(this))
{
    auto *topLayout = new QVBoxLayout(this);
    topLayout->setSpacing(0);
    topLayout->setContentsMargins(0, 0, 0, 0);

    d->navigationLayout = new QHBoxLayout;
    d->navigationLayout->setSpacing(0);
    d->navigationLayout->setContentsMargins(0, 0, 0, 0);
    topLayout->addLayout(d->navigationLayout);
    d->previousYear = d->makeNavigationButton("previousYearButton");
    d->previousMonth = d->makeNavigationButton("previousMonthButton");
    d->monthButton = d->makeNavigationButton("monthButton");
    d->yearButton = d->makeNavigationButton("yearButton");
    d->yearButton->setCheckable(true);
    d->nextMonth = d->makeNavigationButton("nextMonthButton");
    d->nextYear = d->makeNavigationButton("nextYearButton");
    const int spacing = style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing);
    d->navigationLayout->addStretch();
    d->navigationLayout->addWidget(d->previousYear);
    d->navigationLayout->addWidget(d->previousMonth);
    d->navigationLayout->addSpacing(spacing);
    d->navigationLayout->addWidget(d->monthButton);
    d->navigationLayout->addWidget(d->yearButton);
    d->navigationLayout->addSpacing(spacing);
    d->navigationLayout->addWidget(d->nextMonth);
    d->navigationLayout->addWidget(d->nextYear);
    d->navigationLayout->addStretch();

    d->lineEdit = new QLineEdit(this);
    d->lineEdit->setObjectName(QStringLiteral("lineEdit"));
    d->validator = new VexoDatePickerValidator(this);
    d->table = new VexoDateTable(this);
    d->table->setObjectName(QStringLiteral("dateTable"));
    setFocusProxy(d->table);

    const QFont generalFont = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    d->fontSize = generalFont.pointSize();
    if (d->fontSize == -1) {
        d->fontSize = QFontInfo(generalFont).pointSize();
    }
    ++d->fontSize;

    d->weekBox = new QComboBox(this);
    d->weekBox->setObjectName(QStringLiteral("weekBox"));
    d->weekBox->setFocusPolicy(Qt::NoFocus);
    d->todayButton = new QToolButton(this);
    d->todayButton->setObjectName(QStringLiteral("todayButton"));
    d->todayButton->setIcon(themeIcon(d->todayButton, QStringLiteral("go-jump-today"), VexoDatesLook::Glyph::Today));

    d->nextYear->setToolTip(QCoreApplication::translate("VexoDatePicker", "Next year", "@info:tooltip"));
    d->previousYear->setToolTip(QCoreApplication::translate("VexoDatePicker", "Previous year", "@info:tooltip"));
    d->nextMonth->setToolTip(QCoreApplication::translate("VexoDatePicker", "Next month", "@info:tooltip"));
    d->previousMonth->setToolTip(QCoreApplication::translate("VexoDatePicker", "Previous month", "@info:tooltip"));
    d->weekBox->setToolTip(QCoreApplication::translate("VexoDatePicker", "Select a week", "@info:tooltip"));
    d->monthButton->setToolTip(QCoreApplication::translate("VexoDatePicker", "Select a month", "@info:tooltip"));
    d->yearButton->setToolTip(QCoreApplication::translate("VexoDatePicker", "Select a year", "@info:tooltip"));
    d->todayButton->setToolTip(QCoreApplication::translate("VexoDatePicker", "Select the current day", "@info:tooltip"));
    // The step and today buttons show icons only; assistive technology reads their tool tips as names.
    for (QToolButton *button : {d->nextYear, d->previousYear, d->nextMonth, d->previousMonth, d->todayButton}) {
        button->setAccessibleName(button->toolTip());
    }

    setFontSize(d->fontSize);
    d->lineEdit->setValidator(d->validator);
    d->lineEdit->installEventFilter(this);

    d->updateIcons();

    connect(d->table, &VexoDateTable::dateChanged, this, &VexoDatePicker::dateChangedSlot);
    connect(d->table, &VexoDateTable::tableClicked, this, &VexoDatePicker::tableClickedSlot);
    connect(d->nextMonth, &QToolButton::clicked, this, &VexoDatePicker::monthForwardClicked);
    connect(d->previousMonth, &QToolButton::clicked, this, &VexoDatePicker::monthBackwardClicked);
    connect(d->nextYear, &QToolButton::clicked, this, &VexoDatePicker::yearForwardClicked);
    connect(d->previousYear, &QToolButton::clicked, this, &VexoDatePicker::yearBackwardClicked);
    connect(d->weekBox, &QComboBox::activated, this, &VexoDatePicker::weekSelected);
    connect(d->todayButton, &QToolButton::clicked, this, &VexoDatePicker::todayButtonClicked);
    connect(d->monthButton, &QToolButton::clicked, this, &VexoDatePicker::selectMonthClicked);
    // Queued, so that the year entry's local loop never runs inside the button's own signal: a picker
    // deleted meanwhile would leave the button code running on a dead object.
    connect(d->yearButton, &QToolButton::toggled, this, &VexoDatePicker::selectYearClicked, Qt::QueuedConnection);
    connect(d->lineEdit, &QLineEdit::returnPressed, this, &VexoDatePicker::lineEnterPressed);

    topLayout->addWidget(d->table);
    auto *bottomLayout = new QHBoxLayout;
    bottomLayout->setContentsMargins(0, 0, 0, 0);
    bottomLayout->setSpacing(0);
    topLayout->addLayout(bottomLayout);
    bottomLayout->addWidget(d->todayButton);
    bottomLayout->addWidget(d->lineEdit);
    bottomLayout->addWidget(d->weekBox);

    d->table->setDate(date);
    dateChangedSlot(d->table->date());
}

VexoDatePicker::~VexoDatePicker()
{
    VexoPrivate::deleteChildren(this);
}

/*! \reimp */
// Only forwards: kept so that the public interface stays stable while it does nothing of its own.
QSize VexoDatePicker::sizeHint() const
{
    return QWidget::sizeHint();
}

/*!
    \property VexoDatePicker::date
    The date shown and highlighted; always valid (today by default). Setting an invalid date is refused.
    Notified by dateChanged.
*/

/*!
    Returns the date shown; see the date property.
*/
const QDate &VexoDatePicker::date() const
{
    return d->table->date();
}

/*!
    Shows date; returns false and keeps the current date when date is invalid.
*/
bool VexoDatePicker::setDate(const QDate &date)
{
    return d->table->setDate(date);
}

/*!
    \property VexoDatePicker::closeButton
    Whether the navigation row ends in a button that closes the picker's window. Off by default; no
    change signal.
*/

/*!
    Returns whether the close button is shown; see the closeButton property.
*/
bool VexoDatePicker::hasCloseButton() const
{
    return d->closeButton != nullptr;
}

/*!
    With enable, a button at the end of the navigation row closes the picker's window (for a picker
    shown as a window or pop-up of its own).
*/
void VexoDatePicker::setCloseButton(bool enable)
{
    if (enable == hasCloseButton()) {
        return;
    }
    if (enable) {
        d->closeButton = new QToolButton(this);
        d->closeButton->setObjectName(QStringLiteral("closeButton"));
        d->closeButton->setAutoRaise(true);
        d->navigationLayout->addSpacing(style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing));
        d->navigationLayout->addWidget(d->closeButton);
        d->closeButton->setToolTip(QCoreApplication::translate("VexoDatePicker", "Close", "@action:button"));
        d->closeButton->setIcon(themeIcon(d->closeButton, QStringLiteral("window-close"), VexoDatesLook::Glyph::Close));
        d->closeButton->setAccessibleName(d->closeButton->toolTip());
        // The window is looked up at the click: a picker lent to a menu has moved since.
        connect(d->closeButton, &QToolButton::clicked, this, [this] {
            window()->close();
        });
    } else {
        delete d->closeButton;
        d->closeButton = nullptr;
    }
    updateGeometry();
}

/*!
    \property VexoDatePicker::fontSize
    Point size of the month and year buttons; by default one point larger than the system's general
    font. No change signal.
*/

/*!
    Returns the point size of the month and year buttons; see the fontSize property.
*/
int VexoDatePicker::fontSize() const
{
    return d->fontSize;
}

/*!
    Point size of the month and year buttons; the month button is widened to fit the longest month
    name of the picker's locale.
*/
void VexoDatePicker::setFontSize(int size)
{
    d->fontSize = size;
    for (QToolButton *button : {d->monthButton, d->yearButton}) {
        QFont font = button->font();
        font.setPointSize(size);
        button->setFont(font);
    }
    d->table->setFontSize(size);

    const QFontMetrics metrics(d->monthButton->font());
    QString longest;
    int longestWidth = -1;
    for (int month = 1;; ++month) {
        const QString name = locale().standaloneMonthName(month, QLocale::LongFormat);
        if (name.isNull()) {
            break;
        }
        const int width = metrics.boundingRect(name).width();
        if (width > longestWidth) {
            longestWidth = width;
            longest = name;
        }
    }

    QStyleOptionToolButton option;
    option.initFrom(d->monthButton);
    option.text = longest;
    option.rect.setHeight(metrics.height());
    QSize textSize = metrics.size(Qt::TextShowMnemonic, longest);
    textSize.rwidth() += 2 * metrics.horizontalAdvance(QLatin1Char(' '));
    d->monthButton->setMinimumSize(
        style()->sizeFromContents(QStyle::CT_ToolButton, &option, textSize, d->monthButton));
}

/*!
    \reimp
    Up, Down, Page Up and Page Down in the line edit move the date in the grid; Return on unreadable
    text beeps.
*/
bool VexoDatePicker::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == d->lineEdit && event->type() == QEvent::KeyPress) {
        auto *keyEvent = static_cast<QKeyEvent *>(event);
        switch (keyEvent->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            QApplication::sendEvent(d->table, keyEvent);
            d->table->setFocus();
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // The line edit keeps Return to itself while its validator has no date, so the beep for
            // unreadable text comes from here.
            if (!d->lineEdit->hasAcceptableInput()) {
                lineEnterPressed();
                return true;
            }
            break;
        default:
            break;
        }
    }
    return QFrame::eventFilter(watched, event);
}

/*! \reimp */
// Only forwards: kept so that the public interface stays stable while it does nothing of its own.
void VexoDatePicker::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
}

/*!
    \reimp
    Shows month names and formats anew when the locale changes and mirrors the arrows for a new
    layout direction.
*/
void VexoDatePicker::changeEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::EnabledChange:
        if (isEnabled()) {
            d->table->setFocus();
        }
        break;
    case QEvent::LocaleChange:
        // Month names, week numbers and the typed format belong to the locale: show them anew, and
        // widen the month button for the new names. The date itself did not change.
        setFontSize(d->fontSize);
        d->showDate(d->table->date());
        break;
    case QEvent::LayoutDirectionChange:
        d->updateIcons();
        break;
    default:
        break;
    }
    QFrame::changeEvent(event);
}

/*!
    Shows \a date, the grid's new date, in the buttons, the line edit and the week list, then emits
    dateChanged.
*/
void VexoDatePicker::dateChangedSlot(const QDate &date)
{
    d->showDate(date);
    Q_EMIT dateChanged(date);
}

/*!
    Emits dateSelected with the grid's date, then tableClicked.
*/
void VexoDatePicker::tableClickedSlot()
{
    Q_EMIT dateSelected(d->table->date());
    Q_EMIT tableClicked();
}

/*!
    Moves one month forward (the day clamped to the month's length); beeps when there is no such date.
*/
void VexoDatePicker::monthForwardClicked()
{
    d->setTableDateOrBeep(VexoDateStep::addMonths(d->table->date(), 1));
    d->table->setFocus();
}

/*!
    Moves one month back (the day clamped to the month's length); beeps when there is no such date.
*/
void VexoDatePicker::monthBackwardClicked()
{
    d->setTableDateOrBeep(VexoDateStep::addMonths(d->table->date(), -1));
    d->table->setFocus();
}

/*!
    Moves one year forward (29 February becomes the 28th); beeps when there is no such date.
*/
void VexoDatePicker::yearForwardClicked()
{
    d->setTableDateOrBeep(VexoDateStep::addYears(d->table->date(), 1));
    d->table->setFocus();
}

/*!
    Moves one year back (29 February becomes the 28th); beeps when there is no such date.
*/
void VexoDatePicker::yearBackwardClicked()
{
    d->setTableDateOrBeep(VexoDateStep::addYears(d->table->date(), -1));
    d->table->setFocus();
}

/*!
    Offers the months of the current year in a menu under the month button; the chosen one keeps the
    day where the month has it, else its last day.
*/
void VexoDatePicker::selectMonthClicked()
{
    const QDate date = d->table->date();
    d->table->setFocus();

    QMenu menu(d->monthButton);
    const int months = QCalendar().monthsInYear(date.year());
    QAction *current = nullptr;
    for (int month = 1; month <= months; ++month) {
        QAction *action = menu.addAction(locale().standaloneMonthName(month, QLocale::LongFormat));
        action->setData(month);
        if (month == date.month()) {
            current = action;
        }
    }
    menu.setActiveAction(current);

    const QPointer<VexoDatePicker> self(this);
    QAction *chosen = menu.exec(d->monthButton->mapToGlobal(QPoint(0, 0)), current);
    if (!self || !chosen) {
        return;
    }
    const int month = chosen->data().toInt();
    const int day = qMin(date.day(), QDate(date.year(), month, 1).daysInMonth());
    d->setTableDateOrBeep(QDate(date.year(), month, day));
}

/*!
    When the year button is checked, asks for a year in a pop-up under it and moves there (the day
    clamped to the month's length); Escape or a click outside keeps the date. Unchecks the button after.
*/
void VexoDatePicker::selectYearClicked()
{
    if (!d->yearButton->isChecked()) {
        return;
    }
    const QDate date = d->table->date();
    auto *popup = new VexoPopupFrame(this);
    popup->setObjectName(QStringLiteral("yearPopup"));
    // A pop-up window takes the application's locale; the year is read and shown in the picker's.
    popup->setLocale(locale());
    popup->setLayoutDirection(layoutDirection());
    auto *selector = new VexoDatePickerPrivateYearSelector(date, popup);
    selector->setObjectName(QStringLiteral("yearSelector"));
    selector->resize(selector->sizeHint());
    selector->setYear(date);
    selector->selectAll();
    popup->setMainWidget(selector);
    connect(selector, &VexoDatePickerPrivateYearSelector::closeMe, popup, qOverload<int>(&VexoPopupFrame::close));
    selector->setFocus();

    // The loop below may outlive this picker or the frame (a parent deleting them meanwhile).
    const QPointer<VexoDatePicker> self(this);
    const QPointer<VexoPopupFrame> frame(popup);
    const int result = popup->exec(d->yearButton->mapToGlobal(QPoint(0, d->monthButton->height())));
    if (!self) {
        return;
    }
    if (result && frame) {
        const int year = selector->year();
        const int day = qMin(date.day(), QDate(year, date.month(), 1).daysInMonth());
        d->setTableDateOrBeep(QDate(year, date.month(), day));
    }
    delete frame.data();
    d->yearButton->setChecked(false);
}

/*!
    Unchecks the year button without asking for a year.
*/
void VexoDatePicker::uncheckYearSelector()
{
    d->yearButton->setChecked(false);
    d->yearButton->update();
}

/*!
    Reads the line edit's text as a date: a readable one is emitted as dateEntered and shown, unreadable
    text beeps.
*/
void VexoDatePicker::lineEnterPressed()
{
    const QDate date = d->validator->date(d->lineEdit->text());
    if (!date.isValid()) {
        VexoDatesClock::beep();
        return;
    }
    Q_EMIT dateEntered(date);
    d->table->setDate(date);
    d->table->setFocus();
}

/*!
    Shows today's date.
*/
void VexoDatePicker::todayButtonClicked()
{
    d->table->setDate(VexoDatesClock::currentDate());
    d->table->setFocus();
}

/*!
    Moves to the week at \a index of the week list; beeps when it has no date.
*/
void VexoDatePicker::weekSelected(int index)
{
    d->setTableDateOrBeep(d->weekBox->itemData(index).toDate());
    d->table->setFocus();
}

/*!
    \fn void VexoDatePicker::dateChanged(const QDate &date)
    Emitted whenever the date shown changes, by the user or by setDate(); \a date is the new date.
*/

/*!
    \fn void VexoDatePicker::dateSelected(const QDate &date)
    Emitted when the user picks \a date in the grid, with a click or Return.
*/

/*!
    \fn void VexoDatePicker::dateEntered(const QDate &date)
    Emitted when the user types a readable \a date into the line edit and presses Return.
*/

/*!
    \fn void VexoDatePicker::tableClicked()
    Emitted after dateSelected, when the user picks a date in the grid.
*/
