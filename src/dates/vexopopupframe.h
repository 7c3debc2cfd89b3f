/*
 * Declares a frame shown at a given point, where popup() returns nothing and exec() hands back an
 * int; its state sits behind a private pointer.
 */
#ifndef VEXOPOPUPFRAME_H
#define VEXOPOPUPFRAME_H

#include "vexowidgets_export.h"

#include <QFrame>

#include <memory>

class VexoPopupFramePrivate;

class VEXOWIDGETS_EXPORT VexoPopupFrame : public QFrame
{
    Q_OBJECT

public:
    explicit VexoPopupFrame(QWidget *parent = nullptr);
    ~VexoPopupFrame() override;

    void setMainWidget(QWidget *widget);

    void popup(const QPoint &pos);
    int exec(const QPoint &pos);
    int exec(int x, int y);

    using QFrame::close;

public Q_SLOTS:
    /* Without the using-declaration above, this overload would hide QWidget::close() from callers
       of this class. */
    void close(int r);

Q_SIGNALS:
    void leaveModality();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    Q_DISABLE_COPY(VexoPopupFrame)
    std::unique_ptr<VexoPopupFramePrivate> const d;
};

#endif
