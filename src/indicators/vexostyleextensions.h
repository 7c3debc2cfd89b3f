/*
 * Three lookups that share one query to the widget's style and differ only in how the caller means
 * to use the identifier.
 */
#ifndef VEXOSTYLEEXTENSIONS_H
#define VEXOSTYLEEXTENSIONS_H

#include "vexowidgets_export.h"

class QString;
class QWidget;

namespace VexoStyleExtensions
{
VEXOWIDGETS_EXPORT int customStyleHint(const QString &element, const QWidget *widget);
VEXOWIDGETS_EXPORT int customControlElement(const QString &element, const QWidget *widget);
VEXOWIDGETS_EXPORT int customSubElement(const QString &element, const QWidget *widget);
}

#endif
