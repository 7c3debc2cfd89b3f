#include "vexocollapsiblegroupbox.h"
#include "vexolifetime_p.h"
#include "vexowidgets_debug.h"

#include <QKeyEvent>
#include <QLayout>
#include <QMap>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QShortcutEvent>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTimeLine>

class VexoCollapsibleGroupBoxPrivate
{
public:
    explicit VexoCollapsibleGroupBoxPrivate(VexoCollapsibleGroupBox *owner)
        : q(owner)
        , animation(new QTimeLine(500, owner))
    {
    }

    void recalculateHeaderSize();
    QSize contentSize() const;
    QRect headerRect() const;
    void applyFocusPolicies(bool expanded);
    void setHeaderContainsMouse(bool contains);

    VexoCollapsibleGroupBox *const q;
    QTimeLine *const animation;
    QString title;
    bool expanded = false;
    bool headerContainsMouse = false;
    QSize headerSize = QSize(-1, -1);
    int shortcutId = 0;
    // Keyed by QObject, because a child that is being destroyed is no QWidget any more when it leaves.
    QMap<const QObject *, Qt::FocusPolicy> focusPolicies;
};

void VexoCollapsibleGroupBoxPrivate::recalculateHeaderSize()
{
    QStyleOption option;
    option.initFrom(q);
    QStyle *style = q->style();
    const QSize textSize =
        style->itemTextRect(option.fontMetrics, QRect(), Qt::TextShowMnemonic, false, title).size();
    headerSize = style->sizeFromContents(QStyle::CT_CheckBox, &option, textSize, q);
    // Children start below the header and are indented by one indicator, on the side the arrow is on.
    const int indent = style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, q);
    if (q->layoutDirection() == Qt::RightToLeft) {
        q->setContentsMargins(0, headerSize.height(), indent, 0);
    } else {
        q->setContentsMargins(indent, headerSize.height(), 0, 0);
    }
}

// What the box adds below its header when expanded. The top margin is the header itself, so it is
// left out here and counted once by the callers.
QSize VexoCollapsibleGroupBoxPrivate::contentSize() const
{
    const QLayout *layout = q->layout();
    if (!layout) {
        return QSize(0, 0);
    }
    const QMargins margins = q->contentsMargins();
    return layout->sizeHint() + QSize(margins.left() + margins.right(), margins.bottom());
}

QRect VexoCollapsibleGroupBoxPrivate::headerRect() const
{
    return QRect(0, 0, q->width(), headerSize.height());
}

/*
    Collapsed, no child may take focus: saving a policy before clearing it means each child gets back
    what it had, even when it was added or changed while the box was expanded.
*/
void VexoCollapsibleGroupBoxPrivate::applyFocusPolicies(bool expanded)
{
    const QList<QWidget *> children = q->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget *child : children) {
        if (expanded) {
            const auto saved = focusPolicies.constFind(child);
            if (saved != focusPolicies.constEnd()) {
                child->setFocusPolicy(saved.value());
            }
        } else {
            if (child->focusPolicy() != Qt::NoFocus || !focusPolicies.contains(child)) {
                focusPolicies.insert(child, child->focusPolicy());
            }
            child->setFocusPolicy(Qt::NoFocus);
        }
    }
}

void VexoCollapsibleGroupBoxPrivate::setHeaderContainsMouse(bool contains)
{
    if (headerContainsMouse == contains) {
        return;
    }
    headerContainsMouse = contains;
    q->update();
}

/*!
    \class VexoCollapsibleGroupBox
    A container with a clickable header, an arrow and a title, that shows its layout only while
    expanded and animates its height between the two states. Collapsed, its children leave the focus
    chain; they get their own focus policies back on expanding. The box starts collapsed. Return,
    Enter, Space, a click on the header and the title's mnemonic toggle it.
*/
/*!
    Constructs a collapsed box without a title. Give it a layout with the content; the box takes Tab
    focus and its height follows the layout.
*/
VexoCollapsibleGroupBox::VexoCollapsibleGroupBox(QWidget *parent)
    : QWidget(parent)
    , d(std::make_unique<VexoCollapsibleGroupBoxPrivate>(this))
{
    connect(d->animation, &QTimeLine::valueChanged, this, [this](qreal value) {
        setFixedHeight(int(d->headerSize.height() + value * d->contentSize().height()));
    });
    connect(d->animation, &QTimeLine::finished, this, [this] {
        d->applyFocusPolicies(d->expanded);
    });

    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    setFocusPolicy(Qt::TabFocus);
    setMouseTracking(true);
    d->recalculateHeaderSize();
}

/*!
    Destroys the box together with its children.
*/
VexoCollapsibleGroupBox::~VexoCollapsibleGroupBox()
{
    VexoPrivate::deleteChildren(this);
}

/*!
    \property VexoCollapsibleGroupBox::title
    The text of the header; an "&" marks the mnemonic that toggles the box. Empty by default; every
    setTitle() call notifies titleChanged().
*/

/*!
    \property VexoCollapsibleGroupBox::expanded
    Whether the box shows its content. \c false by default; changes are notified by
    expandedChanged() when they start, before the animation.
*/

/*!
    \fn void VexoCollapsibleGroupBox::titleChanged()
    Emitted when the title is set, even to the same text.
*/

/*!
    \fn void VexoCollapsibleGroupBox::expandedChanged()
    Emitted when the box starts to expand or to collapse.
*/

/*!
    Sets the header's title. An "&" in it marks a mnemonic that toggles the box from anywhere in its
    window; a new title replaces the previous mnemonic.
*/
void VexoCollapsibleGroupBox::setTitle(const QString &title)
{
    d->title = title;
    d->recalculateHeaderSize();
    update();
    updateGeometry();
    if (d->shortcutId != 0) {
        releaseShortcut(d->shortcutId);
    }
    d->shortcutId = grabShortcut(QKeySequence::mnemonic(title), Qt::WindowShortcut);
#if QT_CONFIG(accessibility)
    setAccessibleName(title);
#endif
    Q_EMIT titleChanged();
}

/*!
    Returns the header's title, with its "&" marks; empty by default.
*/
QString VexoCollapsibleGroupBox::title() const
{
    return d->title;
}

/*!
    Expands or collapses the box, animating its height over the style's animation duration (at least
    one millisecond, so the end of the animation always runs).
*/
void VexoCollapsibleGroupBox::setExpanded(bool expanded)
{
    if (d->expanded == expanded) {
        return;
    }
    d->expanded = expanded;
    Q_EMIT expandedChanged();
    d->applyFocusPolicies(expanded);

    d->animation->setDirection(expanded ? QTimeLine::Forward : QTimeLine::Backward);
    d->animation->setDuration(qMax(1, style()->styleHint(QStyle::SH_Widget_Animation_Duration)));
    d->animation->stop();
    if (expanded) {
        setFixedHeight(d->headerSize.height());
    }
    d->animation->start();
}

/*!
    Returns whether the box is expanded, or is animating towards expanded; \c false by default.
*/
bool VexoCollapsibleGroupBox::isExpanded() const
{
    return d->expanded;
}

/*!
    \reimp
    The layout's width; the height of the header alone while collapsed, of header and layout while
    expanded.
*/
QSize VexoCollapsibleGroupBox::sizeHint() const
{
    const QSize content = d->contentSize();
    return QSize(content.width(), d->expanded ? content.height() + d->headerSize.height() : d->headerSize.height());
}

/*!
    \reimp
    Wide enough for the header and the layout, high enough for the header.
*/
QSize VexoCollapsibleGroupBox::minimumSizeHint() const
{
    return QSize(qMax(d->contentSize().width(), d->headerSize.width()), d->headerSize.height());
}

/*!
    Expands a collapsed box and collapses an expanded one.
*/
void VexoCollapsibleGroupBox::toggle()
{
    setExpanded(!d->expanded);
}

/*!
    Expands the box; does nothing when it is expanded already.
*/
void VexoCollapsibleGroupBox::expand()
{
    setExpanded(true);
}

/*!
    Collapses the box; does nothing when it is collapsed already.
*/
void VexoCollapsibleGroupBox::collapse()
{
    setExpanded(false);
}

/*!
    \reimp
    Also follows style, font and direction changes of the header, handles the title's mnemonic and
    takes the focus away from children added while the box is collapsed.
*/
bool VexoCollapsibleGroupBox::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::StyleChange:
    case QEvent::FontChange:
    case QEvent::LayoutDirectionChange:
        d->recalculateHeaderSize();
        break;
    case QEvent::Shortcut:
        if (static_cast<QShortcutEvent *>(event)->shortcutId() == d->shortcutId) {
            toggle();
            return true;
        }
        break;
    case QEvent::ChildAdded: {
        QObject *child = static_cast<QChildEvent *>(event)->child();
        if (child->isWidgetType()) {
            // The child is still being constructed, so its own focus policy is not set yet. The
            // child may die or move elsewhere before the call runs.
            const QPointer<QWidget> widget = static_cast<QWidget *>(child);
            QMetaObject::invokeMethod(
                this,
                [this, widget] {
                    if (widget && widget->parentWidget() == this) {
                        overrideFocusPolicyOf(widget);
                    }
                },
                Qt::QueuedConnection);
        }
        break;
    }
    case QEvent::ChildRemoved:
        d->focusPolicies.remove(static_cast<QChildEvent *>(event)->child());
        break;
    case QEvent::LayoutRequest:
        if (d->animation->state() == QTimeLine::NotRunning) {
            setFixedHeight(sizeHint().height());
        }
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

/*!
    \reimp
    Paints the header: an arrow (down when expanded, pointing towards the reading direction when
    collapsed) and the title.
*/
void VexoCollapsibleGroupBox::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    QStyleOptionButton option;
    option.initFrom(this);
    option.rect = d->headerRect();
    option.text = d->title;
    if (d->headerContainsMouse) {
        option.state |= QStyle::State_MouseOver;
    }

    QStyleOptionButton indicator = option;
    indicator.rect = style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, this);
    QStyle::PrimitiveElement arrow = QStyle::PE_IndicatorArrowDown;
    if (!d->expanded) {
        arrow = layoutDirection() == Qt::RightToLeft ? QStyle::PE_IndicatorArrowLeft : QStyle::PE_IndicatorArrowRight;
    }
    style()->drawPrimitive(arrow, &indicator, &painter, this);

    QStyleOptionButton label = option;
    label.rect = style()->subElementRect(QStyle::SE_CheckBoxContents, &option, this);
    style()->drawControl(QStyle::CE_CheckBoxLabel, &label, &painter, this);
}

/*!
    \reimp
    Keeps the layout at its full height while the box animates, so the content is uncovered rather
    than squeezed.
*/
void VexoCollapsibleGroupBox::resizeEvent(QResizeEvent *event)
{
    // The layout keeps its full height while the box animates, so the children are uncovered rather
    // than squeezed.
    if (QLayout *layout = this->layout()) {
        const QMargins margins = contentsMargins();
        layout->setGeometry(QRect(QPoint(margins.left(), margins.top()),
                                  QPoint(width() - 1 - margins.right(),
                                         margins.top() + layout->sizeHint().height() - 1)));
    }
    QWidget::resizeEvent(event);
}

/*!
    \reimp
    A press on the header toggles the box.
*/
void VexoCollapsibleGroupBox::mousePressEvent(QMouseEvent *event)
{
    if (d->headerRect().contains(event->position().toPoint())) {
        toggle();
    }
    event->accept();
}

/*!
    \reimp
    Highlights the header while the mouse is over it.
*/
void VexoCollapsibleGroupBox::mouseMoveEvent(QMouseEvent *event)
{
    d->setHeaderContainsMouse(d->headerRect().contains(event->position().toPoint()));
    QWidget::mouseMoveEvent(event);
}

/*!
    \reimp
    Drops the header's hover highlight.
*/
void VexoCollapsibleGroupBox::leaveEvent(QEvent *event)
{
    d->setHeaderContainsMouse(false);
    QWidget::leaveEvent(event);
}

/*!
    Return, Enter and Space toggle the box while it has focus. Every other key, and keys that reach
    the box from a focused child, travel on to the window, so Escape still closes a dialog.
*/
void VexoCollapsibleGroupBox::keyPressEvent(QKeyEvent *event)
{
    if (hasFocus()) {
        switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            toggle();
            event->accept();
            return;
        default:
            break;
        }
    }
    event->ignore();
}

/*!
    Remembers the focus policy of a newly added child, and takes it away while the box is collapsed.
*/
void VexoCollapsibleGroupBox::overrideFocusPolicyOf(QWidget *widget)
{
    // Reachable by name through the meta-object system, so it may be handed anything.
    if (!widget) {
        qCWarning(VEXOWIDGETS_LOG) << "VexoCollapsibleGroupBox::overrideFocusPolicyOf: refusing a null widget";
        return;
    }
    if (!d->focusPolicies.contains(widget) || widget->focusPolicy() != Qt::NoFocus) {
        d->focusPolicies.insert(widget, widget->focusPolicy());
    }
    if (!d->expanded) {
        widget->setFocusPolicy(Qt::NoFocus);
    }
}
