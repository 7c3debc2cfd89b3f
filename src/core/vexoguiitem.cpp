#include "vexoguiitem.h"
#include "vexowidgets_debug.h"

#include <QIcon>
#include <QPushButton>
#include <QSharedData>

class VexoGuiItemPrivate : public QSharedData
{
public:
    QString text;
    QString toolTip;
    QString whatsThis;
    // At most one of iconName and icon is set: the last of setIconName and setIcon wins.
    QString iconName;
    QIcon icon;
    bool hasIcon = false;
    bool enabled = true;
};

/*!
    \class VexoGuiItem
    The description of a push button: text with accelerator, icon by theme name or as an object, tool
    tip, What's This text and enabled flag. Copies are cheap; a change never shows through another copy.
*/
VexoGuiItem::VexoGuiItem()
    : d(new VexoGuiItemPrivate)
{
}

VexoGuiItem::VexoGuiItem(const QString &text, const QString &iconName, const QString &toolTip, const QString &whatsThis)
    : d(new VexoGuiItemPrivate)
{
    d->text = text;
    d->toolTip = toolTip;
    d->whatsThis = whatsThis;
    setIconName(iconName);
}

VexoGuiItem::VexoGuiItem(const QString &text, const QIcon &icon, const QString &toolTip, const QString &whatsThis)
    : d(new VexoGuiItemPrivate)
{
    d->text = text;
    d->toolTip = toolTip;
    d->whatsThis = whatsThis;
    setIcon(icon);
}

VexoGuiItem::VexoGuiItem(const VexoGuiItem &other) = default;
VexoGuiItem &VexoGuiItem::operator=(const VexoGuiItem &other) = default;

/*!
    Takes over the description of \a other without copying it. As with Qt's own value classes, a
    moved-from item may only be assigned to or destroyed.
*/
VexoGuiItem::VexoGuiItem(VexoGuiItem &&other) noexcept = default;

/*!
    Takes over the description of \a other; the previous description of this item is released. A
    moved-from item may only be assigned to or destroyed.
*/
VexoGuiItem &VexoGuiItem::operator=(VexoGuiItem &&other) noexcept = default;

VexoGuiItem::~VexoGuiItem() = default;

/*!
    \fn void VexoGuiItem::swap(VexoGuiItem &other)
    Swaps this item with \a other; never fails and copies nothing.
*/

QString VexoGuiItem::text() const
{
    return d->text;
}

void VexoGuiItem::setText(const QString &text)
{
    d->text = text;
}

/*!
    The text without accelerator marks: "&&" becomes "&", every other "&" is dropped.
*/
QString VexoGuiItem::plainText() const
{
    const QString &text = d->text;
    if (text.isEmpty()) {
        return text;
    }
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) != QLatin1Char('&')) {
            result.append(text.at(i));
        } else if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('&')) {
            result.append(QLatin1Char('&'));
            ++i;
        }
    }
    return result;
}

/*!
    The icon; an icon given by name is looked up in the current icon theme at each call.
*/
QIcon VexoGuiItem::icon() const
{
    if (!d->hasIcon) {
        return QIcon();
    }
    if (!d->iconName.isEmpty()) {
        return QIcon::fromTheme(d->iconName);
    }
    return d->icon;
}

void VexoGuiItem::setIcon(const QIcon &icon)
{
    d->icon = icon;
    d->iconName.clear();
    d->hasIcon = !icon.isNull();
}

QString VexoGuiItem::iconName() const
{
    return d->iconName;
}

void VexoGuiItem::setIconName(const QString &iconName)
{
    d->iconName = iconName;
    d->icon = QIcon();
    d->hasIcon = !iconName.isEmpty();
}

bool VexoGuiItem::hasIcon() const
{
    return d->hasIcon;
}

QString VexoGuiItem::toolTip() const
{
    return d->toolTip;
}

void VexoGuiItem::setToolTip(const QString &toolTip)
{
    d->toolTip = toolTip;
}

QString VexoGuiItem::whatsThis() const
{
    return d->whatsThis;
}

void VexoGuiItem::setWhatsThis(const QString &whatsThis)
{
    d->whatsThis = whatsThis;
}

bool VexoGuiItem::isEnabled() const
{
    return d->enabled;
}

void VexoGuiItem::setEnabled(bool enabled)
{
    d->enabled = enabled;
}

/*!
    Puts text (with its accelerator), icon, tool tip and What's This text of \a item on \a button. The
    enabled flag is left to the caller: a button keeps its own enabled state. A null \a button (for
    example what QDialogButtonBox::button() answers for a button the box does not have) is ignored with a
    warning.
*/
void VexoGuiItem::assign(QPushButton *button, const VexoGuiItem &item)
{
    if (!button) {
        qCWarning(VEXOWIDGETS_LOG, "VexoGuiItem::assign: no button given, nothing to assign");
        return;
    }
    button->setText(item.text());
    button->setIcon(item.icon());
    button->setToolTip(item.toolTip());
    button->setWhatsThis(item.whatsThis());
}
