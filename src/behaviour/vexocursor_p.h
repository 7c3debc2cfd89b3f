#ifndef VEXOCURSOR_P_H
#define VEXOCURSOR_P_H

#include <QCursor>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QTimer>

class QWidget;
class VexoCursorPrivateAutoHideEventFilter;

// The one process-wide keeper of the auto-hide filters; created on first use and never destroyed.
class VexoCursorPrivate : public QObject
{
    Q_OBJECT

public:
    static VexoCursorPrivate *self();

    void enable(QWidget *widget, bool manualFilter);
    void disable(QWidget *widget);

    int hideDelay = 5000;
    // The widget and, for a scroll area, also its viewport map to the widget's one filter.
    QHash<QObject *, VexoCursorPrivateAutoHideEventFilter *> filters;

public Q_SLOTS:
    void slotViewportDestroyed(QObject *viewport);
    void slotWidgetDestroyed(QObject *widget);

private:
    VexoCursorPrivate() = default;
};

// Hides the cursor of one widget (of its viewport, for a scroll area) on typing and shows it again on
// mouse activity; it never consumes an event.
class VexoCursorPrivateAutoHideEventFilter : public QObject
{
    Q_OBJECT

public:
    explicit VexoCursorPrivateAutoHideEventFilter(QWidget *widget);
    ~VexoCursorPrivateAutoHideEventFilter() override;

    bool eventFilter(QObject *watched, QEvent *event) override;

    QWidget *widget() const { return m_widget; }
    QWidget *target() const { return m_target; }
    // The viewport as a hash key only: it may be gone when the entry is removed.
    QObject *viewportKey() const { return m_viewportKey; }
    // The widget is being destroyed: leave it and its viewport alone from now on.
    void forgetWidget();

public Q_SLOTS:
    void hideCursor();
    void unhideCursor();

private:
    QPointer<QWidget> m_widget;
    QPointer<QWidget> m_target;
    QObject *m_viewportKey = nullptr;
    QTimer m_timer;
    bool m_targetWasTracking = false;
    bool m_hidden = false;
    bool m_ownCursor = false;
    QCursor m_oldCursor;
};

#endif
