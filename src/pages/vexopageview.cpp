#include "vexopageview.h"
#include "vexopageview_p.h"

#include "vexopagefaces_p.h"
#include "vexopagemodel.h"
#include "vexotitlewidget.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPaintEvent>
#include <QSet>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

using namespace VexoPrivate;

namespace
{
QWidget *pageWidget(const QModelIndex &index)
{
    return index.data(VexoPageModel::WidgetRole).value<QWidget *>();
}

// Labels, then buttons, then combo boxes of the page whose text contains the term.
QList<QWidget *> matchingWidgets(QWidget *page, const QString &term)
{
    QList<QWidget *> matches;
    if (!page) {
        return matches;
    }
    const QList<QLabel *> labels = page->findChildren<QLabel *>();
    for (QLabel *label : labels) {
        if (label->text().contains(term, Qt::CaseInsensitive)) {
            matches.append(label);
        }
    }
    const QList<QAbstractButton *> buttons = page->findChildren<QAbstractButton *>();
    for (QAbstractButton *button : buttons) {
        if (button->text().contains(term, Qt::CaseInsensitive)) {
            matches.append(button);
        }
    }
    const QList<QComboBox *> combos = page->findChildren<QComboBox *>();
    for (QComboBox *combo : combos) {
        if (combo->findData(term, Qt::DisplayRole, Qt::MatchContains) >= 0) {
            matches.append(combo);
        }
    }
    return matches;
}

struct SearchPass {
    QString term;
    QSet<QModelIndex> pagesWithoutMatches;
    QList<QWidget *> matches;
    QModelIndex firstMatch;

    void collect(const QAbstractItemModel *model, const QModelIndex &parent)
    {
        const int rows = model->rowCount(parent);
        for (int row = 0; row < rows; ++row) {
            const QModelIndex index = model->index(row, 0, parent);
            const QList<QWidget *> found = matchingWidgets(pageWidget(index), term);
            if (found.isEmpty()) {
                pagesWithoutMatches.insert(index);
            }
            matches += found;
            collect(model, index);
        }
    }

    // Decided per page, so two pages of the same name are filtered independently.
    bool isShown(const QModelIndex &index) const
    {
        return term.isEmpty() || !pagesWithoutMatches.contains(index)
            || index.data(Qt::DisplayRole).toString().contains(term, Qt::CaseInsensitive);
    }

    void filterList(QListView *list)
    {
        const QAbstractItemModel *const model = list->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            const bool shown = isShown(model->index(row, 0));
            list->setRowHidden(row, !shown);
            if (shown && !term.isEmpty() && !firstMatch.isValid()) {
                firstMatch = model->index(row, 0);
            }
        }
    }

    // A row stays visible when it matches itself or when any row below it does.
    bool filterTree(QTreeView *tree, const QModelIndex &parent)
    {
        const QAbstractItemModel *const model = tree->model();
        bool anyShown = false;
        for (int row = 0; row < model->rowCount(parent); ++row) {
            const QModelIndex index = model->index(row, 0, parent);
            const bool matches = isShown(index);
            if (matches && !term.isEmpty() && !firstMatch.isValid()) {
                firstMatch = index;
            }
            const bool shown = filterTree(tree, index) || matches;
            tree->setRowHidden(row, parent, !shown);
            anyShown = anyShown || shown;
        }
        return anyShown;
    }
};

// For a widget on a tab page that is not shown: the tab bar and the tab that holds it.
QPair<QTabBar *, int> hidingTab(QWidget *widget)
{
    for (QWidget *page = widget; page; page = page->parentWidget()) {
        QWidget *const stack = page->parentWidget();
        auto *const tabs = stack ? qobject_cast<QTabWidget *>(stack->parentWidget()) : nullptr;
        if (tabs && qobject_cast<QStackedWidget *>(stack)) {
            const int tab = tabs->indexOf(page);
            if (tab >= 0) {
                return {tabs->tabBar(), tab};
            }
            return {nullptr, -1};
        }
    }
    return {nullptr, -1};
}
}

SearchMatchOverlay::SearchMatchOverlay(QWidget *parent, int tabIndex)
    : QWidget(parent)
    , m_tabIndex(tabIndex)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    fit();
    parent->installEventFilter(this);
    show();
    raise();
}

int SearchMatchOverlay::tabIndex() const
{
    return m_tabIndex;
}

void SearchMatchOverlay::fit()
{
    if (m_tabIndex >= 0) {
        auto *const bar = qobject_cast<QTabBar *>(parentWidget());
        if (!bar) {
            hide();
            return;
        }
        const QRect rect = bar->tabRect(m_tabIndex);
        if (geometry() != rect) {
            setGeometry(rect);
        }
    } else if (size() != parentWidget()->size()) {
        setGeometry(QRect(QPoint(0, 0), parentWidget()->size()));
    }
}

// The parent's geometry settles only after its show or resize has been handled.
bool SearchMatchOverlay::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && (event->type() == QEvent::Show || event->type() == QEvent::Resize)) {
        QMetaObject::invokeMethod(this, &SearchMatchOverlay::fit, Qt::QueuedConnection);
    }
    return QWidget::eventFilter(watched, event);
}

void SearchMatchOverlay::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.setClipRegion(event->region());
    QColor color = palette().color(QPalette::Active, QPalette::Highlight);
    color.setAlpha(110);
    painter.fillRect(rect(), color);
}

VexoPageViewPrivate::VexoPageViewPrivate(VexoPageView *view)
    : q(view)
{
}

VexoPageViewPrivate::~VexoPageViewPrivate() = default;

void VexoPageViewPrivate::init()
{
    layout = new QGridLayout(q);
    stack = new VexoPageStackedWidget(q);
    titleWidget = new VexoTitleWidget(q);
    titleWidget->setObjectName(QStringLiteral("VexoPageView::TitleWidget"));
    separator = new QFrame(q);
    separator->setFrameShape(QFrame::HLine);
    separator->setFrameShadow(QFrame::Sunken);
    separator->setFixedHeight(1);
    layout->addWidget(titleWidget, 1, 1, 1, 2);
    layout->addWidget(separator, 2, 0, 1, 3);
    layout->addWidget(stack, 3, 1);

    defaultWidget = new QWidget(q);
    stack->addWidget(defaultWidget);
    layout->setColumnStretch(1, 1);
    layout->setRowStretch(3, 1);

    searchTimer = new QTimer(q);
    searchTimer->setInterval(400);
    searchTimer->setSingleShot(true);
    QObject::connect(searchTimer, &QTimer::timeout, q, [this] {
        search();
    });

    searchContainer = new QWidget(q);
    searchContainer->setObjectName(QStringLiteral("VexoPageView::Search"));
    searchContainer->hide();
    searchEdit = new QLineEdit(searchContainer);
    searchEdit->setPlaceholderText(QCoreApplication::translate("VexoPageView", "Search…", "@info:placeholder"));
    searchEdit->setClearButtonEnabled(true);
    searchEdit->addAction(QIcon::fromTheme(QStringLiteral("search")), QLineEdit::LeadingPosition);
    QObject::connect(searchEdit, &QLineEdit::textChanged, searchTimer, qOverload<>(&QTimer::start));
    auto *searchLayout = new QVBoxLayout(searchContainer);
    searchLayout->setContentsMargins(0, 0, 0, 0);
    searchLayout->setSpacing(0);
    searchLayout->addWidget(searchEdit);
    q->setFocusProxy(searchEdit);
}

// Auto is resolved each time, since the shape of the model may have changed.
VexoPageView::FaceType VexoPageViewPrivate::resolvedFace() const
{
    if (faceType != VexoPageView::Auto) {
        return faceType;
    }
    if (!model) {
        return VexoPageView::Plain;
    }
    const int rows = model->rowCount();
    for (int row = 0; row < rows; ++row) {
        if (model->hasChildren(model->index(row, 0))) {
            return VexoPageView::Tree;
        }
    }
    return rows < 2 ? VexoPageView::Plain : VexoPageView::List;
}

bool VexoPageViewPrivate::isSearchable() const
{
    return qobject_cast<QListView *>(view) || qobject_cast<QTreeView *>(view);
}

// The old view may be handling the very event that caused the rebuild, so it is only deleted later;
// until then it must not take page widgets from the new one.
void VexoPageViewPrivate::retire(QAbstractItemView *oldView)
{
    oldView->hide();
    layout->removeWidget(oldView);
    if (auto *tabbed = qobject_cast<VexoPageTabbedView *>(oldView)) {
        tabbed->releasePages();
    }
    oldView->deleteLater();
}

void VexoPageViewPrivate::rebuild()
{
    QModelIndex remembered;
    if (view) {
        if (QItemSelectionModel *selection = view->selectionModel()) {
            QObject::disconnect(selectionChangedConnection);
            remembered = selection->currentIndex();
        }
        retire(view);
        view = nullptr;
    }
    if (remembered.model() != model.data()) {
        remembered = QModelIndex();
    }

    view = q->createView();
    view->setSelectionBehavior(QAbstractItemView::SelectItems);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    if (model) {
        view->setModel(model);
    }
    if (QItemSelectionModel *selection = view->selectionModel()) {
        selectionChangedConnection = QObject::connect(selection, &QItemSelectionModel::selectionChanged, q,
                                                      [this](const QItemSelection &selected, const QItemSelection &deselected) {
                                                          pageSelected(selected, deselected);
                                                      });
        // Always clear and select: the page change is read from the difference between the old and
        // the new selection, which stays meaningful only while exactly one page is selected.
        if (remembered.isValid()) {
            selection->setCurrentIndex(remembered, QItemSelectionModel::ClearAndSelect);
        } else if (model) {
            selection->setCurrentIndex(model->index(0, 0), QItemSelectionModel::ClearAndSelect);
        }
    }
    // Connected after the navigation view and its selection model, so that they have caught up with
    // a layout change by the time the page view looks at it.
    QObject::disconnect(layoutChangedConnection);
    if (model) {
        layoutChangedConnection = QObject::connect(model, &QAbstractItemModel::layoutChanged, q, [this] {
            modelLayoutChanged();
        });
    }

    const bool tabbed = faceType == VexoPageView::Tabbed;
    if (tabbed) {
        stack->hide();
        layout->removeWidget(stack);
    } else {
        layout->addWidget(stack, 3, 1);
        stack->show();
    }

    titleWidget->setPalette(QApplication::palette(titleWidget));
    if (isSearchable()) {
        titleWidget->setObjectName(QStringLiteral("VexoPageView::TitleWidget"));
        searchContainer->show();
        searchContainer->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        searchContainer->setContentsMargins(4, 3, 4, 3);
        separator->show();
        titleWidget->setContentsMargins(5, 4, 4, 2);
        layout->setSpacing(0);
        layout->setContentsMargins(0, 0, 0, 0);
        q->setFocusProxy(searchEdit);
    } else {
        layout->removeWidget(searchContainer);
        searchContainer->hide();
        titleWidget->setAutoFillBackground(false);
        layout->setSpacing(0);
        separator->hide();
        titleWidget->setObjectName(QStringLiteral("VexoPageView::TitleWidgetNonSearchable"));
        const QStyle *const style = q->style();
        titleWidget->setContentsMargins(style->pixelMetric(QStyle::PM_LayoutLeftMargin), style->pixelMetric(QStyle::PM_LayoutTopMargin),
                                        style->pixelMetric(QStyle::PM_LayoutRightMargin), style->pixelMetric(QStyle::PM_LayoutBottomMargin));
        // The search field is hidden, so it cannot take the focus for the view.
        q->setFocusProxy(nullptr);
    }

    placeHeader();

    const Qt::Alignment position = q->viewPosition();
    if (position & Qt::AlignTop) {
        layout->addWidget(view, 2, 1);
    } else if (position & Qt::AlignRight) {
        layout->addWidget(searchContainer, 1, 2, Qt::AlignVCenter);
        layout->addWidget(view, 3, 2, 3, 1);
    } else if (position & Qt::AlignBottom) {
        layout->addWidget(view, 4, 1);
    } else if (position & Qt::AlignLeft) {
        layout->addWidget(searchContainer, 1, 0, Qt::AlignVCenter);
        layout->addWidget(view, 3, 0, 3, 1);
    }

    // The new view starts unfiltered: filter it again, or drop the highlights of a search that the
    // new face no longer offers.
    if (!isSearchable()) {
        clearHighlights();
    } else if (!searchEdit->text().isEmpty()) {
        searchTimer->start();
    }
}

void VexoPageViewPrivate::clearHighlights()
{
    for (const QPointer<SearchMatchOverlay> &overlay : std::as_const(overlays)) {
        delete overlay.data();
    }
    overlays.clear();
}

// Page widgets belong to their pages, not to the view: a model that outlives the view keeps them.
void VexoPageViewPrivate::releasePages()
{
    for (int i = stack->count() - 1; i >= 0; --i) {
        QWidget *const page = stack->widget(i);
        if (page != defaultWidget) {
            stack->removeWidget(page);
            page->hide();
            page->setParent(nullptr);
        }
    }
}

// The built-in title widget stays out of sight while a custom header stands in for it.
void VexoPageViewPrivate::placeHeader()
{
    const int columns = faceType == VexoPageView::Tabbed ? 1 : 2;
    layout->removeWidget(titleWidget);
    if (pageHeader) {
        layout->removeWidget(pageHeader);
        titleWidget->hide();
        layout->addWidget(pageHeader, 1, 1, 1, columns);
        pageHeader->setVisible(q->showPageHeader());
    } else {
        layout->addWidget(titleWidget, 1, 1, 1, columns);
        titleWidget->setVisible(q->showPageHeader());
    }
}

void VexoPageViewPrivate::pageSelected(const QItemSelection &selected, const QItemSelection &deselected)
{
    if (!model) {
        return;
    }
    const QModelIndexList current = selected.indexes();
    if (current.size() != 1) {
        return;
    }
    const QModelIndexList previous = deselected.indexes();
    showPage(current.first(), previous.size() == 1 ? previous.first() : QModelIndex());
}

// Selecting the page that is already shown again (a rebuild does) is not a page change.
void VexoPageViewPrivate::showPage(const QModelIndex &current, const QModelIndex &previous)
{
    if (faceType != VexoPageView::Tabbed) {
        if (QWidget *widget = pageWidget(current)) {
            if (stack->indexOf(widget) < 0) {
                stack->addWidget(widget);
            }
            stack->setCurrentWidget(widget);
        } else {
            stack->setCurrentWidget(defaultWidget);
        }
        updateTitle(current);
    }
    const bool samePage = pageShown && shownPage == current;
    shownPage = current;
    pageShown = true;
    if (!samePage) {
        Q_EMIT q->currentPageChanged(current, previous);
    }
}

void VexoPageViewPrivate::updateTitle(const QModelIndex &index)
{
    // Models that do not answer the role show the header.
    const QVariant headerVisible = index.data(VexoPageModel::HeaderVisibleRole);
    if (headerVisible.isValid() && !headerVisible.toBool()) {
        titleWidget->hide();
        return;
    }
    QString text = index.data(VexoPageModel::HeaderRole).toString();
    if (text.isEmpty()) {
        text = index.data(Qt::DisplayRole).toString();
    }
    titleWidget->setText(text, Qt::AlignLeft | Qt::AlignVCenter);
    titleWidget->setVisible(!pageHeader && q->showPageHeader());
}

void VexoPageViewPrivate::modelDataChanged()
{
    if (!view || !view->selectionModel()) {
        return;
    }
    const QModelIndex current = view->selectionModel()->currentIndex();
    if (current.isValid() && faceType != VexoPageView::Tabbed) {
        updateTitle(current);
    }
}

void VexoPageViewPrivate::modelLayoutChanged()
{
    if (!model) {
        return;
    }
    if (faceType == VexoPageView::Auto) {
        rebuild();
    }
    stack->pagesChanged();
    recoverCurrentPage();
}

// After a removal took the shown page away, another page (or, when none is left, no page) is shown,
// titled and reported.
void VexoPageViewPrivate::recoverCurrentPage()
{
    QItemSelectionModel *const selection = view ? view->selectionModel() : nullptr;
    if (!selection) {
        return;
    }
    const bool shownPageGone = pageShown && !shownPage.isValid();
    if (selection->currentIndex().isValid() && !shownPageGone) {
        return;
    }
    QModelIndex target = selection->currentIndex();
    if (!target.isValid()) {
        target = model->index(0, 0);
    }
    if (target.isValid()) {
        selection->setCurrentIndex(target, QItemSelectionModel::ClearAndSelect);
        if (shownPage != target) {
            showPage(target, QModelIndex());
        }
    } else if (shownPageGone) {
        pageShown = false;
        stack->setCurrentWidget(defaultWidget);
        titleWidget->setText(QString());
        titleWidget->setVisible(!pageHeader && q->showPageHeader());
        Q_EMIT q->currentPageChanged(QModelIndex(), QModelIndex());
    }
}

void VexoPageViewPrivate::search()
{
    if (!model || !isSearchable()) {
        return;
    }
    SearchPass pass;
    pass.term = searchEdit->text();
    if (!pass.term.isEmpty()) {
        pass.collect(model, QModelIndex());
    }
    if (auto *tree = qobject_cast<QTreeView *>(view)) {
        pass.filterTree(tree, QModelIndex());
    } else if (auto *list = qobject_cast<QListView *>(view)) {
        pass.filterList(list);
    }
    if (pass.firstMatch.isValid()) {
        view->selectionModel()->setCurrentIndex(pass.firstMatch, QItemSelectionModel::ClearAndSelect);
    }

    clearHighlights();
    for (QWidget *widget : std::as_const(pass.matches)) {
        overlays.append(new SearchMatchOverlay(widget));
        if (!widget->isVisible()) {
            const auto [bar, tab] = hidingTab(widget);
            if (bar) {
                overlays.append(new SearchMatchOverlay(bar, tab));
            }
        }
    }
}

/*!
    \class VexoPageView
    Shows the pages of a page model: a navigation view chosen by the face type lists them, and the
    widget of the selected page is shown beside it under a header line. List and tree faces add a
    search field that filters the pages by name and by the texts of their labels, buttons and combo
    boxes, 400 ms after the last keystroke, and highlights every matching widget. The model is not
    owned.
*/
VexoPageView::VexoPageView(QWidget *parent)
    : VexoPageView(*new VexoPageViewPrivate(this), parent)
{
}

VexoPageView::VexoPageView(VexoPageViewPrivate &dd, QWidget *parent)
    : QWidget(parent)
    , d_ptr(&dd)
{
    d_ptr->init();
}

VexoPageView::~VexoPageView()
{
    // The children outlive this destructor; nothing of theirs may call back into the record.
    QObject::disconnect(d_ptr->dataChangedConnection);
    QObject::disconnect(d_ptr->layoutChangedConnection);
    QObject::disconnect(d_ptr->selectionChangedConnection);
    d_ptr->searchTimer->stop();
    d_ptr->clearHighlights();
    d_ptr->releasePages();
}

// The remembered page is reused only when it belongs to the new model.
void VexoPageView::setModel(QAbstractItemModel *model)
{
    QObject::disconnect(d_ptr->dataChangedConnection);
    QObject::disconnect(d_ptr->layoutChangedConnection);
    d_ptr->model = model;
    d_ptr->stack->setPageModel(model);
    d_ptr->shownPage = QPersistentModelIndex();
    d_ptr->pageShown = false;
    if (model) {
        d_ptr->dataChangedConnection = connect(model, &QAbstractItemModel::dataChanged, this, [this] {
            d_ptr->modelDataChanged();
        });
    }
    d_ptr->rebuild();
}

QAbstractItemModel *VexoPageView::model() const
{
    return d_ptr->model;
}

// Rebuilds the navigation view even when the face stays the same.
void VexoPageView::setFaceType(FaceType faceType)
{
    d_ptr->faceType = faceType;
    d_ptr->rebuild();
}

VexoPageView::FaceType VexoPageView::faceType() const
{
    return d_ptr->faceType;
}

void VexoPageView::setCurrentPage(const QModelIndex &index)
{
    if (d_ptr->view && d_ptr->view->selectionModel()) {
        d_ptr->view->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    }
}

// The page on show. The selection model's current index can move away from it without another page
// being shown (an invalid current index leaves the selection, and so the page, as it was).
QModelIndex VexoPageView::currentPage() const
{
    if (d_ptr->pageShown && d_ptr->shownPage.isValid()) {
        return d_ptr->shownPage;
    }
    if (!d_ptr->view || !d_ptr->view->selectionModel()) {
        return QModelIndex();
    }
    return d_ptr->view->selectionModel()->currentIndex();
}

// A rebuild creates a new navigation view, which does not keep this delegate.
void VexoPageView::setItemDelegate(QAbstractItemDelegate *delegate)
{
    if (d_ptr->view) {
        d_ptr->view->setItemDelegate(delegate);
    }
}

QAbstractItemDelegate *VexoPageView::itemDelegate() const
{
    return d_ptr->view ? d_ptr->view->itemDelegate() : nullptr;
}

// The view takes the widget over and deletes the previous default widget.
void VexoPageView::setDefaultWidget(QWidget *widget)
{
    if (!widget || widget == d_ptr->defaultWidget) {
        return;
    }
    QWidget *const old = d_ptr->defaultWidget;
    const bool wasCurrent = d_ptr->stack->currentWidget() == old;
    d_ptr->stack->removeWidget(old);
    delete old;
    d_ptr->defaultWidget = widget;
    d_ptr->stack->addWidget(widget);
    if (wasCurrent) {
        d_ptr->stack->setCurrentWidget(widget);
    }
}

// The previous custom header is hidden but not deleted; null brings the built-in title widget back.
void VexoPageView::setPageHeader(QWidget *header)
{
    if (header == d_ptr->pageHeader) {
        return;
    }
    if (d_ptr->pageHeader) {
        d_ptr->layout->removeWidget(d_ptr->pageHeader);
        d_ptr->pageHeader->hide();
    }
    d_ptr->pageHeader = header;
    d_ptr->placeHeader();
}

QWidget *VexoPageView::pageHeader() const
{
    if (d_ptr->pageHeader) {
        return d_ptr->pageHeader;
    }
    return d_ptr->titleWidget;
}

// The footer sits under the pages, not under the navigation view. The previous one is hidden, not
// deleted.
void VexoPageView::setPageFooter(QWidget *footer)
{
    if (footer == d_ptr->pageFooter) {
        return;
    }
    if (d_ptr->pageFooter) {
        d_ptr->layout->removeWidget(d_ptr->pageFooter);
        d_ptr->pageFooter->hide();
    }
    d_ptr->pageFooter = footer;
    if (footer) {
        footer->setContentsMargins(4, 4, 4, 4);
        d_ptr->layout->addWidget(footer, 4, 1);
        footer->show();
    }
}

QWidget *VexoPageView::pageFooter() const
{
    return d_ptr->pageFooter;
}

QAbstractItemView *VexoPageView::createView()
{
    switch (d_ptr->resolvedFace()) {
    case Plain:
        return new VexoPagePlainView(this);
    case List: {
        auto *list = new VexoPageListView(this);
        // Owned by the list, so that rebuilds do not pile delegates up on the page view.
        list->setItemDelegate(new VexoPageListViewDelegate(list));
        list->setSizedToContent(true);
        return list;
    }
    case Tree:
        return new VexoPageTreeView(this);
    case Tabbed:
        return new VexoPageTabbedView(this);
    case FlatList:
        return new VexoPageListView(this);
    case Auto:
        break;
    }
    return new VexoPagePlainView(this);
}

bool VexoPageView::showPageHeader() const
{
    if (d_ptr->resolvedFace() == Tabbed) {
        return false;
    }
    if (d_ptr->pageHeader) {
        return true;
    }
    return !d_ptr->titleWidget->text().isEmpty();
}

Qt::Alignment VexoPageView::viewPosition() const
{
    const FaceType face = d_ptr->resolvedFace();
    if (face == Plain || face == Tabbed) {
        return Qt::AlignTop;
    }
    return Qt::AlignLeft;
}
