/*
 * Shows a borrowed widget in a tool-tip window: showAt() and showBelow() take the content in, and
 * hiding ends the loan, so each show has to pass its content again.
 */
#ifndef VEXOTOOLTIPWIDGET_H
#define VEXOTOOLTIPWIDGET_H

#include "vexowidgets_export.h"

#include <QWidget>

#include <memory>

class QWindow;
class VexoToolTipWidgetPrivate;

class VEXOWIDGETS_EXPORT VexoToolTipWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int hideDelay READ hideDelay WRITE setHideDelay)

public:
    explicit VexoToolTipWidget(QWidget *parent = nullptr);
    ~VexoToolTipWidget() override;

    void showAt(const QPoint &pos, QWidget *content, QWindow *window);
    void showBelow(const QRect &rect, QWidget *content, QWindow *window);

    int hideDelay() const;

public Q_SLOTS:
    void hideLater();
    void setHideDelay(int delay);

Q_SIGNALS:
    /* Comes from a zero timer bound to the tool tip, so destroying the tool tip before the event
       loop runs drops it. */
    void hidden();

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    Q_DISABLE_COPY(VexoToolTipWidget)
    std::unique_ptr<VexoToolTipWidgetPrivate> const d;
};

#endif
