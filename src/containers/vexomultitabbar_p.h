/*
 * Declares the frame that keeps a bar's tabs in one list, addressed by id, along with an edge and
 * a style of the same types that a tab stores for itself.
 */
#ifndef VEXOMULTITABBAR_P_H
#define VEXOMULTITABBAR_P_H

#include "vexomultitabbar.h"

#include <QFrame>

class QBoxLayout;

// The strip of tabs inside a multi tab bar, ahead of the trailing stretch.
class VexoMultiTabBarInternal : public QFrame
{
    Q_OBJECT

public:
    VexoMultiTabBarInternal(QWidget *parent, VexoMultiTabBar::VexoMultiTabBarPosition position);
    ~VexoMultiTabBarInternal() override;

    VexoMultiTabBarTab *tab(int id) const;
    int appendTab(const QIcon &icon, int id, const QString &text);
    void removeTab(int id);
    void setPosition(VexoMultiTabBar::VexoMultiTabBarPosition position);
    void setStyle(VexoMultiTabBar::VexoMultiTabBarStyle style);

    QBoxLayout *boxLayout = nullptr;
    QList<VexoMultiTabBarTab *> tabs;
    // Starts at the same Left default as a tab's own private data, which the tab's constructor
    // then overwrites.
    VexoMultiTabBar::VexoMultiTabBarPosition position = VexoMultiTabBar::Left;
    VexoMultiTabBar::VexoMultiTabBarStyle style = VexoMultiTabBar::VSNET;

protected:
    void mousePressEvent(QMouseEvent *event) override;
};

#endif
