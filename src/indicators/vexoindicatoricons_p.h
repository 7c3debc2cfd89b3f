#ifndef VEXOINDICATORICONS_P_H
#define VEXOINDICATORICONS_P_H

#include <QIcon>

class QWidget;

namespace VexoIndicatorIcons
{
// The theme icon of that name or, without one, the library's own drawing of it from ":/icons/", whose
// dark strokes are repainted in the widget's text colour so that they stay visible on any palette.
// The star ("rating") keeps its own colours, which read on light and dark backgrounds alike.
QIcon themeIcon(const QString &name, const QWidget *widget);
}

#endif
