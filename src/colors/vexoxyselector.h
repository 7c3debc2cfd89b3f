/*
 * Declares a widget holding an integer x and y, with handlers for mouse, wheel and keys, whose
 * drawing is split into two virtual functions that a subclass can replace separately.
 */
#ifndef VEXOXYSELECTOR_H
#define VEXOXYSELECTOR_H

#include "vexowidgets_export.h"

#include <QWidget>

#include <memory>

class VexoXYSelectorPrivate;

class VEXOWIDGETS_EXPORT VexoXYSelector : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int xValue READ xValue WRITE setXValue)
    Q_PROPERTY(int yValue READ yValue WRITE setYValue)

public:
    explicit VexoXYSelector(QWidget *parent = nullptr);
    ~VexoXYSelector() override;

    void setValues(int xPos, int yPos);
    void setXValue(int xPos);
    void setYValue(int yPos);
    int xValue() const;
    int yValue() const;

    void setRange(int minX, int minY, int maxX, int maxY);

    void setMarkerColor(const QColor &col);

    /* Hides QWidget::contentsRect(), which is not virtual, so a call through a QWidget pointer
       gets the base version. */
    QRect contentsRect() const;
    QSize minimumSizeHint() const override;

    void valuesFromPosition(int x, int y, int &xVal, int &yVal) const;

Q_SIGNALS:
    /* Carries both coordinates at once; the xValue and yValue properties name no NOTIFY signal, so
       property bindings are not told through it. */
    void valueChanged(int x, int y);

protected:
    virtual void drawContents(QPainter *painter);
    virtual void drawMarker(QPainter *painter, int xp, int yp);

    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    Q_DISABLE_COPY(VexoXYSelector)
    std::unique_ptr<VexoXYSelectorPrivate> const d;
};

#endif
