#include "vexodragwidgetdecoratorbase.h"

#include "vexolifetime_p.h"

#include <QApplication>
#include <QDrag>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

class VexoDragWidgetDecoratorBasePrivate
{
public:
    bool enabled = true;
    QPointer<QWidget> decoratedWidget;
    QPoint startPos;
};

/*!
    \class VexoDragWidgetDecoratorBase
    Turns a widget into a drag source: once the left button has been pressed on the widget and the
    pointer has moved further than the application's start-drag distance, it asks dragObject() for a
    QDrag and runs it as a copy. Subclass it and reimplement dragObject(). The keyboard way to the same
    data is the application's copy action.
*/

/*!
    Decorates \a parent, which also owns the decorator.
*/
VexoDragWidgetDecoratorBase::VexoDragWidgetDecoratorBase(QWidget *parent)
    : QObject(parent)
    , d(std::make_unique<VexoDragWidgetDecoratorBasePrivate>())
{
    d->decoratedWidget = parent;
    if (parent) {
        parent->installEventFilter(this);
    }
}

/*!
    Destroys the decorator; the widget is no longer a drag source.
*/
VexoDragWidgetDecoratorBase::~VexoDragWidgetDecoratorBase()
{
    VexoPrivate::deleteChildren(this);
}

/*!
    Returns the decorated widget, or null once it is gone.
*/
QWidget *VexoDragWidgetDecoratorBase::decoratedWidget() const
{
    return d->decoratedWidget;
}

/*!
    \property VexoDragWidgetDecoratorBase::isDragEnabled
    Whether the decorated widget starts drags. \c true by default; changes are notified by
    dragEnabledChanged().
*/

/*!
    \fn void VexoDragWidgetDecoratorBase::dragEnabledChanged(bool enabled)
    Emitted when isDragEnabled changes, with the new value \a enabled.
*/

/*!
    Returns whether dragging is enabled; the default is true.
*/
bool VexoDragWidgetDecoratorBase::isDragEnabled() const
{
    return d->enabled;
}

/*!
    Enables or disables dragging; disabled, the widget behaves as if it were not decorated.
*/
void VexoDragWidgetDecoratorBase::setDragEnabled(bool enable)
{
    if (d->enabled == enable) {
        return;
    }
    d->enabled = enable;
    Q_EMIT dragEnabledChanged(enable);
}

/*!
    Remembers where the button went down and starts the drag once the pointer has moved far enough
    with the left button held; that move is consumed and the widget's "down" property cleared, so a
    pressed button pops back up.
*/
bool VexoDragWidgetDecoratorBase::eventFilter(QObject *watched, QEvent *event)
{
    if (!d->enabled || watched != d->decoratedWidget) {
        return QObject::eventFilter(watched, event);
    }
    if (event->type() == QEvent::MouseButtonPress) {
        d->startPos = static_cast<QMouseEvent *>(event)->position().toPoint();
    } else if (event->type() == QEvent::MouseMove) {
        auto *mouseEvent = static_cast<QMouseEvent *>(event);
        if ((mouseEvent->buttons() & Qt::LeftButton)
            && (mouseEvent->position().toPoint() - d->startPos).manhattanLength() > QApplication::startDragDistance()) {
            startDrag();
            if (d->decoratedWidget) {
                d->decoratedWidget->setProperty("down", false);
            }
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

/*!
    Returns the drag to run, owned by the caller; the default returns null, and nothing is dragged.
*/
QDrag *VexoDragWidgetDecoratorBase::dragObject()
{
    return nullptr;
}

/*!
    Asks dragObject() for a drag and runs it with Qt::CopyAction.
*/
void VexoDragWidgetDecoratorBase::startDrag()
{
    if (QDrag *drag = dragObject()) {
        drag->exec(Qt::CopyAction);
    }
}
