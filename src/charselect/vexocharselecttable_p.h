/*
 * Shows a list of code points as a grid whose column count follows the viewport width. The first
 * setCodePoints() creates the model and later calls reset it; before that first call,
 * selectCodePoint() does nothing.
 */
#ifndef VEXOCHARSELECTTABLE_P_H
#define VEXOCHARSELECTTABLE_P_H

#include "vexowidgets_export.h"

#include <QFont>
#include <QList>
#include <QTableView>

#include <memory>

class VexoCharSelectTablePrivate;

class VexoCharSelectTable : public QTableView
{
    Q_OBJECT
public:
    VexoCharSelectTable(QWidget *parent, const QFont &font);
    ~VexoCharSelectTable() override;

    /* Drops the cached widest glyph, which was measured in the old font, before sizing the cells
       again. */
    void setCellFont(const QFont &font);
    QFont cellFont() const;

    void selectCodePoint(uint codePoint);
    /* Stays 0 until a cell is selected; a new list lacking the code point leaves it unchanged. */
    uint focusedCodePoint() const;

    void setCodePoints(const QList<uint> &codePoints);
    QList<uint> codePoints() const;

Q_SIGNALS:
    void activated(uint codePoint);
    void focusItemChanged(uint codePoint);
    void showCharRequested(uint codePoint);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void scrollTo(const QModelIndex &index, ScrollHint hint = EnsureVisible) override;

private:
    friend class VexoCharSelectTablePrivate;
    Q_DISABLE_COPY(VexoCharSelectTable)
    std::unique_ptr<VexoCharSelectTablePrivate> const d;
};

#endif
