/*
 * Spins an icon through a looping animation that sets the angle and requests a repaint.
 */
#ifndef VEXOBUSYINDICATORWIDGET_H
#define VEXOBUSYINDICATORWIDGET_H

#include "vexowidgets_export.h"

#include <QWidget>

#include <memory>

class VexoBusyIndicatorWidgetPrivate;

class VEXOWIDGETS_EXPORT VexoBusyIndicatorWidget : public QWidget
{
    Q_OBJECT

public:
    explicit VexoBusyIndicatorWidget(QWidget *parent = nullptr);
    ~VexoBusyIndicatorWidget() override;

    QSize minimumSizeHint() const override;

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    /* Stores the centre paintEvent() rotates about: (20, 10) for a 40 by 20 widget. */
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    /* A language change keeps an accessible name that differs from the default. */
    bool event(QEvent *event) override;

private:
    Q_DISABLE_COPY(VexoBusyIndicatorWidget)
    std::unique_ptr<VexoBusyIndicatorWidgetPrivate> const d;
};

#endif
