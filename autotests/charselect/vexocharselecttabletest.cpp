/*
 * Exercises the character grid and its item model without the selector around them. Model tests
 * build the model directly and set the column count by hand; view tests go through a fixture whose
 * table derives its columns from the viewport width. That layout can settle after a resize call
 * has returned, so tests that depend on column widths first wait until the widths add up to the
 * viewport. Painting tests grab the viewport into an image and read pixels inside the rectangle
 * the view reports for a cell. Each test builds its own model or table, so no grid state passes
 * from one to the next.
 */
#include "vexocharselectdata_p.h"
#include "vexocharselectitemmodel_p.h"
#include "vexocharselecttable_p.h"
#include "vexotestsupport.h"

#include <QAbstractItemModelTester>
#include <QAccessible>
#include <QHeaderView>
#include <QMimeData>
#include <QScrollBar>
#include <QSignalSpy>

#include <cmath>

namespace
{
// Both ends are included. When last is one below first the loop does not run and the list is
// empty, which cellsFillRowByRow uses for a count of 0: range(0x41, 0x40). The last value must be
// below the largest uint, or the loop condition would stay true.
QList<uint> range(uint first, uint last)
{
    QList<uint> list;
    for (uint c = first; c <= last; ++c) {
        list.append(c);
    }
    return list;
}

// Rows of the first cell's picture that hold anything but the cell's background.
int inkHeight(const QTableView &table)
{
    const QImage image = table.viewport()->grab().toImage();
    const QRect cell = table.visualRect(table.model()->index(0, 0));
    // The pixel one step in from the top left corner stands for the background, so the glyph must
    // not reach that corner.
    const QRgb background = image.pixel(cell.topLeft() + QPoint(1, 1));
    // The bounds start crossed and close in on the ink. A blank cell leaves them crossed: with
    // rows 0 to 19 the result is 0 - 19 + 1 = -18, which qMax turns into 0.
    int top = cell.bottom();
    int bottom = cell.top();
    for (int y = cell.top(); y <= cell.bottom(); ++y) {
        for (int x = cell.left(); x <= cell.right(); ++x) {
            if (image.pixel(x, y) != background) {
                top = qMin(top, y);
                bottom = qMax(bottom, y);
            }
        }
    }
    return qMax(0, bottom - top + 1);
}

// Adds up the header's section sizes. The tests compare the sum with the viewport width to learn
// that the columns have been laid out for the current size.
int totalColumnWidth(const QTableView &table)
{
    int total = 0;
    for (int i = 0; i < table.model()->columnCount(); ++i) {
        total += table.horizontalHeader()->sectionSize(i);
    }
    return total;
}

// A table whose viewport is exactly as wide as the widget, so widths in the tests are viewport widths.
struct TableFixture {
    explicit TableFixture(const QList<uint> &codePoints)
        : table(nullptr, QFont())
    {
        table.setFrameShape(QFrame::NoFrame);
        table.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        table.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        table.setCodePoints(codePoints);
        // Several tests count on this starting width of 400, and on the height of 200 being too
        // small for a long list.
        table.resize(400, 200);
        table.show();
    }
    VexoCharSelectItemModel *model() const
    {
        // The cast gives null for a model of another class. The tests use the result unchecked, so
        // the table has to keep its own model installed.
        return qobject_cast<VexoCharSelectItemModel *>(table.model());
    }
    VexoCharSelectTable table;
};
}

// Each private slot is a test. Qt Test calls the slot with the suffix _data first, then runs the
// test once for each row it added.
class VexoCharSelectTableTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void modelPassesTester();
    void cellsFillRowByRow_data();
    void cellsFillRowByRow();
    void columnsShareViewportExactly_data();
    void columnsShareViewportExactly();
    void emptyListStillFollowsWidth();
    void columnsMakeRoomForScrollBar();
    void heightChangeKeepsCellSizes();
    void setColumnsKeepsPersistentIndexOnCharacter();
    void keysActivate_data();
    void keysActivate();
    void doubleClickActivatesOnlyCharacters();
    void dragCarriesOneCharacter();
    void drop_data();
    void drop();
    void selectingLastColumnDoesNotScrollSideways();
    void unlistedCodePointLeavesFocus();
    void fontChangeRedrawsGlyphs();
    void paintedGlyphsFitTheirCells_data();
    void paintedGlyphsFitTheirCells();
    void cellsFollowThePalette_data();
    void cellsFollowThePalette();
    void cellsTellAssistiveTechnology();
    void currentCellShowsFocusFrame();
};

// The tester listens to the model's signals and checks its consistency after each change, so the
// calls need no comparisons of their own. The 95 characters fill 14 rows of 7 columns and then 6
// rows of 16, both with a partial last row, before the list shrinks to ten characters and to none.
void VexoCharSelectTableTest::modelPassesTester()
{
    VexoCharSelectItemModel model(range(0x20, 0x7E), QFont(), nullptr);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setColumns(7);
    model.setColumns(16);
    model.setModelFont(QFont(QStringLiteral("DejaVu Sans"), 20));
    model.setCodePoints(range(0x30, 0x39));
    model.setCodePoints({});
}

void VexoCharSelectTableTest::cellsFillRowByRow_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::newRow("exact") << 12 << 4 << 3;
    // Ten characters in four columns need three rows, which make twelve positions; 10 and 11 are
    // the empty cells that the loop in the test looks at.
    QTest::newRow("partial last row") << 10 << 4 << 3;
    QTest::newRow("one column") << 5 << 1 << 5;
    QTest::newRow("empty") << 0 << 3 << 0;
}

// Positions past the end of the list are empty cells that only take drops.
void VexoCharSelectTableTest::cellsFillRowByRow()
{
    QFETCH(int, count);
    QFETCH(int, columns);
    QFETCH(int, rows);
    VexoCharSelectItemModel model(range(0x41, 0x41 + count - 1), QFont(), nullptr);
    // Before setColumns is called there is one column per character, and an empty list still has
    // one column.
    QCOMPARE(model.columnCount(), qMax(1, count));
    model.setColumns(columns);
    QCOMPARE(model.rowCount(), rows);
    // A cell has no children. A table model that answered with its own row count here would look
    // like an endless tree to a view.
    QCOMPARE(model.rowCount(model.index(0, 0)), 0);

    for (int p = 0; p < rows * columns; ++p) {
        // Position and cell convert both ways by division: with four columns, position 6 is row 1,
        // column 2, and holds U+0047.
        const QModelIndex index = model.index(p / columns, p % columns);
        if (p < count) {
            QCOMPARE(index.data(VexoCharSelectItemModel::CodePointRole).toUInt(), uint(0x41 + p));
            QCOMPARE(index.data().toString(), QString(QChar(0x41 + p)));
            QVERIFY(index.flags() & Qt::ItemIsDragEnabled);
        } else {
            QVERIFY(!index.data(VexoCharSelectItemModel::CodePointRole).isValid());
            // The flags are compared as a whole, not bit by bit, because an empty cell must be
            // neither enabled, selectable nor draggable.
            QCOMPARE(index.flags(), Qt::ItemIsDropEnabled);
            // The model stands alone here, with no view to take colours from, so the expected
            // colour is that of the application palette.
            QCOMPARE(index.data(Qt::BackgroundRole).value<QColor>(), QGuiApplication::palette().color(QPalette::Button));
        }
    }
}

void VexoCharSelectTableTest::columnsShareViewportExactly_data()
{
    QTest::addColumn<int>("width");
    QTest::newRow("narrower than a cell") << 3;
    QTest::newRow("a few cells") << 120;
    QTest::newRow("with remainder") << 403;
    QTest::newRow("wide") << 997;
}

// Whatever the width, the columns cover the viewport without a gap, the first ones one pixel wider.
void VexoCharSelectTableTest::columnsShareViewportExactly()
{
    QFETCH(int, width);
    TableFixture fixture(range(0x41, 0x5A));
    VexoCharSelectTable &table = fixture.table;
    table.resize(width, 200);
    // Later comparisons read the column count and section sizes, which mean nothing until the
    // layout for the new width is in place.
    QTRY_COMPARE(totalColumnWidth(table), width);

    const int columns = fixture.model()->columnCount();
    QVERIFY(columns >= 1);
    const int narrow = width / columns;
    for (int i = 0; i < columns; ++i) {
        // The remainder of the division goes to the first columns. With 403 pixels and 10 columns,
        // narrow is 40 and the remainder 3, so columns 0 to 2 get 41 pixels and the other seven
        // 40: 123 + 280 = 403.
        QCOMPARE(table.horizontalHeader()->sectionSize(i), i < width % columns ? narrow + 1 : narrow);
    }
    // Division rounded up: 26 letters in 5 columns give (26 + 4) / 5 = 6 rows, the last one
    // holding a single letter.
    QCOMPARE(fixture.model()->rowCount(), (26 + columns - 1) / columns);
    if (width < 10) {
        QCOMPARE(columns, 1);
    }

    // Twice the width holds twice the cells, give or take the one that the remainder makes room for.
    table.resize(2 * width, 200);
    QTRY_COMPARE(totalColumnWidth(table), 2 * width);
    const int doubled = fixture.model()->columnCount();
    // If a cell needed 27 pixels, 403 would hold 14 and 806 would hold 29, as the two remainders
    // of 25 make room for one more. A single column is a case of its own, since a viewport
    // narrower than a cell also gets one, and doubling it need not add another.
    QVERIFY2(columns == 1 ? doubled <= 2 : (doubled == 2 * columns || doubled == 2 * columns + 1),
             qPrintable(QStringLiteral("%1 columns, then %2").arg(columns).arg(doubled)));
}

void VexoCharSelectTableTest::emptyListStillFollowsWidth()
{
    TableFixture fixture({});
    fixture.table.resize(600, 200);
    QTRY_COMPARE(totalColumnWidth(fixture.table), 600);
    QCOMPARE(fixture.model()->rowCount(), 0);
    // Columns are counted from the width even when there are no rows, so the grid has its shape
    // before any character arrives.
    QVERIFY(fixture.model()->columnCount() > 1);
}

// A long list brings up the vertical scroll bar, which narrows the viewport but not the table widget.
void VexoCharSelectTableTest::columnsMakeRoomForScrollBar()
{
    TableFixture fixture({'A'});
    VexoCharSelectTable &table = fixture.table;
    // The fixture turns the bar off; this test needs it to come and go with the length of the
    // list.
    table.setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    QTRY_COMPARE(totalColumnWidth(table), 400);

    // These 512 characters need more rows than fit into 200 pixels of height.
    table.setCodePoints(range(0x100, 0x2FF));
    QTRY_VERIFY(table.verticalScrollBar()->isVisible());
    // The macro evaluates both sides again on each try, so the target follows the viewport while
    // the bar is still taking its space.
    QTRY_COMPARE(totalColumnWidth(table), table.viewport()->width());
    // Makes sure that the bar really takes width from the viewport; a bar drawn over the cells
    // would make the comparison above prove nothing.
    QVERIFY(table.viewport()->width() < 400);

    table.setCodePoints({'A'});
    QTRY_VERIFY(!table.verticalScrollBar()->isVisible());
    QTRY_COMPARE(totalColumnWidth(table), 400);
}

void VexoCharSelectTableTest::heightChangeKeepsCellSizes()
{
    TableFixture fixture(range(0x41, 0x5A));
    VexoCharSelectTable &table = fixture.table;
    // The first layout must be over before a section is resized by hand, otherwise it could still
    // arrive and overwrite the marker width.
    QTRY_COMPARE(totalColumnWidth(table), 400);
    // An odd width that no even layout of 400 pixels would give, so a new layout of the columns
    // cannot go unnoticed.
    table.horizontalHeader()->resizeSection(0, 377);

    table.resize(400, 350);
    // Gives a queued layout the chance to run before the check. Waiting with QTRY_COMPARE would
    // succeed at once and miss it.
    QCoreApplication::processEvents();
    QCOMPARE(table.horizontalHeader()->sectionSize(0), 377);

    // One pixel more in width is enough for a new layout, which replaces the 377 as well.
    table.resize(401, 350);
    QTRY_COMPARE(totalColumnWidth(table), 401);
}

// A re-flow of the cells moves the view's current and selected cells along with their characters.
void VexoCharSelectTableTest::setColumnsKeepsPersistentIndexOnCharacter()
{
    VexoCharSelectItemModel model(range(0x41, 0x5A), QFont(), nullptr);
    model.setColumns(5);
    // With five columns, row 2, column 2 is position 12, the letter M; row 5, column 0 is position
    // 25, the letter Z; row 5, column 3 is position 28, past the end of the 26 letters.
    const QPersistentModelIndex m = model.index(2, 2);
    const QPersistentModelIndex z = model.index(5, 0);
    const QPersistentModelIndex empty = model.index(5, 3);
    QCOMPARE(m.data(VexoCharSelectItemModel::CodePointRole).toUInt(), uint('M'));

    model.setColumns(3);
    // Position 12 in three columns is 12 / 3 = row 4, column 0. Position 28 would be in row 9, but
    // 26 letters fill only rows 0 to 8, so the index of the empty cell has to become invalid.
    QCOMPARE(m.row(), 4);
    QCOMPARE(m.column(), 0);
    QCOMPARE(m.data(VexoCharSelectItemModel::CodePointRole).toUInt(), uint('M'));
    QCOMPARE(z.data(VexoCharSelectItemModel::CodePointRole).toUInt(), uint('Z'));
    QVERIFY(!empty.isValid());
}

void VexoCharSelectTableTest::keysActivate_data()
{
    QTest::addColumn<uint>("current");
    QTest::addColumn<int>("key");
    QTest::addColumn<QList<uint>>("activated");
    // Return and Enter activate the focused character unless it is a control character, while
    // Space yields U+0020 whatever is focused. The casts are needed because Qt Test requires each
    // value to have exactly the type of its column.
    QTest::newRow("return on a letter") << uint('A') << int(Qt::Key_Return) << QList<uint>{'A'};
    QTest::newRow("enter on a letter") << uint('B') << int(Qt::Key_Enter) << QList<uint>{'B'};
    QTest::newRow("return on a control character") << 0x01u << int(Qt::Key_Return) << QList<uint>{};
    QTest::newRow("space on a letter") << uint('A') << int(Qt::Key_Space) << QList<uint>{0x20};
    QTest::newRow("space on a control character") << 0x01u << int(Qt::Key_Space) << QList<uint>{0x20};
}

void VexoCharSelectTableTest::keysActivate()
{
    QFETCH(uint, current);
    QFETCH(int, key);
    QFETCH(QList<uint>, activated);
    TableFixture fixture({'A', 0x01, 'B'});
    fixture.table.selectCodePoint(current);
    QCOMPARE(fixture.table.focusedCodePoint(), current);

    // The spy starts after the selection, so that it records the key press alone.
    QSignalSpy spy(&fixture.table, &VexoCharSelectTable::activated);
    QTest::keyClick(&fixture.table, Qt::Key(key));
    QList<uint> emitted;
    // Collects all emissions into one list, so a missing, doubled or wrong signal shows up in a
    // single comparison.
    for (const QList<QVariant> &arguments : std::as_const(spy)) {
        emitted.append(arguments.at(0).toUInt());
    }
    QCOMPARE(emitted, activated);
}

void VexoCharSelectTableTest::doubleClickActivatesOnlyCharacters()
{
    TableFixture fixture({'A', 0x01, 'B'});
    VexoCharSelectTable &table = fixture.table;
    QTRY_COMPARE(totalColumnWidth(table), 400);
    // The three characters take columns 0 to 2; a fourth column is needed to have an empty cell in
    // the same row.
    QVERIFY(fixture.model()->columnCount() > 3);
    QSignalSpy spy(&table, &VexoCharSelectTable::activated);

    // Sent straight to the viewport: the window system's double-click detection is not what is tested.
    const auto doubleClick = [&table](int column) {
        const QPointF centre = table.visualRect(table.model()->index(0, column)).center();
        const QPointF global = table.viewport()->mapToGlobal(centre);
        // The full sequence of a double click: the second press is followed by the double-click
        // event, and each press has its release.
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonPress,
                                        QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
            // The buttons held after a release no longer include the one released, so that event
            // reports none.
            const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
            QMouseEvent event(type, centre, global, Qt::LeftButton, buttons, Qt::NoModifier);
            QCoreApplication::sendEvent(table.viewport(), &event);
        }
    };
    doubleClick(2);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toUInt(), uint('B'));
    // Column 3 is an empty cell and column 1 the control character; neither may add to the one
    // activation counted before.
    doubleClick(3);
    doubleClick(1);
    QCOMPARE(spy.count(), 1);
}

void VexoCharSelectTableTest::dragCarriesOneCharacter()
{
    VexoCharSelectItemModel model({'A', 0x1F600}, QFont(), nullptr);
    model.setColumns(2);
    QCOMPARE(model.mimeTypes(), QStringList{QStringLiteral("text/plain")});
    QCOMPARE(model.supportedDropActions(), Qt::CopyAction);

    // The caller owns the object that mimeData returns, hence the unique_ptr.
    std::unique_ptr<QMimeData> letter(model.mimeData({model.index(0, 0)}));
    QVERIFY(letter);
    QCOMPARE(letter->text(), QStringLiteral("A"));
    std::unique_ptr<QMimeData> emoji(model.mimeData({model.index(0, 1)}));
    QVERIFY(emoji);
    // The character takes two UTF-16 units, so the text is compared as code points to show that
    // one whole character is carried.
    QCOMPARE(emoji->text().toUcs4(), QList<uint>{0x1F600});

    std::unique_ptr<QMimeData> both(model.mimeData({model.index(0, 0), model.index(0, 1)}));
    // A null result means that there is nothing to drag: a drag carries a single character or does
    // not start.
    QVERIFY(!both);
}

void VexoCharSelectTableTest::drop_data()
{
    QTest::addColumn<bool>("hasText");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("action");
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QList<uint>>("requested");
    const int copy = Qt::CopyAction;
    // Row and column -1 mean a drop directly onto the parent cell. Of the three letters only the
    // first is requested.
    QTest::newRow("onto a cell") << true << QStringLiteral("\u00e9t\u00e9") << copy << -1 << true << QList<uint>{0xE9};
    QTest::newRow("first column") << true << QStringLiteral("x") << copy << 0 << true << QList<uint>{'x'};
    QTest::newRow("beyond the first column") << true << QStringLiteral("x") << copy << 1 << false << QList<uint>{};
    // Both halves of the pair must be read as one code point, and the exclamation mark after it is
    // left out.
    QTest::newRow("surrogate pair") << true << QString::fromUcs4(U"\U0001F600!") << copy << -1 << true << QList<uint>{0x1F600};
    QTest::newRow("empty text") << true << QString() << copy << -1 << false << QList<uint>{};
    QTest::newRow("no text") << false << QString() << copy << -1 << false << QList<uint>{};
    // An ignored drop counts as handled but requests nothing. The column is 1, which a copy is
    // refused for, so the action must be looked at before the column.
    QTest::newRow("ignore action") << true << QStringLiteral("x") << int(Qt::IgnoreAction) << 1 << true << QList<uint>{};
}

// A dropped text asks the selector to show its first character; it never changes the grid.
void VexoCharSelectTableTest::drop()
{
    QFETCH(bool, hasText);
    QFETCH(QString, text);
    QFETCH(int, action);
    QFETCH(int, column);
    QFETCH(bool, accepted);
    QFETCH(QList<uint>, requested);

    TableFixture fixture({'A', 'B'});
    // The drop goes to the model but the signal is expected from the table, so the path between
    // the two is covered as well.
    QSignalSpy spy(&fixture.table, &VexoCharSelectTable::showCharRequested);
    QMimeData data;
    if (hasText) {
        data.setText(text);
    } else {
        // Data that carries a format but no plain text, unlike the row in which the text is
        // present and empty.
        data.setHtml(QStringLiteral("<b>x</b>"));
    }
    QCOMPARE(fixture.model()->dropMimeData(&data, Qt::DropAction(action), -1, column, fixture.model()->index(0, 0)), accepted);
    QList<uint> emitted;
    for (const QList<QVariant> &arguments : std::as_const(spy)) {
        emitted.append(arguments.at(0).toUInt());
    }
    QCOMPARE(emitted, requested);
    QCOMPARE(fixture.table.codePoints(), (QList<uint>{'A', 'B'}));
}

void VexoCharSelectTableTest::selectingLastColumnDoesNotScrollSideways()
{
    TableFixture fixture(range(0x41, 0x5A));
    VexoCharSelectTable &table = fixture.table;
    table.setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    QTRY_COMPARE(totalColumnWidth(table), 400);
    const int columns = fixture.model()->columnCount();
    for (int i = 0; i < columns; ++i) {
        // Columns of 300 pixels overflow the 400 of the viewport, so a view that scrolled the
        // current cell into sight would have to move sideways.
        table.horizontalHeader()->resizeSection(i, 300);
    }
    QTRY_VERIFY(table.horizontalScrollBar()->maximum() > 0);

    // The character in the last column of the first row. This requires a full first row, that is,
    // no more than 26 columns.
    table.selectCodePoint(0x41 + columns - 1);
    QCOMPARE(table.currentIndex().column(), columns - 1);
    QCOMPARE(table.horizontalScrollBar()->value(), 0);
}

void VexoCharSelectTableTest::unlistedCodePointLeavesFocus()
{
    TableFixture fixture({'A', 'B'});
    QSignalSpy spy(&fixture.table, &VexoCharSelectTable::focusItemChanged);
    fixture.table.selectCodePoint('B');
    QCOMPARE(spy.count(), 1);
    // Neither selecting the focused character again nor asking for one that is not listed may emit
    // the signal, so the count stays at 1.
    fixture.table.selectCodePoint('B');
    fixture.table.selectCodePoint('C');
    QCOMPARE(spy.count(), 1);
    QCOMPARE(fixture.table.focusedCodePoint(), uint('B'));

    // A new list keeps the focused character selected when it is listed again; the focus did not move.
    fixture.table.setCodePoints({'C', 'B'});
    QCOMPARE(fixture.table.currentIndex().data(VexoCharSelectItemModel::CodePointRole).toUInt(), uint('B'));
    QCOMPARE(spy.count(), 1);
    // C was refused above while it was unlisted; now that the new list holds it, the same call
    // moves the focus.
    fixture.table.selectCodePoint('C');
    QCOMPARE(spy.count(), 2);
    QCOMPARE(fixture.table.focusedCodePoint(), uint('C'));
}

// Glyphs are laid out once per font and kept; a new font must not paint the old font's glyphs.
void VexoCharSelectTableTest::fontChangeRedrawsGlyphs()
{
    TableFixture fixture({'H'});
    VexoCharSelectTable &table = fixture.table;
    table.setCellFont(QFont(QStringLiteral("DejaVu Sans"), 8));
    const int small = inkHeight(table);
    QVERIFY(small > 0);

    table.setCellFont(QFont(QStringLiteral("DejaVu Sans"), 40));
    const int large = inkHeight(table);
    // The font grows fivefold, from 8 to 40 points; the threshold of three leaves room for
    // rounding and hinting.
    QVERIFY2(large > 3 * small, qPrintable(QStringLiteral("%1 then %2 pixels").arg(small).arg(large)));

    table.setCellFont(QFont(QStringLiteral("DejaVu Sans"), 8));
    // Returning to the first size must give the first height again, so glyphs kept for the large
    // font may not survive the change back.
    QCOMPARE(inkHeight(table), small);
}

void VexoCharSelectTableTest::paintedGlyphsFitTheirCells_data()
{
    QTest::addColumn<QList<uint>>("codePoints");
    VexoCharSelectData *db = VexoCharSelectData::instance();
    // Takes any code point of a block and returns the code points of the whole block.
    const auto block = [db](uint member) { return db->blockCodePoints(db->blockIndexOf(member)); };
    // One glyph wider than the font's height (PER TEN THOUSAND SIGN) among many narrow ones, where no
    // even sample of the list looks.
    QList<uint> oneWide(640, 'i');
    oneWide[5] = 0x2031;
    QTest::newRow("one wide glyph among narrow ones") << oneWide;
    QTest::newRow("canadian syllabics") << block(0x1400);
    QTest::newRow("ideographs") << block(0x4E00);
    QTest::newRow("basic latin") << block(0x41);
}

// The block is painted page by page; every glyph in view must fit the width of its cell.
void VexoCharSelectTableTest::paintedGlyphsFitTheirCells()
{
    QFETCH(QList<uint>, codePoints);
    TableFixture fixture(codePoints);
    VexoCharSelectTable &table = fixture.table;
    table.setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The widths are measured with the font the cells are painted in, so both sides of the
    // comparison refer to the same glyphs.
    const QFontMetrics metrics(table.cellFont());

    // The ideographs are many; a few pages across them are enough, the rare wide ones are all seen.
    const int pageCount = codePoints.size() > 4000 ? 4 : 1000;
    QScrollBar *scrollBar = table.verticalScrollBar();
    // For shorter lists the page count is just an upper bound; the loop ends at the break when the
    // scroll bar has reached its maximum.
    for (int page = 0; page < pageCount; ++page) {
        // Grabbing paints the page. The cells are measured afterwards, so their widths are those
        // in force once these glyphs have been painted.
        table.viewport()->grab();
        const QRect area = table.viewport()->rect();
        // rowAt gives -1 when the bottom edge lies below the last row; the last row of the model
        // is used then.
        const int lastRow = table.rowAt(area.bottom()) < 0 ? table.model()->rowCount() - 1 : table.rowAt(area.bottom());
        for (int row = qMax(0, table.rowAt(area.top())); row <= lastRow; ++row) {
            for (int column = 0; column < table.model()->columnCount(); ++column) {
                const QModelIndex index = table.model()->index(row, column);
                const QString text = index.data(Qt::DisplayRole).toString();
                if (text.isEmpty()) {
                    continue;
                }
                // The bounding rectangle includes parts that reach beyond the advance width, which
                // are the ones that would be cut off at the cell's edge.
                const int width = metrics.boundingRect(text).width();
                QVERIFY2(width <= table.visualRect(index).width(),
                         qPrintable(QStringLiteral("U+%1 is %2 pixels wide in a cell of %3")
                                        .arg(index.data(VexoCharSelectItemModel::CodePointRole).toUInt(), 4, 16, QLatin1Char('0'))
                                        .arg(width)
                                        .arg(table.visualRect(index).width())));
            }
        }
        // Tested after measuring, so the last page is included, and a list that needs no scrolling
        // is still measured once.
        if (scrollBar->value() == scrollBar->maximum()) {
            break;
        }
        scrollBar->setValue(scrollBar->value() + scrollBar->pageStep());
    }
}

namespace
{
// Relative luminance as WCAG defines it: each channel is made linear and then weighted by how
// bright it looks. The weights add up to 1, so black gives 0 and white 1.
double luminance(QColor color)
{
    const auto channel = [](double value) {
        return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(color.redF()) + 0.7152 * channel(color.greenF()) + 0.0722 * channel(color.blueF());
}

// Gives the same ratio in either order of the colours, from 1 for equal ones to 1.05 / 0.05 = 21
// for black and white. For white on the dark base colour used below it is about 1.05 / 0.073, or
// 14.
double contrast(QColor a, QColor b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The colour of a cell's ink that differs most from its background.
QColor strongestInk(const QImage &image, const QRect &cell, QColor background)
{
    // Starting from the background means that a cell without ink returns the background itself,
    // whose contrast of 1 fails the caller's check.
    QColor strongest = background;
    // Two pixels are left out on each side, so that lines along the cell's edge are not taken for
    // ink: of rows 0 to 19, rows 2 to 17 are read.
    for (int y = cell.top() + 2; y < cell.bottom() - 1; ++y) {
        for (int x = cell.left() + 2; x < cell.right() - 1; ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (contrast(pixel, background) > contrast(strongest, background)) {
                strongest = pixel;
            }
        }
    }
    return strongest;
}
}

void VexoCharSelectTableTest::cellsFollowThePalette_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << false;
    QTest::newRow("dark") << true;
}

// A palette given to the grid alone (as a dark window gets one) colours every cell: a character on the
// base colour, one the font lacks on the button colour, each glyph readable on its cell.
void VexoCharSelectTableTest::cellsFollowThePalette()
{
    QFETCH(bool, dark);
    // U+0378 is unassigned: no font draws it.
    TableFixture fixture({'A', 0x378, 'W'});
    VexoCharSelectTable &table = fixture.table;
    table.setCellFont(QFont(QStringLiteral("DejaVu Sans"), 20));
    QPalette palette = table.palette();
    // The light row keeps the palette the table already has; the dark row replaces just the
    // colours that matter for the cells.
    if (dark) {
        palette.setColor(QPalette::Base, QColor(0x2A, 0x2A, 0x2A));
        palette.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
        palette.setColor(QPalette::Button, QColor(0x35, 0x35, 0x35));
        palette.setColor(QPalette::Text, Qt::white);
    }
    table.setPalette(palette);
    // A current or selected cell may be painted in highlight colours, which would hide the ones
    // compared here.
    table.setCurrentIndex(QModelIndex());
    table.clearSelection();
    const QImage image = table.viewport()->grab().toImage();

    const QRect letter = table.visualRect(table.model()->index(0, 2));
    const QRect missing = table.visualRect(table.model()->index(0, 1));
    // One pixel in from the corner is cell background, clear of the glyph in the middle.
    QCOMPARE(image.pixelColor(letter.topLeft() + QPoint(1, 1)), palette.color(QPalette::Base));
    QCOMPARE(image.pixelColor(missing.topLeft() + QPoint(1, 1)), palette.color(QPalette::Button));
    const QColor ink = strongestInk(image, letter, palette.color(QPalette::Base));
    // The bound of 3 is far above the 1 of an invisible glyph and leaves room for smoothed edges,
    // where the ink never reaches the full text colour.
    QVERIFY2(contrast(ink, palette.color(QPalette::Base)) >= 3.0, qPrintable(ink.name()));
}

// Each cell tells its code and name; the cell a screen reader reports as focused is the current one.
void VexoCharSelectTableTest::cellsTellAssistiveTechnology()
{
    TableFixture fixture({0x41, 0x20AC, 0x3B1});
    VexoCharSelectTable &table = fixture.table;
    // The interface belongs to Qt's accessibility cache and is not deleted here.
    QAccessibleInterface *view = QAccessible::queryAccessibleInterface(&table);
    QVERIFY(view);
    QAccessibleTableInterface *cells = view->tableInterface();
    QVERIFY(cells);
    QAccessibleInterface *euro = cells->cellAt(0, 1);
    QVERIFY(euro);
    QCOMPARE(euro->text(QAccessible::Name), QStringLiteral("U+20AC EURO SIGN"));
    QCOMPARE(euro->role(), QAccessible::Cell);

    table.setFocus();
    // The focused cell is asked for while the window is active and the table has the keyboard
    // focus, the state in which a screen reader would ask.
    QVERIFY(QTest::qWaitForWindowActive(&table));
    table.selectCodePoint(0x3B1);
    QAccessibleInterface *focused = view->focusChild();
    QVERIFY(focused);
    QCOMPARE(focused->text(QAccessible::Name), QStringLiteral("U+03B1 GREEK SMALL LETTER ALPHA"));
}

// The current cell of a focused grid is framed, so a keyboard user sees where the arrows start.
void VexoCharSelectTableTest::currentCellShowsFocusFrame()
{
    TableFixture fixture({'A', 'B', 'C'});
    VexoCharSelectTable &table = fixture.table;
    QVERIFY(QTest::qWaitForWindowActive(&table));
    table.selectCodePoint('B');
    // B stays the current cell in both pictures and just the keyboard focus changes, so a
    // difference between them comes with the focus.
    table.clearFocus();
    const QRect cell = table.visualRect(table.model()->index(0, 1));
    const QImage unfocused = table.viewport()->grab(cell).toImage();
    // Focus arrives as if by the Tab key, because a style may reserve its focus frame for keyboard
    // use.
    table.setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(table.hasFocus());
    const QImage focused = table.viewport()->grab(cell).toImage();
    QVERIFY(focused != unfocused);
}

// The moc output is included below because the class with Q_OBJECT is defined in this source file
// and not in a header.
VEXO_TEST_MAIN(VexoCharSelectTableTest)

#include "vexocharselecttabletest.moc"
