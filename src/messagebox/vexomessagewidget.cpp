#include "vexomessagewidget.h"
#include "vexolifetime_p.h"
#include "vexowidgets_debug.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIconEngine>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QTimeLine>
#include <QToolButton>

namespace
{
// The close mark drawn in the bar's own text colour, so it stays as readable as the text on any
// palette; the style's close icon is a fixed dark picture that vanishes on a dark background.
class CloseIconEngine : public QIconEngine
{
public:
    explicit CloseIconEngine(const QColor &color)
        : m_color(color)
    {
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State) override
    {
        QColor color = m_color;
        if (mode == QIcon::Disabled) {
            color.setAlphaF(0.4f);
        }
        const qreal side = qMin(rect.width(), rect.height());
        const qreal inset = side * 0.25;
        const QRectF mark(rect.x() + (rect.width() - side) / 2 + inset, rect.y() + (rect.height() - side) / 2 + inset,
                          side - 2 * inset, side - 2 * inset);
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(QPen(color, qMax(qreal(1.5), side / 9), Qt::SolidLine, Qt::RoundCap));
        painter->drawLine(mark.topLeft(), mark.bottomRight());
        painter->drawLine(mark.topRight(), mark.bottomLeft());
        painter->restore();
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        QPixmap pixmap(size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        return pixmap;
    }

    QIconEngine *clone() const override
    {
        return new CloseIconEngine(m_color);
    }

private:
    const QColor m_color;
};
}

class VexoMessageWidgetPrivate
{
public:
    explicit VexoMessageWidgetPrivate(VexoMessageWidget *owner)
        : q(owner)
    {
    }

    void init();
    void createLayout();
    void applyPalette();
    int bestContentHeight() const;
    void animationStep(qreal value);
    void animationFinished();
    void renderIcon();

    VexoMessageWidget *const q;
    QLabel *iconLabel = nullptr;
    QLabel *textLabel = nullptr;
    QToolButton *closeButton = nullptr;
    QAction *closeAction = nullptr;
    QTimeLine *timeLine = nullptr;
    QIcon icon;
    bool ignoreShowEventDoingAnimatedShow = false;
    VexoMessageWidget::MessageType messageType = VexoMessageWidget::Information;
    VexoMessageWidget::Position position = VexoMessageWidget::Inline;
    bool wordWrap = false;
    QList<QToolButton *> buttons;
    bool settingPalette = false;
    bool closeButtonVisible = true;
    bool tearingDown = false;
};

void VexoMessageWidgetPrivate::init()
{
    timeLine = new QTimeLine(500, q);
    QObject::connect(timeLine, &QTimeLine::valueChanged, q, [this](qreal value) {
        animationStep(value);
    });
    QObject::connect(timeLine, &QTimeLine::finished, q, [this] {
        animationFinished();
    });

    iconLabel = new QLabel(q);
    iconLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    iconLabel->hide();

    textLabel = new QLabel(q);
    textLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    textLabel->setTextInteractionFlags(Qt::TextBrowserInteraction);
    QObject::connect(textLabel, &QLabel::linkActivated, q, &VexoMessageWidget::linkActivated);
    QObject::connect(textLabel, &QLabel::linkHovered, q, &VexoMessageWidget::linkHovered);

    closeAction = new QAction(q);
    closeAction->setText(QCoreApplication::translate("VexoMessageWidget", "&Close", "@action:button"));
    const QString closeTip = QCoreApplication::translate("VexoMessageWidget", "Close message", "@info:tooltip");
    closeAction->setToolTip(closeTip);
    QObject::connect(closeAction, &QAction::triggered, q, &VexoMessageWidget::animatedHide);

    closeButton = new QToolButton(q);
    closeButton->setObjectName(QStringLiteral("closeButton"));
    closeButton->setAutoRaise(true);
    closeButton->setDefaultAction(closeAction);
    // The button shows only its icon, so assistive technology gets the words.
    closeButton->setAccessibleName(closeTip);

    applyPalette();
}

void VexoMessageWidgetPrivate::createLayout()
{
    if (tearingDown) {
        return;
    }
    delete q->layout();

    // The old buttons may be in the middle of delivering their own click (an action's handler that
    // removes actions rebuilds the layout from inside it), so they go away later, out of sight.
    for (QToolButton *button : std::as_const(buttons)) {
        button->hide();
        button->deleteLater();
    }
    buttons.clear();

    const QList<QAction *> actions = q->actions();
    QWidget *previous = textLabel;
    for (QAction *action : actions) {
        auto *button = new QToolButton(q);
        button->setDefaultAction(action);
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        QWidget::setTabOrder(previous, button);
        previous = button;
        buttons.append(button);
    }

    closeButton->setAutoRaise(buttons.isEmpty());

    QLayout *layout = nullptr;
    if (wordWrap) {
        auto *grid = new QGridLayout(q);
        grid->addWidget(iconLabel, 0, 0, 1, 1, Qt::AlignCenter);
        grid->addWidget(textLabel, 0, 1);
        if (buttons.isEmpty()) {
            grid->addWidget(closeButton, 0, 2, 1, 1, Qt::AlignHCenter | Qt::AlignTop);
        } else {
            auto *buttonLayout = new QHBoxLayout;
            buttonLayout->addStretch();
            for (QToolButton *button : std::as_const(buttons)) {
                // Shown at once, so that the height below already counts them.
                button->show();
                buttonLayout->addWidget(button);
            }
            buttonLayout->addWidget(closeButton);
            grid->addLayout(buttonLayout, 1, 0, 1, 2);
        }
        layout = grid;
    } else {
        auto *row = new QHBoxLayout(q);
        row->addWidget(iconLabel, 0, Qt::AlignVCenter);
        row->addWidget(textLabel);
        for (QToolButton *button : std::as_const(buttons)) {
            button->show();
            row->addWidget(button, 0, Qt::AlignTop);
        }
        row->addWidget(closeButton, 0, Qt::AlignTop);
        layout = row;
    }
    layout->setContentsMargins(layout->contentsMargins() + QMargins(2, 2, 2, 2));

    if (q->isVisible()) {
        q->setFixedHeight(q->sizeHint().height());
    }
    q->updateGeometry();
}

static QColor messageColor(VexoMessageWidget::MessageType type)
{
    switch (type) {
    case VexoMessageWidget::Positive:
        return QColor(39, 174, 96);
    case VexoMessageWidget::Information:
        return QColor(61, 174, 233);
    case VexoMessageWidget::Warning:
        return QColor(246, 116, 0);
    case VexoMessageWidget::Error:
        return QColor(218, 68, 83);
    }
    return QColor(61, 174, 233);
}

static QPalette parentPalette(const QWidget *widget)
{
    return widget->parentWidget() ? widget->parentWidget()->palette() : QApplication::palette();
}

void VexoMessageWidgetPrivate::applyPalette()
{
    QPalette palette = q->palette();
    palette.setColor(QPalette::Window, messageColor(messageType));
    // The text stays readable on the tinted fill because the fill is mostly the parent's background.
    palette.setColor(QPalette::WindowText, parentPalette(q).color(QPalette::WindowText));
    settingPalette = true;
    q->setPalette(palette);
    settingPalette = false;
    iconLabel->setPalette(palette);
    textLabel->setPalette(palette);
    if (closeAction) {
        closeAction->setIcon(QIcon(new CloseIconEngine(palette.color(QPalette::WindowText))));
    }
    renderIcon();
    q->update();
}

void VexoMessageWidgetPrivate::renderIcon()
{
    if (icon.isNull()) {
        iconLabel->hide();
        return;
    }
    const int size = q->style()->pixelMetric(QStyle::PM_ToolBarIconSize, nullptr, q);
    iconLabel->setPixmap(icon.pixmap(QSize(size, size), q->devicePixelRatioF()));
    iconLabel->show();
}

int VexoMessageWidgetPrivate::bestContentHeight() const
{
    const int height = q->heightForWidth(q->width());
    return height == -1 ? q->sizeHint().height() : height;
}

void VexoMessageWidgetPrivate::animationStep(qreal value)
{
    // Full height halfway through, while the opacity keeps fading in until the end.
    q->setFixedHeight(int(qMin(value * 2, qreal(1)) * bestContentHeight()));
    q->update();
}

void VexoMessageWidgetPrivate::animationFinished()
{
    if (timeLine->direction() == QTimeLine::Forward) {
        q->resize(q->width(), bestContentHeight());
        Q_EMIT q->showAnimationFinished();
    } else {
        q->hide();
        Q_EMIT q->hideAnimationFinished();
    }
}

/*!
    \class VexoMessageWidget
    An inline message bar: a tinted, rounded panel with an icon, a text with links, optional action
    buttons and a close button, meant to sit in a window's layout. animatedShow() and animatedHide()
    slide it open and closed; the colour tells the message type. Each action added to the widget gets
    a tool button; the close button hides the bar with the animation.
*/
/*!
    \enum VexoMessageWidget::MessageType

    What the message is about; it sets the colour of the border and the tint of the fill.

    \value Positive Something went well (green).
    \value Information A neutral note (blue); the default.
    \value Warning Something that deserves attention (orange).
    \value Error Something that failed (red).
*/

/*!
    \enum VexoMessageWidget::Position

    Where the widget sits, which decides how it is framed.

    \value Inline Inside the content, with a rounded border all around; the default.
    \value Header Across the top of a view, with one line along its lower edge.
    \value Footer Across the bottom of a view, with one line along its upper edge.
*/

/*!
    \property VexoMessageWidget::text

    The message, shown as textFormat says; links in it emit linkActivated() and linkHovered().
    Empty by default. Changes emit textChanged().
*/

/*!
    \property VexoMessageWidget::textFormat

    How text is read: plain, rich or, by default, Qt::AutoText, which guesses. Changes emit
    textFormatChanged().
*/

/*!
    \property VexoMessageWidget::wordWrap

    Whether the text breaks into lines; the widget's height then follows its width and the action
    buttons move to a row under the text. Default false. Changes emit wordWrapChanged().
*/

/*!
    \property VexoMessageWidget::closeButtonVisible

    Whether the widget offers its close button, which hides it with the animation. Default true.
    Changes emit closeButtonVisibleChanged().
*/

/*!
    \property VexoMessageWidget::messageType

    The kind of message, shown by the colour. Default Information. Changes emit
    messageTypeChanged().
*/

/*!
    \property VexoMessageWidget::icon

    The icon left of the text, at the tool-bar icon size; a null icon (the default) shows none.
    Setting a different icon emits iconChanged().
*/

/*!
    \property VexoMessageWidget::position

    Where the widget sits and so how it is framed. Default Inline. Changes emit positionChanged().
*/

/*!
    \fn void VexoMessageWidget::linkActivated(const QString &contents)

    Emitted when the user activates a link in the text, with the link's target in \a contents.
*/

/*!
    \fn void VexoMessageWidget::linkHovered(const QString &contents)

    Emitted when the pointer moves onto a link in the text, with its target in \a contents, and with
    an empty string when it leaves.
*/

/*!
    \fn void VexoMessageWidget::hideAnimationFinished()

    Emitted when animatedHide() is done and the widget is hidden, also when there was nothing to
    animate, and when animatedShow() cuts a running hide short.
*/

/*!
    \fn void VexoMessageWidget::showAnimationFinished()

    Emitted when animatedShow() is done and the widget has its full height, also when there was
    nothing to animate, and when animatedHide() cuts a running show short.
*/

/*!
    \fn void VexoMessageWidget::textChanged(const QString &text)

    Emitted with the new \a text when the text property changes.
*/

/*!
    \fn void VexoMessageWidget::textFormatChanged(Qt::TextFormat textFormat)

    Emitted with the new \a textFormat when the textFormat property changes.
*/

/*!
    \fn void VexoMessageWidget::wordWrapChanged(bool wordWrap)

    Emitted with the new \a wordWrap when the wordWrap property changes.
*/

/*!
    \fn void VexoMessageWidget::closeButtonVisibleChanged(bool visible)

    Emitted with the new \a visible when the closeButtonVisible property changes.
*/

/*!
    \fn void VexoMessageWidget::messageTypeChanged(VexoMessageWidget::MessageType type)

    Emitted with the new \a type when the messageType property changes.
*/

/*!
    \fn void VexoMessageWidget::iconChanged(const QIcon &icon)

    Emitted with the new \a icon when a different icon is set.
*/

/*!
    \fn void VexoMessageWidget::positionChanged(VexoMessageWidget::Position position)

    Emitted with the new \a position when the position property changes.
*/

/*!
    Creates an empty information message, a child of \a parent, with a close button and no icon.
*/
VexoMessageWidget::VexoMessageWidget(QWidget *parent)
    : QFrame(parent)
    , d(std::make_unique<VexoMessageWidgetPrivate>(this))
{
    d->init();
}

/*!
    Creates an information message showing \a text, a child of \a parent; no textChanged() is
    emitted.
*/
VexoMessageWidget::VexoMessageWidget(const QString &text, QWidget *parent)
    : VexoMessageWidget(parent)
{
    d->textLabel->setText(text);
    updateGeometry();
}

VexoMessageWidget::~VexoMessageWidget()
{
    // Actions that are our children leave us one by one as they die; the layouts they would ask for
    // are not built for a widget that goes, whose parent may already be half destroyed.
    d->tearingDown = true;
    VexoPrivate::deleteChildren(this);
}

/*!
    Returns the message text; see the text property.
*/
QString VexoMessageWidget::text() const
{
    return d->textLabel->text();
}

/*!
    Shows \a text as the message and emits textChanged() if it differs.
*/
void VexoMessageWidget::setText(const QString &text)
{
    if (d->textLabel->text() == text) {
        return;
    }
    d->textLabel->setText(text);
    updateGeometry();
    Q_EMIT textChanged(text);
}

/*!
    Returns how the text is read; see the textFormat property.
*/
Qt::TextFormat VexoMessageWidget::textFormat() const
{
    return d->textLabel->textFormat();
}

/*!
    Reads the text as \a textFormat from now on and emits textFormatChanged() if it differs.
*/
void VexoMessageWidget::setTextFormat(Qt::TextFormat textFormat)
{
    if (d->textLabel->textFormat() == textFormat) {
        return;
    }
    d->textLabel->setTextFormat(textFormat);
    Q_EMIT textFormatChanged(textFormat);
}

/*!
    Returns whether the text breaks into lines; see the wordWrap property.
*/
bool VexoMessageWidget::wordWrap() const
{
    return d->wordWrap;
}

/*!
    With word wrap the text breaks into lines, the widget's height follows its width, and action
    buttons move to a row of their own under the text.
*/
void VexoMessageWidget::setWordWrap(bool wordWrap)
{
    if (d->wordWrap == wordWrap) {
        return;
    }
    d->wordWrap = wordWrap;
    d->textLabel->setWordWrap(wordWrap);
    QSizePolicy policy = sizePolicy();
    policy.setHeightForWidth(wordWrap);
    setSizePolicy(policy);
    d->createLayout();
    if (wordWrap) {
        setMinimumHeight(0);
    }
    Q_EMIT wordWrapChanged(wordWrap);
}

/*!
    Whether the widget offers its close button; the setting, also while the widget itself is hidden.
    Default true.
*/
bool VexoMessageWidget::isCloseButtonVisible() const
{
    return d->closeButtonVisible;
}

/*!
    Shows or hides the close button and emits closeButtonVisibleChanged() if the setting changes.
*/
void VexoMessageWidget::setCloseButtonVisible(bool visible)
{
    if (d->closeButtonVisible == visible) {
        return;
    }
    d->closeButtonVisible = visible;
    d->closeButton->setVisible(visible);
    updateGeometry();
    Q_EMIT closeButtonVisibleChanged(visible);
}

/*!
    Returns the kind of message; see the messageType property.
*/
VexoMessageWidget::MessageType VexoMessageWidget::messageType() const
{
    return d->messageType;
}

/*!
    Gives the widget the colour of \a type and emits messageTypeChanged() if it differs.
*/
void VexoMessageWidget::setMessageType(MessageType type)
{
    if (d->messageType == type) {
        return;
    }
    d->messageType = type;
    d->applyPalette();
    Q_EMIT messageTypeChanged(type);
}

/*!
    Returns the icon shown left of the text, null when there is none.
*/
QIcon VexoMessageWidget::icon() const
{
    return d->icon;
}

/*!
    Shows \a icon at the tool-bar icon size left of the text; a null icon hides the icon.
*/
void VexoMessageWidget::setIcon(const QIcon &icon)
{
    const bool changed = d->icon.cacheKey() != icon.cacheKey();
    d->icon = icon;
    d->renderIcon();
    if (changed) {
        Q_EMIT iconChanged(icon);
    }
}

/*!
    Returns where the widget sits; see the position property.
*/
VexoMessageWidget::Position VexoMessageWidget::position() const
{
    return d->position;
}

/*!
    Inline draws a rounded border all around; Header and Footer fill the whole width and draw one line
    towards the content they sit above or below.
*/
void VexoMessageWidget::setPosition(Position position)
{
    if (d->position == position) {
        return;
    }
    d->position = position;
    updateGeometry();
    update();
    Q_EMIT positionChanged(position);
}

/*!
    Adds \a action and gives it a tool button. Qt's other addAction overloads give buttons as well.
    A null action is refused with a warning.
*/
// Only forwards, since the action events rebuild the layout; it stays so the exported interface does.
void VexoMessageWidget::addAction(QAction *action)
{
    if (!action) {
        qCWarning(VEXOWIDGETS_LOG) << "VexoMessageWidget::addAction: refusing a null action";
        return;
    }
    QFrame::addAction(action);
}

/*!
    Removes \a action and its button. A null action is refused with a warning.
*/
// Only forwards, for the same reason as addAction.
void VexoMessageWidget::removeAction(QAction *action)
{
    if (!action) {
        qCWarning(VEXOWIDGETS_LOG) << "VexoMessageWidget::removeAction: refusing a null action";
        return;
    }
    QFrame::removeAction(action);
}

/*!
    Removes every action and its button. The actions are not deleted.
*/
void VexoMessageWidget::clearActions()
{
    const QList<QAction *> actions = this->actions();
    for (QAction *action : actions) {
        removeAction(action);
    }
    d->createLayout();
}

/*!
    Returns whether animatedHide() is still shrinking the widget.
*/
bool VexoMessageWidget::isHideAnimationRunning() const
{
    return d->timeLine->direction() == QTimeLine::Backward && d->timeLine->state() == QTimeLine::Running;
}

/*!
    Returns whether animatedShow() is still growing the widget.
*/
bool VexoMessageWidget::isShowAnimationRunning() const
{
    return d->timeLine->direction() == QTimeLine::Forward && d->timeLine->state() == QTimeLine::Running;
}

/*!
    \reimp

    Polishes the widget first, so the hint already counts the layout and the style's metrics.
*/
QSize VexoMessageWidget::sizeHint() const
{
    ensurePolished();
    return QFrame::sizeHint();
}

/*!
    \reimp

    Polishes the widget first, as sizeHint() does.
*/
QSize VexoMessageWidget::minimumSizeHint() const
{
    ensurePolished();
    return QFrame::minimumSizeHint();
}

/*!
    \reimp

    Polishes the widget first, as sizeHint() does; with word wrap the height follows \a width.
*/
int VexoMessageWidget::heightForWidth(int width) const
{
    ensurePolished();
    return QFrame::heightForWidth(width);
}

/*!
    Shows the widget, growing it from nothing to its height while it fades in. Without widget
    animations in the style, or inside a hidden parent, it just shows. showAnimationFinished() is
    emitted in every case, at once when there is nothing to animate.
*/
void VexoMessageWidget::animatedShow()
{
    if (isHideAnimationRunning()) {
        d->timeLine->stop();
        Q_EMIT hideAnimationFinished();
    }
    if (!style()->styleHint(QStyle::SH_Widget_Animate, nullptr, this)
        || (parentWidget() && !parentWidget()->isVisible())) {
        show();
        Q_EMIT showAnimationFinished();
        return;
    }
    if (isVisible() && d->timeLine->state() == QTimeLine::NotRunning && height() == d->bestContentHeight()) {
        Q_EMIT showAnimationFinished();
        return;
    }
    d->ignoreShowEventDoingAnimatedShow = true;
    show();
    d->ignoreShowEventDoingAnimatedShow = false;
    setFixedHeight(0);
    d->timeLine->setDirection(QTimeLine::Forward);
    if (d->timeLine->state() == QTimeLine::NotRunning) {
        d->timeLine->start();
    }
}

/*!
    Hides the widget, shrinking and fading it out. Without widget animations in the style, or when it
    is not visible, it just hides. hideAnimationFinished() is emitted in every case.
*/
void VexoMessageWidget::animatedHide()
{
    if (isShowAnimationRunning()) {
        d->timeLine->stop();
        Q_EMIT showAnimationFinished();
    }
    if (!style()->styleHint(QStyle::SH_Widget_Animate, nullptr, this) || !isVisible()) {
        hide();
        Q_EMIT hideAnimationFinished();
        return;
    }
    d->timeLine->setDirection(QTimeLine::Backward);
    if (d->timeLine->state() == QTimeLine::NotRunning) {
        d->timeLine->start();
    }
}

/*!
    \reimp

    Builds the layout when the widget is polished and whenever actions come or go, keeps the height
    fitted to the content, and follows palette and parent changes with its colours.
*/
bool VexoMessageWidget::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::Polish:
        if (!layout()) {
            d->createLayout();
        }
        break;
    case QEvent::Show:
    case QEvent::LayoutRequest:
        if ((event->type() == QEvent::Show && !d->ignoreShowEventDoingAnimatedShow)
            || (event->type() == QEvent::LayoutRequest && d->timeLine->state() == QTimeLine::NotRunning)) {
            const int height = d->bestContentHeight();
            setFixedHeight(height);
            // A fixed height that did not change would leave a layout that wants more room
            // squeezed; a round trip makes it compute its geometry again.
            if (layout() && this->height() < layout()->geometry().height()) {
                setFixedHeight(height + 2);
                setFixedHeight(height);
            }
        }
        break;
    case QEvent::ParentChange:
        d->applyPalette();
        break;
    case QEvent::PaletteChange:
        if (!d->settingPalette) {
            d->applyPalette();
        }
        break;
    case QEvent::ActionAdded:
    case QEvent::ActionRemoved:
        // Also reached through Qt's own addAction overloads, which do not call ours.
        d->createLayout();
        break;
    default:
        break;
    }
    return QFrame::event(event);
}

/*!
    \reimp
*/
void VexoMessageWidget::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    if (d->timeLine->state() == QTimeLine::NotRunning && d->ignoreShowEventDoingAnimatedShow) {
        setFixedHeight(d->bestContentHeight());
    }
}

/*!
    \reimp

    Paints the fill, a fifth of the message type's colour over the parent's background, and the
    frame that position asks for; while animating, the widget fades with the animation.
*/
void VexoMessageWidget::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    if (d->timeLine->state() == QTimeLine::Running) {
        const qreal value = d->timeLine->currentValue();
        painter.setOpacity(value * value);
    }

    const QColor color = palette().color(QPalette::Window);
    const QColor parentWindow = parentPalette(this).color(QPalette::Window);
    constexpr float ratio = 0.2f;
    const QColor fill(int(ratio * color.red() + (1 - ratio) * parentWindow.red()),
                      int(ratio * color.green() + (1 - ratio) * parentWindow.green()),
                      int(ratio * color.blue() + (1 - ratio) * parentWindow.blue()));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(fill);

    switch (d->position) {
    case Inline:
        painter.setPen(QPen(color, 2));
        painter.drawRoundedRect(QRectF(1, 1, width() - 2, height() - 2), 2.4, 2.4, Qt::AbsoluteSize);
        break;
    case Header:
    case Footer:
        painter.setPen(Qt::NoPen);
        painter.drawRect(rect());
        painter.setPen(QPen(color, 1));
        if (d->position == Header) {
            painter.drawLine(QPointF(0, height()), QPointF(width(), height()));
        } else {
            painter.drawLine(QPointF(0, 0), QPointF(width(), 0));
        }
        break;
    }
}
