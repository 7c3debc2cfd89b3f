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

/*!
    \property VexoPageWidgetItem::name
    The page's name, shown in the navigation view and, without a header, as the header line. Empty
    by default. Notified by changed().
*/

/*!
    \property VexoPageWidgetItem::header
    The header line shown above the page; when empty, the name stands in for it. Empty by default.
    Notified by changed().
*/

/*!
    \property VexoPageWidgetItem::icon
    The icon shown beside the name in the navigation view. Null by default. Notified by changed().
*/

/*!
    \property VexoPageWidgetItem::checkable
    Whether the page has a check box in the navigation view. False by default. Notified by changed().
*/

/*!
    \property VexoPageWidgetItem::checked
    Whether the page is checked; read by views only while the page is checkable. False by default.
    Notified by toggled() and changed().
*/

/*!
    \property VexoPageWidgetItem::enabled
    Whether the page can be selected; it also enables or disables the page's widget. True by
    default. Notified by changed().
*/

/*!
    \property VexoPageWidgetItem::headerVisible
    Whether the header line is shown above the page. True by default. Notified by changed().
*/

/*!
    \fn void VexoPageWidgetItem::changed()
    Emitted by every setter, also when the value stays the same. The model that holds the page turns
    it into dataChanged().
*/

/*!
    \fn void VexoPageWidgetItem::toggled(bool checked)
    Emitted by setChecked() before changed(), also when the state stays the same; \a checked is the
    new state.
*/

/*!
    Creates a page for \a widget, without a name. The page takes the widget over, hides it at once
    and deletes it with itself; \a widget may be null, for a page that only groups sub-pages.
*/
VexoPageWidgetItem::VexoPageWidgetItem(QWidget *widget)
    : d(new VexoPageWidgetItemPrivate)
{
    d->widget = widget;
    if (widget) {
        widget->hide();
    }
}

/*!
    Creates a page for \a widget named \a name; otherwise as the constructor above.
*/
VexoPageWidgetItem::VexoPageWidgetItem(QWidget *widget, const QString &name)
    : VexoPageWidgetItem(widget)
{
    d->name = name;
}

/*!
    Destroys the page and deletes its widget. A page deleted while a model holds it leaves that model
    first, with the model's row signals, so no view is left with a dangling page; its sub-pages go
    with it.
*/
VexoPageWidgetItem::~VexoPageWidgetItem()
{
    VexoPrivate::deleteChildren(this);
    if (d->model) {
        VexoPageWidgetModelPrivate::get(d->model)->pageDestroyed(this);
    }
    delete d->widget.data();
}

/*!
    The page's widget, owned by the page; null for a page without one or once the widget was deleted.
*/
QWidget *VexoPageWidgetItem::widget() const
{
    return d->widget;
}

/*!
    Sets the name to \a name and emits changed().
*/
void VexoPageWidgetItem::setName(const QString &name)
{
    d->name = name;
    Q_EMIT changed();
}

/*!
    The page's name; see the name property.
*/
QString VexoPageWidgetItem::name() const
{
    return d->name;
}

/*!
    Sets the header line to \a header and emits changed(); an empty header shows the name instead.
*/
void VexoPageWidgetItem::setHeader(const QString &header)
{
    d->header = header;
    Q_EMIT changed();
}

/*!
    The header line as set; empty when the name stands in for it.
*/
QString VexoPageWidgetItem::header() const
{
    return d->header;
}

/*!
    Sets the icon to \a icon and emits changed().
*/
void VexoPageWidgetItem::setIcon(const QIcon &icon)
{
    d->icon = icon;
    Q_EMIT changed();
}

/*!
    The page's icon; a null icon by default.
*/
QIcon VexoPageWidgetItem::icon() const
{
    return d->icon;
}

/*!
    Gives the page a check box in the navigation view (\a checkable true) or takes it away, and emits
    changed(). The checked state is kept either way.
*/
void VexoPageWidgetItem::setCheckable(bool checkable)
{
    d->checkable = checkable;
    Q_EMIT changed();
}

/*!
    Whether the page has a check box; false by default.
*/
bool VexoPageWidgetItem::isCheckable() const
{
    return d->checkable;
}

/*!
    Sets the checked state to \a checked, then emits toggled() and changed(). A toggled() handler may
    remove (and so delete) this page; then nothing more is emitted. Works on a page that is not
    checkable too, though no view shows the state.
*/
void VexoPageWidgetItem::setChecked(bool checked)
{
    d->checked = checked;
    const QPointer<VexoPageWidgetItem> self(this);
    Q_EMIT toggled(checked);
    if (self) {
        Q_EMIT changed();
    }
}

/*!
    Whether the page is checked; false by default.
*/
bool VexoPageWidgetItem::isChecked() const
{
    return d->checked;
}

/*!
    Enables the page (\a enabled true) or disables it, together with its widget, and emits changed().
    A disabled page cannot be selected in the navigation view.
*/
void VexoPageWidgetItem::setEnabled(bool enabled)
{
    d->enabled = enabled;
    if (d->widget) {
        d->widget->setEnabled(enabled);
    }
    Q_EMIT changed();
}

/*!
    Whether the page is enabled; true by default.
*/
bool VexoPageWidgetItem::isEnabled() const
{
    return d->enabled;
}

/*!
    Shows (\a visible true) or hides the header line above the page, and emits changed().
*/
void VexoPageWidgetItem::setHeaderVisible(bool visible)
{
    d->headerVisible = visible;
    Q_EMIT changed();
}

/*!
    Whether the header line is shown; true by default.
*/
bool VexoPageWidgetItem::isHeaderVisible() const
{
    return d->headerVisible;
}
