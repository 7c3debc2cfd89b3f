#include "vexotoolbarspaceraction.h"

#include "vexolifetime_p.h"

#include <QToolBar>

/*!
    \class VexoToolBarSpacerAction
    An empty space that takes up whatever room a tool bar has left, pushing the actions after it to
    the far end. In a vertical tool bar it expands downwards.
*/

/*!
    Makes a spacer action; \a parent owns it.
*/
VexoToolBarSpacerAction::VexoToolBarSpacerAction(QObject *parent)
    : QWidgetAction(parent)
{
}

/*!
    Destroys the action and the spaces it made.
*/
VexoToolBarSpacerAction::~VexoToolBarSpacerAction()
{
    VexoPrivate::deleteChildren(this);
}

/*!
    Makes an empty widget, a child of \a parent, that expands along a tool bar (horizontally anywhere
    else) and keeps a fixed size across it. A null parent gets no widget.
*/
QWidget *VexoToolBarSpacerAction::createWidget(QWidget *parent)
{
    if (!parent) {
        return QWidgetAction::createWidget(parent);
    }
    auto *spacer = new QWidget(parent);
    spacer->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    if (auto *toolBar = qobject_cast<QToolBar *>(parent)) {
        auto follow = [spacer](Qt::Orientation orientation) {
            if (orientation == Qt::Vertical) {
                spacer->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::MinimumExpanding);
            } else {
                spacer->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
            }
        };
        follow(toolBar->orientation());
        connect(toolBar, &QToolBar::orientationChanged, spacer, follow);
    }
    return spacer;
}
