/*
 * Abstract base for turning a view's current item, selection, expansion and scroll position into
 * strings and integers, and for applying them again. Subclasses supply the mapping between model
 * indexes and string keys; the base offers the getters and restore calls.
 */
#ifndef VEXOVIEWSTATESERIALIZER_H
#define VEXOVIEWSTATESERIALIZER_H

#include "vexowidgets_export.h"

#include <QModelIndex>
#include <QObject>
#include <QPair>
#include <QStringList>

#include <memory>

class QAbstractItemModel;
class QAbstractItemView;
class QItemSelectionModel;
class VexoViewStateSerializerPrivate;

class VEXOWIDGETS_EXPORT VexoViewStateSerializer : public QObject
{
    Q_OBJECT

public:
    explicit VexoViewStateSerializer(QObject *parent = nullptr);
    /* Defined out of line because the unique_ptr needs the complete private class to delete it. */
    ~VexoViewStateSerializer() override;

    QAbstractItemView *view() const;
    void setView(QAbstractItemView *view);

    QItemSelectionModel *selectionModel() const;
    void setSelectionModel(QItemSelectionModel *selectionModel);

    QString currentIndexKey() const;
    QStringList selectionKeys() const;
    QStringList expansionKeys() const;
    QPair<int, int> scrollState() const;

    void restoreCurrentItem(const QString &key);
    void restoreSelection(const QStringList &keys);
    void restoreExpanded(const QStringList &keys);
    void restoreScrollState(int verticalScroll, int horizontalScroll);
    void restoreState();

protected:
    /* Pure virtual, so neither mapping may be called during this base's construction or
       destruction. */
    virtual QModelIndex indexFromKey(QAbstractItemModel *model, const QString &key) const = 0;
    virtual QString indexToKey(const QModelIndex &index) const = 0;

private:
    Q_DISABLE_COPY(VexoViewStateSerializer)
    friend class VexoViewStateSerializerPrivate;
    std::unique_ptr<VexoViewStateSerializerPrivate> const d;
};

#endif
