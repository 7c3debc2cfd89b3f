#ifndef VEXOLIFETIME_P_H
#define VEXOLIFETIME_P_H

#include <QObject>

namespace VexoPrivate {

// A private record is a member, so it is destroyed before ~QObject deletes the children; a child
// that signals while it dies would then call into a dead record. Every public destructor of the
// library calls this first, so the children always die while the record they talk to is alive.
inline void deleteChildren(QObject *object)
{
    // A child may delete siblings when it goes, so the list is read afresh each time.
    while (!object->children().isEmpty()) {
        delete object->children().constFirst();
    }
}

} // namespace VexoPrivate

#endif
