#ifndef VEXOCOLORHELPERS_P_H
#define VEXOCOLORHELPERS_P_H

#include "vexowidgets_export.h"

#include <QColor>

class QDrag;
class QMimeData;
class QObject;
class QPainter;
class QRect;

// Colour drag, drop and clipboard data and the transparency backdrop, shared by the colour button,
// the colour combo and the gradient selector.
namespace VexoColorHelpers
{
// Puts c as colour data and as its #rrggbb name in text.
void putColorInMimeData(QMimeData *mime, const QColor &c);
// Whether mime carries colour data or a text that may name a colour (# and at least three more
// characters). A null mime carries nothing.
bool mimeDataHasColor(const QMimeData *mime);
// The colour in mime, or an invalid colour when there is none (a null mime included).
QColor colorFromMimeData(const QMimeData *mime);
// A drag of c with a swatch as its pixmap; source becomes its parent.
QDrag *colorDrag(const QColor &c, QObject *source);
// Fills rect with the 16 x 16 chessboard that shows through translucent colours.
void fillChessboard(QPainter *painter, const QRect &rect);
}

#endif
