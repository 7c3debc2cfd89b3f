/*
 * Lays a flat list of code points out as a table, row by row, and answers the view's requests for
 * each cell from that list, one font and the shared character database. setColumns() re-flows the
 * cells, while setModelFont() and setCodePoints() reset the model.
 */
#ifndef VEXOCHARSELECTITEMMODEL_P_H
#define VEXOCHARSELECTITEMMODEL_P_H

#include "vexowidgets_export.h"

#include <QAbstractTableModel>
#include <QFont>
#include <QList>

#include <memory>

class VexoCharSelectItemModelPrivate;

class VexoCharSelectItemModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Roles {
        CodePointRole = Qt::UserRole,
        // True for a cell whose character the font cannot draw, or that holds none.
        MissingGlyphRole,
    };

    VexoCharSelectItemModel(const QList<uint> &codePoints, const QFont &font, QObject *parent);
    ~VexoCharSelectItemModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QStringList mimeTypes() const override;
    QMimeData *mimeData(const QModelIndexList &indexes) const override;
    bool dropMimeData(const QMimeData *data, Qt::DropAction action, int row, int column, const QModelIndex &parent) override;
    Qt::DropActions supportedDropActions() const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // Ignores values below 1, so the divisions by the column count stay defined.
    void setColumns(int columns);
    void setModelFont(const QFont &font);
    void setCodePoints(const QList<uint> &codePoints);
    QList<uint> codePoints() const;

Q_SIGNALS:
    // Emitted by dropMimeData() with the first code point of the dropped text, which need not be
    // in the list.
    void showCharRequested(uint codePoint);

private:
    Q_DISABLE_COPY(VexoCharSelectItemModel)
    std::unique_ptr<VexoCharSelectItemModelPrivate> const d;
};

#endif
