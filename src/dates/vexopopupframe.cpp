#include "vexopopupframe.h"

#include "vexolifetime_p.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QScreen>

class VexoPopupFramePrivate
{
public:
    // Qt hides a pop-up when the user clicks outside it; seeing that hide ends a running exec.
    class OutsideClickCatcher : public QObject
    {
    public:
        explicit OutsideClickCatcher(VexoPopupFrame *frame)
            : m_frame(frame)
        {
            frame->installEventFilter(this);
        }

        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (watched == m_frame && event->type() == QEvent::Hide) {
                Q_EMIT m_frame->leaveModality();
            }
            return false;
        }

    private:
        VexoPopupFrame *const m_frame;
    };

    explicit VexoPopupFramePrivate(VexoPopupFrame *owner)
        : q(owner)
    {
    }

    VexoPopupFrame *const q;
    int result = 0;
    QPointer<QWidget> mainWidget;
    std::unique_ptr<OutsideClickCatcher> const outsideClickCatcher = std::make_unique<OutsideClickCatcher>(q);
};

/*!
    \class VexoPopupFrame vexopopupframe.h
    \inmodule VexoWidgets
    A framed pop-up window (Qt::Popup) around one main widget, shown with popup() or run modally with
    exec() until close(int), Escape or a click outside ends it. The date picker shows its year entry in
    one. It does not own the main widget unless that is its child.
*/

/*!
    A framed pop-up window around one main widget, shown at a screen position and optionally run in a
    local event loop until it is closed. A click outside it or Escape ends the loop with result 0.
*/
VexoPopupFrame::VexoPopupFrame(QWidget *parent)
    : QFrame(parent, Qt::Popup)
    , d(std::make_unique<VexoPopupFramePrivate>(this))
{
    setFrameStyle(QFrame::Box | QFrame::Raised);
    setMidLineWidth(2);
}

VexoPopupFrame::~VexoPopupFrame()
{
    VexoPrivate::deleteChildren(this);
}

/*!
    Shows widget inside the frame, which takes its size plus the border. The frame does not take
    ownership: make widget a child of the frame so that it goes with it. A null widget is no error: the
    frame then has no main widget, keeps its size and shows empty.
*/
void VexoPopupFrame::setMainWidget(QWidget *widget)
{
    d->mainWidget = widget;
    if (widget) {
        resize(widget->width() + 2 * frameWidth(), widget->height() + 2 * frameWidth());
    }
}

/*!
    Shows the frame at pos, moved as little as needed to keep it on the screen under pos, and gives
    the main widget the keyboard focus. Without a main widget the frame shows empty.
*/
void VexoPopupFrame::popup(const QPoint &pos)
{
    QPoint target = pos;
    if (const QScreen *screen = QGuiApplication::screenAt(pos)) {
        const QRect area = screen->geometry();
        if (target.x() + width() > area.x() + area.width()) {
            target.setX(area.x() + area.width() - width());
        }
        if (target.y() + height() > area.y() + area.height()) {
            target.setY(area.y() + area.height() - height());
        }
        // Last, so that a frame larger than the screen keeps its top left corner visible.
        target.setX(qMax(target.x(), area.x()));
        target.setY(qMax(target.y(), area.y()));
    }
    move(target);
    show();
    if (d->mainWidget) {
        d->mainWidget->setFocus();
    }
}

/*!
    Pops up at pos and returns once the frame is closed: the value given to close(int), or 0 for
    Escape, a click outside, or the frame being deleted meanwhile (then the caller's pointer to the
    frame is dangling; guard it with a QPointer).
*/
int VexoPopupFrame::exec(const QPoint &pos)
{
    popup(pos);
    repaint();
    d->result = 0;

    const QPointer<VexoPopupFrame> self(this);
    QEventLoop loop;
    connect(this, &VexoPopupFrame::leaveModality, &loop, &QEventLoop::quit);
    connect(this, &QObject::destroyed, &loop, &QEventLoop::quit);
    loop.exec();
    if (!self) {
        return 0;
    }
    hide();
    return d->result;
}

/*!
    \overload
    Pops up at the global position (\a x, \a y); see exec(const QPoint &).
*/
int VexoPopupFrame::exec(int x, int y)
{
    return exec(QPoint(x, y));
}

/*!
    Ends a running exec with result r. Does not hide the frame: exec does once its loop is over.
*/
void VexoPopupFrame::close(int r)
{
    d->result = r;
    Q_EMIT leaveModality();
}

/*!
    \reimp
    Escape ends a running exec() with 0; every key is accepted, so none reaches the window beneath.
*/
void VexoPopupFrame::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        d->result = 0;
        Q_EMIT leaveModality();
    }
    // Every key stops here: a pop-up must not leak typing to the window beneath it.
    event->accept();
}

/*!
    \reimp
    Keeps the main widget filling the frame inside its border.
*/
void VexoPopupFrame::resizeEvent(QResizeEvent *event)
{
    Q_UNUSED(event)
    if (d->mainWidget) {
        const int border = frameWidth();
        d->mainWidget->setGeometry(border, border, width() - 2 * border, height() - 2 * border);
    }
}

/*! \reimp */
// Only forwards: kept so that the public interface stays stable while it does nothing of its own.
void VexoPopupFrame::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
}

/*!
    \fn void VexoPopupFrame::leaveModality()
    Emitted when a running exec() is to end: by close(int), Escape, or the frame being hidden by a click
    outside it.
*/
