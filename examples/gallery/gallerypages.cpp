/*
 * Returns the table of gallery pages in the order in which the window lists them. Each entry pairs
 * a title with the function that builds the page, so no widget exists until the caller invokes
 * that function.
 */
#include "gallerypages.h"

QList<GalleryPage> galleryPages()
{
    return {
        {QStringLiteral("GUI items"), createGuiItemsPage},
        {QStringLiteral("Messages"), createMessagesPage},
        {QStringLiteral("Pages"), createPagesPage},
        {QStringLiteral("Characters"), createCharactersPage},
        {QStringLiteral("Dates and times"), createDatesPage},
        {QStringLiteral("Passwords"), createPasswordsPage},
        {QStringLiteral("Colours"), createColorsPage},
        {QStringLiteral("Actions"), createActionsPage},
        {QStringLiteral("Behaviour"), createBehaviourPage},
        {QStringLiteral("Containers"), createContainersPage},
        {QStringLiteral("Indicators"), createIndicatorsPage},
        {QStringLiteral("Accelerators"), createAcceleratorsPage},
        {QStringLiteral("Fonts"), createFontsPage},
    };
}
