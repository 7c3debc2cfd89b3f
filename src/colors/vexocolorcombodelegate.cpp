#include "vexocolorcombodelegate.h"

#include "vexolifetime_p.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTextOption>

/*!
    \class VexoColorComboDelegate
    The item delegate of VexoColorCombo: paints each item as the style's item panel with a rounded
    swatch of the colour in its SwatchColorRole (Qt::UserRole + 1) inset by 3 pixels, and its text, if
    any, over it in black or white, whichever stands out against the swatch, or in the palette's text
    colour where there is no swatch. It holds no state.
*/

/*!
    \enum VexoColorComboDelegate::ItemRoles
    \value SwatchColorRole the item's swatch colour, a QColor; an item without a valid one shows no
    swatch
*/

/*!
    Makes a delegate owned by \a parent.
*/
VexoColorComboDelegate::VexoColorComboDelegate(QObject *parent)
    : QAbstractItemDelegate(parent)
{
}

/*!
    Destroys the delegate.
*/
VexoColorComboDelegate::~VexoColorComboDelegate()
{
    VexoPrivate::deleteChildren(this);
}

/*!
    Paints the item at \a index into \a option's rectangle with \a painter.
*/
void VexoColorComboDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                   const QModelIndex &index) const
{
    const QVariant background = index.data(Qt::BackgroundRole);
    QBrush backgroundBrush;
    if (background.metaType().id() == QMetaType::QColor) {
        backgroundBrush = QBrush(background.value<QColor>());
    } else if (background.metaType().id() == QMetaType::QBrush) {
        backgroundBrush = background.value<QBrush>();
    }
    bool plainPalette = backgroundBrush.style() == Qt::NoBrush;
    const bool selected = option.state & QStyle::State_Selected;
    QColor innerColor = option.palette.color(selected ? QPalette::Highlight : QPalette::Base);

    QStyleOptionViewItem panel(option);
    panel.showDecorationSelected = true;
    QStyle *style = option.widget ? option.widget->style() : QApplication::style();
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &panel, painter, option.widget);

    const QRect inner = option.rect.adjusted(3, 3, -3, -3);
    const QVariant swatch = index.data(SwatchColorRole);
    if (swatch.metaType().id() == QMetaType::QColor && swatch.value<QColor>().isValid()) {
        innerColor = swatch.value<QColor>();
        plainPalette = false;
        const QPainter::RenderHints oldHints = painter->renderHints();
        painter->setPen(Qt::transparent);
        painter->setBrush(innerColor);
        painter->setRenderHint(QPainter::Antialiasing);
        painter->drawRoundedRect(inner, 2, 2);
        painter->setRenderHints(oldHints, true);
        painter->setRenderHints(~oldHints, false);
        painter->setBrush(Qt::NoBrush);
    }

    const QVariant display = index.data(Qt::DisplayRole);
    if (display.metaType().id() == QMetaType::QString) {
        if (plainPalette) {
            painter->setPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        } else {
            // Over a swatch the text must stand out against the swatch, whatever the palette.
            painter->setPen(innerColor.value() > 128 ? Qt::black : Qt::white);
        }
        painter->drawText(inner.adjusted(1, 1, -1, -1), display.toString(), QTextOption());
    }
}

/*!
    100 pixels wide and 6 pixels taller than a line of \a option's font.
*/
QSize VexoColorComboDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    Q_UNUSED(index)
    return QSize(100, option.fontMetrics.height() + 6);
}
