#include "gallerypages.h"

QList<GalleryPage> galleryPages()
{
    return {
        {QStringLiteral("GUI items"), createGuiItemsPage},
        {QStringLiteral("Passwords"), createPasswordsPage},
        {QStringLiteral("Messages"), createMessagesPage},
    };
}
