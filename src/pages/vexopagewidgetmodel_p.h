#ifndef VEXOPAGEWIDGETMODEL_P_H
#define VEXOPAGEWIDGETMODEL_P_H

#include "vexopagemodel_p.h"
#include "vexopagewidgetmodel.h"

#include <QHash>

#include <memory>
#include <vector>

class VexoPageWidgetItem;

// A node of the page tree; it owns its page item and, through them, its whole subtree.
class VexoPageNode
{
public:
    explicit VexoPageNode(VexoPageWidgetItem *item = nullptr, VexoPageNode *parent = nullptr);
    ~VexoPageNode();

    std::unique_ptr<VexoPageWidgetItem> item;
    std::vector<std::unique_ptr<VexoPageNode>> children;
    VexoPageNode *parent = nullptr;
    // The position among the siblings, kept up to date by every insertion and removal.
    int row = 0;

private:
    Q_DISABLE_COPY(VexoPageNode)
};

class VexoPageWidgetModelPrivate : public VexoPageModelPrivate
{
public:
    static VexoPageWidgetModelPrivate *get(VexoPageWidgetModel *model)
    {
        return model->d_func();
    }

    VexoPageWidgetModel *q() const;
    QModelIndex indexOf(const VexoPageNode *node) const;
    // The node of a page of this model, or null; the root for a null page.
    VexoPageNode *find(const VexoPageWidgetItem *item);
    const VexoPageNode *find(const VexoPageWidgetItem *item) const;
    // Inserts item as child `row` of parent, with the signal sequence that views of page models rely on.
    void insert(VexoPageNode *parent, int row, VexoPageWidgetItem *item);
    // Takes the node with its subtree out of the tree, with the row signals, and deletes it; a page
    // that is being deleted already is only let go.
    void remove(VexoPageNode *node, bool pageIsDying);
    void pageDestroyed(VexoPageWidgetItem *item);
    // Removes every page in one reset, while the model is still whole.
    void clear();
    void announceLayoutChange();
    // Refuses null pages and pages that this or another model holds, with a warning.
    bool acceptsNew(const VexoPageWidgetItem *item) const;

    VexoPageNode root;
    QHash<const VexoPageWidgetItem *, VexoPageNode *> nodes;

private:
    // Drops the pages of a subtree from the lookup and from this model.
    void forget(VexoPageNode *node);
    static void renumber(VexoPageNode *parent, int from);
};

#endif
