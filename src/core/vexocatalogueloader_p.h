#ifndef VEXOCATALOGUELOADER_P_H
#define VEXOCATALOGUELOADER_P_H

#include "vexowidgets_export.h"

class QString;

namespace VexoCatalogueLoader
{
// The start-up routine that the library hands to qAddPreRoutine. Safe to call from any thread: the
// catalogues are always installed in the application object's thread.
VEXOWIDGETS_AUTOTEST_EXPORT void startUp();

// The path of the catalogue for one language directory ("en", "pt_BR", "pt-BR", "pt"), or an empty
// string when none is installed.
VEXOWIDGETS_AUTOTEST_EXPORT QString cataloguePath(const QString &directory);
}

// Registers the library's compiled-in resources; cheap to call again. Readers of a resource call it
// first, so the resources are there in a static build too, where no static initialiser of ours may run.
VEXOWIDGETS_AUTOTEST_EXPORT void vexoInitResources();

#endif
