#ifndef VEXOPAGEWIDGET_P_H
#define VEXOPAGEWIDGET_P_H

#include "vexopageview_p.h"

class VexoPageWidget;
class VexoPageWidgetModel;

class VexoPageWidgetPrivate : public VexoPageViewPrivate
{
public:
    explicit VexoPageWidgetPrivate(VexoPageWidget *widget);

    VexoPageWidgetModel *pageModel = nullptr;
};

#endif
