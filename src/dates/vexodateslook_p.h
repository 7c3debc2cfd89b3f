#ifndef VEXODATESLOOK_P_H
#define VEXODATESLOOK_P_H

#include "vexowidgets_export.h"

#include <QColor>
#include <QIcon>

class QWidget;

// Colours and icons of the date widgets, taken from the palette so that they stay readable on a light
// and a dark background alike.
namespace VexoDatesLook
{
// WCAG contrast ratio of two colours, from 1 (the same luminance) to 21 (black on white).
double contrast(const QColor &a, const QColor &b);

// The colour of weekend names and days: a red blended towards text until it keeps a contrast of at least
// 4.5 against background.
QColor weekendColor(const QColor &text, const QColor &background);

enum class Glyph {
    Previous,       // one step against the reading direction of the dates
    Next,
    PreviousDouble, // a year back or forward
    NextDouble,
    Today,
    Close,
};

// An icon drawn at any size in the button text colour of widget's palette at the time it is painted,
// so it follows palette changes, the disabled state and the device pixel ratio. The arrows point left
// for Previous whatever the direction: callers swap them for right to left.
QIcon glyphIcon(Glyph glyph, const QWidget *widget);
}

#endif
