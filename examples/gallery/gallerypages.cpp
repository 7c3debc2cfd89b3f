#include "gallerypages.h"

QList<GalleryPage> galleryPages()
{
    return {
        {QStringLiteral("GUI items"), createGuiItemsPage},
        {QStringLiteral("Dates and times"), createDatesPage},
    };
}
