#include "vexoled.h"

#include "vexolifetime_p.h"
#include "vexoindicatorsaccessible_p.h"

#include <QAccessible>
#include <QEvent>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>

class VexoLedPrivate
{
public:
    explicit VexoLedPrivate(VexoLed *owner)
        : q(owner)
    {
    }

    void dropCache();
    void updateAccessibleName();
    QPixmap render() const;

    VexoLed *const q;
    int darkFactor = 300;
    QColor color = Qt::green;
    VexoLed::State state = VexoLed::On;
    VexoLed::Look look = VexoLed::Raised;
    VexoLed::Shape shape = VexoLed::Circular;
    QPixmap cached[2];
    QString ownName;
};

void VexoLedPrivate::dropCache()
{
    cached[0] = QPixmap();
    cached[1] = QPixmap();
    q->update();
}

void VexoLedPrivate::updateAccessibleName()
{
    const QString onName = VexoLed::tr("LED on", "Accessible name of a Led whose state is on");
    const QString offName = VexoLed::tr("LED off", "Accessible name of a Led whose state is off");
    const QString current = q->accessibleName();
    // The name the LED gave itself before a change of language counts as its own too.
    if (current.isEmpty() || current == onName || current == offName || current == ownName) {
        ownName = state == VexoLed::On ? onName : offName;
        q->setAccessibleName(ownName);
    }
}

QPixmap VexoLedPrivate::render() const
{
    int w = q->width() - 2;
    int h = q->height() - 2;
    if (shape == VexoLed::Circular) {
        w = h = std::min(q->width(), q->height()) - 2;
    }
    if (w <= 0 || h <= 0) {
        return QPixmap();
    }
    const qreal ratio = q->devicePixelRatioF();
    const QPointF centre(w / 2.0, h / 2.0);
    const QPointF focal(w / 2.0, h / 3.0);
    const qreal radius = std::min(w, h) / 2.0;

    const QColor fill = state == VexoLed::On ? color : color.darker(darkFactor);
    QRadialGradient body(centre, radius, focal);
    body.setColorAt(0, fill.lighter(250));
    body.setColorAt(0.5, fill.lighter(130));
    body.setColorAt(1, fill);

    QColor border = q->palette().color(QPalette::Dark);
    if (state == VexoLed::On) {
        // The rim glows in the light's colour, mixed over the palette's dark rim.
        QImage mix(1, 1, QImage::Format_ARGB32_Premultiplied);
        QColor base = border;
        base.setAlpha(255);
        mix.fill(base);
        QPainter mixer(&mix);
        QColor glow = fill;
        glow.setAlpha(80);
        mixer.setCompositionMode(QPainter::CompositionMode_SourceOver);
        mixer.fillRect(0, 0, 1, 1, glow);
        mixer.end();
        border = mix.pixelColor(0, 0);
    }
    QConicalGradient rim(centre, look == VexoLed::Sunken ? 90 : -90);
    rim.setColorAt(0.2, border);
    rim.setColorAt(0.5, q->palette().color(QPalette::Light));
    rim.setColorAt(0.8, border);

    QImage image(QSize(w, h) * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal penWidth = std::min(w, h) / 8.0;
    if (look == VexoLed::Flat) {
        painter.setBrush(fill);
        painter.setPen(QPen(border, penWidth));
    } else {
        painter.setBrush(body);
        painter.setPen(QPen(QBrush(rim), penWidth));
    }
    const QRectF figure(penWidth / 2, penWidth / 2, w - penWidth, h - penWidth);
    if (shape == VexoLed::Circular) {
        painter.drawEllipse(figure);
    } else {
        painter.drawRect(figure);
    }
    painter.end();
    return QPixmap::fromImage(image);
}

/*!
    \class VexoLed
    \brief An on/off light in a colour, flat, raised or sunken, round or rectangular.

    The rim follows the palette's Dark and Light colours; the light itself is the colour that the
    application sets. The accessible name tells the state ("LED on", "LED off") unless the application
    set a name of its own. A LED of 2 pixels or less paints nothing.
*/

/*!
    \enum VexoLed::State
    \value Off the light shows its colour darkened by darkFactor
    \value On the light shows its colour (the default)
*/

/*!
    \enum VexoLed::Shape
    \value Rectangular a rectangle filling the widget
    \value Circular a circle as large as the widget's smaller side (the default)
*/

/*!
    \enum VexoLed::Look
    \value Flat a plain fill inside the rim
    \value Raised a highlight that makes the light bulge out (the default)
    \value Sunken like \c Raised, with the rim lit from below, so the light seems to sit in a hollow
*/

/*!
    \property VexoLed::state
    Whether the LED is \c On (the default) or \c Off. The accessible name follows it. No signal
    notifies a change.
*/

/*!
    \property VexoLed::shape
    The outline: \c Circular (the default) or \c Rectangular. No signal notifies a change.
*/

/*!
    \property VexoLed::look
    How the light is shaded: \c Flat, \c Raised (the default) or \c Sunken. No signal notifies a
    change.
*/

/*!
    \property VexoLed::color
    The colour of the light when on; green by default. When off, the light shows this colour
    darkened by darkFactor. No signal notifies a change.
*/

/*!
    \property VexoLed::darkFactor
    How much darker the light is when off, as a factor for QColor::darker(): 300 (a third of the
    brightness) by default, 100 for no change. No signal notifies a change.
*/

/*!
    Creates a green, raised, round LED that is on, as a child of \a parent.
*/
VexoLed::VexoLed(QWidget *parent)
    : VexoLed(Qt::green, On, Raised, Circular, parent)
{
}

/*!
    Creates a raised, round LED of \a color that is on, as a child of \a parent.
*/
VexoLed::VexoLed(const QColor &color, QWidget *parent)
    : VexoLed(color, On, Raised, Circular, parent)
{
}

/*!
    Creates a LED of \a color, \a state, \a look and \a shape as a child of \a parent. Any state other
    than \c Off is stored as \c On.
*/
VexoLed::VexoLed(const QColor &color, State state, Look look, Shape shape, QWidget *parent)
    : QWidget(parent)
    , d(std::make_unique<VexoLedPrivate>(this))
{
    VexoIndicatorsAccessible::ensureFactory();
    d->color = color;
    d->state = state == Off ? Off : On;
    d->look = look;
    d->shape = shape;
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    d->updateAccessibleName();
}

/*!
    Destroys the LED.
*/
VexoLed::~VexoLed()
{
    VexoPrivate::deleteChildren(this);
}

/*!
    Whether the LED is on (the default) or off.
*/
VexoLed::State VexoLed::state() const
{
    return d->state;
}

/*!
    The shape; \c Circular by default.
*/
VexoLed::Shape VexoLed::shape() const
{
    return d->shape;
}

/*!
    The colour of the light when on; green by default.
*/
QColor VexoLed::color() const
{
    return d->color;
}

/*!
    The look; \c Raised by default.
*/
VexoLed::Look VexoLed::look() const
{
    return d->look;
}

/*!
    The factor (as for QColor::darker) by which the colour is darkened when off; 300 by default.
*/
int VexoLed::darkFactor() const
{
    return d->darkFactor;
}

/*!
    Switches the LED to \a state and updates its accessible name.
*/
void VexoLed::setState(State state)
{
    if (d->state == state) {
        return;
    }
    d->state = state;
    d->updateAccessibleName();
    if (QAccessible::isActive()) {
        QAccessible::State changed;
        changed.checked = true;
        QAccessibleStateChangeEvent event(this, changed);
        QAccessible::updateAccessibility(&event);
    }
    d->dropCache();
}

/*!
    Sets the shape to \a shape.
*/
void VexoLed::setShape(Shape shape)
{
    if (d->shape == shape) {
        return;
    }
    d->shape = shape;
    d->dropCache();
}

/*!
    Sets the colour of the light to \a color.
*/
void VexoLed::setColor(const QColor &color)
{
    if (d->color == color) {
        return;
    }
    d->color = color;
    d->dropCache();
}

/*!
    Sets the factor by which the colour is darkened when off to \a darkFactor (100: not darker).
*/
void VexoLed::setDarkFactor(int darkFactor)
{
    if (d->darkFactor == darkFactor) {
        return;
    }
    d->darkFactor = darkFactor;
    d->dropCache();
}

/*!
    Sets the look to \a look.
*/
void VexoLed::setLook(Look look)
{
    if (d->look == look) {
        return;
    }
    d->look = look;
    d->dropCache();
}

/*!
    Switches between on and off.
*/
void VexoLed::toggle()
{
    setState(d->state == On ? Off : On);
}

/*!
    Switches the LED on.
*/
void VexoLed::on()
{
    setState(On);
}

/*!
    Switches the LED off.
*/
void VexoLed::off()
{
    setState(Off);
}

/*!
    A square of the style's small icon size.
*/
QSize VexoLed::sizeHint() const
{
    QStyleOption option;
    option.initFrom(this);
    const int side = style()->pixelMetric(QStyle::PM_SmallIconSize, &option, this);
    return QSize(side, side);
}

/*!
    16 × 16 pixels.
*/
QSize VexoLed::minimumSizeHint() const
{
    return QSize(16, 16);
}

/*!
    Paints the light, from a pixmap cached per state.
*/
void VexoLed::paintEvent(QPaintEvent *)
{
    QPixmap &cached = d->cached[d->state == On ? 1 : 0];
    if (cached.isNull()) {
        cached = d->render();
        if (cached.isNull()) {
            return;
        }
    }
    QPainter painter(this);
    painter.drawPixmap(1, 1, cached);
}

/*!
    Drops the cached pixmaps, which have the old size.
*/
void VexoLed::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    d->cached[0] = QPixmap();
    d->cached[1] = QPixmap();
}

/*!
    Drops the cached pixmaps when the palette (the rim's colours) or the language (the accessible
    name) changes.
*/
void VexoLed::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    switch (event->type()) {
    case QEvent::PaletteChange:
    case QEvent::StyleChange:
        d->dropCache();
        break;
    case QEvent::LanguageChange: {
        d->updateAccessibleName();
        break;
    }
    default:
        break;
    }
}
