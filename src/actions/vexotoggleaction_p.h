#ifndef VEXOTOGGLEACTION_P_H
#define VEXOTOGGLEACTION_P_H

#include "vexoguiitem.h"

#include <memory>

class VexoToggleAction;

class VexoToggleActionPrivate
{
public:
    explicit VexoToggleActionPrivate(VexoToggleAction *owner)
        : q(owner)
    {
    }
    virtual ~VexoToggleActionPrivate();

    VexoToggleAction *const q;
    // The state the next toggle shows; null until setCheckedState.
    std::unique_ptr<VexoGuiItem> checkedItem;
    // Decided when the item is set: an item with an icon makes the icons change places on every
    // toggle, also when one of them is missing, so toggling back restores what was there.
    bool exchangeIcons = false;
};

#endif
