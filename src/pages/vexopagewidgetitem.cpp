#include "vexopagewidgetitem.h"
#include "vexopagewidgetitem_p.h"

#include "vexolifetime_p.h"
#include "vexopagewidgetmodel_p.h"

/*!
    \class VexoPageWidgetItem
    One page of a VexoPageWidgetModel: name, header line, icon, check state, enabled flag and the
    page's widget. The item owns the widget and deletes it when it is destroyed; it hides the widget
    at once, since the page view decides when a page is shown. Every setter emits changed(), also when
    the value stays the same. A page belongs to one model at most; deleting a page that a model holds
    takes it (and its sub-pages) out of the model.
*/
VexoPageWidgetItem::VexoPageWidgetItem(QWidget *widget)
    : d(new VexoPageWidgetItemPrivate)
{
    d->widget = widget;
    if (widget) {
        widget->hide();
    }
}

VexoPageWidgetItem::VexoPageWidgetItem(QWidget *widget, const QString &name)
    : VexoPageWidgetItem(widget)
{
    d->name = name;
}

// A page deleted while a model holds it leaves that model first, with the model's row signals, so no
// view is left with a dangling page; its sub-pages go with it.
VexoPageWidgetItem::~VexoPageWidgetItem()
{
    VexoPrivate::deleteChildren(this);
    if (d->model) {
        VexoPageWidgetModelPrivate::get(d->model)->pageDestroyed(this);
    }
    delete d->widget.data();
}

QWidget *VexoPageWidgetItem::widget() const
{
    return d->widget;
}

void VexoPageWidgetItem::setName(const QString &name)
{
    d->name = name;
    Q_EMIT changed();
}

QString VexoPageWidgetItem::name() const
{
    return d->name;
}

void VexoPageWidgetItem::setHeader(const QString &header)
{
    d->header = header;
    Q_EMIT changed();
}

QString VexoPageWidgetItem::header() const
{
    return d->header;
}

void VexoPageWidgetItem::setIcon(const QIcon &icon)
{
    d->icon = icon;
    Q_EMIT changed();
}

QIcon VexoPageWidgetItem::icon() const
{
    return d->icon;
}

void VexoPageWidgetItem::setCheckable(bool checkable)
{
    d->checkable = checkable;
    Q_EMIT changed();
}

bool VexoPageWidgetItem::isCheckable() const
{
    return d->checkable;
}

// Emits toggled() before changed(). A toggled() handler may remove (and so delete) this page; then
// nothing more is emitted.
void VexoPageWidgetItem::setChecked(bool checked)
{
    d->checked = checked;
    const QPointer<VexoPageWidgetItem> self(this);
    Q_EMIT toggled(checked);
    if (self) {
        Q_EMIT changed();
    }
}

bool VexoPageWidgetItem::isChecked() const
{
    return d->checked;
}

void VexoPageWidgetItem::setEnabled(bool enabled)
{
    d->enabled = enabled;
    if (d->widget) {
        d->widget->setEnabled(enabled);
    }
    Q_EMIT changed();
}

bool VexoPageWidgetItem::isEnabled() const
{
    return d->enabled;
}

void VexoPageWidgetItem::setHeaderVisible(bool visible)
{
    d->headerVisible = visible;
    Q_EMIT changed();
}

bool VexoPageWidgetItem::isHeaderVisible() const
{
    return d->headerVisible;
}
