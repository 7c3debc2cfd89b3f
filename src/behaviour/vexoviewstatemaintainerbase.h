/*
 * Turns a model's reset signals into calls of two hooks; a new view or selection model first drops
 * the connections made for the other.
 */
#ifndef VEXOVIEWSTATEMAINTAINERBASE_H
#define VEXOVIEWSTATEMAINTAINERBASE_H

#include "vexowidgets_export.h"

#include <QObject>

#include <memory>

class QAbstractItemView;
class QItemSelectionModel;
class VexoViewStateMaintainerBasePrivate;

class VEXOWIDGETS_EXPORT VexoViewStateMaintainerBase : public QObject
{
    Q_OBJECT

public:
    explicit VexoViewStateMaintainerBase(QObject *parent = nullptr);
    ~VexoViewStateMaintainerBase() override;

    QAbstractItemView *view() const;
    /* Passing the view already set returns early, so a model that view gets later is followed only
       after setView(nullptr) and another setView(). */
    void setView(QAbstractItemView *view);

    QItemSelectionModel *selectionModel() const;
    void setSelectionModel(QItemSelectionModel *selectionModel);

protected:
    virtual void saveViewState() = 0;
    virtual void restoreViewState() = 0;

private:
    Q_DISABLE_COPY(VexoViewStateMaintainerBase)
    friend class VexoViewStateMaintainerBasePrivate;
    std::unique_ptr<VexoViewStateMaintainerBasePrivate> const d;
};

#endif
