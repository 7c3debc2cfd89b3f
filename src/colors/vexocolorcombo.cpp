#include "vexocolorcombo.h"

#include "vexocolorcombodelegate.h"
#include "vexocolorhelpers_p.h"
#include "vexocolorsaccessible_p.h"
#include "vexolifetime_p.h"
#include "vexostandardguiitem.h"

#include <QClipboard>
#include <QColorDialog>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QStandardItemModel>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QTimer>

namespace
{
const QList<QColor> &standardColors()
{
    static const QList<QColor> colors = {
        QColor(255, 255, 255), QColor(192, 192, 192), QColor(160, 160, 160), QColor(128, 128, 128),
        QColor(0, 0, 0),       QColor(255, 128, 128), QColor(255, 192, 128), QColor(255, 255, 128),
        QColor(128, 255, 128), QColor(128, 255, 255), QColor(128, 128, 255), QColor(255, 128, 255),
        QColor(255, 0, 0),     QColor(255, 128, 0),   QColor(255, 255, 0),   QColor(0, 255, 0),
        QColor(0, 255, 255),   QColor(0, 0, 255),     QColor(255, 0, 255),   QColor(128, 0, 0),
        QColor(128, 64, 0),    QColor(128, 128, 0),   QColor(0, 128, 0),     QColor(0, 128, 128),
        QColor(0, 0, 128),     QColor(128, 0, 128),
    };
    return colors;
}
}

class VexoColorComboPrivate
{
public:
    explicit VexoColorComboPrivate(VexoColorCombo *owner)
        : q(owner)
    {
    }

    const QList<QColor> &offeredColors() const { return presetColors.isEmpty() ? standardColors() : presetColors; }
    void fillComboItems();
    void setCurrentColor(const QColor &c);
    void applyColor(const QColor &c, bool lookUpPresets);
    void onItemActivated(int index);
    void onItemHighlighted(int index);
    QColor colorOfItem(int index) const;
    void takeUserColor(const QColor &c);

    VexoColorCombo *const q;
    QList<QColor> presetColors;
    QColor customColor = Qt::white;
    QColor currentColor;
};

namespace
{
QString customItemText()
{
    return QCoreApplication::translate("VexoColorCombo", "Custom…", "@item:inlistbox Custom color");
}
}

void VexoColorComboPrivate::fillComboItems()
{
    const QList<QColor> &offered = offeredColors();
    // Items filled in before they join the model reach it in one insertion, not one change per role.
    if (auto *model = qobject_cast<QStandardItemModel *>(q->model())) {
        QList<QStandardItem *> items;
        items.reserve(offered.size() + 1);
        items.append(new QStandardItem(customItemText()));
        for (const QColor &color : offered) {
            auto *item = new QStandardItem;
            item->setData(color, VexoColorComboDelegate::SwatchColorRole);
            // The swatches have no text; assistive technology reads the colour's name instead.
            item->setData(VexoColorsAccessible::colorName(color), Qt::AccessibleTextRole);
            items.append(item);
        }
        model->invisibleRootItem()->appendRows(items);
        return;
    }
    q->addItem(customItemText());
    for (const QColor &color : offered) {
        q->addItem(QString());
        q->setItemData(q->count() - 1, color, VexoColorComboDelegate::SwatchColorRole);
        q->setItemData(q->count() - 1, VexoColorsAccessible::colorName(color), Qt::AccessibleTextRole);
    }
}

void VexoColorComboPrivate::setCurrentColor(const QColor &c)
{
    if (currentColor == c) {
        return;
    }
    currentColor = c;
    q->update();
    Q_EMIT q->colorChanged(c);
}

void VexoColorComboPrivate::applyColor(const QColor &c, bool lookUpPresets)
{
    if (lookUpPresets) {
        const qsizetype found = offeredColors().indexOf(c);
        if (found >= 0 && found + 1 < q->count()) {
            q->setCurrentIndex(int(found) + 1);
            setCurrentColor(c);
            return;
        }
    }
    customColor = c;
    if (q->count() > 0) {
        q->setItemData(0, c, VexoColorComboDelegate::SwatchColorRole);
    }
    setCurrentColor(c);
}

// Items that an application added through QComboBox itself lie beyond the offered list; they count
// with the colour they carry, if any.
QColor VexoColorComboPrivate::colorOfItem(int index) const
{
    const QList<QColor> &offered = offeredColors();
    if (index >= 1 && index - 1 < offered.size()) {
        return offered.at(index - 1);
    }
    const QVariant swatch = q->itemData(index, VexoColorComboDelegate::SwatchColorRole);
    if (swatch.metaType().id() == QMetaType::QColor && swatch.value<QColor>().isValid()) {
        return swatch.value<QColor>();
    }
    return QColor();
}

void VexoColorComboPrivate::onItemActivated(int index)
{
    if (index == 0) {
        // Held by pointer: closing the application, or deleting the combo, while the dialog runs
        // deletes the dialog with it.
        const QPointer<VexoColorCombo> guard(q);
        QPointer<QColorDialog> dialog = new QColorDialog(q);
        dialog->setCurrentColor(customColor);
        if (auto *buttons = dialog->findChild<QDialogButtonBox *>()) {
            if (QPushButton *ok = buttons->button(QDialogButtonBox::Ok)) {
                VexoGuiItem::assign(ok, VexoStandardGuiItem::ok());
            }
            if (QPushButton *cancel = buttons->button(QDialogButtonBox::Cancel)) {
                VexoGuiItem::assign(cancel, VexoStandardGuiItem::cancel());
            }
        }
        dialog->exec();
        if (!guard) {
            return;
        }
        const QColor chosen = dialog ? dialog->selectedColor() : QColor();
        delete dialog;
        if (chosen.isValid()) {
            customColor = chosen;
            applyColor(chosen, false);
        }
    } else {
        const QColor color = colorOfItem(index);
        if (color.isValid()) {
            setCurrentColor(color);
        }
    }
    Q_EMIT q->activated(currentColor);
}

void VexoColorComboPrivate::onItemHighlighted(int index)
{
    const QColor color = index == 0 ? customColor : colorOfItem(index);
    if (color.isValid()) {
        setCurrentColor(color);
    }
    Q_EMIT q->highlighted(currentColor);
}

void VexoColorComboPrivate::takeUserColor(const QColor &c)
{
    if (!c.isValid()) {
        return;
    }
    q->setColor(c);
    Q_EMIT q->activated(currentColor);
}

/*!
    \class VexoColorCombo
    A combo box of colour swatches: 26 standard colours (or the application's list, see setColors())
    after a first item "Custom…" that opens a colour dialog. The closed combo shows the current colour
    as a rounded swatch. Choosing "Custom…" opens the modal colour dialog as soon as the activation is
    over; activated() follows when the dialog closes, with the unchanged colour if it was cancelled.
    activated() reports a colour the user chose, highlighted() one the user points at in the open
    list (which color() then reports), and colorChanged() every change of color(), setColor()
    included. Colours can also be dropped on the combo and copied and pasted with the platform's
    shortcuts.
*/

/*!
    Makes a combo owned by \a parent. A new combo offers the standard colours with white (the first of them) current; activated() is
    emitted once during construction, before anyone can be connected.
*/
VexoColorCombo::VexoColorCombo(QWidget *parent)
    : QComboBox(parent)
    , d(std::make_unique<VexoColorComboPrivate>(this))
{
    setItemDelegate(new VexoColorComboDelegate(this));
    setAcceptDrops(true);
    d->fillComboItems();
    connect(this, qOverload<int>(&QComboBox::activated), this, [this](int index) {
        if (index == 0) {
            // The dialog runs once QComboBox is done with the activation: an application that
            // deletes the combo while the dialog is open must not pull it from under QComboBox's feet.
            QTimer::singleShot(0, this, [this] {
                d->onItemActivated(0);
            });
            return;
        }
        d->onItemActivated(index);
    });
    connect(this, qOverload<int>(&QComboBox::highlighted), this, [this](int index) {
        d->onItemHighlighted(index);
    });
    setCurrentIndex(1);
    d->onItemActivated(1);
    setMaxVisibleItems(13);
}

/*!
    Destroys the combo, its delegate and a colour dialog it may have open.
*/
VexoColorCombo::~VexoColorCombo()
{
    VexoPrivate::deleteChildren(this);
}

/*!
    Makes \a col the current colour. An offered colour selects its item; any other becomes the custom
    colour, shown in the "Custom…" item, and the current item stays. An invalid colour is ignored.
    Emits colorChanged() if the colour changes, but not activated().
*/
void VexoColorCombo::setColor(const QColor &col)
{
    if (!col.isValid()) {
        return;
    }
    if (count() == 0) {
        d->fillComboItems();
    }
    d->applyColor(col, true);
}

/*!
    \property VexoColorCombo::color
    The current colour: the one chosen, set, or highlighted last; white at first. An invalid colour
    is ignored when set. colorChanged() reports every change. It is the combo's user property.
*/

/*!
    \property VexoColorCombo::colors
    The offered colours: the application's list, or the 26 standard colours when it is empty (the
    default). Setting it rebuilds the items and keeps the current colour. It has no change signal.
*/

/*!
    \fn void VexoColorCombo::activated(const QColor &col)
    Emitted with the colour \a col that the user chose: from the list, from the dialog of the
    "Custom…" item (the unchanged colour when the dialog was cancelled), by a drop or a paste. Not
    emitted by setColor().
*/

/*!
    \fn void VexoColorCombo::highlighted(const QColor &col)
    Emitted with the colour \a col of the item the user points at in the open list; that colour
    becomes current.
*/

/*!
    \fn void VexoColorCombo::colorChanged(const QColor &col)
    Emitted with the new current colour \a col whenever color() changes, setColor() included.
*/

/*!
    The current colour: the one chosen, set, or highlighted last; white at first.
*/
QColor VexoColorCombo::color() const
{
    return d->currentColor;
}

/*!
    Whether the current colour is one the combo does not offer.
*/
bool VexoColorCombo::isCustomColor() const
{
    return !d->offeredColors().contains(d->currentColor);
}

/*!
    Offers \a colors instead of the standard colours; an empty list offers the standard colours
    again. Rebuilds the items; the current colour stays as it was.
*/
void VexoColorCombo::setColors(const QList<QColor> &colors)
{
    clear();
    d->presetColors = colors;
    d->fillComboItems();
}

/*!
    The offered colours: the list given to setColors(), or the 26 standard colours.
*/
QList<QColor> VexoColorCombo::colors() const
{
    return d->offeredColors();
}

/*!
    Removes all items, the custom one included; setColor() or setColors() fill them in again.
*/
void VexoColorCombo::showEmptyList()
{
    clear();
}

/*!
    Paints the style's combo box with a rounded swatch of the current colour in its edit field.
*/
void VexoColorCombo::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);

    const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this)
                            .adjusted(1, 1, -1, -1);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::transparent);
    painter.setBrush(d->currentColor);
    painter.drawRoundedRect(field, 2, 2);
}

/*!
    Copy puts the current colour on the clipboard; Paste takes a colour from it as if the user had
    chosen it (emitting activated()), and ignores what is not one. Other keys work as on any combo.
*/
void VexoColorCombo::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Copy)) {
        auto *mime = new QMimeData;
        VexoColorHelpers::putColorInMimeData(mime, d->currentColor);
        QGuiApplication::clipboard()->setMimeData(mime, QClipboard::Clipboard);
        event->accept();
        return;
    }
    if (event->matches(QKeySequence::Paste)) {
        d->takeUserColor(VexoColorHelpers::colorFromMimeData(QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard)));
        event->accept();
        return;
    }
    QComboBox::keyPressEvent(event);
}

/*!
    Accepts a drag that carries a colour while the combo is enabled.
*/
void VexoColorCombo::dragEnterEvent(QDragEnterEvent *event)
{
    event->setAccepted(isEnabled() && VexoColorHelpers::mimeDataHasColor(event->mimeData()));
}

/*!
    Takes the dropped colour as if the user had chosen it (emitting activated()); data that names no
    valid colour is ignored.
*/
void VexoColorCombo::dropEvent(QDropEvent *event)
{
    const QColor dropped = VexoColorHelpers::colorFromMimeData(event->mimeData());
    if (!dropped.isValid()) {
        event->ignore();
        return;
    }
    d->takeUserColor(dropped);
    event->acceptProposedAction();
}

/*!
    Translates the custom item anew when the application's language changes.
*/
void VexoColorCombo::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange && count() > 0) {
        setItemText(0, customItemText());
    }
    QComboBox::changeEvent(event);
}
