#ifndef VEXOMIMETYPEEDITOR_H
#define VEXOMIMETYPEEDITOR_H

#include "vexowidgets_export.h"

#include <QString>

class QWidget;

/*!
    Starts the external MIME type editor program.
*/
namespace VexoMimeTypeEditor
{
VEXOWIDGETS_EXPORT void editMimeType(const QString &mimeType, QWidget *widget);
}

#endif
