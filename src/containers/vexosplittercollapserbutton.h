/*
 * Declares a button that sits on a QSplitter and toggles one child between size 0 and a restored
 * size; collapse(), restore() and setCollapsed() compare the current state first, because
 * slotClicked() behind them only toggles.
 */
#ifndef VEXOSPLITTERCOLLAPSERBUTTON_H
#define VEXOSPLITTERCOLLAPSERBUTTON_H

#include "vexowidgets_export.h"

#include <QToolButton>

#include <memory>

class QSplitter;
class VexoSplitterCollapserButtonPrivate;

class VEXOWIDGETS_EXPORT VexoSplitterCollapserButton : public QToolButton
{
    Q_OBJECT

public:
    VexoSplitterCollapserButton(QWidget *childWidget, QSplitter *splitter);
    ~VexoSplitterCollapserButton() override;

    /* Computed from the child's current geometry, with no stored flag, so dragging the handle to 0
       counts too. */
    bool isWidgetCollapsed() const;

    QSize sizeHint() const override;

public Q_SLOTS:
    void collapse();
    void restore();
    void setCollapsed(bool collapsed);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private Q_SLOTS:
    void slotClicked();

private:
    Q_DISABLE_COPY(VexoSplitterCollapserButton)
    friend class VexoSplitterCollapserButtonPrivate;
    std::unique_ptr<VexoSplitterCollapserButtonPrivate> const d;
};

#endif
