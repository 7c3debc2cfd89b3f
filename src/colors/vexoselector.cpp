#include "vexoselector.h"

#include "vexocolorsaccessible_p.h"
#include "vexolifetime_p.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QWheelEvent>

#include <algorithm>

namespace
{
constexpr int ArrowSize = 5;
}

class VexoSelectorPrivate
{
public:
    explicit VexoSelectorPrivate(VexoSelector *owner)
        : q(owner)
    {
    }

    int frameWidth() const { return q->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, q); }
    bool mirrored() const { return q->orientation() == Qt::Horizontal && q->isRightToLeft(); }
    // Horizontal selectors run from the right in a right-to-left layout, as sliders do.
    int mirroredX(int x) const { return mirrored() ? q->width() - 1 - x : x; }
    QPoint arrowPosition(int value) const;
    void moveTo(const QPointF &position);

    VexoSelector *const q;
    bool indent = true;
    QStyle::PrimitiveElement arrowElement = QStyle::PE_IndicatorArrowLeft;
};

QPoint VexoSelectorPrivate::arrowPosition(int value) const
{
    const int iw = std::max(frameWidth(), ArrowSize);
    const qint64 range = qint64(q->maximum()) - q->minimum();
    const bool vertical = q->orientation() == Qt::Vertical;
    const qint64 span = vertical ? q->height() - 2 * iw - 1 : q->width() - 2 * iw - 1;
    const qint64 offset = range == 0 ? 0 : span * (qint64(value) - q->minimum()) / range;
    if (vertical) {
        const int x = arrowElement == QStyle::PE_IndicatorArrowRight ? 0 : q->width() - ArrowSize;
        return QPoint(x, int(q->height() - iw - 1 - offset));
    }
    const int y = arrowElement == QStyle::PE_IndicatorArrowDown ? 0 : q->height() - ArrowSize;
    return QPoint(mirroredX(int(iw + offset)), y);
}

void VexoSelectorPrivate::moveTo(const QPointF &position)
{
    const QPoint pos = position.toPoint();
    const int iw = std::max(frameWidth(), ArrowSize);
    const qint64 range = qint64(q->maximum()) - q->minimum();
    // Products of range and pixels overflow an int for wide ranges; a widget thinner than its
    // margins has no pixel to map, and the move is skipped.
    qint64 value = 0;
    if (q->orientation() == Qt::Vertical) {
        const int span = q->height() - 2 * iw;
        if (span <= 0) {
            return;
        }
        value = range * (q->height() - pos.y() - iw) / span + q->minimum();
    } else {
        const int span = q->width() - 2 * iw;
        if (span <= 0) {
            return;
        }
        value = range * (mirroredX(pos.x()) - iw) / span + q->minimum();
    }
    q->setValue(int(std::clamp<qint64>(value, q->minimum(), q->maximum())));
    q->update();
}

/*!
    \class VexoSelector
    A one-dimensional value selector: a slider whose groove is a painted area that subclasses fill
    through drawContents(), with a small arrow along one edge marking the current value. Range,
    value, steps, the keyboard and the value signals are those of QAbstractSlider; a click or a drag
    in the widget sets the value under the pointer, a wheel notch steps it by 1. In a right-to-left
    layout a horizontal selector runs from the right.
*/

/*!
    Makes a selector owned by \a parent. This constructor makes a horizontal selector that keeps the left-pointing arrow element, so its
    contents leave room for the arrow at the top; see setArrowDirection().
*/
VexoSelector::VexoSelector(QWidget *parent)
    : VexoSelector(Qt::Horizontal, parent)
{
    d->arrowElement = QStyle::PE_IndicatorArrowLeft;
}

/*!
    Makes a selector of orientation \a o. A horizontal one gets the up-pointing arrow below its
    contents, a vertical one the left-pointing arrow right of them. The selector takes focus by tab,
    click and wheel, so its value can be stepped with the keyboard.
*/
VexoSelector::VexoSelector(Qt::Orientation o, QWidget *parent)
    : QAbstractSlider(parent)
    , d(std::make_unique<VexoSelectorPrivate>(this))
{
    VexoColorsAccessible::ensureFactory();
    setOrientation(o);
    setFocusPolicy(Qt::WheelFocus);
    if (o == Qt::Horizontal) {
        setArrowDirection(Qt::UpArrow);
    }
}

/*!
    Destroys the selector.
*/
VexoSelector::~VexoSelector()
{
    VexoPrivate::deleteChildren(this);
}

/*!
    \property VexoSelector::minValue
    The smallest value, the slider's minimum (0 by default). The base's rangeChanged() reports
    changes.
*/

/*!
    \property VexoSelector::maxValue
    The largest value, the slider's maximum (99 by default). The base's rangeChanged() reports
    changes.
*/

/*!
    \property VexoSelector::indent
    Whether a sunken frame is painted around the contents; true by default. Setting it does not
    repaint by itself. It has no change signal.
*/

/*!
    \property VexoSelector::arrowDirection
    The direction of the arrow that marks the value: Qt::UpArrow for a horizontal selector made with
    an orientation, Qt::LeftArrow for one made with the parent-only constructor and for a vertical
    one. setArrowDirection() tells how the other directions map; Qt::NoArrow is ignored. It has no
    change signal.
*/

/*!
    Sets whether a sunken frame is painted around the contents (true by default). Without it the
    contents reach up to the arrow's margin. Does not repaint by itself.
*/
void VexoSelector::setIndent(bool i)
{
    d->indent = i;
}

/*!
    Whether a sunken frame is painted around the contents.
*/
bool VexoSelector::indent() const
{
    return d->indent;
}

/*!
    Chooses the arrow that marks the value. A horizontal selector takes Qt::UpArrow (the arrow below
    the contents, pointing up at them) or Qt::DownArrow (above them); Qt::LeftArrow and
    Qt::RightArrow become down and up. A vertical one takes Qt::LeftArrow (the arrow right of the
    contents) or Qt::RightArrow (left of them); Qt::UpArrow and Qt::DownArrow become left and right.
    Qt::NoArrow changes nothing.
*/
void VexoSelector::setArrowDirection(Qt::ArrowType direction)
{
    const bool horizontal = orientation() == Qt::Horizontal;
    switch (direction) {
    case Qt::UpArrow:
        d->arrowElement = horizontal ? QStyle::PE_IndicatorArrowUp : QStyle::PE_IndicatorArrowLeft;
        break;
    case Qt::DownArrow:
        d->arrowElement = horizontal ? QStyle::PE_IndicatorArrowDown : QStyle::PE_IndicatorArrowRight;
        break;
    case Qt::LeftArrow:
        d->arrowElement = horizontal ? QStyle::PE_IndicatorArrowDown : QStyle::PE_IndicatorArrowLeft;
        break;
    case Qt::RightArrow:
        d->arrowElement = horizontal ? QStyle::PE_IndicatorArrowUp : QStyle::PE_IndicatorArrowRight;
        break;
    case Qt::NoArrow:
        break;
    }
    update();
}

/*!
    The direction of the arrow element in use; Qt::LeftArrow for the element a horizontal selector
    made with the parent-only constructor keeps.
*/
Qt::ArrowType VexoSelector::arrowDirection() const
{
    switch (d->arrowElement) {
    case QStyle::PE_IndicatorArrowDown:
        return Qt::DownArrow;
    case QStyle::PE_IndicatorArrowRight:
        return Qt::RightArrow;
    case QStyle::PE_IndicatorArrowUp:
        return Qt::UpArrow;
    default:
        return Qt::LeftArrow;
    }
}

/*!
    The area that drawContents() fills, in widget coordinates: the widget less the frame (when
    indent() is set) and less the 5 pixels of the arrow on its side. Along the value axis the margin
    is at least the arrow size, so the arrow can mark both ends.
*/
QRect VexoSelector::contentsRect() const
{
    const int w = d->indent ? d->frameWidth() : 0;
    const int iw = std::max(w, ArrowSize);
    if (orientation() == Qt::Vertical) {
        const int x = d->arrowElement == QStyle::PE_IndicatorArrowRight ? w + ArrowSize : w;
        return QRect(x, iw, width() - 2 * w - ArrowSize, height() - 2 * iw);
    }
    const int y = d->arrowElement == QStyle::PE_IndicatorArrowUp ? w : w + ArrowSize;
    return QRect(iw, y, width() - 2 * iw, height() - 2 * w - ArrowSize);
}

/*!
    A selector about 100 pixels long and 20 pixels across its contents, turned to its orientation.
*/
QSize VexoSelector::sizeHint() const
{
    const int w = d->frameWidth();
    const QSize size(100 + 2 * std::max(w, ArrowSize), 20 + 2 * w + ArrowSize);
    return orientation() == Qt::Horizontal ? size : size.transposed();
}

/*!
    Room for the margins and a few pixels of contents, so that the mouse always has pixels to map.
*/
QSize VexoSelector::minimumSizeHint() const
{
    const int w = d->frameWidth();
    const QSize size(10 + 2 * std::max(w, ArrowSize), 5 + 2 * w + ArrowSize);
    return orientation() == Qt::Horizontal ? size : size.transposed();
}

/*!
    Paints the frame (when indent() is set), then the contents through drawContents(), then the
    arrow at the current value through drawArrow(), and a focus frame while the selector has focus.
*/
void VexoSelector::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    const int w = d->frameWidth();
    // The frame hugs the contents, on whichever side the arrow leaves them.
    const QRect frameRect = contentsRect().adjusted(-w, -w, w, w);
    if (d->indent) {
        QStyleOptionFrame option;
        option.initFrom(this);
        option.state = QStyle::State_Sunken;
        option.lineWidth = w;
        option.rect = frameRect;
        const QBrush oldBrush = painter.brush();
        painter.setBrush(Qt::NoBrush);
        style()->drawPrimitive(QStyle::PE_Frame, &option, &painter, this);
        painter.setBrush(oldBrush);
    }
    drawContents(&painter);
    drawArrow(&painter, d->arrowPosition(value()));
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = frameRect;
        focus.backgroundColor = palette().color(QPalette::Window);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

/*!
    Holds the slider down and sets the value under the pointer.
*/
void VexoSelector::mousePressEvent(QMouseEvent *event)
{
    setSliderDown(true);
    d->moveTo(event->position());
}

/*!
    Sets the value under the pointer while a button is held.
*/
void VexoSelector::mouseMoveEvent(QMouseEvent *event)
{
    d->moveTo(event->position());
}

/*!
    Sets the value under the pointer and releases the slider.
*/
void VexoSelector::mouseReleaseEvent(QMouseEvent *event)
{
    d->moveTo(event->position());
    setSliderDown(false);
}

/*!
    Steps the value by one per notch of the vertical wheel, upwards increasing it.
*/
void VexoSelector::wheelEvent(QWheelEvent *event)
{
    const qint64 target = qint64(value()) + event->angleDelta().y() / 120;
    setSliderDown(true);
    setValue(int(std::clamp<qint64>(target, minimum(), maximum())));
    setSliderDown(false);
    event->accept();
}

/*!
    Fills contentsRect() with what the selector offers; does nothing here. \a painter is the
    widget's painter, owned by the caller.
*/
void VexoSelector::drawContents(QPainter *painter)
{
    Q_UNUSED(painter)
}

/*!
    Draws the style's arrow of 5 x 5 pixels at \a pos (its tip row or column centred there) in the
    palette's button text colour. \a pos is where the current value lies along the arrow's edge.
*/
void VexoSelector::drawArrow(QPainter *painter, const QPoint &pos)
{
    const QColor color = palette().color(QPalette::ButtonText);
    painter->setPen(QPen(color));
    painter->setBrush(color);
    QStyleOption option;
    option.initFrom(this);
    option.state &= ~QStyle::State_HasFocus;
    if (orientation() == Qt::Vertical) {
        option.rect = QRect(pos.x(), pos.y() - 2, ArrowSize, ArrowSize);
    } else {
        option.rect = QRect(pos.x() - 2, pos.y(), ArrowSize, ArrowSize);
    }
    style()->drawPrimitive(d->arrowElement, &option, painter, this);
}
