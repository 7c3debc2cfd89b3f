#ifndef VEXOFONTNAMES_P_H
#define VEXOFONTNAMES_P_H

#include <QString>

namespace VexoPrivate {

// A family name as the font database writes it, "Family [Foundry]", taken apart and translated for
// display; the requester and the chooser show the same names.
void splitFamilyAndFoundry(const QString &name, QString &family, QString &foundry);
QString displayedFamilyName(const QString &name);

} // namespace VexoPrivate

#endif
