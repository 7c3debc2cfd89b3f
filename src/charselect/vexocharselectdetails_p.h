#ifndef VEXOCHARSELECTDETAILS_P_H
#define VEXOCHARSELECTDETAILS_P_H

#include "vexowidgets_export.h"

#include <QFont>
#include <QString>

// The rich text that the character selector's details view and the grid's tool tips show.
namespace VexoCharSelectDetails
{
QString html(uint codePoint, const QFont &font, bool allPlanes);
QString linkifyCodes(const QString &text, bool allPlanes);
QString glyphHtml(uint codePoint, const QFont &font);
QString combiningGlyphHtml(uint codePoint);
}

#endif
