#ifndef VEXOPAGEVIEW_P_H
#define VEXOPAGEVIEW_P_H

#include "vexopageview.h"

#include <QItemSelection>
#include <QPersistentModelIndex>
#include <QPointer>

class QFrame;
class QGridLayout;
class QLineEdit;
class QTimer;
class VexoPageStackedWidget;
class VexoTitleWidget;

namespace VexoPrivate
{
// A translucent highlight over a widget that matched the search, or over the tab that holds it.
class VEXOWIDGETS_AUTOTEST_EXPORT SearchMatchOverlay : public QWidget
{
    Q_OBJECT

public:
    explicit SearchMatchOverlay(QWidget *parent, int tabIndex = -1);

    int tabIndex() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void fit();

    int m_tabIndex = -1;
};
}

class VexoPageViewPrivate
{
public:
    explicit VexoPageViewPrivate(VexoPageView *view);
    virtual ~VexoPageViewPrivate();

    void init();
    VexoPageView::FaceType resolvedFace() const;
    bool isSearchable() const;
    void rebuild();
    void retire(QAbstractItemView *oldView);
    void placeHeader();
    void pageSelected(const QItemSelection &selected, const QItemSelection &deselected);
    void showPage(const QModelIndex &current, const QModelIndex &previous);
    void updateTitle(const QModelIndex &index);
    void modelDataChanged();
    void modelLayoutChanged();
    void recoverCurrentPage();
    void search();
    void clearHighlights();
    void releasePages();

    VexoPageView *const q;
    QPointer<QAbstractItemModel> model;
    VexoPageView::FaceType faceType = VexoPageView::Auto;
    QGridLayout *layout = nullptr;
    VexoPageStackedWidget *stack = nullptr;
    VexoTitleWidget *titleWidget = nullptr;
    QWidget *defaultWidget = nullptr;
    QWidget *searchContainer = nullptr;
    QLineEdit *searchEdit = nullptr;
    QFrame *separator = nullptr;
    QTimer *searchTimer = nullptr;
    QAbstractItemView *view = nullptr;
    QPointer<QWidget> pageHeader;
    QPointer<QWidget> pageFooter;
    QMetaObject::Connection dataChangedConnection;
    QMetaObject::Connection layoutChangedConnection;
    QMetaObject::Connection selectionChangedConnection;
    QList<QPointer<VexoPrivate::SearchMatchOverlay>> overlays;
    // The page whose widget and title are shown; persistent, so its removal is noticed.
    QPersistentModelIndex shownPage;
    bool pageShown = false;
};

#endif
