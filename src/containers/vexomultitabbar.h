/*
 * Lays out icon buttons, a separator and a strip of checkable tabs in one row or column. Tab calls
 * pass to an internal frame that keeps the tab list and style, while the buttons are listed in the
 * private object. Both lists drop an entry when its widget is destroyed.
 */
#ifndef VEXOMULTITABBAR_H
#define VEXOMULTITABBAR_H

#include "vexowidgets_export.h"

#include <QWidget>

#include <memory>

class QMenu;
class VexoMultiTabBarButton;
class VexoMultiTabBarPrivate;
class VexoMultiTabBarTab;

class VEXOWIDGETS_EXPORT VexoMultiTabBar : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(VexoMultiTabBarPosition position READ position WRITE setPosition NOTIFY positionChanged)
    Q_PROPERTY(VexoMultiTabBarStyle tabStyle READ tabStyle WRITE setStyle NOTIFY tabStyleChanged)

public:
    enum VexoMultiTabBarPosition { Left = 0, Right = 1, Top = 2, Bottom = 3 };
    Q_ENUM(VexoMultiTabBarPosition)

    enum VexoMultiTabBarStyle { VSNET = 0, ZEPH3ICON = 2, STYLELAST = 0xffff };
    Q_ENUM(VexoMultiTabBarStyle)

    explicit VexoMultiTabBar(VexoMultiTabBarPosition position, QWidget *parent = nullptr);
    explicit VexoMultiTabBar(QWidget *parent = nullptr);
    /* Deletes the children while d still exists, because a dying button's destroyed handler edits
       the list in d. */
    ~VexoMultiTabBar() override;

    /* Ids are not checked for duplicates: after two buttons with id 5, button(5) finds the older
       one, though the newer stands first. */
    int appendButton(const QIcon &icon, int id = -1, QMenu *popup = nullptr, const QString &text = QString());
    /* The button leaves the list at once, so button() stops finding it before the deferred
       deletion runs. */
    void removeButton(int id);

    int appendTab(const QIcon &icon, int id = -1, const QString &text = QString());
    void removeTab(int id);

    void setTab(int id, bool state);
    bool isTabRaised(int id) const;

    VexoMultiTabBarButton *button(int id) const;
    VexoMultiTabBarTab *tab(int id) const;

    void setPosition(VexoMultiTabBarPosition position);
    VexoMultiTabBarPosition position() const;

    void setStyle(VexoMultiTabBarStyle style);
    VexoMultiTabBarStyle tabStyle() const;

    void fontChange(const QFont &oldFont);

Q_SIGNALS:
    void positionChanged(VexoMultiTabBar::VexoMultiTabBarPosition position);
    void tabStyleChanged(VexoMultiTabBar::VexoMultiTabBarStyle style);

protected:
    void paintEvent(QPaintEvent *event) override;
    /* Tests visibility relative to the bar, so buttons not explicitly hidden count even while the
       bar itself is hidden. */
    void updateSeparator();

private:
    Q_DISABLE_COPY(VexoMultiTabBar)
    friend class VexoMultiTabBarButton;
    std::unique_ptr<VexoMultiTabBarPrivate> const d;
};

#endif
