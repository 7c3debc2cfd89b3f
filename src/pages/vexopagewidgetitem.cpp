#include "vexopagewidgetitem.h"

#include <QPointer>
#include <QWidget>

class VexoPageWidgetItemPrivate
{
public:
    QString name;
    QString header;
    QIcon icon;
    QPointer<QWidget> widget;
    bool checkable : 1;
    bool checked : 1;
    bool enabled : 1;
    bool headerVisible : 1;

    VexoPageWidgetItemPrivate()
        : checkable(false)
        , checked(false)
        , enabled(true)
        , headerVisible(true)
    {
    }
};

/*!
    \class VexoPageWidgetItem
    One page of a VexoPageWidgetModel: name, header line, icon, check state, enabled flag and the
    page's widget. The item owns the widget and deletes it when it is destroyed; it hides the widget
    at once, since the page view decides when a page is shown. Every setter emits changed(), also when
    the value stays the same.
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

VexoPageWidgetItem::~VexoPageWidgetItem()
{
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
