/*
 * Declares an on/off light painted from one cached pixmap per state. A setter that gets the
 * current value does nothing; otherwise it drops both pixmaps and schedules a repaint. toggle(),
 * on() and off() go through setState(), which also renews the accessible name and reports the
 * change to assistive technology.
 */
#ifndef VEXOLED_H
#define VEXOLED_H

#include "vexowidgets_export.h"

#include <QColor>
#include <QWidget>

#include <memory>

class VexoLedPrivate;

class VEXOWIDGETS_EXPORT VexoLed : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(State state READ state WRITE setState)
    Q_PROPERTY(Shape shape READ shape WRITE setShape)
    Q_PROPERTY(Look look READ look WRITE setLook)
    Q_PROPERTY(QColor color READ color WRITE setColor)
    Q_PROPERTY(int darkFactor READ darkFactor WRITE setDarkFactor)

public:
    enum State {
        Off = 0,
        On = 1,
    };
    Q_ENUM(State)
    enum Shape {
        Rectangular = 0,
        Circular = 1,
    };
    Q_ENUM(Shape)
    enum Look {
        Flat = 0,
        Raised = 1,
        Sunken = 2,
    };
    Q_ENUM(Look)

    explicit VexoLed(QWidget *parent = nullptr);
    explicit VexoLed(const QColor &color, QWidget *parent = nullptr);
    /* The other constructors delegate to this one. */
    VexoLed(const QColor &color, State state, Look look, Shape shape, QWidget *parent = nullptr);
    ~VexoLed() override;

    State state() const;
    Shape shape() const;
    QColor color() const;
    Look look() const;
    int darkFactor() const;

    void setState(State state);
    void setShape(Shape shape);
    void setColor(const QColor &color);
    /* At 300 a brightness of 255 becomes 85 when off. */
    void setDarkFactor(int darkFactor);
    void setLook(Look look);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public Q_SLOTS:
    void toggle();
    void on();
    void off();

protected:
    /* The pixmap is 2 pixels smaller than the widget each way and drawn at (1, 1), so a 16 × 16
       LED shows a 14 × 14 light. */
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    Q_DISABLE_COPY(VexoLed)
    std::unique_ptr<VexoLedPrivate> const d;
};

#endif
