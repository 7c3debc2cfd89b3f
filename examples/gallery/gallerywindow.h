#ifndef GALLERYWINDOW_H
#define GALLERYWINDOW_H

#include <QMainWindow>

class QCheckBox;
class QListWidget;
class QStackedWidget;

class GalleryWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit GalleryWindow(QWidget *parent = nullptr);

    // Renders every page, whole, to DIR/<page>.png; false when a file could not be written.
    bool saveScreenshots(const QString &directory);

    // A dark palette for the Fusion style, as a desktop's dark scheme would give.
    static QPalette darkPalette();

    void setDark(bool dark);
    void setRightToLeft(bool rightToLeft);

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();

    QListWidget *m_pageList;
    QStackedWidget *m_pages;
    QCheckBox *m_dark;
    QCheckBox *m_rightToLeft;
    QStringList m_titles;
};

#endif
