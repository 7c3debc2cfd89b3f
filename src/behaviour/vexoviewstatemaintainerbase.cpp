#include "vexoviewstatemaintainerbase.h"

#include "vexolifetime_p.h"
#include "vexowidgets_debug.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>
#include <QPointer>

class VexoViewStateMaintainerBasePrivate
{
public:
    explicit VexoViewStateMaintainerBasePrivate(VexoViewStateMaintainerBase *owner)
        : q(owner)
    {
    }

    void disconnectAll()
    {
        for (QMetaObject::Connection *connection :
             {&selectionAboutToReset, &selectionReset, &viewAboutToReset, &viewReset}) {
            QObject::disconnect(*connection);
            *connection = QMetaObject::Connection();
        }
    }

    void follow(QAbstractItemModel *model, QMetaObject::Connection &aboutToReset, QMetaObject::Connection &reset);

    VexoViewStateMaintainerBase *const q;
    QPointer<QAbstractItemView> view;
    QPointer<QItemSelectionModel> selectionModel;
    QMetaObject::Connection selectionAboutToReset;
    QMetaObject::Connection selectionReset;
    QMetaObject::Connection viewAboutToReset;
    QMetaObject::Connection viewReset;
};

void VexoViewStateMaintainerBasePrivate::follow(QAbstractItemModel *model, QMetaObject::Connection &aboutToReset,
                                                QMetaObject::Connection &reset)
{
    // One model at a time: the one of whichever of view and selection model was set last.
    disconnectAll();
    if (!model) {
        return;
    }
    aboutToReset = QObject::connect(model, &QAbstractItemModel::modelAboutToBeReset, q, [this] {
        q->saveViewState();
    });
    reset = QObject::connect(model, &QAbstractItemModel::modelReset, q, [this] {
        q->restoreViewState();
    });
}

/*!
    \class VexoViewStateMaintainerBase
    Keeps the state of a view across resets of its model: just before the model resets it calls
    saveViewState(), just after restoreViewState(), both supplied by a derived class (typically with a
    VexoViewStateSerializer). It follows the model of whichever of view and selection model was set
    last. View and selection model stay owned by the caller; the getters read null once they are
    destroyed.
*/

/*!
    Creates a maintainer that follows no model yet, owned by \a parent.
*/
VexoViewStateMaintainerBase::VexoViewStateMaintainerBase(QObject *parent)
    : QObject(parent)
    , d(std::make_unique<VexoViewStateMaintainerBasePrivate>(this))
{
}

/*!
    Destroys the maintainer; the model it followed no longer calls it.
*/
VexoViewStateMaintainerBase::~VexoViewStateMaintainerBase()
{
    VexoPrivate::deleteChildren(this);
}

/*!
    Returns the view set with setView(), or null.
*/
QAbstractItemView *VexoViewStateMaintainerBase::view() const
{
    return d->view;
}

/*!
    Follows the model of \a view from now on (the model it has at this call); a model followed before
    no longer calls the maintainer. A null \a view follows nothing.
*/
void VexoViewStateMaintainerBase::setView(QAbstractItemView *view)
{
    if (d->view == view) {
        return;
    }
    d->view = view;
    d->follow(view ? view->model() : nullptr, d->viewAboutToReset, d->viewReset);
}

/*!
    Returns the selection model set with setSelectionModel(), or null.
*/
QItemSelectionModel *VexoViewStateMaintainerBase::selectionModel() const
{
    return d->selectionModel;
}

/*!
    Follows the model of \a selectionModel from now on; a model followed before no longer calls the
    maintainer. A null \a selectionModel is refused with a warning.
*/
void VexoViewStateMaintainerBase::setSelectionModel(QItemSelectionModel *selectionModel)
{
    if (!selectionModel) {
        qCWarning(VEXOWIDGETS_LOG) << "VexoViewStateMaintainerBase::setSelectionModel: a null selection model is refused";
        return;
    }
    if (d->selectionModel == selectionModel) {
        return;
    }
    d->selectionModel = selectionModel;
    d->follow(selectionModel->model(), d->selectionAboutToReset, d->selectionReset);
}

/*!
    \fn void VexoViewStateMaintainerBase::saveViewState()
    Called when the followed model is about to reset, while its items still exist: read the state of
    the view here. Implemented by the derived class.
*/

/*!
    \fn void VexoViewStateMaintainerBase::restoreViewState()
    Called when the followed model has reset: apply the saved state here. Implemented by the derived
    class.
*/
