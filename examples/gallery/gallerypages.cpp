#include "gallerypages.h"

QList<GalleryPage> galleryPages()
{
    return {
        {QStringLiteral("GUI items"), createGuiItemsPage},
        {QStringLiteral("Passwords"), createPasswordsPage},
        {QStringLiteral("Messages"), createMessagesPage},
        {QStringLiteral("Dates and times"), createDatesPage},
        {QStringLiteral("Characters"), createCharactersPage},
        {QStringLiteral("Pages"), createPagesPage},
    };
}
