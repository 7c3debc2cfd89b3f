#include "vexoactionselector.h"

#include "vexolifetime_p.h"

#include <QApplication>
#include <QBoxLayout>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QStyle>
#include <QToolButton>

class VexoActionSelectorPrivate
{
public:
    explicit VexoActionSelectorPrivate(VexoActionSelector *owner)
        : q(owner)
    {
    }

    static int selectedRowIndex(const QListWidget *list);
    int insertionIndex(const QListWidget *list, VexoActionSelector::InsertionPolicy policy) const;
    QToolButton *button(VexoActionSelector::MoveButton which) const;
    void loadIcons();
    QIcon themeIcon(const QString &name) const;
    void retranslate();

    void buttonAddClicked();
    void buttonRemoveClicked();
    void buttonUpClicked();
    void buttonDownClicked();
    void moveItem(QListWidgetItem *item);
    bool handleControlKey(int key);

    VexoActionSelector *const q;
    QListWidget *availableListWidget = nullptr;
    QListWidget *selectedListWidget = nullptr;
    QToolButton *btnAdd = nullptr;
    QToolButton *btnRemove = nullptr;
    QToolButton *btnUp = nullptr;
    QToolButton *btnDown = nullptr;
    QLabel *lAvailable = nullptr;
    QLabel *lSelected = nullptr;
    bool moveOnDoubleClick = true;
    bool keyboardEnabled = true;
    bool showUpDownButtons = true;
    QString addIcon;
    QString removeIcon;
    QString upIcon;
    QString downIcon;
    VexoActionSelector::InsertionPolicy availableInsertionPolicy = VexoActionSelector::Sorted;
    VexoActionSelector::InsertionPolicy selectedInsertionPolicy = VexoActionSelector::BelowCurrent;
    // Labels the application set keep their text across a change of language.
    bool ownAvailableLabel = false;
    bool ownSelectedLabel = false;
    bool ownAddIcon = false;
    bool ownRemoveIcon = false;
};

int VexoActionSelectorPrivate::selectedRowIndex(const QListWidget *list)
{
    const QList<QListWidgetItem *> items = list->selectedItems();
    return items.isEmpty() ? -1 : list->row(items.constFirst());
}

int VexoActionSelectorPrivate::insertionIndex(const QListWidget *list, VexoActionSelector::InsertionPolicy policy) const
{
    switch (policy) {
    case VexoActionSelector::BelowCurrent:
        return list->currentRow() < 0 ? -1 : list->currentRow() + 1;
    case VexoActionSelector::AtTop:
        return 0;
    case VexoActionSelector::AtBottom:
        return list->count();
    case VexoActionSelector::Sorted:
        break;
    }
    return -1;
}

QToolButton *VexoActionSelectorPrivate::button(VexoActionSelector::MoveButton which) const
{
    switch (which) {
    case VexoActionSelector::ButtonAdd:
        return btnAdd;
    case VexoActionSelector::ButtonRemove:
        return btnRemove;
    case VexoActionSelector::ButtonUp:
        return btnUp;
    case VexoActionSelector::ButtonDown:
        return btnDown;
    }
    return nullptr;
}

void VexoActionSelectorPrivate::loadIcons()
{
    const bool rtl = q->layoutDirection() == Qt::RightToLeft;
    if (!ownAddIcon) {
        addIcon = rtl ? QStringLiteral("go-previous") : QStringLiteral("go-next");
    }
    if (!ownRemoveIcon) {
        removeIcon = rtl ? QStringLiteral("go-next") : QStringLiteral("go-previous");
    }
    btnAdd->setIcon(themeIcon(addIcon));
    btnRemove->setIcon(themeIcon(removeIcon));
    btnUp->setIcon(themeIcon(upIcon));
    btnDown->setIcon(themeIcon(downIcon));
}

QIcon VexoActionSelectorPrivate::themeIcon(const QString &name) const
{
    // Without an icon theme the buttons would be blank; the style's arrows say the same.
    static const std::pair<const char *, QStyle::StandardPixmap> fallbacks[] = {
        {"go-next", QStyle::SP_ArrowRight},
        {"go-previous", QStyle::SP_ArrowLeft},
        {"go-up", QStyle::SP_ArrowUp},
        {"go-down", QStyle::SP_ArrowDown},
    };
    for (const auto &[themeName, pixmap] : fallbacks) {
        if (name == QLatin1String(themeName)) {
            return QIcon::fromTheme(name, q->style()->standardIcon(pixmap, nullptr, q));
        }
    }
    return QIcon::fromTheme(name);
}

void VexoActionSelectorPrivate::retranslate()
{
    if (!ownAvailableLabel) {
        lAvailable->setText(VexoActionSelector::tr("&Available:", "@label:listbox"));
    }
    if (!ownSelectedLabel) {
        lSelected->setText(VexoActionSelector::tr("&Selected:", "@label:listbox"));
    }
    // The buttons show only their icons; these names are what assistive technology reads.
    const std::pair<QToolButton *, QString> names[] = {
        {btnAdd, VexoActionSelector::tr("Add", "@action:button")},
        {btnRemove, VexoActionSelector::tr("Remove", "@action:button")},
        {btnUp, VexoActionSelector::tr("Move Up", "@action:button")},
        {btnDown, VexoActionSelector::tr("Move Down", "@action:button")},
    };
    for (const auto &[button, name] : names) {
        button->setAccessibleName(name);
        if (button->toolTip().isEmpty() || button->property("vexoDefaultTip").toBool()) {
            button->setToolTip(name);
            button->setProperty("vexoDefaultTip", true);
        }
    }
}

void VexoActionSelectorPrivate::buttonAddClicked()
{
    const QList<QListWidgetItem *> items = availableListWidget->selectedItems();
    for (QListWidgetItem *item : items) {
        availableListWidget->takeItem(availableListWidget->row(item));
        selectedListWidget->insertItem(std::max(0, insertionIndex(selectedListWidget, selectedInsertionPolicy)), item);
        selectedListWidget->setCurrentItem(item);
        Q_EMIT q->added(item);
    }
    if (selectedInsertionPolicy == VexoActionSelector::Sorted) {
        selectedListWidget->sortItems();
    }
    selectedListWidget->setFocus();
}

void VexoActionSelectorPrivate::buttonRemoveClicked()
{
    const QList<QListWidgetItem *> items = selectedListWidget->selectedItems();
    for (QListWidgetItem *item : items) {
        selectedListWidget->takeItem(selectedListWidget->row(item));
        availableListWidget->insertItem(std::max(0, insertionIndex(availableListWidget, availableInsertionPolicy)), item);
        availableListWidget->setCurrentItem(item);
        Q_EMIT q->removed(item);
    }
    if (availableInsertionPolicy == VexoActionSelector::Sorted) {
        availableListWidget->sortItems();
    }
    availableListWidget->setFocus();
}

void VexoActionSelectorPrivate::buttonUpClicked()
{
    const int row = selectedRowIndex(selectedListWidget);
    if (row < 1) {
        return;
    }
    QListWidgetItem *item = selectedListWidget->takeItem(row);
    selectedListWidget->insertItem(row - 1, item);
    selectedListWidget->setCurrentItem(item);
    Q_EMIT q->movedUp(item);
}

void VexoActionSelectorPrivate::buttonDownClicked()
{
    const int row = selectedRowIndex(selectedListWidget);
    if (row < 0 || row + 1 >= selectedListWidget->count()) {
        return;
    }
    QListWidgetItem *item = selectedListWidget->takeItem(row);
    selectedListWidget->insertItem(row + 1, item);
    selectedListWidget->setCurrentItem(item);
    Q_EMIT q->movedDown(item);
}

void VexoActionSelectorPrivate::moveItem(QListWidgetItem *item)
{
    QListWidget *source = item ? item->listWidget() : nullptr;
    QListWidget *target = nullptr;
    VexoActionSelector::InsertionPolicy policy = VexoActionSelector::BelowCurrent;
    if (source == availableListWidget) {
        target = selectedListWidget;
        policy = selectedInsertionPolicy;
    } else if (source == selectedListWidget) {
        target = availableListWidget;
        policy = availableInsertionPolicy;
    } else {
        return;
    }
    source->takeItem(source->row(item));
    target->insertItem(std::max(0, insertionIndex(target, policy)), item);
    target->setFocus();
    target->setCurrentItem(item);
    if (policy == VexoActionSelector::Sorted) {
        target->sortItems();
    }
    if (target == selectedListWidget) {
        Q_EMIT q->added(item);
    } else {
        Q_EMIT q->removed(item);
    }
}

bool VexoActionSelectorPrivate::handleControlKey(int key)
{
    switch (key) {
    case Qt::Key_Right:
        buttonAddClicked();
        break;
    case Qt::Key_Left:
        buttonRemoveClicked();
        break;
    case Qt::Key_Up:
        buttonUpClicked();
        break;
    case Qt::Key_Down:
        buttonDownClicked();
        break;
    default:
        return false;
    }
    return true;
}

/*!
    \class VexoActionSelector
    A two-list chooser: an "available" list and a "selected" list side by side, with buttons to move
    items between them and to reorder the selected list. The items are plain QListWidgetItems that the
    application puts into availableListWidget() and selectedListWidget(); the lists own them. Besides
    the buttons and a double click, Ctrl+Right adds, Ctrl+Left removes, Ctrl+Up and Ctrl+Down move
    the selected item, and Return in a list moves its current item to the other list. Keys it does not
    handle go on to the parent, so Escape still closes a dialog.
*/

/*!
    \enum VexoActionSelector::MoveButton
    Names one of the selector's buttons, for setButtonIcon() and its siblings.
    \value ButtonAdd The button that moves the selected available items to the selected list.
    \value ButtonRemove The button that moves the selected items back to the available list.
    \value ButtonUp The button that moves the selected item of the selected list one row up.
    \value ButtonDown The button that moves the selected item of the selected list one row down.
*/

/*!
    \enum VexoActionSelector::InsertionPolicy
    Where an item lands in the list it is moved to.
    \value BelowCurrent In the row below the list's current item, or at the top when the list has no
           current item.
    \value Sorted In alphabetical order: the whole list is sorted after the move.
    \value AtTop In the first row.
    \value AtBottom In the last row.
*/

/*!
    \property VexoActionSelector::moveOnDoubleClick
    Whether a double click on an item moves it to the other list. Default \c true; changes are
    notified by moveOnDoubleClickChanged().
*/

/*!
    \property VexoActionSelector::keyboardEnabled
    Whether the Ctrl+arrow keys and Return move items. Default \c true; changes are notified by
    keyboardEnabledChanged().
*/

/*!
    \property VexoActionSelector::availableLabel
    The label above the available list, with an "&" marking its mnemonic. Default the translated
    "&Available:", which follows language changes until a label is set; changes are notified by
    availableLabelChanged().
*/

/*!
    \property VexoActionSelector::selectedLabel
    The label above the selected list, with an "&" marking its mnemonic. Default the translated
    "&Selected:", which follows language changes until a label is set; changes are notified by
    selectedLabelChanged().
*/

/*!
    \property VexoActionSelector::availableInsertionPolicy
    Where items moved back to the available list land. Default Sorted; changes are notified by
    availableInsertionPolicyChanged().
*/

/*!
    \property VexoActionSelector::selectedInsertionPolicy
    Where items moved to the selected list land. Default BelowCurrent; changes are notified by
    selectedInsertionPolicyChanged().
*/

/*!
    \property VexoActionSelector::showUpDownButtons
    Whether the buttons that reorder the selected list are shown. Default \c true; Ctrl+Up and
    Ctrl+Down work either way. Changes are notified by showUpDownButtonsChanged().
*/

/*!
    \fn void VexoActionSelector::added(QListWidgetItem *item)
    Emitted after the user moved \a item from the available to the selected list, once per item. The
    selected list owns \a item now.
*/

/*!
    \fn void VexoActionSelector::removed(QListWidgetItem *item)
    Emitted after the user moved \a item from the selected back to the available list, once per item.
    The available list owns \a item now.
*/

/*!
    \fn void VexoActionSelector::movedUp(QListWidgetItem *item)
    Emitted after the user moved \a item one row up in the selected list.
*/

/*!
    \fn void VexoActionSelector::movedDown(QListWidgetItem *item)
    Emitted after the user moved \a item one row down in the selected list.
*/

/*!
    \fn void VexoActionSelector::moveOnDoubleClickChanged(bool enabled)
    Emitted when moveOnDoubleClick changes, with the new value \a enabled.
*/

/*!
    \fn void VexoActionSelector::keyboardEnabledChanged(bool enabled)
    Emitted when keyboardEnabled changes, with the new value \a enabled.
*/

/*!
    \fn void VexoActionSelector::availableLabelChanged(const QString &text)
    Emitted when availableLabel changes, with the new label \a text.
*/

/*!
    \fn void VexoActionSelector::selectedLabelChanged(const QString &text)
    Emitted when selectedLabel changes, with the new label \a text.
*/

/*!
    \fn void VexoActionSelector::availableInsertionPolicyChanged(VexoActionSelector::InsertionPolicy policy)
    Emitted when availableInsertionPolicy changes, with the new \a policy.
*/

/*!
    \fn void VexoActionSelector::selectedInsertionPolicyChanged(VexoActionSelector::InsertionPolicy policy)
    Emitted when selectedInsertionPolicy changes, with the new \a policy.
*/

/*!
    \fn void VexoActionSelector::showUpDownButtonsChanged(bool show)
    Emitted when showUpDownButtons changes, with the new value \a show.
*/
/*!
    Constructs an empty selector.
*/
VexoActionSelector::VexoActionSelector(QWidget *parent)
    : QWidget(parent)
    , d(std::make_unique<VexoActionSelectorPrivate>(this))
{
    d->upIcon = QStringLiteral("go-up");
    d->downIcon = QStringLiteral("go-down");

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    auto *availableColumn = new QVBoxLayout;
    layout->addLayout(availableColumn, 10);
    d->lAvailable = new QLabel(this);
    d->availableListWidget = new QListWidget(this);
    d->availableListWidget->setObjectName(QStringLiteral("availableListWidget"));
    d->lAvailable->setBuddy(d->availableListWidget);
    availableColumn->addWidget(d->lAvailable);
    availableColumn->addWidget(d->availableListWidget);

    auto *moveColumn = new QVBoxLayout;
    layout->addLayout(moveColumn);
    moveColumn->addStretch(1);
    d->btnAdd = new QToolButton(this);
    d->btnAdd->setObjectName(QStringLiteral("addButton"));
    moveColumn->addWidget(d->btnAdd);
    d->btnRemove = new QToolButton(this);
    d->btnRemove->setObjectName(QStringLiteral("removeButton"));
    moveColumn->addWidget(d->btnRemove);
    moveColumn->addStretch(1);

    auto *selectedColumn = new QVBoxLayout;
    layout->addLayout(selectedColumn, 10);
    d->lSelected = new QLabel(this);
    d->selectedListWidget = new QListWidget(this);
    d->selectedListWidget->setObjectName(QStringLiteral("selectedListWidget"));
    d->lSelected->setBuddy(d->selectedListWidget);
    selectedColumn->addWidget(d->lSelected);
    selectedColumn->addWidget(d->selectedListWidget);

    auto *orderColumn = new QVBoxLayout;
    layout->addLayout(orderColumn);
    orderColumn->addStretch(1);
    d->btnUp = new QToolButton(this);
    d->btnUp->setObjectName(QStringLiteral("upButton"));
    d->btnUp->setAutoRepeat(true);
    orderColumn->addWidget(d->btnUp);
    d->btnDown = new QToolButton(this);
    d->btnDown->setObjectName(QStringLiteral("downButton"));
    d->btnDown->setAutoRepeat(true);
    orderColumn->addWidget(d->btnDown);
    orderColumn->addStretch(1);

    d->loadIcons();
    d->retranslate();

    connect(d->btnAdd, &QToolButton::clicked, this, [this] { d->buttonAddClicked(); });
    connect(d->btnRemove, &QToolButton::clicked, this, [this] { d->buttonRemoveClicked(); });
    connect(d->btnUp, &QToolButton::clicked, this, [this] { d->buttonUpClicked(); });
    connect(d->btnDown, &QToolButton::clicked, this, [this] { d->buttonDownClicked(); });
    for (QListWidget *list : {d->availableListWidget, d->selectedListWidget}) {
        connect(list, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem *item) {
            if (d->moveOnDoubleClick) {
                d->moveItem(item);
            }
        });
        connect(list, &QListWidget::itemSelectionChanged, this, &VexoActionSelector::setButtonsEnabled);
        list->installEventFilter(this);
    }
    setTabOrder(d->availableListWidget, d->btnAdd);
    setTabOrder(d->btnAdd, d->btnRemove);
    setTabOrder(d->btnRemove, d->selectedListWidget);
    setTabOrder(d->selectedListWidget, d->btnUp);
    setTabOrder(d->btnUp, d->btnDown);

    setButtonsEnabled();
}

/*!
    Destroys the selector with its lists and their items.
*/
VexoActionSelector::~VexoActionSelector()
{
    VexoPrivate::deleteChildren(this);
}

/*!
    Returns the list of available items; the selector owns it.
*/
QListWidget *VexoActionSelector::availableListWidget() const
{
    return d->availableListWidget;
}

/*!
    Returns the list of selected items; the selector owns it.
*/
QListWidget *VexoActionSelector::selectedListWidget() const
{
    return d->selectedListWidget;
}

/*!
    Gives \a button the theme icon named \a icon. The defaults are "go-next" and "go-previous" for add
    and remove (swapped right to left), "go-up" and "go-down". An unknown button does nothing.
*/
void VexoActionSelector::setButtonIcon(const QString &icon, MoveButton button)
{
    switch (button) {
    case ButtonAdd:
        d->addIcon = icon;
        d->ownAddIcon = true;
        break;
    case ButtonRemove:
        d->removeIcon = icon;
        d->ownRemoveIcon = true;
        break;
    case ButtonUp:
        d->upIcon = icon;
        break;
    case ButtonDown:
        d->downIcon = icon;
        break;
    default:
        return;
    }
    d->button(button)->setIcon(d->themeIcon(icon));
}

/*!
    Gives \a button the icon \a iconset directly. An unknown button does nothing.
*/
void VexoActionSelector::setButtonIconSet(const QIcon &iconset, MoveButton button)
{
    if (QToolButton *b = d->button(button)) {
        b->setIcon(iconset);
    }
}

/*!
    Sets both the text and the tool tip of \a button to \a tip. An unknown button does nothing.
*/
void VexoActionSelector::setButtonTooltip(const QString &tip, MoveButton button)
{
    if (QToolButton *b = d->button(button)) {
        b->setText(tip);
        b->setToolTip(tip);
        b->setProperty("vexoDefaultTip", false);
    }
}

/*!
    Sets the What's This text of \a button. An unknown button does nothing.
*/
void VexoActionSelector::setButtonWhatsThis(const QString &text, MoveButton button)
{
    if (QToolButton *b = d->button(button)) {
        b->setWhatsThis(text);
    }
}

/*!
    Returns whether a double click moves an item to the other list; the default is true.
*/
bool VexoActionSelector::moveOnDoubleClick() const
{
    return d->moveOnDoubleClick;
}

/*!
    Sets whether a double click moves an item to the other list.
*/
void VexoActionSelector::setMoveOnDoubleClick(bool enable)
{
    if (d->moveOnDoubleClick == enable) {
        return;
    }
    d->moveOnDoubleClick = enable;
    Q_EMIT moveOnDoubleClickChanged(enable);
}

/*!
    Returns whether the Ctrl+arrow keys and Return move items; the default is true.
*/
bool VexoActionSelector::keyboardEnabled() const
{
    return d->keyboardEnabled;
}

/*!
    Sets whether the Ctrl+arrow keys and Return move items. The buttons stay reachable by Tab and
    Space either way.
*/
void VexoActionSelector::setKeyboardEnabled(bool enable)
{
    if (d->keyboardEnabled == enable) {
        return;
    }
    d->keyboardEnabled = enable;
    Q_EMIT keyboardEnabledChanged(enable);
}

/*!
    Returns the label above the available list; the default is the translated "&Available:".
*/
QString VexoActionSelector::availableLabel() const
{
    return d->lAvailable->text();
}

/*!
    Sets the label above the available list; an "&" marks the mnemonic that focuses the list.
*/
void VexoActionSelector::setAvailableLabel(const QString &text)
{
    d->ownAvailableLabel = true;
    if (d->lAvailable->text() == text) {
        return;
    }
    d->lAvailable->setText(text);
    Q_EMIT availableLabelChanged(text);
}

/*!
    Returns the label above the selected list; the default is the translated "&Selected:".
*/
QString VexoActionSelector::selectedLabel() const
{
    return d->lSelected->text();
}

/*!
    Sets the label above the selected list; an "&" marks the mnemonic that focuses the list.
*/
void VexoActionSelector::setSelectedLabel(const QString &text)
{
    d->ownSelectedLabel = true;
    if (d->lSelected->text() == text) {
        return;
    }
    d->lSelected->setText(text);
    Q_EMIT selectedLabelChanged(text);
}

/*!
    Returns where removed items land in the available list; the default is Sorted.
*/
VexoActionSelector::InsertionPolicy VexoActionSelector::availableInsertionPolicy() const
{
    return d->availableInsertionPolicy;
}

/*!
    Sets where removed items land in the available list.
*/
void VexoActionSelector::setAvailableInsertionPolicy(InsertionPolicy policy)
{
    if (d->availableInsertionPolicy == policy) {
        return;
    }
    d->availableInsertionPolicy = policy;
    Q_EMIT availableInsertionPolicyChanged(policy);
}

/*!
    Returns where added items land in the selected list; the default is BelowCurrent.
*/
VexoActionSelector::InsertionPolicy VexoActionSelector::selectedInsertionPolicy() const
{
    return d->selectedInsertionPolicy;
}

/*!
    Sets where added items land in the selected list.
*/
void VexoActionSelector::setSelectedInsertionPolicy(InsertionPolicy policy)
{
    if (d->selectedInsertionPolicy == policy) {
        return;
    }
    d->selectedInsertionPolicy = policy;
    Q_EMIT selectedInsertionPolicyChanged(policy);
}

/*!
    Returns whether the up and down buttons are shown; the default is true.
*/
bool VexoActionSelector::showUpDownButtons() const
{
    return d->showUpDownButtons;
}

/*!
    Shows or hides the up and down buttons. Ctrl+Up and Ctrl+Down keep working.
*/
void VexoActionSelector::setShowUpDownButtons(bool show)
{
    if (d->showUpDownButtons == show) {
        return;
    }
    d->showUpDownButtons = show;
    d->btnUp->setVisible(show);
    d->btnDown->setVisible(show);
    Q_EMIT showUpDownButtonsChanged(show);
}

/*!
    Enables each button exactly when it has something to do: add with a selection in the available
    list, remove with one in the selected list, up and down unless the selected item is already first
    or last.
*/
void VexoActionSelector::setButtonsEnabled()
{
    const int available = VexoActionSelectorPrivate::selectedRowIndex(d->availableListWidget);
    const int selected = VexoActionSelectorPrivate::selectedRowIndex(d->selectedListWidget);
    d->btnAdd->setEnabled(available > -1);
    d->btnRemove->setEnabled(selected > -1);
    d->btnUp->setEnabled(selected > 0);
    d->btnDown->setEnabled(selected > -1 && selected < d->selectedListWidget->count() - 1);
}

/*!
    Handles Ctrl+Left, Ctrl+Right, Ctrl+Up and Ctrl+Down while the keyboard is enabled; every other
    key is passed on.
*/
void VexoActionSelector::keyPressEvent(QKeyEvent *event)
{
    if (d->keyboardEnabled && (event->modifiers() & Qt::ControlModifier) && d->handleControlKey(event->key())) {
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

/*!
    Handles the Ctrl+arrow keys in both lists, and Return or Enter, which moves a list's current item
    to the other list. Other events take their normal course.
*/
bool VexoActionSelector::eventFilter(QObject *watched, QEvent *event)
{
    if (d->keyboardEnabled && event->type() == QEvent::KeyPress
        && (watched == d->availableListWidget || watched == d->selectedListWidget)) {
        auto *keyEvent = static_cast<QKeyEvent *>(event);
        if (keyEvent->modifiers() & Qt::ControlModifier) {
            if (d->handleControlKey(keyEvent->key())) {
                return true;
            }
        } else if (keyEvent->key() == Qt::Key_Return || keyEvent->key() == Qt::Key_Enter) {
            auto *list = static_cast<QListWidget *>(watched);
            if (list->currentItem()) {
                d->moveItem(list->currentItem());
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

/*!
    Follows changes of language and layout direction: the default labels are translated anew and the
    default add and remove arrows point the new way.
*/
void VexoActionSelector::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        d->retranslate();
    } else if (event->type() == QEvent::LayoutDirectionChange) {
        d->loadIcons();
    }
    QWidget::changeEvent(event);
}
