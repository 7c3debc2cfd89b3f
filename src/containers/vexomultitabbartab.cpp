#include "vexomultitabbartab.h"

#include "vexolifetime_p.h"

#include <QPainter>
#include <QStyleOptionToolButton>
#include <QStylePainter>

class VexoMultiTabBarTabPrivate
{
public:
    VexoMultiTabBar::VexoMultiTabBarPosition position = VexoMultiTabBar::Left;
    VexoMultiTabBar::VexoMultiTabBarStyle style = VexoMultiTabBar::VSNET;
};

/*!
    \class VexoMultiTabBarTab
    A checkable tab of a multi tab bar. It shows its icon, and its label elided to the room it has
    while it is checked or the bar's style is ZEPH3ICON; on the left and right edges the label runs
    vertically. Its tool tip is the full label.
*/

/*!
    Constructs a tab with \a icon, the label \a text and the identifier \a id as a child of \a parent,
    for the edge \a position and the style \a style.
*/
VexoMultiTabBarTab::VexoMultiTabBarTab(const QIcon &icon, const QString &text, int id, QWidget *parent,
                                       VexoMultiTabBar::VexoMultiTabBarPosition position,
                                       VexoMultiTabBar::VexoMultiTabBarStyle style)
    : VexoMultiTabBarButton(icon, text, id, parent)
    , d(std::make_unique<VexoMultiTabBarTabPrivate>())
{
    d->position = position;
    d->style = style;
    setToolTip(text);
    setCheckable(true);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    setAttribute(Qt::WA_Hover);
}

/*!
    Destroys the tab.
*/
VexoMultiTabBarTab::~VexoMultiTabBarTab()
{
    VexoPrivate::deleteChildren(this);
}

/*!
    Sets the edge the tab stands on and updates its geometry.
*/
void VexoMultiTabBarTab::setPosition(VexoMultiTabBar::VexoMultiTabBarPosition position)
{
    d->position = position;
    updateGeometry();
    update();
}

/*!
    Sets the tab style and updates the geometry.
*/
void VexoMultiTabBarTab::setStyle(VexoMultiTabBar::VexoMultiTabBarStyle style)
{
    d->style = style;
    updateGeometry();
    update();
}

/*!
    Checks (\a state true) or unchecks the tab and updates its geometry.
*/
void VexoMultiTabBarTab::setState(bool state)
{
    setChecked(state);
    updateGeometry();
}

bool VexoMultiTabBarTab::showsText() const
{
    return d->style == VexoMultiTabBar::ZEPH3ICON || isChecked();
}

void VexoMultiTabBarTab::initToolButtonOption(QStyleOptionToolButton *option) const
{
    option->initFrom(this);
    if (!icon().isNull()) {
        option->iconSize = iconSize();
        option->icon = icon();
    }
    if (showsText()) {
        option->text = text();
    }
    option->state |= QStyle::State_AutoRaise;
    if (!isChecked() && !isDown()) {
        option->state |= QStyle::State_Raised;
    }
    if (isDown()) {
        option->state |= QStyle::State_Sunken;
    }
    if (isChecked()) {
        option->state |= QStyle::State_On;
    }
    option->font = font();
    option->toolButtonStyle = showsText() ? Qt::ToolButtonTextBesideIcon : Qt::ToolButtonIconOnly;
    option->subControls = QStyle::SC_ToolButton;
}

namespace
{
struct Margins {
    int horizontal;
    int vertical;
};

Margins tabMargins(const QWidget *tab, const QStyleOptionToolButton &option)
{
    const QSize contents = tab->style()->sizeFromContents(QStyle::CT_ToolButton, &option, option.iconSize, tab);
    return {(contents.width() - option.iconSize.width()) / 2, (contents.height() - option.iconSize.height()) / 2};
}

bool isVertical(VexoMultiTabBar::VexoMultiTabBarPosition position)
{
    return position == VexoMultiTabBar::Left || position == VexoMultiTabBar::Right;
}
}

QSize VexoMultiTabBarTab::computeSizeHint(bool withText) const
{
    QStyleOptionToolButton option;
    initToolButtonOption(&option);
    const Margins m = tabMargins(this, option);
    const QSize iconSize = option.iconSize;
    const QSize textSize = fontMetrics().size(0, text());
    const bool vertical = isVertical(d->position);
    const int alongMargin = vertical ? m.vertical : m.horizontal;
    int along = (vertical ? iconSize.height() : iconSize.width()) + 2 * alongMargin;
    if (withText && !text().isEmpty()) {
        along += alongMargin + textSize.width();
    }
    const int across = std::max(textSize.height(), vertical ? iconSize.width() : iconSize.height())
        + 2 * (vertical ? m.horizontal : m.vertical);
    return vertical ? QSize(across, along) : QSize(along, across);
}

/*!
    Returns the size the tab wants: room for the icon, and for the label too while it is shown.
*/
QSize VexoMultiTabBarTab::sizeHint() const
{
    return computeSizeHint(showsText());
}

/*!
    Returns the smallest useful size: room for the icon alone.
*/
QSize VexoMultiTabBarTab::minimumSizeHint() const
{
    return computeSizeHint(false);
}

/*!
    Paints the tab: the raised bevel while the pointer is over it or it is checked, the icon, and
    the elided label in the direction of its edge. Colours come from the style and the palette.
*/
void VexoMultiTabBarTab::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    QStyleOptionToolButton option;
    initToolButtonOption(&option);

    if (underMouse() || isChecked()) {
        QStyleOptionToolButton bevel = option;
        bevel.text.clear();
        bevel.icon = QIcon();
        style()->drawComplexControl(QStyle::CC_ToolButton, &bevel, &painter, this);
    }

    const Margins m = tabMargins(this, option);
    const QSize iconSize = option.iconSize;
    const bool vertical = isVertical(d->position);
    QString label;
    int textRoom = 0;
    int iconRoom = 0;
    if (showsText()) {
        const int available = vertical ? height() : width();
        const int margin = vertical ? m.vertical : m.horizontal;
        iconRoom = (vertical ? iconSize.height() : iconSize.width()) + 2 * margin;
        textRoom = available - margin - iconRoom;
        label = fontMetrics().elidedText(text(), Qt::ElideRight, std::max(0, textRoom));
        if (label == QStringLiteral("\u2026") || label == QStringLiteral("...")) {
            label.clear();
        }
    }

    const QPixmap pixmap = icon().pixmap(iconSize, devicePixelRatio(),
                                         (option.state & QStyle::State_MouseOver) ? QIcon::Active : QIcon::Normal);
    if (!showsText()) {
        style()->drawItemPixmap(&painter, rect(), Qt::AlignCenter, pixmap);
        return;
    }

    int sx = 0;
    int sy = 0;
    if (isChecked() || isDown()) {
        sx = style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this);
        sy = style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this);
    }
    const bool rightToLeft = layoutDirection() == Qt::RightToLeft;
    QRect iconArea;
    QRect labelArea;
    if (!vertical) {
        if (!rightToLeft) {
            iconArea = QRect(sx, sy, iconRoom, height());
            labelArea = QRect(iconRoom, 0, textRoom, height());
        } else {
            iconArea = QRect(textRoom + m.horizontal + sx, sy, iconRoom, height());
            labelArea = QRect(m.horizontal, 0, textRoom, height());
        }
        style()->drawItemPixmap(&painter, iconArea, Qt::AlignCenter, pixmap);
        if (!label.isEmpty()) {
            QStyleOptionToolButton labelOption = option;
            labelOption.text = label;
            labelOption.icon = QIcon();
            labelOption.toolButtonStyle = Qt::ToolButtonTextOnly;
            labelOption.rect = labelArea;
            style()->drawControl(QStyle::CE_ToolButtonLabel, &labelOption, &painter, this);
        }
        return;
    }

    // Upwards on the left edge and downwards on the right, swapped in a right-to-left layout, so the
    // labels' tops face the window's contents.
    const bool readsUpwards = (d->position == VexoMultiTabBar::Left) != rightToLeft;
    if (readsUpwards) {
        iconArea = QRect(sy, textRoom + m.vertical - sx, width(), iconRoom);
    } else {
        iconArea = QRect(-sy, sx, width(), iconRoom);
    }
    style()->drawItemPixmap(&painter, iconArea, Qt::AlignCenter, pixmap);
    if (label.isEmpty()) {
        return;
    }
    if (readsUpwards) {
        painter.translate(0, m.vertical + textRoom);
        painter.rotate(-90);
    } else {
        painter.translate(width(), iconRoom);
        painter.rotate(90);
    }
    QStyleOptionToolButton labelOption = option;
    labelOption.text = label;
    labelOption.icon = QIcon();
    labelOption.toolButtonStyle = Qt::ToolButtonTextOnly;
    labelOption.rect = QRect(0, 0, textRoom, width());
    style()->drawControl(QStyle::CE_ToolButtonLabel, &labelOption, &painter, this);
}
