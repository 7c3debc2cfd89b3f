/*
 * Keeps gradient stops and end texts through setters that request a repaint, and paints them when
 * the base's paintEvent() calls drawContents(); value, range and input handling stay with the
 * base.
 */
#ifndef VEXOGRADIENTSELECTOR_H
#define VEXOGRADIENTSELECTOR_H

#include "vexoselector.h"

#include <QColor>
#include <QList>
#include <QString>

#include <utility>

class VexoGradientSelectorPrivate;

class VEXOWIDGETS_EXPORT VexoGradientSelector : public VexoSelector
{
    Q_OBJECT
    Q_PROPERTY(QColor firstColor READ firstColor WRITE setFirstColor)
    Q_PROPERTY(QColor secondColor READ secondColor WRITE setSecondColor)
    Q_PROPERTY(QString firstText READ firstText WRITE setFirstText)
    Q_PROPERTY(QString secondText READ secondText WRITE setSecondText)

public:
    explicit VexoGradientSelector(QWidget *parent = nullptr);
    explicit VexoGradientSelector(Qt::Orientation o, QWidget *parent = nullptr);
    ~VexoGradientSelector() override;

    void setStops(const QList<std::pair<double, QColor>> &stops);
    QList<std::pair<double, QColor>> stops() const;

    void setColors(const QColor &col1, const QColor &col2);
    /* Writes the stop at position 0, whereas firstColor() reads the lowest stop: with stops at 0.2
       and 1 this adds a third one. */
    void setFirstColor(const QColor &col);
    void setSecondColor(const QColor &col);
    QColor firstColor() const;
    QColor secondColor() const;

    void setText(const QString &t1, const QString &t2);
    void setFirstText(const QString &t);
    void setSecondText(const QString &t);
    QString firstText() const;
    QString secondText() const;

    QSize minimumSize() const;

protected:
    /* Aims the gradient across the current contentsRect() on each call, so a resize leaves no
       stale end points. */
    void drawContents(QPainter *painter) override;

private:
    Q_DISABLE_COPY(VexoGradientSelector)
    std::unique_ptr<VexoGradientSelectorPrivate> const d;
};

#endif
