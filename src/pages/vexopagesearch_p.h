#ifndef VEXOPAGESEARCH_P_H
#define VEXOPAGESEARCH_P_H

#include "vexowidgets_export.h"

#include <QLabel>
#include <QList>
#include <QModelIndex>
#include <QPointer>
#include <QWidget>

#include <functional>

class QAbstractItemView;

namespace VexoPrivate
{
// A translucent highlight over a widget that matched the search, or over the tab that holds it.
class SearchMatchOverlay : public QWidget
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

// Tells, inside a navigation view's viewport, that the search found no page.
class SearchNoMatchLabel : public QLabel
{
    Q_OBJECT

public:
    explicit SearchNoMatchLabel(QWidget *viewport);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fit();
};

// The keys of the search field: Escape clears it first, Down enters the navigation view. Each
// handler answers whether it took the key; a key not taken goes on as usual (Escape to the dialog).
class SearchFieldKeys : public QObject
{
    Q_OBJECT

public:
    SearchFieldKeys(QObject *parent, std::function<bool()> escape, std::function<bool()> down);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::function<bool()> m_escape;
    std::function<bool()> m_down;
};

struct PageSearchResult {
    // The first page left visible, or invalid when the term is empty or nothing is left.
    QModelIndex firstMatch;
    // Whether the filter left any page visible.
    bool anyShown = true;
    QList<QPointer<SearchMatchOverlay>> overlays;
};

// One run of the page search over a list or tree navigation view: hides the pages that neither are
// named like the term nor hold a widget with it, and highlights every matching widget. An empty
// term shows every page and highlights nothing.
PageSearchResult searchPages(QAbstractItemView *view, const QString &term);
}

#endif
