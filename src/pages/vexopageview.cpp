#include "vexopageview.h"
#include "vexopageview_p.h"

#include "vexoboundedarea_p.h"
#include "vexolifetime_p.h"
#include "vexopagefaces_p.h"
#include "vexopagemodel.h"
#include "vexopagesearch_p.h"
#include "vexopagewidgetmodel.h"
#include "vexopaletteicon_p.h"
#include "vexotitlewidget.h"
#include "vexowidgets_debug.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScreen>
#include <QTextDocumentFragment>
#include <QTimer>
#include <QVBoxLayout>

using namespace VexoPrivate;

VexoPageViewPrivate::VexoPageViewPrivate(VexoPageView *view)
    : q(view)
{
}

// The highlights sit on page widgets, which belong to their pages and outlive the view.
VexoPageViewPrivate::~VexoPageViewPrivate()
{
    clearHighlights();
}

void VexoPageViewPrivate::init()
{
    // The first child, so it goes first when the view is destroyed: the model and selection signals
    // stop reaching the record before any of the view's own children is deleted.
    outside = new QObject(q);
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
    QObject::connect(searchTimer, &QTimer::timeout, outside, [this] {
        search();
    });

    searchContainer = new QWidget(q);
    searchContainer->setObjectName(QStringLiteral("VexoPageView::Search"));
    searchContainer->hide();
    searchEdit = new QLineEdit(searchContainer);
    searchEdit->setPlaceholderText(QCoreApplication::translate("VexoPageView", "Search…", "@info:placeholder"));
    searchEdit->setClearButtonEnabled(true);
    searchEdit->setAccessibleName(QCoreApplication::translate("VexoPageView", "Search pages", "@label accessible name of the search field"));
    QAction *searchMark = searchEdit->addAction(QIcon(), QLineEdit::LeadingPosition);
    const auto drawSearchMark = [edit = searchEdit, searchMark] {
        searchMark->setIcon(VexoPaletteIcon::icon(QStringLiteral("search"), QStringLiteral(":/icons/search.svg"), edit->palette(), QPalette::Text));
    };
    drawSearchMark();
    VexoPaletteIcon::whenPaletteChanges(searchEdit, drawSearchMark);
    QObject::connect(searchEdit, &QLineEdit::textChanged, searchTimer, qOverload<>(&QTimer::start));
    auto *searchLayout = new QVBoxLayout(searchContainer);
    searchLayout->setContentsMargins(0, 0, 0, 0);
    searchLayout->setSpacing(0);
    searchLayout->addWidget(searchEdit);
    searchEdit->installEventFilter(new SearchFieldKeys(
        searchEdit,
        [this] {
            return clearSearch();
        },
        [this] {
            return enterNavigationView();
        }));
    q->setFocusProxy(searchEdit);
}

// Escape clears the search first; only an empty field lets Escape on to the dialog.
bool VexoPageViewPrivate::clearSearch()
{
    if (searchEdit->text().isEmpty()) {
        return false;
    }
    searchEdit->clear();
    searchTimer->stop();
    search();
    return true;
}

bool VexoPageViewPrivate::enterNavigationView()
{
    if (!view || !isSearchable() || !view->isVisible()) {
        return false;
    }
    view->setFocus(Qt::TabFocusReason);
    return true;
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
    if (hasSubPages()) {
        return VexoPageView::Tree;
    }
    return model->rowCount() < 2 ? VexoPageView::Plain : VexoPageView::List;
}

// Whether a top-level page has sub-pages. Asked after every page added, so the answer is kept and
// only looked up again after a change that may have taken sub-pages away.
bool VexoPageViewPrivate::hasSubPages() const
{
    if (treeShape < 0) {
        treeShape = 0;
        const int rows = model->rowCount();
        for (int row = 0; row < rows; ++row) {
            if (model->hasChildren(model->index(row, 0))) {
                treeShape = 1;
                break;
            }
        }
    }
    return treeShape == 1;
}

void VexoPageViewPrivate::watchShape()
{
    for (const QMetaObject::Connection &connection : std::as_const(shapeConnections)) {
        QObject::disconnect(connection);
    }
    shapeConnections.clear();
    treeShape = -1;
    if (!model) {
        return;
    }
    const auto forget = [this] {
        treeShape = -1;
    };
    shapeConnections << QObject::connect(model, &QAbstractItemModel::rowsInserted, outside, [this](const QModelIndex &parent) {
        if (parent.isValid() && !parent.parent().isValid()) {
            treeShape = 1;
        }
    });
    shapeConnections << QObject::connect(model, &QAbstractItemModel::rowsRemoved, outside, [this] {
        if (treeShape == 1) {
            treeShape = -1;
        }
    });
    shapeConnections << QObject::connect(model, &QAbstractItemModel::rowsMoved, outside, forget);
    shapeConnections << QObject::connect(model, &QAbstractItemModel::modelReset, outside, forget);
    // The page model reports every change in rows as well; other models may reshape in a layout change.
    if (!qobject_cast<VexoPageWidgetModel *>(model)) {
        shapeConnections << QObject::connect(model, &QAbstractItemModel::layoutChanged, outside, forget);
    }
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

    builtFace = resolvedFace();
    view = q->createView();
    view->setSelectionBehavior(QAbstractItemView::SelectItems);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    if (model) {
        view->setModel(model);
    }
    if (QItemSelectionModel *selection = view->selectionModel()) {
        selectionChangedConnection = QObject::connect(selection, &QItemSelectionModel::selectionChanged, outside,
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
    QObject::disconnect(resetConnection);
    if (model) {
        layoutChangedConnection = QObject::connect(model, &QAbstractItemModel::layoutChanged, outside, [this] {
            modelLayoutChanged();
        });
        // A model empties itself in one reset when it is destroyed.
        resetConnection = QObject::connect(model, &QAbstractItemModel::modelReset, outside, [this] {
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
            stack->showPage(widget);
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
    setTitle(text);
    titleWidget->setVisible(!pageHeader && q->showPageHeader());
}

// A header is one line: past half the screen it is elided, so that an application's megabyte of
// header neither widens the dialog beyond its screen nor takes seconds to lay out; the tool tip holds
// as much of the rest as a person reads. Rich text that does not fit loses its markup with the rest.
// Elided before the title widget sees it: a hidden title would otherwise keep the size of the whole
// text in its layouts until it is first shown, and the dialog would open at that size.
void VexoPageViewPrivate::setTitle(const QString &text)
{
    const bool rich = Qt::mightBeRichText(text);
    const QString bounded = rich ? VexoBoundedArea::shownText(text, true) : shownPageName(text, longestShownTitle);
    const QString plain = rich ? QTextDocumentFragment::fromHtml(bounded).toPlainText() : bounded;
    // Larger than the title widget draws any level of title, so an elided title always fits.
    QFont titleFont = QApplication::font(titleWidget);
    titleFont.setBold(true);
    if (titleFont.pointSizeF() > 0) {
        titleFont.setPointSizeF(titleFont.pointSizeF() * 1.5);
    } else {
        titleFont.setPixelSize(titleFont.pixelSize() * 3 / 2);
    }
    const QFontMetrics metrics(titleFont);
    const QScreen *shown = q->screen();
    const int widest = (shown ? shown->availableGeometry().width() : 800) / 2;
    if (metrics.horizontalAdvance(plain) <= widest) {
        titleWidget->setText(bounded, Qt::AlignLeft | Qt::AlignVCenter);
        titleWidget->setToolTip(QString());
        return;
    }
    titleWidget->setText(metrics.elidedText(plain, Qt::ElideRight, widest), Qt::AlignLeft | Qt::AlignVCenter);
    titleWidget->setToolTip(VexoBoundedArea::shownText(plain, false));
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
    // Rebuilt only when the face really changes: a new navigation view for every page added would
    // make filling a dialog quadratic.
    if (faceType == VexoPageView::Auto && resolvedFace() != builtFace) {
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
    clearHighlights();
    const QString term = searchEdit->text();
    PageSearchResult result = searchPages(view, term);
    if (result.firstMatch.isValid()) {
        view->selectionModel()->setCurrentIndex(result.firstMatch, QItemSelectionModel::ClearAndSelect);
    }
    overlays = std::move(result.overlays);
    if (result.anyShown) {
        delete noMatch.data();
    } else if (!noMatch || noMatch->parentWidget() != view->viewport()) {
        delete noMatch.data();
        noMatch = new SearchNoMatchLabel(view->viewport());
        noMatch->show();
    }
}

/*!
    \class VexoPageView
    Shows the pages of a page model: a navigation view chosen by the face type lists them, and the
    widget of the selected page is shown beside it under a header line. List and tree faces add a
    search field that filters the pages by name and by the texts of their labels, buttons and combo
    boxes, 400 ms after the last keystroke, and highlights every matching widget; a search that
    finds nothing says so in the navigation view. In the search field, Escape clears the search
    (only an empty field lets Escape on to the dialog) and Down moves into the filtered pages. The
    model is not owned; it may be destroyed before the view, which then shows no page. Checkable
    pages can be ticked in every face that lists them.
*/

/*!
    \enum VexoPageView::FaceType
    How the navigation view offers the pages.
    \value Auto Chosen from the model: Plain without a model or with fewer than two pages, Tree when a
    top-level page has sub-pages, else List. Looked at again whenever the model's shape changes.
    \value Plain One page at a time, without navigation; the page is changed with setCurrentPage().
    \value List A list of the top-level pages beside the page, with a search field.
    \value Tree A tree of the pages and their sub-pages beside the page, with a search field.
    \value Tabbed A tab per top-level page that has a widget; the page header is not shown.
    \value FlatList Every page, sub-pages included, in one flat list, with a search field.
*/

/*!
    \property VexoPageView::faceType
    How the pages are offered; Auto by default. Every change rebuilds the navigation view, also to
    the same face. No change signal.
*/

/*!
    \property VexoPageView::pageHeader
    The widget above the page: a custom header set with setPageHeader(), else the built-in title
    widget that shows the page's header text. Never null. No change signal.
*/

/*!
    \property VexoPageView::pageFooter
    The widget under the page area, not owned by the view; null by default. No change signal.
*/

/*!
    \fn void VexoPageView::currentPageChanged(const QModelIndex &current, const QModelIndex &previous)
    Emitted when the page on show changes to \a current from \a previous. Both are invalid when a
    removal left no page to show; \a previous is invalid when the page shown before is gone or was
    not selected alone. Selecting the page already on show again does not emit it.
*/

/*!
    \var VexoPageView::d_vexo
    The view's private record, which subclasses extend through the protected constructor.
*/

/*!
    Creates a page view without a model, child of \a parent. The face is Auto, the page area shows
    an empty default widget until a page is selected.
*/
VexoPageView::VexoPageView(QWidget *parent)
    : VexoPageView(*new VexoPageViewPrivate(this), parent)
{
}

/*!
    For subclasses that extend the private record: the view takes \a dd over. Child of \a parent.
*/
VexoPageView::VexoPageView(VexoPageViewPrivate &dd, QWidget *parent)
    : QWidget(parent)
    , d_vexo(&dd)
{
    d_vexo->init();
}

/*!
    Destroys the view. The page widgets on show go back to their pages (hidden, without parent) with
    the page stack, so the model's pages keep their widgets.
*/
VexoPageView::~VexoPageView()
{
    VexoPrivate::deleteChildren(this);
}

/*!
    Shows the pages of \a model, which the view does not own; it may be destroyed before the view,
    which then shows no page. Null shows none. The navigation view is rebuilt, and the page shown
    before is kept only when it belongs to the new model; otherwise the first page is shown.
*/
void VexoPageView::setModel(QAbstractItemModel *model)
{
    QObject::disconnect(d_vexo->dataChangedConnection);
    QObject::disconnect(d_vexo->layoutChangedConnection);
    d_vexo->model = model;
    d_vexo->stack->setPageModel(model);
    d_vexo->shownPage = QPersistentModelIndex();
    d_vexo->pageShown = false;
    if (model) {
        d_vexo->dataChangedConnection = connect(model, &QAbstractItemModel::dataChanged, d_vexo->outside, [this] {
            d_vexo->modelDataChanged();
        });
    }
    d_vexo->watchShape();
    d_vexo->rebuild();
}

/*!
    The model whose pages are shown; null by default and after the model was destroyed.
*/
QAbstractItemModel *VexoPageView::model() const
{
    return d_vexo->model;
}

/*!
    Sets the face type to \a faceType and rebuilds the navigation view, even when the face stays the
    same. The page on show stays selected.
*/
void VexoPageView::setFaceType(FaceType faceType)
{
    d_vexo->faceType = faceType;
    d_vexo->rebuild();
}

/*!
    The face type as set, Auto included; the face that Auto resolves to is not reported.
*/
VexoPageView::FaceType VexoPageView::faceType() const
{
    return d_vexo->faceType;
}

/*!
    Shows the page of \a index and selects it in the navigation view. Only a page of the view's own
    model can become current; an invalid index or one of another model is ignored.
*/
void VexoPageView::setCurrentPage(const QModelIndex &index)
{
    if (!index.isValid() || index.model() != d_vexo->model) {
        return;
    }
    if (d_vexo->view && d_vexo->view->selectionModel()) {
        d_vexo->view->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    }
}

/*!
    The index of the page on show, or an invalid index when none is. The navigation view's current
    index can move away from it without another page being shown (an invalid current index leaves
    the selection, and so the page, as it was); this reports the page the user sees.
*/
QModelIndex VexoPageView::currentPage() const
{
    if (d_vexo->pageShown && d_vexo->shownPage.isValid()) {
        return d_vexo->shownPage;
    }
    if (!d_vexo->view || !d_vexo->view->selectionModel()) {
        return QModelIndex();
    }
    return d_vexo->view->selectionModel()->currentIndex();
}

/*!
    Sets \a delegate on the present navigation view, which does not own it. A rebuild (a face change,
    a new model, Auto changing its choice) creates a new navigation view without this delegate. A
    null delegate is refused with a warning, since the view would have nothing to paint its pages
    with.
*/
void VexoPageView::setItemDelegate(QAbstractItemDelegate *delegate)
{
    if (!delegate) {
        qCWarning(VEXOWIDGETS_LOG) << "VexoPageView::setItemDelegate: refusing a null delegate";
        return;
    }
    if (d_vexo->view) {
        d_vexo->view->setItemDelegate(delegate);
    }
}

/*!
    The delegate of the present navigation view, or null when there is none.
*/
QAbstractItemDelegate *VexoPageView::itemDelegate() const
{
    return d_vexo->view ? d_vexo->view->itemDelegate() : nullptr;
}

/*!
    Sets \a widget as what the page area shows when no page, or a page without a widget, is selected.
    The view takes the widget over and deletes the previous default widget. A null widget is refused
    with a warning.
*/
void VexoPageView::setDefaultWidget(QWidget *widget)
{
    if (!widget) {
        qCWarning(VEXOWIDGETS_LOG) << "VexoPageView::setDefaultWidget: refusing a null widget";
        return;
    }
    if (widget == d_vexo->defaultWidget) {
        return;
    }
    QWidget *const old = d_vexo->defaultWidget;
    const bool wasCurrent = d_vexo->stack->currentWidget() == old;
    d_vexo->stack->removeWidget(old);
    delete old;
    d_vexo->defaultWidget = widget;
    d_vexo->stack->addWidget(widget);
    if (wasCurrent) {
        d_vexo->stack->setCurrentWidget(widget);
    }
}

/*!
    Shows \a header above the page in place of the built-in title widget; the view does not own it.
    The previous custom header is hidden but not deleted; null brings the built-in title widget back.
*/
void VexoPageView::setPageHeader(QWidget *header)
{
    if (header == d_vexo->pageHeader) {
        return;
    }
    if (d_vexo->pageHeader) {
        d_vexo->layout->removeWidget(d_vexo->pageHeader);
        d_vexo->pageHeader->hide();
    }
    d_vexo->pageHeader = header;
    d_vexo->placeHeader();
}

/*!
    The custom header, else the built-in title widget.
*/
QWidget *VexoPageView::pageHeader() const
{
    if (d_vexo->pageHeader) {
        return d_vexo->pageHeader;
    }
    return d_vexo->titleWidget;
}

/*!
    Shows \a footer under the page area (not under the navigation view), with margins of 4 pixels;
    the view does not own it. The previous footer is hidden, not deleted; null leaves no footer.
*/
void VexoPageView::setPageFooter(QWidget *footer)
{
    if (footer == d_vexo->pageFooter) {
        return;
    }
    if (d_vexo->pageFooter) {
        d_vexo->layout->removeWidget(d_vexo->pageFooter);
        d_vexo->pageFooter->hide();
    }
    d_vexo->pageFooter = footer;
    if (footer) {
        footer->setContentsMargins(4, 4, 4, 4);
        d_vexo->layout->addWidget(footer, 4, 1);
        footer->show();
    }
}

/*!
    The footer set with setPageFooter(), or null.
*/
QWidget *VexoPageView::pageFooter() const
{
    return d_vexo->pageFooter;
}

/*!
    Creates the navigation view for the face in use (Auto resolved), parented to this view, which
    deletes it at the next rebuild. Subclasses reimplement it to supply a view of their own; it must
    not return null.
*/
QAbstractItemView *VexoPageView::createView()
{
    switch (d_vexo->resolvedFace()) {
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
    case FlatList: {
        // A flat tree rather than a list, so that sub-pages are listed too.
        auto *flat = new VexoPageTreeView(this);
        flat->setFlat(true);
        return flat;
    }
    case Auto:
        break;
    }
    return new VexoPagePlainView(this);
}

/*!
    Whether the header line is shown above the page: never in the Tabbed face, always with a custom
    header, else when the page has a header text. Subclasses reimplement it to decide otherwise.
*/
bool VexoPageView::showPageHeader() const
{
    if (d_vexo->resolvedFace() == Tabbed) {
        return false;
    }
    if (d_vexo->pageHeader) {
        return true;
    }
    return !d_vexo->titleWidget->text().isEmpty();
}

/*!
    Where the navigation view sits against the page area: Qt::AlignTop (above it) for the Plain and
    Tabbed faces, else Qt::AlignLeft, the leading side, which is on the right in a right-to-left
    layout. Subclasses reimplement it to place the view elsewhere; Qt::AlignRight and
    Qt::AlignBottom are honoured too.
*/
Qt::Alignment VexoPageView::viewPosition() const
{
    const FaceType face = d_vexo->resolvedFace();
    if (face == Plain || face == Tabbed) {
        return Qt::AlignTop;
    }
    return Qt::AlignLeft;
}
