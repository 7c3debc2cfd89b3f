/*
 * Filters a widget's mouse events and turns a left-button move beyond the start-drag distance into
 * startDrag(), which runs the drag that dragObject() supplies.
 */
#ifndef VEXODRAGWIDGETDECORATORBASE_H
#define VEXODRAGWIDGETDECORATORBASE_H

#include "vexowidgets_export.h"

#include <QObject>

#include <memory>

class QDrag;
class QWidget;
class VexoDragWidgetDecoratorBasePrivate;

class VEXOWIDGETS_EXPORT VexoDragWidgetDecoratorBase : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isDragEnabled READ isDragEnabled WRITE setDragEnabled NOTIFY dragEnabledChanged)

public:
    explicit VexoDragWidgetDecoratorBase(QWidget *parent = nullptr);
    ~VexoDragWidgetDecoratorBase() override;

    QWidget *decoratedWidget() const;

    bool isDragEnabled() const;
    void setDragEnabled(bool enable);

Q_SIGNALS:
    void dragEnabledChanged(bool enabled);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    /* Asked anew at each drag start. Returning null skips the drag, yet the move that triggered it
       is still consumed. */
    virtual QDrag *dragObject();
    virtual void startDrag();

private:
    Q_DISABLE_COPY(VexoDragWidgetDecoratorBase)
    std::unique_ptr<VexoDragWidgetDecoratorBasePrivate> const d;
};

#endif
