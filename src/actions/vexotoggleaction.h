/*
 * Swaps an action's text, tool tip and, if one was supplied, icon with a stored counterpart on
 * each toggle.
 */
#ifndef VEXOTOGGLEACTION_H
#define VEXOTOGGLEACTION_H

#include "vexowidgets_export.h"

#include <QAction>

#include <memory>

class VexoGuiItem;
class VexoToggleActionPrivate;

class VEXOWIDGETS_EXPORT VexoToggleAction : public QAction
{
    Q_OBJECT

public:
    explicit VexoToggleAction(QObject *parent);
    VexoToggleAction(const QString &text, QObject *parent);
    VexoToggleAction(const QIcon &icon, const QString &text, QObject *parent);
    ~VexoToggleAction() override;

    void setCheckedState(const VexoGuiItem &checkedItem);

protected Q_SLOTS:
    /* The base constructor connects toggled() to this slot and the call dispatches virtually, so
       an override must call the base version to keep the swap. */
    virtual void slotToggled(bool checked);

protected:
    VexoToggleAction(VexoToggleActionPrivate &dd, QObject *parent);

    std::unique_ptr<VexoToggleActionPrivate> const d_vexo;

private:
    Q_DISABLE_COPY(VexoToggleAction)
    VEXO_DECLARE_PRIVATE(VexoToggleAction)
};

#endif
