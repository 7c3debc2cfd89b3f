/*
 * Holds the working state behind a page view: the model, the navigation view with its face, the
 * page stack, the title and the search field. The model, header and footer sit in QPointers that
 * turn null when someone else deletes the object, so test them before use. Connections are kept as
 * handles so that each can be cut on its own.
 */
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
class SearchMatchOverlay;
class SearchNoMatchLabel;
}

class VexoPageViewPrivate
{
public:
    explicit VexoPageViewPrivate(VexoPageView *view);
    // Virtual because d_vexo deletes subclass privates through this type; VexoPageWidgetPrivate
    // adds a QPointer member that has to be destroyed too.
    virtual ~VexoPageViewPrivate();

    void init();
    VexoPageView::FaceType resolvedFace() const;
    bool hasSubPages() const;
    void watchShape();
    bool isSearchable() const;
    void rebuild();
    void retire(QAbstractItemView *oldView);
    void placeHeader();
    void pageSelected(const QItemSelection &selected, const QItemSelection &deselected);
    void showPage(const QModelIndex &current, const QModelIndex &previous);
    void updateTitle(const QModelIndex &index);
    void setTitle(const QString &text);
    void modelDataChanged();
    void modelLayoutChanged();
    void recoverCurrentPage();
    void search();
    void clearHighlights();
    bool clearSearch();
    bool enterNavigationView();

    VexoPageView *const q;
    // Context of every connection from objects the view does not own (see init()).
    QObject *outside = nullptr;
    QPointer<QAbstractItemModel> model;
    // The face as requested, which may be Auto; builtFace holds the resolved one, so the two can
    // differ.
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
    QMetaObject::Connection resetConnection;
    QMetaObject::Connection selectionChangedConnection;
    // Entries turn null when an overlay is destroyed elsewhere, for instance along with its parent
    // widget, so a loop has to test each one.
    QList<QPointer<VexoPrivate::SearchMatchOverlay>> overlays;
    QPointer<VexoPrivate::SearchNoMatchLabel> noMatch;
    // The resolved face of the navigation view on show.
    VexoPageView::FaceType builtFace = VexoPageView::Plain;
    // Whether a top-level page has sub-pages: -1 unknown, 0 no, 1 yes.
    mutable int treeShape = -1;
    QList<QMetaObject::Connection> shapeConnections;
    // The page whose widget and title are shown; persistent, so its removal is noticed.
    QPersistentModelIndex shownPage;
    // Needed beside shownPage: once that page is removed, the persistent index turns invalid and
    // by itself looks the same as no page having been shown.
    bool pageShown = false;
};

#endif
