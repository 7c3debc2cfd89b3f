#include "vexotitlewidget.h"
#include "vexolifetime_p.h"
#include "vexowidgets_debug.h"

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QStyle>
#include <QTextDocument>
#include <QTimer>
#include <QVBoxLayout>

class VexoTitleWidgetPrivate
{
public:
    explicit VexoTitleWidgetPrivate(VexoTitleWidget *owner)
        : q(owner)
    {
    }

    void placeLabels();
    void setImageAlignment(VexoTitleWidget::ImageAlignment alignment);
    QSize effectiveIconSize() const;
    void refreshPixmap();
    void applyTitleStyle();
    void applyCommentStyle();

    int level = 1;
    VexoTitleWidget *const q;
    QGridLayout *grid = nullptr;
    QLabel *imageLabel = nullptr;
    QLabel *textLabel = nullptr;
    QLabel *commentLabel = nullptr;
    QTimer *autoHideTimer = nullptr;
    QIcon icon;
    QSize iconSize = QSize(-1, -1);
    VexoTitleWidget::ImageAlignment imageAlignment = VexoTitleWidget::ImageRight;
    int autoHideTimeout = 0;
    VexoTitleWidget::MessageType commentType = VexoTitleWidget::TitleInfo;
};

void VexoTitleWidgetPrivate::placeLabels()
{
    grid->removeWidget(textLabel);
    grid->removeWidget(commentLabel);
    grid->removeWidget(imageLabel);
    const bool imageLeft = imageAlignment == VexoTitleWidget::ImageLeft;
    const int textColumn = imageLeft ? 1 : 0;
    const int imageColumn = imageLeft ? 0 : 1;
    grid->addWidget(textLabel, 0, textColumn);
    grid->addWidget(commentLabel, 1, textColumn);
    grid->addWidget(imageLabel, 0, imageColumn, 2, 1);
    grid->setColumnStretch(textColumn, 1);
    grid->setColumnStretch(imageColumn, 0);
}

void VexoTitleWidgetPrivate::setImageAlignment(VexoTitleWidget::ImageAlignment alignment)
{
    if (imageAlignment == alignment) {
        return;
    }
    imageAlignment = alignment;
    placeLabels();
}

QSize VexoTitleWidgetPrivate::effectiveIconSize() const
{
    if (iconSize.width() >= 0 && iconSize.height() >= 0) {
        return iconSize;
    }
    const int side = q->style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, q);
    return QSize(side, side);
}

void VexoTitleWidgetPrivate::refreshPixmap()
{
    imageLabel->setPixmap(icon.pixmap(effectiveIconSize(), q->devicePixelRatioF(), QIcon::Normal, QIcon::Off));
}

static qreal levelFactor(int level)
{
    switch (level) {
    case 1:
        return 1.35;
    case 2:
        return 1.2;
    case 3:
        return 1.15;
    case 4:
        return 1.1;
    default:
        return 1.0;
    }
}

void VexoTitleWidgetPrivate::applyTitleStyle()
{
    // Scaled from the application's font, not the widget's: titles of one window keep one scale even
    // where a page sets its own font. An application font set in pixels reports a point size of -1;
    // scale its pixel size instead, so the title never asks for a negative font size.
    const QFont font = QApplication::font();
    const qreal factor = levelFactor(level);
    QString size;
    if (font.pointSizeF() > 0) {
        size = QString::number(factor * font.pointSizeF(), 'g', 6) + QLatin1String("pt");
    } else {
        size = QString::number(factor * font.pixelSize(), 'g', 6) + QLatin1String("px");
    }
    const QString color = q->palette().color(QPalette::WindowText).name();
    textLabel->setStyleSheet(QStringLiteral("QLabel { font-size: %1; color: %2 }").arg(size, color));
}

static QColor typeColor(VexoTitleWidget::MessageType type)
{
    switch (type) {
    case VexoTitleWidget::TitleInfo:
        return QColor(61, 174, 233);
    case VexoTitleWidget::TitleWarning:
        return QColor(246, 116, 0);
    case VexoTitleWidget::TitleError:
        return QColor(218, 68, 83);
    case VexoTitleWidget::TitlePlain:
        break;
    }
    return QColor();
}

/*
    Each type tints the comment with its own colour, as the message bar does: a fill that is mostly
    the window's own background, so the text in the window's text colour stays readable on light and
    dark palettes, and a bar of the full colour on the side the text starts.
*/
void VexoTitleWidgetPrivate::applyCommentStyle()
{
    const QColor color = typeColor(commentType);
    if (!color.isValid()) {
        commentLabel->setStyleSheet(QString());
        return;
    }
    const QPalette palette = q->palette();
    const QColor window = palette.color(QPalette::Window);
    const QColor fill(int(0.2 * color.red() + 0.8 * window.red()), int(0.2 * color.green() + 0.8 * window.green()),
                      int(0.2 * color.blue() + 0.8 * window.blue()));
    const QString side = q->layoutDirection() == Qt::RightToLeft ? QStringLiteral("right") : QStringLiteral("left");
    commentLabel->setStyleSheet(QStringLiteral("QLabel { color: %1; background: %2; border-%3: 3px solid %4; "
                                               "padding: 2px 6px; }")
                                    .arg(palette.color(QPalette::WindowText).name(), fill.name(), side,
                                         color.name()));
}

/*!
    \class VexoTitleWidget
    A framed header: a large title, an optional comment line under it and an optional icon beside both.
    The message type picks a standard icon and colours the comment. The widget shows itself whenever a
    text or comment is set, and with an auto-hide timeout it hides itself again after that many
    milliseconds or at the first left click.
*/
/*!
    \enum VexoTitleWidget::ImageAlignment
    \value ImageLeft the icon stands before the texts (on the right in right to left)
    \value ImageRight the icon stands after the texts (the default)
*/

/*!
    \enum VexoTitleWidget::MessageType
    What a title or comment tells; it picks the standard icon and the comment's tint.
    \value TitlePlain no icon and no tint
    \value TitleInfo the information icon, a blue tint
    \value TitleWarning the warning icon, an orange tint
    \value TitleError the error icon, a red tint
*/

/*!
    \property VexoTitleWidget::text
    The title, plain or rich text. A null text hides the title line, an empty one keeps it; setting
    either shows the widget. textChanged() notifies a change.
*/

/*!
    \property VexoTitleWidget::comment
    The comment line under the title, plain or rich text, word-wrapped, with links opened in the
    desktop's browser. A null comment hides the line. commentChanged() notifies a change.
*/

/*!
    \property VexoTitleWidget::icon
    The icon beside the texts; null (the default) shows no image. iconChanged() notifies a change.
*/

/*!
    \property VexoTitleWidget::iconSize
    The size the icon is drawn at; (-1, -1), the default, or any size with a negative side means the
    style's message-box icon size. iconSizeChanged() notifies a change.
*/

/*!
    \property VexoTitleWidget::autoHideTimeout
    The milliseconds after each show at which the widget hides itself, also at the first left click
    on it; 0 (the default) or less turns auto-hiding off. autoHideTimeoutChanged() notifies a change.
*/

/*!
    \fn void VexoTitleWidget::textChanged(const QString &text)
    Emitted once when the title changes, with the new \a text.
*/

/*!
    \fn void VexoTitleWidget::commentChanged(const QString &comment)
    Emitted once when the comment changes, with the new \a comment.
*/

/*!
    \fn void VexoTitleWidget::iconChanged(const QIcon &icon)
    Emitted once when a different icon is set, with the new \a icon.
*/

/*!
    \fn void VexoTitleWidget::iconSizeChanged(const QSize &iconSize)
    Emitted once when the icon size changes, with the new \a iconSize as set (possibly the (-1, -1)
    that stands for the style's size).
*/

/*!
    \fn void VexoTitleWidget::autoHideTimeoutChanged(int msecs)
    Emitted once when the auto-hide timeout changes, with the new timeout \a msecs in milliseconds.
*/

/*!
    Creates a title widget with no text, comment or icon, at heading level 1, as a child of
    \a parent. It owns its labels and a timer named "autoHideTimer".
*/
VexoTitleWidget::VexoTitleWidget(QWidget *parent)
    : QWidget(parent)
    , d(std::make_unique<VexoTitleWidgetPrivate>(this))
{
    auto *titleFrame = new QFrame(this);
    titleFrame->setAutoFillBackground(true);
    titleFrame->setFrameShape(QFrame::StyledPanel);
    titleFrame->setFrameShadow(QFrame::Plain);
    titleFrame->setBackgroundRole(QPalette::Window);
    titleFrame->setContentsMargins(0, 0, 0, 0);

    // The frame takes the width it is given, so a comment wraps across the whole title rather than
    // in a column as narrow as the title text.
    d->grid = new QGridLayout(titleFrame);
    d->grid->setContentsMargins(0, 0, 0, 0);

    const Qt::TextInteractionFlags interaction = Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse;
    d->textLabel = new QLabel(titleFrame);
    d->textLabel->setVisible(false);
    d->textLabel->setTextInteractionFlags(interaction);
    d->imageLabel = new QLabel(titleFrame);
    d->imageLabel->setVisible(false);
    d->commentLabel = new QLabel(titleFrame);
    d->commentLabel->setVisible(false);
    d->commentLabel->setOpenExternalLinks(true);
    d->commentLabel->setWordWrap(true);
    d->commentLabel->setTextInteractionFlags(interaction);

    d->placeLabels();

    auto *mainLayout = new QVBoxLayout(this);
    mainLayout->setContentsMargins(0, 0, 0, 0);
    mainLayout->addWidget(titleFrame);

    d->autoHideTimer = new QTimer(this);
    d->autoHideTimer->setObjectName(QStringLiteral("autoHideTimer"));
    d->autoHideTimer->setSingleShot(true);
    connect(d->autoHideTimer, &QTimer::timeout, this, &QWidget::hide);
}

/*!
    Destroys the title widget and the widget set with setWidget().
*/
VexoTitleWidget::~VexoTitleWidget()
{
    VexoPrivate::deleteChildren(this);
}

/*!
    Puts \a widget under the texts, across the whole width. The title widget takes ownership. A null
    widget is refused with a warning.
*/
void VexoTitleWidget::setWidget(QWidget *widget)
{
    if (!widget) {
        qCWarning(VEXOWIDGETS_LOG) << "VexoTitleWidget::setWidget: refusing a null widget";
        return;
    }
    d->grid->addWidget(widget, 2, 0, 1, 2);
}

/*!
    Makes \a buddy the widget that the title's mnemonic gives the focus to; null removes the buddy.
*/
void VexoTitleWidget::setBuddy(QWidget *buddy)
{
    d->textLabel->setBuddy(buddy);
}

/*!
    The title as set; null by default.
*/
QString VexoTitleWidget::text() const
{
    return d->textLabel->text();
}

/*!
    The comment as set; null by default.
*/
QString VexoTitleWidget::comment() const
{
    return d->commentLabel->text();
}

/*!
    The icon as set; null by default.
*/
QIcon VexoTitleWidget::icon() const
{
    return d->icon;
}

/*!
    The icon size as set; (-1, -1) by default, which stands for the style's message-box icon size.
*/
QSize VexoTitleWidget::iconSize() const
{
    return d->iconSize;
}

/*!
    The auto-hide timeout in milliseconds; 0 (off) by default.
*/
int VexoTitleWidget::autoHideTimeout() const
{
    return d->autoHideTimeout;
}

/*!
    The heading level; 1 (the largest title) by default.
*/
int VexoTitleWidget::level() const
{
    return d->level;
}

/*!
    Sets the title to \a text, aligned as \a alignment says. A null text hides the title line, an
    empty one keeps it. Rich text keeps the label's style sheet; plain text gets the title font of the
    current level. Shows the widget.
*/
void VexoTitleWidget::setText(const QString &text, Qt::Alignment alignment)
{
    const bool changed = d->textLabel->text() != text;
    d->textLabel->setVisible(!text.isNull());
    if (!Qt::mightBeRichText(text)) {
        d->applyTitleStyle();
    }
    d->textLabel->setText(text);
    d->textLabel->setAlignment(alignment);
    show();
    if (changed) {
        Q_EMIT textChanged(text);
    }
}

/*!
    \overload
    Sets the title to \a text, aligned left, with the standard icon of \a type after it (\c TitlePlain
    hides the icon).
*/
void VexoTitleWidget::setText(const QString &text, MessageType type)
{
    setIcon(type, ImageRight);
    setText(text, Qt::AlignLeft | Qt::AlignVCenter);
}

/*!
    Sets the comment line under the title. A null \a comment hides it. Every type but TitlePlain tints
    the comment with a colour of its own (blue, orange, red) while the text keeps the window's text
    colour.
*/
void VexoTitleWidget::setComment(const QString &comment, MessageType type)
{
    const bool changed = d->commentLabel->text() != comment;
    d->commentLabel->setVisible(!comment.isNull());
    d->commentType = type;
    d->applyCommentStyle();
    d->commentLabel->setText(comment);
    show();
    if (changed) {
        Q_EMIT commentChanged(comment);
    }
}

/*!
    Shows \a icon beside the texts, on the side \a alignment names; a null icon hides the image.
*/
void VexoTitleWidget::setIcon(const QIcon &icon, ImageAlignment alignment)
{
    const bool changed = d->icon.cacheKey() != icon.cacheKey();
    d->icon = icon;
    d->imageLabel->setVisible(!icon.isNull());
    d->setImageAlignment(alignment);
    d->refreshPixmap();
    if (changed) {
        Q_EMIT iconChanged(icon);
    }
}

/*!
    Shows the standard icon of \a type, from the icon theme or, without one, the style's message icon;
    TitlePlain hides the icon.
*/
void VexoTitleWidget::setIcon(MessageType type, ImageAlignment alignment)
{
    QIcon icon;
    switch (type) {
    case TitleInfo:
        icon = QIcon::fromTheme(QStringLiteral("dialog-information"),
                                style()->standardIcon(QStyle::SP_MessageBoxInformation, nullptr, this));
        break;
    case TitleWarning:
        icon = QIcon::fromTheme(QStringLiteral("dialog-warning"),
                                style()->standardIcon(QStyle::SP_MessageBoxWarning, nullptr, this));
        break;
    case TitleError:
        icon = QIcon::fromTheme(QStringLiteral("dialog-error"),
                                style()->standardIcon(QStyle::SP_MessageBoxCritical, nullptr, this));
        break;
    case TitlePlain:
        break;
    }
    setIcon(icon, alignment);
}

/*!
    Sets the icon size. A size with a negative width or height means the style's message-box icon size.
*/
void VexoTitleWidget::setIconSize(const QSize &iconSize)
{
    if (d->iconSize == iconSize) {
        return;
    }
    const QSize oldEffectiveSize = d->effectiveIconSize();
    d->iconSize = iconSize;
    if (d->effectiveIconSize() != oldEffectiveSize) {
        d->refreshPixmap();
    }
    Q_EMIT iconSizeChanged(iconSize);
}

/*!
    Hides the widget \a msecs milliseconds after each show, or at the first left click on it. Zero or
    less turns auto-hiding off.
*/
void VexoTitleWidget::setAutoHideTimeout(int msecs)
{
    if (d->autoHideTimeout == msecs) {
        return;
    }
    d->autoHideTimeout = msecs;
    if (msecs > 0) {
        installEventFilter(this);
        d->autoHideTimer->setInterval(msecs);
    } else {
        removeEventFilter(this);
        d->autoHideTimer->stop();
    }
    Q_EMIT autoHideTimeoutChanged(msecs);
}

/*!
    Sets the heading level: 1 is the largest title, 4 the smallest that is still enlarged.
*/
void VexoTitleWidget::setLevel(int level)
{
    if (d->level == level) {
        return;
    }
    d->level = level;
    d->applyTitleStyle();
}

/*!
    \reimp
    Follows changes of the font, palette, style and layout direction: title size, comment tint and icon
    are worked out anew.
*/
void VexoTitleWidget::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    switch (event->type()) {
    case QEvent::ApplicationFontChange:
    case QEvent::PaletteChange:
    case QEvent::FontChange:
        d->applyTitleStyle();
        d->applyCommentStyle();
        d->refreshPixmap();
        break;
    case QEvent::StyleChange:
        if (d->iconSize.width() < 0 || d->iconSize.height() < 0) {
            d->refreshPixmap();
        }
        break;
    case QEvent::LayoutDirectionChange:
        d->applyCommentStyle();
        break;
    default:
        break;
    }
}

/*!
    \reimp
    Starts the auto-hide countdown when a timeout is set.
*/
void VexoTitleWidget::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (d->autoHideTimeout > 0) {
        d->autoHideTimer->start(d->autoHideTimeout);
    }
}

/*!
    \reimp
    With a timeout set, watches the widget itself: a left click hides it, and a hide stops the
    countdown.
*/
bool VexoTitleWidget::eventFilter(QObject *object, QEvent *event)
{
    if (object == this && d->autoHideTimeout > 0) {
        if (event->type() == QEvent::MouseButtonPress
            && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
            setVisible(false);
            return true;
        }
        if (event->type() == QEvent::Hide) {
            d->autoHideTimer->stop();
        }
    }
    return QWidget::eventFilter(object, event);
}
