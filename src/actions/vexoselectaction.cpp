#include "vexoselectaction.h"
#include "vexoselectaction_p.h"

#include "vexolifetime_p.h"
#include "vexotoolbarbutton_p.h"
#include "vexowidgets_debug.h"

#include <QActionEvent>
#include <QActionGroup>
#include <QComboBox>
#include <QFocusEvent>
#include <QMenu>
#include <QStandardItemModel>
#include <QToolBar>

namespace {

// The text a choice shows in a combo box and reports: its accelerator marks are taken out, a doubled
// "&" stands for one, and an "&" before anything that cannot be an accelerator stays.
QString withoutMarkers(const QString &text)
{
    QString result;
    result.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('&') && i + 1 < text.size()) {
            const QChar next = text.at(i + 1);
            if (next == QLatin1Char('&')) {
                result.append(c);
                ++i;
                continue;
            }
            if (next.isLetterOrNumber()) {
                continue;
            }
        }
        result.append(c);
    }
    return result;
}

int itemOf(const QComboBox *combo, const QAction *action)
{
    if (!action) {
        return -1;
    }
    for (int i = 0; i < combo->count(); ++i) {
        if (combo->itemData(i).value<QAction *>() == action) {
            return i;
        }
    }
    return -1;
}

void setItemEnabled(QComboBox *combo, int index, bool enabled)
{
    if (auto *model = qobject_cast<QStandardItemModel *>(combo->model())) {
        if (QStandardItem *item = model->item(index)) {
            item->setEnabled(enabled);
        }
    }
}

} // namespace

VexoSelectActionPrivate::VexoSelectActionPrivate(VexoSelectAction *owner)
    : q(owner)
    , actionGroup(new QActionGroup(nullptr))
{
}

VexoSelectActionPrivate::~VexoSelectActionPrivate()
{
    // The widgets outlive the record (the widget action deletes them after us): nothing of theirs may
    // reach the action any more.
    const QList<QWidget *> widgets = q->createdWidgets();
    for (QWidget *widget : widgets) {
        widget->removeEventFilter(q);
        QObject::disconnect(widget, nullptr, q, nullptr);
    }
    for (const QPointer<QComboBox> &combo : std::as_const(comboBoxes)) {
        if (combo) {
            combo->removeEventFilter(q);
            QObject::disconnect(combo, nullptr, q, nullptr);
        }
    }
    for (const QPointer<QToolButton> &button : std::as_const(buttons)) {
        if (button) {
            button->removeEventFilter(q);
        }
    }
    delete actionGroup;
}

void VexoSelectActionPrivate::initialise()
{
    QObject::connect(actionGroup, &QActionGroup::triggered, q, &VexoSelectAction::slotActionTriggered);
    QObject::connect(q, &QAction::toggled, q, &VexoSelectAction::slotToggled);
    q->setMenu(new QMenu());
    q->setEnabled(false);
}

void VexoSelectActionPrivate::prune()
{
    buttons.removeAll(QPointer<QToolButton>());
    comboBoxes.removeAll(QPointer<QComboBox>());
}

void VexoSelectActionPrivate::comboIndexChanged(QComboBox *combo, int index)
{
    if (QAction *action = combo->itemData(index).value<QAction *>()) {
        action->trigger();
        return;
    }
    if (editable && combo->count() > 0 && index == combo->count() - 1) {
        // The user typed a new text and pressed Return: it becomes a choice of its own, in every
        // presentation, in place of the plain item the combo box added.
        const QString text = combo->currentText();
        {
            const QSignalBlocker blocker(combo);
            combo->removeItem(index);
        }
        q->addAction(text)->trigger();
        return;
    }
    if (QAction *checked = q->currentAction()) {
        checked->setChecked(false);
    }
}

/*!
    \class VexoSelectAction
    An action offering a list of mutually exclusive choices: a sub-menu in menus, a tool button with a
    drop-down menu or a combo box in tool bars (see toolBarMode), a combo box elsewhere. Every
    presentation shares one exclusive action group, so a choice made anywhere shows everywhere; a
    choice is reported by actionTriggered(), indexTriggered() and textTriggered(), in that order.
    The action is disabled while it has no choices.
*/

/*!
    \enum VexoSelectAction::ToolBarMode
    \value MenuMode in a tool bar, a tool button whose pop-up menu lists the choices
    \value ComboBoxMode in a tool bar, a combo box listing the choices (the default)
*/

/*!
    \property VexoSelectAction::currentAction
    The checked choice, or null when none is checked. Setting it to an action that is no choice, or
    a hidden, disabled or not checkable one, is refused with a warning. It has no change signal:
    actionTriggered() reports the user's choices.
*/

/*!
    \property VexoSelectAction::currentItem
    The index of the checked choice in actions(), or -1 when none is checked; an index out of range
    changes nothing. It has no change signal: indexTriggered() reports the user's choices.
*/

/*!
    \property VexoSelectAction::currentText
    The text of the checked choice without accelerator marks, or an empty string when none is
    checked. Read-only; textTriggered() reports the user's choices.
*/

/*!
    \property VexoSelectAction::items
    The texts of all choices without accelerator marks, in order; a separator gives an empty text.
    Setting it replaces the choices, an empty string making a separator. It has no change signal.
*/

/*!
    \property VexoSelectAction::editable
    Whether the combo boxes take typed texts, which become new choices when confirmed with Return;
    false by default. It applies to existing combo boxes too. It has no change signal.
*/

/*!
    \property VexoSelectAction::comboWidth
    The largest width of the combo boxes in pixels; -1 (the default) sets none. A negative width is
    ignored when set. It applies to existing combo boxes too. It has no change signal.
*/

/*!
    \property VexoSelectAction::toolBarMode
    How tool bars that the action is added to from now on show it; ComboBoxMode by default. It has
    no change signal.
*/

/*!
    \property VexoSelectAction::toolButtonPopupMode
    The pop-up mode of the tool buttons made in MenuMode from now on; QToolButton::InstantPopup by
    default. It has no change signal.
*/

/*!
    \fn void VexoSelectAction::actionTriggered(QAction *action)
    Emitted with the choice \a action when it is triggered, in any menu, tool button or combo box;
    first of the three choice signals.
*/

/*!
    \fn void VexoSelectAction::indexTriggered(int index)
    Emitted with the \a index of the triggered choice in actions(), after actionTriggered().
*/

/*!
    \fn void VexoSelectAction::textTriggered(const QString &text)
    Emitted with the \a text of the triggered choice, without accelerator marks, after
    indexTriggered().
*/

/*!
    \var VexoSelectAction::d_vexo
    The private record, which subclasses extend and reach through their d_func(); the action owns
    it.
*/

/*!
    Makes a select action without choices; \a parent owns it.
*/
VexoSelectAction::VexoSelectAction(QObject *parent)
    : VexoSelectAction(*new VexoSelectActionPrivate(this), parent)
{
}

/*!
    Makes a select action showing \a text; \a parent owns it.
*/
VexoSelectAction::VexoSelectAction(const QString &text, QObject *parent)
    : VexoSelectAction(parent)
{
    setText(text);
}

/*!
    Makes a select action showing \a icon and \a text; \a parent owns it.
*/
VexoSelectAction::VexoSelectAction(const QIcon &icon, const QString &text, QObject *parent)
    : VexoSelectAction(parent)
{
    setIcon(icon);
    setText(text);
}

/*!
    For subclasses: adopts \a dd, a record made for this action (or a subclass's record derived from
    it), which the action deletes; \a parent owns the action.
*/
VexoSelectAction::VexoSelectAction(VexoSelectActionPrivate &dd, QObject *parent)
    : QWidgetAction(parent)
    , d_vexo(&dd)
{
    d_vexo->initialise();
}

/*!
    Destroys the action, the separators it made and the widgets it made for tool bars; the choices
    made by addAction(const QString &) belong to the action's parent and stay. The sub-menu goes once
    control is back in the event loop, since the action may die from one of its own entries.
*/
VexoSelectAction::~VexoSelectAction()
{
    VexoPrivate::deleteChildren(this);
    if (QMenu *own = menu()) {
        own->deleteLater();
    }
}

/*!
    The exclusive group that holds the choices; the action owns it.
*/
QActionGroup *VexoSelectAction::selectableActionGroup() const
{
    return d_vexo->actionGroup;
}

/*!
    The choices, separators included, in the order the menus and combo boxes show them.
*/
QList<QAction *> VexoSelectAction::actions() const
{
    return d_vexo->ordered;
}

/*!
    The checked choice, or null when none is checked.
*/
QAction *VexoSelectAction::currentAction() const
{
    QAction *checked = d_vexo->actionGroup->checkedAction();
    return checked && checked->isChecked() ? checked : nullptr;
}

/*!
    The index of the checked choice in actions(), or -1 when none is checked.
*/
int VexoSelectAction::currentItem() const
{
    return d_vexo->ordered.indexOf(currentAction());
}

/*!
    The text of the checked choice without accelerator marks, or an empty string when none is
    checked.
*/
QString VexoSelectAction::currentText() const
{
    const QAction *current = currentAction();
    return current ? withoutMarkers(current->text()) : QString();
}

/*!
    The choice at \a index in actions(), or null when \a index is out of range.
*/
QAction *VexoSelectAction::action(int index) const
{
    return d_vexo->ordered.value(index);
}

/*!
    The first choice whose text without accelerator marks is \a text, compared as \a cs says, or null
    when there is none.
*/
QAction *VexoSelectAction::action(const QString &text, Qt::CaseSensitivity cs) const
{
    const QString wanted = cs == Qt::CaseSensitive ? text : text.toLower();
    for (QAction *choice : std::as_const(d_vexo->ordered)) {
        const QString shown = withoutMarkers(choice->text());
        if ((cs == Qt::CaseSensitive ? shown : shown.toLower()) == wanted) {
            return choice;
        }
    }
    return nullptr;
}

/*!
    The texts of all choices without accelerator marks, in order; a separator gives an empty text.
*/
QStringList VexoSelectAction::items() const
{
    QStringList texts;
    for (const QAction *choice : std::as_const(d_vexo->ordered)) {
        texts.append(withoutMarkers(choice->text()));
    }
    return texts;
}

/*!
    Checks \a action, one of the choices, and the select action itself when it is checkable; returns
    whether it did. A null \a action unchecks the current choice and returns false. An action that is
    no choice, or one that is hidden, disabled or not checkable, is refused with a warning.
*/
bool VexoSelectAction::setCurrentAction(QAction *action)
{
    if (!action) {
        if (QAction *current = currentAction()) {
            current->setChecked(false);
        }
        return false;
    }
    if (!d_vexo->actionGroup->actions().contains(action)) {
        qCWarning(VEXOWIDGETS_LOG) << "Action does not belong to group:" << action->text();
        return false;
    }
    if (!action->isVisible() || !action->isEnabled() || !action->isCheckable()) {
        qCWarning(VEXOWIDGETS_LOG) << "Action does not have the correct properties to be current:" << action->text();
        return false;
    }
    action->setChecked(true);
    if (isCheckable()) {
        setChecked(true);
    }
    return true;
}

/*!
    Checks the choice at \a index; returns whether it did. An index out of range changes nothing and
    returns false.
*/
bool VexoSelectAction::setCurrentItem(int index)
{
    QAction *choice = action(index);
    return choice && setCurrentAction(choice);
}

/*!
    Checks the first choice whose text without accelerator marks is \a text, compared as \a cs says;
    returns whether it did. A text that is not listed changes nothing and returns false.
*/
bool VexoSelectAction::setCurrentAction(const QString &text, Qt::CaseSensitivity cs)
{
    QAction *choice = action(text, cs);
    return choice && setCurrentAction(choice);
}

/*!
    Appends \a action, which the caller keeps owning, to the choices.
*/
void VexoSelectAction::addAction(QAction *action)
{
    insertAction(nullptr, action);
}

/*!
    Appends a new checkable choice showing \a text and returns it. It belongs to the select action's
    parent, or to the select action when that has none.
*/
QAction *VexoSelectAction::addAction(const QString &text)
{
    // A parentless select action would otherwise leave its choices to nobody.
    auto *choice = new QAction(text, parent() ? parent() : this);
    choice->setCheckable(true);
    choice->setProperty("isShortcutConfigurable", false);
    if (!d_vexo->menuAccelsEnabled) {
        choice->setShortcut(QKeySequence());
    }
    insertAction(nullptr, choice);
    return choice;
}

/*!
    As addAction(const QString &), with \a icon shown beside \a text.
*/
QAction *VexoSelectAction::addAction(const QIcon &icon, const QString &text)
{
    QAction *choice = addAction(text);
    choice->setIcon(icon);
    return choice;
}

/*!
    Inserts \a action into the choices before \a before, or at the end when \a before is null or no
    choice; every menu, tool button and combo box, also those made later, shows the same order. The
    caller keeps owning \a action. A null \a action is refused with a warning.
*/
void VexoSelectAction::insertAction(QAction *before, QAction *action)
{
    Q_D(VexoSelectAction);
    if (!action) {
        qCWarning(VEXOWIDGETS_LOG) << "VexoSelectAction::insertAction: no action given";
        return;
    }
    if (d->ordered.contains(action)) {
        d->ordered.removeAll(action);
    } else {
        connect(action, &QObject::destroyed, this, [d, action] { d->ordered.removeAll(action); });
    }
    d->actionGroup->addAction(action);
    const int position = before ? d->ordered.indexOf(before) : -1;
    if (position < 0) {
        d->ordered.append(action);
    } else {
        d->ordered.insert(position, action);
    }
    setEnabled(true);
    d->prune();
    for (const QPointer<QToolButton> &button : std::as_const(d->buttons)) {
        button->setEnabled(true);
        button->insertAction(before, action);
    }
    for (const QPointer<QComboBox> &combo : std::as_const(d->comboBoxes)) {
        combo->setEnabled(true);
        combo->insertAction(before, action);
    }
    menu()->insertAction(before, action);
}

/*!
    Takes \a action out of the choices and every presentation and returns it, not deleted; the
    select action is disabled when no choice remains. Returns null for a null \a action.
*/
QAction *VexoSelectAction::removeAction(QAction *action)
{
    Q_D(VexoSelectAction);
    if (!action) {
        return nullptr;
    }
    d->actionGroup->removeAction(action);
    d->ordered.removeAll(action);
    disconnect(action, &QObject::destroyed, this, nullptr);
    const bool hasChoices = !d->ordered.isEmpty();
    setEnabled(hasChoices);
    d->prune();
    for (const QPointer<QToolButton> &button : std::as_const(d->buttons)) {
        button->setEnabled(hasChoices);
        button->removeAction(action);
    }
    for (const QPointer<QComboBox> &combo : std::as_const(d->comboBoxes)) {
        combo->setEnabled(hasChoices);
        combo->removeAction(action);
    }
    menu()->removeAction(action);
    return action;
}

/*!
    Removes every choice and deletes it once control is back in the event loop.
*/
void VexoSelectAction::clear()
{
    const QList<QAction *> choices = d_vexo->actionGroup->actions();
    for (QAction *choice : choices) {
        removeAction(choice);
        choice->deleteLater();
    }
}

/*!
    Removes every choice without deleting it.
*/
void VexoSelectAction::removeAllActions()
{
    while (!d_vexo->actionGroup->actions().isEmpty()) {
        removeAction(d_vexo->actionGroup->actions().constFirst());
    }
}

/*!
    Replaces the choices by one per string of \a items, in order; an empty string makes a separator.
    The action is enabled when \a items is not empty, or when it is editable.
*/
void VexoSelectAction::setItems(const QStringList &items)
{
    clear();
    for (const QString &text : items) {
        if (text.isEmpty()) {
            auto *separator = new QAction(this);
            separator->setSeparator(true);
            insertAction(nullptr, separator);
        } else {
            addAction(text);
        }
    }
    setEnabled(!items.isEmpty() || d_vexo->editable);
}

/*!
    Gives the choice at \a index the \a text; with menu accelerators disabled every "&" in it shows
    as itself. An index out of range is refused with a warning.
*/
void VexoSelectAction::changeItem(int index, const QString &text)
{
    QAction *choice = action(index);
    if (!choice) {
        qCWarning(VEXOWIDGETS_LOG) << "VexoSelectAction::changeItem Index out of scope";
        return;
    }
    QString shown = text;
    if (!d_vexo->menuAccelsEnabled) {
        shown.replace(QLatin1Char('&'), QLatin1String("&&"));
    }
    choice->setText(shown);
}

/*!
    The largest width of the combo boxes in pixels; -1 (the default) sets none.
*/
int VexoSelectAction::comboWidth() const
{
    return d_vexo->comboWidth;
}

/*!
    Limits the combo boxes, also the existing ones, to \a width pixels; a negative width is ignored.
*/
void VexoSelectAction::setComboWidth(int width)
{
    if (width < 0) {
        return;
    }
    Q_D(VexoSelectAction);
    d->comboWidth = width;
    d->prune();
    for (const QPointer<QComboBox> &combo : std::as_const(d->comboBoxes)) {
        combo->setMaximumWidth(width);
    }
    Q_EMIT changed();
}

/*!
    Shows \a count items at once in the drop-down lists of the combo boxes; -1 sets 10 on the
    existing ones and leaves the combo box default to new ones.
*/
void VexoSelectAction::setMaxComboViewCount(int count)
{
    Q_D(VexoSelectAction);
    d->maxComboViewCount = count;
    d->prune();
    for (const QPointer<QComboBox> &combo : std::as_const(d->comboBoxes)) {
        combo->setMaxVisibleItems(count == -1 ? 10 : count);
    }
    Q_EMIT changed();
}

/*!
    Whether the combo boxes take typed texts; false by default.
*/
bool VexoSelectAction::isEditable() const
{
    return d_vexo->editable;
}

/*!
    Makes the combo boxes, also the existing ones, editable when \a edit is true: a typed text
    confirmed with Return becomes a new choice and is chosen.
*/
void VexoSelectAction::setEditable(bool edit)
{
    Q_D(VexoSelectAction);
    d->editable = edit;
    d->prune();
    for (const QPointer<QComboBox> &combo : std::as_const(d->comboBoxes)) {
        combo->setEditable(edit);
    }
    Q_EMIT changed();
}

/*!
    How tool bars show the action; ComboBoxMode by default.
*/
VexoSelectAction::ToolBarMode VexoSelectAction::toolBarMode() const
{
    return d_vexo->toolBarMode;
}

/*!
    Shows the action in tool bars it is added to afterwards as \a mode says.
*/
void VexoSelectAction::setToolBarMode(ToolBarMode mode)
{
    d_vexo->toolBarMode = mode;
}

/*!
    The pop-up mode of tool buttons in MenuMode; QToolButton::InstantPopup by default.
*/
QToolButton::ToolButtonPopupMode VexoSelectAction::toolButtonPopupMode() const
{
    return d_vexo->toolButtonPopupMode;
}

/*!
    Gives tool buttons made afterwards the pop-up \a mode.
*/
void VexoSelectAction::setToolButtonPopupMode(QToolButton::ToolButtonPopupMode mode)
{
    d_vexo->toolButtonPopupMode = mode;
}

/*!
    Whether an "&" in the texts of later choices marks an accelerator; true by default.
*/
bool VexoSelectAction::menuAccelsEnabled() const
{
    return d_vexo->menuAccelsEnabled;
}

/*!
    With \a enabled false, choices made or changed afterwards show every "&" as itself.
*/
void VexoSelectAction::setMenuAccelsEnabled(bool enabled)
{
    d_vexo->menuAccelsEnabled = enabled;
}

/*!
    Passes the action's tool tip, What's This and status tip on to its tool buttons and combo boxes
    when \a event says the action changed.
*/
bool VexoSelectAction::event(QEvent *event)
{
    if (event->type() == QEvent::ActionChanged && static_cast<QActionEvent *>(event)->action() == this) {
        Q_D(VexoSelectAction);
        d->prune();
        QList<QWidget *> widgets;
        for (const QPointer<QComboBox> &combo : std::as_const(d->comboBoxes)) {
            widgets.append(combo);
        }
        for (const QPointer<QToolButton> &button : std::as_const(d->buttons)) {
            widgets.append(button);
        }
        for (QWidget *widget : std::as_const(widgets)) {
            widget->setToolTip(toolTip());
            widget->setWhatsThis(whatsThis());
            widget->setStatusTip(statusTip());
        }
    }
    return QWidgetAction::event(event);
}

/*!
    Keeps the items of the action's combo boxes (\a watched) in step with the choices, as \a event
    reports them added, changed and removed; a focus loss by the keyboard or mouse puts the current
    item's text back into an edited combo box. Every event goes on to the combo box.
*/
bool VexoSelectAction::eventFilter(QObject *watched, QEvent *event)
{
    auto *combo = qobject_cast<QComboBox *>(watched);
    if (!combo) {
        return QWidgetAction::eventFilter(watched, event);
    }
    switch (event->type()) {
    case QEvent::FocusOut: {
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason && reason != Qt::OtherFocusReason) {
            combo->setEditText(combo->itemText(combo->currentIndex()));
        }
        break;
    }
    case QEvent::ActionAdded:
    case QEvent::ActionChanged:
    case QEvent::ActionRemoved: {
        const QSignalBlocker blocker(combo);
        auto *actionEvent = static_cast<QActionEvent *>(event);
        QAction *action = actionEvent->action();
        // The group learns of a newly checked choice only after the combo box does.
        QAction *target = nullptr;
        QAction *groupChecked = d_vexo->actionGroup->checkedAction();
        for (QAction *choice : std::as_const(d_vexo->ordered)) {
            if (choice->isChecked() && choice != groupChecked) {
                target = choice;
                break;
            }
        }
        if (!target && groupChecked && groupChecked->isChecked()) {
            target = groupChecked;
        }
        if (event->type() == QEvent::ActionAdded) {
            int position = itemOf(combo, actionEvent->before());
            if (position < 0) {
                position = combo->count();
            }
            combo->insertItem(position, action->icon(), withoutMarkers(action->text()), QVariant::fromValue(action));
            setItemEnabled(combo, position, action->isEnabled());
        } else if (event->type() == QEvent::ActionChanged) {
            const int index = itemOf(combo, action);
            if (index >= 0) {
                combo->setItemIcon(index, action->icon());
                combo->setItemText(index, withoutMarkers(action->text()));
                setItemEnabled(combo, index, action->isEnabled());
            }
        } else {
            const int index = itemOf(combo, action);
            if (index >= 0) {
                combo->removeItem(index);
            }
        }
        combo->setCurrentIndex(itemOf(combo, target));
        break;
    }
    default:
        break;
    }
    return false;
}

/*!
    Makes the action's widget for \a parent: none for a menu (the menu shows the sub-menu), a tool
    button or a combo box for a tool bar (see toolBarMode), a combo box for any other parent in
    ComboBoxMode. \a parent owns the widget.
*/
QWidget *VexoSelectAction::createWidget(QWidget *parent)
{
    Q_D(VexoSelectAction);
    if (qobject_cast<QMenu *>(parent)) {
        return nullptr;
    }
    auto *toolBar = qobject_cast<QToolBar *>(parent);
    if (!toolBar && d->toolBarMode != ComboBoxMode) {
        return nullptr;
    }
    d->prune();
    if (toolBar && d->toolBarMode == MenuMode) {
        QToolButton *button = VexoPrivate::createToolBarButton(toolBar, this);
        button->setToolTip(toolTip());
        button->setWhatsThis(whatsThis());
        button->setStatusTip(statusTip());
        button->setPopupMode(d->toolButtonPopupMode);
        button->addActions(d->ordered);
        d->buttons.append(button);
        return button;
    }

    auto *combo = new QComboBox(parent);
    combo->installEventFilter(this);
    if (d->maxComboViewCount != -1) {
        combo->setMaxVisibleItems(d->maxComboViewCount);
    }
    if (d->comboWidth > 0) {
        combo->setMaximumWidth(d->comboWidth);
    }
    combo->setEditable(d->editable);
    combo->setToolTip(toolTip());
    combo->setWhatsThis(whatsThis());
    combo->setStatusTip(statusTip());
    combo->addActions(d->ordered);
    combo->setEnabled(!d->ordered.isEmpty());
    connect(combo, &QComboBox::currentIndexChanged, this, [d, combo](int index) { d->comboIndexChanged(combo, index); });
    d->comboBoxes.append(combo);
    return combo;
}

/*!
    Forgets \a widget, a tool button or combo box the action made, and deletes it as the widget
    action does.
*/
void VexoSelectAction::deleteWidget(QWidget *widget)
{
    Q_D(VexoSelectAction);
    d->buttons.removeAll(QPointer<QToolButton>(qobject_cast<QToolButton *>(widget)));
    d->comboBoxes.removeAll(QPointer<QComboBox>(qobject_cast<QComboBox *>(widget)));
    if (widget) {
        widget->removeEventFilter(this);
        disconnect(widget, nullptr, this, nullptr);
    }
    QWidgetAction::deleteWidget(widget);
}

/*!
    Runs when \a action, one of the choices, is triggered anywhere: triggers the select action itself
    when it is checkable, then emits actionTriggered(), indexTriggered() and textTriggered().
*/
void VexoSelectAction::slotActionTriggered(QAction *action)
{
    const QString text = withoutMarkers(action->text());
    const int index = d_vexo->ordered.indexOf(action);
    if (isCheckable()) {
        trigger();
    }
    Q_EMIT actionTriggered(action);
    Q_EMIT indexTriggered(index);
    Q_EMIT textTriggered(text);
}

/*!
    Unchecks the current choice when the select action itself is unchecked (\a checked false).
*/
void VexoSelectAction::slotToggled(bool checked)
{
    if (!checked) {
        if (QAction *current = currentAction()) {
            current->setChecked(false);
        }
    }
}
