#include "vexocolorbutton.h"

#include "vexocolorhelpers_p.h"
#include "vexocolorsaccessible_p.h"
#include "vexolifetime_p.h"
#include "vexostandardguiitem.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionButton>
#include <qdrawutil.h>

class VexoColorButtonPrivate
{
public:
    explicit VexoColorButtonPrivate(VexoColorButton *owner)
        : q(owner)
    {
    }

    void init();
    QStyleOptionButton buttonStyleOption() const;
    void openColorDialog();
    void takeDialogColor();

    VexoColorButton *const q;
    QColor color;
    QColor defaultColor;
    bool hasDefaultColor = false;
    bool alphaChannel = false;
    QPoint pressPosition;
    QPointer<QColorDialog> colorDialog;
};

void VexoColorButtonPrivate::init()
{
    VexoColorsAccessible::ensureFactory();
    q->setAcceptDrops(true);
    QObject::connect(q, &QPushButton::clicked, q, [this] {
        openColorDialog();
    });
}

QStyleOptionButton VexoColorButtonPrivate::buttonStyleOption() const
{
    QStyleOptionButton option;
    option.initFrom(q);
    option.state |= q->isDown() ? QStyle::State_Sunken : QStyle::State_Raised;
    option.features = QStyleOptionButton::None;
    if (q->isDefault()) {
        option.features |= QStyleOptionButton::DefaultButton;
    }
    option.text.clear();
    option.icon = QIcon();
    return option;
}

void VexoColorButtonPrivate::openColorDialog()
{
    if (colorDialog) {
        colorDialog->show();
        colorDialog->raise();
        colorDialog->activateWindow();
        return;
    }
    auto *dialog = new QColorDialog(q);
    dialog->setCurrentColor(color);
    dialog->setOption(QColorDialog::ShowAlphaChannel, alphaChannel);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The dialog's buttons speak the library's language, like those of every other dialog it shows.
    if (auto *buttons = dialog->findChild<QDialogButtonBox *>()) {
        if (QPushButton *ok = buttons->button(QDialogButtonBox::Ok)) {
            VexoGuiItem::assign(ok, VexoStandardGuiItem::ok());
        }
        if (QPushButton *cancel = buttons->button(QDialogButtonBox::Cancel)) {
            VexoGuiItem::assign(cancel, VexoStandardGuiItem::cancel());
        }
    }
    QObject::connect(dialog, &QDialog::accepted, q, [this] {
        takeDialogColor();
    });
    colorDialog = dialog;
    dialog->show();
}

void VexoColorButtonPrivate::takeDialogColor()
{
    if (!colorDialog) {
        return;
    }
    const QColor selected = colorDialog->selectedColor();
    if (selected.isValid()) {
        q->setColor(selected);
    } else if (hasDefaultColor) {
        q->setColor(defaultColor);
    }
}

/*!
    \class VexoColorButton
    A push button whose face is a swatch of its colour. A click (or Space) opens a colour dialog,
    which is not modal and sets the colour when the user accepts it. Colours can be dragged from the
    button and dropped on it (as colour data or as a text such as "#00ff00"), and copied and pasted
    with the platform's copy and paste shortcuts. Translucent colours show a chessboard behind them;
    a disabled button shows the palette's background instead of its colour.
*/

/*!
    Makes a button without a colour; \a parent owns it.
*/
VexoColorButton::VexoColorButton(QWidget *parent)
    : QPushButton(parent)
    , d(std::make_unique<VexoColorButtonPrivate>(this))
{
    d->init();
}

/*!
    Makes a button showing \a c.
*/
VexoColorButton::VexoColorButton(const QColor &c, QWidget *parent)
    : QPushButton(parent)
    , d(std::make_unique<VexoColorButtonPrivate>(this))
{
    d->color = c;
    d->init();
}

/*!
    Makes a button showing \a c, with \a defaultColor as the colour an accepted dialog without a
    valid choice falls back to (none when it is invalid).
*/
VexoColorButton::VexoColorButton(const QColor &c, const QColor &defaultColor, QWidget *parent)
    : QPushButton(parent)
    , d(std::make_unique<VexoColorButtonPrivate>(this))
{
    d->color = c;
    setDefaultColor(defaultColor);
    d->init();
}

/*!
    Destroys the button and the colour dialog it may have open.
*/
VexoColorButton::~VexoColorButton()
{
    VexoPrivate::deleteChildren(this);
}

/*!
    \property VexoColorButton::color
    The colour shown; invalid (no colour) until one is set. changed() reports every change, whether
    set, chosen in the dialog, dropped or pasted. It is the button's user property.
*/

/*!
    \property VexoColorButton::defaultColor
    The colour an accepted dialog without a valid choice falls back to; invalid (none) by default.
    It has no change signal.
*/

/*!
    \property VexoColorButton::alphaChannelEnabled
    Whether a colour dialog opened from now on offers an alpha channel; false by default. It has no
    change signal.
*/

/*!
    \fn void VexoColorButton::changed(const QColor &newColor)
    Emitted with \a newColor whenever the colour changes, by setColor() or by the user.
*/

/*!
    The colour shown; invalid until one is set.
*/
QColor VexoColorButton::color() const
{
    return d->color;
}

/*!
    Shows \a c and emits changed() with it; an equal colour changes nothing. An invalid colour is
    taken too and leaves the button without a colour.
*/
void VexoColorButton::setColor(const QColor &c)
{
    if (d->color == c) {
        return;
    }
    d->color = c;
    update();
    if (QAccessible::isActive()) {
        QAccessibleValueChangeEvent event(this, VexoColorsAccessible::colorName(c));
        QAccessible::updateAccessibility(&event);
    }
    Q_EMIT changed(c);
}

/*!
    The colour an accepted dialog falls back to; invalid (none) by default.
*/
QColor VexoColorButton::defaultColor() const
{
    return d->defaultColor;
}

/*!
    Sets the fallback colour; an invalid \a c removes it. Does not repaint.
*/
void VexoColorButton::setDefaultColor(const QColor &c)
{
    d->hasDefaultColor = c.isValid();
    d->defaultColor = c;
}

/*!
    Whether the colour dialog offers an alpha channel (false by default).
*/
bool VexoColorButton::isAlphaChannelEnabled() const
{
    return d->alphaChannel;
}

/*!
    Sets whether a colour dialog opened from now on offers an alpha channel.
*/
void VexoColorButton::setAlphaChannelEnabled(bool alpha)
{
    d->alphaChannel = alpha;
}

/*!
    The style's push button around a swatch of 40 x 15 pixels.
*/
QSize VexoColorButton::sizeHint() const
{
    const QStyleOptionButton option = d->buttonStyleOption();
    return style()->sizeFromContents(QStyle::CT_PushButton, &option, QSize(40, 15), this);
}

/*!
    The style's push button around a swatch of 3 x 3 pixels.
*/
QSize VexoColorButton::minimumSizeHint() const
{
    const QStyleOptionButton option = d->buttonStyleOption();
    return style()->sizeFromContents(QStyle::CT_PushButton, &option, QSize(3, 3), this);
}

/*!
    Remembers where a drag may start, then presses the button as usual.
*/
void VexoColorButton::mousePressEvent(QMouseEvent *event)
{
    d->pressPosition = event->position().toPoint();
    QPushButton::mousePressEvent(event);
}

/*!
    Once the pointer has moved beyond the drag distance with the left button held, drags the colour
    away (a copy) and lets the button up again. A button without a colour has nothing to drag.
*/
void VexoColorButton::mouseMoveEvent(QMouseEvent *event)
{
    if ((event->buttons() & Qt::LeftButton) && d->color.isValid()
        && (event->position().toPoint() - d->pressPosition).manhattanLength() > QApplication::startDragDistance()) {
        VexoColorHelpers::colorDrag(d->color, this)->exec();
        setDown(false);
        return;
    }
    QPushButton::mouseMoveEvent(event);
}

/*!
    Copy puts the colour on the clipboard (as colour data and as its \#rrggbb name); Paste takes a
    colour from the clipboard, and ignores what is not one. Other keys work as on any push button.
*/
void VexoColorButton::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Copy)) {
        if (d->color.isValid()) {
            auto *mime = new QMimeData;
            VexoColorHelpers::putColorInMimeData(mime, d->color);
            QGuiApplication::clipboard()->setMimeData(mime, QClipboard::Clipboard);
        }
        event->accept();
        return;
    }
    if (event->matches(QKeySequence::Paste)) {
        const QColor pasted =
            VexoColorHelpers::colorFromMimeData(QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard));
        if (pasted.isValid()) {
            setColor(pasted);
        }
        event->accept();
        return;
    }
    QPushButton::keyPressEvent(event);
}

/*!
    Paints the style's button bevel with a sunken swatch of the colour on it, and the focus frame.
*/
void VexoColorButton::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    QStyle *style = this->style();
    const QStyleOptionButton option = d->buttonStyleOption();
    style->drawControl(QStyle::CE_PushButtonBevel, &option, &painter, this);

    QRect labelRect = style->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    const int shift = style->pixelMetric(QStyle::PM_ButtonMargin, &option, this) / 2;
    labelRect.adjust(shift, shift, -shift, -shift);
    if (isChecked() || isDown()) {
        labelRect.translate(style->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this),
                            style->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this));
    }

    const QColor fillColor = isEnabled() ? d->color : palette().color(backgroundRole());
    qDrawShadePanel(&painter, labelRect, palette(), true, 1, nullptr);
    if (fillColor.isValid()) {
        const QRect inner = labelRect.adjusted(1, 1, -1, -1);
        if (fillColor.alpha() < 255) {
            VexoColorHelpers::fillChessboard(&painter, inner);
        }
        painter.fillRect(inner, fillColor);
    }

    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = style->subElementRect(QStyle::SE_PushButtonFocusRect, &option, this);
        focus.backgroundColor = palette().color(QPalette::Window);
        style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

/*!
    Accepts a drag that carries a colour while the button is enabled.
*/
void VexoColorButton::dragEnterEvent(QDragEnterEvent *event)
{
    event->setAccepted(isEnabled() && VexoColorHelpers::mimeDataHasColor(event->mimeData()));
}

/*!
    Takes the dropped colour; data that names no valid colour is ignored.
*/
void VexoColorButton::dropEvent(QDropEvent *event)
{
    const QColor dropped = VexoColorHelpers::colorFromMimeData(event->mimeData());
    if (dropped.isValid()) {
        setColor(dropped);
        event->acceptProposedAction();
    } else {
        event->ignore();
    }
}
