/*
 * Declares a dialog around a region selector. The static functions build one, set picture and
 * ratio, fit it to the screen, run it modally and read the result before deleting it; a rotation
 * triggers the fitting again.
 */
#ifndef VEXOPIXMAPREGIONSELECTORDIALOG_H
#define VEXOPIXMAPREGIONSELECTORDIALOG_H

#include "vexowidgets_export.h"

#include <QDialog>
#include <QImage>
#include <QRect>

#include <memory>

class VexoPixmapRegionSelectorWidget;
class VexoPixmapRegionSelectorDialogPrivate;

class VEXOWIDGETS_EXPORT VexoPixmapRegionSelectorDialog : public QDialog
{
    Q_OBJECT

public:
    explicit VexoPixmapRegionSelectorDialog(QWidget *parent = nullptr);
    ~VexoPixmapRegionSelectorDialog() override;

    VexoPixmapRegionSelectorWidget *pixmapRegionSelectorWidget() const;

    static QRect getSelectedRegion(const QPixmap &pixmap, QWidget *parent = nullptr);
    static QRect getSelectedRegion(const QPixmap &pixmap, int aspectRatioWidth, int aspectRatioHeight,
                                   QWidget *parent = nullptr);
    static QImage getSelectedImage(const QPixmap &pixmap, QWidget *parent = nullptr);
    static QImage getSelectedImage(const QPixmap &pixmap, int aspectRatioWidth, int aspectRatioHeight,
                                   QWidget *parent = nullptr);

    /* An available area of 1920 × 1080 gives a limit of 1536 × 864; a larger picture is scaled
       down, and unzoomedSelectedRegion() divides the zoom out again. */
    void adjustRegionSelectorWidgetSizeToFitScreen();

protected:
    void changeEvent(QEvent *event) override;

private:
    Q_DISABLE_COPY(VexoPixmapRegionSelectorDialog)
    std::unique_ptr<VexoPixmapRegionSelectorDialogPrivate> const d;
};

#endif
