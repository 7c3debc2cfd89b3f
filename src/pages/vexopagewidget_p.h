#ifndef VEXOPAGEWIDGET_P_H
#define VEXOPAGEWIDGET_P_H

#include "vexopageview_p.h"
#include "vexopagewidgetmodel.h"

class VexoPageWidget;
class VexoPageWidgetModel;

class VexoPageWidgetPrivate : public VexoPageViewPrivate
{
public:
    explicit VexoPageWidgetPrivate(VexoPageWidget *widget);

    // Guarded: the model is handed out by model(), and whoever deletes it leaves the widget without pages.
    QPointer<VexoPageWidgetModel> pageModel;
};

#endif
