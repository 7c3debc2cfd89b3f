/*
 * Puts an empty, expanding widget into a tool bar in place of a button; Qt requests one through
 * createWidget() per container.
 */
#ifndef VEXOTOOLBARSPACERACTION_H
#define VEXOTOOLBARSPACERACTION_H

#include "vexowidgets_export.h"

#include <QWidgetAction>

class VEXOWIDGETS_EXPORT VexoToolBarSpacerAction : public QWidgetAction
{
    Q_OBJECT

public:
    explicit VexoToolBarSpacerAction(QObject *parent);
    ~VexoToolBarSpacerAction() override;

protected:
    QWidget *createWidget(QWidget *parent) override;

private:
    Q_DISABLE_COPY(VexoToolBarSpacerAction)
};

#endif
