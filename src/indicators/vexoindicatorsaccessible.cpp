#include "vexoindicatorsaccessible_p.h"

#include "vexocapacitybar.h"
#include "vexoled.h"
#include "vexoratingwidget.h"
#include "vexoaccessiblevalue_p.h"

#include <QAccessibleWidget>

#include <algorithm>

namespace
{
class RatingAccessible : public VexoPrivate::AccessibleValueWidget
{
public:
    explicit RatingAccessible(QWidget *widget)
        : AccessibleValueWidget(widget, QAccessible::Slider)
    {
    }

protected:
    int value() const override { return rating()->rating(); }
    void setValue(int value) override { rating()->setRating(std::clamp(value, 0, maximum())); }
    int maximum() const override { return std::max(0, rating()->maxRating()); }

private:
    VexoRatingWidget *rating() const { return static_cast<VexoRatingWidget *>(object()); }
};

// The bar shows a value; assistive technology reads it but does not set it.
class CapacityAccessible : public VexoPrivate::AccessibleValueWidget
{
public:
    explicit CapacityAccessible(QWidget *widget)
        : AccessibleValueWidget(widget, QAccessible::ProgressBar)
    {
    }

protected:
    int value() const override { return std::clamp(static_cast<VexoCapacityBar *>(object())->value(), 0, 100); }
    int maximum() const override { return 100; }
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
    return nullptr;
}
}

void VexoIndicatorsAccessible::ensureFactory()
{
    static const bool installed = [] {
        QAccessible::installFactory(indicatorsFactory);
        return true;
    }();
    Q_UNUSED(installed)
}
