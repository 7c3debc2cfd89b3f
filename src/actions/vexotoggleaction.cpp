#include "vexotoggleaction.h"
#include "vexotoggleaction_p.h"

#include "vexolifetime_p.h"

VexoToggleActionPrivate::~VexoToggleActionPrivate() = default;

/*!
    \class VexoToggleAction
    A checkable action that can show another text, tool tip and icon while it is checked: give the
    other state with setCheckedState(). Each toggle exchanges what the action shows with the stored
    item, so toggling back always restores the first state.
*/

/*!
    \var VexoToggleAction::d_vexo
    The private record, which subclasses extend and reach through their d_func(); the action owns
    it.
*/

/*!
    Makes a checkable action without text; \a parent owns it.
*/
VexoToggleAction::VexoToggleAction(QObject *parent)
    : VexoToggleAction(*new VexoToggleActionPrivate(this), parent)
{
}

/*!
    Makes a checkable action showing \a text; \a parent owns it.
*/
VexoToggleAction::VexoToggleAction(const QString &text, QObject *parent)
    : VexoToggleAction(parent)
{
    setText(text);
}

/*!
    Makes a checkable action showing \a icon and \a text; \a parent owns it.
*/
VexoToggleAction::VexoToggleAction(const QIcon &icon, const QString &text, QObject *parent)
    : VexoToggleAction(parent)
{
    setIcon(icon);
    setText(text);
}

/*!
    For subclasses: adopts \a dd, a record made for this action, which the action deletes.
*/
VexoToggleAction::VexoToggleAction(VexoToggleActionPrivate &dd, QObject *parent)
    : QAction(parent)
    , d_vexo(&dd)
{
    setCheckable(true);
    connect(this, &QAction::toggled, this, &VexoToggleAction::slotToggled);
}

/*!
    Destroys the action and its checked-state item.
*/
VexoToggleAction::~VexoToggleAction()
{
    VexoPrivate::deleteChildren(this);
}

/*!
    Stores a copy of \a checkedItem as the state the next toggle shows: its text, tool tip and, when it
    has one, its icon. Set while the action is unchecked, it describes the checked state. An item
    without an icon leaves the action's icon alone in both states; an empty tool tip lets the action
    show its text as tool tip, as a plain action does. Replaces an item set before.
*/
void VexoToggleAction::setCheckedState(const VexoGuiItem &checkedItem)
{
    Q_D(VexoToggleAction);
    d->checkedItem = std::make_unique<VexoGuiItem>(checkedItem);
    d->exchangeIcons = checkedItem.hasIcon();
}

/*!
    Runs on every toggle of the action, whatever \a checked says: exchanges the shown text, tool tip
    and, when the checked-state item had an icon, the icon with the stored item. Without a
    checked-state item it does nothing. Only what was really set changes places: a tool tip that the
    action derives from its text is exchanged as no tool tip.
*/
void VexoToggleAction::slotToggled(bool checked)
{
    Q_UNUSED(checked)
    Q_D(VexoToggleAction);
    if (!d->checkedItem) {
        return;
    }
    VexoGuiItem &item = *d->checkedItem;

    // QAction::toolTip() falls back to the stripped text; a fresh action with the same texts tells
    // whether ours is its own or that fallback.
    QAction probe;
    probe.setText(text());
    probe.setIconText(iconText());
    const QString ownToolTip = toolTip() == probe.toolTip() ? QString() : toolTip();

    const QString shownText = text();
    setText(item.text());
    item.setText(shownText);

    const QString storedToolTip = item.toolTip();
    item.setToolTip(ownToolTip);
    setToolTip(storedToolTip);

    if (d->exchangeIcons) {
        const QIcon shownIcon = icon();
        setIcon(item.icon());
        item.setIcon(shownIcon);
    }
}
