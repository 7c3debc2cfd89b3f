#include "vexoactionmenu.h"

#include "vexolifetime_p.h"
#include "vexotoolbarbutton_p.h"
#include "vexowidgets_debug.h"

#include <QMenu>
#include <QPointer>
#include <QToolBar>

class VexoActionMenuPrivate
{
public:
    QToolButton::ToolButtonPopupMode popupMode = QToolButton::DelayedPopup;
    // Ours, but the application may delete it through QAction::menu() first.
    QPointer<QMenu> menu;
};

/*!
    \class VexoActionMenu
    An action that carries a sub-menu: a sub-menu entry in menus, a tool button with a drop-down in
    tool bars (delayed by default, see popupMode). Fill it with addAction(); the menu is QAction::menu()
    and belongs to the action. Its shortcut is not meant to be configured.
*/

/*!
    Makes an action menu without text; \a parent owns it.
*/
VexoActionMenu::VexoActionMenu(QObject *parent)
    : QWidgetAction(parent)
    , d(std::make_unique<VexoActionMenuPrivate>())
{
    d->menu = new QMenu;
    setMenu(d->menu.data());
    setProperty("isShortcutConfigurable", false);
}

/*!
    Makes an action menu showing \a text; \a parent owns it.
*/
VexoActionMenu::VexoActionMenu(const QString &text, QObject *parent)
    : VexoActionMenu(parent)
{
    setText(text);
}

/*!
    Makes an action menu showing \a icon and \a text; \a parent owns it.
*/
VexoActionMenu::VexoActionMenu(const QIcon &icon, const QString &text, QObject *parent)
    : VexoActionMenu(parent)
{
    setIcon(icon);
    setText(text);
}

/*!
    Destroys the action and its menu; the actions in the menu belong to their own parents and stay.
*/
VexoActionMenu::~VexoActionMenu()
{
    VexoPrivate::deleteChildren(this);
    QMenu *menu = d->menu.data();
    setMenu(static_cast<QMenu *>(nullptr));
    delete menu;
}

/*!
    Appends \a action to the menu; the action keeps its owner.
*/
void VexoActionMenu::addAction(QAction *action)
{
    insertAction(nullptr, action);
}

/*!
    Inserts \a action into the menu before \a before, or at the end when \a before is null or not in
    the menu. A null action is refused with a warning.
*/
void VexoActionMenu::insertAction(QAction *before, QAction *action)
{
    if (!action) {
        qCWarning(VEXOWIDGETS_LOG) << "VexoActionMenu::insertAction: no action";
        return;
    }
    if (d->menu) {
        d->menu->insertAction(before, action);
    }
}

/*!
    Takes \a action out of the menu without deleting it.
*/
void VexoActionMenu::removeAction(QAction *action)
{
    if (d->menu && action) {
        d->menu->removeAction(action);
    }
}

/*!
    Appends a separator to the menu and returns it; the action menu owns it.
*/
QAction *VexoActionMenu::addSeparator()
{
    return insertSeparator(nullptr);
}

/*!
    Inserts a separator before \a before (at the end when null) and returns it; the action menu owns
    it.
*/
QAction *VexoActionMenu::insertSeparator(QAction *before)
{
    auto *separator = new QAction(this);
    separator->setSeparator(true);
    insertAction(before, separator);
    return separator;
}

/*!
    \property VexoActionMenu::popupMode
    How tool buttons made for this action open the menu; QToolButton::DelayedPopup by default. A
    change applies to buttons made afterwards only. It has no change signal.
*/

/*!
    How the tool buttons made for this action open the menu; QToolButton::DelayedPopup by default.
*/
QToolButton::ToolButtonPopupMode VexoActionMenu::popupMode() const
{
    return d->popupMode;
}

/*!
    Sets how tool buttons made from now on open the menu; buttons already in tool bars keep theirs.
*/
void VexoActionMenu::setPopupMode(QToolButton::ToolButtonPopupMode popupMode)
{
    d->popupMode = popupMode;
}

/*!
    Makes the tool button for a tool bar \a parent; any other parent shows the action as a sub-menu
    entry and gets no widget.
*/
QWidget *VexoActionMenu::createWidget(QWidget *parent)
{
    auto *toolBar = qobject_cast<QToolBar *>(parent);
    if (!toolBar) {
        return QWidgetAction::createWidget(parent);
    }
    QToolButton *button = VexoPrivate::createToolBarButton(toolBar, this);
    button->setPopupMode(d->popupMode);
    return button;
}
