#include "vexodatetable.h"

#include "vexodatesclock_p.h"
#include "vexodateslook_p.h"
#include "vexodatestep_p.h"
#include "vexolifetime_p.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QHash>
#include <QPointer>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionViewItem>

#include <cmath>
#include <functional>

class VexoDateTablePrivate
{
public:
    explicit VexoDateTablePrivate(VexoDateTable *owner)
        : q(owner)
    {
    }

    void setDateFields(const QDate &newDate);
    void addNavigationAction(const char *name, QKeySequence::StandardKey key,
                             const std::function<QDate(const QDate &)> &step);
    int leadIn() const;
    bool isWorkingDay(int weekday) const;
    void paintCell(QPainter *painter, int row, int column);
    void announceFocus();

    VexoDateTable *const q;
    QDate date = VexoDatesClock::currentDate();
    int firstWeekdayOfMonth = QDate(date.year(), date.month(), 1).dayOfWeek();
    int daysInMonth = date.daysInMonth();
    QSizeF largestCell = QSizeF(0, 0);
    int weekRows = 7;
    int dayColumns = 7;
    bool popupMenuEnabled = false;
    int hoveredCell = -1;
};

void VexoDateTablePrivate::setDateFields(const QDate &newDate)
{
    date = newDate;
    firstWeekdayOfMonth = QDate(date.year(), date.month(), 1).dayOfWeek();
    daysInMonth = date.daysInMonth();
}

void VexoDateTablePrivate::addNavigationAction(const char *name, QKeySequence::StandardKey key,
                                               const std::function<QDate(const QDate &)> &step)
{
    auto *action = new QAction(q);
    action->setObjectName(QLatin1String(name));
    action->setShortcuts(QKeySequence::keyBindings(key));
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(action, &QAction::triggered, q, [this, step] {
        q->setDate(step(date));
    });
    q->addAction(action);
}

// Days of the previous month before day 1; always at least one, so the first row never starts a month.
int VexoDateTablePrivate::leadIn() const
{
    const int firstDayOfWeek = q->locale().firstDayOfWeek();
    const int lead = (firstWeekdayOfMonth - firstDayOfWeek + dayColumns) % dayColumns;
    return lead < 1 ? dayColumns : lead;
}

// The locale's working days need not be one run from first to last (ar_EG lists Sunday after
// Thursday), so membership decides, not the span between the ends.
bool VexoDateTablePrivate::isWorkingDay(int weekday) const
{
    return q->locale().weekdays().contains(Qt::DayOfWeek(weekday));
}

void VexoDateTablePrivate::paintCell(QPainter *painter, int row, int column)
{
    const double cellWidth = double(q->width()) / dayColumns;
    const double cellHeight = double(q->height()) / weekRows;
    QRectF cell(0, 0, cellWidth - 1, cellHeight - 1);
    const double w = cell.width();
    const double h = cell.height();
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    QString text;
    QColor textColor;
    QColor background;
    const QPalette palette = q->palette();
    const QColor roleBackground = palette.color(q->backgroundRole());

    int weekday = column + q->locale().firstDayOfWeek();
    if (weekday > dayColumns) {
        weekday -= dayColumns;
    }

    int index = -1;
    if (row == 0) {
        background = palette.color(QPalette::Window);
        textColor = palette.color(QPalette::WindowText);
        if (!isWorkingDay(weekday)) {
            textColor = VexoDatesLook::weekendColor(textColor, background);
        }
        font.setWeight(QFont::Bold);
        text = q->locale().dayName(weekday, QLocale::ShortFormat);
        painter->setPen(background);
        painter->setBrush(background);
        painter->drawRect(cell);
    } else {
        index = column + dayColumns * (row - 1);
        const QDate cellDate = q->dateForCellIndex(index);
        if (cellDate.isValid()) {
            text = q->locale().toString(cellDate.day());
        }
        if (cellDate.isValid() && cellDate.month() == date.month()) {
            // The selection's own text colour wins, so the current date reads on the highlight; the
            // locale's weekend days are marked before today's colour, today stays bold.
            background = roleBackground;
            textColor = palette.color(q->foregroundRole());
            if (cellDate == VexoDatesClock::currentDate()) {
                font.setWeight(QFont::Bold);
                textColor = palette.color(QPalette::LinkVisited);
            }
            if (!isWorkingDay(cellDate.dayOfWeek())) {
                textColor = VexoDatesLook::weekendColor(palette.color(q->foregroundRole()), background);
            }
            if (cellDate == date) {
                background = palette.color(QPalette::Highlight);
                textColor = palette.color(QPalette::HighlightedText);
            }
        } else {
            background = roleBackground;
            textColor = palette.color(QPalette::Disabled, QPalette::Text);
        }

        const bool marked = background != roleBackground;
        if (marked || index == hoveredCell) {
            QStyleOptionViewItem option;
            option.initFrom(q);
            option.rect = cell.toRect();
            if (marked) {
                option.palette.setBrush(QPalette::Highlight, background);
                option.state |= QStyle::State_Selected;
            }
            if (index == hoveredCell && (option.state & QStyle::State_Enabled)) {
                option.state |= QStyle::State_MouseOver;
            } else {
                option.state &= ~QStyle::State_MouseOver;
            }
            option.showDecorationSelected = true;
            option.viewItemPosition = QStyleOptionViewItem::OnlyOne;
            q->style()->drawPrimitive(QStyle::PE_PanelItemViewItem, &option, painter, q);
        }
    }

    painter->setPen(textColor);
    painter->setFont(font);
    painter->drawText(cell, Qt::AlignCenter, text, &cell);

    if (row == 0) {
        painter->setPen(palette.color(q->foregroundRole()));
        painter->drawLine(QPointF(0, h), QPointF(w, h));
    }

    largestCell.setWidth(qMax(largestCell.width(), cell.width()));
    largestCell.setHeight(qMax(largestCell.height(), cell.height()));
}

namespace
{
constexpr int headerCells = 7;
constexpr int dayCells = 42;

// A cell of the table as assistive technology sees it: the seven weekday headings come first, then the
// 42 days from the top left in reading order. Cells are positions; their names follow the month shown.
class DateCellAccessible : public QAccessibleInterface
{
public:
    DateCellAccessible(VexoDateTable *table, int cell)
        : m_table(table)
        , m_cell(cell)
    {
    }

    bool isValid() const override
    {
        return m_table;
    }

    QObject *object() const override
    {
        return nullptr;
    }

    QWindow *window() const override
    {
        return m_table ? m_table->window()->windowHandle() : nullptr;
    }

    QAccessibleInterface *parent() const override
    {
        return QAccessible::queryAccessibleInterface(m_table);
    }

    QAccessibleInterface *child(int) const override
    {
        return nullptr;
    }

    int childCount() const override
    {
        return 0;
    }

    int indexOfChild(const QAccessibleInterface *) const override
    {
        return -1;
    }

    QAccessibleInterface *childAt(int, int) const override
    {
        return nullptr;
    }

    QString text(QAccessible::Text type) const override
    {
        if (!m_table || type != QAccessible::Name) {
            return QString();
        }
        const QLocale locale = m_table->locale();
        if (m_cell < headerCells) {
            int weekday = locale.firstDayOfWeek() + m_cell;
            if (weekday > 7) {
                weekday -= 7;
            }
            return locale.dayName(weekday, QLocale::LongFormat);
        }
        return locale.toString(date(), QLocale::LongFormat);
    }

    void setText(QAccessible::Text, const QString &) override
    {
    }

    QRect rect() const override
    {
        if (!m_table || m_table->width() <= 0) {
            return QRect();
        }
        const int row = m_cell < headerCells ? 0 : 1 + (m_cell - headerCells) / 7;
        int column = m_cell < headerCells ? m_cell : (m_cell - headerCells) % 7;
        if (m_table->layoutDirection() == Qt::RightToLeft) {
            column = 6 - column;
        }
        const QRect local(column * m_table->width() / 7, row * m_table->height() / 7, m_table->width() / 7,
                          m_table->height() / 7);
        return QRect(m_table->mapToGlobal(local.topLeft()), local.size());
    }

    QAccessible::Role role() const override
    {
        return m_cell < headerCells ? QAccessible::ColumnHeader : QAccessible::Cell;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!m_table) {
            state.invalid = true;
            return state;
        }
        if (m_cell >= headerCells) {
            const QDate shown = date();
            state.focusable = true;
            state.selectable = true;
            state.selected = shown == m_table->date();
            state.focused = state.selected && m_table->hasFocus();
            state.disabled = !m_table->isEnabled() || shown.month() != m_table->date().month();
        }
        state.invisible = !m_table->isVisible();
        return state;
    }

private:
    QDate date() const;

    QPointer<VexoDateTable> m_table;
    const int m_cell;
};

// The table itself: its children are the cells, and the focus is on the cell of the current date.
class DateTableAccessible : public QAccessibleWidget
{
public:
    explicit DateTableAccessible(QWidget *widget)
        : QAccessibleWidget(widget, QAccessible::Table)
    {
    }

    ~DateTableAccessible() override
    {
        for (const QAccessible::Id id : std::as_const(m_cells)) {
            QAccessible::deleteAccessibleInterface(id);
        }
    }

    int childCount() const override
    {
        return headerCells + dayCells;
    }

    QAccessibleInterface *child(int index) const override
    {
        if (index < 0 || index >= childCount()) {
            return nullptr;
        }
        auto it = m_cells.constFind(index);
        if (it == m_cells.constEnd()) {
            auto *cell = new DateCellAccessible(static_cast<VexoDateTable *>(widget()), index);
            it = m_cells.insert(index, QAccessible::registerAccessibleInterface(cell));
        }
        return QAccessible::accessibleInterface(it.value());
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        for (auto it = m_cells.cbegin(); it != m_cells.cend(); ++it) {
            if (QAccessible::accessibleInterface(it.value()) == child) {
                return it.key();
            }
        }
        return -1;
    }

    QAccessibleInterface *childAt(int x, int y) const override
    {
        for (int i = 0; i < childCount(); ++i) {
            QAccessibleInterface *cell = child(i);
            if (cell->rect().contains(x, y)) {
                return cell;
            }
        }
        return nullptr;
    }

    QAccessibleInterface *focusChild() const override
    {
        return widget()->hasFocus() ? child(currentCell(static_cast<const VexoDateTable *>(widget()))) : nullptr;
    }

    static int currentCell(const VexoDateTable *table);

private:
    mutable QHash<int, QAccessible::Id> m_cells;
};

QAccessibleInterface *dateTableAccessibleFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String("VexoDateTable") && object && object->isWidgetType()) {
        return new DateTableAccessible(static_cast<QWidget *>(object));
    }
    return nullptr;
}
}

class VexoDateTableAccess
{
public:
    static QDate dateForCell(const VexoDateTable *table, int index)
    {
        return table->dateForCellIndex(index);
    }
};

// The accessibility helpers are internal: the reference leaves them out.
//! \cond internal
QDate DateCellAccessible::date() const
{
    return VexoDateTableAccess::dateForCell(m_table, m_cell - headerCells);
}

int DateTableAccessible::currentCell(const VexoDateTable *table)
{
    for (int index = 0; index < dayCells; ++index) {
        if (VexoDateTableAccess::dateForCell(table, index) == table->date()) {
            return headerCells + index;
        }
    }
    return -1;
}

//! \endcond

void VexoDateTablePrivate::announceFocus()
{
    if (!q->hasFocus() || !QAccessible::isActive()) {
        return;
    }
    QAccessibleEvent event(q, QAccessible::Focus);
    event.setChild(DateTableAccessible::currentCell(q));
    QAccessible::updateAccessibility(&event);
}

/*!
    \class VexoDateTable vexodatetable.h
    \inmodule VexoWidgets
    The month grid of VexoDatePicker, also usable on its own: the weekday names of the widget's locale
    over six weeks of the current date's month, today in bold and the current date highlighted. Arrow
    keys, +/-, N (today), the mouse wheel (a month per step) and clicks change the date; Return and
    clicks emit tableClicked. It holds no range. It starts on today's date.
*/

/*!
    The month grid of the date picker: one month of the current date under a row of weekday names,
    with today in bold and the current date highlighted. It knows no valid range: its owner checks
    the dates it wants to allow. Starts on today's date.
*/
VexoDateTable::VexoDateTable(QWidget *parent)
    : QWidget(parent)
    , d(std::make_unique<VexoDateTablePrivate>(this))
{
    setFontSize(10);
    setFocusPolicy(Qt::StrongFocus);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);

    d->addNavigationAction("next", QKeySequence::Forward, [](const QDate &date) {
        return VexoDateStep::addMonths(date, 1);
    });
    d->addNavigationAction("prior", QKeySequence::Back, [](const QDate &date) {
        return VexoDateStep::addMonths(date, -1);
    });
    d->addNavigationAction("beginMonth", QKeySequence::MoveToStartOfDocument, [](const QDate &date) {
        return QDate(date.year(), date.month(), 1);
    });
    d->addNavigationAction("endMonth", QKeySequence::MoveToEndOfDocument, [](const QDate &date) {
        return QDate(date.year(), date.month(), date.daysInMonth());
    });
    // The week jumps go to Monday and Sunday whatever the locale's week: they follow the ISO week.
    d->addNavigationAction("beginWeek", QKeySequence::MoveToStartOfLine, [](const QDate &date) {
        return date.addDays(1 - date.dayOfWeek());
    });
    d->addNavigationAction("endWeek", QKeySequence::MoveToEndOfLine, [](const QDate &date) {
        return date.addDays(7 - date.dayOfWeek());
    });

    setAttribute(Qt::WA_Hover);
    setDate(VexoDatesClock::currentDate());

    static const bool accessibleFactoryInstalled = [] {
        QAccessible::installFactory(dateTableAccessibleFactory);
        return true;
    }();
    Q_UNUSED(accessibleFactoryInstalled)
}

VexoDateTable::~VexoDateTable()
{
    VexoPrivate::deleteChildren(this);
}

/*!
    \property VexoDateTable::date
    The current date, which the grid highlights; always valid (today by default). Setting an invalid
    date is refused. Notified by dateChanged.
*/

/*!
    Returns the current date; see the date property.
*/
const QDate &VexoDateTable::date() const
{
    return d->date;
}

/*!
    Makes date the current date and emits dateChanged. Returns false and keeps the current date for an
    invalid date; returns true without a signal when date is already current.
*/
bool VexoDateTable::setDate(const QDate &date)
{
    if (!date.isValid()) {
        return false;
    }
    if (date == d->date) {
        return true;
    }
    d->setDateFields(date);
    Q_EMIT dateChanged(date);
    update();
    d->announceFocus();
    return true;
}

/*!
    \property VexoDateTable::popupMenu
    Whether a right click on a day opens a context menu headed by that date. Off by default; no change
    signal.
*/

/*!
    Returns whether the context menu is on; see the popupMenu property.
*/
bool VexoDateTable::popupMenuEnabled() const
{
    return d->popupMenuEnabled;
}

/*!
    With enable, a right press on a day offers a context menu; aboutToShowContextMenu lets the owner
    fill it.
*/
void VexoDateTable::setPopupMenuEnabled(bool enable)
{
    d->popupMenuEnabled = enable;
}

/*!
    Measures the cells for the size hint from the widget's font. The size itself does not change the
    painting, which always uses the system's general font.
*/
void VexoDateTable::setFontSize(int size)
{
    Q_UNUSED(size)
    const QFontMetricsF metrics(font());
    d->largestCell = QSizeF(0, 0);
    for (int day = 1; day <= 7; ++day) {
        const QRectF rect = metrics.boundingRect(locale().dayName(day, QLocale::ShortFormat));
        d->largestCell.setWidth(qMax(d->largestCell.width(), rect.width()));
        d->largestCell.setHeight(qMax(d->largestCell.height(), rect.height()));
    }
    const QRectF digits = metrics.boundingRect(QStringLiteral("88"));
    d->largestCell.setWidth(qMax(d->largestCell.width() + 2, digits.width()));
    d->largestCell.setHeight(qMax(d->largestCell.height() + 4, digits.height()));
}

/*!
    \reimp
    Seven columns and seven rows of the largest cell that setFontSize() measured.
*/
QSize VexoDateTable::sizeHint() const
{
    if (d->largestCell.width() > 0 && d->largestCell.height() > 0) {
        return QSize(qRound(d->largestCell.width() * d->dayColumns),
                     d->weekRows * qRound(d->largestCell.height() + 2));
    }
    return QSize(-1, -1);
}

/*!
    The date shown in day cell index (0 to 41, from the top left in the reading direction).
*/
QDate VexoDateTable::dateForCellIndex(int index) const
{
    return QDate(d->date.year(), d->date.month(), 1).addDays(index - d->leadIn());
}

/*!
    \reimp
    Tracks the hovered cell and follows locale changes.
*/
bool VexoDateTable::event(QEvent *event)
{
    int hovered = d->hoveredCell;
    if (event->type() == QEvent::HoverMove && width() > 0 && height() > 0) {
        const QPointF pos = static_cast<QHoverEvent *>(event)->position();
        const int row = int(pos.y() * d->weekRows / height());
        int column = int(pos.x() * d->dayColumns / width());
        if (layoutDirection() == Qt::RightToLeft) {
            column = int(d->dayColumns - pos.x() * d->dayColumns / width() - 1);
        }
        hovered = row <= 0 ? -1 : column + d->dayColumns * (row - 1);
    } else if (event->type() == QEvent::HoverLeave) {
        hovered = -1;
    } else if (event->type() == QEvent::LocaleChange) {
        // Day names and the first day of the week come from the locale.
        setFontSize(10);
        updateGeometry();
        update();
    }
    if (hovered != d->hoveredCell) {
        d->hoveredCell = hovered;
        update();
    }
    return QWidget::event(event);
}

/*! \reimp */
void VexoDateTable::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const QRect rect = event->rect();
    const double cellWidth = double(width()) / d->dayColumns;
    const double cellHeight = double(height()) / d->weekRows;
    const int leftColumn = int(std::floor(rect.left() / cellWidth));
    const int rightColumn = qMin(int(std::ceil(rect.right() / cellWidth)), d->dayColumns - 1);
    const int topRow = int(std::floor(rect.top() / cellHeight));
    const int bottomRow = qMin(int(std::ceil(rect.bottom() / cellHeight)), d->weekRows - 1);
    const bool rightToLeft = layoutDirection() == Qt::RightToLeft;
    const QSizeF largestBefore = d->largestCell;

    if (rightToLeft) {
        painter.translate((d->dayColumns - leftColumn - 1) * cellWidth, topRow * cellHeight);
    } else {
        painter.translate(leftColumn * cellWidth, topRow * cellHeight);
    }
    for (int column = leftColumn; column <= rightColumn; ++column) {
        for (int row = topRow; row <= bottomRow; ++row) {
            d->paintCell(&painter, row, column);
            painter.translate(0, cellHeight);
        }
        painter.translate(rightToLeft ? -cellWidth : cellWidth, -(bottomRow - topRow + 1) * cellHeight);
    }
    // Bold headings and long day names can outgrow what the font metrics promised; let the layout
    // know that the hint grew.
    if (d->largestCell != largestBefore) {
        updateGeometry();
    }
}

/*!
    \reimp
    A press on a day makes it current and emits tableClicked; a right press then shows the context menu
    when it is on. A disabled table only beeps.
*/
void VexoDateTable::mousePressEvent(QMouseEvent *event)
{
    if (event->type() != QEvent::MouseButtonPress) {
        return;
    }
    if (!isEnabled()) {
        VexoDatesClock::beep();
        return;
    }
    if (width() <= 0 || height() <= 0) {
        return;
    }
    const QPoint pos = event->position().toPoint();
    const int row = (pos.y() * d->weekRows) / height();
    int column = (pos.x() * d->dayColumns) / width();
    if (layoutDirection() == Qt::RightToLeft) {
        column = d->dayColumns - 1 - column;
    }
    if (row < 1 || column < 0) {
        return;
    }
    const QDate clicked = dateForCellIndex(d->dayColumns * (row - 1) + column);
    setDate(clicked);
    update();
    Q_EMIT tableClicked();

    if (event->button() == Qt::RightButton && d->popupMenuEnabled) {
        auto *menu = new QMenu;
        // The menu belongs to nobody once shown; hiding it is the end of its life.
        connect(menu, &QMenu::aboutToHide, menu, &QObject::deleteLater);
        menu->addSection(locale().toString(d->date, QLocale::LongFormat));
        Q_EMIT aboutToShowContextMenu(menu, clicked);
        menu->popup(event->globalPosition().toPoint());
    }
}

/*!
    \reimp
    One month per wheel step, back when turned away from the user.
*/
void VexoDateTable::wheelEvent(QWheelEvent *event)
{
    const int months = -(event->angleDelta().y() / 120);
    setDate(VexoDateStep::addMonths(d->date, months));
    event->accept();
}

/*!
    \reimp
    Moves the date by keys; Escape is left to the parent, other plain keys beep.
*/
void VexoDateTable::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Up:
        setDate(d->date.addDays(-d->dayColumns));
        break;
    case Qt::Key_Down:
        setDate(d->date.addDays(d->dayColumns));
        break;
    case Qt::Key_Left:
    case Qt::Key_Minus:
        setDate(d->date.addDays(-1));
        break;
    case Qt::Key_Right:
    case Qt::Key_Plus:
        setDate(d->date.addDays(1));
        break;
    case Qt::Key_N:
        setDate(VexoDatesClock::currentDate());
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        Q_EMIT tableClicked();
        break;
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Meta:
    case Qt::Key_Alt:
        break;
    case Qt::Key_Escape:
        // Left to the window or menu around the table, which closes on it.
        event->ignore();
        break;
    default:
        if (!event->modifiers()) {
            VexoDatesClock::beep();
        }
        break;
    }
}

/*! \reimp */
// Assistive technology is told which cell has the focus: the one of the current date.
void VexoDateTable::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    d->announceFocus();
}

/*! \reimp */
// Only forwards: kept so that the public interface stays stable while it does nothing of its own.
void VexoDateTable::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
}

/*!
    \fn void VexoDateTable::dateChanged(const QDate &date)
    Emitted whenever the current date changes, by the user or by setDate(); \a date is the new date.
*/

/*!
    \fn void VexoDateTable::tableClicked()
    Emitted when the user picks a day: a click on a day cell, or Return.
*/

/*!
    \fn void VexoDateTable::aboutToShowContextMenu(QMenu *menu, const QDate &date)
    Emitted before the context menu of a right click on \a date opens, so the owner can add actions to
    \a menu. The menu deletes itself once hidden: keep no pointer to it.
*/
