/*
 * Describes the painted indicators to assistive technology. Qt calls the installed factory with a
 * class name and an object, and the factory answers with the matching adapter, or null for other
 * classes. The adapters keep no copy of the widget's data: they read it through object() at each
 * query, so they cannot go stale.
 */
#include "vexoindicatorsaccessible_p.h"

#include "vexocapacitybar.h"
#include "vexoled.h"
#include "vexoratingwidget.h"

#include <QAccessibleValueInterface>
#include <QAccessibleWidget>

#include <algorithm>

namespace
{
// Reports the rating as a slider that can also be set. The value interface is a second base class,
// which Qt reaches through interface_cast().
class RatingAccessible : public QAccessibleWidget, public QAccessibleValueInterface
{
public:
    explicit RatingAccessible(QWidget *widget)
        : QAccessibleWidget(widget, QAccessible::Slider)
    {
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface) {
            // The cast matters because the value base lies at a different address from the first
            // base; returning plain this as void pointer would hand the caller the wrong one.
            return static_cast<QAccessibleValueInterface *>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text type) const override
    {
        if (type == QAccessible::Value) {
            return QString::number(rating()->rating());
        }
        return QAccessibleWidget::text(type);
    }

    QVariant currentValue() const override { return rating()->rating(); }
    void setCurrentValue(const QVariant &value) override
    {
        // std::clamp needs a lower bound no greater than the upper one, so a negative maxRating()
        // is raised to 0 first. With a maximum of 10, a request for 12 sets 10; a value that does
        // not convert to a number sets 0.
        rating()->setRating(std::clamp(value.toInt(), 0, std::max(0, rating()->maxRating())));
    }
    QVariant maximumValue() const override { return std::max(0, rating()->maxRating()); }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }

private:
    // The static cast relies on the factory, which makes this adapter only for the key
    // "VexoRatingWidget".
    VexoRatingWidget *rating() const { return static_cast<VexoRatingWidget *>(object()); }
};

class CapacityAccessible : public QAccessibleWidget, public QAccessibleValueInterface
{
public:
    explicit CapacityAccessible(QWidget *widget)
        : QAccessibleWidget(widget, QAccessible::ProgressBar)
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
        if (type == QAccessible::Value) {
            return QString::number(value());
        }
        return QAccessibleWidget::text(type);
    }

    QVariant currentValue() const override { return value(); }
    // The bar shows a value; assistive technology reads it but does not set it.
    void setCurrentValue(const QVariant &) override { }
    QVariant maximumValue() const override { return 100; }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }

private:
    // Keeps the reported value inside the fixed 0 to 100 range given above: -5 reads as 0 and 130
    // as 100.
    int value() const { return std::clamp(static_cast<VexoCapacityBar *>(object())->value(), 0, 100); }
};

class LedAccessible : public QAccessibleWidget
{
public:
    explicit LedAccessible(QWidget *widget)
        : QAccessibleWidget(widget, QAccessible::Indicator)
    {
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        // Marks the LED as having a checked state at all, so that an unchecked one is understood
        // as off.
        state.checkable = true;
        state.checked = static_cast<VexoLed *>(object())->state() == VexoLed::On;
        return state;
    }
};

QAccessibleInterface *indicatorsFactory(const QString &key, QObject *object)
{
    if (!object || !object->isWidgetType()) {
        return nullptr;
    }
    auto *widget = static_cast<QWidget *>(object);
    if (key == QLatin1String("VexoRatingWidget")) {
        return new RatingAccessible(widget);
    }
    if (key == QLatin1String("VexoCapacityBar")) {
        return new CapacityAccessible(widget);
    }
    if (key == QLatin1String("VexoLed")) {
        return new LedAccessible(widget);
    }
    if (key == QLatin1String("VexoBusyIndicatorWidget")) {
        return new QAccessibleWidget(widget, QAccessible::Animation);
    }
    // Null tells Qt that this factory does not serve the class, so it goes on looking, up to the
    // base classes.
    return nullptr;
}
}

void VexoIndicatorsAccessible::ensureFactory()
{
    // The initialiser of a local static runs once, on the first call, even if several threads
    // arrive together.
    static const bool installed = [] {
        QAccessible::installFactory(indicatorsFactory);
        return true;
    }();
    Q_UNUSED(installed)
}
