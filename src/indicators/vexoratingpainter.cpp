#include "vexoratingpainter.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>

class VexoRatingPainterPrivate
{
public:
    enum class Star { Active, Inactive };

    // Where the stars of one row go: painting and hit testing share it, so a click always lands on
    // the star that is drawn under the pointer.
    struct Row {
        int count = 0;
        QSize starSize;
        int spacing = 0;
        int firstX = 0; // left edge of the first star painted (the rightmost one in right to left)
        int step = 0;
        int y = 0;
        int width = 0;
        int left = 0; // left edge of the whole row
    };

    QPixmap starPixmap(int size, Star state) const;
    int starCount() const;
    int starSize(const QRect &rect, int count) const;
    Row row(const QRect &rect, const QPixmap &active) const;

    int maxRating = 10;
    int spacing = 0;
    QIcon icon;
    bool isEnabled = true;
    bool halfSteps = true;
    Qt::Alignment alignment = Qt::AlignCenter;
    Qt::LayoutDirection direction = Qt::LeftToRight;
    QPixmap customPixmap;
};

namespace
{
QImage greyed(const QImage &source, qreal strength)
{
    QImage image = source.convertToFormat(QImage::Format_ARGB32);
    const int v = int(strength * 255);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = line[x];
            const int g = (11 * qRed(pixel) + 16 * qGreen(pixel) + 5 * qBlue(pixel)) / 32;
            const auto mix = [g, v](int c) { return (g * v + c * (255 - v)) / 256; };
            line[x] = qRgba(mix(qRed(pixel)), mix(qGreen(pixel)), mix(qBlue(pixel)), qAlpha(pixel));
        }
    }
    return image;
}

QImage halfTransparent(const QImage &source)
{
    QImage image = source.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            line[x] = qRgba(qRed(line[x]), qGreen(line[x]), qBlue(line[x]), qAlpha(line[x]) / 2);
        }
    }
    return image;
}

QPixmap fromImage(const QImage &image, qreal ratio)
{
    QPixmap pixmap = QPixmap::fromImage(image);
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

QPixmap greyedPixmap(const QPixmap &pixmap, qreal strength)
{
    return fromImage(greyed(pixmap.toImage(), strength), pixmap.devicePixelRatio());
}

QPixmap halfTransparentPixmap(const QPixmap &pixmap)
{
    return fromImage(halfTransparent(pixmap.toImage()), pixmap.devicePixelRatio());
}
}

QPixmap VexoRatingPainterPrivate::starPixmap(int size, Star state) const
{
    if (size <= 0) {
        return QPixmap();
    }
    QPixmap pixmap;
    bool unrated = false;
    if (customPixmap.isNull()) {
        QIcon starIcon = icon;
        if (starIcon.isNull()) {
            if (state == Star::Inactive && QIcon::hasThemeIcon(QStringLiteral("rating-unrated"))) {
                starIcon = QIcon::fromTheme(QStringLiteral("rating-unrated"));
                unrated = true;
            } else {
                // Without an icon theme the library's own star stands in.
                starIcon = QIcon::fromTheme(QStringLiteral("rating"), QIcon(QStringLiteral(":/icons/rating.svg")));
            }
        }
        pixmap = starIcon.pixmap(QSize(size, size), QIcon::Normal, QIcon::Off);
    } else {
        pixmap = customPixmap.scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    }
    if (state == Star::Inactive && !unrated && !pixmap.isNull()) {
        pixmap = fromImage(halfTransparent(greyed(pixmap.toImage(), 1.0)), pixmap.devicePixelRatio());
    }
    return pixmap;
}

int VexoRatingPainterPrivate::starCount() const
{
    if (maxRating <= 0) {
        return 0;
    }
    return halfSteps ? maxRating / 2 : maxRating;
}

int VexoRatingPainterPrivate::starSize(const QRect &rect, int count) const
{
    // In 64 bits: a huge maximum times the spacing must not overflow.
    const qint64 width = (qint64(rect.width()) - qint64(count - 1) * spacing) / count;
    return int(std::clamp<qint64>(width, 0, rect.height()));
}

VexoRatingPainterPrivate::Row VexoRatingPainterPrivate::row(const QRect &rect, const QPixmap &active) const
{
    Row row;
    row.count = starCount();
    if (row.count <= 0 || active.isNull()) {
        row.count = 0;
        return row;
    }
    const qreal ratio = active.devicePixelRatio();
    row.starSize = QSize(qRound(active.width() / ratio), qRound(active.height() / ratio));
    const int n = row.count;
    row.spacing = spacing;
    if ((alignment & Qt::AlignJustify) && n > 1) {
        row.spacing = std::max(0, (rect.width() - n * row.starSize.width()) / (n - 1));
    }
    row.width = n * row.starSize.width() + (n - 1) * row.spacing;

    int x = rect.left();
    if (alignment & Qt::AlignRight) {
        x = rect.right() + 1 - row.width;
    } else if (alignment & Qt::AlignHCenter) {
        x = rect.left() + (rect.width() - row.width) / 2;
    }
    row.left = x;
    row.step = row.starSize.width() + row.spacing;
    row.firstX = x;
    if (direction == Qt::RightToLeft) {
        // Mirrored inside rect, not inside the painter's device, so stars in an item-view cell stay
        // in their cell.
        row.firstX = rect.left() + rect.right() + 1 - row.starSize.width() - x;
        row.left = rect.left() + rect.right() + 1 - row.width - x;
        row.step = -row.step;
    }

    if (alignment & Qt::AlignVCenter) {
        row.y = rect.top() + rect.height() / 2 - row.starSize.height() / 2;
    } else if (alignment & Qt::AlignBottom) {
        row.y = rect.bottom() + 1 - row.starSize.height();
    } else {
        row.y = rect.top();
    }
    return row;
}

/*!
    \class VexoRatingPainter
    \brief Paints a rating as a row of stars into any rectangle and maps positions back to ratings.

    Item views paint and edit ratings with it without a widget. A rating counts half stars while
    half steps are on (the default), so the default maximum of 10 draws five stars. The painter is not
    copyable.
*/

/*!
    Creates a painter with a maximum of 10, no spacing, the theme's "rating" icons, half steps,
    centred alignment and left-to-right filling.
*/
VexoRatingPainter::VexoRatingPainter()
    : d(std::make_unique<VexoRatingPainterPrivate>())
{
}

/*!
    Destroys the painter.
*/
VexoRatingPainter::~VexoRatingPainter() = default;

/*!
    The highest rating; with half steps it counts half stars. A maximum of 0 or less paints nothing.
*/
int VexoRatingPainter::maxRating() const
{
    return d->maxRating;
}

/*!
    Sets the highest rating to \a max.
*/
void VexoRatingPainter::setMaxRating(int max)
{
    d->maxRating = max;
}

/*!
    The pixels between two stars, never negative; 0 by default.
*/
int VexoRatingPainter::spacing() const
{
    return d->spacing;
}

/*!
    Sets the pixels between two stars; any value below 1 stores 0.
*/
void VexoRatingPainter::setSpacing(int spacing)
{
    d->spacing = spacing < 1 ? 0 : spacing;
}

/*!
    The star icon; a null icon (the default) means the theme icons "rating" and "rating-unrated".
*/
QIcon VexoRatingPainter::icon() const
{
    return d->icon;
}

/*!
    Sets the star icon; inactive stars are grey, half transparent copies of it.
*/
void VexoRatingPainter::setIcon(const QIcon &icon)
{
    d->icon = icon;
}

/*!
    Whether the stars are painted enabled (the default) or disabled.
*/
bool VexoRatingPainter::isEnabled() const
{
    return d->isEnabled;
}

/*!
    Paints the stars enabled or, with \a enabled false, dimmed and without hover preview.
*/
void VexoRatingPainter::setEnabled(bool enabled)
{
    d->isEnabled = enabled;
}

/*!
    Whether ratings count half stars; true by default.
*/
bool VexoRatingPainter::halfStepsEnabled() const
{
    return d->halfSteps;
}

/*!
    Lets ratings count half stars (\a enabled true) or whole stars.
*/
void VexoRatingPainter::setHalfStepsEnabled(bool enabled)
{
    d->halfSteps = enabled;
}

/*!
    The placement of the star row in the rectangle; \c Qt::AlignCenter by default.
*/
Qt::Alignment VexoRatingPainter::alignment() const
{
    return d->alignment;
}

/*!
    Sets the placement of the star row to \a align; \c Qt::AlignJustify spreads the stars over the
    whole width.
*/
void VexoRatingPainter::setAlignment(Qt::Alignment align)
{
    d->alignment = align;
}

/*!
    The direction in which the stars fill; left to right by default.
*/
Qt::LayoutDirection VexoRatingPainter::layoutDirection() const
{
    return d->direction;
}

/*!
    Sets the direction in which the stars fill to \a direction.
*/
void VexoRatingPainter::setLayoutDirection(Qt::LayoutDirection direction)
{
    d->direction = direction;
}

/*!
    The star pixmap that takes precedence over any icon; null by default.
*/
QPixmap VexoRatingPainter::customPixmap() const
{
    return d->customPixmap;
}

/*!
    Sets a star pixmap that takes precedence over any icon; it is scaled to the star size without
    keeping its aspect ratio. A null pixmap goes back to the icon.
*/
void VexoRatingPainter::setCustomPixmap(const QPixmap &pixmap)
{
    d->customPixmap = pixmap;
}

/*!
    Paints \a rating into \a rect with \a painter, with \a hoverRating as preview (-1: none).

    Both ratings are clamped to the maximum. A hover rating below the rating is painted by swapping
    the two, so the lower one is solid and the preview extends it. A null painter or a maximum of 0 or
    less paints nothing.
*/
void VexoRatingPainter::paint(QPainter *painter, const QRect &rect, int rating, int hoverRating) const
{
    const int n = d->starCount();
    if (!painter || n <= 0) {
        return;
    }
    rating = std::min(rating, d->maxRating);
    hoverRating = std::min(hoverRating, d->maxRating);
    if (hoverRating >= 0 && hoverRating < rating) {
        std::swap(rating, hoverRating);
    }

    const int size = d->starSize(rect, n);
    QPixmap active = d->starPixmap(size, VexoRatingPainterPrivate::Star::Active);
    QPixmap inactive = d->starPixmap(size, VexoRatingPainterPrivate::Star::Inactive);
    const VexoRatingPainterPrivate::Row row = d->row(rect, active);
    if (row.count == 0) {
        return;
    }
    if (!d->isEnabled) {
        active = inactive;
        inactive = halfTransparentPixmap(inactive);
    }

    const bool halfSteps = d->halfSteps;
    const int full = halfSteps ? rating / 2 : rating;
    const bool half = halfSteps && rating > 0 && rating % 2;
    int hoverFull = 0;
    bool hoverHalf = false;
    QPixmap hover;
    if (hoverRating >= 0 && hoverRating != rating && d->isEnabled) {
        hoverFull = halfSteps ? hoverRating / 2 : hoverRating;
        hoverHalf = halfSteps && hoverRating % 2;
        hover = greyedPixmap(active, 0.5);
    }

    const bool rtl = d->direction == Qt::RightToLeft;
    const int pw = row.starSize.width();
    const int ph = row.starSize.height();
    const qreal ratio = active.devicePixelRatio();
    // Source rectangles are in device pixels of the pixmaps.
    const int sourceHalf = qRound(pw / 2 * ratio);
    const auto drawHalves = [&](int x, const QPixmap &left, const QPixmap &right) {
        painter->drawPixmap(QRect(x, row.y, pw / 2, ph), left, QRect(0, 0, sourceHalf, left.height()));
        painter->drawPixmap(QRect(x + pw / 2, row.y, pw - pw / 2, ph), right,
                            QRect(sourceHalf, 0, right.width() - sourceHalf, right.height()));
    };

    int x = row.firstX;
    int drawn = 0;
    const auto whole = [&](const QPixmap &pixmap) {
        painter->drawPixmap(QRect(x, row.y, pw, ph), pixmap);
        x += row.step;
        ++drawn;
    };
    for (int i = 0; i < full && drawn < n; ++i) {
        whole(active);
    }
    if (half && drawn < n) {
        const QPixmap &rest = hoverFull > 0 ? hover : inactive;
        if (rtl) {
            drawHalves(x, rest, active);
        } else {
            drawHalves(x, active, rest);
        }
        x += row.step;
        ++drawn;
    }
    while (drawn < hoverFull && drawn < n) {
        whole(hover);
    }
    if (hoverHalf && drawn < n) {
        if (rtl) {
            drawHalves(x, inactive, hover);
        } else {
            drawHalves(x, hover, inactive);
        }
        x += row.step;
        ++drawn;
    }
    while (drawn < n) {
        whole(inactive);
    }
}

/*!
    Returns the rating that a click at \a pos in \a rect stands for: 0 at the start edge of the star
    row, the maximum at its end. Returns -1 when \a pos lies outside the stars as paint() places them
    (any alignment, justified and right to left included) or nothing is painted. A position in the gap
    between two stars counts as the end of the star before it.
*/
int VexoRatingPainter::ratingFromPosition(const QRect &rect, const QPoint &pos) const
{
    const int n = d->starCount();
    if (n <= 0) {
        return -1;
    }
    const int size = d->starSize(rect, n);
    const QPixmap active = d->starPixmap(size, VexoRatingPainterPrivate::Star::Active);
    const VexoRatingPainterPrivate::Row row = d->row(rect, active);
    if (row.count == 0) {
        return -1;
    }
    const QRect stars(row.left, row.y, row.width, row.starSize.height());
    if (!stars.contains(pos)) {
        return -1;
    }
    const int pw = row.starSize.width();
    const int step = pw + row.spacing;
    int offset = d->direction == Qt::RightToLeft ? stars.right() - pos.x() : pos.x() - stars.left();
    // Gaps between stars do not count: measure along the stars alone.
    const int star = std::min(offset / step, n - 1);
    const int within = std::min(offset - star * step, pw);
    offset = star * pw + within;
    const qreal unit = qreal(n * pw) / d->maxRating;
    return std::min(d->maxRating, int(offset / unit + 0.5));
}

/*!
    Paints \a rating (and \a hoverRating, -1 for none) with a default painter aligned by \a align and
    filling in \a painter's layout direction.
*/
void VexoRatingPainter::paintRating(QPainter *painter, const QRect &rect, Qt::Alignment align, int rating,
                                    int hoverRating)
{
    if (!painter) {
        return;
    }
    VexoRatingPainter ratingPainter;
    ratingPainter.setAlignment(align);
    ratingPainter.setLayoutDirection(painter->layoutDirection());
    ratingPainter.paint(painter, rect, rating, hoverRating);
}

/*!
    Returns ratingFromPosition() of a default painter aligned by \a align and filling in \a direction.
*/
int VexoRatingPainter::getRatingFromPosition(const QRect &rect, Qt::Alignment align, Qt::LayoutDirection direction,
                                             const QPoint &pos)
{
    VexoRatingPainter ratingPainter;
    ratingPainter.setAlignment(align);
    ratingPainter.setLayoutDirection(direction);
    return ratingPainter.ratingFromPosition(rect, pos);
}
