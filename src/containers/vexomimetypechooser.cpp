#include "vexomimetypechooser.h"

#include "vexoboundedarea_p.h"
#include "vexolifetime_p.h"
#include "vexomimetypeeditor.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMimeDatabase>
#include <QPushButton>
#include <QRegularExpression>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QTreeView>
#include <QVBoxLayout>

class VexoMimeTypeChooserPrivate
{
public:
    explicit VexoMimeTypeChooserPrivate(VexoMimeTypeChooser *owner)
        : q(owner)
    {
    }

    void loadMimeTypes(const QStringList &selectedMimeTypes);
    void editMimeType();
    void slotCurrentChanged(const QModelIndex &index);
    void setFilter(const QString &text);
    void retranslate();
    QList<const QStandardItem *> checkedTypeItems() const;

    VexoMimeTypeChooser *const q;
    QTreeView *mimeTypeTree = nullptr;
    QStandardItemModel *model = nullptr;
    QSortFilterProxyModel *proxyModel = nullptr;
    QLineEdit *filterLineEdit = nullptr;
    QLabel *filterLabel = nullptr;
    QPushButton *btnEditMimeType = nullptr;
    QString defaultgroup;
    QStringList groups;
    int visuals = 0;
};

QList<const QStandardItem *> VexoMimeTypeChooserPrivate::checkedTypeItems() const
{
    QList<const QStandardItem *> items;
    for (int i = 0; i < model->rowCount(); ++i) {
        const QStandardItem *group = model->item(i);
        for (int j = 0; j < group->rowCount(); ++j) {
            const QStandardItem *type = group->child(j);
            if (type->checkState() == Qt::Checked) {
                items.append(type);
            }
        }
    }
    return items;
}

void VexoMimeTypeChooserPrivate::loadMimeTypes(const QStringList &selectedMimeTypes)
{
    const QStringList selected = selectedMimeTypes.isEmpty() ? q->mimeTypes() : selectedMimeTypes;
    QList<QStandardItem *> groupItems;
    QStandardItem *defaultGroupItem = nullptr;
    QStandardItem *firstChecked = nullptr;
    bool groupOpened = false;
    const int columns = model->columnCount();

    const QList<QMimeType> allTypes = QMimeDatabase().allMimeTypes();
    for (const QMimeType &mimeType : allTypes) {
        const QString name = mimeType.name();
        const int slash = name.indexOf(QLatin1Char('/'));
        const QString group = slash < 0 ? name : name.left(slash);
        if (!groups.isEmpty() && !groups.contains(group)) {
            continue;
        }
        QStandardItem *groupItem = nullptr;
        for (QStandardItem *item : std::as_const(groupItems)) {
            if (item->text() == group) {
                groupItem = item;
                break;
            }
        }
        if (!groupItem) {
            groupItem = new QStandardItem(group);
            groupItem->setFlags(Qt::ItemIsEnabled);
            QList<QStandardItem *> row{groupItem};
            for (int c = 1; c < columns; ++c) {
                auto *empty = new QStandardItem;
                empty->setFlags(Qt::NoItemFlags);
                row.append(empty);
            }
            model->appendRow(row);
            groupItems.append(groupItem);
            if (group == defaultgroup) {
                defaultGroupItem = groupItem;
            }
        }

        auto *typeItem = new QStandardItem(QIcon::fromTheme(mimeType.iconName()), name.mid(slash + 1));
        typeItem->setFlags(Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
        QList<QStandardItem *> row{typeItem};
        if (visuals & VexoMimeTypeChooser::ShowComments) {
            auto *comment = new QStandardItem(mimeType.comment());
            comment->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
            row.append(comment);
        }
        if (visuals & VexoMimeTypeChooser::ShowPatterns) {
            auto *patterns = new QStandardItem(mimeType.globPatterns().join(QStringLiteral("; ")));
            patterns->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
            row.append(patterns);
        }
        groupItem->appendRow(row);

        if (selected.contains(name)) {
            typeItem->setCheckState(Qt::Checked);
            mimeTypeTree->expand(proxyModel->mapFromSource(groupItem->index()));
            if (!firstChecked) {
                firstChecked = typeItem;
            }
            groupOpened = true;
        } else {
            typeItem->setCheckState(Qt::Unchecked);
        }
    }

    model->sort(0);
    if (firstChecked) {
        mimeTypeTree->scrollTo(proxyModel->mapFromSource(firstChecked->index()), QAbstractItemView::EnsureVisible);
    }
    if (defaultGroupItem && !groupOpened) {
        const QModelIndex index = proxyModel->mapFromSource(defaultGroupItem->index());
        mimeTypeTree->expand(index);
        mimeTypeTree->scrollTo(index, QAbstractItemView::EnsureVisible);
    }
}

void VexoMimeTypeChooserPrivate::setFilter(const QString &text)
{
    const QRegularExpression::PatternOptions options =
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption;
    QRegularExpression expression(text, options);
    // Half-typed patterns ("c++", "[a") are no expressions yet; the user still means those letters.
    if (!expression.isValid()) {
        expression = QRegularExpression(QRegularExpression::escape(text), options);
    }
    proxyModel->setFilterRegularExpression(expression);
}

void VexoMimeTypeChooserPrivate::retranslate()
{
    filterLineEdit->setPlaceholderText(VexoMimeTypeChooser::tr("Search for file type or filename pattern…", "@info:placeholder"));
    filterLabel->setText(VexoMimeTypeChooser::tr("&Filter:", "@label:textbox"));
    QStringList headerLabels{VexoMimeTypeChooser::tr("MIME Type", "@title:column")};
    if (visuals & VexoMimeTypeChooser::ShowComments) {
        headerLabels.append(VexoMimeTypeChooser::tr("Comment", "@title:column"));
    }
    if (visuals & VexoMimeTypeChooser::ShowPatterns) {
        headerLabels.append(VexoMimeTypeChooser::tr("Patterns", "@title:column"));
    }
    model->setHorizontalHeaderLabels(headerLabels);
    if (btnEditMimeType) {
        btnEditMimeType->setText(VexoMimeTypeChooser::tr("&Edit…", "@action:button"));
        btnEditMimeType->setToolTip(VexoMimeTypeChooser::tr("Launch the MIME type editor", "@info:tooltip"));
    }
}

void VexoMimeTypeChooserPrivate::editMimeType()
{
    const QModelIndex index = proxyModel->mapToSource(mimeTypeTree->currentIndex());
    if (model->hasChildren(index)) {
        return;
    }
    const QStandardItem *item = model->itemFromIndex(index.siblingAtColumn(0));
    if (!item || !item->parent()) {
        return;
    }
    const QString name = item->parent()->text() + QLatin1Char('/') + item->text();
    VexoMimeTypeEditor::editMimeType(name, q);
}

void VexoMimeTypeChooserPrivate::slotCurrentChanged(const QModelIndex &index)
{
    const QStandardItem *item = model->itemFromIndex(proxyModel->mapToSource(index));
    btnEditMimeType->setEnabled(item && item->parent());
}

/*!
    \class VexoMimeTypeChooser
    Lets the user tick MIME types of the system's MIME database, shown in a tree of groups (image,
    text, ...) and their types, optionally with a comment and a glob-pattern column. A filter line
    narrows the tree as the user types: the text is a case-insensitive regular expression matched
    against every column, or, while it is no valid expression, the text itself. With
    ShowEditButton, an "Edit…" button starts the external MIME type editor for the current type; it is
    left out when the editor is not installed. Space ticks the current type.
*/

/*!
    \enum VexoMimeTypeChooser::Visuals
    What the chooser shows besides the tree of types; the values combine with "|".
    \value ShowComments A column with each type's comment, its description in words.
    \value ShowPatterns A column with each type's glob patterns, such as "*.png".
    \value ShowEditButton The "Edit…" button, left out when the external editor is not installed.
*/

/*!
    Constructs a chooser with the prompt \a text above it (none when empty), the types of
    \a selectedMimeTypes ticked (unknown names are ignored), \a defaultGroup expanded when nothing is
    ticked, only the groups of \a groupsToShow listed (all when empty) and the columns and button of
    \a visuals, a combination of Visuals values. The types are read once, here.
*/
VexoMimeTypeChooser::VexoMimeTypeChooser(const QString &text, const QStringList &selectedMimeTypes,
                                         const QString &defaultGroup, const QStringList &groupsToShow,
                                         int visuals, QWidget *parent)
    : QWidget(parent)
    , d(std::make_unique<VexoMimeTypeChooserPrivate>(this))
{
    if ((visuals & ShowEditButton) && QStandardPaths::findExecutable(QStringLiteral("vexoeditfiletype")).isEmpty()) {
        visuals &= ~ShowEditButton;
    }
    d->visuals = visuals;
    d->defaultgroup = defaultGroup;
    d->groups = groupsToShow;

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (!text.isEmpty()) {
        // An application's text of any length keeps the chooser, and its dialog, within the screen.
        auto *label = new QLabel(VexoBoundedArea::shownText(text, Qt::mightBeRichText(text)), this);
        label->setWordWrap(true);
        layout->addWidget(label);
    }

    d->mimeTypeTree = new QTreeView(this);
    d->mimeTypeTree->setObjectName(QStringLiteral("mimeTypeTree"));
    d->model = new QStandardItemModel(d->mimeTypeTree);
    d->proxyModel = new QSortFilterProxyModel(d->mimeTypeTree);
    d->proxyModel->setRecursiveFilteringEnabled(true);
    d->proxyModel->setFilterKeyColumn(-1);
    d->proxyModel->setSourceModel(d->model);
    d->mimeTypeTree->setModel(d->proxyModel);

    d->filterLineEdit = new QLineEdit(this);
    d->filterLineEdit->setObjectName(QStringLiteral("filterLineEdit"));
    d->filterLineEdit->setPlaceholderText(tr("Search for file type or filename pattern…", "@info:placeholder"));
    d->filterLineEdit->setClearButtonEnabled(true);
    auto *filterLabel = new QLabel(tr("&Filter:", "@label:textbox"), this);
    d->filterLabel = filterLabel;
    filterLabel->setBuddy(d->filterLineEdit);
    connect(d->filterLineEdit, &QLineEdit::textChanged, this, [this](const QString &filter) {
        d->setFilter(filter);
    });
    auto *filterLayout = new QHBoxLayout;
    filterLayout->addWidget(filterLabel);
    filterLayout->addWidget(d->filterLineEdit);
    layout->addLayout(filterLayout);
    d->filterLineEdit->setFocus(Qt::OtherFocusReason);

    layout->addWidget(d->mimeTypeTree);

    QStringList headerLabels{tr("MIME Type", "@title:column")};
    if (visuals & ShowComments) {
        headerLabels.append(tr("Comment", "@title:column"));
    }
    if (visuals & ShowPatterns) {
        headerLabels.append(tr("Patterns", "@title:column"));
    }
    d->model->setColumnCount(headerLabels.count());
    d->model->setHorizontalHeaderLabels(headerLabels);
    const int columnWidth = 20 * QFontMetrics(d->mimeTypeTree->font()).averageCharWidth();
    d->mimeTypeTree->setColumnWidth(0, columnWidth);
    d->mimeTypeTree->setColumnWidth(1, columnWidth);

    d->loadMimeTypes(selectedMimeTypes);

    if (visuals & ShowEditButton) {
        auto *buttonLayout = new QHBoxLayout;
        buttonLayout->addStretch(1);
        d->btnEditMimeType = new QPushButton(tr("&Edit…", "@action:button"), this);
        d->btnEditMimeType->setObjectName(QStringLiteral("editButton"));
        d->btnEditMimeType->setToolTip(tr("Launch the MIME type editor", "@info:tooltip"));
        d->btnEditMimeType->setEnabled(false);
        buttonLayout->addWidget(d->btnEditMimeType);
        connect(d->btnEditMimeType, &QPushButton::clicked, this, [this] { d->editMimeType(); });
        connect(d->mimeTypeTree, &QTreeView::doubleClicked, this, [this] { d->editMimeType(); });
        connect(d->mimeTypeTree, &QTreeView::activated, this, [this](const QModelIndex &index) {
            d->slotCurrentChanged(index);
        });
        layout->addLayout(buttonLayout);
    }
}

/*!
    Destroys the chooser.
*/
VexoMimeTypeChooser::~VexoMimeTypeChooser()
{
    VexoPrivate::deleteChildren(this);
}

/*!
    Returns the full names of the ticked types, group by group and, within a group, in ascending
    order, whatever order they were given in.
*/
QStringList VexoMimeTypeChooser::mimeTypes() const
{
    QStringList names;
    const QList<const QStandardItem *> items = d->checkedTypeItems();
    for (const QStandardItem *item : items) {
        names.append(item->parent()->text() + QLatin1Char('/') + item->text());
    }
    return names;
}

/*!
    Returns the glob patterns of the ticked types, in the order of mimeTypes(), all in one list
    (duplicates kept).
*/
QStringList VexoMimeTypeChooser::patterns() const
{
    QStringList result;
    const QMimeDatabase db;
    const QStringList names = mimeTypes();
    for (const QString &name : names) {
        result += db.mimeTypeForName(name).globPatterns();
    }
    return result;
}

/*!
    Gives the labels, column titles and button their texts in the new language after a change of
    language. The type comments are the MIME database's and stay as they were loaded.
*/
void VexoMimeTypeChooser::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        d->retranslate();
    }
    QWidget::changeEvent(event);
}
