/*
 * Declares a checkable tab whose size hints and painting derive their margins from the same style
 * option; its setters for edge, style and checked state end in a geometry update.
 */
#ifndef VEXOMULTITABBARTAB_H
#define VEXOMULTITABBARTAB_H

#include "vexomultitabbar.h"
#include "vexomultitabbarbutton.h"
#include "vexowidgets_export.h"

#include <memory>

class QStyleOptionToolButton;
class VexoMultiTabBarTabPrivate;

class VEXOWIDGETS_EXPORT VexoMultiTabBarTab : public VexoMultiTabBarButton
{
    Q_OBJECT

public:
    VexoMultiTabBarTab(const QIcon &icon, const QString &text, int id, QWidget *parent,
                       VexoMultiTabBar::VexoMultiTabBarPosition position,
                       VexoMultiTabBar::VexoMultiTabBarStyle style);
    ~VexoMultiTabBarTab() override;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public Q_SLOTS:
    void setPosition(VexoMultiTabBar::VexoMultiTabBarPosition position);
    void setStyle(VexoMultiTabBar::VexoMultiTabBarStyle style);
    void setState(bool state);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Q_DISABLE_COPY(VexoMultiTabBarTab)
    void initToolButtonOption(QStyleOptionToolButton *option) const;
    bool showsText() const;
    /* With a 16-pixel icon, margins of 4 and a 50-pixel label, the length is 16 + 8 = 24, or 24 +
       4 + 50 = 78 with text. */
    QSize computeSizeHint(bool withText) const;
    std::unique_ptr<VexoMultiTabBarTabPrivate> const d;
};

#endif
