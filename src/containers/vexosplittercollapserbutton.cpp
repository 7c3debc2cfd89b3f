#include "vexosplittercollapserbutton.h"

#include "vexolifetime_p.h"
#include "vexowidgets_debug.h"

#include <QEvent>
#include <QPointer>
#include <QSplitter>
#include <QStyleOptionToolButton>
#include <QStylePainter>
#include <QTimeLine>

namespace
{
enum Direction { LeftToRight = 0, RightToLeft, TopToBottom, BottomToTop };

struct ArrowTypes {
    Qt::ArrowType visible;
    Qt::ArrowType notVisible;
};

// Indexed by Direction: the arrow while the child is shown, and while it is collapsed.
const ArrowTypes arrowForDirection[] = {
    {Qt::LeftArrow, Qt::RightArrow},
    {Qt::RightArrow, Qt::LeftArrow},
    {Qt::UpArrow, Qt::DownArrow},
    {Qt::DownArrow, Qt::UpArrow},
};

constexpr int TimeLineDuration = 500;
}

class VexoSplitterCollapserButtonPrivate
{
public:
    explicit VexoSplitterCollapserButtonPrivate(VexoSplitterCollapserButton *owner)
        : q(owner)
        , opacityTimeLine(new QTimeLine(TimeLineDuration, owner))
    {
        opacityTimeLine->setFrameRange(300, 1000);
    }

    bool isVertical() const { return direction >= TopToBottom; }
    bool isFirstHalf() const { return direction == LeftToRight || direction == TopToBottom; }
    void updatePosition();
    void updateArrow();
    void updateOpacity();
    void startTimeLine();

    VexoSplitterCollapserButton *const q;
    QPointer<QSplitter> splitter;
    QPointer<QWidget> childWidget;
    Direction direction = LeftToRight;
    QTimeLine *const opacityTimeLine;
    QList<int> sizeAtCollapse;
};

void VexoSplitterCollapserButtonPrivate::updatePosition()
{
    if (!splitter || !childWidget) {
        return;
    }
    const int handleWidth = splitter->handleWidth();
    const QSize hint = q->sizeHint();
    const bool collapsed = q->isWidgetCollapsed();
    int x = 0;
    int y = 0;
    const QRect rect = childWidget->geometry();
    if (!isVertical()) {
        y = 30;
        // In a right-to-left splitter the first child stands on the right.
        const bool onLeft = isFirstHalf() != (splitter->layoutDirection() == Qt::RightToLeft);
        if (onLeft) {
            x = collapsed ? 0 : rect.right() + handleWidth;
        } else {
            x = (collapsed ? splitter->width() : rect.left()) - handleWidth - hint.width();
        }
    } else {
        x = 30;
        if (isFirstHalf()) {
            y = collapsed ? 0 : rect.bottom() + handleWidth;
        } else {
            y = (collapsed ? splitter->height() : rect.top()) - handleWidth - hint.height();
        }
    }
    q->move(x, y);
}

void VexoSplitterCollapserButtonPrivate::updateArrow()
{
    const ArrowTypes arrows = arrowForDirection[direction];
    Qt::ArrowType type = q->isWidgetCollapsed() ? arrows.notVisible : arrows.visible;
    // Horizontal arrows mirror with the layout, as the panes do.
    if (!isVertical() && splitter && splitter->layoutDirection() == Qt::RightToLeft) {
        type = type == Qt::LeftArrow ? Qt::RightArrow : Qt::LeftArrow;
    }
    q->setArrowType(type);
}

void VexoSplitterCollapserButtonPrivate::startTimeLine()
{
    if (opacityTimeLine->state() == QTimeLine::Running) {
        opacityTimeLine->stop();
    }
    opacityTimeLine->start();
}

void VexoSplitterCollapserButtonPrivate::updateOpacity()
{
    if (!splitter) {
        return;
    }
    const QPoint pos = splitter->mapFromGlobal(QCursor::pos());
    const bool hovered = q->geometry().contains(pos) || q->hasFocus();
    const QTimeLine::Direction wanted = hovered ? QTimeLine::Forward : QTimeLine::Backward;
    opacityTimeLine->setDirection(wanted);
    startTimeLine();
}

/*!
    \class VexoSplitterCollapserButton
    A small arrow button floating on a QSplitter beside one of its children: clicking it (or Space
    while it has focus) collapses the child to size 0, clicking again restores the sizes it had. It
    fades in while the pointer is over it or it has focus. The splitter owns the button.
*/

/*!
    Constructs a collapser for \a childWidget, which must be a child of \a splitter; the button
    becomes a child of the splitter. A child the splitter does not hold is refused with a warning and
    the button does nothing.
*/
VexoSplitterCollapserButton::VexoSplitterCollapserButton(QWidget *childWidget, QSplitter *splitter)
    : QToolButton()
    , d(std::make_unique<VexoSplitterCollapserButtonPrivate>(this))
{
    setObjectName(QStringLiteral("splittercollapser"));
    // Set before the button joins the splitter, which would otherwise take it for one more pane.
    setAttribute(Qt::WA_NoChildEventsForParent);
    setParent(splitter);
    d->splitter = splitter;
    d->childWidget = childWidget;
    connect(d->opacityTimeLine, &QTimeLine::valueChanged, this, [this] {
        update();
    });
    const int index = splitter ? splitter->indexOf(childWidget) : -1;
    if (!childWidget || index < 0) {
        qCWarning(VEXOWIDGETS_LOG) << "VexoSplitterCollapserButton: the widget is not a child of the splitter";
    } else {
        childWidget->installEventFilter(this);
    }
    const bool firstHalf = index < (splitter ? splitter->count() : 0) / 2;
    if (splitter && splitter->orientation() == Qt::Vertical) {
        d->direction = firstHalf ? TopToBottom : BottomToTop;
    } else {
        d->direction = firstHalf ? LeftToRight : RightToLeft;
    }
    connect(this, &QToolButton::clicked, this, &VexoSplitterCollapserButton::slotClicked);
    setAccessibleName(tr("Collapse or restore the pane", "@info:whatsthis"));
    d->updateArrow();
    d->updatePosition();
}

/*!
    Destroys the button; the splitter keeps its current sizes.
*/
VexoSplitterCollapserButton::~VexoSplitterCollapserButton()
{
    VexoPrivate::deleteChildren(this);
}

/*!
    Returns whether the child is collapsed: its width or its height is 0 (true also once it is gone).
*/
bool VexoSplitterCollapserButton::isWidgetCollapsed() const
{
    return !d->childWidget || d->childWidget->width() == 0 || d->childWidget->height() == 0;
}

/*!
    Returns three quarters of a scroll bar's extent across the splitter and 2.4 extents along it.
*/
QSize VexoSplitterCollapserButton::sizeHint() const
{
    QStyleOption option;
    option.initFrom(this);
    const int extent = style()->pixelMetric(QStyle::PM_ScrollBarExtent, &option, this);
    QSize size(extent * 3 / 4, extent * 240 / 100);
    if (d->isVertical()) {
        size.transpose();
    }
    return size;
}

/*!
    Collapses the child; nothing when it is collapsed already.
*/
void VexoSplitterCollapserButton::collapse()
{
    if (!isWidgetCollapsed()) {
        slotClicked();
    }
}

/*!
    Restores the child to the sizes saved at the last collapse, or to its size hint when it was
    collapsed otherwise (by dragging the handle); nothing when it is not collapsed.
*/
void VexoSplitterCollapserButton::restore()
{
    if (isWidgetCollapsed()) {
        slotClicked();
    }
}

/*!
    Collapses (\a collapsed true) or restores the child; nothing when it already is in that state.
*/
void VexoSplitterCollapserButton::setCollapsed(bool collapsed)
{
    if (collapsed != isWidgetCollapsed()) {
        slotClicked();
    }
}

/*!
    Collapses the child, saving the splitter's sizes, or restores it to the saved sizes (its size
    hint when none were saved), and fades the button out.
*/
void VexoSplitterCollapserButton::slotClicked()
{
    if (!d->splitter || !d->childWidget) {
        return;
    }
    QList<int> sizes = d->splitter->sizes();
    const int index = d->splitter->indexOf(d->childWidget);
    if (index < 0 || index >= sizes.count()) {
        qCWarning(VEXOWIDGETS_LOG) << "VexoSplitterCollapserButton: the widget is not a child of the splitter";
        return;
    }
    if (!isWidgetCollapsed()) {
        d->sizeAtCollapse = sizes;
        sizes[index] = 0;
    } else if (d->sizeAtCollapse.count() == sizes.count()) {
        sizes = d->sizeAtCollapse;
    } else {
        const QSize hint = d->childWidget->sizeHint();
        sizes[index] = d->isVertical() ? hint.height() : hint.width();
    }
    d->splitter->setSizes(sizes);
    d->opacityTimeLine->setDirection(QTimeLine::Backward);
    d->startTimeLine();
}

/*!
    Follows the child's moves, resizes, shows and hides: the button keeps its place beside the child
    and its arrow points the way a click would move the handle. The events go on to the child.
*/
bool VexoSplitterCollapserButton::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == d->childWidget) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
            d->updatePosition();
            d->updateOpacity();
            d->updateArrow();
            break;
        default:
            break;
        }
    }
    return QToolButton::eventFilter(watched, event);
}

/*!
    Fades the button in.
*/
void VexoSplitterCollapserButton::enterEvent(QEnterEvent *event)
{
    Q_UNUSED(event)
    d->updateOpacity();
}

/*!
    Fades the button out.
*/
void VexoSplitterCollapserButton::leaveEvent(QEvent *event)
{
    Q_UNUSED(event)
    d->updateOpacity();
}

/*!
    Places the button and starts its fade when it shows.
*/
void VexoSplitterCollapserButton::showEvent(QShowEvent *event)
{
    Q_UNUSED(event)
    d->updatePosition();
    d->updateArrow();
    d->updateOpacity();
}

/*!
    Paints half a tool-button panel, so the button looks attached to the splitter handle, and the
    arrow, at the opacity of the fade (0.3 to 1). Colours come from the style and palette.
*/
void VexoSplitterCollapserButton::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QStylePainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setOpacity(d->opacityTimeLine->currentFrame() / 1000.0);

    QStyleOptionToolButton option;
    initStyleOption(&option);
    QStyleOptionToolButton panel = option;
    const bool onLeft = d->isFirstHalf() != (!d->isVertical() && layoutDirection() == Qt::RightToLeft);
    if (!d->isVertical()) {
        if (onLeft) {
            panel.rect.setLeft(-width());
        } else {
            panel.rect.setWidth(width() * 2);
        }
    } else {
        if (d->isFirstHalf()) {
            panel.rect.setTop(-height());
        } else {
            panel.rect.setHeight(height() * 2);
        }
    }
    painter.drawPrimitive(QStyle::PE_PanelButtonTool, panel);
    painter.drawControl(QStyle::CE_ToolButtonLabel, option);
}
