/*
 * Shows one existing picker inside a menu: createWidget() reparents it to the widget that asks,
 * and deleteWidget() reparents it back, so both hooks move the same object.
 */
#ifndef VEXODATEPICKERACTION_H
#define VEXODATEPICKERACTION_H

#include "vexowidgets_export.h"

#include <QWidgetAction>

#include <memory>

class VexoDatePicker;
class VexoDatePickerActionPrivate;

class VEXOWIDGETS_EXPORT VexoDatePickerAction : public QWidgetAction
{
    Q_OBJECT

public:
    VexoDatePickerAction(VexoDatePicker *picker, QObject *parent);
    ~VexoDatePickerAction() override;

protected:
    QWidget *createWidget(QWidget *parent) override;
    void deleteWidget(QWidget *widget) override;

private:
    Q_DISABLE_COPY(VexoDatePickerAction)
    std::unique_ptr<VexoDatePickerActionPrivate> const d;
};

#endif
