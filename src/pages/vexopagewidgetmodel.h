/*
 * Presents a tree of pages as a one-column Qt item model. Adding a page wraps it in a node, whose
 * pointer each index carries, so a plain index must not outlive its page. Signals from the pages
 * return through the private slots, which re-emit them as the model's own.
 */
#ifndef VEXOPAGEWIDGETMODEL_H
#define VEXOPAGEWIDGETMODEL_H

#include "vexopagemodel.h"
#include "vexopagewidgetitem.h"

class VexoPageWidgetModelPrivate;

class VEXOWIDGETS_EXPORT VexoPageWidgetModel : public VexoPageModel
{
    Q_OBJECT

public:
    explicit VexoPageWidgetModel(QObject *parent = nullptr);
    ~VexoPageWidgetModel() override;

    VexoPageWidgetItem *addPage(QWidget *widget, const QString &name);
    void addPage(VexoPageWidgetItem *item);

    VexoPageWidgetItem *insertPage(VexoPageWidgetItem *before, QWidget *widget, const QString &name);
    void insertPage(VexoPageWidgetItem *before, VexoPageWidgetItem *item);

    VexoPageWidgetItem *addSubPage(VexoPageWidgetItem *parent, QWidget *widget, const QString &name);
    void addSubPage(VexoPageWidgetItem *parent, VexoPageWidgetItem *item);

    void removePage(VexoPageWidgetItem *item);

    VexoPageWidgetItem *item(const QModelIndex &index) const;
    /* Takes the row stored in the page's node, found by hash, so no siblings are searched. */
    QModelIndex index(const VexoPageWidgetItem *item) const;

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &index) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

Q_SIGNALS:
    void toggled(VexoPageWidgetItem *page, bool checked);

private Q_SLOTS:
    /* Both slots are connected through SLOT() strings, so renaming one still compiles but fails to
       connect at run time; they identify the page through sender(). */
    void _k_itemChanged();
    void _k_itemToggled(bool checked);

private:
    Q_DISABLE_COPY(VexoPageWidgetModel)
    VEXO_DECLARE_PRIVATE(VexoPageWidgetModel)
};

#endif
