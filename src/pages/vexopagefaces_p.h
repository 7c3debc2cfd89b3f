#ifndef VEXOPAGEFACES_P_H
#define VEXOPAGEFACES_P_H

#include "vexowidgets_export.h"

#include <QAbstractItemDelegate>
#include <QAbstractItemView>
#include <QItemSelectionModel>
#include <QListView>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QStackedWidget>
#include <QTreeView>

class QTabWidget;

namespace VexoPrivate
{
// The widget of a page (WidgetRole), or null.
QWidget *pageWidget(const QModelIndex &index);
}

// The stack of page widgets beside the navigation view. Its minimum size hint covers the largest page
// of the model, so switching pages does not resize the dialog.
class VexoPageStackedWidget : public QStackedWidget
{
    Q_OBJECT

public:
    explicit VexoPageStackedWidget(QWidget *parent = nullptr);
    ~VexoPageStackedWidget() override;

    void setPageModel(QAbstractItemModel *model);
    // Adds a page widget when the stack does not hold it yet and makes it current. Page widgets
    // belong to their pages: the stack hands them back (hidden, without parent) when it goes.
    void showPage(QWidget *page);
    // The pages may have changed: the minimum size is measured again the next time it is asked for.
    void pagesChanged();
    QSize minimumSizeHint() const override;

private:
    void measurePages() const;

    QPointer<QAbstractItemModel> m_model;
    QList<QPointer<QWidget>> m_pages;
    mutable QSize m_minimumSize{-1, -1};
    mutable bool m_measured = true;
};

namespace VexoPrivate
{
// A navigation view that draws no items of its own, so its geometry is empty: the plain face hides
// it, the tabbed face shows tabs instead. What matters is its selection model, which picks the page.
class VexoPageItemlessView : public QAbstractItemView
{
    Q_OBJECT

public:
    explicit VexoPageItemlessView(QWidget *parent = nullptr);

    QModelIndex indexAt(const QPoint &point) const override;
    void scrollTo(const QModelIndex &index, ScrollHint hint = EnsureVisible) override;
    QRect visualRect(const QModelIndex &index) const override;

protected:
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    int horizontalOffset() const override;
    int verticalOffset() const override;
    bool isIndexHidden(const QModelIndex &index) const override;
    void setSelection(const QRect &rect, QItemSelectionModel::SelectionFlags command) override;
    QRegion visualRegionForSelection(const QItemSelection &selection) const override;
};

// The navigation view of the plain face: never shown.
class VexoPagePlainView : public VexoPageItemlessView
{
    Q_OBJECT

public:
    explicit VexoPagePlainView(QWidget *parent = nullptr);
};

// The list of the list and flat-list faces.
class VexoPageListView : public QListView
{
    Q_OBJECT

public:
    explicit VexoPageListView(QWidget *parent = nullptr);

    void setModel(QAbstractItemModel *model) override;
    // Off: a fixed width of 300 pixels; on: as wide as the widest page.
    void setSizedToContent(bool sized);

protected:
    void changeEvent(QEvent *event) override;

private Q_SLOTS:
    void updateWidth();

private:
    void scheduleWidthUpdate();

    bool m_sizedToContent = false;
    bool m_widthUpdatePending = false;
};

// The tree of the tree face; every layout change expands the whole tree again. Flat, it is the
// flat-list face: every page, sub-pages included, one below the other at a fixed width.
class VexoPageTreeView : public QTreeView
{
    Q_OBJECT

public:
    explicit VexoPageTreeView(QWidget *parent = nullptr);

    void setModel(QAbstractItemModel *model) override;
    void setFlat(bool flat);
    bool isFlat() const;

private Q_SLOTS:
    void updateWidth();

private:
    void scheduleWidthUpdate();

    bool m_widthUpdatePending = false;
    bool m_flat = false;
};

// The tabbed face: one tab per top-level page that has a widget. The page widgets belong to their
// pages, never to the tabs, so the view hands them back (hidden, without parent) when it goes.
class VexoPageTabbedView : public VexoPageItemlessView
{
    Q_OBJECT

public:
    explicit VexoPageTabbedView(QWidget *parent = nullptr);
    ~VexoPageTabbedView() override;

    void setModel(QAbstractItemModel *model) override;
    QSize minimumSizeHint() const override;

    QModelIndex indexAt(const QPoint &point) const override;
    void scrollTo(const QModelIndex &index, ScrollHint hint = EnsureVisible) override;

    QTabWidget *tabWidget() const;
    // Hands every page widget back (hidden, without parent) for good: the view shows no page
    // afterwards, whatever the model does.
    void releasePages();

protected:
    bool isIndexHidden(const QModelIndex &index) const override;

protected Q_SLOTS:
    void dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight, const QList<int> &roles = QList<int>()) override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;

private Q_SLOTS:
    void currentPageChanged(int index);
    void layoutChanged();

private:
    int tabOf(const QModelIndex &index) const;
    void takePagesBack();
    void updateCheckBox(int tab);

    QTabWidget *m_tabWidget = nullptr;
    // The page of each tab: pages without a widget get no tab, so tab and row numbers may differ.
    QList<QPersistentModelIndex> m_tabPages;
    QList<QWidget *> m_containers;
    bool m_relayouting = false;
    bool m_released = false;
};

// Paints a page as its icon centred above its name.
class VexoPageListViewDelegate : public QAbstractItemDelegate
{
    Q_OBJECT

public:
    explicit VexoPageListViewDelegate(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

protected:
    // A checkable page is ticked by a click on its box, or by Space or Select on the page.
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option, const QModelIndex &index) override;

private:
    static QRect checkRect(const QStyleOptionViewItem &option);
};

// Keeps one page selected: requests that would leave the selection empty are ignored.
class SelectionModel : public QItemSelectionModel
{
    Q_OBJECT

public:
    explicit SelectionModel(QAbstractItemModel *model, QObject *parent = nullptr);

public Q_SLOTS:
    void clear() override;
    void select(const QModelIndex &index, QItemSelectionModel::SelectionFlags command) override;
    void select(const QItemSelection &selection, QItemSelectionModel::SelectionFlags command) override;

private:
    bool deselectsEverything(const QItemSelection &selection, QItemSelectionModel::SelectionFlags command) const;
};
}

#endif
