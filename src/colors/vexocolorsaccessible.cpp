/*
 * Describes three widgets to assistive technology. Once ensureFactory() has run, Qt hands
 * colorsFactory() a class name and an object, and gets back an interface that reads from the live
 * widget and keeps no copy of its values. colorName() supplies the colour text.
 */
#include "vexocolorsaccessible_p.h"

#include "vexocolorbutton.h"
#include "vexoselector.h"
#include "vexoxyselector.h"
#include "vexoaccessiblevalue_p.h"

#include <QAccessibleWidget>

namespace
{
class SelectorAccessible : public VexoPrivate::AccessibleValueWidget
{
public:
    explicit SelectorAccessible(QWidget *widget)
        : AccessibleValueWidget(widget, QAccessible::Slider)
    {
    }

protected:
    int value() const override { return selector()->value(); }
    void setValue(int value) override { selector()->setValue(value); }
    int minimum() const override { return selector()->minimum(); }
    int maximum() const override { return selector()->maximum(); }
    int step() const override { return selector()->singleStep(); }

private:
    // The cast holds because the factory makes this interface only for the class name
    // VexoSelector, which Qt takes from the object's own meta-object chain.
    VexoSelector *selector() const { return static_cast<VexoSelector *>(object()); }
};

class XYSelectorAccessible : public QAccessibleWidget
{
public:
    explicit XYSelectorAccessible(QWidget *widget)
        : QAccessibleWidget(widget, QAccessible::Slider)
    {
    }

    QString text(QAccessible::Text type) const override
    {
        if (type == QAccessible::Value) {
            const auto *selector = static_cast<VexoXYSelector *>(object());
            // Both coordinates go into one string, since a single slider value cannot hold two: x
            // 10 and y 20 read as "10, 20".
            return QStringLiteral("%1, %2").arg(selector->xValue()).arg(selector->yValue());
        }
        return QAccessibleWidget::text(type);
    }
};

class ColorButtonAccessible : public QAccessibleWidget
{
public:
    explicit ColorButtonAccessible(QWidget *widget)
        : QAccessibleWidget(widget, QAccessible::Button)
    {
    }

    QString text(QAccessible::Text type) const override
    {
        const QString own = QAccessibleWidget::text(type);
        // A name or value the base class already supplies wins; the colour's name only fills an
        // empty one. Other text types pass through unchanged.
        if ((type == QAccessible::Name || type == QAccessible::Value) && own.isEmpty()) {
            return VexoColorsAccessible::colorName(static_cast<VexoColorButton *>(object())->color());
        }
        return own;
    }

    QStringList actionNames() const override { return QStringList(pressAction()) + QAccessibleWidget::actionNames(); }

    void doAction(const QString &actionName) override
    {
        if (actionName == pressAction()) {
            // click() takes the same path as a user's press, signals included, and does nothing
            // while the button is disabled.
            static_cast<VexoColorButton *>(object())->click();
            return;
        }
        QAccessibleWidget::doAction(actionName);
    }
};

QAccessibleInterface *colorsFactory(const QString &key, QObject *object)
{
    if (!object || !object->isWidgetType()) {
        return nullptr;
    }
    auto *widget = static_cast<QWidget *>(object);
    if (key == QLatin1String("VexoSelector")) {
        return new SelectorAccessible(widget);
    }
    if (key == QLatin1String("VexoXYSelector")) {
        return new XYSelectorAccessible(widget);
    }
    if (key == QLatin1String("VexoColorButton")) {
        return new ColorButtonAccessible(widget);
    }
    // Null tells Qt that this factory does not handle the class, so it goes on looking elsewhere.
    return nullptr;
}
}

void VexoColorsAccessible::ensureFactory()
{
    // The initialiser of a function-local static runs once, so repeated calls do not install the
    // factory again.
    static const bool installed = [] {
        QAccessible::installFactory(colorsFactory);
        return true;
    }();
    Q_UNUSED(installed)
}

QString VexoColorsAccessible::colorName(const QColor &color)
{
    if (!color.isValid()) {
        return QString();
    }
    // Opaque red gives #ff0000; red with alpha 128 gives #80ff0000, alpha first.
    return color.name(color.alpha() < 255 ? QColor::HexArgb : QColor::HexRgb);
}
