#include "vexourllabel.h"

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QTextDocument>
#include <QTimer>

class VexoUrlLabelPrivate
{
public:
    explicit VexoUrlLabelPrivate(VexoUrlLabel *owner)
        : q(owner)
    {
    }

    void init(const QString &url, const QString &text);
    void applyColor(const QColor &color);
    void applyFont();
    void refreshToolTip();
    void updateColor();
    void clicked(Qt::MouseButton button);

    VexoUrlLabel *const q;
    QString url;
    QString tipText;
    QColor normalColor;
    QColor selectedColor;
    QCursor *customCursor = nullptr;
    QFont baseFont;
    bool textUnderlined = true;
    bool underlineBeforeHover = true;
    bool useTips = false;
    bool useCursor = false;
    bool glow = true;
    bool floating = false;
    bool enterRemembered = false;
    bool ownPaletteChange = false;
    QPixmap alternatePixmap;
    QPixmap realPixmap;
    QTimer *colorTimer = nullptr;
};

void VexoUrlLabelPrivate::init(const QString &initialUrl, const QString &text)
{
    url = initialUrl;
    tipText = initialUrl;
    normalColor = q->palette().color(QPalette::Active, QPalette::Link);
    selectedColor = q->palette().color(QPalette::Active, QPalette::BrightText);
    colorTimer = new QTimer(q);
    colorTimer->setObjectName(QStringLiteral("colorTimer"));
    colorTimer->setSingleShot(true);
    QObject::connect(colorTimer, &QTimer::timeout, q, [this] { updateColor(); });

    if (text.isNull()) {
        // A URL comes from outside: shown as it is, never read as markup.
        q->setTextFormat(Qt::PlainText);
        q->setText(initialUrl);
    } else {
        q->setText(text);
    }
    baseFont = q->font();
    applyFont();
    q->setCursor(Qt::PointingHandCursor);
    q->setFocusPolicy(Qt::TabFocus);
    applyColor(normalColor);
}

void VexoUrlLabelPrivate::applyColor(const QColor &color)
{
    QPalette palette = q->palette();
    palette.setColor(QPalette::Active, QPalette::WindowText, color);
    palette.setColor(QPalette::Inactive, QPalette::WindowText, color);
    palette.setColor(QPalette::Disabled, QPalette::WindowText, color);
    // Our own colour change must not count as a palette change from outside.
    ownPaletteChange = true;
    q->setPalette(palette);
    ownPaletteChange = false;
    q->update();
}

void VexoUrlLabelPrivate::applyFont()
{
    QFont font = baseFont;
    font.setUnderline(textUnderlined);
    q->QLabel::setFont(font);
}

void VexoUrlLabelPrivate::refreshToolTip()
{
    if (!useTips) {
        q->setToolTip(QString());
    } else if (tipText == url) {
        // The tip that stands for the URL shows it as text, whatever it looks like.
        q->setToolTip(Qt::convertFromPlainText(tipText, Qt::WhiteSpaceNoWrap));
    } else {
        q->setToolTip(tipText);
    }
}

void VexoUrlLabelPrivate::updateColor()
{
    colorTimer->stop();
    if ((glow || floating) && q->underMouse()) {
        return;
    }
    applyColor(normalColor);
}

void VexoUrlLabelPrivate::clicked(Qt::MouseButton button)
{
    applyColor(selectedColor);
    colorTimer->start(300);
    switch (button) {
    case Qt::LeftButton:
        Q_EMIT q->leftClickedUrl();
        break;
    case Qt::RightButton:
        Q_EMIT q->rightClickedUrl();
        break;
    case Qt::MiddleButton:
        Q_EMIT q->middleClickedUrl();
        break;
    default:
        break;
    }
}

/*!
    \class VexoUrlLabel
    \brief A clickable, link-coloured label that reacts to hovering and reports which button clicked.

    The label does not open its URL: it emits leftClickedUrl(), rightClickedUrl() or
    middleClickedUrl() and the application decides. With the keyboard, Tab reaches it, Return, Enter
    and Space click it with the left button and the Menu key with the right one. Its colours start as
    the palette's Link and BrightText colours and follow palette changes from outside.
*/

/*!
    \property VexoUrlLabel::url
    The URL the label stands for; empty by default. The label never opens it. No signal notifies a
    change.
*/

/*!
    \property VexoUrlLabel::tipText
    The tool tip text, shown while useTips is on; it follows the URL until set to something else. No
    signal notifies a change.
*/

/*!
    \property VexoUrlLabel::alternatePixmap
    The pixmap shown instead of the label's pixmap while the mouse is over it; null (the default)
    turns that off. No signal notifies a change.
*/

/*!
    \property VexoUrlLabel::glowEnabled
    Whether the label shows the selected colour while hovered; true by default. No signal notifies a
    change.
*/

/*!
    \property VexoUrlLabel::floatEnabled
    Whether the label is underlined and shows the selected colour while hovered; false by default. No
    signal notifies a change.
*/

/*!
    \property VexoUrlLabel::useTips
    Whether tipText is shown as tool tip; false by default. No signal notifies a change.
*/

/*!
    \property VexoUrlLabel::useCursor
    Whether the label shows the cursor given to setUseCursor() (the pointing hand without one); false
    by default, while the pointing hand that the constructor sets stays. No signal notifies a change.
*/

/*!
    \fn void VexoUrlLabel::enteredUrl()
    Emitted when the mouse enters the label.
*/

/*!
    \fn void VexoUrlLabel::leftUrl()
    Emitted when the mouse leaves the label.
*/

/*!
    \fn void VexoUrlLabel::leftClickedUrl()
    Emitted when the left mouse button, pressed on the label, is released, or Return, Enter or Space is
    pressed while it has focus.
*/

/*!
    \fn void VexoUrlLabel::rightClickedUrl()
    Emitted when the right mouse button, pressed on the label, is released, or the Menu key is pressed while
    it has focus.
*/

/*!
    \fn void VexoUrlLabel::middleClickedUrl()
    Emitted when the middle mouse button, pressed on the label, is released.
*/

/*!
    Creates a URL label without URL or text as a child of \a parent.
*/
VexoUrlLabel::VexoUrlLabel(QWidget *parent)
    : QLabel(parent)
    , d(std::make_unique<VexoUrlLabelPrivate>(this))
{
    d->init(QString(), QString());
}

/*!
    Creates a label for \a url as a child of \a parent that shows \a text, or the URL itself (always as
    plain text) when \a text is null. An empty but non-null text shows nothing.
*/
VexoUrlLabel::VexoUrlLabel(const QString &url, const QString &text, QWidget *parent)
    : QLabel(parent)
    , d(std::make_unique<VexoUrlLabelPrivate>(this))
{
    d->init(url, text);
}

/*!
    Destroys the label. A custom cursor given to setUseCursor() stays the caller's.
*/
VexoUrlLabel::~VexoUrlLabel()
{
    // Not VexoPrivate::deleteChildren(): QLabel keeps a plain pointer to its text control, a child
    // that it deletes itself, so deleting every child would free it twice. The label's one child of
    // its own, the colour timer, still goes while the record is alive.
    delete d->colorTimer;
    d->colorTimer = nullptr;
}

/*!
    The URL; the label does nothing with it but keep it.
*/
QString VexoUrlLabel::url() const
{
    return d->url;
}

/*!
    The tool tip text, shown while useTips() is on; the URL unless set otherwise.
*/
QString VexoUrlLabel::tipText() const
{
    return d->tipText;
}

/*!
    Whether the tip text is shown as tool tip; false by default.
*/
bool VexoUrlLabel::useTips() const
{
    return d->useTips;
}

/*!
    Whether the label uses the cursor given to setUseCursor(); false by default (the pointing hand
    that the constructor sets stays until then).
*/
bool VexoUrlLabel::useCursor() const
{
    return d->useCursor;
}

/*!
    Whether the label shows the selected colour while hovered; true by default.
*/
bool VexoUrlLabel::isGlowEnabled() const
{
    return d->glow;
}

/*!
    Whether the label is underlined and coloured while hovered; false by default.
*/
bool VexoUrlLabel::isFloatEnabled() const
{
    return d->floating;
}

/*!
    The pixmap shown while hovered instead of the label's pixmap; a pointer into the label, valid
    while it lives, to a null pixmap when none is set.
*/
const QPixmap *VexoUrlLabel::alternatePixmap() const
{
    return &d->alternatePixmap;
}

/*!
    The alternate pixmap by value, for the \c alternatePixmap property.
*/
QPixmap VexoUrlLabel::alternatePixmapValue() const
{
    return d->alternatePixmap;
}

/*!
    Underlines the text (\a on true, the default) or not.
*/
void VexoUrlLabel::setUnderline(bool on)
{
    d->textUnderlined = on;
    d->applyFont();
}

/*!
    Sets the URL to \a url. A tip text that was the old URL follows it.
*/
void VexoUrlLabel::setUrl(const QString &url)
{
    if (d->tipText == d->url) {
        d->tipText = url;
        d->url = url;
        d->refreshToolTip();
        return;
    }
    d->url = url;
}

/*!
    Sets the label's font to \a font, underlined as setUnderline() says.
*/
void VexoUrlLabel::setFont(const QFont &font)
{
    d->baseFont = font;
    d->applyFont();
}

/*!
    Shows the tip text as tool tip (\a on true, the default) or no tool tip.
*/
void VexoUrlLabel::setUseTips(bool on)
{
    d->useTips = on;
    d->refreshToolTip();
}

/*!
    Sets the tool tip text to \a tip; from then on it no longer follows the URL.
*/
void VexoUrlLabel::setTipText(const QString &tip)
{
    d->tipText = tip;
    d->refreshToolTip();
}

/*!
    Sets the normal (link) colour to \a highcolor; shown at once unless a click's colour is showing.
*/
void VexoUrlLabel::setHighlightedColor(const QColor &highcolor)
{
    d->normalColor = highcolor;
    if (!d->colorTimer->isActive()) {
        d->applyColor(highcolor);
    }
}

/*!
    Sets the normal colour from the colour name \a highcolor ("#rrggbb", "red", ...).
*/
void VexoUrlLabel::setHighlightedColor(const QString &highcolor)
{
    setHighlightedColor(QColor::fromString(highcolor));
}

/*!
    Sets the colour shown while clicked and hovered to \a color.
*/
void VexoUrlLabel::setSelectedColor(const QColor &color)
{
    d->selectedColor = color;
    if (d->colorTimer->isActive()) {
        d->applyColor(color);
    }
}

/*!
    Sets the selected colour from the colour name \a color.
*/
void VexoUrlLabel::setSelectedColor(const QString &color)
{
    setSelectedColor(QColor::fromString(color));
}

/*!
    With \a on, shows \a cursor over the label (the pointing hand when null); the cursor stays the
    caller's and must outlive its use. Off unsets the cursor.
*/
void VexoUrlLabel::setUseCursor(bool on, QCursor *cursor)
{
    d->useCursor = on;
    d->customCursor = cursor;
    if (!on) {
        unsetCursor();
    } else if (cursor) {
        setCursor(*cursor);
    } else {
        setCursor(Qt::PointingHandCursor);
    }
}

/*!
    Shows the selected colour while hovered (\a glow true, the default) or not.
*/
void VexoUrlLabel::setGlowEnabled(bool glow)
{
    d->glow = glow;
}

/*!
    Underlines and colours the label while hovered (\a do_float true) or not (the default).
*/
void VexoUrlLabel::setFloatEnabled(bool do_float)
{
    d->floating = do_float;
}

/*!
    Shows \a pixmap instead of the label's pixmap while hovered; a null pixmap turns that off.
*/
void VexoUrlLabel::setAlternatePixmap(const QPixmap &pixmap)
{
    d->alternatePixmap = pixmap;
}

/*!
    Shows the selected colour for 300 ms and emits the signal of the released button.
*/
void VexoUrlLabel::mouseReleaseEvent(QMouseEvent *event)
{
    QLabel::mouseReleaseEvent(event);
    d->clicked(event->button());
}

/*!
    Shows the alternate pixmap and, with glow or float, the selected colour; emits enteredUrl().
*/
void VexoUrlLabel::enterEvent(QEnterEvent *event)
{
    QLabel::enterEvent(event);
    if (!d->alternatePixmap.isNull() && !pixmap().isNull()) {
        d->realPixmap = pixmap();
        setPixmap(d->alternatePixmap);
    }
    d->enterRemembered = d->glow || d->floating;
    if (d->enterRemembered) {
        d->colorTimer->stop();
        d->applyColor(d->selectedColor);
        d->underlineBeforeHover = d->textUnderlined;
        if (d->floating) {
            d->textUnderlined = true;
            d->applyFont();
        }
    }
    Q_EMIT enteredUrl();
}

/*!
    Restores pixmap, colour and underline; emits leftUrl().
*/
void VexoUrlLabel::leaveEvent(QEvent *event)
{
    QLabel::leaveEvent(event);
    if (!d->alternatePixmap.isNull() && !pixmap().isNull()) {
        setPixmap(d->realPixmap);
    }
    if ((d->glow || d->floating) && !d->colorTimer->isActive()) {
        d->applyColor(d->normalColor);
    }
    // Only what entering remembered goes back; otherwise the flag is the application's own.
    if (d->enterRemembered) {
        d->textUnderlined = d->underlineBeforeHover;
        d->enterRemembered = false;
    }
    d->applyFont();
    Q_EMIT leftUrl();
}

/*!
    \reimp A palette change from outside takes the new link colour as normal colour.
*/
bool VexoUrlLabel::event(QEvent *event)
{
    if (event->type() == QEvent::PaletteChange) {
        if (d->ownPaletteChange) {
            return QLabel::event(event);
        }
        QPalette palette = parentWidget() ? parentWidget()->palette() : QApplication::palette();
        const QBrush window = palette.brush(QPalette::Active, QPalette::Window);
        const QColor text = this->palette().color(QPalette::Active, QPalette::WindowText);
        for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            palette.setBrush(group, QPalette::Base, window);
            palette.setColor(group, QPalette::WindowText, text);
        }
        d->ownPaletteChange = true;
        setPalette(palette);
        d->ownPaletteChange = false;
        d->normalColor = palette.color(QPalette::Active, QPalette::Link);
        d->updateColor();
        return true;
    }
    return QLabel::event(event);
}

/*!
    Return, Enter and Space click the label with the left button, the Menu key with the right one.
*/
void VexoUrlLabel::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        d->clicked(Qt::LeftButton);
        event->accept();
        return;
    case Qt::Key_Menu:
        d->clicked(Qt::RightButton);
        event->accept();
        return;
    default:
        QLabel::keyPressEvent(event);
    }
}

/*!
    \reimp Adds the style's focus frame while the label has keyboard focus.
*/
void VexoUrlLabel::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    if (hasFocus()) {
        QPainter painter(this);
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.backgroundColor = palette().color(QPalette::Window);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}
