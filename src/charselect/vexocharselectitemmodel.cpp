#include "vexocharselectitemmodel_p.h"

#include "vexocharselectdata_p.h"
#include "vexocharselectdetails_p.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMimeData>
#include <QPalette>

class VexoCharSelectItemModelPrivate
{
public:
    // Position in the code point list of a cell, or -1 for a cell past the end or an index of another model.
    int position(const VexoCharSelectItemModel *model, const QModelIndex &index) const
    {
        if (index.row() < 0 || index.column() < 0 || index.model() != model) {
            return -1;
        }
        const qsizetype p = qsizetype(index.row()) * columns + index.column();
        return p < codePoints.size() ? int(p) : -1;
    }

    QList<uint> codePoints;
    QFont font;
    // Asked for every painted cell; building metrics for each would look the font up every time.
    QFontMetrics metrics{QFont()};
    int columns = 1;
};

/*
 * A table over a flat list of code points, filled row by row; the table view sets the column count to
 * what its width allows. Cells past the end of the list are empty and can only receive drops.
 */
VexoCharSelectItemModel::VexoCharSelectItemModel(const QList<uint> &codePoints, const QFont &font, QObject *parent)
    : QAbstractTableModel(parent)
    , d(new VexoCharSelectItemModelPrivate)
{
    d->codePoints = codePoints;
    d->font = font;
    d->metrics = QFontMetrics(font);
    d->columns = codePoints.isEmpty() ? 1 : int(codePoints.size());
}

VexoCharSelectItemModel::~VexoCharSelectItemModel() = default;

int VexoCharSelectItemModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid()) {
        return 0;
    }
    return int((d->codePoints.size() + d->columns - 1) / d->columns);
}

int VexoCharSelectItemModel::columnCount(const QModelIndex &parent) const
{
    if (parent.isValid()) {
        return 0;
    }
    return d->columns;
}

QVariant VexoCharSelectItemModel::data(const QModelIndex &index, int role) const
{
    const int p = d->position(this, index);
    if (p < 0) {
        if (role == Qt::BackgroundRole) {
            return QGuiApplication::palette().color(QPalette::Button);
        }
        if (role == MissingGlyphRole) {
            return true;
        }
        return QVariant();
    }

    const uint c = d->codePoints.at(p);
    VexoCharSelectData *db = VexoCharSelectData::instance();
    switch (role) {
    case Qt::DisplayRole:
        if (db->isPrintableCharacter(c)) {
            return QString::fromUcs4(reinterpret_cast<const char32_t *>(&c), 1);
        }
        return QVariant();
    case Qt::ToolTipRole:
        return QString(VexoCharSelectDetails::glyphHtml(c, d->font) + QLatin1String("<br />") + db->characterName(c).toHtmlEscaped()
                       + QLatin1String("<br />") + QCoreApplication::translate("VexoCharSelectItemModel", "Unicode code point:")
                       + QLatin1Char(' ') + db->codeText(c, 4, QStringLiteral("U+"), 16) + QLatin1String("<br />")
                       + QCoreApplication::translate("VexoCharSelectItemModel", "In decimal", "Character") + QLatin1Char(' ')
                       + QString::number(c));
    case Qt::AccessibleTextRole:
        // What a screen reader says for the cell: the code and the name, as the details view shows them.
        return QString(db->codeText(c, 4, QStringLiteral("U+"), 16) + QLatin1Char(' ') + db->characterName(c));
    case Qt::FontRole:
        return d->font;
    case Qt::TextAlignmentRole:
        return uint(Qt::AlignHCenter | Qt::AlignVCenter);
    case Qt::BackgroundRole:
        // Characters the font cannot draw stand on button-coloured cells, so the user sees the gap.
        if (d->metrics.inFontUcs4(c) && db->isPrintableCharacter(c)) {
            return QGuiApplication::palette().color(QPalette::Base);
        }
        return QGuiApplication::palette().color(QPalette::Button);
    case MissingGlyphRole:
        return !(d->metrics.inFontUcs4(c) && db->isPrintableCharacter(c));
    case CodePointRole:
        return c;
    default:
        return QVariant();
    }
}

QStringList VexoCharSelectItemModel::mimeTypes() const
{
    return {QStringLiteral("text/plain")};
}

// Only a single character can be dragged out; the view's drag of a multi-cell selection gets no data.
QMimeData *VexoCharSelectItemModel::mimeData(const QModelIndexList &indexes) const
{
    if (indexes.size() != 1 || d->position(this, indexes.first()) < 0) {
        return nullptr;
    }
    const uint c = indexes.first().data(CodePointRole).toUInt();
    auto *mime = new QMimeData;
    mime->setText(QString::fromUcs4(reinterpret_cast<const char32_t *>(&c), 1));
    return mime;
}

// A dropped text asks for its first character to be shown; the grid itself never changes.
bool VexoCharSelectItemModel::dropMimeData(const QMimeData *data, Qt::DropAction action, int row, int column, const QModelIndex &parent)
{
    Q_UNUSED(row)
    Q_UNUSED(parent)
    if (action == Qt::IgnoreAction) {
        return true;
    }
    if (!data || !data->hasText() || column > 0) {
        return false;
    }
    const QList<uint> text = data->text().toUcs4();
    if (text.isEmpty()) {
        return false;
    }
    Q_EMIT showCharRequested(text.first());
    return true;
}

Qt::DropActions VexoCharSelectItemModel::supportedDropActions() const
{
    return Qt::CopyAction;
}

Qt::ItemFlags VexoCharSelectItemModel::flags(const QModelIndex &index) const
{
    if (index.row() < 0 || index.column() < 0
        || qsizetype(index.row()) * d->columns + index.column() >= d->codePoints.size()) {
        return Qt::ItemIsDropEnabled;
    }
    return Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled | Qt::ItemIsEnabled;
}

/*
 * Re-flows the list into a new number of columns. Persistent indexes (the view's current and selected
 * cells) follow their code point, so a resize never moves the selection to another character.
 */
void VexoCharSelectItemModel::setColumns(int columns)
{
    if (columns < 1 || columns == d->columns) {
        return;
    }
    Q_EMIT layoutAboutToBeChanged();
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    after.reserve(before.size());
    for (const QModelIndex &index : before) {
        const int p = d->position(this, index);
        after.append(p < 0 ? QModelIndex() : createIndex(p / columns, p % columns));
    }
    d->columns = columns;
    changePersistentIndexList(before, after);
    Q_EMIT layoutChanged();
}

void VexoCharSelectItemModel::setModelFont(const QFont &font)
{
    beginResetModel();
    d->font = font;
    d->metrics = QFontMetrics(font);
    endResetModel();
}

/*
 * Replaces the list. The column count stays as it is: the table sets it for the new list right after,
 * and keeping it spares the view from laying out one column per character in between.
 */
void VexoCharSelectItemModel::setCodePoints(const QList<uint> &codePoints)
{
    beginResetModel();
    d->codePoints = codePoints;
    endResetModel();
}

QList<uint> VexoCharSelectItemModel::codePoints() const
{
    return d->codePoints;
}
