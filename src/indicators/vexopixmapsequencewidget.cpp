#include "vexopixmapsequencewidget.h"

#include "vexolifetime_p.h"
#include "vexopixmapsequence.h"
#include "vexopixmapsequenceoverlaypainter.h"

class VexoPixmapSequenceWidgetPrivate
{
public:
    VexoPixmapSequenceOverlayPainter *painter = nullptr;
};

/*!
    \class VexoPixmapSequenceWidget
    \brief A widget that just plays a pixmap sequence, one frame in size.
*/

/*!
    Creates a widget without a sequence, as a child of \a parent.
*/
VexoPixmapSequenceWidget::VexoPixmapSequenceWidget(QWidget *parent)
    : QWidget(parent)
    , d(std::make_unique<VexoPixmapSequenceWidgetPrivate>())
{
    d->painter = new VexoPixmapSequenceOverlayPainter(this);
    d->painter->setWidget(this);
}

/*!
    Creates a widget that plays \a seq at once when it is valid, as a child of \a parent.
*/
VexoPixmapSequenceWidget::VexoPixmapSequenceWidget(const VexoPixmapSequence &seq, QWidget *parent)
    : QWidget(parent)
    , d(std::make_unique<VexoPixmapSequenceWidgetPrivate>())
{
    d->painter = new VexoPixmapSequenceOverlayPainter(seq, this);
    d->painter->setWidget(this);
    if (seq.isValid()) {
        d->painter->start();
    }
}

/*!
    Destroys the widget.
*/
VexoPixmapSequenceWidget::~VexoPixmapSequenceWidget()
{
    VexoPrivate::deleteChildren(this);
}

/*!
    The sequence that is played.
*/
VexoPixmapSequence VexoPixmapSequenceWidget::sequence() const
{
    return d->painter->sequence();
}

/*!
    \property VexoPixmapSequenceWidget::interval
    The time between two frames in milliseconds; 200 by default. A change takes effect at the next
    frame. No signal notifies a change.
*/

/*!
    The time between two frames in milliseconds; 200 by default.
*/
int VexoPixmapSequenceWidget::interval() const
{
    return d->painter->interval();
}

/*!
    The frame size with a valid sequence, else QWidget's own hint.
*/
QSize VexoPixmapSequenceWidget::sizeHint() const
{
    const VexoPixmapSequence seq = d->painter->sequence();
    if (seq.isValid()) {
        return seq.frameSize();
    }
    return QWidget::sizeHint();
}

/*!
    Plays \a seq: a valid sequence fixes the widget's size to one frame and starts; an empty one
    stops.
*/
void VexoPixmapSequenceWidget::setSequence(const VexoPixmapSequence &seq)
{
    d->painter->setSequence(seq);
    if (seq.isValid()) {
        setFixedSize(seq.frameSize());
        d->painter->start();
    } else {
        d->painter->stop();
    }
}

/*!
    Sets the time between two frames to \a msecs milliseconds.
*/
void VexoPixmapSequenceWidget::setInterval(int msecs)
{
    d->painter->setInterval(msecs);
}
