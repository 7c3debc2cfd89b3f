/*
 * Declares a push button that carries a colour. The colour is the user property, so item delegates
 * and data mappers edit color() rather than the button's text or checked state, and changed() is
 * its notifier. State sits behind a pointer to a class that is only forward-declared here, which
 * keeps its layout out of this header.
 */
#ifndef VEXOCOLORBUTTON_H
#define VEXOCOLORBUTTON_H

#include "vexowidgets_export.h"

#include <QColor>
#include <QPushButton>

#include <memory>

class VexoColorButtonPrivate;

class VEXOWIDGETS_EXPORT VexoColorButton : public QPushButton
{
    Q_OBJECT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY changed USER true)
    Q_PROPERTY(QColor defaultColor READ defaultColor WRITE setDefaultColor)
    Q_PROPERTY(bool alphaChannelEnabled READ isAlphaChannelEnabled WRITE setAlphaChannelEnabled)

public:
    explicit VexoColorButton(QWidget *parent = nullptr);
    explicit VexoColorButton(const QColor &c, QWidget *parent = nullptr);
    VexoColorButton(const QColor &c, const QColor &defaultColor, QWidget *parent = nullptr);
    /* Must be defined where VexoColorButtonPrivate is a complete type, because unique_ptr needs
       the whole class to delete it. */
    ~VexoColorButton() override;

    QColor color() const;
    void setColor(const QColor &c);

    QColor defaultColor() const;
    void setDefaultColor(const QColor &c);

    bool isAlphaChannelEnabled() const;
    void setAlphaChannelEnabled(bool alpha);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    void changed(const QColor &newColor);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    Q_DISABLE_COPY(VexoColorButton)
    std::unique_ptr<VexoColorButtonPrivate> const d;
};

#endif
