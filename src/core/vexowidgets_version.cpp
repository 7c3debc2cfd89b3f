#include "vexowidgets_version.h"

/*!
    The version of the library the application runs with, as VEXOWIDGETS_VERSION_CHECK(major, minor,
    patch) makes it; compare it with VEXOWIDGETS_VERSION, the version the application was built against.
*/
unsigned int vexoWidgetsVersion()
{
    return VEXOWIDGETS_VERSION;
}

/*!
    The version of the library the application runs with, as "major.minor.patch".
*/
const char *vexoWidgetsVersionString()
{
    return VEXOWIDGETS_VERSION_STRING;
}
