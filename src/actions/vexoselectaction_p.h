#ifndef VEXOSELECTACTION_P_H
#define VEXOSELECTACTION_P_H

#include "vexoselectaction.h"

#include <QPointer>

class QComboBox;

class VexoSelectActionPrivate
{
public:
    explicit VexoSelectActionPrivate(VexoSelectAction *owner);
    virtual ~VexoSelectActionPrivate();

    void initialise();
    void comboIndexChanged(QComboBox *combo, int index);
    void prune();

    VexoSelectAction *const q;
    bool editable = false;
    bool menuAccelsEnabled = true;
    int comboWidth = -1;
    int maxComboViewCount = -1;
    VexoSelectAction::ToolBarMode toolBarMode = VexoSelectAction::ComboBoxMode;
    QToolButton::ToolButtonPopupMode toolButtonPopupMode = QToolButton::InstantPopup;
    QActionGroup *actionGroup = nullptr;
    // The choices in the order every menu and combo box shows them: the group keeps them in the
    // order they joined, which an insertion before another choice would contradict.
    QList<QAction *> ordered;
    QList<QPointer<QToolButton>> buttons;
    QList<QPointer<QComboBox>> comboBoxes;
};

#endif
