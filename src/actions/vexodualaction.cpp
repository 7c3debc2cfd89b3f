#include "vexodualaction.h"

#include "vexoguiitem.h"
#include "vexolifetime_p.h"

#include <QIcon>

class VexoDualActionPrivate
{
public:
    explicit VexoDualActionPrivate(VexoDualAction *owner)
        : q(owner)
    {
    }

    VexoGuiItem &item(bool activeState) { return activeState ? activeItem : inactiveItem; }
    void refresh();
    // Refreshes only when the item changed is the one on show.
    void itemChanged(bool activeState);

    VexoDualAction *const q;
    VexoGuiItem inactiveItem;
    VexoGuiItem activeItem;
    bool autoToggle = true;
    bool active = false;
};

void VexoDualActionPrivate::refresh()
{
    const VexoGuiItem &shown = item(active);
    q->setIcon(shown.icon());
    q->setText(shown.text());
    q->setToolTip(shown.toolTip());
}

void VexoDualActionPrivate::itemChanged(bool activeState)
{
    if (activeState == active) {
        refresh();
    }
}

/*!
    \class VexoDualAction
    A plain (not checkable) action with two states, inactive and active, each described by a GUI item
    whose icon, text and tool tip the action shows: a play/pause button, for instance. Triggering it
    flips the state unless autoToggle is off. It starts inactive.
*/

/*!
    Makes an inactive dual action with empty items; its text, icon and tool tip stay as they are
    until the item of the current state is set. \a parent owns it.
*/
VexoDualAction::VexoDualAction(QObject *parent)
    : QAction(parent)
    , d(std::make_unique<VexoDualActionPrivate>(this))
{
    connect(this, &QAction::triggered, this, [this] {
        if (!d->autoToggle) {
            return;
        }
        const bool state = !d->active;
        setActive(state);
        Q_EMIT activeChangedByUser(state);
    });
}

/*!
    Makes an inactive dual action whose items carry \a inactiveText and \a activeText (with their
    accelerator marks), and shows the inactive one. \a parent owns it.
*/
VexoDualAction::VexoDualAction(const QString &inactiveText, const QString &activeText, QObject *parent)
    : VexoDualAction(parent)
{
    d->inactiveItem.setText(inactiveText);
    d->activeItem.setText(activeText);
    d->refresh();
}

/*!
    Destroys the action.
*/
VexoDualAction::~VexoDualAction()
{
    VexoPrivate::deleteChildren(this);
}

/*!
    Replaces the item shown while active; the action shows it at once when active.
*/
void VexoDualAction::setActiveGuiItem(const VexoGuiItem &item)
{
    d->activeItem = item;
    d->itemChanged(true);
}

/*!
    The item shown while active.
*/
VexoGuiItem VexoDualAction::activeGuiItem() const
{
    return d->activeItem;
}

/*!
    Replaces the item shown while inactive; the action shows it at once when inactive.
*/
void VexoDualAction::setInactiveGuiItem(const VexoGuiItem &item)
{
    d->inactiveItem = item;
    d->itemChanged(false);
}

/*!
    The item shown while inactive.
*/
VexoGuiItem VexoDualAction::inactiveGuiItem() const
{
    return d->inactiveItem;
}

/*!
    Sets the icon shown while active; a null icon shows none.
*/
void VexoDualAction::setActiveIcon(const QIcon &icon)
{
    d->activeItem.setIcon(icon);
    d->itemChanged(true);
}

/*!
    The icon shown while active; null when there is none.
*/
QIcon VexoDualAction::activeIcon() const
{
    return d->activeItem.icon();
}

/*!
    Sets the icon shown while inactive; a null icon shows none.
*/
void VexoDualAction::setInactiveIcon(const QIcon &icon)
{
    d->inactiveItem.setIcon(icon);
    d->itemChanged(false);
}

/*!
    The icon shown while inactive; null when there is none.
*/
QIcon VexoDualAction::inactiveIcon() const
{
    return d->inactiveItem.icon();
}

/*!
    Shows \a icon in both states, for actions whose states differ by text only.
*/
void VexoDualAction::setIconForStates(const QIcon &icon)
{
    setInactiveIcon(icon);
    setActiveIcon(icon);
}

/*!
    Sets the text shown while active, "&" marking the accelerator.
*/
void VexoDualAction::setActiveText(const QString &text)
{
    d->activeItem.setText(text);
    d->itemChanged(true);
}

/*!
    The text shown while active, with its accelerator marks.
*/
QString VexoDualAction::activeText() const
{
    return d->activeItem.text();
}

/*!
    Sets the text shown while inactive, "&" marking the accelerator.
*/
void VexoDualAction::setInactiveText(const QString &text)
{
    d->inactiveItem.setText(text);
    d->itemChanged(false);
}

/*!
    The text shown while inactive, with its accelerator marks.
*/
QString VexoDualAction::inactiveText() const
{
    return d->inactiveItem.text();
}

/*!
    Sets the tool tip shown while active; empty lets the action show its text as tool tip.
*/
void VexoDualAction::setActiveToolTip(const QString &toolTip)
{
    d->activeItem.setToolTip(toolTip);
    d->itemChanged(true);
}

/*!
    The tool tip shown while active.
*/
QString VexoDualAction::activeToolTip() const
{
    return d->activeItem.toolTip();
}

/*!
    Sets the tool tip shown while inactive; empty lets the action show its text as tool tip.
*/
void VexoDualAction::setInactiveToolTip(const QString &toolTip)
{
    d->inactiveItem.setToolTip(toolTip);
    d->itemChanged(false);
}

/*!
    The tool tip shown while inactive.
*/
QString VexoDualAction::inactiveToolTip() const
{
    return d->inactiveItem.toolTip();
}

/*!
    \property VexoDualAction::autoToggle
    Whether triggering the action flips its state; true by default. Off, the application calls
    setActive() itself. It has no change signal.
*/

/*!
    With \a autoToggle on (the default), triggering the action flips its state and emits
    activeChanged() and activeChangedByUser(); off, triggering only emits triggered() and the
    application calls setActive() itself.
*/
void VexoDualAction::setAutoToggle(bool autoToggle)
{
    d->autoToggle = autoToggle;
}

/*!
    Whether triggering the action flips its state.
*/
bool VexoDualAction::autoToggle() const
{
    return d->autoToggle;
}

/*!
    \property VexoDualAction::active
    Whether the action is in its active state and shows the active item; false at first.
    activeChanged() reports every change, activeChangedByUser() those made by triggering.
*/

/*!
    \fn void VexoDualAction::activeChanged(bool state)
    Emitted with the new \a state whenever the state changes, by setActive() or by triggering.
*/

/*!
    \fn void VexoDualAction::activeChangedByUser(bool state)
    Emitted with the new \a state when triggering the action flipped it (with autoToggle on), right
    after activeChanged(). setActive() does not emit it.
*/

/*!
    Whether the action is in its active state; false at first.
*/
bool VexoDualAction::isActive() const
{
    return d->active;
}

/*!
    Puts the action into the active state when \a state is true and the inactive one otherwise, shows
    that state's item and emits activeChanged(). Nothing happens when the state is already \a state.
    Does not emit activeChangedByUser(): that is for changes made by triggering.
*/
void VexoDualAction::setActive(bool state)
{
    if (d->active == state) {
        return;
    }
    d->active = state;
    d->refresh();
    Q_EMIT activeChanged(state);
}
