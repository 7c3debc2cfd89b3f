/*
 * Supplies icons that stay readable on any palette: the theme's icon comes first, otherwise an SVG
 * from the resources goes to an icon engine that recolours and rasterises it on request. The
 * engine keeps the colours it was built with, so the watcher's callback is the place to build a
 * new icon.
 */
#include "vexopaletteicon_p.h"

#include "vexocatalogueloader_p.h"

#include <QBuffer>
#include <QEvent>
#include <QFile>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

#include <utility>

namespace
{
// The one colour the library's SVGs are drawn in; each icon replaces it with a palette colour.
const QByteArray drawingColor = QByteArrayLiteral("#31363b");

class PaletteIconEngine : public QIconEngine
{
public:
    PaletteIconEngine(const QByteArray &svg, const QColor &normal, const QColor &disabled)
        : m_svg(svg)
        , m_normal(normal)
        , m_disabled(disabled)
    {
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        Q_UNUSED(state)
        if (size.isEmpty()) {
            return QPixmap();
        }
        QByteArray svg = m_svg;
        // Works on a copy so m_svg keeps the drawing colour for the next request. The match is
        // case-sensitive, and name() yields "#rrggbb" without alpha: for white, "#31363b" becomes
        // "#ffffff". Active and Selected modes use the normal colour too.
        svg.replace(drawingColor, (mode == QIcon::Disabled ? m_disabled : m_normal).name().toLatin1());
        QBuffer buffer(&svg);
        QImageReader reader(&buffer, "svg");
        // Must precede read(), so the SVG is rendered at the target size; if reading fails, the
        // pixmap is null.
        reader.setScaledSize(size);
        return QPixmap::fromImage(reader.read());
    }

    // Asked for the pixel size already, so a 2x screen gets a sharp drawing rather than a scaled one.
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        Q_UNUSED(scale)
        return pixmap(size, mode, state);
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        // A 16x16 rect at ratio 2 is rendered as 32x32 pixels, then tagged with ratio 2 so it
        // again measures 16x16.
        const qreal scale = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        QPixmap drawn = pixmap(rect.size() * scale, mode, state);
        drawn.setDevicePixelRatio(scale);
        painter->drawPixmap(rect, drawn);
    }

    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        return size;
    }

    QIconEngine *clone() const override
    {
        return new PaletteIconEngine(m_svg, m_normal, m_disabled);
    }

    QString key() const override
    {
        return QStringLiteral("VexoPaletteIconEngine");
    }

private:
    const QByteArray m_svg;
    const QColor m_normal;
    const QColor m_disabled;
};

// Owned by the widget it filters, so it dies with it; whatever the callback captures must live as
// long.
class PaletteWatcher : public QObject
{
public:
    PaletteWatcher(QWidget *widget, std::function<void()> changed)
        : QObject(widget)
        , m_changed(std::move(changed))
    {
        widget->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::PaletteChange) {
            m_changed();
        }
        // The event is passed on, so the widget still handles its own palette change.
        return QObject::eventFilter(watched, event);
    }

private:
    const std::function<void()> m_changed;
};
}

void VexoPaletteIcon::whenPaletteChanges(QWidget *widget, std::function<void()> changed)
{
    // Each call adds another watcher; calling twice for one widget runs both callbacks.
    new PaletteWatcher(widget, std::move(changed));
}

QIcon VexoPaletteIcon::icon(const QString &themeName, const QString &resource, const QPalette &palette,
                            QPalette::ColorRole role)
{
    if (QIcon::hasThemeIcon(themeName)) {
        return QIcon::fromTheme(themeName);
    }
    vexoInitResources();
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly)) {
        return QIcon();
    }
    // QIcon takes ownership of the engine.
    return QIcon(new PaletteIconEngine(file.readAll(), palette.color(QPalette::Active, role),
                                       palette.color(QPalette::Disabled, role)));
}
