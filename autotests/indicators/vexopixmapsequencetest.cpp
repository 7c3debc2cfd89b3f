/*
 * Checks the pixmap sequence classes by giving the frames plain, distinct colours, so one pixel
 * tells which frame is on screen. strip() paints such frames into one pixmap, the code under test
 * cuts it up or animates it, and frameIndexOf() or colouredBounds() reads the result back from a
 * grab or an icon. Animation is checked by polling with QTRY macros, because steps come from
 * timers in the event loop. A test that shows a widget has to hide or delete it before it returns,
 * or cleanup() fails.
 */
#include "vexotestsupport.h"

#include <VexoAnimatedButton>
#include <VexoBusyIndicatorWidget>
#include <VexoPixmapSequence>
#include <VexoPixmapSequenceOverlayPainter>
#include <VexoPixmapSequenceWidget>

#include <QAccessible>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTimer>

namespace
{
// A colour's position here is its frame number, so a strip can hold at most six frames. Black and
// white are left out: black is the strip's filler and white is the Canvas background.
const QList<QColor> frameColors = {QColor(255, 0, 0), QColor(0, 255, 0), QColor(0, 0, 255), Qt::yellow, Qt::cyan, Qt::magenta};

// columns x rows frames of side x side pixels, each of its own colour, numbered row by row.
QPixmap strip(int columns, int rows, int side, int height = -1)
{
    // An explicit height makes a strip that does not divide into whole frames. For example,
    // strip(1, 4, 22, 90) has 88 rows of frames and 2 black rows below them.
    QPixmap pixmap(columns * side, height < 0 ? rows * side : height);
    pixmap.fill(Qt::black);
    QPainter painter(&pixmap);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            painter.fillRect(column * side, row * side, side, side, frameColors[row * columns + column]);
        }
    }
    return pixmap;
}

// Reads the centre pixel, away from edges that scaling could blend. A colour outside frameColors
// gives -1, so a blank or mixed frame never passes for frame 0.
int frameIndexOf(const QPixmap &frame)
{
    return frameColors.indexOf(frame.toImage().pixelColor(frame.width() / 2, frame.height() / 2));
}

// A plain widget that paints its background, so the overlay's frame stands out.
class Canvas : public QWidget
{
protected:
    // The white must match the colour that colouredBounds() skips; any other fill would count as
    // part of the overlay.
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), Qt::white); }
};

// A 1 x 1 GIF of two frames, red then blue, 20 ms each, played once (no loop extension): looping is the
// button's own doing.
QByteArray twoFrameGif()
{
    QByteArray gif("GIF89a", 6);
    gif += QByteArray::fromHex("0100" "0100" "80" "00" "00" "ff0000" "0000ff");
    // The two passes differ in the pixel byte alone. Red is 0 and blue is 2 in frameColors, so
    // tests of this movie expect 0 and 2, never 1.
    for (const char *pixel : {"44", "4c"}) {
        gif += QByteArray::fromHex("21f904" "00" "0200" "00" "00");
        gif += QByteArray::fromHex("2c" "0000" "0000" "0100" "0100" "00");
        gif += QByteArray::fromHex("02" "02") + QByteArray::fromHex(pixel) + QByteArray::fromHex("01" "00");
    }
    gif += QByteArray::fromHex("3b");
    return gif;
}

// Unites the non-white pixels into their smallest enclosing rectangle. An all-white image gives a
// null QRect, which is how a test sees that nothing was painted.
QRect colouredBounds(const QImage &image)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) != QColor(Qt::white)) {
                bounds |= QRect(x, y, 1, 1);
            }
        }
    }
    return bounds;
}
}

// Needed for addColumn() and QFETCH to carry the type in a test table, and it has to come before
// the first use in the class.
Q_DECLARE_METATYPE(Qt::Alignment)

class VexoPixmapSequenceTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { VexoTest::dropOffscreenPlatformNotes(); }
    // Qt Test calls this after each test function and each data row, so a widget left visible is
    // reported against the row that left it.
    void cleanup() { QCOMPARE(VexoTest::visibleTopLevelWidgets(), QWidgetList()); }

    // An empty frames list marks a row whose sequence must be invalid; such rows also name the
    // warning that the constructor has to print.
    void slicing_data()
    {
        QTest::addColumn<QPixmap>("image");
        QTest::addColumn<QSize>("frameSize");
        QTest::addColumn<QList<int>>("frames");
        QTest::addColumn<QSize>("expectedSize");
        QTest::addColumn<QString>("warning");

        // Without a frame size, frames are squares as wide as the image: 22 x 88 gives four of 22
        // x 22.
        QTest::newRow("column, default size") << strip(1, 4, 22) << QSize() << QList<int>({0, 1, 2, 3}) << QSize(22, 22)
                                              << QString();
        QTest::newRow("row, given size") << strip(4, 1, 16) << QSize(16, 16) << QList<int>({0, 1, 2, 3})
                                         << QSize(16, 16) << QString();
        QTest::newRow("grid, row by row") << strip(3, 2, 10) << QSize(10, 10) << QList<int>({0, 1, 2, 3, 4, 5})
                                          << QSize(10, 10) << QString();
        // A zero in one dimension discards the whole given size: the height of 16 is ignored too,
        // and the 8 x 24 image is cut into three 8 x 8 squares.
        QTest::newRow("zero width stands for default") << strip(1, 3, 8) << QSize(0, 16) << QList<int>({0, 1, 2})
                                                       << QSize(8, 8) << QString();
        // 90 is 4 * 22 + 2, and the two spare rows make the whole image unusable rather than being
        // dropped.
        QTest::newRow("height not a multiple") << strip(1, 4, 22, 90) << QSize() << QList<int>() << QSize()
                                               << QStringLiteral("Invalid framesize.");
        // The default square would be 64 x 64 here, and the image is just 16 high. A horizontal
        // strip therefore needs an explicit frame size.
        QTest::newRow("row, default size") << strip(4, 1, 16) << QSize() << QList<int>() << QSize()
                                           << QStringLiteral("Invalid framesize.");
        QTest::newRow("null image") << QPixmap() << QSize(16, 16) << QList<int>() << QSize()
                                    << QStringLiteral("Invalid pixmap specified.");
    }

    void slicing()
    {
        QFETCH(QPixmap, image);
        QFETCH(QSize, frameSize);
        QFETCH(QList<int>, frames);
        QFETCH(QSize, expectedSize);
        QFETCH(QString, warning);

        if (!warning.isEmpty()) {
            // Has to be set up before the constructor runs, since that is what warns. A message
            // announced this way but never printed fails the test, so the warning is required and
            // not merely tolerated.
            QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
        }
        const VexoPixmapSequence sequence(image, frameSize);
        QCOMPARE(sequence.frameCount(), frames.size());
        QCOMPARE(sequence.isValid(), !frames.isEmpty());
        QList<int> found;
        for (int i = 0; i < sequence.frameCount(); ++i) {
            QCOMPARE(sequence.frameAt(i).size(), expectedSize);
            found.append(frameIndexOf(sequence.frameAt(i)));
        }
        QCOMPARE(found, frames);
        if (frames.isEmpty()) {
            // Asking an empty sequence for its frame size prints this warning as well, and the
            // size returned is invalid.
            QTest::ignoreMessage(QtWarningMsg, "No frame loaded");
            QVERIFY(!sequence.frameSize().isValid());
        }
        // An index out of range gives a null pixmap and a warning, even when the sequence has
        // frames.
        QTest::ignoreMessage(QtWarningMsg, "No frame loaded");
        QVERIFY(sequence.frameAt(-1).isNull());

        // Copies share the frames.
        VexoPixmapSequence copy;
        copy = sequence;
        QCOMPARE(copy.frameCount(), sequence.frameCount());
    }

    void overlayFrameRect_data()
    {
        QTest::addColumn<QSize>("widgetSize");
        QTest::addColumn<Qt::Alignment>("alignment");
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<QPoint>("offset");
        QTest::addColumn<QRect>("expected");

        QTest::newRow("exactly one frame") << QSize(16, 16) << Qt::Alignment(Qt::AlignCenter) << QRect() << QPoint()
                                           << QRect(0, 0, 16, 16);
        // Centring splits the free space: (40 - 16) / 2 = 12 across and (30 - 16) / 2 = 7 down.
        QTest::newRow("centred") << QSize(40, 30) << Qt::Alignment(Qt::AlignCenter) << QRect() << QPoint()
                                 << QRect(12, 7, 16, 16);
        QTest::newRow("bottom right") << QSize(40, 30) << (Qt::AlignRight | Qt::AlignBottom) << QRect() << QPoint()
                                      << QRect(24, 14, 16, 16);
        QTest::newRow("top left, offset") << QSize(40, 30) << (Qt::AlignLeft | Qt::AlignTop) << QRect() << QPoint(3, 2)
                                          << QRect(3, 2, 16, 16);
        // Alignment works inside the rectangle, not the widget: x is 10 + 30 - 16 = 24 and y is 10
        // + (20 - 16) / 2 = 12.
        QTest::newRow("in a rectangle") << QSize(60, 40) << (Qt::AlignRight | Qt::AlignVCenter) << QRect(10, 10, 30, 20)
                                        << QPoint() << QRect(24, 12, 16, 16);
    }

    void overlayFrameRect()
    {
        QFETCH(QSize, widgetSize);
        QFETCH(Qt::Alignment, alignment);
        QFETCH(QRect, rect);
        QFETCH(QPoint, offset);
        QFETCH(QRect, expected);

        Canvas canvas;
        canvas.resize(widgetSize);
        VexoPixmapSequenceOverlayPainter painter(VexoPixmapSequence(strip(4, 1, 16), QSize(16, 16)));
        painter.setWidget(&canvas);
        painter.setAlignment(alignment);
        painter.setRect(rect);
        painter.setOffset(offset);
        // An invalid rectangle stands for the whole widget, so rect() reports the canvas area when
        // none was set.
        QCOMPARE(painter.rect(), rect.isValid() ? rect : canvas.rect());
        painter.start();
        // The canvas is never shown; grab() renders it all the same, and the frame must appear as
        // soon as start() returns.
        QCOMPARE(colouredBounds(canvas.grab().toImage()), expected);
        painter.stop();
        QCOMPARE(colouredBounds(canvas.grab().toImage()), QRect());
    }

    void overlayAnimatesOnlyWhileShown()
    {
        Canvas canvas;
        canvas.resize(16, 16);
        VexoPixmapSequenceOverlayPainter painter(VexoPixmapSequence(strip(4, 1, 16), QSize(16, 16)));
        painter.setInterval(5);
        painter.setWidget(&canvas);
        painter.start();
        QTest::qWait(0);
        // Hidden: the first frame stays.
        QCOMPARE(canvas.grab().toImage().pixelColor(8, 8), QColor(Qt::red));
        canvas.show();
        // Polls until some frame other than the red one turns up; which one depends on timing, so
        // the test does not name it.
        QTRY_VERIFY(canvas.grab().toImage().pixelColor(8, 8) != QColor(Qt::red));
        canvas.hide();
    }

    void overlayWithoutFramesStopsItsTimer()
    {
        Canvas canvas;
        canvas.show();
        VexoPixmapSequenceOverlayPainter painter;
        painter.setInterval(1);
        painter.setWidget(&canvas);
        painter.start();
        // The timer is looked up by object name, so renaming it in the painter breaks this test.
        auto *timer = painter.findChild<QTimer *>(QStringLiteral("frameTimer"));
        QVERIFY(timer);
        // Checked right after start(), so that the later stop is known to come from a timer step
        // and not from a timer that never ran.
        QVERIFY(timer->isActive());
        QTRY_VERIFY(!timer->isActive());
        canvas.hide();
    }

    void deletionInAnyOrder()
    {
        auto *canvas = new Canvas;
        auto *painter = new VexoPixmapSequenceOverlayPainter(VexoPixmapSequence(strip(4, 1, 16), QSize(16, 16)));
        painter->setWidget(canvas);
        painter->start();
        // The widget goes first while the overlay is running. The painter must notice, report a
        // null rectangle and accept another start() with no widget to paint on.
        delete canvas;
        QCOMPARE(painter->rect(), QRect());
        painter->start();
        delete painter;

        auto *widget = new VexoPixmapSequenceWidget(VexoPixmapSequence(strip(4, 1, 16), QSize(16, 16)));
        QCOMPARE(widget->sizeHint(), QSize(16, 16));
        widget->show();
        delete widget;
    }

    void sequenceWidgetTakesFrameSize()
    {
        VexoPixmapSequenceWidget widget;
        QCOMPARE(widget.interval(), 200);
        // The 12 x 36 strip gives 12 x 12 frames. The size is compared before show(), so it must
        // come from setSequence() itself.
        widget.setSequence(VexoPixmapSequence(strip(1, 3, 12)));
        QCOMPARE(widget.size(), QSize(12, 12));
        QCOMPARE(widget.sizeHint(), QSize(12, 12));
        widget.setInterval(5);
        widget.show();
        // Greater than 0 means frame 1 or 2 was seen; the first frame and an unknown colour (-1)
        // both keep the poll going.
        QTRY_VERIFY(frameIndexOf(widget.grab()) > 0);
        widget.hide();
    }

    void busyIndicatorTurnsWhileShown()
    {
        VexoBusyIndicatorWidget busy;
        busy.resize(32, 32);
        QCOMPARE(busy.accessibleName(), QStringLiteral("Busy"));
        QCOMPARE(QAccessible::queryAccessibleInterface(&busy)->role(), QAccessible::Animation);
        busy.show();
        // The indicator's look is not known here, so the test compares later grabs with this one
        // and asks just for a difference.
        const QImage first = busy.grab().toImage();
        QTRY_VERIFY(busy.grab().toImage() != first);
        busy.hide();
    }

    void animatedButtonLoopsMovie()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("spin.gif"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(twoFrameGif());
        // Closing flushes the bytes to disk before the button opens the file.
        file.close();

        VexoAnimatedButton button;
        button.setAnimationPath(path);
        const auto shown = [&button] { return frameIndexOf(button.icon().pixmap(16, 16)); };
        QCOMPARE(shown(), 0);
        button.show();
        button.start();
        // Twice round: the movie starts again after its end.
        for (int round = 0; round < 2; ++round) {
            // The file plays once, so blue can come up a second time only if the button has
            // restarted the movie.
            QTRY_COMPARE(shown(), 2);
            QTRY_COMPARE(shown(), 0);
        }
        button.stop();
        QCOMPARE(shown(), 0);

        // A movie that ends before its first frame is not restarted (it would end again at once, over
        // and over), and replacing a movie drops its pending restart.
        const QString broken = dir.filePath(QStringLiteral("broken.gif"));
        QFile brokenFile(broken);
        QVERIFY(brokenFile.open(QIODevice::WriteOnly));
        // twoFrameGif() writes 6 + 7 + 6 = 19 bytes before its frame loop, so this cut keeps what
        // precedes the frames and no frame at all.
        brokenFile.write(twoFrameGif().left(19));
        brokenFile.close();
        button.setAnimationPath(broken);
        button.start();
        // Swaps the movie right after start(), so a restart still queued for the old one would run
        // against its replacement.
        button.setAnimationPath(path);
        button.setAnimationPath(broken);
        button.start();
        // Runs the event loop a few times so that queued restarts get their turn. There is no
        // comparison; the test just has to get through.
        for (int i = 0; i < 5; ++i) {
            QCoreApplication::processEvents();
        }
        button.hide();
    }

    void animatedButtonStrip()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("strip.png"));
        QVERIFY(strip(1, 4, 32).save(path));

        VexoAnimatedButton button;
        button.setIconSize(QSize(32, 32));
        button.setAnimationPath(path);
        QCOMPARE(button.animationPath(), path);
        QCOMPARE(frameIndexOf(button.icon().pixmap(32, 32)), 0);
        button.show();
        button.start();
        // Seeing 1, then 3, then 0 shows that the button steps forward and wraps from the last
        // frame to the first.
        QTRY_COMPARE(frameIndexOf(button.icon().pixmap(32, 32)), 1);
        QTRY_COMPARE(frameIndexOf(button.icon().pixmap(32, 32)), 3);
        QTRY_COMPARE(frameIndexOf(button.icon().pixmap(32, 32)), 0);
        button.stop();
        QCOMPARE(frameIndexOf(button.icon().pixmap(32, 32)), 0);

        // A file that is no animation leaves nothing of the old one.
        const QString broken = dir.filePath(QStringLiteral("broken.png"));
        // 100 is 3 * 32 + 4, so this is a readable image that still yields no frames.
        QVERIFY(strip(1, 4, 32, 100).save(broken));
        button.setAnimationPath(broken);
        QVERIFY(button.icon().isNull());
        button.start();
        auto *timer = button.findChild<QTimer *>(QStringLiteral("animationTimer"));
        QVERIFY(timer);
        // Without frames the first step stops the timer instead of stepping through none.
        QTRY_VERIFY(!timer->isActive());
        QVERIFY(button.icon().isNull());
        // A path with no file behind it must be accepted by both calls.
        button.setAnimationPath(dir.filePath(QStringLiteral("missing.png")));
        button.start();
        button.hide();
    }
};

VEXO_TEST_MAIN(VexoPixmapSequenceTest)
#include "vexopixmapsequencetest.moc"
