#include "vexocursor.h"
#include "vexocursor_p.h"

#include "vexowidgets_debug.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QWidget>

VexoCursorPrivate *VexoCursorPrivate::self()
{
    // Never destroyed: filters may still be removed by widgets that die after the application object.
    static VexoCursorPrivate *const instance = new VexoCursorPrivate;
    return instance;
}

void VexoCursorPrivate::enable(QWidget *widget, bool manualFilter)
{
    if (filters.contains(widget)) {
        return;
    }
    auto *filter = new VexoCursorPrivateAutoHideEventFilter(widget);
    filters.insert(widget, filter);
    QWidget *viewport = filter->target() != widget ? filter->target() : nullptr;
    if (viewport) {
        filters.insert(viewport, filter);
        connect(viewport, &QObject::destroyed, this, &VexoCursorPrivate::slotViewportDestroyed);
    }
    if (!manualFilter) {
        widget->installEventFilter(filter);
        if (viewport) {
            viewport->installEventFilter(filter);
        }
    }
    connect(widget, &QObject::destroyed, this, &VexoCursorPrivate::slotWidgetDestroyed);
}

void VexoCursorPrivate::disable(QWidget *widget)
{
    VexoCursorPrivateAutoHideEventFilter *filter = filters.take(widget);
    if (!filter) {
        return;
    }
    widget->removeEventFilter(filter);
    if (QObject *key = filter->viewportKey()) {
        filters.remove(key);
        if (QWidget *viewport = filter->target(); viewport && viewport != widget) {
            disconnect(viewport, &QObject::destroyed, this, &VexoCursorPrivate::slotViewportDestroyed);
            viewport->removeEventFilter(filter);
        }
    }
    delete filter;
    disconnect(widget, &QObject::destroyed, this, &VexoCursorPrivate::slotWidgetDestroyed);
}

void VexoCursorPrivate::slotViewportDestroyed(QObject *viewport)
{
    filters.remove(viewport);
}

void VexoCursorPrivate::slotWidgetDestroyed(QObject *widget)
{
    VexoCursorPrivateAutoHideEventFilter *filter = filters.take(widget);
    if (!filter) {
        return;
    }
    if (QObject *key = filter->viewportKey()) {
        filters.remove(key);
    }
    filter->forgetWidget();
    delete filter;
}

VexoCursorPrivateAutoHideEventFilter::VexoCursorPrivateAutoHideEventFilter(QWidget *widget)
    : m_widget(widget)
    , m_target(widget)
{
    if (auto *area = qobject_cast<QAbstractScrollArea *>(widget); area && area->viewport()) {
        m_target = area->viewport();
        m_viewportKey = area->viewport();
    }
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &VexoCursorPrivateAutoHideEventFilter::hideCursor);
    // Remembered on the object whose tracking is switched on, so it is that one's that comes back.
    m_targetWasTracking = m_target->hasMouseTracking();
    m_target->setMouseTracking(true);
}

VexoCursorPrivateAutoHideEventFilter::~VexoCursorPrivateAutoHideEventFilter()
{
    if (m_widget && m_target) {
        unhideCursor();
        m_target->setMouseTracking(m_targetWasTracking);
    }
}

void VexoCursorPrivateAutoHideEventFilter::forgetWidget()
{
    m_widget = nullptr;
    m_target = nullptr;
}

bool VexoCursorPrivateAutoHideEventFilter::eventFilter(QObject *watched, QEvent *event)
{
    Q_UNUSED(watched)
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::FocusIn:
    case QEvent::Enter:
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::Wheel:
        unhideCursor();
        if (m_widget && m_widget->hasFocus()) {
            m_timer.start(VexoCursorPrivate::self()->hideDelay);
        }
        break;
    case QEvent::FocusOut:
    case QEvent::Leave:
    case QEvent::WindowDeactivate:
        unhideCursor();
        break;
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride:
        hideCursor();
        break;
    default:
        break;
    }
    return false;
}

void VexoCursorPrivateAutoHideEventFilter::hideCursor()
{
    m_timer.stop();
    if (m_hidden || !m_target) {
        return;
    }
    m_hidden = true;
    m_ownCursor = m_target->testAttribute(Qt::WA_SetCursor);
    if (m_ownCursor) {
        m_oldCursor = m_target->cursor();
    }
    m_target->setCursor(Qt::BlankCursor);
}

void VexoCursorPrivateAutoHideEventFilter::unhideCursor()
{
    m_timer.stop();
    if (!m_hidden) {
        return;
    }
    m_hidden = false;
    // Someone set a cursor of their own while ours was hidden: theirs stays.
    if (!m_target || m_target->cursor().shape() != Qt::BlankCursor) {
        return;
    }
    if (m_ownCursor) {
        m_target->setCursor(m_oldCursor);
    } else {
        m_target->unsetCursor();
    }
}

/*!
    \class VexoCursor
    Hides the mouse cursor over a widget while the user types into it and shows it again on any mouse
    activity, a focus change or when the window is deactivated. Only static functions; one filter per
    widget, shared process-wide.
*/

/*!
    Switches the cursor auto-hide of \a widget on (\a enable true) or off. For a QAbstractScrollArea
    (a text editor, an item view) the cursor of its viewport is hidden. While on, the widget's (or
    viewport's) mouse tracking is on; switching off restores the tracking it had and shows a hidden
    cursor again. Switching on twice keeps one filter; it ends by itself when the widget is destroyed.

    With \a manualFilter true no event filter is installed: the application's own event filter on
    \a widget must then pass its events to autoHideEventFilter(). A null \a widget is refused with a
    warning.
*/
void VexoCursor::setAutoHideCursor(QWidget *widget, bool enable, bool manualFilter)
{
    if (!widget) {
        qCWarning(VEXOWIDGETS_LOG) << "VexoCursor::setAutoHideCursor: a null widget is refused";
        return;
    }
    if (enable) {
        VexoCursorPrivate::self()->enable(widget, manualFilter);
    } else {
        VexoCursorPrivate::self()->disable(widget);
    }
}

/*!
    Passes \a event of \a object, a widget (or its viewport) whose auto-hide was switched on with a
    manual filter, to the auto-hide logic. Always returns false: the event is never consumed, so an
    application's event filter can return what this returns.
*/
bool VexoCursor::autoHideEventFilter(QObject *object, QEvent *event)
{
    if (!object || !event || event->type() == QEvent::ChildAdded) {
        return false;
    }
    VexoCursorPrivateAutoHideEventFilter *filter = VexoCursorPrivate::self()->filters.value(object);
    return filter ? filter->eventFilter(object, event) : false;
}

/*!
    Sets the time in milliseconds after the last mouse activity at which the cursor over a focused
    widget hides by itself (default 5000). It applies from the next mouse activity on; a negative
    value is clamped to 0, with a warning.
*/
void VexoCursor::setHideCursorDelay(int ms)
{
    if (ms < 0) {
        qCWarning(VEXOWIDGETS_LOG) << "VexoCursor::setHideCursorDelay: a negative delay is clamped to 0:" << ms;
        ms = 0;
    }
    VexoCursorPrivate::self()->hideDelay = ms;
}

/*!
    Returns the time in milliseconds after which the cursor hides without typing, default 5000.
*/
int VexoCursor::hideCursorDelay()
{
    return VexoCursorPrivate::self()->hideDelay;
}
