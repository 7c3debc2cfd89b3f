/*
 * Paints a rating as a row of stars and maps a position back to a rating. Both ways share the same
 * size and row calculations, so they agree only with equal settings and rectangle.
 */
#ifndef VEXORATINGPAINTER_H
#define VEXORATINGPAINTER_H

#include "vexowidgets_export.h"

#include <QIcon>
#include <QPixmap>
#include <QRect>

#include <memory>

class QPainter;
class VexoRatingPainterPrivate;

class VEXOWIDGETS_EXPORT VexoRatingPainter
{
public:
    VexoRatingPainter();
    ~VexoRatingPainter();

    int maxRating() const;
    void setMaxRating(int max);
    int spacing() const;
    void setSpacing(int spacing);
    QIcon icon() const;
    void setIcon(const QIcon &icon);
    bool isEnabled() const;
    void setEnabled(bool enabled);
    bool halfStepsEnabled() const;
    void setHalfStepsEnabled(bool enabled);
    Qt::Alignment alignment() const;
    void setAlignment(Qt::Alignment align);
    Qt::LayoutDirection layoutDirection() const;
    void setLayoutDirection(Qt::LayoutDirection direction);
    QPixmap customPixmap() const;
    void setCustomPixmap(const QPixmap &pixmap);

    /* With defaults, rating 6 and hover 3 swap: one solid star, one half solid and half preview,
       one preview star, two inactive. */
    void paint(QPainter *painter, const QRect &rect, int rating, int hoverRating = -1) const;
    /* With defaults and five 20-pixel stars, one rating unit is 10 pixels, so offset 34 gives
       int(3.4 + 0.5) = 3. */
    int ratingFromPosition(const QRect &rect, const QPoint &pos) const;

    static void paintRating(QPainter *painter, const QRect &rect, Qt::Alignment align, int rating,
                            int hoverRating = -1);
    static int getRatingFromPosition(const QRect &rect, Qt::Alignment align, Qt::LayoutDirection direction,
                                     const QPoint &pos);

private:
    Q_DISABLE_COPY(VexoRatingPainter)
    std::unique_ptr<VexoRatingPainterPrivate> const d;
};

#endif
