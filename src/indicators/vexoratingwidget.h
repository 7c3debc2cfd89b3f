/*
 * Shows a star rating that mouse, keyboard or code can change. Accepted input ends in setRating(),
 * which stores the value and refreshes the accessible description before it emits ratingChanged().
 * Painting and hit testing go through one shared painter, so both use the same settings.
 */
#ifndef VEXORATINGWIDGET_H
#define VEXORATINGWIDGET_H

#include "vexowidgets_export.h"

#include <QFrame>
#include <QIcon>

#include <memory>

class VexoRatingWidgetPrivate;

class VEXOWIDGETS_EXPORT VexoRatingWidget : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(int rating READ rating WRITE setRating NOTIFY ratingChanged USER true)
    Q_PROPERTY(int maxRating READ maxRating WRITE setMaxRating)
    Q_PROPERTY(Qt::Alignment alignment READ alignment WRITE setAlignment)
    Q_PROPERTY(bool halfStepsEnabled READ halfStepsEnabled WRITE setHalfStepsEnabled)
    Q_PROPERTY(int spacing READ spacing WRITE setSpacing)
    Q_PROPERTY(QIcon icon READ icon WRITE setIcon)

public:
    explicit VexoRatingWidget(QWidget *parent = nullptr);
    /* Defined in the .cpp, because the unique_ptr needs the complete private class to delete it. */
    ~VexoRatingWidget() override;

    int rating() const;
    int maxRating() const;
    bool halfStepsEnabled() const;
    int spacing() const;
    Qt::Alignment alignment() const;
    Qt::LayoutDirection layoutDirection() const;
    QIcon icon() const;

    /* With the defaults, 10 half steps make 5 stars, so 80 by 16 pixels plus the frame. */
    QSize sizeHint() const override;

public Q_SLOTS:
    void setRating(int rating);
    void setMaxRating(int max);
    void setHalfStepsEnabled(bool enabled);
    void setSpacing(int);
    void setAlignment(Qt::Alignment align);
    void setLayoutDirection(Qt::LayoutDirection direction);
    void setIcon(const QIcon &icon);
    void setCustomPixmap(const QPixmap &pixmap);
    void setPixmapSize(int size);

Q_SIGNALS:
    void ratingChanged(int rating);

protected:
    /* With half steps, repeated clicks on the fourth star give 8, 7, 6, then 8 again. */
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    /* Clamps before stepping: a stored 14 with maximum 10 steps down to 9. */
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    Q_DISABLE_COPY(VexoRatingWidget)
    std::unique_ptr<VexoRatingWidgetPrivate> const d;
};

#endif
