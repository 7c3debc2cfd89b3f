#include "vexotooltipwidget.h"

#include "vexolifetime_p.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QStyleOption>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

class VexoToolTipWidgetPrivate
{
public:
    explicit VexoToolTipWidgetPrivate(VexoToolTipWidget *owner)
        : q(owner)
    {
    }

    void setContent(QWidget *widget);
    void returnContent();
    void show(const QPoint &pos, QWindow *window);
    QScreen *screenOf(QWindow *window) const;

    VexoToolTipWidget *const q;
    QTimer hideTimer;
    QVBoxLayout *layout = nullptr;
    QPointer<QWidget> content;
    QPointer<QWidget> contentParent;
    QPointer<QWindow> transientParent;
    QMetaObject::Connection activeConnection;
    QMetaObject::Connection destroyedConnection;
};

void VexoToolTipWidgetPrivate::returnContent()
{
    QObject::disconnect(destroyedConnection);
    if (content) {
        layout->removeWidget(content);
        if (contentParent) {
            content->setParent(contentParent);
        }
    }
}

void VexoToolTipWidgetPrivate::setContent(QWidget *widget)
{
    returnContent();
    content = widget;
    contentParent = nullptr;
    if (!widget) {
        return;
    }
    contentParent = widget->parentWidget();
    layout->addWidget(widget);
    // Content kept hidden in its own parent between shows is shown here, where it is the point.
    widget->show();
    destroyedConnection = QObject::connect(widget, &QObject::destroyed, q, [this] {
        // Forget the content before hiding, so the hide does not hand a dying widget back.
        content = nullptr;
        contentParent = nullptr;
        q->hide();
    });
}

QScreen *VexoToolTipWidgetPrivate::screenOf(QWindow *window) const
{
    QScreen *screen = window ? window->screen() : nullptr;
    return screen ? screen : QGuiApplication::primaryScreen();
}

void VexoToolTipWidgetPrivate::show(const QPoint &pos, QWindow *window)
{
    if (pos.isNull()) {
        return;
    }
    q->move(pos);
    q->createWinId();
    QWindow *handle = q->windowHandle();
    if (handle) {
        handle->setProperty("ENABLE_BLUR_BEHIND_HINT", true);
        handle->setTransientParent(window);
    }
    if (transientParent != window) {
        // Only the current window may hide us.
        QObject::disconnect(activeConnection);
        transientParent = window;
        if (window) {
            activeConnection = QObject::connect(window, &QWindow::activeChanged, q, &QWidget::hide);
        }
    }
    q->show();
}

namespace
{
// Where a tip of size (wd, ht) goes for rect on screen: below, else above, else beside; a null point
// when it fits nowhere.
QPoint pointBelow(const QRect &r, const QSize &size, int margin, const QRect &screen)
{
    const int wd = size.width();
    const int ht = size.height();
    const int leftX = r.left() - margin - wd;
    const bool fitsLeft = leftX >= screen.left();
    const bool fitsRight = r.right() + margin + wd <= screen.right();
    const int aboveY = r.top() - margin - ht;
    const bool fitsAbove = aboveY >= screen.top();
    const bool fitsBelow = r.bottom() + margin + ht <= screen.bottom();
    if (!fitsLeft && !fitsRight && !fitsAbove && !fitsBelow) {
        return QPoint();
    }
    if (!fitsAbove && !fitsBelow) {
        const int y = screen.bottom() - ht + 1;
        const int x = fitsRight ? r.right() + margin : leftX + 1;
        return QPoint(x, y);
    }
    int x = (r.left() + r.right()) / 2 - wd / 2;
    x = std::max(x, screen.left());
    if (x + wd >= screen.right()) {
        x = screen.right() - wd + 1;
    }
    const int y = fitsBelow ? r.bottom() + margin : aboveY + 1;
    return QPoint(x, y);
}
}

/*!
    \class VexoToolTipWidget
    \brief A frameless tool-tip window that shows any widget as its content.

    The content is borrowed: while shown it is the tool tip's child, and when the tool tip hides, is
    destroyed or gets other content, the content goes back to the parent it had. A content without
    parent stays with the tool tip until then (and dies with it). Leaving the tool tip with the mouse,
    deactivating its window, destroying the content or pressing Escape hides it. The panel is the
    style's tool-tip panel, in the palette's tool-tip colours.
*/

/*!
    Creates a hidden tool-tip widget that hides 500 ms after hideLater(), as a child of \a parent.
*/
VexoToolTipWidget::VexoToolTipWidget(QWidget *parent)
    : QWidget(parent)
    , d(std::make_unique<VexoToolTipWidgetPrivate>(this))
{
    d->hideTimer.setSingleShot(true);
    d->hideTimer.setInterval(500);
    connect(&d->hideTimer, &QTimer::timeout, this, &QWidget::hide);
    d->layout = new QVBoxLayout(this);
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
}

/*!
    Destroys the tool tip; the content goes back to its former parent first.
*/
VexoToolTipWidget::~VexoToolTipWidget()
{
    d->returnContent();
    QObject::disconnect(d->activeConnection);
    VexoPrivate::deleteChildren(this);
}

/*!
    Shows \a content in the tool tip at \a pos (global coordinates) for \a window, whose deactivation
    hides it. The point (0, 0) shows nothing.
*/
void VexoToolTipWidget::showAt(const QPoint &pos, QWidget *content, QWindow *window)
{
    d->setContent(content);
    d->show(pos, window);
}

/*!
    Shows \a content in the tool tip next to \a rect (global coordinates): below it, or above it when
    there is no room below, horizontally centred on it and kept inside the screen of \a window (the
    primary screen when \a window is null); when there is room neither above nor below, beside it,
    aligned with the screen's bottom. When it fits nowhere, nothing is shown. The content is limited to
    the screen's size.
*/
void VexoToolTipWidget::showBelow(const QRect &rect, QWidget *content, QWindow *window)
{
    d->setContent(content);
    QScreen *screen = d->screenOf(window);
    const QRect screenRect = screen ? screen->geometry() : QRect();
    if (content && screen) {
        const QMargins margins = d->layout->contentsMargins();
        content->setMaximumSize(screenRect.width() - margins.left() - margins.right(),
                                screenRect.height() - margins.top() - margins.bottom());
    }
    const int margin = style()->pixelMetric(QStyle::PM_ToolTipLabelFrameWidth, nullptr, this);
    d->show(pointBelow(rect, sizeHint(), margin, screenRect), window);
}

/*!
    \property VexoToolTipWidget::hideDelay
    The time in milliseconds between hideLater() and the hide, during which the mouse can enter the
    tool tip to keep it; 500 by default. With a delay below 1 the tool tip hides at once. No signal
    notifies a change.
*/

/*!
    \fn void VexoToolTipWidget::hidden()
    Emitted from the event loop after the tool tip was hidden, once its content has been given back
    to its former parent.
*/

/*!
    The time in milliseconds between hideLater() and the hide; 500 by default.
*/
int VexoToolTipWidget::hideDelay() const
{
    return d->hideTimer.interval();
}

/*!
    Hides the tool tip after hideDelay(), unless the mouse enters it first; at once with a delay below
    1. Does nothing while hidden.
*/
void VexoToolTipWidget::hideLater()
{
    if (!isVisible()) {
        return;
    }
    if (hideDelay() < 1) {
        hide();
    } else {
        d->hideTimer.start();
    }
}

/*!
    Sets the time between hideLater() and the hide to \a delay milliseconds.
*/
void VexoToolTipWidget::setHideDelay(int delay)
{
    d->hideTimer.setInterval(delay);
}

/*!
    Keeps the tool tip while the mouse is on it.
*/
void VexoToolTipWidget::enterEvent(QEnterEvent *)
{
    if (hideDelay() < 1) {
        hide();
    } else {
        d->hideTimer.stop();
    }
}

/*!
    Hides the tool tip.
*/
void VexoToolTipWidget::leaveEvent(QEvent *)
{
    hide();
}

/*!
    Gives the content back and emits hidden() from the event loop.
*/
void VexoToolTipWidget::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    d->hideTimer.stop();
    d->returnContent();
    d->content = nullptr;
    d->contentParent = nullptr;
    QObject::disconnect(d->activeConnection);
    d->transientParent = nullptr;
    QTimer::singleShot(0, this, &VexoToolTipWidget::hidden);
}

/*!
    Paints the style's tool-tip panel.
*/
void VexoToolTipWidget::paintEvent(QPaintEvent *event)
{
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.setClipRegion(event->region());
        QStyleOption option;
        option.initFrom(this);
        style()->drawPrimitive(QStyle::PE_PanelTipLabel, &option, &painter, this);
    }
    QWidget::paintEvent(event);
}

/*!
    Escape hides the tool tip.
*/
void VexoToolTipWidget::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        hide();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}
