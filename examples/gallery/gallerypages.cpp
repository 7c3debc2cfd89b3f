#include "gallerypages.h"

QList<GalleryPage> galleryPages()
{
    return {
        {QStringLiteral("GUI items"), createGuiItemsPage},
        {QStringLiteral("Messages"), createMessagesPage},
        {QStringLiteral("Dates and times"), createDatesPage},
    };
}
