/*
 * Supplies the navigation views of a page view (hidden, list, tree and tabs), their delegates, and
 * the stack that holds page widgets. Pages come from an item model, and the view's selection model
 * picks the current one; list and tree swap in a selection model that ignores requests to empty
 * it. A layout change of the model reaches list and tree as one queued width update, while the
 * tabbed view rebuilds its tabs at once. Stack and tabbed view only borrow page widgets, so both
 * detach them before they are destroyed, because Qt deletes child widgets together with their
 * parent.
 */
#include "vexopagefaces_p.h"

#include "vexopagemodel.h"

#include <QApplication>
#include <QEvent>
#include <QCheckBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QTabWidget>
#include <QTextLayout>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

namespace
{
// The facing edge of a navigation view, for styles that draw only the border towards the pages.
void setBorderSides(QWidget *view)
{
    const Qt::Edges edges = view->layoutDirection() == Qt::RightToLeft ? Qt::LeftEdge : Qt::RightEdge;
    view->setProperty("_lumen_borders_sides", QVariant::fromValue(edges));
}

// Lays the text out in lines of the given width, one below the other; returns the widest line.
int layoutText(QTextLayout &layout, int lineWidth)
{
    int widest = 0;
    qreal y = 0;
    layout.beginLayout();
    // createLine returns an invalid line once the text is used up, which ends the loop. Each line
    // needs its width before its height and natural width can be read.
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(lineWidth);
        line.setPosition(QPointF(0, y));
        y += line.height();
        // Adding 0.5 before rounding keeps the result from falling below the real width: 40.2
        // becomes 41, where plain rounding would give 40 and could cut the text.
        widest = std::max(widest, qRound(line.naturalTextWidth() + 0.5));
    }
    layout.endLayout();
    return widest;
}
}

QWidget *VexoPrivate::pageWidget(const QModelIndex &index)
{
    // An invalid index, or a page that holds no widget under this role, yields null, so callers
    // have to test the result.
    return index.data(VexoPageModel::WidgetRole).value<QWidget *>();
}

// The default, 200, is more than a navigation view of any screen shows; the rest would be elided by
// the view anyway.
QString VexoPrivate::shownPageName(const QString &name, qsizetype longest)
{
    if (name.size() <= longest) {
        return name;
    }
    // Needs a limit of at least 1, since the character before the cut is read. If that character
    // is the first half of a surrogate pair, the cut moves back by one: with a limit of 200 the
    // name keeps 199 units, and the ellipsis follows a whole character.
    qsizetype cut = longest;
    if (name.at(cut - 1).isHighSurrogate()) {
        --cut;
    }
    return name.left(cut) + QChar(0x2026);
}

int VexoPrivate::widestNavigationView(const QWidget *view)
{
    const QScreen *shown = view->screen();
    // 800 stands in for the width when the view has no screen, which gives a limit of 320. A
    // screen 1920 wide gives 768, and one 700 wide gives 280, which is raised to 300.
    const int available = shown ? shown->availableGeometry().width() : 800;
    // Never below the usual width of a tree of short names, so small screens keep their layout.
    return std::max(300, available * 2 / 5);
}

VexoPageStackedWidget::VexoPageStackedWidget(QWidget *parent)
    : QStackedWidget(parent)
{
}

VexoPageStackedWidget::~VexoPageStackedWidget()
{
    for (const QPointer<QWidget> &page : std::as_const(m_pages)) {
        // The stored pointers turn null when a page is deleted elsewhere, and a page that has
        // since been given another parent is no longer the stack's to detach. What remains must
        // lose its parent here, or the base class would delete it as a child.
        if (page && page->parentWidget() == this) {
            removeWidget(page);
            page->hide();
            page->setParent(nullptr);
        }
    }
}

void VexoPageStackedWidget::showPage(QWidget *page)
{
    if (indexOf(page) < 0) {
        // Entries of pages deleted in the meantime are dropped whenever a new page is added, so
        // the list does not grow with dead pointers.
        m_pages.removeIf([](const QPointer<QWidget> &known) {
            return known.isNull();
        });
        m_pages.append(page);
        addWidget(page);
    }
    setCurrentWidget(page);
}

void VexoPageStackedWidget::setPageModel(QAbstractItemModel *model)
{
    // The stack connects to no signal of the model; later changes count only when pagesChanged is
    // called. The guarded pointer turns null if the model is destroyed first, and measurePages
    // checks for that.
    m_model = model;
    pagesChanged();
}

// Measuring walks every page, so a burst of model changes is measured once, when the layout asks.
void VexoPageStackedWidget::pagesChanged()
{
    m_measured = false;
    // Makes the parent layout ask for the size hints again, which is what triggers the new
    // measurement in minimumSizeHint.
    updateGeometry();
}

QSize VexoPageStackedWidget::minimumSizeHint() const
{
    if (!m_measured) {
        measurePages();
    }
    return QStackedWidget::minimumSizeHint().expandedTo(m_minimumSize);
}

// Starts from the current size, so that a measurement never makes the pages jump smaller.
void VexoPageStackedWidget::measurePages() const
{
    // Set before the model is checked, so a stack without a model does not try again on each call;
    // the size measured last, or (-1, -1) at the start, then stays in force.
    m_measured = true;
    if (!m_model) {
        return;
    }
    QSize size = this->size();
    // A std::function rather than a plain lambda, because the visit calls itself for the
    // sub-pages.
    const std::function<void(const QModelIndex &)> visit = [&](const QModelIndex &parent) {
        const int rows = m_model->rowCount(parent);
        for (int row = 0; row < rows; ++row) {
            const QModelIndex index = m_model->index(row, 0, parent);
            if (const QWidget *widget = VexoPrivate::pageWidget(index)) {
                // Width and height grow independently: a stack of 600 x 400 and a page needing 500
                // x 450 give 600 x 450.
                size = size.expandedTo(widget->minimumSizeHint());
            }
            // Runs for pages without a widget too, since their sub-pages may have one.
            visit(index);
        }
    };
    visit(QModelIndex());
    m_minimumSize = size;
}

namespace VexoPrivate
{
// Measuring walks every page; a burst of model changes (a dialog being filled) is measured once, when
// the event loop next runs.
template<typename View>
void updateOnce(View *view, bool &pending, void (View::*update)())
{
    // The flag belongs to the view, and the update method itself must reset it; otherwise no
    // further update would be queued. Three layout changes in a row thus lead to one call.
    if (pending) {
        return;
    }
    pending = true;
    QMetaObject::invokeMethod(view, update, Qt::QueuedConnection);
}

// Replaces the selection model that setModel made with one that never leaves the selection empty.
void keepOnePageSelected(QAbstractItemView *view, QAbstractItemModel *model)
{
    // Fetched before the swap, because afterwards the view returns the new model. Only a selection
    // model parented to the view is deleted; one that belongs to somebody else is left alone.
    QItemSelectionModel *const previous = view->selectionModel();
    view->setSelectionModel(new SelectionModel(model, view));
    if (previous && previous->parent() == view) {
        delete previous;
    }
}

VexoPageItemlessView::VexoPageItemlessView(QWidget *parent)
    : QAbstractItemView(parent)
{
}

QModelIndex VexoPageItemlessView::indexAt(const QPoint &) const
{
    return QModelIndex();
}

void VexoPageItemlessView::scrollTo(const QModelIndex &, ScrollHint)
{
}

QRect VexoPageItemlessView::visualRect(const QModelIndex &) const
{
    return QRect();
}

QModelIndex VexoPageItemlessView::moveCursor(CursorAction, Qt::KeyboardModifiers)
{
    // An invalid index tells the base class that there is nowhere to move, so cursor keys do not
    // change the page through this view.
    return QModelIndex();
}

int VexoPageItemlessView::horizontalOffset() const
{
    return 0;
}

int VexoPageItemlessView::verticalOffset() const
{
    return 0;
}

bool VexoPageItemlessView::isIndexHidden(const QModelIndex &) const
{
    return false;
}

void VexoPageItemlessView::setSelection(const QRect &, QItemSelectionModel::SelectionFlags)
{
}

QRegion VexoPageItemlessView::visualRegionForSelection(const QItemSelection &) const
{
    return QRegion();
}

VexoPagePlainView::VexoPagePlainView(QWidget *parent)
    : VexoPageItemlessView(parent)
{
    // An explicit hide also holds when the parent is shown later; without it the view would appear
    // along with its parent.
    hide();
}

VexoPageListView::VexoPageListView(QWidget *parent)
    : QListView(parent)
{
    setBorderSides(this);
    setViewMode(QListView::ListMode);
    setMovement(QListView::Static);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    QFont boldFont = font();
    boldFont.setWeight(QFont::Bold);
    // Changing the font leads to changeEvent and on to updateWidth, which returns early here
    // because no model is set yet.
    setFont(boldFont);
}

void VexoPageListView::setModel(QAbstractItemModel *model)
{
    if (model) {
        // The unique connection keeps a second call with the same model from doubling the updates.
        connect(model, &QAbstractItemModel::layoutChanged, this, &VexoPageListView::scheduleWidthUpdate, Qt::UniqueConnection);
    }
    // Has to come before keepOnePageSelected: the base class creates its own selection model here,
    // which that call then replaces.
    QListView::setModel(model);
    if (model) {
        keepOnePageSelected(this, model);
    }
    updateWidth();
}

void VexoPageListView::setSizedToContent(bool sized)
{
    if (m_sizedToContent == sized) {
        return;
    }
    m_sizedToContent = sized;
    updateWidth();
}

void VexoPageListView::changeEvent(QEvent *event)
{
    QListView::changeEvent(event);
    // Row widths depend on the font, so the fixed width is measured again.
    if (event->type() == QEvent::FontChange) {
        updateWidth();
    }
}

void VexoPageListView::scheduleWidthUpdate()
{
    updateOnce(this, m_widthUpdatePending, &VexoPageListView::updateWidth);
}

void VexoPageListView::updateWidth()
{
    // Cleared before the early return, so a call without a model does not block later scheduling.
    m_widthUpdatePending = false;
    if (!model()) {
        return;
    }
    // With a column hint of 180 and a scroll bar of 15 the list becomes 180 + 15 + 5 = 200 pixels
    // wide; the upper limit comes from widestNavigationView.
    if (m_sizedToContent) {
        // The scroll bar's room is kept even while no scroll bar shows, so the list does not change
        // width when pages are added until one appears.
        setFixedWidth(std::min(sizeHintForColumn(0) + verticalScrollBar()->sizeHint().width() + 5, widestNavigationView(this)));
    } else {
        setFixedWidth(300);
    }
}

VexoPageTreeView::VexoPageTreeView(QWidget *parent)
    : QTreeView(parent)
{
    setBorderSides(this);
    header()->hide();
    // Owned by the tree, so that rebuilds do not pile delegates up on the page view.
    setItemDelegate(new VexoPageTreeDelegate(this));
}

void VexoPageTreeView::setModel(QAbstractItemModel *model)
{
    if (model) {
        connect(model, &QAbstractItemModel::layoutChanged, this, &VexoPageTreeView::scheduleWidthUpdate, Qt::UniqueConnection);
    }
    QTreeView::setModel(model);
    if (model) {
        keepOnePageSelected(this, model);
    }
    updateWidth();
}

// Flat, the tree draws no branches and cannot be folded, so it reads as a list of every page.
void VexoPageTreeView::setFlat(bool flat)
{
    if (m_flat == flat) {
        return;
    }
    m_flat = flat;
    // Without indentation sub-pages line up with top-level pages. Leaving the flat mode takes the
    // indentation from the style again.
    setIndentation(flat ? 0 : style()->pixelMetric(QStyle::PM_TreeViewIndentation, nullptr, this));
    setRootIsDecorated(!flat);
    setItemsExpandable(!flat);
    setExpandsOnDoubleClick(!flat);
    QFont pageFont = font();
    pageFont.setWeight(flat ? QFont::Bold : QFont::Normal);
    setFont(pageFont);
    // Comes after the font change, since this class, unlike the list, does not react to font
    // changes by itself.
    updateWidth();
}

bool VexoPageTreeView::isFlat() const
{
    return m_flat;
}

void VexoPageTreeView::scheduleWidthUpdate()
{
    updateOnce(this, m_widthUpdatePending, &VexoPageTreeView::updateWidth);
}

void VexoPageTreeView::updateWidth()
{
    m_widthUpdatePending = false;
    QAbstractItemModel *const pages = model();
    if (!pages) {
        return;
    }
    // Comes before measuring, because rows inside a collapsed branch would not count towards the
    // width. In flat mode it is also what makes sub-pages visible, as the user cannot unfold them
    // there.
    expandAll();
    // A widest column of 180 ends up as 275 + 25 = 300 pixels and one of 400 as 425; one of 900
    // would need 925 and is cut to 768 on a screen 1920 wide.
    int widest = 0;
    for (int column = 0; column < pages->columnCount(); ++column) {
        resizeColumnToContents(column);
        widest = std::max(widest, sizeHintForColumn(column));
    }
    if (m_flat) {
        setFixedWidth(300);
        return;
    }
    // Never narrower than 300 pixels, so a tree of short names does not shrink to a sliver; long names
    // are elided at a share of the screen.
    setFixedWidth(std::min(std::max(widest, 275) + 25, widestNavigationView(this)));
}

VexoPageTabbedView::VexoPageTabbedView(QWidget *parent)
    : VexoPageItemlessView(parent)
{
    // The item view's own scroll bars and viewport would only cover the tabs.
    const QList<QWidget *> ownChildren = findChildren<QWidget *>();
    // The list was taken before the tab widget is created below, which would otherwise be hidden
    // as well.
    for (QWidget *child : ownChildren) {
        child->hide();
    }
    setFrameShape(QFrame::NoFrame);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_tabWidget = new QTabWidget(this);
    m_tabWidget->setDocumentMode(true);
    layout->addWidget(m_tabWidget);
    connect(m_tabWidget, &QTabWidget::currentChanged, this, &VexoPageTabbedView::currentPageChanged);
}

VexoPageTabbedView::~VexoPageTabbedView()
{
    // Must happen before the base destructors run: the pages sit inside containers that are
    // deleted with the view.
    releasePages();
}

void VexoPageTabbedView::setModel(QAbstractItemModel *model)
{
    // The base class must hold the new model and its selection model first, since layoutChanged
    // reads both. With a null model that call just removes the tabs.
    QAbstractItemView::setModel(model);
    if (model) {
        connect(model, &QAbstractItemModel::layoutChanged, this, &VexoPageTabbedView::layoutChanged, Qt::UniqueConnection);
        connect(model, &QAbstractItemModel::modelReset, this, &VexoPageTabbedView::layoutChanged, Qt::UniqueConnection);
    }
    layoutChanged();
}

QSize VexoPageTabbedView::minimumSizeHint() const
{
    return m_tabWidget->minimumSizeHint();
}

QTabWidget *VexoPageTabbedView::tabWidget() const
{
    return m_tabWidget;
}

void VexoPageTabbedView::releasePages()
{
    // From here on layoutChanged treats the model as absent, so later model signals cannot bring
    // the pages back into tabs.
    m_released = true;
    takePagesBack();
}

void VexoPageTabbedView::takePagesBack()
{
    // Clearing changes the current tab, and without the blocker currentPageChanged would take that
    // for a choice of the user. clear() only removes the containers and does not delete them, so
    // the loop below can still empty them.
    const QSignalBlocker blocker(m_tabWidget);
    m_tabWidget->clear();
    m_tabPages.clear();
    for (QWidget *container : std::as_const(m_containers)) {
        // Only direct children are wanted: the page itself, not the widgets inside it. A page that
        // was deleted or moved elsewhere is simply not found.
        const QList<QWidget *> pages = container->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
        for (QWidget *page : pages) {
            page->hide();
            page->setParent(nullptr);
        }
        // The container no longer holds a page, so deleting it takes none along.
        container->deleteLater();
    }
    m_containers.clear();
}

// Tabs are rebuilt from scratch, but the page that was current stays current and no page change is
// reported for the tab juggling itself.
void VexoPageTabbedView::layoutChanged()
{
    // Both values are read before the tabs go: the current page to find its new tab, and the old
    // tab number as a fallback when that page has none.
    const QPersistentModelIndex current = selectionModel() ? selectionModel()->currentIndex() : QModelIndex();
    const int previousTab = m_tabWidget->currentIndex();

    // The signal blocker in takePagesBack ends with that function, but the first addTab also makes
    // its tab current and emits a signal. This flag keeps currentPageChanged from selecting a page
    // until the right tab is set.
    m_relayouting = true;
    takePagesBack();
    QAbstractItemModel *const pages = m_released ? nullptr : model();
    if (pages) {
        for (int row = 0; row < pages->rowCount(); ++row) {
            const QModelIndex index = pages->index(row, 0);
            QWidget *const widget = pageWidget(index);
            // From here on tab and row numbers can part: if row 1 of three has no widget, row 2
            // lands on tab 1.
            if (!widget) {
                continue;
            }
            auto *container = new QWidget(this);
            auto *layout = new QVBoxLayout(container);
            layout->setContentsMargins(0, 0, 0, 0);
            layout->addWidget(widget);
            // takePagesBack hid the page explicitly, and such a widget does not reappear merely
            // because its new parent is shown.
            widget->show();
            const int tab = m_tabWidget->addTab(container, index.data(Qt::DecorationRole).value<QIcon>(),
                                                shownPageName(index.data(Qt::DisplayRole).toString()));
            // Must precede updateCheckBox, which looks the page up by tab number. One entry per
            // added tab keeps the list in step with the tab widget.
            m_tabPages.append(index);
            m_containers.append(container);
            updateCheckBox(tab);
        }
    }
    int tab = tabOf(current);
    // If the current page has no tab, the old position is kept as far as possible: tab 3 with two
    // tabs left becomes min(3, 1) = 1. With no tabs the result is -1, which setCurrentIndex
    // ignores.
    if (tab < 0) {
        tab = std::min(previousTab, int(m_tabPages.size()) - 1);
    }
    m_tabWidget->setCurrentIndex(tab);
    m_relayouting = false;
}

// A checkable page gets a box on its tab, since a tab has no check state of its own.
void VexoPageTabbedView::updateCheckBox(int tab)
{
    // Persistent, because the click handler below keeps a copy: it follows its page when rows move
    // and turns invalid when the page is removed.
    const QPersistentModelIndex page = m_tabPages.value(tab);
    const QVariant checkState = page.data(Qt::CheckStateRole);
    QTabBar *const bar = m_tabWidget->tabBar();
    // The box goes on the side opposite to where the style puts close buttons, so the two do not
    // compete for one place.
    const QTabBar::ButtonPosition side = QTabBar::ButtonPosition(style()->styleHint(QStyle::SH_TabBar_CloseButtonPosition, nullptr, bar)) == QTabBar::LeftSide
        ? QTabBar::RightSide
        : QTabBar::LeftSide;
    auto *box = qobject_cast<QCheckBox *>(bar->tabButton(tab, side));
    if (!checkState.isValid()) {
        // The page is no longer checkable. The box is deleted later rather than at once, because
        // this call can stem from the box's own toggled signal, by way of setData and dataChanged.
        if (box) {
            bar->setTabButton(tab, side, nullptr);
            box->deleteLater();
        }
        return;
    }
    if (!box) {
        box = new QCheckBox(bar);
        box->setObjectName(QStringLiteral("VexoPageView::TabCheckBox"));
        connect(box, &QCheckBox::toggled, this, [this, page](bool checked) {
            if (page.isValid() && model()) {
                model()->setData(page, checked ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
            }
        });
        bar->setTabButton(tab, side, box);
    }
    // Without the blocker, showing the model's state would fire toggled and write that state back
    // into the model. A partially checked page shows as unchecked.
    const QSignalBlocker blocker(box);
    box->setChecked(checkState.toInt() == Qt::Checked);
    box->setEnabled(page.flags() & Qt::ItemIsEnabled);
    box->setAccessibleName(shownPageName(page.data(Qt::DisplayRole).toString()));
}

// The tab that shows a page: that of its top-level ancestor.
int VexoPageTabbedView::tabOf(const QModelIndex &index) const
{
    QModelIndex topLevel = index;
    while (topLevel.parent().isValid()) {
        topLevel = topLevel.parent();
    }
    // An invalid index gives -1, and so does a top-level page without a widget, which indexOf does
    // not find.
    if (!topLevel.isValid()) {
        return -1;
    }
    return int(m_tabPages.indexOf(QPersistentModelIndex(topLevel)));
}

void VexoPageTabbedView::currentPageChanged(int index)
{
    if (m_relayouting || index < 0 || index >= m_tabPages.size() || !selectionModel()) {
        return;
    }
    const QModelIndex page = m_tabPages.at(index);
    // Stops the circle between tab and selection: selecting a page switches the tab through
    // currentChanged and scrollTo, and that switch arrives here again.
    if (!page.isValid() || (selectionModel()->currentIndex() == page && selectionModel()->isSelected(page))) {
        return;
    }
    selectionModel()->setCurrentIndex(page, QItemSelectionModel::ClearAndSelect);
}

void VexoPageTabbedView::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    QAbstractItemView::currentChanged(current, previous);
    // Brings the matching tab to the front when the page was picked through the selection model
    // rather than by a click on a tab.
    scrollTo(current);
}

void VexoPageTabbedView::dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight, const QList<int> &roles)
{
    QAbstractItemView::dataChanged(topLeft, bottomRight, roles);
    // Sub-pages have no tab of their own, so their changes must not reach the tab of the same row.
    if (!topLeft.isValid() || topLeft.parent().isValid()) {
        return;
    }
    // An empty role list means that anything may have changed, so it passes; otherwise only name,
    // icon and check state matter to a tab.
    if (!roles.isEmpty() && !roles.contains(Qt::DisplayRole) && !roles.contains(Qt::DecorationRole) && !roles.contains(Qt::CheckStateRole)) {
        return;
    }
    for (int row = topLeft.row(); row <= bottomRight.row(); ++row) {
        // The stored pages are indexes of column 0, so a change reported from another column has
        // to be mapped there before the lookup.
        const QModelIndex index = topLeft.sibling(row, 0);
        const int tab = int(m_tabPages.indexOf(QPersistentModelIndex(index)));
        if (tab >= 0) {
            m_tabWidget->setTabText(tab, shownPageName(index.data(Qt::DisplayRole).toString()));
            m_tabWidget->setTabIcon(tab, index.data(Qt::DecorationRole).value<QIcon>());
            updateCheckBox(tab);
        }
    }
}

QModelIndex VexoPageTabbedView::indexAt(const QPoint &) const
{
    return model() ? model()->index(0, 0) : QModelIndex();
}

void VexoPageTabbedView::scrollTo(const QModelIndex &index, ScrollHint)
{
    const int tab = tabOf(index);
    if (tab >= 0) {
        m_tabWidget->setCurrentIndex(tab);
    }
}

bool VexoPageTabbedView::isIndexHidden(const QModelIndex &index) const
{
    const int tab = m_tabWidget->currentIndex();
    // Only the page of the current tab counts as visible; all other indexes, sub-pages among them,
    // are reported as hidden.
    return tab < 0 || tab >= m_tabPages.size() || QModelIndex(m_tabPages.at(tab)) != index;
}

VexoPageTreeDelegate::VexoPageTreeDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{
}

void VexoPageTreeDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    // The base class uses this option both for painting and for the size hint, so shortening the
    // name here bounds the cost of both.
    option->text = shownPageName(option->text);
}

VexoPageListViewDelegate::VexoPageListViewDelegate(QObject *parent)
    : QAbstractItemDelegate(parent)
{
}

void VexoPageListViewDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    if (!index.isValid()) {
        return;
    }
    QStyleOptionViewItem opt(option);
    // Lets the selection highlight cover the icon as well as the name.
    opt.showDecorationSelected = true;
    QStyle *const style = opt.widget ? opt.widget->style() : QApplication::style();
    const int iconSize = style->pixelMetric(QStyle::PM_IconViewIconSize);
    const qreal dpr = painter->device() ? painter->device()->devicePixelRatioF() : qApp->devicePixelRatio();

    const QString text = shownPageName(index.data(Qt::DisplayRole).toString());
    const QIcon icon = index.data(Qt::DecorationRole).value<QIcon>();
    const bool selectedActive = (opt.state & QStyle::State_Selected) && (opt.state & QStyle::State_Active);
    const QPixmap pixmap = icon.pixmap(QSize(iconSize, iconSize), dpr, selectedActive ? QIcon::Selected : QIcon::Normal, QIcon::Off);
    // Pixmap sizes are in device pixels while the layout counts in logical ones: a pixmap 64 wide
    // at a ratio of 2 takes 32.
    const int wp = int(pixmap.width() / pixmap.devicePixelRatio());
    const int hp = int(pixmap.height() / pixmap.devicePixelRatio());

    QTextLayout layout(text, opt.font);
    QTextOption textOption;
    textOption.setAlignment(Qt::AlignHCenter);
    // A name without spaces still breaks, rather than running out of the column.
    textOption.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(textOption);
    // The name gets at least three icon widths or eight text heights: an icon of 32 and a font
    // height of 16 give max(96, 128) = 128.
    const int lineWidth = std::max(3 * wp, 8 * painter->fontMetrics().height());
    layoutText(layout, lineWidth);

    const QPen oldPen = painter->pen();
    // Drawn first, so that check box, icon and name end up on top of the row's background.
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &opt, painter, opt.widget);

    QPalette::ColorGroup group = QPalette::Inactive;
    if (!(opt.state & QStyle::State_Enabled)) {
        group = QPalette::Disabled;
    } else if (opt.state & QStyle::State_Active) {
        group = QPalette::Active;
    }
    const QPalette::ColorRole role = (opt.state & QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text;
    painter->setPen(opt.palette.color(group, role));

    const QVariant checkState = index.data(Qt::CheckStateRole);
    if (checkState.isValid()) {
        QStyleOptionViewItem check(opt);
        check.rect = checkRect(opt);
        // Focus is drawn once for the whole row at the end, not around the check box.
        check.state &= ~QStyle::State_HasFocus;
        check.state |= checkState.toInt() == Qt::Checked ? QStyle::State_On : QStyle::State_Off;
        style->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &check, painter, opt.widget);
    }

    const QRect &rect = opt.rect;
    painter->drawPixmap(rect.left() + rect.width() / 2 - wp / 2, rect.top() + 5, pixmap);
    if (!text.isEmpty()) {
        // The lines are already centred within lineWidth, so that whole block is centred on the
        // row. The icon starts 5 pixels down and the name 2 pixels below it: an icon 32 high puts
        // the text at 39.
        layout.draw(painter, QPointF(rect.left() + rect.width() / 2 - lineWidth / 2, rect.top() + hp + 7));
    }
    painter->setPen(oldPen);

    if (opt.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        // Calls the assignment of the base class, since the two option types share only that part,
        // with its state, rectangle and palette.
        focus.QStyleOption::operator=(opt);
        focus.rect = opt.rect;
        focus.state |= QStyle::State_KeyboardFocusChange;
        const QPalette::ColorGroup focusGroup = (opt.state & QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
        focus.backgroundColor = opt.palette.color(focusGroup, (opt.state & QStyle::State_Selected) ? QPalette::Highlight : QPalette::Window);
        style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, opt.widget);
    }
}

QSize VexoPageListViewDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    if (!index.isValid()) {
        return QSize(0, 0);
    }
    QStyle *const style = option.widget ? option.widget->style() : QApplication::style();
    const int iconSize = style->pixelMetric(QStyle::PM_IconViewIconSize);
    const qreal dpr = option.widget ? option.widget->devicePixelRatioF() : qApp->devicePixelRatio();

    const QString text = shownPageName(index.data(Qt::DisplayRole).toString());
    const QIcon icon = index.data(Qt::DecorationRole).value<QIcon>();
    const QPixmap pixmap = icon.pixmap(QSize(iconSize, iconSize), dpr, QIcon::Normal, QIcon::Off);
    const int lineHeight = option.fontMetrics.height();
    int wp = int(pixmap.width() / pixmap.devicePixelRatio());
    int hp = int(pixmap.height() / pixmap.devicePixelRatio());
    // A page without icon takes the room of one, so that all rows line up.
    if (hp == 0) {
        wp = iconSize;
        hp = iconSize;
    }

    QTextLayout layout(text, option.font);
    QTextOption textOption;
    textOption.setAlignment(Qt::AlignHCenter);
    // A name without spaces still breaks, rather than running out of the column.
    textOption.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(textOption);
    const int textWidth = layoutText(layout, std::max(3 * wp, 8 * lineHeight));

    // The extra line height leaves half a line free on either side: a name 90 wide above an icon
    // of 32, with a line height of 16, gives 106.
    int width = std::max(textWidth, wp) + lineHeight;
    // Room for the check box on both sides, so the centred icon and name stay clear of it.
    if (index.data(Qt::CheckStateRole).isValid()) {
        width += 2 * (style->pixelMetric(QStyle::PM_IndicatorWidth, &option, option.widget) + 3);
    }
    int height = hp;
    if (!text.isEmpty()) {
        // The 10 pixels match paint: 5 above the icon, 2 between icon and name, and 3 left below.
        // An icon of 32 with two lines of 16 needs 74.
        height += int(layout.boundingRect().height()) + 10;
    }
    return QSize(width, height);
}

// The box sits in the leading top corner, clear of the centred icon.
QRect VexoPageListViewDelegate::checkRect(const QStyleOptionViewItem &option)
{
    const QStyle *const style = option.widget ? option.widget->style() : QApplication::style();
    const QSize size(style->pixelMetric(QStyle::PM_IndicatorWidth, &option, option.widget),
                     style->pixelMetric(QStyle::PM_IndicatorHeight, &option, option.widget));
    // Placed as for left-to-right and then mirrored if needed: in a row 200 wide starting at 0, a
    // box of 16 at x = 3 moves to x = 181. Both paint and editorEvent use this rectangle, so the
    // clickable area is the drawn one.
    const QRect box(option.rect.topLeft() + QPoint(3, 3), size);
    return QStyle::visualRect(option.direction, option.rect, box);
}

bool VexoPageListViewDelegate::editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option, const QModelIndex &index)
{
    const QVariant checkState = index.data(Qt::CheckStateRole);
    const Qt::ItemFlags flags = model->flags(index);
    // Returning false leaves the event to the view, so a click on a page that cannot be ticked
    // still selects it.
    if (!checkState.isValid() || !(flags & Qt::ItemIsUserCheckable) || !(flags & Qt::ItemIsEnabled)) {
        return false;
    }
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease: {
        auto *const mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::LeftButton || !checkRect(option).contains(mouse->position().toPoint())) {
            return false;
        }
        // The press and the double click on the box are taken too, so they do not also select.
        if (event->type() != QEvent::MouseButtonRelease) {
            return true;
        }
        // Only the release goes on to the toggle below, so one click changes the state once.
        break;
    }
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key != Qt::Key_Space && key != Qt::Key_Select) {
            return false;
        }
        break;
    }
    default:
        return false;
    }
    // Anything but Checked, a partial state included, turns into Checked.
    const int toggled = checkState.toInt() == Qt::Checked ? Qt::Unchecked : Qt::Checked;
    return model->setData(index, toggled, Qt::CheckStateRole);
}

SelectionModel::SelectionModel(QAbstractItemModel *model, QObject *parent)
    : QItemSelectionModel(model, parent)
{
}

// A page view always shows one page, so nothing may clear the selection.
void SelectionModel::clear()
{
}

void SelectionModel::select(const QModelIndex &index, QItemSelectionModel::SelectionFlags command)
{
    // ClearAndSelect contains the Clear flag, so with an invalid index it would drop the old page
    // and select nothing in its place.
    if (!index.isValid() && (command & QItemSelectionModel::Clear)) {
        return;
    }
    QItemSelectionModel::select(index, command);
}

void SelectionModel::select(const QItemSelection &selection, QItemSelectionModel::SelectionFlags command)
{
    if (selection.isEmpty() && (command & QItemSelectionModel::Clear)) {
        return;
    }
    // Checked apart from the case above, because here the selection is not empty but covers what
    // is selected now.
    if (deselectsEverything(selection, command)) {
        return;
    }
    QItemSelectionModel::select(selection, command);
}

// A control-click on the selected page asks to deselect it, which would leave no page selected while
// that page is still shown.
bool SelectionModel::deselectsEverything(const QItemSelection &selection, QItemSelectionModel::SelectionFlags command) const
{
    // Only a pure deselection is examined; a command that also selects or toggles goes through to
    // the base class.
    if (!(command & QItemSelectionModel::Deselect) || (command & (QItemSelectionModel::Select | QItemSelectionModel::Toggle))) {
        return false;
    }
    const QModelIndexList selected = selectedIndexes();
    // True when no selected page would be left over: with one page selected, a request covering it
    // is ignored, while with two selected, a request covering just one passes. With nothing
    // selected it is true as well, and ignoring the request then changes nothing.
    return std::all_of(selected.cbegin(), selected.cend(), [&selection](const QModelIndex &index) {
        return selection.contains(index);
    });
}
}
