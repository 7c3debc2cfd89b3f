/*
 * Wraps an overlay painter aimed at the widget itself, so the frames arrive through its event
 * filter and no paintEvent() is needed.
 */
#ifndef VEXOPIXMAPSEQUENCEWIDGET_H
#define VEXOPIXMAPSEQUENCEWIDGET_H

#include "vexowidgets_export.h"

#include <QWidget>

#include <memory>

class VexoPixmapSequence;
class VexoPixmapSequenceWidgetPrivate;

class VEXOWIDGETS_EXPORT VexoPixmapSequenceWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int interval READ interval WRITE setInterval)

public:
    explicit VexoPixmapSequenceWidget(QWidget *parent = nullptr);
    /* Unlike setSequence(), does not fix the widget's size; a layout learns the frame size from
       sizeHint(). */
    explicit VexoPixmapSequenceWidget(const VexoPixmapSequence &seq, QWidget *parent = nullptr);
    ~VexoPixmapSequenceWidget() override;

    VexoPixmapSequence sequence() const;
    int interval() const;

    QSize sizeHint() const override;

public Q_SLOTS:
    void setSequence(const VexoPixmapSequence &seq);
    void setInterval(int msecs);

private:
    Q_DISABLE_COPY(VexoPixmapSequenceWidget)
    std::unique_ptr<VexoPixmapSequenceWidgetPrivate> const d;
};

#endif
