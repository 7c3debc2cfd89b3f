/*
 * Shows an action's text as labels in tool bars and ties them to a buddy's widgets; createWidget()
 * registers each label, so later text and buddy changes can reach it.
 */
#ifndef VEXOTOOLBARLABELACTION_H
#define VEXOTOOLBARLABELACTION_H

#include "vexowidgets_export.h"

#include <QWidgetAction>

#include <memory>

class VexoToolBarLabelActionPrivate;

class VEXOWIDGETS_EXPORT VexoToolBarLabelAction : public QWidgetAction
{
    Q_OBJECT

public:
    VexoToolBarLabelAction(const QString &text, QObject *parent);
    VexoToolBarLabelAction(QAction *buddy, const QString &text, QObject *parent);
    ~VexoToolBarLabelAction() override;

    void setBuddy(QAction *buddy);
    QAction *buddy() const;

Q_SIGNALS:
    void textChanged(const QString &newText);

protected:
    /* ActionChanged also arrives for changes such as the icon, so label texts are compared first. */
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    QWidget *createWidget(QWidget *parent) override;

private:
    Q_DISABLE_COPY(VexoToolBarLabelAction)
    friend class VexoToolBarLabelActionPrivate;
    std::unique_ptr<VexoToolBarLabelActionPrivate> const d;
};

#endif
