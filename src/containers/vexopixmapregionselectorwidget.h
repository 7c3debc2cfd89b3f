/*
 * Declares a widget that holds a pixmap and a selected rectangle, which callers can set, bind to
 * an aspect ratio, and read back as a rectangle or an image.
 */
#ifndef VEXOPIXMAPREGIONSELECTORWIDGET_H
#define VEXOPIXMAPREGIONSELECTORWIDGET_H

#include "vexowidgets_export.h"

#include <QPixmap>
#include <QWidget>

#include <memory>

class QMenu;
class VexoPixmapRegionSelectorWidgetPrivate;

class VEXOWIDGETS_EXPORT VexoPixmapRegionSelectorWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QPixmap pixmap READ pixmap WRITE setPixmap NOTIFY pixmapChanged)

public:
    enum RotateDirection { Rotate90 = 0, Rotate180 = 1, Rotate270 = 2 };
    Q_ENUM(RotateDirection)

    explicit VexoPixmapRegionSelectorWidget(QWidget *parent = nullptr);
    /* Must be defined where the private class is complete: it is only forward-declared here, and
       unique_ptr cannot delete an incomplete type, so an inline default would not compile. */
    ~VexoPixmapRegionSelectorWidget() override;

    void setPixmap(const QPixmap &pixmap);
    QPixmap pixmap() const;

    void setSelectedRegion(const QRect &rect);
    QRect selectedRegion() const;
    QRect unzoomedSelectedRegion() const;
    QImage selectedImage() const;

    void resetSelection();

    void setSelectionAspectRatio(int width, int height);
    void setFreeSelectionAspectRatio();

    void setMaximumWidgetSize(int width, int height);

    void rotate(RotateDirection direction);

public Q_SLOTS:
    void rotateClockwise();
    void rotateCounterclockwise();

Q_SIGNALS:
    void pixmapRotated();
    void pixmapChanged();

protected:
    virtual QMenu *createPopupMenu();
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    Q_DISABLE_COPY(VexoPixmapRegionSelectorWidget)
    friend class VexoPixmapRegionSelectorWidgetPrivate;
    /* The pointer is const, so the private object set at construction stays for the widget's life,
       though its contents may change. */
    std::unique_ptr<VexoPixmapRegionSelectorWidgetPrivate> const d;
};

#endif
