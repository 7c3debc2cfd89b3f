#include "vexoeditlistwidget.h"

#include "vexolifetime_p.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QPushButton>
#include <QStringListModel>
#include <QVBoxLayout>

class VexoEditListWidgetCustomEditorPrivate
{
public:
    QPointer<QWidget> representationWidget;
    QPointer<QLineEdit> lineEdit;
};

/*!
    \class VexoEditListWidget::CustomEditor
    Describes an editor that takes the place of the edit list's plain line edit: the widget shown
    above the list and the line edit inside it whose text is edited. Both pointers are guarded; the
    edit list takes ownership of them when the editor is installed.
*/

/*!
    Constructs an empty description: the edit list makes its own line edit.
*/
VexoEditListWidget::CustomEditor::CustomEditor()
    : d(std::make_unique<VexoEditListWidgetCustomEditorPrivate>())
{
}

/*!
    Describes the editor \a representationWidget with the line edit \a lineEdit inside it.
*/
VexoEditListWidget::CustomEditor::CustomEditor(QWidget *representationWidget, QLineEdit *lineEdit)
    : d(std::make_unique<VexoEditListWidgetCustomEditorPrivate>())
{
    d->representationWidget = representationWidget;
    d->lineEdit = lineEdit;
}

/*!
    Describes the combo box \a combo, with its line edit when it is editable.
*/
VexoEditListWidget::CustomEditor::CustomEditor(QComboBox *combo)
    : d(std::make_unique<VexoEditListWidgetCustomEditorPrivate>())
{
    d->representationWidget = combo;
    d->lineEdit = combo ? qobject_cast<QLineEdit *>(combo->lineEdit()) : nullptr;
}

/*!
    Copies the description \a other.
*/
VexoEditListWidget::CustomEditor::CustomEditor(const CustomEditor &other)
    : d(std::make_unique<VexoEditListWidgetCustomEditorPrivate>(*other.d))
{
}

/*!
    Copies the description \a other.
*/
VexoEditListWidget::CustomEditor &VexoEditListWidget::CustomEditor::operator=(const CustomEditor &other)
{
    if (this != &other) {
        *d = *other.d;
    }
    return *this;
}

/*!
    Destroys the description; the widgets it names are left alone.
*/
VexoEditListWidget::CustomEditor::~CustomEditor() = default;

/*!
    Sets the widget shown above the list.
*/
void VexoEditListWidget::CustomEditor::setRepresentationWidget(QWidget *representationWidget)
{
    d->representationWidget = representationWidget;
}

/*!
    Sets the line edit whose text is edited.
*/
void VexoEditListWidget::CustomEditor::setLineEdit(QLineEdit *lineEdit)
{
    d->lineEdit = lineEdit;
}

/*!
    Returns the widget shown above the list, or null.
*/
QWidget *VexoEditListWidget::CustomEditor::representationWidget() const
{
    return d->representationWidget;
}

/*!
    Returns the line edit whose text is edited, or null.
*/
QLineEdit *VexoEditListWidget::CustomEditor::lineEdit() const
{
    return d->lineEdit;
}

class VexoEditListWidgetPrivate
{
public:
    explicit VexoEditListWidgetPrivate(VexoEditListWidget *owner)
        : q(owner)
    {
    }

    void init(bool check);
    void setEditor(QLineEdit *lineEdit, QWidget *representationWidget = nullptr);
    void updateButtonState();
    void updateTabOrder();
    QModelIndex selectedIndex() const;
    QPushButton *makeButton(const char *iconName, const QString &text, int index);
    void disableFocused(QPushButton *button);
    void retranslate();

    QListView *listView = nullptr;
    QPushButton *servUpButton = nullptr;
    QPushButton *servDownButton = nullptr;
    QPushButton *servNewButton = nullptr;
    QPushButton *servRemoveButton = nullptr;
    QPointer<QLineEdit> lineEdit;
    QPointer<QWidget> editingWidget;
    QVBoxLayout *mainLayout = nullptr;
    QVBoxLayout *btnsLayout = nullptr;
    QStringListModel *model = nullptr;
    bool checkAtEntering = false;
    VexoEditListWidget::Buttons buttons;
    VexoEditListWidget *const q;
};

QModelIndex VexoEditListWidgetPrivate::selectedIndex() const
{
    const QModelIndexList selected = listView->selectionModel()->selectedIndexes();
    if (!selected.isEmpty() && selected.constFirst().isValid()) {
        return selected.constFirst();
    }
    return QModelIndex();
}

void VexoEditListWidgetPrivate::init(bool check)
{
    q->setSizePolicy(QSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Preferred));
    mainLayout = new QVBoxLayout(q);
    mainLayout->setContentsMargins(0, 0, 0, 0);
    auto *subLayout = new QHBoxLayout;
    btnsLayout = new QVBoxLayout;
    btnsLayout->addStretch();

    model = new QStringListModel(q);
    listView = new QListView(q);
    listView->setObjectName(QStringLiteral("listView"));
    listView->setModel(model);
    subLayout->addWidget(listView);
    subLayout->addLayout(btnsLayout);
    mainLayout->addLayout(subLayout);

    checkAtEntering = check;
    q->setEnabled(true);
}

void VexoEditListWidgetPrivate::setEditor(QLineEdit *newLineEdit, QWidget *representationWidget)
{
    // The old widgets are guarded: a custom editor may hold the line edit inside its representation
    // widget, so deleting one can already have taken the other.
    if (editingWidget && editingWidget != representationWidget && editingWidget != lineEdit) {
        delete editingWidget;
    }
    if (lineEdit && lineEdit != newLineEdit) {
        delete lineEdit;
    }
    lineEdit = newLineEdit ? newLineEdit : new QLineEdit(q);
    lineEdit->setObjectName(lineEdit->objectName().isEmpty() ? QStringLiteral("lineEdit") : lineEdit->objectName());
    editingWidget = representationWidget ? representationWidget : static_cast<QWidget *>(lineEdit);
    if (representationWidget) {
        representationWidget->setParent(q);
    } else if (lineEdit->parentWidget() != q && !lineEdit->parentWidget()) {
        lineEdit->setParent(q);
    }
    mainLayout->insertWidget(0, editingWidget);
    lineEdit->installEventFilter(q);
    QObject::connect(lineEdit, &QLineEdit::textChanged, q, &VexoEditListWidget::typedSomething, Qt::UniqueConnection);
    QObject::connect(lineEdit, &QLineEdit::returnPressed, q, &VexoEditListWidget::addItem, Qt::UniqueConnection);
    editingWidget->show();
    q->typedSomething(lineEdit->text());
    updateTabOrder();
}

void VexoEditListWidgetPrivate::updateTabOrder()
{
    QWidget *previous = editingWidget;
    for (QWidget *next : {static_cast<QWidget *>(listView), static_cast<QWidget *>(servNewButton),
                          static_cast<QWidget *>(servRemoveButton), static_cast<QWidget *>(servUpButton),
                          static_cast<QWidget *>(servDownButton)}) {
        if (next && previous) {
            QWidget::setTabOrder(previous, next);
            previous = next;
        }
    }
}

void VexoEditListWidgetPrivate::disableFocused(QPushButton *button)
{
    if (!button) {
        return;
    }
    if (button->hasFocus() && lineEdit) {
        lineEdit->setFocus();
    }
    button->setEnabled(false);
}

void VexoEditListWidgetPrivate::updateButtonState()
{
    if (selectedIndex().isValid()) {
        for (QPushButton *button : {servUpButton, servDownButton, servRemoveButton}) {
            if (button) {
                button->setEnabled(true);
            }
        }
    } else {
        disableFocused(servUpButton);
        disableFocused(servDownButton);
        disableFocused(servRemoveButton);
    }
}

void VexoEditListWidgetPrivate::retranslate()
{
    if (servNewButton) {
        servNewButton->setText(VexoEditListWidget::tr("&Add", "@action:button"));
    }
    if (servRemoveButton) {
        servRemoveButton->setText(VexoEditListWidget::tr("&Remove", "@action:button"));
    }
    if (servUpButton) {
        servUpButton->setText(VexoEditListWidget::tr("Move &Up", "@action:button"));
        servDownButton->setText(VexoEditListWidget::tr("Move &Down", "@action:button"));
    }
}

QPushButton *VexoEditListWidgetPrivate::makeButton(const char *iconName, const QString &text, int index)
{
    auto *button = new QPushButton(QIcon::fromTheme(QLatin1String(iconName)),
                                   text, q);
    button->setEnabled(false);
    button->show();
    btnsLayout->insertWidget(index, button);
    return button;
}

/*!
    \class VexoEditListWidget
    Edits a list of strings: a line edit (or an application's own editor) above a list, with buttons
    to add, remove and reorder entries. Return in the line edit adds its text; selecting an entry puts
    its text into the line edit, and typing then edits that entry in place; Up and Down in the line
    edit move through the list. The strings live in a model the widget owns.
*/

/*!
    \enum VexoEditListWidget::Button
    The buttons beside the list, combined in Buttons.
    \value Add The Add button, which adds the line edit's text.
    \value Remove The Remove button, which removes the selected entry.
    \value UpDown The Move Up and Move Down buttons, which move the selected entry one row.
    \value All All of them.
*/

/*!
    \typedef VexoEditListWidget::Buttons
    A combination of Button values.
*/

/*!
    \property VexoEditListWidget::buttons
    The buttons shown beside the list. Default All; changes are notified by buttonsChanged().
*/

/*!
    \property VexoEditListWidget::items
    The entries of the list, top to bottom; the property a form reads as the widget's value. Empty
    by default. changed() notifies the user's edits and clear(); setItems() and the insert functions
    emit nothing.
*/

/*!
    \property VexoEditListWidget::checkAtEntering
    Whether Add is disabled while the line edit holds a text the list already has. Default
    \c false; changes are notified by checkAtEnteringChanged().
*/

/*!
    \fn void VexoEditListWidget::changed()
    Emitted when the entries changed by the user (adding, removing, moving or editing an entry in
    place) or by clear().
*/

/*!
    \fn void VexoEditListWidget::added(const QString &text)
    Emitted after changed() when the user added \a text, either as a new entry or in place of the
    selected one.
*/

/*!
    \fn void VexoEditListWidget::removed(const QString &text)
    Emitted after changed() when the user removed the entry \a text.
*/

/*!
    \fn void VexoEditListWidget::buttonsChanged()
    Emitted when the set of buttons shown changes.
*/

/*!
    \fn void VexoEditListWidget::checkAtEnteringChanged(bool check)
    Emitted when checkAtEntering changes, with the new value \a check.
*/

/*!
    Constructs an edit list with a plain line edit, all buttons and no check for duplicates.
*/
VexoEditListWidget::VexoEditListWidget(QWidget *parent)
    : QWidget(parent)
    , d(std::make_unique<VexoEditListWidgetPrivate>(this))
{
    d->init(false);
    d->setEditor(nullptr);
    setButtons(All);
    connect(d->listView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &VexoEditListWidget::slotSelectionChanged);
}

/*!
    Constructs an edit list with the editor \a customEditor (a plain line edit when it names none),
    the buttons \a buttons, and, with \a checkAtEntering, no adding of a text the list holds already.
*/
VexoEditListWidget::VexoEditListWidget(const CustomEditor &customEditor, QWidget *parent, bool checkAtEntering,
                                       Buttons buttons)
    : QWidget(parent)
    , d(std::make_unique<VexoEditListWidgetPrivate>(this))
{
    d->init(checkAtEntering);
    d->setEditor(customEditor.lineEdit(), customEditor.representationWidget());
    setButtons(buttons);
    connect(d->listView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &VexoEditListWidget::slotSelectionChanged);
}

/*!
    Destroys the edit list with its editor, list and buttons.
*/
VexoEditListWidget::~VexoEditListWidget()
{
    VexoPrivate::deleteChildren(this);
}

/*!
    Returns the list view; the widget owns it.
*/
QListView *VexoEditListWidget::listView() const
{
    return d->listView;
}

/*!
    Returns the line edit whose text is edited; the widget owns it. Null once the application deleted
    the line edit of its own editor, until setCustomEditor() installs another.
*/
QLineEdit *VexoEditListWidget::lineEdit() const
{
    return d->lineEdit;
}

/*!
    Returns the Add button, or null while it is not shown.
*/
QPushButton *VexoEditListWidget::addButton() const
{
    return d->servNewButton;
}

/*!
    Returns the Remove button, or null while it is not shown.
*/
QPushButton *VexoEditListWidget::removeButton() const
{
    return d->servRemoveButton;
}

/*!
    Returns the Move Up button, or null while it is not shown.
*/
QPushButton *VexoEditListWidget::upButton() const
{
    return d->servUpButton;
}

/*!
    Returns the Move Down button, or null while it is not shown.
*/
QPushButton *VexoEditListWidget::downButton() const
{
    return d->servDownButton;
}

/*!
    Returns the number of entries.
*/
int VexoEditListWidget::count() const
{
    return d->model->rowCount();
}

/*!
    Shows exactly the \a buttons, creating and deleting buttons as needed; each has its fixed place
    (Add, Remove, Move Up, Move Down) in the column.
*/
void VexoEditListWidget::setButtons(Buttons buttons)
{
    if (d->buttons == buttons) {
        return;
    }
    if ((buttons & Add) && !d->servNewButton) {
        d->servNewButton = d->makeButton("list-add", tr("&Add", "@action:button"), 0);
        connect(d->servNewButton, &QAbstractButton::clicked, this, &VexoEditListWidget::addItem);
    } else if (!(buttons & Add) && d->servNewButton) {
        delete d->servNewButton;
        d->servNewButton = nullptr;
    }
    if ((buttons & Remove) && !d->servRemoveButton) {
        d->servRemoveButton = d->makeButton("list-remove", tr("&Remove", "@action:button"),
                                            d->servNewButton ? 1 : 0);
        connect(d->servRemoveButton, &QAbstractButton::clicked, this, &VexoEditListWidget::removeItem);
    } else if (!(buttons & Remove) && d->servRemoveButton) {
        delete d->servRemoveButton;
        d->servRemoveButton = nullptr;
    }
    if ((buttons & UpDown) && !d->servUpButton) {
        const int index = (d->servNewButton ? 1 : 0) + (d->servRemoveButton ? 1 : 0);
        d->servUpButton = d->makeButton("arrow-up", tr("Move &Up", "@action:button"), index);
        connect(d->servUpButton, &QAbstractButton::clicked, this, &VexoEditListWidget::moveItemUp);
        d->servDownButton = d->makeButton("arrow-down", tr("Move &Down", "@action:button"),
                                          index + 1);
        connect(d->servDownButton, &QAbstractButton::clicked, this, &VexoEditListWidget::moveItemDown);
    } else if (!(buttons & UpDown) && d->servUpButton) {
        delete d->servUpButton;
        d->servUpButton = nullptr;
        delete d->servDownButton;
        d->servDownButton = nullptr;
    }
    d->buttons = buttons;
    if (d->lineEdit) {
        typedSomething(d->lineEdit->text());
    }
    d->updateButtonState();
    if (d->selectedIndex().isValid()) {
        enableMoveButtons(d->selectedIndex(), QModelIndex());
    }
    d->updateTabOrder();
    Q_EMIT buttonsChanged();
}

/*!
    Sets whether Add is disabled while the line edit holds a text the list already has (\a check
    \c true). With the default \c false, Add stays enabled and adding such a text leaves the list as
    it is.
*/
void VexoEditListWidget::setCheckAtEntering(bool check)
{
    if (d->checkAtEntering == check) {
        return;
    }
    d->checkAtEntering = check;
    if (d->lineEdit) {
        typedSomething(d->lineEdit->text());
    }
    Q_EMIT checkAtEnteringChanged(check);
}

/*!
    Returns whether Add is disabled while the line edit holds a text the list already has.
*/
bool VexoEditListWidget::checkAtEntering() const
{
    return d->checkAtEntering;
}

/*!
    Installs the editor \a editor: its representation widget goes above the list and its line edit
    is the one edited (a new plain line edit when it names none). The previous editor is deleted; the
    edit list owns the new one.
*/
void VexoEditListWidget::setCustomEditor(const CustomEditor &editor)
{
    d->setEditor(editor.lineEdit(), editor.representationWidget());
}

/*!
    Follows the line edit: edits the selected entry in place (emitting changed()) and enables Add
    for a text that is acceptable, not empty and, with checkAtEntering(), not in the list yet.
*/
void VexoEditListWidget::typedSomething(const QString &text)
{
    const QModelIndex index = d->selectedIndex();
    if (!d->lineEdit) {
        return;
    }
    if (index.isValid() && currentText() != d->lineEdit->text()) {
        const bool block = d->listView->signalsBlocked();
        d->listView->blockSignals(true);
        d->model->setData(index, text);
        d->listView->blockSignals(block);
        Q_EMIT changed();
    }
    if (!d->servNewButton) {
        return;
    }
    if (!d->lineEdit->hasAcceptableInput()) {
        d->servNewButton->setEnabled(false);
        return;
    }
    if (!d->checkAtEntering) {
        d->servNewButton->setEnabled(!text.isEmpty());
    } else if (text.isEmpty()) {
        d->servNewButton->setEnabled(false);
    } else {
        d->servNewButton->setEnabled(!d->model->stringList().contains(text, Qt::CaseSensitive));
    }
}

/*!
    Swaps the selected entry with the one above and keeps it selected; beeps on the first row or
    while the list is disabled. Emits changed() unless it beeped.
*/
void VexoEditListWidget::moveItemUp()
{
    if (!d->listView->isEnabled()) {
        QApplication::beep();
        return;
    }
    const QModelIndex index = d->selectedIndex();
    if (index.isValid()) {
        if (index.row() == 0) {
            QApplication::beep();
            return;
        }
        const QModelIndex above = d->model->index(index.row() - 1, 0);
        const QString tmp = d->model->data(above, Qt::DisplayRole).toString();
        d->model->setData(above, d->model->data(index, Qt::DisplayRole));
        d->model->setData(index, tmp);
        d->listView->selectionModel()->select(index, QItemSelectionModel::Deselect);
        d->listView->selectionModel()->select(above, QItemSelectionModel::Select);
        d->listView->selectionModel()->setCurrentIndex(above, QItemSelectionModel::NoUpdate);
    }
    Q_EMIT changed();
}

/*!
    Swaps the selected entry with the one below and keeps it selected; beeps on the last row or
    while the list is disabled. Emits changed() unless it beeped.
*/
void VexoEditListWidget::moveItemDown()
{
    if (!d->listView->isEnabled()) {
        QApplication::beep();
        return;
    }
    const QModelIndex index = d->selectedIndex();
    if (index.isValid()) {
        if (index.row() == d->model->rowCount() - 1) {
            QApplication::beep();
            return;
        }
        const QModelIndex below = d->model->index(index.row() + 1, 0);
        const QString tmp = d->model->data(below, Qt::DisplayRole).toString();
        d->model->setData(below, d->model->data(index, Qt::DisplayRole));
        d->model->setData(index, tmp);
        d->listView->selectionModel()->select(index, QItemSelectionModel::Deselect);
        d->listView->selectionModel()->select(below, QItemSelectionModel::Select);
        d->listView->selectionModel()->setCurrentIndex(below, QItemSelectionModel::NoUpdate);
    }
    Q_EMIT changed();
}

/*!
    Adds the line edit's text: it replaces the selected entry, or goes to the top of the list without
    a selection; the line edit is cleared quietly. Does nothing while Add is missing or disabled.
*/
void VexoEditListWidget::addItem()
{
    // An editor the application deleted leaves nothing to add from.
    if (!d->servNewButton || !d->servNewButton->isEnabled() || !d->lineEdit) {
        return;
    }
    // Deselecting below clears what selectedIndex() reads, so it is taken first.
    const QModelIndex currentIndex = d->selectedIndex();
    const QString currentTextLE = d->lineEdit->text();
    bool alreadyInList = false;
    if (!d->checkAtEntering) {
        if (currentIndex.isValid()) {
            alreadyInList = d->model->data(currentIndex, Qt::DisplayRole).toString() == currentTextLE;
        } else {
            alreadyInList = d->model->stringList().contains(currentTextLE, Qt::CaseSensitive);
        }
    }
    if (d->servNewButton->hasFocus()) {
        d->lineEdit->setFocus();
    }
    d->servNewButton->setEnabled(false);
    {
        const bool block = d->lineEdit->signalsBlocked();
        d->lineEdit->blockSignals(true);
        d->lineEdit->clear();
        d->lineEdit->blockSignals(block);
    }
    d->listView->selectionModel()->setCurrentIndex(currentIndex, QItemSelectionModel::Deselect);

    if (!alreadyInList) {
        if (currentIndex.isValid()) {
            d->model->setData(currentIndex, currentTextLE);
        } else {
            QStringList list = d->model->stringList();
            list.prepend(currentTextLE);
            d->model->setStringList(list);
        }
        Q_EMIT changed();
        Q_EMIT added(currentTextLE);
    }
    d->updateButtonState();
}

/*!
    Returns the row of the selected entry, or -1.
*/
int VexoEditListWidget::currentItem() const
{
    const QModelIndex index = d->selectedIndex();
    return index.isValid() ? index.row() : -1;
}

/*!
    Removes the selected entry and emits changed() and removed(); nothing without a selection.
*/
void VexoEditListWidget::removeItem()
{
    const QModelIndex index = d->selectedIndex();
    if (!index.isValid()) {
        return;
    }
    if (d->servRemoveButton && d->servRemoveButton->hasFocus() && d->lineEdit) {
        d->lineEdit->setFocus();
    }
    const QString removedText = d->model->data(index, Qt::DisplayRole).toString();
    d->model->removeRows(index.row(), 1);
    d->listView->selectionModel()->clear();
    Q_EMIT changed();
    Q_EMIT removed(removedText);
    d->updateButtonState();
}

/*!
    Puts the selected entry's text into the line edit and enables Move Up, Move Down and Remove as
    far as the entry's place allows.
*/
void VexoEditListWidget::enableMoveButtons(const QModelIndex &newIndex, const QModelIndex &)
{
    Q_UNUSED(newIndex)
    const QModelIndex index = d->selectedIndex();
    const QString text = currentText();
    if (d->lineEdit && d->lineEdit->text() != text) {
        d->lineEdit->setText(text);
    }
    if (d->servUpButton && d->servDownButton) {
        const int rows = d->model->rowCount();
        if (rows > 1 && index.isValid()) {
            d->servUpButton->setEnabled(index.row() > 0);
            d->servDownButton->setEnabled(index.row() < rows - 1);
        } else {
            d->disableFocused(d->servUpButton);
            d->disableFocused(d->servDownButton);
        }
    }
    if (d->servRemoveButton) {
        d->servRemoveButton->setEnabled(index.isValid());
    }
}

/*!
    Removes every entry and clears the line edit; emits changed().
*/
void VexoEditListWidget::clear()
{
    if (d->lineEdit) {
        d->lineEdit->clear();
    }
    d->model->setStringList(QStringList());
    Q_EMIT changed();
}

/*!
    Inserts the strings of \a list at \a index, one after the other; a negative index, or one past
    the end, appends them. Emits nothing.
*/
void VexoEditListWidget::insertStringList(const QStringList &list, int index)
{
    QStringList content = d->model->stringList();
    if (index < 0 || index > content.count()) {
        content += list;
    } else {
        for (int i = 0; i < list.count(); ++i) {
            content.insert(index + i, list.at(i));
        }
    }
    d->model->setStringList(content);
}

/*!
    Inserts \a text at \a index; a negative index, or one past the end, appends it. Emits nothing.
*/
void VexoEditListWidget::insertItem(const QString &text, int index)
{
    insertStringList(QStringList{text}, index);
}

/*!
    Returns the entry at \a index, or an empty string outside the list.
*/
QString VexoEditListWidget::text(int index) const
{
    const QStringList list = d->model->stringList();
    return list.value(index);
}

/*!
    Returns the text of the selected entry, or an empty string.
*/
QString VexoEditListWidget::currentText() const
{
    const QModelIndex index = d->selectedIndex();
    return index.isValid() ? text(index.row()) : QString();
}

/*!
    Returns all entries.
*/
QStringList VexoEditListWidget::items() const
{
    return d->model->stringList();
}

/*!
    Replaces all entries by \a items. Emits nothing: this is how an application loads its value.
*/
void VexoEditListWidget::setItems(const QStringList &items)
{
    d->model->setStringList(items);
}

/*!
    Returns the buttons shown; the default is All.
*/
VexoEditListWidget::Buttons VexoEditListWidget::buttons() const
{
    return d->buttons;
}

/*!
    Updates the buttons and the line edit for the new selection, and focuses the line edit when an
    entry is selected.
*/
void VexoEditListWidget::slotSelectionChanged(const QItemSelection &, const QItemSelection &)
{
    d->updateButtonState();
    const QModelIndex index = d->selectedIndex();
    enableMoveButtons(index, QModelIndex());
    if (index.isValid() && d->lineEdit) {
        d->lineEdit->setFocus(Qt::OtherFocusReason);
    }
}

/*!
    Hands Up and Down in the line edit to the list, so they move the selection, and turns Return and
    Enter into adding the typed text; those keys go no further (a dialog's default button does not
    see them). Everything else takes its normal course.
*/
bool VexoEditListWidget::eventFilter(QObject *watched, QEvent *event)
{
    // The type first: a line edit that is being destroyed still sends events, and is no QLineEdit then.
    if (event->type() == QEvent::KeyPress && watched == d->lineEdit) {
        auto *keyEvent = static_cast<QKeyEvent *>(event);
        switch (keyEvent->key()) {
        case Qt::Key_Down:
        case Qt::Key_Up:
            return QCoreApplication::sendEvent(d->listView, event);
        case Qt::Key_Enter:
        case Qt::Key_Return:
            Q_EMIT d->lineEdit->returnPressed();
            return true;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

/*!
    Gives the buttons their texts in the new language after a change of language.
*/
void VexoEditListWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        d->retranslate();
    }
    QWidget::changeEvent(event);
}
