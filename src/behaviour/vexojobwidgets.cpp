#include "vexojobwidgets.h"

#include "vexowidgets_debug.h"

#include <QVariant>
#include <QWidget>
#include <QWindow>

namespace
{
const char widgetProperty[] = "widget";
const char windowProperty[] = "window";
const char windowIdProperty[] = "window-id";
const char userTimestampProperty[] = "userTimestamp";
const char watchName[] = "vexo-job-window-watch";

void clearWindow(QObject *job)
{
    job->setProperty(windowProperty, QVariant::fromValue<QWindow *>(nullptr));
    job->setProperty(windowIdProperty, QVariant());
}
}

/*!
    \namespace VexoJobWidgets
    Attaches a widget, its window and a user timestamp to a job (any QObject) as the dynamic
    properties "widget" (QWidget*), "window" (QWindow*), "window-id" (WId) and "userTimestamp"
    (unsigned long long), so that code which only sees the job finds the window it belongs to.
*/

/*!
    Sets the "widget" property of \a job to \a widget, "window" to the widget's window handle and
    "window-id" to that window's native id. Without a widget or window handle, "window" is null and
    "window-id" is removed, so no id of an earlier window stays behind. The properties are cleared
    when the widget or its window is destroyed, so they never point to a dead object; the watch for that is a child object of \a job named
    "vexo-job-window-watch", replaced on each call. A null \a job is refused with a warning.
*/
void VexoJobWidgets::setWindow(QObject *job, QWidget *widget)
{
    if (!job) {
        qCWarning(VEXOWIDGETS_LOG) << "VexoJobWidgets::setWindow: a null job is refused";
        return;
    }
    // The death watches of an earlier widget and window go with their context object; the job's other
    // connections to those objects are not ours to drop.
    delete job->findChild<QObject *>(QLatin1String(watchName), Qt::FindDirectChildrenOnly);
    auto *watch = new QObject(job);
    watch->setObjectName(QLatin1String(watchName));
    job->setProperty(widgetProperty, QVariant::fromValue(widget));
    QWindow *window = widget ? widget->windowHandle() : nullptr;
    if (window) {
        job->setProperty(windowProperty, QVariant::fromValue(window));
        job->setProperty(windowIdProperty, QVariant::fromValue(window->winId()));
        QObject::connect(window, &QObject::destroyed, watch, [job] {
            clearWindow(job);
        });
    } else {
        clearWindow(job);
    }
    if (widget) {
        QObject::connect(widget, &QObject::destroyed, watch, [job] {
            job->setProperty(widgetProperty, QVariant::fromValue<QWidget *>(nullptr));
            clearWindow(job);
        });
    }
}

/*!
    Returns the widget that setWindow() attached to \a job, or null when none was set, it was
    destroyed, or \a job is null.
*/
QWidget *VexoJobWidgets::window(QObject *job)
{
    return job ? job->property(widgetProperty).value<QWidget *>() : nullptr;
}

/*!
    Stores \a time (a window system user timestamp, in milliseconds) as the "userTimestamp" of
    \a job when it is later than the stored one. Timestamps wrap around at 32 bits, so a time counts
    as later when it lies less than half that range (1 to 0x7ffffffe) ahead of the stored one; any
    time is stored when none is (0). An equal or older time leaves the property alone.
*/
void VexoJobWidgets::updateUserTimestamp(QObject *job, unsigned long time)
{
    if (!job) {
        qCWarning(VEXOWIDGETS_LOG) << "VexoJobWidgets::updateUserTimestamp: a null job is refused";
        return;
    }
    const unsigned long long stored = job->property(userTimestampProperty).value<unsigned long long>();
    const quint32 ahead = quint32(static_cast<unsigned long long>(time) - stored);
    if (stored == 0 || (ahead >= 1 && ahead <= 0x7ffffffeU)) {
        job->setProperty(userTimestampProperty, QVariant::fromValue<unsigned long long>(time));
    }
}

/*!
    Returns the "userTimestamp" of \a job, or 0 when none is stored or \a job is null.
*/
unsigned long VexoJobWidgets::userTimestamp(QObject *job)
{
    return job ? static_cast<unsigned long>(job->property(userTimestampProperty).value<unsigned long long>()) : 0;
}
