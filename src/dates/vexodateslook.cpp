/*
 * Computes readable colours and draws the icons of the date widgets. The colour half turns RGB
 * channels into luminance, two luminances into a contrast ratio, and tests weekend colours against
 * that ratio. The icon half wraps a painting engine in a QIcon: each pixmap request ends in
 * paint(), which reads the widget's palette at that moment.
 */
#include "vexodateslook_p.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPointer>
#include <QWidget>

#include <cmath>

namespace
{
// Undoes the sRGB gamma of one channel from 0 to 255: 255 gives 1, while 10 (0.0392) still takes
// the linear branch and gives about 0.003.
double channel(double value)
{
    value /= 255.0;
    return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

double luminance(const QColor &color)
{
    const QColor rgb = color.toRgb();
    return 0.2126 * channel(rgb.red()) + 0.7152 * channel(rgb.green()) + 0.0722 * channel(rgb.blue());
}

// A t of 0 gives a and 1 gives b; alpha is not carried over, so the result is opaque.
QColor mix(const QColor &a, const QColor &b, double t)
{
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t), float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t));
}

using Glyph = VexoDatesLook::Glyph;

class GlyphEngine : public QIconEngine
{
public:
    GlyphEngine(Glyph glyph, const QWidget *widget)
        : m_glyph(glyph)
        , m_widget(widget)
    {
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State) override
    {
        // An icon can outlive its widget; the QPointer is then null and the default palette serves
        // instead.
        const QPalette palette = m_widget ? m_widget->palette() : QPalette();
        const QColor color = palette.color(mode == QIcon::Disabled ? QPalette::Disabled : QPalette::Active,
                                           mode == QIcon::Selected ? QPalette::HighlightedText : QPalette::ButtonText);
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        // The glyph fills the largest centred square: a 40 by 20 rectangle gives a side of 20,
        // starting 10 from the left.
        const double side = qMin(rect.width(), rect.height());
        const QRectF box(rect.x() + (rect.width() - side) / 2, rect.y() + (rect.height() - side) / 2, side, side);
        QPen pen(color, qMax(1.5, side / 9), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        painter->setPen(pen);
        painter->setBrush(Qt::NoBrush);
        const auto at = [&box](double x, double y) {
            return QPointF(box.x() + x * box.width(), box.y() + y * box.height());
        };
        const auto chevron = [&](double tip, bool left) {
            // The open ends lie a quarter of the square behind the tip: chevron(0.38, true) has
            // its ends at 0.63 and so points left.
            const double back = left ? tip + 0.25 : tip - 0.25;
            painter->drawPolyline(QList<QPointF>{at(back, 0.25), at(tip, 0.5), at(back, 0.75)});
        };
        switch (m_glyph) {
        case Glyph::Previous:
            chevron(0.38, true);
            break;
        case Glyph::Next:
            chevron(0.62, false);
            break;
        case Glyph::PreviousDouble:
            chevron(0.2, true);
            chevron(0.5, true);
            break;
        case Glyph::NextDouble:
            chevron(0.5, false);
            chevron(0.8, false);
            break;
        case Glyph::Today: {
            const QRectF page(at(0.18, 0.22), at(0.82, 0.84));
            painter->drawRoundedRect(page, side / 16, side / 16);
            painter->drawLine(at(0.18, 0.4), at(0.82, 0.4));
            painter->drawLine(at(0.36, 0.14), at(0.36, 0.28));
            painter->drawLine(at(0.64, 0.14), at(0.64, 0.28));
            painter->setBrush(color);
            painter->drawRect(QRectF(at(0.5, 0.54), at(0.68, 0.72)));
            break;
        }
        case Glyph::Close:
            painter->drawLine(at(0.28, 0.28), at(0.72, 0.72));
            painter->drawLine(at(0.72, 0.28), at(0.28, 0.72));
            break;
        }
        painter->restore();
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return scaledPixmap(size, mode, state, 1.0);
    }

    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        // The bitmap counts device pixels and paint() logical ones: 16 at scale 2 makes 32 pixels.
        // The ratio is set before the painter opens, so that a 16 wide rectangle fills them.
        QPixmap pixmap(size * scale);
        pixmap.setDevicePixelRatio(scale);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        return pixmap;
    }

    QIconEngine *clone() const override
    {
        return new GlyphEngine(m_glyph, m_widget);
    }

private:
    const Glyph m_glyph;
    QPointer<const QWidget> m_widget;
};
}

double VexoDatesLook::contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

// A dark red on a light background and a light red on a dark one; where even that is too faint (a
// coloured background), it gives way to the text colour step by step.
QColor VexoDatesLook::weekendColor(const QColor &text, const QColor &background)
{
    // Near 0.18, black and white contrast about equally with the background (0.23 / 0.05 and 1.05
    // / 0.23, both about 4.6), so below it a light red has more room.
    const bool darkBackground = luminance(background) < 0.18;
    const QColor red = darkBackground ? QColor(255, 128, 128) : QColor(176, 0, 0);
    for (int step = 0; step <= 10; ++step) {
        const QColor candidate = mix(red, text, step / 10.0);
        if (contrast(candidate, background) >= 4.5) {
            return candidate;
        }
    }
    // Reached when text itself, tried at step 10, stays below 4.5; the result then has only the
    // contrast that text has.
    return text;
}

QIcon VexoDatesLook::glyphIcon(Glyph glyph, const QWidget *widget)
{
    return QIcon(new GlyphEngine(glyph, widget));
}
