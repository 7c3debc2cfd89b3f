/*
 * Checks how a selector slider turns mouse, wheel, key and assistive input into a value, and how
 * it lays out and paints its contents and arrow. The widgets stay hidden and get a fixed size
 * where geometry matters, so that the expected pixels can be worked out by hand. Tests send events
 * straight to a widget, or call grab() to make it paint. ProbeSelector overrides the drawing hooks
 * and keeps what they were given, which lets a test compare positions without reading pixels; the
 * gradient tests read them from the grabbed image. Each data function fills the columns that the
 * test of the same name fetches, so both must change together.
 */
#include "vexotestsupport.h"

#include <VexoGradientSelector>
#include <VexoSelector>

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QWheelEvent>

#include <climits>

namespace
{
// Records what the selector hands to its drawing hooks, in the order it calls them.
class ProbeSelector : public VexoSelector
{
public:
    using VexoSelector::VexoSelector;

    // Grows with every paint and isn't cleared between them, so a test that compares the whole
    // list must paint its selector just once.
    QStringList calls;
    QPoint arrowPos;
    // The rectangle as it was during the paint, to be compared with what contentsRect() answers
    // outside of one.
    QRect contentsSeen;

protected:
    // Doesn't call the base class, so no contents are painted. A failed QVERIFY returns from this
    // hook only: the test is marked as failed, but the function that asked for the paint runs on.
    void drawContents(QPainter *painter) override
    {
        calls.append(QStringLiteral("contents"));
        contentsSeen = contentsRect();
        QVERIFY(painter && painter->isActive());
    }
    // Records first and then calls the base class, so that its arrow drawing still runs with the
    // position under test.
    void drawArrow(QPainter *painter, const QPoint &pos) override
    {
        calls.append(QStringLiteral("arrow"));
        arrowPos = pos;
        VexoSelector::drawArrow(painter, pos);
    }
};

// Gives both orientations 110 pixels along the value axis and 30 across, which the expected
// numbers in the data rows rely on. The direction is set explicitly, so the rows don't depend on
// the application's default. The selector has no parent: the returned pointer is its only owner.
std::unique_ptr<ProbeSelector> makeSelector(Qt::Orientation orientation, bool rightToLeft, int minimum, int maximum)
{
    auto selector = std::make_unique<ProbeSelector>(orientation);
    selector->setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    selector->setRange(minimum, maximum);
    // Fusion's frame is 1 pixel wide, so the margin along the value axis is the arrow's 5 and the
    // mapped span is 100 pixels.
    selector->resize(orientation == Qt::Horizontal ? QSize(110, 30) : QSize(30, 110));
    return selector;
}

// Sends one wheel event to the middle of the widget. Only the angle delta is filled in, in Qt's
// unit where 120 is one notch of a common mouse wheel; the pixel delta stays null. sendEvent()
// delivers at once, so callers can check the value on the next line.
void sendWheel(QWidget *widget, const QPoint &angleDelta)
{
    const QPointF pos(widget->width() / 2, widget->height() / 2);
    QWheelEvent event(pos, widget->mapToGlobal(pos), QPoint(), angleDelta, Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &event);
}

// Takes image pixels, which match widget coordinates only while the grabbed image has a device
// pixel ratio of 1.
QColor pixel(const QImage &image, int x, int y)
{
    return image.pixelColor(x, y);
}

// Compares channel by channel and ignores alpha. The tolerance absorbs the small colour steps of a
// gradient: the first of 100 pixels between red and blue is already slightly off pure red.
bool near(const QColor &a, const QColor &b, int tolerance = 12)
{
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance
        && qAbs(a.blue() - b.blue()) <= tolerance;
}
}

class VexoSelectorTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this after each test function, and after each data row of one, so a window left
    // open is reported for the row that opened it.
    void cleanup() { QCOMPARE(VexoTest::visibleTopLevelWidgets(), QWidgetList()); }

    // Over the 100 pixel span, a horizontal click gives minimum + (x - 5) * range / 100: x = 55 in
    // 10 to 20 gives 10 + 50 * 10 / 100 = 15. Vertical selectors count from the bottom, so y = 105
    // is the minimum and y = 5 the maximum. Clicks outside the span are clamped to the nearer end.
    void clickMapsPositionToValue_data()
    {
        QTest::addColumn<int>("orientation");
        QTest::addColumn<bool>("rightToLeft");
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<QPoint>("click");
        QTest::addColumn<int>("value");
        const int h = Qt::Horizontal;
        const int v = Qt::Vertical;
        QTest::newRow("horizontal start") << h << false << 10 << 20 << QPoint(5, 10) << 10;
        QTest::newRow("horizontal middle") << h << false << 10 << 20 << QPoint(55, 10) << 15;
        QTest::newRow("horizontal end") << h << false << 10 << 20 << QPoint(105, 10) << 20;
        QTest::newRow("horizontal left of contents") << h << false << 10 << 20 << QPoint(0, 10) << 10;
        QTest::newRow("horizontal beyond the widget") << h << false << 10 << 20 << QPoint(400, 10) << 20;
        QTest::newRow("vertical bottom") << v << false << 10 << 20 << QPoint(10, 105) << 10;
        QTest::newRow("vertical middle") << v << false << 10 << 20 << QPoint(10, 55) << 15;
        QTest::newRow("vertical top") << v << false << 10 << 20 << QPoint(10, 5) << 20;
        // With x mirrored to 109 - x, because the columns run from 0 to 109, a click at 104 counts
        // as 5 and gives 10, and one at 4 counts as 105 and gives 20.
        QTest::newRow("right to left start") << h << true << 10 << 20 << QPoint(104, 10) << 10;
        QTest::newRow("right to left end") << h << true << 10 << 20 << QPoint(4, 10) << 20;
        QTest::newRow("vertical ignores direction") << v << true << 10 << 20 << QPoint(10, 5) << 20;
        // The range spans 4294967295, more than an int can hold. Half of it is 2147483647.5; with
        // the fraction dropped, INT_MIN + 2147483647 is -1.
        QTest::newRow("full int range") << h << false << INT_MIN << INT_MAX << QPoint(55, 10) << -1;
        QTest::newRow("full int range end") << h << false << INT_MIN << INT_MAX << QPoint(105, 10) << INT_MAX;
    }

    void clickMapsPositionToValue()
    {
        QFETCH(int, orientation);
        QFETCH(bool, rightToLeft);
        QFETCH(int, minimum);
        QFETCH(int, maximum);
        QFETCH(QPoint, click);
        QFETCH(int, value);
        auto selector = makeSelector(Qt::Orientation(orientation), rightToLeft, minimum, maximum);
        // Start away from the expected value, so that a click that does nothing fails.
        selector->setValue(value == minimum ? maximum : minimum);
        // Created after setValue(), so that the starting value isn't counted.
        QSignalSpy moved(selector.get(), &QAbstractSlider::valueChanged);
        QTest::mousePress(selector.get(), Qt::LeftButton, Qt::NoModifier, click);
        QVERIFY(selector->isSliderDown());
        QCOMPARE(selector->value(), value);
        QTest::mouseRelease(selector.get(), Qt::LeftButton, Qt::NoModifier, click);
        QVERIFY(!selector->isSliderDown());
        // The release at the same spot must not add a second change: press and release together
        // emit valueChanged once.
        QCOMPARE(moved.count(), 1);
    }

    // With 0 to 100 over 100 pixels, one pixel is one value, so the value is simply x - 5.
    void dragFollowsPointer()
    {
        auto selector = makeSelector(Qt::Horizontal, false, 0, 100);
        QTest::mousePress(selector.get(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 10));
        // Built by hand to get a fractional position, which QTest::mouseMove() can't express with
        // its QPoint. The held button goes into the buttons argument, while the button argument
        // stays NoButton, as is usual for a move. 35.4 must give 30, the same as 35.
        QMouseEvent move(QEvent::MouseMove, QPointF(35.4, 10), selector->mapToGlobal(QPointF(35.4, 10)),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(selector.get(), &move);
        QCOMPARE(selector->value(), 30);
        // Released 40 pixels further on with no move in between: the release itself has to update
        // the value, from 30 to 70.
        QTest::mouseRelease(selector.get(), Qt::LeftButton, Qt::NoModifier, QPoint(75, 10));
        QCOMPARE(selector->value(), 70);
    }

    void arrowMarksValue_data()
    {
        QTest::addColumn<int>("orientation");
        QTest::addColumn<bool>("rightToLeft");
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("value");
        QTest::addColumn<QPoint>("arrow");
        const int h = Qt::Horizontal;
        const int v = Qt::Vertical;
        // The arrow sits below a horizontal selector (y = H - 5) and right of a vertical one
        // (x = W - 5); it runs over W - 2 iw - 1 = 99 pixels.
        QTest::newRow("horizontal minimum") << h << false << 10 << 20 << 10 << QPoint(5, 25);
        QTest::newRow("horizontal maximum") << h << false << 10 << 20 << 20 << QPoint(104, 25);
        // Half of the 99 pixels is 49.5; the fraction is dropped, so the arrow stands at 5 + 49 =
        // 54.
        QTest::newRow("horizontal middle") << h << false << 10 << 20 << 15 << QPoint(54, 25);
        QTest::newRow("vertical minimum") << v << false << 10 << 20 << 10 << QPoint(25, 104);
        QTest::newRow("vertical maximum") << v << false << 10 << 20 << 20 << QPoint(25, 5);
        // Right to left swaps the two ends, 5 and 104, and leaves y alone.
        QTest::newRow("right to left minimum") << h << true << 10 << 20 << 10 << QPoint(104, 25);
        QTest::newRow("right to left maximum") << h << true << 10 << 20 << 20 << QPoint(5, 25);
        // Minimum and maximum are equal, so there is no range to divide by; the arrow must rest at
        // the start.
        QTest::newRow("empty range") << h << false << 7 << 7 << 7 << QPoint(5, 25);
        // Here the difference between maximum and minimum doesn't fit in an int, so the position
        // has to be computed in a wider type.
        QTest::newRow("full int range") << h << false << INT_MIN << INT_MAX << INT_MAX << QPoint(104, 25);
    }

    void arrowMarksValue()
    {
        QFETCH(int, orientation);
        QFETCH(bool, rightToLeft);
        QFETCH(int, minimum);
        QFETCH(int, maximum);
        QFETCH(int, value);
        QFETCH(QPoint, arrow);
        auto selector = makeSelector(Qt::Orientation(orientation), rightToLeft, minimum, maximum);
        selector->setValue(value);
        // Paints the hidden widget synchronously, which fills the probe's fields. The list
        // comparison below then demands one call of each hook, contents before arrow.
        selector->grab();
        QCOMPARE(selector->calls, QStringList({QStringLiteral("contents"), QStringLiteral("arrow")}));
        QCOMPARE(selector->arrowPos, arrow);
        QCOMPARE(selector->contentsSeen, selector->contentsRect());
    }

    // The cast picks the constructor that takes just a parent. It leaves a horizontal selector
    // with a left arrow, a pair that setArrowDirection() doesn't produce, since it turns left into
    // down there. The contents then start at y = 6, as with an arrow above, while the arrow is
    // still drawn at y = 30 - 5 = 25.
    void parentOnlyConstructorKeepsLeftElement()
    {
        ProbeSelector selector(static_cast<QWidget *>(nullptr));
        selector.resize(110, 30);
        QCOMPARE(selector.orientation(), Qt::Horizontal);
        QCOMPARE(selector.arrowDirection(), Qt::LeftArrow);
        QCOMPARE(selector.contentsRect(), QRect(5, 6, 100, 23));
        selector.grab();
        QCOMPARE(selector.arrowPos.y(), 25);
    }

    // Across the value axis, the arrow side loses 5 pixels plus the frame and the other side the
    // frame alone: 30 - 6 - 1 = 23, or 30 - 5 = 25 without a frame. Along the axis the margin is 5
    // at both ends, with or without the frame, so switching the indent off doesn't shift the
    // mapping of values.
    void contentsLeaveRoomForFrameAndArrow_data()
    {
        QTest::addColumn<int>("orientation");
        QTest::addColumn<int>("arrow");
        QTest::addColumn<bool>("indent");
        QTest::addColumn<QRect>("contents");
        const int h = Qt::Horizontal;
        const int v = Qt::Vertical;
        QTest::newRow("horizontal, arrow below") << h << int(Qt::UpArrow) << true << QRect(5, 1, 100, 23);
        QTest::newRow("horizontal, arrow above") << h << int(Qt::DownArrow) << true << QRect(5, 6, 100, 23);
        QTest::newRow("horizontal without frame") << h << int(Qt::UpArrow) << false << QRect(5, 0, 100, 25);
        QTest::newRow("vertical, arrow right") << v << int(Qt::LeftArrow) << true << QRect(1, 5, 23, 100);
        QTest::newRow("vertical, arrow left") << v << int(Qt::RightArrow) << true << QRect(6, 5, 23, 100);
        QTest::newRow("vertical without frame") << v << int(Qt::LeftArrow) << false << QRect(0, 5, 25, 100);
    }

    void contentsLeaveRoomForFrameAndArrow()
    {
        QFETCH(int, orientation);
        QFETCH(int, arrow);
        QFETCH(bool, indent);
        QFETCH(QRect, contents);
        auto selector = makeSelector(Qt::Orientation(orientation), false, 0, 100);
        selector->setArrowDirection(Qt::ArrowType(arrow));
        selector->setIndent(indent);
        QCOMPARE(selector->contentsRect(), contents);
    }

    void arrowDirectionFollowsOrientation_data()
    {
        QTest::addColumn<int>("orientation");
        QTest::addColumn<int>("asked");
        QTest::addColumn<int>("got");
        const int h = Qt::Horizontal;
        const int v = Qt::Vertical;
        QTest::newRow("horizontal up") << h << int(Qt::UpArrow) << int(Qt::UpArrow);
        QTest::newRow("horizontal down") << h << int(Qt::DownArrow) << int(Qt::DownArrow);
        // An arrow that doesn't suit the orientation is converted rather than refused: on a
        // horizontal selector left becomes down and right becomes up, and on a vertical one up
        // becomes left and down becomes right.
        QTest::newRow("horizontal left") << h << int(Qt::LeftArrow) << int(Qt::DownArrow);
        QTest::newRow("horizontal right") << h << int(Qt::RightArrow) << int(Qt::UpArrow);
        // NoArrow changes nothing, so the up arrow that a new horizontal selector starts with
        // remains.
        QTest::newRow("horizontal none keeps") << h << int(Qt::NoArrow) << int(Qt::UpArrow);
        QTest::newRow("vertical up") << v << int(Qt::UpArrow) << int(Qt::LeftArrow);
        QTest::newRow("vertical down") << v << int(Qt::DownArrow) << int(Qt::RightArrow);
        QTest::newRow("vertical left") << v << int(Qt::LeftArrow) << int(Qt::LeftArrow);
        QTest::newRow("vertical right") << v << int(Qt::RightArrow) << int(Qt::RightArrow);
    }

    void arrowDirectionFollowsOrientation()
    {
        QFETCH(int, orientation);
        QFETCH(int, asked);
        QFETCH(int, got);
        VexoSelector selector{Qt::Orientation(orientation)};
        selector.setArrowDirection(Qt::ArrowType(asked));
        QCOMPARE(int(selector.arrowDirection()), got);
        // Reads the same value through the meta-object, which also covers the property
        // declaration.
        QCOMPARE(selector.property("arrowDirection").toInt(), got);
    }

    void keyboardSteps_data()
    {
        QTest::addColumn<int>("orientation");
        QTest::addColumn<bool>("rightToLeft");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("value");
        const int h = Qt::Horizontal;
        const int v = Qt::Vertical;
        QTest::newRow("right") << h << false << int(Qt::Key_Right) << 51;
        QTest::newRow("left") << h << false << int(Qt::Key_Left) << 49;
        // Right to left, the left arrow key points towards the maximum, so it adds a step instead
        // of taking one away.
        QTest::newRow("left, right to left") << h << true << int(Qt::Key_Left) << 51;
        QTest::newRow("up, vertical") << v << false << int(Qt::Key_Up) << 51;
        QTest::newRow("page up") << h << false << int(Qt::Key_PageUp) << 60;
        QTest::newRow("home") << h << false << int(Qt::Key_Home) << 0;
        QTest::newRow("end") << h << false << int(Qt::Key_End) << 100;
    }

    void keyboardSteps()
    {
        QFETCH(int, orientation);
        QFETCH(bool, rightToLeft);
        QFETCH(int, key);
        QFETCH(int, value);
        auto selector = makeSelector(Qt::Orientation(orientation), rightToLeft, 0, 100);
        selector->setPageStep(10);
        selector->setValue(50);
        // Key events sent by a test reach the widget without focus, so whether a user can get
        // there with Tab needs its own check.
        QVERIFY(selector->focusPolicy() & Qt::TabFocus);
        QTest::keyClick(selector.get(), Qt::Key(key));
        QCOMPARE(selector->value(), value);
    }

    void wheelStepsOnePerNotch()
    {
        auto selector = makeSelector(Qt::Horizontal, false, 0, 100);
        selector->setValue(50);
        QSignalSpy moved(selector.get(), &QAbstractSlider::valueChanged);
        sendWheel(selector.get(), QPoint(0, 120));
        QCOMPARE(selector->value(), 51);
        // Two notches in one event move the value by 2, from 51 to 49, but emit a single signal.
        // That makes two signals for the two events.
        sendWheel(selector.get(), QPoint(0, -240));
        QCOMPARE(selector->value(), 49);
        QCOMPARE(moved.count(), 2);
        QVERIFY(!selector->isSliderDown());
        // At the maximum, another notch up must leave the value alone. This runs after the signal
        // count was checked, so the jump to 100 isn't part of it.
        selector->setValue(100);
        sendWheel(selector.get(), QPoint(0, 120));
        QCOMPARE(selector->value(), 100);
    }

    void tinyWidgetSkipsMouse_data()
    {
        QTest::addColumn<int>("orientation");
        QTest::addColumn<QSize>("size");
        // The margins of 5 at both ends use up all 10 pixels. The mapping would divide by a span
        // of 0 here, and by a negative one at width 3, so the click has to be ignored.
        QTest::newRow("horizontal, no span") << int(Qt::Horizontal) << QSize(10, 30);
        QTest::newRow("horizontal, narrower than margins") << int(Qt::Horizontal) << QSize(3, 30);
        QTest::newRow("vertical, no span") << int(Qt::Vertical) << QSize(30, 10);
    }

    void tinyWidgetSkipsMouse()
    {
        QFETCH(int, orientation);
        QFETCH(QSize, size);
        VexoSelector selector{Qt::Orientation(orientation)};
        selector.setRange(0, 100);
        selector.setValue(40);
        selector.resize(size);
        QTest::mouseClick(&selector, Qt::LeftButton, Qt::NoModifier, QPoint(1, 1));
        QCOMPARE(selector.value(), 40);
        // Painting at this size has no result to compare; it only has to get through.
        selector.grab();
    }

    void assistiveTechnologyReadsAndSetsValue()
    {
        VexoGradientSelector selector;
        selector.setRange(10, 20);
        selector.setValue(12);
        // Returns null if no interface exists for the widget, hence the check before its first
        // use. Qt keeps ownership, so the test doesn't delete it.
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(&selector);
        QVERIFY(accessible);
        QCOMPARE(accessible->role(), QAccessible::Slider);
        QCOMPARE(accessible->text(QAccessible::Value), QStringLiteral("12"));
        QAccessibleValueInterface *value = accessible->valueInterface();
        QVERIFY(value);
        QCOMPARE(value->minimumValue().toInt(), 10);
        QCOMPARE(value->maximumValue().toInt(), 20);
        value->setCurrentValue(17);
        QCOMPARE(selector.value(), 17);
    }

    // The first colour is at the left, at the right when right to left, and at the top of a
    // vertical selector, which is the end where the value has its maximum.
    void gradientFillsContents_data()
    {
        QTest::addColumn<int>("orientation");
        QTest::addColumn<bool>("rightToLeft");
        QTest::addColumn<QPoint>("firstEnd");
        QTest::addColumn<QPoint>("secondEnd");
        QTest::newRow("horizontal") << int(Qt::Horizontal) << false << QPoint(5, 10) << QPoint(104, 10);
        QTest::newRow("right to left") << int(Qt::Horizontal) << true << QPoint(104, 10) << QPoint(5, 10);
        QTest::newRow("vertical") << int(Qt::Vertical) << false << QPoint(10, 5) << QPoint(10, 104);
    }

    void gradientFillsContents()
    {
        QFETCH(int, orientation);
        QFETCH(bool, rightToLeft);
        QFETCH(QPoint, firstEnd);
        QFETCH(QPoint, secondEnd);
        VexoGradientSelector selector{Qt::Orientation(orientation)};
        selector.setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        selector.resize(orientation == Qt::Horizontal ? QSize(110, 30) : QSize(30, 110));
        selector.setColors(Qt::red, Qt::blue);
        const QImage image = selector.grab().toImage();
        QVERIFY2(near(pixel(image, firstEnd.x(), firstEnd.y()), Qt::red), qPrintable(pixel(image, firstEnd.x(), firstEnd.y()).name()));
        QVERIFY2(near(pixel(image, secondEnd.x(), secondEnd.y()), Qt::blue), qPrintable(pixel(image, secondEnd.x(), secondEnd.y()).name()));
        // QPoint divides in floating point and rounds, so 109 / 2 gives 55, half a pixel past the
        // centre. The colour there is close to an even mix of red and blue, and the tolerance of 8
        // covers the difference.
        const QPoint middle = (firstEnd + secondEnd) / 2;
        QVERIFY(near(pixel(image, middle.x(), middle.y()), QColor(127, 0, 128), 8));
    }

    void transparentEndShowsChessboard()
    {
        VexoGradientSelector selector(Qt::Horizontal);
        // Long enough for the gradient to stay almost transparent over the first squares.
        selector.resize(1010, 30);
        selector.setColors(QColor(255, 0, 0, 0), Qt::blue);
        const QImage image = selector.grab().toImage();
        // Contents start at (5, 1): the squares of the board are 8 pixels wide from there, and the
        // gradient is almost transparent at its start.
        QVERIFY(near(pixel(image, 6, 3), Qt::black, 8));
        QVERIFY(near(pixel(image, 14, 3), Qt::white, 8));
        QVERIFY(near(pixel(image, 6, 10), Qt::white, 8));

        // With opaque colours the board must vanish. Both points share x = 6, and so the same
        // gradient colour, but lie on squares of different colour.
        selector.setColors(Qt::red, Qt::blue);
        const QImage opaque = selector.grab().toImage();
        QCOMPARE(pixel(opaque, 6, 3), pixel(opaque, 6, 10));
    }

    // The two gray rows pin the switch between black and white text to a single step, from 180 to
    // 181.
    void endTextsStandOutAgainstTheirEnds_data()
    {
        QTest::addColumn<QColor>("firstColor");
        QTest::addColumn<bool>("darkText");
        QTest::newRow("white end, black text") << QColor(Qt::white) << true;
        QTest::newRow("black end, white text") << QColor(Qt::black) << false;
        QTest::newRow("gray 181, black text") << QColor(181, 181, 181) << true;
        QTest::newRow("gray 180, white text") << QColor(180, 180, 180) << false;
    }

    void endTextsStandOutAgainstTheirEnds()
    {
        QFETCH(QColor, firstColor);
        QFETCH(bool, darkText);
        VexoGradientSelector selector(Qt::Horizontal);
        selector.resize(200, 40);
        // Equal colours at both ends give an even fill, so a pixel that is much darker or lighter
        // can only come from the text.
        selector.setColors(firstColor, firstColor);
        selector.setText(QStringLiteral("MMMM"), QString());
        const QImage image = selector.grab().toImage();
        // The left half of the contents, where the first text belongs, inset by 2 pixels to keep
        // clear of the edges.
        const QRect textArea = selector.contentsRect().adjusted(2, 2, -selector.contentsRect().width() / 2, -2);
        bool found = false;
        for (int y = textArea.top(); y <= textArea.bottom() && !found; ++y) {
            for (int x = textArea.left(); x <= textArea.right() && !found; ++x) {
                const QColor c = image.pixelColor(x, y);
                // One matching pixel is enough, since smoothed glyph edges have shades in between.
                // The limits lie well away from the grays 180 and 181, so the fill itself can't
                // match.
                found = darkText ? qGray(c.rgb()) < 60 : qGray(c.rgb()) > 240;
            }
        }
        QVERIFY(found);
    }

    void stopsOutsideRangeAreRefused()
    {
        VexoGradientSelector selector;
        QCOMPARE(selector.firstColor(), QColor(Qt::black));
        QCOMPARE(selector.secondColor(), QColor(Qt::white));
        // Must be registered before setStops() runs. The text has to match exactly, and the test
        // fails if the warning doesn't come.
        QTest::ignoreMessage(QtWarningMsg, "VexoGradientSelector::setStops: stop position 1.5 is outside 0 to 1, left out");
        // Given out of order on purpose: the stops come back sorted by position, with the one at
        // 1.5 dropped and the others kept.
        selector.setStops({{0.5, Qt::green}, {0.0, Qt::red}, {1.5, Qt::yellow}, {1.0, Qt::blue}});
        const QList<std::pair<double, QColor>> expected = {{0.0, Qt::red}, {0.5, Qt::green}, {1.0, Qt::blue}};
        QCOMPARE(selector.stops(), expected);
        QCOMPARE(selector.firstColor(), QColor(Qt::red));
        QCOMPARE(selector.secondColor(), QColor(Qt::blue));
        // Replaces the colour of the last stop and adds none, so the green one in the middle
        // survives.
        selector.setSecondColor(Qt::cyan);
        QCOMPARE(selector.stops().size(), 3);
        QCOMPARE(selector.secondColor(), QColor(Qt::cyan));

        // A gradient without stops runs from black to white again.
        selector.setStops({});
        QCOMPARE(selector.firstColor(), QColor(Qt::black));
        selector.resize(110, 30);
        selector.grab();
    }
};

VEXO_TEST_MAIN(VexoSelectorTest)
#include "vexoselectortest.moc"
