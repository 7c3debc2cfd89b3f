#ifndef VEXOPAGEWIDGETITEM_P_H
#define VEXOPAGEWIDGETITEM_P_H

#include "vexopagewidgetitem.h"

#include <QPointer>
#include <QWidget>

class VexoPageWidgetModel;

class VexoPageWidgetItemPrivate
{
public:
    static VexoPageWidgetItemPrivate *get(VexoPageWidgetItem *item)
    {
        return item->d.get();
    }
    static const VexoPageWidgetItemPrivate *get(const VexoPageWidgetItem *item)
    {
        return item->d.get();
    }

    QString name;
    QString header;
    QIcon icon;
    QPointer<QWidget> widget;
    bool checkable : 1;
    bool checked : 1;
    bool enabled : 1;
    bool headerVisible : 1;
    // The model that holds the page, told when the page is deleted behind its back; a page belongs to
    // one model at most.
    VexoPageWidgetModel *model = nullptr;

    VexoPageWidgetItemPrivate()
        : checkable(false)
        , checked(false)
        , enabled(true)
        , headerVisible(true)
    {
    }
};

#endif
