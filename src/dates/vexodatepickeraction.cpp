#include "vexodatepickeraction.h"

#include "vexodatepicker.h"
#include "vexolifetime_p.h"
#include "vexowidgets_debug.h"

#include <QPointer>

class VexoDatePickerActionPrivate
{
public:
    QPointer<VexoDatePicker> picker;
    QPointer<QWidget> originalParent;
};

/*!
    Shows picker as a menu entry. The action lends the picker to each menu that shows it and hands it
    back to its original parent afterwards; it never makes or deletes a picker itself. A null picker is
    refused with a warning: the action then shows nothing.
*/
VexoDatePickerAction::VexoDatePickerAction(VexoDatePicker *picker, QObject *parent)
    : QWidgetAction(parent)
    , d(std::make_unique<VexoDatePickerActionPrivate>())
{
    if (!picker) {
        qCWarning(VEXOWIDGETS_LOG) << "VexoDatePickerAction: no date picker given; the action shows nothing";
        return;
    }
    d->picker = picker;
    d->originalParent = picker->parentWidget();
}

VexoDatePickerAction::~VexoDatePickerAction()
{
    VexoPrivate::deleteChildren(this);
}

QWidget *VexoDatePickerAction::createWidget(QWidget *parent)
{
    if (d->picker) {
        d->picker->setParent(parent);
    }
    return d->picker;
}

void VexoDatePickerAction::deleteWidget(QWidget *widget)
{
    if (widget && widget == d->picker) {
        d->picker->setParent(d->originalParent);
    }
}
