/*
 * Declares a bar widget that takes an integer value, a text and some appearance settings, and
 * keeps them in a private object behind d. The properties have no NOTIFY signal, so code that must
 * follow a change has to track its own calls to the setters. The accessible adapter for this
 * widget clamps value() to 0 to 100 when it reports it.
 */
#ifndef VEXOCAPACITYBAR_H
#define VEXOCAPACITYBAR_H

#include "vexowidgets_export.h"

#include <QWidget>

#include <memory>

class VexoCapacityBarPrivate;

class VEXOWIDGETS_EXPORT VexoCapacityBar : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int value READ value WRITE setValue)
    Q_PROPERTY(QString text READ text WRITE setText)
    Q_PROPERTY(DrawTextMode drawTextMode READ drawTextMode WRITE setDrawTextMode)
    Q_PROPERTY(bool fillFullBlocks READ fillFullBlocks WRITE setFillFullBlocks)
    Q_PROPERTY(bool continuous READ continuous WRITE setContinuous)
    Q_PROPERTY(int barHeight READ barHeight WRITE setBarHeight)
    Q_PROPERTY(Qt::Alignment horizontalTextAlignment READ horizontalTextAlignment WRITE setHorizontalTextAlignment)

public:
    enum DrawTextMode {
        DrawTextInline = 0,
        DrawTextOutline = 1,
    };
    Q_ENUM(DrawTextMode)

    explicit VexoCapacityBar(QWidget *parent = nullptr);
    explicit VexoCapacityBar(DrawTextMode drawTextMode, QWidget *parent = nullptr);
    /* The private class is only declared here, so this must be defined where that class is
       complete; unique_ptr cannot delete an incomplete type. */
    ~VexoCapacityBar() override;

    void setValue(int value);
    int value() const;
    void setText(const QString &text);
    QString text() const;
    void setFillFullBlocks(bool fillFullBlocks);
    bool fillFullBlocks() const;
    void setContinuous(bool continuous);
    bool continuous() const;
    void setBarHeight(int barHeight);
    int barHeight() const;
    void setHorizontalTextAlignment(Qt::Alignment textAlignment);
    Qt::Alignment horizontalTextAlignment() const;
    void setDrawTextMode(DrawTextMode mode);
    DrawTextMode drawTextMode() const;

    /* Painter and rectangle come from the caller, so the bar can also be drawn outside the
       widget's own paintEvent(). */
    void drawCapacityBar(QPainter *p, const QRect &rect) const;

    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    Q_DISABLE_COPY(VexoCapacityBar)
    std::unique_ptr<VexoCapacityBarPrivate> const d;
};

#endif
