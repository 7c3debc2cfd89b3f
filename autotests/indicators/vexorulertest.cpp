/*
 * Paints a VexoRuler into an image and compares the dark pixels of one row or column with computed
 * positions, so marks are judged by what appears on screen. The painting tests configure a ruler,
 * render() makes it black on white, marksAt() collects the dark positions, and every() builds the
 * expected list. A mark for value v lands on pixel v minus offset, so with the default offset of
 * -20 value 0 is at pixel 20. The last test checks only the arithmetic between length and end
 * offset.
 */
#include "vexotestsupport.h"

#include <VexoRuler>

#include <QImage>

namespace
{
// The positions along the ruler where row (or, for a vertical ruler, column) `across` is dark: the
// marks that reach that far.
QList<int> marksAt(const QImage &image, Qt::Orientation orientation, int across)
{
    QList<int> marks;
    const int length = orientation == Qt::Horizontal ? image.width() : image.height();
    for (int along = 0; along < length; ++along) {
        // QPoint takes x before y, so the two coordinates trade places with the orientation.
        const QPoint point = orientation == Qt::Horizontal ? QPoint(along, across) : QPoint(across, along);
        if (qGray(image.pixel(point)) < 100) {
            marks.append(along);
        }
    }
    return marks;
}

// The bound itself is excluded: every(20, 100, 300) gives 20, 120 and 220. The step must be
// positive for the loop to reach the bound.
QList<int> every(int from, int step, int below)
{
    QList<int> positions;
    for (int at = from; at < below; at += step) {
        positions.append(at);
    }
    return positions;
}

// Fixes both colours so that the grey thresholds hold whatever palette the platform has. The
// palette stays set on the ruler, hence the non-const reference. grab() paints the widget without
// it being shown.
QImage render(VexoRuler &ruler)
{
    QPalette palette = ruler.palette();
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::WindowText, Qt::black);
    ruler.setPalette(palette);
    return ruler.grab().toImage();
}
}

class VexoRulerTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs after every test row, when the test's local widgets are already destroyed, so a widget
    // still listed here was left behind.
    void cleanup() { QCOMPARE(VexoTest::visibleTopLevelWidgets(), QWidgetList()); }

    // Rows of a horizontal ruler: 8 crosses only big and end marks, 12 also medium ones, 15 also
    // little ones, 16 also tiny ones.
    void marksFromRenderedImage_data()
    {
        QTest::addColumn<int>("metricStyle");
        QTest::addColumn<int>("row");
        QTest::addColumn<QList<int>>("expected");

        // Default: offset -20, so the marks start 20 pixels in; a mark every 10 pixels.
        QTest::newRow("default big") << int(VexoRuler::Custom) << 8 << QList<int>({20, 520});
        QTest::newRow("default medium") << int(VexoRuler::Custom) << 12 << every(20, 100, 600);
        QTest::newRow("default little") << int(VexoRuler::Custom) << 15 << every(20, 50, 600);
        QTest::newRow("default, no tiny") << int(VexoRuler::Custom) << 16 << every(20, 50, 600);
        // The inch style puts tiny marks 9 pixels apart and big ones 72 apart, so every eighth
        // tiny mark falls on a big one.
        QTest::newRow("inch tiny") << int(VexoRuler::Inch) << 16 << every(20, 9, 600);
        QTest::newRow("inch big") << int(VexoRuler::Inch) << 8 << every(20, 72, 600);
        QTest::newRow("mm little") << int(VexoRuler::Millimetres) << 15 << every(20, 3, 600);
        QTest::newRow("mm medium") << int(VexoRuler::Millimetres) << 12 << every(20, 15, 600);
    }

    void marksFromRenderedImage()
    {
        QFETCH(int, metricStyle);
        QFETCH(int, row);
        QFETCH(QList<int>, expected);

        VexoRuler ruler;
        // The range is far longer than the 600 pixels shown, which keeps the end mark of value
        // 5000 out of the image.
        ruler.setRange(0, 5000);
        // The pointer and the end label would add dark pixels of their own to the scanned row.
        ruler.setShowPointer(false);
        ruler.setShowEndLabel(false);
        ruler.resize(600, 20);
        ruler.setRulerMetricStyle(VexoRuler::MetricStyle(metricStyle));
        QCOMPARE(marksAt(render(ruler), Qt::Horizontal, row), expected);
    }

    void verticalRulerMarksAndRotatedLabel()
    {
        VexoRuler ruler(Qt::Vertical);
        QCOMPARE(ruler.width(), 20);
        ruler.setRange(0, 5000);
        ruler.setShowPointer(false);
        ruler.resize(20, 300);
        QCOMPARE(marksAt(render(ruler), Qt::Vertical, 12), every(20, 100, 300));

        // The label alone: it reads upwards, so its ink is taller than wide.
        ruler.setShowLittleMarks(false);
        ruler.setShowMediumMarks(false);
        ruler.setShowBigMarks(false);
        ruler.setShowEndMarks(false);
        ruler.setEndLabel(QStringLiteral("millimetres"));
        const QImage image = render(ruler);
        // Uniting the null rectangle with the first dark pixel yields that pixel, so this grows
        // into the bounding box of the text.
        QRect ink;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                // Looser than the limit in marksAt(), since thin antialiased strokes may stay
                // grey.
                if (qGray(image.pixel(x, y)) < 160) {
                    ink |= QRect(x, y, 1, 1);
                }
            }
        }
        QVERIFY(!ink.isEmpty());
        QVERIFY2(ink.height() > 3 * ink.width(), qPrintable(QStringLiteral("%1 x %2").arg(ink.width()).arg(ink.height())));
    }

    void nonPositiveStepsSkipTheirMarks()
    {
        VexoRuler ruler;
        ruler.setRange(0, 5000);
        ruler.setShowPointer(false);
        ruler.resize(600, 20);
        ruler.setLittleMarkDistance(0);
        ruler.setShowTinyMarks(true);
        ruler.setTinyMarkDistance(-3);
        // Only medium marks remain at row 15.
        QCOMPARE(marksAt(render(ruler), Qt::Horizontal, 15), every(20, 100, 600));
        ruler.setPixelPerMark(0);
        // Without pixels per mark the medium marks go as well; pixel 20 is the end mark at value
        // 0.
        QCOMPARE(marksAt(render(ruler), Qt::Horizontal, 15), QList<int>({20}));
    }

    void offsetAndPointer()
    {
        VexoRuler ruler;
        ruler.setRange(0, 5000);
        ruler.setShowEndMarks(false);
        ruler.setShowPointer(false);
        ruler.resize(600, 20);
        // Value 0 moves to pixel -30, so the first visible medium mark is at 100 - 30 = 70.
        ruler.slotNewOffset(30);
        QCOMPARE(ruler.offset(), 30);
        QCOMPARE(marksAt(render(ruler), Qt::Horizontal, 12), every(70, 100, 600));
        ruler.slideDown(10);
        QCOMPARE(ruler.offset(), 20);
        ruler.slideUp(0);
        QCOMPARE(ruler.offset(), 20);

        // The pointer is drawn at the raw value, and stays within the range.
        ruler.setShowPointer(true);
        ruler.setShowMediumMarks(false);
        ruler.setShowLittleMarks(false);
        ruler.setShowBigMarks(false);
        // The offset is still 20, so a pointer placed the way marks are would be centred on 230,
        // not 250.
        ruler.slotNewValue(250);
        const QList<int> pointer = marksAt(render(ruler), Qt::Horizontal, 12);
        QVERIFY(!pointer.isEmpty());
        QCOMPARE((pointer.first() + pointer.last()) / 2, 250);
        QVERIFY(pointer.last() - pointer.first() <= 10);
        ruler.setRange(0, 300);
        ruler.slotNewValue(999);
        QCOMPARE(ruler.value(), 300);
        ruler.slotNewValue(-5);
        QCOMPARE(ruler.value(), 0);
    }

    void lengthAndEndOffset()
    {
        VexoRuler ruler;
        ruler.resize(300, 20);
        ruler.setLength(200);
        QCOMPARE(ruler.length(), 200);
        // The end offset is the part of the width the length leaves over: 300 - 200 = 100. Later
        // an end offset of 40 gives length 260, and length 250 gives end offset 50.
        QCOMPARE(ruler.endOffset(), 100);
        ruler.setLengthFixed(false);
        ruler.slotEndOffset(40);
        QCOMPARE(ruler.endOffset(), 40);
        QCOMPARE(ruler.length(), 260);
        ruler.setLength(250);
        QCOMPARE(ruler.endOffset(), 50);
    }
};

VEXO_TEST_MAIN(VexoRulerTest)
#include "vexorulertest.moc"
