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

/*!
    Creates an item with \a text (an "&" marks the accelerator), the icon named \a iconName in the
    current icon theme, \a toolTip and \a whatsThis. An empty \a iconName means no icon. The item is
    enabled.
*/
VexoGuiItem::VexoGuiItem(const QString &text, const QString &iconName, const QString &toolTip, const QString &whatsThis)
    : d(new VexoGuiItemPrivate)
{
    d->text = text;
    d->toolTip = toolTip;
    d->whatsThis = whatsThis;
    setIconName(iconName);
}

/*!
    Creates an item with \a text (an "&" marks the accelerator), the icon object \a icon, \a toolTip
    and \a whatsThis. A null \a icon means no icon. The item is enabled.
*/
VexoGuiItem::VexoGuiItem(const QString &text, const QIcon &icon, const QString &toolTip, const QString &whatsThis)
    : d(new VexoGuiItemPrivate)
{
    d->text = text;
    d->toolTip = toolTip;
    d->whatsThis = whatsThis;
    setIcon(icon);
}

/*!
    Creates a copy of \a other. The description is shared until one of the two is changed.
*/
VexoGuiItem::VexoGuiItem(const VexoGuiItem &other) = default;
/*!
    Makes this item a copy of \a other and returns it. The description is shared until one of the
    two is changed.
*/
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

/*!
    The text, with its accelerator marks ("&"). Empty by default; see plainText() for the text
    without them.
*/
QString VexoGuiItem::text() const
{
    return d->text;
}

/*!
    Sets the text to \a text; an "&" marks the next character as the accelerator, "&&" stands for a
    literal "&".
*/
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

/*!
    Sets the icon to the object \a icon and forgets an icon name set before. A null \a icon leaves the
    item without an icon.
*/
void VexoGuiItem::setIcon(const QIcon &icon)
{
    d->icon = icon;
    d->iconName.clear();
    d->hasIcon = !icon.isNull();
}

/*!
    The theme name of the icon, or an empty string when the item has no icon or its icon was given
    as an object with setIcon().
*/
QString VexoGuiItem::iconName() const
{
    return d->iconName;
}

/*!
    Sets the icon to the one named \a iconName in the current icon theme and forgets an icon object
    set before. An empty \a iconName leaves the item without an icon.
*/
void VexoGuiItem::setIconName(const QString &iconName)
{
    d->iconName = iconName;
    d->icon = QIcon();
    d->hasIcon = !iconName.isEmpty();
}

/*!
    Whether an icon is set, by a non-empty name or a non-null object. A name that the current theme
    does not know still counts.
*/
bool VexoGuiItem::hasIcon() const
{
    return d->hasIcon;
}

/*!
    The tool tip; empty by default.
*/
QString VexoGuiItem::toolTip() const
{
    return d->toolTip;
}

/*!
    Sets the tool tip to \a toolTip; an empty string means none.
*/
void VexoGuiItem::setToolTip(const QString &toolTip)
{
    d->toolTip = toolTip;
}

/*!
    The What's This text; empty by default.
*/
QString VexoGuiItem::whatsThis() const
{
    return d->whatsThis;
}

/*!
    Sets the What's This text to \a whatsThis; an empty string means none.
*/
void VexoGuiItem::setWhatsThis(const QString &whatsThis)
{
    d->whatsThis = whatsThis;
}

/*!
    Whether the item is enabled; \c true by default. assign() does not carry it over to a button.
*/
bool VexoGuiItem::isEnabled() const
{
    return d->enabled;
}

/*!
    Sets whether the item is enabled to \a enabled.
*/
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
