#ifndef GALLERYWINDOW_H
#define GALLERYWINDOW_H

#include <QMainWindow>

class QListWidget;
class QStackedWidget;

class GalleryWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit GalleryWindow(QWidget *parent = nullptr);

    // Renders every page to DIR/<page>.png; false when a file could not be written.
    bool saveScreenshots(const QString &directory);

private:
    QListWidget *m_pageList;
    QStackedWidget *m_pages;
};

#endif
