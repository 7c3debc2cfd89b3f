#include "vexogradientselector.h"

#include "vexocolorhelpers_p.h"
#include "vexolifetime_p.h"
#include "vexowidgets_debug.h"

#include <QLinearGradient>
#include <QPainter>

#include <cmath>

class VexoGradientSelectorPrivate
{
public:
    // A new gradient runs from black to white.
    QLinearGradient gradient;
    QString firstText;
    QString secondText;
};

/*!
    \class VexoGradientSelector
    A VexoSelector whose contents are a linear colour gradient, from the first colour at the start
    (left, or top when vertical) to the second at the end, with an optional text at each end drawn in
    black or white, whichever stands out against that end's colour. Translucent colours show a
    chessboard through them. A new selector runs from black to white without texts.
*/

/*!
    Makes a horizontal selector owned by \a parent; see VexoSelector's constructors for the arrow.
*/
VexoGradientSelector::VexoGradientSelector(QWidget *parent)
    : VexoSelector(parent)
    , d(std::make_unique<VexoGradientSelectorPrivate>())
{
}

/*!
    Makes a selector of orientation \a o.
*/
VexoGradientSelector::VexoGradientSelector(Qt::Orientation o, QWidget *parent)
    : VexoSelector(o, parent)
    , d(std::make_unique<VexoGradientSelectorPrivate>())
{
}

/*!
    Destroys the selector.
*/
VexoGradientSelector::~VexoGradientSelector()
{
    VexoPrivate::deleteChildren(this);
}

/*!
    Replaces the gradient's stops by \a stops: positions from 0 (start) to 1 (end), each with its
    colour. A stop outside that range, or not a number, is refused with a warning and left out.
    Repaints.
*/
void VexoGradientSelector::setStops(const QList<std::pair<double, QColor>> &stops)
{
    QGradientStops accepted;
    accepted.reserve(stops.size());
    for (const auto &stop : stops) {
        if (std::isnan(stop.first) || stop.first < 0.0 || stop.first > 1.0) {
            qCWarning(VEXOWIDGETS_LOG) << "VexoGradientSelector::setStops: stop position" << stop.first
                                       << "is outside 0 to 1, left out";
            continue;
        }
        accepted.append(stop);
    }
    d->gradient.setStops(accepted);
    update();
}

/*!
    The gradient's stops, sorted by position.
*/
QList<std::pair<double, QColor>> VexoGradientSelector::stops() const
{
    return d->gradient.stops();
}

/*!
    Sets the colour at the start to \a col1 and at the end to \a col2, keeping stops between them.
    Repaints.
*/
void VexoGradientSelector::setColors(const QColor &col1, const QColor &col2)
{
    d->gradient.setColorAt(0.0, col1);
    d->gradient.setColorAt(1.0, col2);
    update();
}

/*!
    \property VexoGradientSelector::firstColor
    The colour at the start of the gradient (left, or top when vertical; right in a right-to-left
    horizontal layout); black by default. Reads an invalid colour when there are no stops. It has no
    change signal.
*/

/*!
    \property VexoGradientSelector::secondColor
    The colour at the end of the gradient; white by default. Reads an invalid colour when there are
    no stops. It has no change signal.
*/

/*!
    \property VexoGradientSelector::firstText
    The text drawn at the start of the gradient; empty (not drawn) by default. It has no change
    signal.
*/

/*!
    \property VexoGradientSelector::secondText
    The text drawn at the end of the gradient; empty (not drawn) by default. It has no change
    signal.
*/

/*!
    Sets the colour at the start of the gradient. Repaints.
*/
void VexoGradientSelector::setFirstColor(const QColor &col)
{
    d->gradient.setColorAt(0.0, col);
    update();
}

/*!
    Sets the colour at the end of the gradient. Repaints.
*/
void VexoGradientSelector::setSecondColor(const QColor &col)
{
    d->gradient.setColorAt(1.0, col);
    update();
}

/*!
    The colour of the first stop; an invalid colour when there are no stops.
*/
QColor VexoGradientSelector::firstColor() const
{
    const QGradientStops stops = d->gradient.stops();
    return stops.isEmpty() ? QColor() : stops.constFirst().second;
}

/*!
    The colour of the last stop; an invalid colour when there are no stops.
*/
QColor VexoGradientSelector::secondColor() const
{
    const QGradientStops stops = d->gradient.stops();
    return stops.isEmpty() ? QColor() : stops.constLast().second;
}

/*!
    Sets the text at the start to \a t1 and at the end to \a t2; empty texts are not drawn. Repaints.
*/
void VexoGradientSelector::setText(const QString &t1, const QString &t2)
{
    d->firstText = t1;
    d->secondText = t2;
    update();
}

/*!
    Sets the text at the start of the gradient. Repaints.
*/
void VexoGradientSelector::setFirstText(const QString &t)
{
    d->firstText = t;
    update();
}

/*!
    Sets the text at the end of the gradient. Repaints.
*/
void VexoGradientSelector::setSecondText(const QString &t)
{
    d->secondText = t;
    update();
}

/*!
    The text at the start of the gradient (empty by default).
*/
QString VexoGradientSelector::firstText() const
{
    return d->firstText;
}

/*!
    The text at the end of the gradient (empty by default).
*/
QString VexoGradientSelector::secondText() const
{
    return d->secondText;
}

/*!
    The selector's size hint.
*/
QSize VexoGradientSelector::minimumSize() const
{
    return sizeHint();
}

/*!
    Fills contentsRect() with the gradient, over a chessboard when a colour is translucent, and draws
    the texts. A horizontal gradient in a right-to-left layout starts at the right, with the first
    text there.
*/
void VexoGradientSelector::drawContents(QPainter *painter)
{
    const QRect rect = contentsRect();
    const bool vertical = orientation() == Qt::Vertical;
    const bool mirrored = !vertical && isRightToLeft();
    if (vertical) {
        d->gradient.setStart(rect.topLeft());
        d->gradient.setFinalStop(rect.bottomLeft());
    } else if (mirrored) {
        d->gradient.setStart(rect.topRight());
        d->gradient.setFinalStop(rect.topLeft());
    } else {
        d->gradient.setStart(rect.topLeft());
        d->gradient.setFinalStop(rect.topRight());
    }
    const QBrush brush(d->gradient);
    if (!brush.isOpaque()) {
        VexoColorHelpers::fillChessboard(painter, rect);
    }
    painter->fillRect(rect, brush);

    // The texts stand on the gradient itself, so their colour follows its ends, not the palette.
    const auto penFor = [](const QColor &color) {
        return QPen(qGray(color.rgb()) > 180 ? Qt::black : Qt::white);
    };
    const QFontMetrics metrics = painter->fontMetrics();
    if (vertical) {
        painter->setPen(penFor(firstColor()));
        painter->drawText(rect.left() + (rect.width() - metrics.horizontalAdvance(d->secondText)) / 2,
                          rect.top() + metrics.ascent() + 2, d->secondText);
        painter->setPen(penFor(secondColor()));
        painter->drawText(rect.left() + (rect.width() - metrics.horizontalAdvance(d->firstText)) / 2,
                          rect.bottom() - metrics.descent() - 2, d->firstText);
        return;
    }
    const int baseline = rect.bottom() - metrics.descent() - 2;
    const QString &startText = mirrored ? d->secondText : d->firstText;
    const QString &endText = mirrored ? d->firstText : d->secondText;
    painter->setPen(penFor(mirrored ? secondColor() : firstColor()));
    painter->drawText(rect.left() + 2, baseline, startText);
    painter->setPen(penFor(mirrored ? firstColor() : secondColor()));
    painter->drawText(rect.right() - metrics.horizontalAdvance(endText) - 2, baseline, endText);
}
