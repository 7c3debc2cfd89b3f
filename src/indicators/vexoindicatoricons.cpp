/*
 * Looks an icon up by name, first in the icon theme and then among the shipped drawings, which
 * pass through a recolouring engine where a widget supplies the colour. In that engine paint() and
 * pixmap() both end in scaledPixmap(), which renders the drawing and tints it. The colour is read
 * once, when the icon is made, so a palette change needs a new icon.
 */
#include "vexoindicatoricons_p.h"

#include <QIconEngine>
#include <QPainter>
#include <QWidget>

namespace
{
// Renders the shipped drawing and recolours all of it with one colour, keeping its alpha.
class TintedIconEngine : public QIconEngine
{
public:
    TintedIconEngine(const QString &path, const QColor &color)
        : m_source(path)
        , m_path(path)
        , m_color(color)
    {
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        QPixmap image = scaledPixmap(rect.size(), mode, state, ratio);
        painter->drawPixmap(rect, image);
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return scaledPixmap(size, mode, state, 1.0);
    }

    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        // The size counts as logical pixels: 16 × 16 at scale 2 renders 32 × 32, and the ratio set
        // on the result makes it cover 16 × 16 again.
        const QSize deviceSize = size * scale;
        QImage image = m_source.pixmap(deviceSize, 1.0, QIcon::Normal, state).toImage();
        if (image.isNull()) {
            return QPixmap();
        }
        image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QColor color = m_color;
        // The source is rendered as Normal in every mode, so the disabled look comes from this
        // alpha alone.
        if (mode == QIcon::Disabled) {
            color.setAlphaF(color.alphaF() * 0.45);
        }
        QPainter painter(&image);
        // SourceIn multiplies the fill's alpha by the pixel's: an edge pixel at 0.5 stays at 0.5
        // under an opaque colour and drops to about 0.225 when disabled.
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(image.rect(), color);
        painter.end();
        QPixmap result = QPixmap::fromImage(image);
        result.setDevicePixelRatio(scale);
        return result;
    }

    QIconEngine *clone() const override { return new TintedIconEngine(m_path, m_color); }
    QString key() const override { return QStringLiteral("VexoTintedIconEngine"); }

private:
    QIcon m_source;
    QString m_path;
    QColor m_color;
};
}

QIcon VexoIndicatorIcons::themeIcon(const QString &name, const QWidget *widget)
{
    if (QIcon::hasThemeIcon(name)) {
        return QIcon::fromTheme(name);
    }
    const QString path = QStringLiteral(":/icons/%1.svg").arg(name);
    if (name == QLatin1String("rating") || !widget) {
        return QIcon(path);
    }
    // The QIcon takes ownership of the engine.
    return QIcon(new TintedIconEngine(path, widget->palette().color(QPalette::WindowText)));
}
