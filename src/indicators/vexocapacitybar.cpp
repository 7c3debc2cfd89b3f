#include "vexocapacitybar.h"

#include "vexolifetime_p.h"
#include "vexoindicatorsaccessible_p.h"
#include "vexostyleextensions.h"

#include <QAccessible>
#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPaintEvent>
#include <QStyle>
#include <QStyleOptionProgressBar>

#include <algorithm>
#include <cmath>

class VexoCapacityBarPrivate
{
public:
    QString text;
    int value = 0;
    bool fillFullBlocks = true;
    bool continuous = true;
    int barHeight = 12;
    Qt::Alignment horizontalTextAlignment = Qt::AlignCenter;
    int customControlElement = 0;
    VexoCapacityBar::DrawTextMode drawTextMode = VexoCapacityBar::DrawTextOutline;
};

/*!
    \class VexoCapacityBar
    \brief Shows how full something is, as a percentage in a rounded bar, with a text inside or under
    it.

    The bar is continuous or made of blocks and fills from the start edge (the right one in right to
    left). Its colours are shades of the palette's Window colour, so it follows light and dark
    palettes. A style that declares the custom element "CE_CapacityBar" (see VexoStyleExtensions)
    paints the bar itself. The text is also the accessible name.
*/

/*!
    \enum VexoCapacityBar::DrawTextMode
    \value DrawTextInline the text is drawn inside the bar, which then takes the widget's full height
    \value DrawTextOutline the text is drawn under the bar (the default)
*/

/*!
    \property VexoCapacityBar::value
    The percentage shown, 0 by default. A value outside 0 to 100 is kept as set but drawn (and told
    to assistive technology) as the nearer end. No signal notifies a change.
*/

/*!
    \property VexoCapacityBar::text
    The text drawn in or under the bar, also used as the accessible name; empty by default. No signal
    notifies a change.
*/

/*!
    \property VexoCapacityBar::drawTextMode
    Whether the text goes inside the bar or under it; \c DrawTextOutline by default. No signal
    notifies a change.
*/

/*!
    \property VexoCapacityBar::fillFullBlocks
    Whether a bar made of blocks fills whole blocks only (true, the default) or cuts the last block at
    the value. It has no effect on a continuous bar. No signal notifies a change.
*/

/*!
    \property VexoCapacityBar::continuous
    Whether the bar is one continuous fill (true, the default) or a row of blocks. No signal notifies
    a change.
*/

/*!
    \property VexoCapacityBar::barHeight
    The bar's height in pixels, 12 by default; an odd value is rounded up to the next even one. With
    \c DrawTextInline the bar takes the widget's height instead. No signal notifies a change.
*/

/*!
    \property VexoCapacityBar::horizontalTextAlignment
    The horizontal alignment of the text under the bar, \c Qt::AlignCenter by default; vertical flags
    that are set are dropped. No signal notifies a change.
*/

/*!
    Creates a capacity bar with the text drawn under the bar, as a child of \a parent.
*/
VexoCapacityBar::VexoCapacityBar(QWidget *parent)
    : VexoCapacityBar(DrawTextOutline, parent)
{
}

/*!
    Creates a capacity bar that draws its text as \a drawTextMode says, as a child of \a parent.
    The value is 0, the bar 12 pixels high, continuous, and the text centred.
*/
VexoCapacityBar::VexoCapacityBar(DrawTextMode drawTextMode, QWidget *parent)
    : QWidget(parent)
    , d(std::make_unique<VexoCapacityBarPrivate>())
{
    VexoIndicatorsAccessible::ensureFactory();
    d->drawTextMode = drawTextMode;
    d->customControlElement = VexoStyleExtensions::customControlElement(QStringLiteral("CE_CapacityBar"), this);
}

/*!
    Destroys the bar.
*/
VexoCapacityBar::~VexoCapacityBar()
{
    VexoPrivate::deleteChildren(this);
}

/*!
    Sets the percentage to \a value; values outside 0 to 100 are stored and drawn as the nearer end.
*/
void VexoCapacityBar::setValue(int value)
{
    d->value = value;
    if (QAccessible::isActive()) {
        QAccessibleValueChangeEvent event(this, std::clamp(value, 0, 100));
        QAccessible::updateAccessibility(&event);
    }
    update();
}

/*!
    The percentage as set; 0 by default.
*/
int VexoCapacityBar::value() const
{
    return d->value;
}

/*!
    Sets the text shown in or under the bar to \a text; it also becomes the accessible name.
*/
void VexoCapacityBar::setText(const QString &text)
{
    const bool geometry = d->text.isEmpty() || text.isEmpty();
    d->text = text;
    if (geometry) {
        updateGeometry();
    }
    setAccessibleName(text);
    update();
}

/*!
    The text; empty by default.
*/
QString VexoCapacityBar::text() const
{
    return d->text;
}

/*!
    With \a fillFullBlocks on (the default), a block bar fills whole blocks only; otherwise the last
    block is cut at the value.
*/
void VexoCapacityBar::setFillFullBlocks(bool fillFullBlocks)
{
    d->fillFullBlocks = fillFullBlocks;
    update();
}

/*!
    Whether a block bar fills whole blocks only; true by default.
*/
bool VexoCapacityBar::fillFullBlocks() const
{
    return d->fillFullBlocks;
}

/*!
    Draws a continuous bar (\a continuous true, the default) or one made of blocks.
*/
void VexoCapacityBar::setContinuous(bool continuous)
{
    d->continuous = continuous;
    update();
}

/*!
    Whether the bar is continuous; true by default.
*/
bool VexoCapacityBar::continuous() const
{
    return d->continuous;
}

/*!
    Sets the bar's height in pixels; odd values are rounded up to the next even one.
*/
void VexoCapacityBar::setBarHeight(int barHeight)
{
    d->barHeight = barHeight + (barHeight & 1);
    updateGeometry();
}

/*!
    The bar's height in pixels; 12 by default.
*/
int VexoCapacityBar::barHeight() const
{
    return d->barHeight;
}

/*!
    Sets the horizontal alignment of a text drawn under the bar; vertical flags are dropped.
*/
void VexoCapacityBar::setHorizontalTextAlignment(Qt::Alignment textAlignment)
{
    d->horizontalTextAlignment = textAlignment & ~(Qt::AlignTop | Qt::AlignBottom | Qt::AlignVCenter);
    update();
}

/*!
    The horizontal alignment of a text drawn under the bar; \c Qt::AlignCenter by default.
*/
Qt::Alignment VexoCapacityBar::horizontalTextAlignment() const
{
    return d->horizontalTextAlignment;
}

/*!
    Draws the text inside the bar (\c DrawTextInline) or under it (\c DrawTextOutline).
*/
void VexoCapacityBar::setDrawTextMode(DrawTextMode mode)
{
    d->drawTextMode = mode;
    updateGeometry();
    update();
}

/*!
    Where the text goes; \c DrawTextOutline unless the constructor said otherwise.
*/
VexoCapacityBar::DrawTextMode VexoCapacityBar::drawTextMode() const
{
    return d->drawTextMode;
}

/*!
    Paints the bar with its text into \a rect with \a p, with this widget's settings, palette and
    font; public so that item delegates can paint bars. Everything is placed relative to \a rect, so
    it may lie anywhere on the device. A null painter paints nothing.
*/
void VexoCapacityBar::drawCapacityBar(QPainter *p, const QRect &rect) const
{
    if (!p || !rect.isValid()) {
        return;
    }
    const int value = std::clamp(d->value, 0, 100);
    if (d->customControlElement) {
        QStyleOptionProgressBar option;
        option.initFrom(this);
        option.rect = rect;
        option.minimum = 0;
        option.maximum = 100;
        option.progress = value;
        option.state |= QStyle::State_Horizontal;
        option.text = d->text;
        option.textAlignment = Qt::AlignCenter;
        option.textVisible = !d->text.isEmpty();
        style()->drawControl(QStyle::ControlElement(d->customControlElement), &option, p, this);
        return;
    }

    const QColor window = palette().color(QPalette::Window);
    const auto darker = [&window](int factor) { return window.darker(factor); };
    // On a dark window a darker fill would vanish into the groove, so there the fill is lightened.
    const bool darkWindow = window.lightness() < 128;
    const auto fillShade = [&window, darkWindow](int factor) {
        return darkWindow ? window.lighter(factor) : window.darker(factor);
    };
    const bool inlineText = d->drawTextMode == VexoCapacityBar::DrawTextInline;
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    const int L = rect.left();
    const int T = rect.top();
    const int R = rect.right();
    const int W = rect.width();

    p->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    p->save();
    // The rounded shadow reaches a few pixels past the rectangle; in an item view that would be the
    // neighbouring cell.
    p->setClipRect(rect, p->hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
    const int Y = inlineText ? rect.bottom() : T + d->barHeight - 1;
    const int H = Y - T + 1;
    const int m = (H - 2) / 2;

    QPainterPath outline;
    outline.moveTo(L + 2, T);
    outline.lineTo(R - 1, T);
    outline.quadTo(R + 4, T + H / 2, R - 1, T + H);
    outline.lineTo(L + 2, T + H);
    outline.quadTo(L - 3, T + H / 2, L + 2, T);
    QColor shadow = darker(300);
    shadow.setAlpha(50);
    p->fillPath(outline, shadow);

    QRadialGradient bottomShadow(QPointF(L + W / 2.0, Y + 1), W / 2.0);
    bottomShadow.setColorAt(0, darker(100));
    bottomShadow.setColorAt(1, Qt::transparent);
    p->fillRect(QRect(QPoint(L, Y), QPoint(R, Y)), bottomShadow);

    p->translate(L + 2, T + 1);
    QPainterPath groove;
    groove.moveTo(1, 0);
    groove.lineTo(W - 5, 0);
    groove.quadTo(W - 1, m, W - 5, H - 2);
    groove.lineTo(1, H - 2);
    groove.quadTo(-3, m, 1, 0);
    QLinearGradient grooveGradient(0, 0, 0, H - 2);
    grooveGradient.setColorAt(0.5, darker(200));
    grooveGradient.setColorAt(1, darker(100));
    p->fillPath(groove, grooveGradient);
    p->setBrush(Qt::NoBrush);
    p->setPen(Qt::NoPen);

    // The fill is symmetric, so right to left paints the left-to-right fill mirrored inside the bar:
    // the clip and the blocks then run from the right edge.
    p->save();
    if (rtl) {
        p->translate(W - 4, 0);
        p->scale(-1, 1);
    }
    const qreal f = value / 100.0;
    if (d->continuous || !d->fillFullBlocks) {
        p->setClipRect(QRect(QPoint(-1, 0), QPoint(-1 + int(f * (W - 2)) - 1, H - 3)), Qt::IntersectClip);
    }
    const int S = 0;
    const int E = W - 4;
    const int s = 1;
    const int q = 6;
    QPainterPath fillPath;
    fillPath.moveTo(S + s, 0);
    fillPath.lineTo(E - s, 0);
    fillPath.quadTo(E + q / 2, m, E - s, H - 2);
    fillPath.lineTo(S + s, H - 2);
    fillPath.quadTo(S - q / 2, m, S + s, 0);
    QLinearGradient fillGradient(S, 0, E, 0);
    fillGradient.setColorAt(0, fillShade(200));
    fillGradient.setColorAt(0.5, fillShade(100));
    fillGradient.setColorAt(1, fillShade(200));

    if (inlineText) {
        p->setOpacity(p->opacity() * 0.7);
    }
    if (d->continuous) {
        p->fillPath(fillPath, fillGradient);
    } else {
        const int n = (W - 26) / 8;
        const int k = int(std::floor(f * (n + 2)));
        const bool nothing = d->fillFullBlocks && k == 0;
        if (!nothing) {
            const int e = d->fillFullBlocks ? ((W - 26) - 8 * n) / 2 : 0;
            QPainterPath leftCap;
            leftCap.moveTo(S + s, 1);
            leftCap.lineTo(S + s + e + 6, 1);
            leftCap.lineTo(S + s + e + 6, H - 3);
            leftCap.lineTo(S + s, H - 3);
            leftCap.quadTo(S, m, S + s, 1);
            p->fillPath(leftCap, fillGradient);

            int x = e + s + 8;
            int last = -1;
            if (W >= 19) {
                const int stop = d->fillFullBlocks ? std::min(k, std::max(n, 0)) : std::max(n, 0);
                for (int i = 0; i <= stop && !(d->fillFullBlocks && k == -1); ++i) {
                    x = e + s + 16 + 8 * i;
                    p->fillRect(QRect(QPoint(x - 8, 1), QPoint(x - 3, H - 4)), fillGradient);
                    last = i;
                }
            }
            const bool rightCap = !d->fillFullBlocks || (last == n && k != n && k != n + 1);
            if (rightCap) {
                QPainterPath cap;
                cap.moveTo(x, 1);
                cap.lineTo(x, H - 3);
                cap.lineTo(x + e + 6, H - 3);
                cap.quadTo(x + q, m, x + e + 6, 1);
                cap.lineTo(x, 1);
                p->fillPath(cap, fillGradient);
            }
        }
    }
    p->restore();

    p->save();
    // The top shadow lies outside the fill's clip, but still inside the rectangle.
    p->setClipRect(QRect(-2, -1, W, rect.height()));
    QRadialGradient topShadow(QPointF(W / 2.0, 0), W / 2.0);
    QColor topColor = darker(100);
    topColor.setAlpha(127);
    topShadow.setColorAt(0, topColor);
    topShadow.setColorAt(1, Qt::transparent);
    p->fillRect(QRect(QPoint(0, 0), QPoint(W - 1, 1)), topShadow);
    p->restore();

    p->save();
    p->setClipRect(QRect(QPoint(-1, 0), QPoint(W - 2, m - 1)));
    QLinearGradient sheen(0, -5, 0, H - 2);
    QColor base = palette().color(QPalette::Base);
    base.setAlpha(255);
    sheen.setColorAt(0, base);
    sheen.setColorAt(1, Qt::transparent);
    p->fillPath(fillPath, sheen);
    p->restore();
    p->restore();

    p->setPen(palette().color(QPalette::WindowText));
    const QFontMetrics metrics(font());
    p->setFont(font());
    if (inlineText) {
        const QString shown = metrics.elidedText(d->text, Qt::ElideRight, W - 16);
        p->drawText(QRect(QPoint(L, T), QPoint(R - 4, Y + 2)), Qt::AlignCenter, shown);
    } else {
        const QString shown = metrics.elidedText(d->text, Qt::ElideRight, W - 4);
        p->drawText(rect, d->horizontalTextAlignment | Qt::AlignBottom, shown);
    }
}

/*!
    Wide enough for the text, high enough for the bar and (under it) the text.
*/
QSize VexoCapacityBar::minimumSizeHint() const
{
    const QFontMetrics metrics(font());
    int width = metrics.boundingRect(d->text).width();
    int height;
    if (d->drawTextMode == DrawTextInline) {
        width += 12;
        height = std::max(d->barHeight, metrics.height());
    } else {
        height = d->text.isEmpty() ? d->barHeight : metrics.height() + d->barHeight + 2;
    }
    height += height & 1;
    return QSize(width, height);
}

/*!
    Paints the bar into the contents rectangle.
*/
void VexoCapacityBar::paintEvent(QPaintEvent *event)
{
    QPainter p(this);
    p.setClipRect(event->rect());
    drawCapacityBar(&p, contentsRect());
}

/*!
    Asks a new style again whether it paints the bar itself.
*/
void VexoCapacityBar::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::StyleChange) {
        d->customControlElement = VexoStyleExtensions::customControlElement(QStringLiteral("CE_CapacityBar"), this);
        update();
    }
}
