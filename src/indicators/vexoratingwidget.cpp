#include "vexoratingwidget.h"

#include "vexolifetime_p.h"
#include "vexoindicatorsaccessible_p.h"
#include "vexoratingpainter.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

#include <algorithm>

class VexoRatingWidgetPrivate
{
public:
    explicit VexoRatingWidgetPrivate(VexoRatingWidget *owner)
        : q(owner)
    {
    }

    int ratingAt(const QPoint &pos) const;
    int clickedRating(const QPoint &pos) const;
    void updateAccessibleValue();

    VexoRatingWidget *const q;
    int rating = 0;
    int hoverRating = -1;
    int pixmapSize = 16;
    QString defaultName;
    bool explicitDirection = false;
    VexoRatingPainter painter;
};

int VexoRatingWidgetPrivate::ratingAt(const QPoint &pos) const
{
    return painter.ratingFromPosition(q->contentsRect(), pos);
}

int VexoRatingWidgetPrivate::clickedRating(const QPoint &pos) const
{
    int result = ratingAt(pos);
    if (painter.halfStepsEnabled() && result != 0 && result != -1) {
        // A click on a star sets it whole; a second click on the same star halves it.
        const int whole = result % 2 ? result + (result > 0 ? 1 : -1) : result;
        result = (whole == rating || whole == rating + 1) ? rating - 1 : whole;
    }
    return result;
}

void VexoRatingWidgetPrivate::updateAccessibleValue()
{
    const QString value = VexoRatingWidget::tr("%1 of %2", "@info rating out of maximum")
                              .arg(rating)
                              .arg(painter.maxRating());
    q->setAccessibleDescription(value);
    if (QAccessible::isActive()) {
        QAccessibleValueChangeEvent event(q, rating);
        QAccessible::updateAccessibility(&event);
    }
}

/*!
    \class VexoRatingWidget
    \brief An editable star rating with a hover preview.

    A click sets the rating under the pointer; with half steps a second click on the same star halves
    it. The keyboard does the same: Left and Right (mirrored in right to left), Up and Down, Plus and
    Minus step by one, Home sets 0 and End the maximum. Assistive technology reads the rating from the
    accessible description ("7 of 10").
*/

/*!
    Creates a rating widget with rating 0, a maximum of 10 in half steps and 16-pixel stars as size
    hint, as a child of \a parent.
*/
VexoRatingWidget::VexoRatingWidget(QWidget *parent)
    : QFrame(parent)
    , d(std::make_unique<VexoRatingWidgetPrivate>(this))
{
    VexoIndicatorsAccessible::ensureFactory();
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    d->painter.setLayoutDirection(QWidget::layoutDirection());
    d->defaultName = tr("Rating", "@label accessible name");
    setAccessibleName(d->defaultName);
    d->updateAccessibleValue();
}

/*!
    Destroys the widget.
*/
VexoRatingWidget::~VexoRatingWidget()
{
    VexoPrivate::deleteChildren(this);
}

/*!
    \property VexoRatingWidget::rating
    The rating, the value a form edits; 0 by default. With half steps it counts half stars, so 7 of
    10 shows three and a half stars. It is not clamped: painting shows at most maxRating.
    ratingChanged() notifies a change, whether it came from the mouse, the keyboard or setRating().
*/

/*!
    \fn void VexoRatingWidget::ratingChanged(int rating)
    Emitted once when the rating changes, with the new \a rating.
*/

/*!
    \property VexoRatingWidget::maxRating
    The highest rating; 10 by default. With half steps it counts half stars, so 10 means five stars.
    No signal notifies a change.
*/

/*!
    \property VexoRatingWidget::alignment
    Where the row of stars sits in the contents rectangle; \c Qt::AlignCenter by default. No signal
    notifies a change.
*/

/*!
    \property VexoRatingWidget::halfStepsEnabled
    Whether ratings count half stars (true, the default) or whole stars. No signal notifies a change.
*/

/*!
    \property VexoRatingWidget::spacing
    The pixels between two stars, never negative; 0 by default. No signal notifies a change.
*/

/*!
    \property VexoRatingWidget::icon
    The icon a star is drawn from; a null icon (the default) means the theme icons "rating" and
    "rating-unrated". A custom pixmap set with setCustomPixmap() takes precedence. No signal notifies a
    change.
*/

/*!
    The current rating; 0 by default.
*/
int VexoRatingWidget::rating() const
{
    return d->rating;
}

/*!
    The highest rating; 10 by default. With half steps it counts half stars.
*/
int VexoRatingWidget::maxRating() const
{
    return d->painter.maxRating();
}

/*!
    Whether ratings count half stars; true by default.
*/
bool VexoRatingWidget::halfStepsEnabled() const
{
    return d->painter.halfStepsEnabled();
}

/*!
    The pixels between two stars; 0 by default.
*/
int VexoRatingWidget::spacing() const
{
    return d->painter.spacing();
}

/*!
    The placement of the stars in the widget; \c Qt::AlignCenter by default.
*/
Qt::Alignment VexoRatingWidget::alignment() const
{
    return d->painter.alignment();
}

/*!
    The direction in which the stars fill: the widget's own layout direction (so right to left in a
    right-to-left application) until setLayoutDirection() sets one.
*/
Qt::LayoutDirection VexoRatingWidget::layoutDirection() const
{
    return d->painter.layoutDirection();
}

/*!
    The star icon; null (the default) means the theme icons.
*/
QIcon VexoRatingWidget::icon() const
{
    return d->painter.icon();
}

/*!
    Sets the rating to \a rating and emits ratingChanged() when it changed. The value is not clamped:
    painting shows at most the maximum.
*/
void VexoRatingWidget::setRating(int rating)
{
    if (rating == d->rating) {
        return;
    }
    d->rating = rating;
    d->hoverRating = rating;
    d->updateAccessibleValue();
    Q_EMIT ratingChanged(rating);
    update();
}

/*!
    Sets the highest rating to \a max.
*/
void VexoRatingWidget::setMaxRating(int max)
{
    d->painter.setMaxRating(max);
    d->updateAccessibleValue();
    updateGeometry();
    update();
}

/*!
    Lets ratings count half stars (\a enabled true) or whole stars.
*/
void VexoRatingWidget::setHalfStepsEnabled(bool enabled)
{
    d->painter.setHalfStepsEnabled(enabled);
    updateGeometry();
    update();
}

/*!
    Sets the pixels between two stars; values below 1 store 0.
*/
void VexoRatingWidget::setSpacing(int spacing)
{
    d->painter.setSpacing(spacing);
    updateGeometry();
    update();
}

/*!
    Sets the placement of the stars to \a align.
*/
void VexoRatingWidget::setAlignment(Qt::Alignment align)
{
    d->painter.setAlignment(align);
    update();
}

/*!
    Sets the direction in which the stars fill to \a direction; from then on it no longer follows the
    widget's own layout direction. This hides QWidget::setLayoutDirection on purpose: the widget's own
    direction stays as it is.
*/
void VexoRatingWidget::setLayoutDirection(Qt::LayoutDirection direction)
{
    d->explicitDirection = true;
    d->painter.setLayoutDirection(direction);
    update();
}

/*!
    Sets the star icon; a null icon goes back to the theme icons.
*/
void VexoRatingWidget::setIcon(const QIcon &icon)
{
    d->painter.setIcon(icon);
    update();
}

/*!
    Sets a star pixmap that takes precedence over the icon; its size also becomes the star size of the
    size hint. A null pixmap goes back to the icon.
*/
void VexoRatingWidget::setCustomPixmap(const QPixmap &pixmap)
{
    d->painter.setCustomPixmap(pixmap);
    updateGeometry();
    update();
}

/*!
    Sets the star size in pixels that sizeHint() assumes without a custom pixmap; 16 by default.
*/
void VexoRatingWidget::setPixmapSize(int size)
{
    d->pixmapSize = size;
    updateGeometry();
}

/*!
    The size of the star row plus the frame: custom pixmap size or pixmap size per star.
*/
QSize VexoRatingWidget::sizeHint() const
{
    QSize star(d->pixmapSize, d->pixmapSize);
    const QPixmap custom = d->painter.customPixmap();
    if (!custom.isNull()) {
        star = QSize(qRound(custom.width() / custom.devicePixelRatio()),
                     qRound(custom.height() / custom.devicePixelRatio()));
    }
    const int max = d->painter.maxRating();
    const int n = max <= 0 ? 0 : (d->painter.halfStepsEnabled() ? max / 2 : max);
    const int frame = 2 * frameWidth();
    return QSize(std::max(0, n * star.width() + (n - 1) * d->painter.spacing()) + frame, star.height() + frame);
}

/*!
    Sets the rating under the pointer on a left click; other buttons are ignored.
*/
void VexoRatingWidget::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        return;
    }
    const int rating = d->clickedRating(event->position().toPoint());
    d->hoverRating = rating;
    if (rating >= 0) {
        setRating(rating);
    }
}

/*!
    Previews the rating under the pointer.
*/
void VexoRatingWidget::mouseMoveEvent(QMouseEvent *event)
{
    const int rating = d->clickedRating(event->position().toPoint());
    if (rating != d->hoverRating) {
        d->hoverRating = rating;
        update();
    }
}

/*!
    Ends the preview.
*/
void VexoRatingWidget::leaveEvent(QEvent *event)
{
    QFrame::leaveEvent(event);
    d->hoverRating = -1;
    update();
}

/*!
    Paints the frame, the stars into the contents rectangle and, with keyboard focus, the style's focus
    frame.
*/
void VexoRatingWidget::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    QPainter p(this);
    d->painter.setEnabled(isEnabled());
    d->painter.paint(&p, contentsRect(), d->rating, d->hoverRating);
    if (hasFocus()) {
        // Keyboard users see where their keys go.
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.rect = contentsRect();
        option.backgroundColor = palette().color(QPalette::Window);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &p, this);
    }
}

/*!
    \reimp
*/
void VexoRatingWidget::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
}

/*!
    Changes the rating from the keyboard: Right/Up/Plus one step more, Left/Down/Minus one step less
    (Left and Right follow the fill direction), Home 0, End the maximum. A step is one unit, a half star
    with half steps.
*/
void VexoRatingWidget::keyPressEvent(QKeyEvent *event)
{
    const int max = std::max(0, d->painter.maxRating());
    const bool rtl = d->painter.layoutDirection() == Qt::RightToLeft;
    int rating = std::clamp(d->rating, 0, max);
    switch (event->key()) {
    case Qt::Key_Right:
        rating += rtl ? -1 : 1;
        break;
    case Qt::Key_Left:
        rating += rtl ? 1 : -1;
        break;
    case Qt::Key_Up:
    case Qt::Key_Plus:
        ++rating;
        break;
    case Qt::Key_Down:
    case Qt::Key_Minus:
        --rating;
        break;
    case Qt::Key_Home:
        rating = 0;
        break;
    case Qt::Key_End:
        rating = max;
        break;
    default:
        QFrame::keyPressEvent(event);
        return;
    }
    setRating(std::clamp(rating, 0, max));
    event->accept();
}

/*!
    \reimp
*/
void VexoRatingWidget::changeEvent(QEvent *event)
{
    QFrame::changeEvent(event);
    if (event->type() == QEvent::LayoutDirectionChange && !d->explicitDirection) {
        d->painter.setLayoutDirection(QWidget::layoutDirection());
        update();
    } else if (event->type() == QEvent::LanguageChange) {
        // A name that the application set stays.
        const bool ownName = accessibleName() == d->defaultName;
        d->defaultName = tr("Rating", "@label accessible name");
        if (ownName) {
            setAccessibleName(d->defaultName);
        }
        d->updateAccessibleValue();
    }
}
