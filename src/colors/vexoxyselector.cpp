#include "vexoxyselector.h"

#include "vexocolorsaccessible_p.h"
#include "vexolifetime_p.h"
#include "vexowidgets_debug.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QWheelEvent>

#include <algorithm>

class VexoXYSelectorPrivate
{
public:
    explicit VexoXYSelectorPrivate(VexoXYSelector *owner)
        : q(owner)
    {
    }

    int frameWidth() const { return q->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, q); }
    // A widget no wider or taller than its frame has no pixel to map a value to.
    bool canMap() const
    {
        const int w = frameWidth();
        return q->width() - 2 * w > 0 && q->height() - 2 * w > 0;
    }
    void placeMarker(qint64 xp, qint64 yp);
    void userSetValues(qint64 x, qint64 y);
    void moveTo(const QPointF &position);

    VexoXYSelector *const q;
    int markerX = 0;
    int markerY = 0;
    int xValue = 0;
    int yValue = 0;
    int minimumX = 0;
    int maximumX = 100;
    int minimumY = 0;
    int maximumY = 100;
    QColor markerColor = Qt::white;
    // The size the marker was placed for: rendering a hidden widget sends resize events without
    // any change of size, and those must not undo a placement.
    QSize placedFor;
};

void VexoXYSelectorPrivate::placeMarker(qint64 xp, qint64 yp)
{
    const int w = frameWidth();
    // On a widget thinner than two frames the upper bound would fall below the lower one.
    markerX = int(std::clamp<qint64>(xp, w, std::max(w, q->width() - w)));
    markerY = int(std::clamp<qint64>(yp, w, std::max(w, q->height() - w)));
    placedFor = q->size();
    q->update();
}

void VexoXYSelectorPrivate::userSetValues(qint64 x, qint64 y)
{
    q->setValues(int(std::clamp<qint64>(x, minimumX, maximumX)), int(std::clamp<qint64>(y, minimumY, maximumY)));
    Q_EMIT q->valueChanged(xValue, yValue);
}

void VexoXYSelectorPrivate::moveTo(const QPointF &position)
{
    if (!canMap()) {
        return;
    }
    const QPoint pos = position.toPoint();
    int x = 0;
    int y = 0;
    // valuesFromPosition() takes widget coordinates and allows for the frame itself.
    q->valuesFromPosition(pos.x(), pos.y(), x, y);
    userSetValues(x, y);
}

/*!
    \class VexoXYSelector
    A two-dimensional value selector: a framed area that subclasses fill through drawContents(), with
    a circular marker at the current x and y values. x grows to the right, y upwards. A click or drag
    sets both values to those under the pointer, the wheel steps them by one per notch, and the arrow
    keys step them by one (Page Up and Page Down by a tenth of the y range, Home and End put x at its
    ends); each of these emits valueChanged(). The default range is 0 to 100 on both axes, both values
    start at 0, and the marker is white.
*/

/*!
    Makes a selector owned by \a parent; it takes focus by tab, click and wheel.
*/
VexoXYSelector::VexoXYSelector(QWidget *parent)
    : QWidget(parent)
    , d(std::make_unique<VexoXYSelectorPrivate>(this))
{
    VexoColorsAccessible::ensureFactory();
    setFocusPolicy(Qt::WheelFocus);
    d->markerX = d->frameWidth();
    d->markerY = d->frameWidth();
}

/*!
    Destroys the selector.
*/
VexoXYSelector::~VexoXYSelector()
{
    VexoPrivate::deleteChildren(this);
}

/*!
    \property VexoXYSelector::xValue
    The x value, clamped to the x range when set; 0 by default. Setting it emits nothing;
    valueChanged() reports the user's changes.
*/

/*!
    \property VexoXYSelector::yValue
    The y value, clamped to the y range when set; 0 by default. Setting it emits nothing;
    valueChanged() reports the user's changes.
*/

/*!
    \fn void VexoXYSelector::valueChanged(int x, int y)
    Emitted with the values \a x and \a y after the user moved the marker with the mouse, the wheel
    or the keyboard, even where clamping left them as they were. setValues() does not emit it.
*/

/*!
    Sets the x value to \a xPos and the y value to \a yPos, each clamped to its range, and moves the
    marker there. Emits no signal.
*/
void VexoXYSelector::setValues(int xPos, int yPos)
{
    d->xValue = std::clamp(xPos, d->minimumX, d->maximumX);
    d->yValue = std::clamp(yPos, d->minimumY, d->maximumY);
    const int w = d->frameWidth();
    const qint64 xp = w + qint64(width() - 2 * w) * (qint64(d->xValue) - d->minimumX) / (qint64(d->maximumX) - d->minimumX);
    const qint64 yp = height() - w
        - qint64(height() - 2 * w) * (qint64(d->yValue) - d->minimumY) / (qint64(d->maximumY) - d->minimumY);
    d->placeMarker(xp, yp);
    if (QAccessible::isActive()) {
        QAccessibleValueChangeEvent event(this, QStringLiteral("%1, %2").arg(d->xValue).arg(d->yValue));
        QAccessible::updateAccessibility(&event);
    }
}

/*!
    Sets the x value, keeping the y value; see setValues().
*/
void VexoXYSelector::setXValue(int xPos)
{
    setValues(xPos, d->yValue);
}

/*!
    Sets the y value, keeping the x value; see setValues().
*/
void VexoXYSelector::setYValue(int yPos)
{
    setValues(d->xValue, yPos);
}

/*!
    The x value (0 by default).
*/
int VexoXYSelector::xValue() const
{
    return d->xValue;
}

/*!
    The y value (0 by default).
*/
int VexoXYSelector::yValue() const
{
    return d->yValue;
}

/*!
    Sets the x range to \a minX ... \a maxX and the y range to \a minY ... \a maxY, and puts the marker
    at the top-left corner; the values are neither clamped nor moved until they are next set. An
    empty or reversed range on either axis (a minimum equal to or above its maximum) is refused with a
    warning and changes nothing.
*/
void VexoXYSelector::setRange(int minX, int minY, int maxX, int maxY)
{
    if (maxX == minX) {
        qCWarning(VEXOWIDGETS_LOG) << "VexoXYSelector::setRange invalid range: " << maxX << " == " << minX << " (for X) ";
        return;
    }
    if (minX > maxX) {
        qCWarning(VEXOWIDGETS_LOG) << "VexoXYSelector::setRange invalid range: " << minX << " > " << maxX << " (for X) ";
        return;
    }
    if (maxY == minY) {
        qCWarning(VEXOWIDGETS_LOG) << "VexoXYSelector::setRange invalid range: " << maxY << " == " << minY << " (for Y) ";
        return;
    }
    if (minY > maxY) {
        qCWarning(VEXOWIDGETS_LOG) << "VexoXYSelector::setRange invalid range: " << minY << " > " << maxY << " (for Y) ";
        return;
    }
    d->minimumX = minX;
    d->minimumY = minY;
    d->maximumX = maxX;
    d->maximumY = maxY;
    const int w = d->frameWidth();
    d->placeMarker(w, w);
}

/*!
    Sets the colour of the marker (white by default). Does not repaint by itself.
*/
void VexoXYSelector::setMarkerColor(const QColor &col)
{
    d->markerColor = col;
}

/*!
    The area that drawContents() fills: the widget less the style's frame width on each side.
*/
QRect VexoXYSelector::contentsRect() const
{
    const int w = d->frameWidth();
    return QRect(w, w, width() - 2 * w, height() - 2 * w);
}

/*!
    Twice the frame width in both directions.
*/
QSize VexoXYSelector::minimumSizeHint() const
{
    const int w = d->frameWidth();
    return QSize(2 * w, 2 * w);
}

/*!
    Stores in \a xVal and \a yVal the values at the widget position (\a x, \a y), each clamped to its
    range; y grows upwards. On a widget too small to hold any contents they get the current values.
*/
void VexoXYSelector::valuesFromPosition(int x, int y, int &xVal, int &yVal) const
{
    if (!d->canMap()) {
        xVal = d->xValue;
        yVal = d->yValue;
        return;
    }
    const int w = d->frameWidth();
    const qint64 xRange = qint64(d->maximumX) - d->minimumX;
    const qint64 yRange = qint64(d->maximumY) - d->minimumY;
    const qint64 xv = d->minimumX + xRange * (qint64(x) - w) / (width() - 2 * w);
    const qint64 yv = d->maximumY - yRange * (qint64(y) - w) / (height() - 2 * w);
    xVal = int(std::clamp<qint64>(xv, d->minimumX, d->maximumX));
    yVal = int(std::clamp<qint64>(yv, d->minimumY, d->maximumY));
}

/*!
    Fills contentsRect() with what the selector offers; does nothing here. \a painter is the
    widget's painter, owned by the caller.
*/
void VexoXYSelector::drawContents(QPainter *painter)
{
    Q_UNUSED(painter)
}

/*!
    Draws the marker, a circle of 8 pixels across in the marker colour, centred at (\a xp, \a yp).
*/
void VexoXYSelector::drawMarker(QPainter *painter, int xp, int yp)
{
    painter->setPen(QPen(d->markerColor));
    painter->setBrush(Qt::NoBrush);
    painter->drawEllipse(xp - 4, yp - 4, 8, 8);
}

/*!
    Paints the contents through drawContents(), the marker through drawMarker() and the frame over
    them, highlighted by the style's focus frame while the selector has focus.
*/
void VexoXYSelector::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    QStyleOptionFrame option;
    option.initFrom(this);
    option.state |= QStyle::State_Sunken;
    option.lineWidth = d->frameWidth();
    drawContents(&painter);
    drawMarker(&painter, d->markerX, d->markerY);
    style()->drawPrimitive(QStyle::PE_Frame, &option, &painter, this);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.backgroundColor = palette().color(QPalette::Window);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

/*!
    Sets the values under the pointer and emits valueChanged().
*/
void VexoXYSelector::mousePressEvent(QMouseEvent *event)
{
    d->moveTo(event->position());
}

/*!
    Sets the values under the pointer while a button is held and emits valueChanged().
*/
void VexoXYSelector::mouseMoveEvent(QMouseEvent *event)
{
    d->moveTo(event->position());
}

/*!
    Steps x by the horizontal and y by the vertical wheel notches (one per notch, up and right
    increasing) and emits valueChanged().
*/
void VexoXYSelector::wheelEvent(QWheelEvent *event)
{
    const QPoint delta = event->angleDelta();
    d->userSetValues(qint64(d->xValue) + delta.x() / 120, qint64(d->yValue) + delta.y() / 120);
    event->accept();
}

/*!
    The keyboard's way to what the mouse does: the arrow keys step a value by one, Page Up and Page
    Down step y by a tenth of its range, Home and End put x at its minimum and maximum. Each emits
    valueChanged(); other keys go to QWidget.
*/
void VexoXYSelector::keyPressEvent(QKeyEvent *event)
{
    const qint64 x = d->xValue;
    const qint64 y = d->yValue;
    const qint64 page = std::max<qint64>(1, (qint64(d->maximumY) - d->minimumY) / 10);
    switch (event->key()) {
    case Qt::Key_Left:
        d->userSetValues(x - 1, y);
        break;
    case Qt::Key_Right:
        d->userSetValues(x + 1, y);
        break;
    case Qt::Key_Up:
        d->userSetValues(x, y + 1);
        break;
    case Qt::Key_Down:
        d->userSetValues(x, y - 1);
        break;
    case Qt::Key_PageUp:
        d->userSetValues(x, y + page);
        break;
    case Qt::Key_PageDown:
        d->userSetValues(x, y - page);
        break;
    case Qt::Key_Home:
        d->userSetValues(d->minimumX, y);
        break;
    case Qt::Key_End:
        d->userSetValues(d->maximumX, y);
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

/*!
    Keeps the marker on the values when the widget's size changes.
*/
void VexoXYSelector::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (size() != d->placedFor) {
        setValues(d->xValue, d->yValue);
    }
}
