/*
 * Declares a push button that follows the inherited clicked(bool) with clicked(int) carrying its
 * fixed id, and on show or hide has a parent bar update its separator.
 */
#ifndef VEXOMULTITABBARBUTTON_H
#define VEXOMULTITABBARBUTTON_H

#include "vexowidgets_export.h"

#include <QPushButton>

#include <memory>

class VexoMultiTabBarButtonPrivate;

class VEXOWIDGETS_EXPORT VexoMultiTabBarButton : public QPushButton
{
    Q_OBJECT

public:
    VexoMultiTabBarButton(const QIcon &icon, const QString &text, int id, QWidget *parent = nullptr);
    ~VexoMultiTabBarButton() override;

    int id() const;

public Q_SLOTS:
    void setText(const QString &text);

Q_SIGNALS:
    /* Hides the base class's clicked(bool) by name, so connecting to that one needs
       &QAbstractButton::clicked. */
    void clicked(int id);

protected Q_SLOTS:
    virtual void slotClicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    Q_DISABLE_COPY(VexoMultiTabBarButton)
    std::unique_ptr<VexoMultiTabBarButtonPrivate> const d;
};

#endif
