#ifndef VEXOCATALOGUELOADER_P_H
#define VEXOCATALOGUELOADER_P_H

class QLocale;

namespace VexoCatalogueLoader
{
// The start-up routine that the library hands to qAddPreRoutine. Safe to call from any thread: the
// catalogues are always installed in the application object's thread.
void startUp();

// Stands in for the system locale from then on: a running process cannot change its system locale,
// and the tests must see how the loader follows such a change.
void setSystemLocaleForTesting(const QLocale &locale);
}

// Registers the library's compiled-in resources; cheap to call again. Readers of a resource call it
// first, so the resources are there in a static build too, where no static initialiser of ours may run.
void vexoInitResources();

#endif
