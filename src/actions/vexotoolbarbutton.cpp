#include "vexotoolbarbutton_p.h"

#include <QToolBar>
#include <QToolButton>

QToolButton *VexoPrivate::createToolBarButton(QToolBar *toolBar, QAction *action)
{
    auto *button = new QToolButton(toolBar);
    button->setAutoRaise(true);
    // Like the tool bar's own buttons: the keyboard reaches the action through its menu entry and
    // shortcut, not by tabbing through the tool bar.
    button->setFocusPolicy(Qt::NoFocus);
    button->setIconSize(toolBar->iconSize());
    button->setToolButtonStyle(toolBar->toolButtonStyle());
    button->setDefaultAction(action);
    QObject::connect(toolBar, &QToolBar::iconSizeChanged, button, &QToolButton::setIconSize);
    QObject::connect(toolBar, &QToolBar::toolButtonStyleChanged, button, &QToolButton::setToolButtonStyle);
    QObject::connect(button, &QToolButton::triggered, toolBar, &QToolBar::actionTriggered);
    return button;
}
