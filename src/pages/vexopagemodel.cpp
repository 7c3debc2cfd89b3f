#include "vexopagemodel.h"
#include "vexopagemodel_p.h"

#include "vexolifetime_p.h"

VexoPageModelPrivate::~VexoPageModelPrivate() = default;

/*!
    \class VexoPageModel
    An item model of pages for VexoPageView. Besides the display, decoration and check-state roles, a
    page model answers HeaderRole (the header text), WidgetRole (the page's QWidget*) and
    HeaderVisibleRole (whether the header line is shown for the page). The class itself is abstract;
    VexoPageWidgetModel is the concrete one.
*/

/*!
    \enum VexoPageModel::Role
    The item roles that page views read besides the standard ones.
    \value HeaderRole The header line shown above the page (QString); an empty header lets the view
    show the page's name instead.
    \value WidgetRole The page's widget (QWidget*), shown by the view; null for a page without one.
    \value HeaderVisibleRole Whether the view shows the header line for the page (bool); a model that
    does not answer it has the header shown.
*/

/*!
    \var VexoPageModel::d_vexo
    The model's private record, which subclasses extend through the protected constructor; null for
    a model made with the public constructor.
*/

/*!
    Creates a page model without a private record, child of \a parent. For subclasses that keep
    their state themselves.
*/
VexoPageModel::VexoPageModel(QObject *parent)
    : QAbstractItemModel(parent)
{
}

/*!
    For subclasses that extend the private record: the model takes \a dd over. Child of \a parent.
*/
VexoPageModel::VexoPageModel(VexoPageModelPrivate &dd, QObject *parent)
    : QAbstractItemModel(parent)
    , d_vexo(&dd)
{
    d_vexo->q_ptr = this;
}

/*!
    Destroys the model and its child objects.
*/
VexoPageModel::~VexoPageModel()
{
    VexoPrivate::deleteChildren(this);
}
