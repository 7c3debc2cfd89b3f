#ifndef GALLERYPAGES_H
#define GALLERYPAGES_H

#include <QList>
#include <QString>

#include <functional>

class QWidget;

// One page per widget family; each family's page lives in a file of its own.
struct GalleryPage {
    QString title;
    std::function<QWidget *()> create;
};

QList<GalleryPage> galleryPages();

QWidget *createGuiItemsPage();
QWidget *createMessagesPage();
QWidget *createPagesPage();
QWidget *createCharactersPage();
QWidget *createDatesPage();
QWidget *createPasswordsPage();
QWidget *createColorsPage();
QWidget *createActionsPage();
QWidget *createBehaviourPage();
QWidget *createContainersPage();
QWidget *createIndicatorsPage();
QWidget *createAcceleratorsPage();
QWidget *createFontsPage();

#endif
