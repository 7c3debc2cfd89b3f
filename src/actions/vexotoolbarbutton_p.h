#ifndef VEXOTOOLBARBUTTON_P_H
#define VEXOTOOLBARBUTTON_P_H

class QAction;
class QToolBar;
class QToolButton;

namespace VexoPrivate {

// The tool button that the family's widget actions show in a tool bar: it follows the tool bar's icon
// size and button style and reports its triggered actions to the tool bar, like the tool bar's own
// buttons do. The tool bar owns it.
QToolButton *createToolBarButton(QToolBar *toolBar, QAction *action);

} // namespace VexoPrivate

#endif
