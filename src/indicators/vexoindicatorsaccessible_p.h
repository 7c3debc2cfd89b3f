#ifndef VEXOINDICATORSACCESSIBLE_P_H
#define VEXOINDICATORSACCESSIBLE_P_H

// What the custom-painted indicators tell assistive technology: the rating as an adjustable value, the
// capacity bar as a progress value, the LED as an indicator that is on or off, the busy indicator as
// an animation.
namespace VexoIndicatorsAccessible
{
// Installs the family's accessibility factory once; each of those widgets calls it when made.
void ensureFactory();
}

#endif
