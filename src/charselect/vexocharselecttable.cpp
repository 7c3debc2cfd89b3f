#include "vexocharselecttable_p.h"

#include "vexocharselectdata_p.h"
#include "vexocharselectitemmodel_p.h"
#include "vexolifetime_p.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QHash>
#include <QtMath>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QScopedValueRollback>
#include <QResizeEvent>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTextLayout>
#include <QTimer>

namespace
{
/*
 * Laying a character out through the font's fallback chain costs more than all the rest of a cell's
 * painting, and a block of ideographs repaints hundreds of them on every scroll step and in every
 * selector that shows it; so each character is laid out once per font, for all grids of the process.
 */
class GlyphCache
{
public:
    struct Glyph {
        QList<QGlyphRun> runs;
        // What centring the text in a cell goes by: its advance, not its ink, and the line's height.
        QSizeF size;
        // The width of its ink, which the cell must hold.
        qreal inkWidth = 0;
    };

    // The laid-out text, for the painter's current font and device.
    const Glyph &glyph(const QPainter *painter, const QString &text)
    {
        return glyph(painter->font(), painter->device(), text);
    }

    const Glyph &glyph(const QFont &font, QPaintDevice *device, const QString &text)
    {
        if (glyphCount >= maximumGlyphs) {
            fonts.clear();
            current = nullptr;
            glyphCount = 0;
        }
        // The font's key leaves out the resolution its pixel size follows from.
        const int dpi = device->logicalDpiY();
        if (!current || font != currentFont || dpi != currentDpi) {
            currentFont = font;
            currentDpi = dpi;
            current = &fonts[font.key() + QLatin1Char('@') + QString::number(dpi)];
        }
        auto found = current->constFind(text);
        if (found == current->constEnd()) {
            QTextLayout layout(text, font, device);
            layout.beginLayout();
            const QTextLine line = layout.createLine();
            layout.endLayout();
            const QList<QGlyphRun> runs = layout.glyphRuns();
            QRectF ink;
            for (const QGlyphRun &run : runs) {
                ink |= run.boundingRect();
            }
            found = current->insert(text, {runs, QSizeF(line.horizontalAdvance(), line.height()), ink.width()});
            ++glyphCount;
        }
        return *found;
    }

private:
    // Enough for every cell of a large window several times over, in a few megabytes.
    static constexpr qsizetype maximumGlyphs = 8192;

    QHash<QString, QHash<QString, Glyph>> fonts;
    qsizetype glyphCount = 0;
    QFont currentFont;
    int currentDpi = 0;
    QHash<QString, Glyph> *current = nullptr;
};

Q_GLOBAL_STATIC(GlyphCache, glyphCache)

// Draws a cell as its background and one centred glyph. A cell holds a single character that is never
// elided, so the general item layout of the style (icon, check box, eliding) would be wasted on each of
// the hundreds of cells a large block shows.
class CellDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const QPalette::ColorGroup group = !(option.state & QStyle::State_Enabled) ? QPalette::Disabled
            : (option.state & QStyle::State_Active)                                ? QPalette::Active
                                                                                   : QPalette::Inactive;
        const bool selected = option.state & QStyle::State_Selected;
        painter->save();
        // From the view's palette rather than the model's colours, which are the application's: a
        // dark palette given to the window alone must not leave light cells under light text.
        const bool missing = index.data(VexoCharSelectItemModel::MissingGlyphRole).toBool();
        painter->fillRect(option.rect, option.palette.brush(group, selected ? QPalette::Highlight : missing ? QPalette::Button : QPalette::Base));
        const QString text = index.data(Qt::DisplayRole).toString();
        if (!text.isEmpty()) {
            painter->setFont(qvariant_cast<QFont>(index.data(Qt::FontRole)));
            painter->setPen(option.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
            const GlyphCache::Glyph &glyph = glyphCache->glyph(painter, text);
            const QSizeF free = QSizeF(option.rect.size()) - glyph.size;
            const QPointF origin = QPointF(option.rect.topLeft()) + QPointF(free.width() / 2, free.height() / 2);
            for (const QGlyphRun &run : glyph.runs) {
                painter->drawGlyphRun(origin, run);
            }
        }
        if (option.state & QStyle::State_HasFocus) {
            QStyleOptionFocusRect focus;
            focus.QStyleOption::operator=(option);
            focus.state |= QStyle::State_KeyboardFocusChange;
            focus.backgroundColor = option.palette.color(group, selected ? QPalette::Highlight : QPalette::Base);
            const QWidget *widget = option.widget;
            QStyle *style = widget ? widget->style() : QApplication::style();
            style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, widget);
        }
        painter->restore();
    }
};
}

class VexoCharSelectTablePrivate
{
public:
    explicit VexoCharSelectTablePrivate(VexoCharSelectTable *table)
        : q(table)
    {
    }

    void updateCellSizes();
    int widestGlyph();
    bool fitVisibleGlyphs();
    QString measurementKey() const;

    VexoCharSelectTable *const q;
    QFont cellFont;
    QPointer<VexoCharSelectItemModel> model;
    QList<uint> codePoints;
    uint focusedCodePoint = 0;
    bool relisting = false;
    // A resize only changes the column count, not the glyphs; measuring a large block again on every
    // step of a window resize would make the resize stutter.
    int widestGlyphCache = -1;
};

// Measuring a large block means looking up a fallback font for every character; a selector that is
// opened again, or a block chosen again, finds the answer here. The key is the font and the list.
using MeasuredWidths = QHash<QString, int>;
Q_GLOBAL_STATIC(MeasuredWidths, measuredWidths)

QString VexoCharSelectTablePrivate::measurementKey() const
{
    return cellFont.key() + QLatin1Char('/') + QString::number(codePoints.size()) + QLatin1Char('/')
        + QString::number(qHashRange(codePoints.cbegin(), codePoints.cend()));
}

/*
 * The widest glyph the cells are sized for: that of a bounded sample spread over the list, raised by
 * fitVisibleGlyphs() to every glyph that is about to be painted. Measuring all 20,992 ideographs of a
 * block through the fallback fonts would cost a user half a second before the first paint; the sample
 * finds the width of a uniform script, and the painted glyphs catch the rare wide one (a ligature, a
 * wide symbol) before it could be drawn cut.
 */
int VexoCharSelectTablePrivate::widestGlyph()
{
    if (widestGlyphCache >= 0) {
        return widestGlyphCache;
    }
    const QString key = measurementKey();
    if (const auto found = measuredWidths->constFind(key); found != measuredWidths->constEnd()) {
        widestGlyphCache = *found;
        return widestGlyphCache;
    }

    VexoCharSelectData *db = VexoCharSelectData::instance();
    const QFontMetrics metrics(cellFont);
    constexpr qsizetype sampleSize = 64;
    const qsizetype step = std::max<qsizetype>(1, codePoints.size() / sampleSize);
    int widest = 0;
    for (qsizetype i = 0; i < codePoints.size(); i += step) {
        const uint c = codePoints.at(i);
        if (db->isPrintableCharacter(c)) {
            // The character overload skips laying out a string.
            if (c < 0x10000) {
                widest = qMax(widest, metrics.boundingRect(QChar(c)).width());
            } else {
                const QString glyph = QString::fromUcs4(reinterpret_cast<const char32_t *>(&c), 1);
                widest = qMax(widest, metrics.boundingRect(glyph).width());
            }
        }
    }
    if (measuredWidths->size() >= 256) {
        measuredWidths->clear();
    }
    measuredWidths->insert(key, widest);
    widestGlyphCache = widest;
    return widest;
}

/*
 * Measures the glyphs of the cells in view, as the painting will lay them out (so the measuring costs
 * nothing the painting would not pay), and raises the widest glyph to them. True when the cells had to
 * grow.
 */
bool VexoCharSelectTablePrivate::fitVisibleGlyphs()
{
    if (!model || codePoints.isEmpty()) {
        return false;
    }
    const QRect area = q->viewport()->rect();
    const int columns = model->columnCount();
    const int firstRow = qMax(0, q->rowAt(area.top()));
    int lastRow = q->rowAt(area.bottom());
    if (lastRow < 0) {
        lastRow = model->rowCount() - 1;
    }
    const qsizetype end = std::min<qsizetype>(codePoints.size(), (qsizetype(lastRow) + 1) * columns);
    VexoCharSelectData *db = VexoCharSelectData::instance();
    int widest = widestGlyph();
    for (qsizetype p = qsizetype(firstRow) * columns; p < end; ++p) {
        const uint c = codePoints.at(p);
        if (db->isPrintableCharacter(c)) {
            const QString text = QString::fromUcs4(reinterpret_cast<const char32_t *>(&c), 1);
            widest = qMax(widest, qCeil(glyphCache->glyph(cellFont, q->viewport(), text).inkWidth) + 1);
        }
    }
    if (widest <= widestGlyphCache) {
        return false;
    }
    widestGlyphCache = widest;
    measuredWidths->insert(measurementKey(), widest);
    return true;
}

void VexoCharSelectTablePrivate::updateCellSizes()
{
    if (!model) {
        return;
    }
    const int viewportWidth = q->viewport()->width();
    const QFontMetrics metrics(cellFont);
    const int margin = q->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, q) + 1;
    const int cellWidth = qMax(widestGlyph(), qMax(2 * metrics.xHeight(), metrics.height())) + 2 * margin;
    const int columns = qMax(1, viewportWidth / cellWidth);
    model->setColumns(columns);

    const uint focused = focusedCodePoint;
    const int rows = model->rowCount();

    // The columns share the viewport exactly; the remainder goes one pixel each to the first columns.
    q->setUpdatesEnabled(false);
    QHeaderView *horizontal = q->horizontalHeader();
    const int columnWidth = viewportWidth / columns;
    const int remainder = viewportWidth % columns;
    horizontal->setMinimumSectionSize(columnWidth);
    for (int i = 0; i < columns; ++i) {
        horizontal->resizeSection(i, columnWidth + (i < remainder ? 1 : 0));
    }

    int rowHeight = 3 * metrics.xHeight();
    if (rowHeight < 5 || rowHeight < metrics.height() + 4) {
        rowHeight = qMax(5, metrics.height() + 4);
    }
    QHeaderView *vertical = q->verticalHeader();
    vertical->setMinimumSectionSize(rowHeight);
    vertical->setDefaultSectionSize(rowHeight);
    for (int i = 0; i < rows; ++i) {
        if (vertical->sectionSize(i) != rowHeight) {
            vertical->resizeSection(i, rowHeight);
        }
    }
    q->setUpdatesEnabled(true);
    q->selectCodePoint(focused);
}

/*
 * The grid of the character selector: as many columns as the width allows, one character per cell.
 * Reports the cell that gets the focus, the character the user activates (double click, Return, Enter;
 * Space always stands for U+0020) and the first character of a text dropped onto it.
 */
VexoCharSelectTable::VexoCharSelectTable(QWidget *parent, const QFont &font)
    : QTableView(parent)
    , d(new VexoCharSelectTablePrivate(this))
{
    d->cellFont = font;

    setTabKeyNavigation(false);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setSelectionMode(QAbstractItemView::SingleSelection);

    // The frame around the cells shows the cells' own colour, from whatever palette applies now or later.
    setBackgroundRole(QPalette::Base);

    verticalHeader()->setVisible(false);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setVisible(false);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);

    setFocusPolicy(Qt::StrongFocus);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDropIndicatorShown(false);
    setDragDropMode(QAbstractItemView::DragDrop);
    setTextElideMode(Qt::ElideNone);
    setItemDelegate(new CellDelegate(this));

    connect(this, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex &index) {
        const QVariant value = index.data(VexoCharSelectItemModel::CodePointRole);
        // An empty cell past the end of the list has no code point and activates nothing.
        if (value.isValid() && VexoCharSelectData::instance()->isPrintableCharacter(value.toUInt())) {
            Q_EMIT activated(value.toUInt());
        }
    });

    d->updateCellSizes();
}

VexoCharSelectTable::~VexoCharSelectTable()
{
    VexoPrivate::deleteChildren(this);
}

void VexoCharSelectTable::setCellFont(const QFont &font)
{
    setFont(font);
    d->cellFont = font;
    d->widestGlyphCache = -1;
    if (d->model) {
        d->model->setModelFont(font);
    }
    d->updateCellSizes();
}

QFont VexoCharSelectTable::cellFont() const
{
    return d->cellFont;
}

// Makes the cell of codePoint current; a code point that is not shown leaves the focus where it is.
void VexoCharSelectTable::selectCodePoint(uint codePoint)
{
    const qsizetype p = d->codePoints.indexOf(codePoint);
    if (p < 0 || !d->model) {
        return;
    }
    const int columns = d->model->columnCount();
    setCurrentIndex(d->model->index(int(p / columns), int(p % columns)));
}

uint VexoCharSelectTable::focusedCodePoint() const
{
    return d->focusedCodePoint;
}

// Shows a new list; the focused code point is kept and, if it is listed, selected again without a
// focusItemChanged.
void VexoCharSelectTable::setCodePoints(const QList<uint> &codePoints)
{
    d->codePoints = codePoints;
    d->widestGlyphCache = -1;
    // Reselecting the focused character in the new list is no move of the focus and is not reported.
    const QScopedValueRollback<bool> relisting(d->relisting, true);
    if (d->model) {
        // Installing a fresh model would connect the view, both headers and a new selection model all
        // over again, which costs more than everything else a new list needs; a reset keeps them.
        d->model->setCodePoints(codePoints);
        d->updateCellSizes();
        return;
    }

    d->model = new VexoCharSelectItemModel(codePoints, d->cellFont, this);
    setModel(d->model);
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this](const QItemSelection &selected, const QItemSelection &) {
                if (d->relisting || !d->model || selected.indexes().isEmpty()) {
                    return;
                }
                const QVariant value = selected.indexes().first().data(VexoCharSelectItemModel::CodePointRole);
                if (value.typeId() == QMetaType::UInt) {
                    d->focusedCodePoint = value.toUInt();
                    Q_EMIT focusItemChanged(d->focusedCodePoint);
                }
            });
    connect(d->model, &VexoCharSelectItemModel::showCharRequested, this, &VexoCharSelectTable::showCharRequested);
    d->updateCellSizes();
}

QList<uint> VexoCharSelectTable::codePoints() const
{
    return d->codePoints;
}

void VexoCharSelectTable::keyPressEvent(QKeyEvent *event)
{
    if (!d->model) {
        QTableView::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Space:
        // Space types a space, whichever cell is current, as it would in the text being edited.
        Q_EMIT activated(0x20);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        const QModelIndex index = currentIndex();
        if (!index.isValid()) {
            return;
        }
        const uint c = index.data(VexoCharSelectItemModel::CodePointRole).toUInt();
        if (VexoCharSelectData::instance()->isPrintableCharacter(c)) {
            Q_EMIT activated(c);
        }
        return;
    }
    default:
        QTableView::keyPressEvent(event);
    }
}

// Also called for resizes of the viewport alone (the vertical scroll bar coming or going). The
// viewport gets its new size only after this event, so the cells are laid out from the event loop.
void VexoCharSelectTable::resizeEvent(QResizeEvent *event)
{
    QTableView::resizeEvent(event);
    if (event->size().width() != event->oldSize().width()) {
        QTimer::singleShot(0, this, [this] {
            d->updateCellSizes();
        });
    }
}

// No glyph is ever drawn cut: cells grow before the paint that would show a glyph wider than them.
void VexoCharSelectTable::paintEvent(QPaintEvent *event)
{
    // Growing changes the column count and so what is in view; the cells only grow, so this settles.
    for (int round = 0; round < 4 && d->fitVisibleGlyphs(); ++round) {
        d->updateCellSizes();
    }
    QTableView::paintEvent(event);
}

// Selecting a cell never scrolls sideways: the view only ever needs to scroll vertically.
void VexoCharSelectTable::scrollTo(const QModelIndex &index, ScrollHint hint)
{
    if (index.isValid() && index.column() != 0) {
        QTableView::scrollTo(index.sibling(index.row(), 0), hint);
        return;
    }
    QTableView::scrollTo(index, hint);
}
