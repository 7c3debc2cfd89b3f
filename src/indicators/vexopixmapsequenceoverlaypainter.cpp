#include "vexopixmapsequenceoverlaypainter.h"

#include "vexolifetime_p.h"
#include "vexopixmapsequence.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <QWidget>

class VexoPixmapSequenceOverlayPainterPrivate
{
public:
    explicit VexoPixmapSequenceOverlayPainterPrivate(VexoPixmapSequenceOverlayPainter *owner)
        : q(owner)
    {
    }

    void init();
    QRect frameRect() const;
    void step();
    void paintFrame();

    VexoPixmapSequenceOverlayPainter *const q;
    VexoPixmapSequence sequence;
    QPointer<QWidget> widget;
    Qt::Alignment alignment = Qt::AlignCenter;
    QPoint offset;
    QRect rect;
    QTimer *timer = nullptr;
    int currentFrame = 0;
    bool started = false;
};

void VexoPixmapSequenceOverlayPainterPrivate::init()
{
    timer = new QTimer(q);
    timer->setObjectName(QStringLiteral("frameTimer"));
    timer->setInterval(200);
    QObject::connect(timer, &QTimer::timeout, q, [this] { step(); });
}

QRect VexoPixmapSequenceOverlayPainterPrivate::frameRect() const
{
    const QRect base = rect.isValid() ? rect : (widget ? widget->rect() : QRect());
    const QSize size = sequence.isValid() ? sequence.frameSize() : QSize(0, 0);
    int x = base.left();
    int y = base.top();
    // Exclusive right and bottom edges, so a base of exactly one frame puts the frame on it.
    if (alignment & Qt::AlignHCenter) {
        x = base.left() + (base.width() - size.width()) / 2;
    } else if (alignment & Qt::AlignRight) {
        x = base.left() + base.width() - size.width();
    }
    if (alignment & Qt::AlignVCenter) {
        y = base.top() + (base.height() - size.height()) / 2;
    } else if (alignment & Qt::AlignBottom) {
        y = base.top() + base.height() - size.height();
    }
    return QRect(QPoint(x, y) + offset, size);
}

void VexoPixmapSequenceOverlayPainterPrivate::step()
{
    if (sequence.isEmpty()) {
        // Nothing to show: a running timer would only wake the process.
        timer->stop();
        return;
    }
    currentFrame = (currentFrame + 1) % sequence.frameCount();
    if (widget) {
        widget->update(frameRect());
    }
}

void VexoPixmapSequenceOverlayPainterPrivate::paintFrame()
{
    if (currentFrame < sequence.frameCount()) {
        QPainter painter(widget);
        painter.drawPixmap(frameRect(), sequence.frameAt(currentFrame));
    }
}

/*!
    \class VexoPixmapSequenceOverlayPainter
    \brief Plays a pixmap sequence on top of any widget, painted after the widget itself.

    The frame goes into rect() (by default the widget's rectangle), placed by alignment() and moved by
    offset(). The painter does not own the widget; when the widget is destroyed the painter forgets
    it. A started painter on a hidden widget animates once the widget is shown.
*/

/*!
    Creates a painter with an empty sequence, centred, stepping every 200 ms, as a child of \a parent.
*/
VexoPixmapSequenceOverlayPainter::VexoPixmapSequenceOverlayPainter(QObject *parent)
    : QObject(parent)
    , d(std::make_unique<VexoPixmapSequenceOverlayPainterPrivate>(this))
{
    d->init();
}

/*!
    Creates a painter that plays \a seq, as a child of \a parent.
*/
VexoPixmapSequenceOverlayPainter::VexoPixmapSequenceOverlayPainter(const VexoPixmapSequence &seq, QObject *parent)
    : QObject(parent)
    , d(std::make_unique<VexoPixmapSequenceOverlayPainterPrivate>(this))
{
    d->init();
    d->sequence = seq;
}

/*!
    Stops and destroys the painter; the widget is left as it was.
*/
VexoPixmapSequenceOverlayPainter::~VexoPixmapSequenceOverlayPainter()
{
    VexoPrivate::deleteChildren(this);
    d->timer = nullptr;
    stop();
}

/*!
    The sequence that is played.
*/
VexoPixmapSequence VexoPixmapSequenceOverlayPainter::sequence() const
{
    return d->sequence;
}

/*!
    The time between two frames in milliseconds; 200 by default.
*/
int VexoPixmapSequenceOverlayPainter::interval() const
{
    return d->timer ? d->timer->interval() : 0;
}

/*!
    The rectangle in which the frame is placed: the one set, else the widget's rectangle, else an
    invalid rectangle.
*/
QRect VexoPixmapSequenceOverlayPainter::rect() const
{
    if (d->rect.isValid()) {
        return d->rect;
    }
    if (d->widget) {
        return d->widget->rect();
    }
    return QRect();
}

/*!
    The placement of the frame in rect(); \c Qt::AlignCenter by default.
*/
Qt::Alignment VexoPixmapSequenceOverlayPainter::alignment() const
{
    return d->alignment;
}

/*!
    The offset added to the frame's position; (0, 0) by default.
*/
QPoint VexoPixmapSequenceOverlayPainter::offset() const
{
    return d->offset;
}

/*!
    Plays \a seq; a running painter restarts with its first frame.
*/
void VexoPixmapSequenceOverlayPainter::setSequence(const VexoPixmapSequence &seq)
{
    const bool wasStarted = d->started;
    stop();
    d->sequence = seq;
    if (wasStarted) {
        start();
    }
}

/*!
    Sets the time between two frames to \a msecs milliseconds.
*/
void VexoPixmapSequenceOverlayPainter::setInterval(int msecs)
{
    if (d->timer) {
        d->timer->setInterval(msecs);
    }
}

/*!
    Paints on \a w from now on; the painter stops first and must be started again. The painter does
    not take ownership.
*/
void VexoPixmapSequenceOverlayPainter::setWidget(QWidget *w)
{
    stop();
    d->widget = w;
}

/*!
    Places the frame in \a rect; an invalid rectangle goes back to the widget's rectangle.
*/
void VexoPixmapSequenceOverlayPainter::setRect(const QRect &rect)
{
    const bool wasStarted = d->started;
    stop();
    d->rect = rect;
    if (wasStarted) {
        start();
    }
}

/*!
    Sets the placement of the frame in rect() to \a align.
*/
void VexoPixmapSequenceOverlayPainter::setAlignment(Qt::Alignment align)
{
    const bool wasStarted = d->started;
    stop();
    d->alignment = align;
    if (wasStarted) {
        start();
    }
}

/*!
    Moves the frame by \a offset pixels from its aligned position.
*/
void VexoPixmapSequenceOverlayPainter::setOffset(const QPoint &offset)
{
    const bool wasStarted = d->started;
    stop();
    d->offset = offset;
    if (wasStarted) {
        start();
    }
}

/*!
    Starts playing from the first frame; does nothing without a widget. On a hidden widget the frames
    advance only once it is shown.
*/
void VexoPixmapSequenceOverlayPainter::start()
{
    if (!d->widget) {
        return;
    }
    stop();
    d->currentFrame = 0;
    d->started = true;
    d->widget->installEventFilter(this);
    if (d->widget->isVisible()) {
        d->timer->start();
        d->widget->update(d->frameRect());
    }
}

/*!
    Stops playing and erases the frame.
*/
void VexoPixmapSequenceOverlayPainter::stop()
{
    if (d->timer) {
        d->timer->stop();
    }
    if (d->widget && d->started) {
        d->started = false;
        d->widget->removeEventFilter(this);
        d->widget->update(d->frameRect());
    }
    d->started = false;
}

/*!
    Paints the current frame after the widget has painted itself, and follows the widget being shown
    and hidden.
*/
bool VexoPixmapSequenceOverlayPainter::eventFilter(QObject *obj, QEvent *event)
{
    if (obj != d->widget) {
        return false;
    }
    switch (event->type()) {
    case QEvent::Paint:
        // The widget and any other filter paint first; the frame goes on top.
        d->widget->removeEventFilter(this);
        QCoreApplication::sendEvent(d->widget, event);
        if (d->widget) {
            d->paintFrame();
            d->widget->installEventFilter(this);
        }
        return true;
    case QEvent::Hide:
        d->timer->stop();
        break;
    case QEvent::Show:
        if (d->started) {
            d->timer->start();
            d->widget->update(d->frameRect());
        }
        break;
    default:
        break;
    }
    return false;
}
