/*
 * Moves colours into and out of mime data, builds the drag that carries them and paints the
 * chessboard backdrop. Writing stores both colour data and text; reading prefers the colour data
 * and falls back to text.
 */
#include "vexocolorhelpers_p.h"

#include <QDrag>
#include <QMimeData>
#include <QPainter>
#include <QPixmap>

void VexoColorHelpers::putColorInMimeData(QMimeData *mime, const QColor &c)
{
    mime->setColorData(c);
    // name() leaves out alpha, so a translucent colour keeps its alpha only in the colour data.
    mime->setText(c.name());
}

namespace
{
bool textNamesColor(const QString &text)
{
    // Four characters is the length of #rgb. Only the shape is checked: "#xyz" passes here, and
    // fromString() then gives an invalid colour.
    return text.size() >= 4 && text.startsWith(QLatin1Char('#'));
}
}

bool VexoColorHelpers::mimeDataHasColor(const QMimeData *mime)
{
    if (!mime) {
        return false;
    }
    return mime->hasColor() || (mime->hasText() && textNamesColor(mime->text()));
}

QColor VexoColorHelpers::colorFromMimeData(const QMimeData *mime)
{
    if (!mime) {
        return QColor();
    }
    if (mime->hasColor()) {
        return qvariant_cast<QColor>(mime->colorData());
    }
    if (mime->hasText()) {
        const QString text = mime->text();
        if (textNamesColor(text)) {
            return QColor::fromString(text);
        }
    }
    return QColor();
}

QDrag *VexoColorHelpers::colorDrag(const QColor &c, QObject *source)
{
    auto *drag = new QDrag(source);
    auto *mime = new QMimeData;
    putColorInMimeData(mime, c);
    drag->setMimeData(mime);
    QPixmap pixmap(25, 20);
    pixmap.fill(c);
    QPainter painter(&pixmap);
    painter.setPen(Qt::black);
    // A one-pixel outline covers one pixel more than the size given, so 24 by 19 reaches the last
    // column and row of the 25 by 20 pixmap.
    painter.drawRect(0, 0, 24, 19);
    painter.end();
    drag->setPixmap(pixmap);
    drag->setHotSpot(QPoint(-5, -7));
    return drag;
}

void VexoColorHelpers::fillChessboard(QPainter *painter, const QRect &rect)
{
    // Made anew each time: a pixmap kept in a static would outlive the application object.
    QPixmap board(16, 16);
    QPainter p(&board);
    p.fillRect(0, 0, 8, 8, Qt::black);
    p.fillRect(8, 8, 8, 8, Qt::black);
    p.fillRect(0, 8, 8, 8, Qt::white);
    p.fillRect(8, 0, 8, 8, Qt::white);
    p.end();
    const QPoint oldOrigin = painter->brushOrigin();
    // The squares start at the corner of what they fill, wherever that lies in the widget.
    painter->setBrushOrigin(rect.topLeft());
    painter->fillRect(rect, QBrush(board));
    painter->setBrushOrigin(oldOrigin);
}
