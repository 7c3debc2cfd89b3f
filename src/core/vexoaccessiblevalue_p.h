#ifndef VEXOACCESSIBLEVALUE_P_H
#define VEXOACCESSIBLEVALUE_P_H

#include <QAccessibleValueInterface>
#include <QAccessibleWidget>

namespace VexoPrivate
{
// What assistive technology needs of a custom-painted widget that shows one whole number (a slider,
// a rating, a fill level): the value as its text and through the value interface. Subclasses say
// where the value lives; one that only shows its value leaves setValue() alone.
class AccessibleValueWidget : public QAccessibleWidget, public QAccessibleValueInterface
{
public:
    AccessibleValueWidget(QWidget *widget, QAccessible::Role role)
        : QAccessibleWidget(widget, role)
    {
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface) {
            return static_cast<QAccessibleValueInterface *>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text type) const override
    {
        return type == QAccessible::Value ? QString::number(value()) : QAccessibleWidget::text(type);
    }

    QVariant currentValue() const override { return value(); }
    void setCurrentValue(const QVariant &value) override { setValue(value.toInt()); }
    QVariant maximumValue() const override { return maximum(); }
    QVariant minimumValue() const override { return minimum(); }
    QVariant minimumStepSize() const override { return step(); }

protected:
    virtual int value() const = 0;
    virtual void setValue(int) { }
    virtual int minimum() const { return 0; }
    virtual int maximum() const = 0;
    virtual int step() const { return 1; }
};
}

#endif
