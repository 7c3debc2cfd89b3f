#ifndef VEXOPALETTEICON_P_H
#define VEXOPALETTEICON_P_H

#include <QIcon>
#include <QPalette>

#include <functional>

class QWidget;

namespace VexoPaletteIcon
{
// The theme's icon of that name where the theme has one; otherwise the library's own SVG at resource,
// drawn in the palette's role colour (and its disabled colour for the disabled mode), so it stays
// visible on a light background and on a dark one. Build it again when the palette changes.
QIcon icon(const QString &themeName, const QString &resource, const QPalette &palette,
           QPalette::ColorRole role = QPalette::WindowText);

// Calls changed whenever widget's palette changes (its own, its parent's or the application's), for
// as long as the widget lives.
void whenPaletteChanges(QWidget *widget, std::function<void()> changed);
}

#endif
