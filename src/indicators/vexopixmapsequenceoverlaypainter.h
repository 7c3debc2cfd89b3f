/*
 * Plays a pixmap sequence over a widget by filtering its events: a timer advances the frame and
 * requests an update of the frame's area. Changing the sequence, rectangle, alignment or offset
 * stops and restarts a running painter, so the old area is erased before the new one is used.
 */
#ifndef VEXOPIXMAPSEQUENCEOVERLAYPAINTER_H
#define VEXOPIXMAPSEQUENCEOVERLAYPAINTER_H

#include "vexowidgets_export.h"

#include <QObject>
#include <QPoint>
#include <QRect>

#include <memory>

class QWidget;
class VexoPixmapSequence;
class VexoPixmapSequenceOverlayPainterPrivate;

class VEXOWIDGETS_EXPORT VexoPixmapSequenceOverlayPainter : public QObject
{
    Q_OBJECT

public:
    explicit VexoPixmapSequenceOverlayPainter(QObject *parent = nullptr);
    explicit VexoPixmapSequenceOverlayPainter(const VexoPixmapSequence &seq, QObject *parent = nullptr);
    ~VexoPixmapSequenceOverlayPainter() override;

    VexoPixmapSequence sequence() const;
    int interval() const;
    QRect rect() const;
    Qt::Alignment alignment() const;
    QPoint offset() const;

public Q_SLOTS:
    void setSequence(const VexoPixmapSequence &seq);
    void setInterval(int msecs);
    void setWidget(QWidget *w);
    void setRect(const QRect &rect);
    void setAlignment(Qt::Alignment align);
    void setOffset(const QPoint &offset);
    void start();
    void stop();

protected:
    /* Returns true for Paint because the event has already been re-sent to the widget with this
       filter removed. */
    bool eventFilter(QObject *obj, QEvent *event) override;

private:
    Q_DISABLE_COPY(VexoPixmapSequenceOverlayPainter)
    std::unique_ptr<VexoPixmapSequenceOverlayPainterPrivate> const d;
};

#endif
