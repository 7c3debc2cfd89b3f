/*
 * Declares a widget action that carries a menu and a popup mode. Qt calls createWidget() when the
 * action is added to a container such as a tool bar, so each container can get its own widget.
 */
#ifndef VEXOTOOLBARPOPUPACTION_H
#define VEXOTOOLBARPOPUPACTION_H

#include "vexowidgets_export.h"

#include <QWidgetAction>

#include <memory>

class QMenu;
class VexoToolBarPopupActionPrivate;

class VEXOWIDGETS_EXPORT VexoToolBarPopupAction : public QWidgetAction
{
    Q_OBJECT
    Q_PROPERTY(PopupMode popupMode READ popupMode WRITE setPopupMode)

public:
    // A fixed underlying type, so a value outside the list is a value to refuse, not undefined behaviour.
    enum PopupMode : int {
        NoPopup = -1,
        // The values 0 to 2 equal those of QToolButton::ToolButtonPopupMode; NoPopup (-1) has no
        // counterpart there.
        DelayedPopup = 0,
        MenuButtonPopup = 1,
        InstantPopup = 2,
    };
    Q_ENUM(PopupMode)

    VexoToolBarPopupAction(const QIcon &icon, const QString &text, QObject *parent);
    ~VexoToolBarPopupAction() override;

    QMenu *popupMenu() const;

    PopupMode popupMode() const;
    void setPopupMode(PopupMode popupMode);

protected:
    QWidget *createWidget(QWidget *parent) override;

private:
    Q_DISABLE_COPY(VexoToolBarPopupAction)
    friend class VexoToolBarPopupActionPrivate;
    // The type is incomplete here, so the destructor must be defined where it is complete.
    std::unique_ptr<VexoToolBarPopupActionPrivate> const d;
};

#endif
