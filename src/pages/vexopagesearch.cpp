#include "vexopagesearch_p.h"

#include "vexopagefaces_p.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QPaintEvent>
#include <QSet>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeView>

using namespace VexoPrivate;

namespace
{
// The page widget itself takes part, so a page that is just a label or a button is found too.
template<typename Widget>
QList<Widget *> widgetsOfKind(QWidget *page)
{
    QList<Widget *> found;
    if (auto *const self = qobject_cast<Widget *>(page)) {
        found.append(self);
    }
    found += page->findChildren<Widget *>();
    return found;
}

// Labels, then buttons, then combo boxes of the page whose text contains the term.
QList<QWidget *> matchingWidgets(QWidget *page, const QString &term)
{
    QList<QWidget *> matches;
    if (!page) {
        return matches;
    }
    const QList<QLabel *> labels = widgetsOfKind<QLabel>(page);
    for (QLabel *label : labels) {
        if (label->text().contains(term, Qt::CaseInsensitive)) {
            matches.append(label);
        }
    }
    const QList<QAbstractButton *> buttons = widgetsOfKind<QAbstractButton>(page);
    for (QAbstractButton *button : buttons) {
        if (button->text().contains(term, Qt::CaseInsensitive)) {
            matches.append(button);
        }
    }
    const QList<QComboBox *> combos = widgetsOfKind<QComboBox>(page);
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

    bool filterList(QListView *list)
    {
        const QAbstractItemModel *const model = list->model();
        bool anyShown = false;
        for (int row = 0; row < model->rowCount(); ++row) {
            const bool shown = isShown(model->index(row, 0));
            list->setRowHidden(row, !shown);
            anyShown = anyShown || shown;
            if (shown && !term.isEmpty() && !firstMatch.isValid()) {
                firstMatch = model->index(row, 0);
            }
        }
        return anyShown;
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
    const QColor highlight = palette().color(QPalette::Active, QPalette::Highlight);
    QColor fill = highlight;
    fill.setAlpha(110);
    painter.fillRect(rect(), fill);
    // The translucent fill alone is too faint against a light or a dark window; the edge in the full
    // highlight colour is what the eye finds.
    constexpr int edge = 2;
    const QRect r = rect();
    painter.fillRect(QRect(r.left(), r.top(), r.width(), edge), highlight);
    painter.fillRect(QRect(r.left(), r.bottom() - edge + 1, r.width(), edge), highlight);
    painter.fillRect(QRect(r.left(), r.top(), edge, r.height()), highlight);
    painter.fillRect(QRect(r.right() - edge + 1, r.top(), edge, r.height()), highlight);
}

SearchNoMatchLabel::SearchNoMatchLabel(QWidget *viewport)
    : QLabel(viewport)
{
    setObjectName(QStringLiteral("VexoPageView::NoMatch"));
    setText(QCoreApplication::translate("VexoPageView", "No page matches the search.", "@info"));
    setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setWordWrap(true);
    setMargin(6);
    // In the view's text colour, which every palette sets to be read on its base; many dark palettes
    // leave the placeholder colour at the default, a half-transparent black. Italics mark it as a note.
    setForegroundRole(QPalette::Text);
    QFont noteFont = font();
    noteFont.setItalic(true);
    setFont(noteFont);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    fit();
    viewport->installEventFilter(this);
}

bool SearchNoMatchLabel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize) {
        fit();
    }
    return QLabel::eventFilter(watched, event);
}

void SearchNoMatchLabel::fit()
{
    setGeometry(QRect(QPoint(0, 0), parentWidget()->size()));
}

SearchFieldKeys::SearchFieldKeys(QObject *parent, std::function<bool()> escape, std::function<bool()> down)
    : QObject(parent)
    , m_escape(std::move(escape))
    , m_down(std::move(down))
{
}

// Escape is also claimed at the shortcut stage, so that a window shortcut on it waits for the
// cleared field.
bool SearchFieldKeys::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::ShortcutOverride) {
        return QObject::eventFilter(watched, event);
    }
    auto *const keyEvent = static_cast<QKeyEvent *>(event);
    if (keyEvent->modifiers() & ~Qt::KeypadModifier) {
        return false;
    }
    if (keyEvent->key() == Qt::Key_Escape) {
        if (type == QEvent::ShortcutOverride) {
            auto *const edit = qobject_cast<QLineEdit *>(watched);
            if (edit && !edit->text().isEmpty()) {
                event->accept();
                return true;
            }
            return false;
        }
        return m_escape();
    }
    if (keyEvent->key() == Qt::Key_Down && type == QEvent::KeyPress) {
        return m_down();
    }
    return false;
}

PageSearchResult VexoPrivate::searchPages(QAbstractItemView *view, const QString &term)
{
    PageSearchResult result;
    QAbstractItemModel *const model = view->model();
    if (!model) {
        return result;
    }
    SearchPass pass;
    pass.term = term;
    if (!term.isEmpty()) {
        pass.collect(model, QModelIndex());
    }
    if (auto *tree = qobject_cast<QTreeView *>(view)) {
        result.anyShown = pass.filterTree(tree, QModelIndex()) || model->rowCount() == 0;
    } else if (auto *list = qobject_cast<QListView *>(view)) {
        result.anyShown = pass.filterList(list) || model->rowCount() == 0;
    }
    result.firstMatch = pass.firstMatch;

    for (QWidget *widget : std::as_const(pass.matches)) {
        result.overlays.append(new SearchMatchOverlay(widget));
        if (!widget->isVisible()) {
            const auto [bar, tab] = hidingTab(widget);
            if (bar) {
                result.overlays.append(new SearchMatchOverlay(bar, tab));
            }
        }
    }
    return result;
}
