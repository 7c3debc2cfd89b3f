#ifndef VEXOPAGEWIDGETMODEL_P_H
#define VEXOPAGEWIDGETMODEL_P_H

#include "vexopagemodel_p.h"

#include <memory>
#include <vector>

class VexoPageWidgetItem;
class VexoPageWidgetModel;

// A node of the page tree; it owns its page item and, through them, its whole subtree.
class VexoPageNode
{
public:
    explicit VexoPageNode(VexoPageWidgetItem *item = nullptr, VexoPageNode *parent = nullptr);
    ~VexoPageNode();

    int row() const;
    VexoPageNode *find(const VexoPageWidgetItem *item);

    std::unique_ptr<VexoPageWidgetItem> item;
    std::vector<std::unique_ptr<VexoPageNode>> children;
    VexoPageNode *parent = nullptr;

private:
    Q_DISABLE_COPY(VexoPageNode)
};

class VexoPageWidgetModelPrivate : public VexoPageModelPrivate
{
public:
    VexoPageWidgetModel *q() const;
    QModelIndex indexOf(VexoPageNode *node) const;
    // Inserts item as child `row` of parent, with the signal sequence that views of page models rely on.
    void insert(VexoPageNode *parent, int row, VexoPageWidgetItem *item);
    void announceLayoutChange();
    // Refuses null and already held pages, with a warning.
    bool acceptsNew(const VexoPageWidgetItem *item);

    void _k_itemChanged(VexoPageWidgetItem *item);
    void _k_itemToggled(VexoPageWidgetItem *item, bool checked);

    VexoPageNode root;
};

#endif
