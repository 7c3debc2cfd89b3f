#include "vexotoolbarpopupaction.h"

#include "vexolifetime_p.h"
#include "vexotoolbarbutton_p.h"
#include "vexowidgets_debug.h"

#include <QMenu>
#include <QToolBar>
#include <QToolButton>

static_assert(int(VexoToolBarPopupAction::DelayedPopup) == int(QToolButton::DelayedPopup)
                  && int(VexoToolBarPopupAction::MenuButtonPopup) == int(QToolButton::MenuButtonPopup)
                  && int(VexoToolBarPopupAction::InstantPopup) == int(QToolButton::InstantPopup),
              "the pop-up modes besides NoPopup are those of QToolButton");

class VexoToolBarPopupActionPrivate
{
public:
    explicit VexoToolBarPopupActionPrivate(VexoToolBarPopupAction *owner)
        : q(owner)
    {
    }

    void applyPopupMode(QToolButton *button) const;

    VexoToolBarPopupAction *const q;
    VexoToolBarPopupAction::PopupMode popupMode = VexoToolBarPopupAction::MenuButtonPopup;
    // No parent: a menu is a window, and this one belongs to the action, not to any tool bar.
    std::unique_ptr<QMenu> popupMenu = std::make_unique<QMenu>();
};

void VexoToolBarPopupActionPrivate::applyPopupMode(QToolButton *button) const
{
    if (popupMode == VexoToolBarPopupAction::NoPopup) {
        button->setMenu(nullptr);
        button->setPopupMode(QToolButton::InstantPopup);
        return;
    }
    // A menu of the action itself is what the button drops down already.
    if (!q->menu()) {
        button->setMenu(popupMenu.get());
    }
    button->setPopupMode(QToolButton::ToolButtonPopupMode(popupMode));
}

/*!
    \class VexoToolBarPopupAction
    A tool-bar action whose button also drops down a menu of its own, the popupMenu(): a back button
    with its history, for instance. In a tool bar the button triggers the action and opens the menu as
    popupMode says (by default from the arrow beside it); in menus the action is a plain entry, so
    give the keyboard the menu's entries there too.
*/

/*!
    \enum VexoToolBarPopupAction::PopupMode
    How the action's tool buttons open the pop-up menu.
    \value NoPopup no menu on the buttons; a click only triggers the action
    \value DelayedPopup pressing and holding the button opens the menu, a click triggers the action
    \value MenuButtonPopup an arrow beside the button opens the menu (the default)
    \value InstantPopup a click opens the menu and does not trigger the action
*/

/*!
    \property VexoToolBarPopupAction::popupMode
    How the tool buttons open the pop-up menu; MenuButtonPopup by default. A change applies at once
    to the buttons already in tool bars; a value outside the enumeration is refused with a warning.
    It has no change signal.
*/

/*!
    Makes the action showing \a icon and \a text, with an empty pop-up menu; \a parent owns it.
*/
VexoToolBarPopupAction::VexoToolBarPopupAction(const QIcon &icon, const QString &text, QObject *parent)
    : QWidgetAction(parent)
    , d(std::make_unique<VexoToolBarPopupActionPrivate>(this))
{
    setIcon(icon);
    setText(text);
}

/*!
    Destroys the action, its tool buttons and its pop-up menu; the actions in the menu belong to their
    own parents and stay.
*/
VexoToolBarPopupAction::~VexoToolBarPopupAction()
{
    VexoPrivate::deleteChildren(this);
}

/*!
    The pop-up menu, for the application to fill; the action owns it.
*/
QMenu *VexoToolBarPopupAction::popupMenu() const
{
    return d->popupMenu.get();
}

/*!
    How the tool buttons open the pop-up menu; MenuButtonPopup by default.
*/
VexoToolBarPopupAction::PopupMode VexoToolBarPopupAction::popupMode() const
{
    return d->popupMode;
}

/*!
    Sets how the tool buttons open the pop-up menu, at once for the buttons already in tool bars.
    NoPopup takes the menu off the buttons, so a click only triggers the action. A value outside the
    enumeration is refused with a warning.
*/
void VexoToolBarPopupAction::setPopupMode(PopupMode popupMode)
{
    if (popupMode < NoPopup || popupMode > InstantPopup) {
        qCWarning(VEXOWIDGETS_LOG) << "VexoToolBarPopupAction::setPopupMode: no such mode:" << int(popupMode);
        return;
    }
    if (popupMode == d->popupMode) {
        return;
    }
    d->popupMode = popupMode;
    const QList<QWidget *> widgets = createdWidgets();
    for (QWidget *widget : widgets) {
        if (auto *button = qobject_cast<QToolButton *>(widget)) {
            d->applyPopupMode(button);
        }
    }
}

/*!
    Makes the tool button for a tool bar \a parent; any other parent gets no widget and shows a plain
    entry.
*/
QWidget *VexoToolBarPopupAction::createWidget(QWidget *parent)
{
    auto *toolBar = qobject_cast<QToolBar *>(parent);
    if (!toolBar) {
        return QWidgetAction::createWidget(parent);
    }
    QToolButton *button = VexoPrivate::createToolBarButton(toolBar, this);
    d->applyPopupMode(button);
    return button;
}
