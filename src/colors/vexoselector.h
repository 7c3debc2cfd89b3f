/*
 * Turns a slider into a painted strip with an arrow at its value. Mouse and wheel handlers clamp
 * the new value to the range before setValue(). Painting runs frame, drawContents(), then
 * drawArrow(), so the arrow lies over the contents.
 */
#ifndef VEXOSELECTOR_H
#define VEXOSELECTOR_H

#include "vexowidgets_export.h"

#include <QAbstractSlider>

#include <memory>

class VexoSelectorPrivate;

class VEXOWIDGETS_EXPORT VexoSelector : public QAbstractSlider
{
    Q_OBJECT
    // value, with its NOTIFY valueChanged, is the base's. The base's rangeChanged(int, int) cannot be
    // named as NOTIFY here: moc takes only parameterless signals of a base class.
    Q_PROPERTY(int minValue READ minimum WRITE setMinimum)
    Q_PROPERTY(int maxValue READ maximum WRITE setMaximum)
    Q_PROPERTY(bool indent READ indent WRITE setIndent)
    Q_PROPERTY(Qt::ArrowType arrowDirection READ arrowDirection WRITE setArrowDirection)

public:
    explicit VexoSelector(QWidget *parent = nullptr);
    explicit VexoSelector(Qt::Orientation o, QWidget *parent = nullptr);
    ~VexoSelector() override;

    void setIndent(bool i);
    bool indent() const;

    void setArrowDirection(Qt::ArrowType direction);
    Qt::ArrowType arrowDirection() const;

    // Hides QWidget's non-virtual function of that name, so a call through a QWidget pointer
    // misses the arrow margin. At 100 x 30 with indent, a frame of 2 and the up arrow, the result
    // is 90 x 21 at (5, 2).
    QRect contentsRect() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

    virtual void drawContents(QPainter *painter);
    virtual void drawArrow(QPainter *painter, const QPoint &pos);

private:
    Q_DISABLE_COPY(VexoSelector)
    std::unique_ptr<VexoSelectorPrivate> const d;
};

#endif
