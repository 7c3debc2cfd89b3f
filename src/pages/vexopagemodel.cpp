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
VexoPageModel::VexoPageModel(QObject *parent)
    : QAbstractItemModel(parent)
{
}

VexoPageModel::VexoPageModel(VexoPageModelPrivate &dd, QObject *parent)
    : QAbstractItemModel(parent)
    , d_vexo(&dd)
{
    d_vexo->q_ptr = this;
}

VexoPageModel::~VexoPageModel()
{
    VexoPrivate::deleteChildren(this);
}
