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
    \class VexoDatePickerAction vexodatepickeraction.h
    \inmodule VexoWidgets
    A widget action that shows an existing VexoDatePicker inside a menu, as VexoDatePickerPopup does.
    The picker stays owned by its original parent.
*/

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

/*!
    \reimp
    Lends the picker to \a parent and returns it; returns null when the action has no picker.
*/
QWidget *VexoDatePickerAction::createWidget(QWidget *parent)
{
    if (d->picker) {
        d->picker->setParent(parent);
    }
    return d->picker;
}

/*!
    \reimp
    Hands the picker back to its original parent instead of deleting it.
*/
void VexoDatePickerAction::deleteWidget(QWidget *widget)
{
    if (widget && widget == d->picker) {
        d->picker->setParent(d->originalParent);
    }
}
