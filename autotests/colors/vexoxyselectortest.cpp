/*
 * Checks a selector that holds a pair of values, x growing to the right and y upwards, and marks
 * them with a marker over its contents. The tests compare three views of the same state: the
 * values, the valueChanged signal and the marker position that ProbeXYSelector catches in the
 * drawing hook. Setting values from code is silent, while mouse, wheel and key input emit the
 * signal. The widget stays hidden, so the marker is only known after a paint, which
 * paintedMarker() forces.
 */
#include "vexotestsupport.h"

#include <VexoXYSelector>

#include <QAccessible>
#include <QPainter>
#include <QSignalSpy>
#include <QWheelEvent>

#include <climits>

namespace
{
// Records the marker position the selector hands to its drawing hook.
class ProbeXYSelector : public VexoXYSelector
{
public:
    using VexoXYSelector::VexoXYSelector;

    // Hook names in call order since the last paintedMarker() call, which empties the list before
    // it paints.
    QStringList calls;
    QPoint marker;

protected:
    void drawContents(QPainter *painter) override
    {
        calls.append(QStringLiteral("contents"));
        QVERIFY(painter && painter->isActive());
    }
    // Records first and then calls the base class, so that its marker drawing runs too, even for
    // positions at the very edge.
    void drawMarker(QPainter *painter, int xp, int yp) override
    {
        calls.append(QStringLiteral("marker"));
        marker = QPoint(xp, yp);
        VexoXYSelector::drawMarker(painter, xp, yp);
    }
};

// Fusion's frame is 1 pixel wide: the contents are 100 x 100 pixels from (1, 1).
std::unique_ptr<ProbeXYSelector> makeSelector()
{
    auto selector = std::make_unique<ProbeXYSelector>();
    selector->resize(102, 102);
    return selector;
}

// Returns the position from a fresh paint. The marker field isn't reset, so if the hook weren't
// called the old position would come back; comparing the calls list rules that out.
QPoint paintedMarker(ProbeXYSelector *selector)
{
    selector->calls.clear();
    selector->grab();
    return selector->marker;
}

// Delivers one wheel event at once, with 120 units to a notch; x of the delta is the horizontal
// wheel and y the vertical one.
void sendWheel(QWidget *widget, const QPoint &angleDelta)
{
    const QPointF pos(widget->width() / 2, widget->height() / 2);
    QWheelEvent event(pos, widget->mapToGlobal(pos), QPoint(), angleDelta, Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &event);
}
}

class VexoXYSelectorTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { QCOMPARE(VexoTest::visibleTopLevelWidgets(), QWidgetList()); }

    // With the default range of 0 to 100 a value is one pixel: the marker is at x = 1 + 30 = 31
    // and, since y is flipped, at y = 1 + 100 - 70 = 31.
    void setValuesClampsAndMovesMarker_data()
    {
        QTest::addColumn<QPoint>("asked");
        QTest::addColumn<QPoint>("values");
        QTest::addColumn<QPoint>("marker");
        QTest::newRow("inside") << QPoint(30, 70) << QPoint(30, 70) << QPoint(31, 31);
        // Values are clamped, not refused. The maximum of x and the minimum of y land on 101, one
        // pixel past the last pixel of the contents, which is 100.
        QTest::newRow("beyond both ends") << QPoint(150, -3) << QPoint(100, 0) << QPoint(101, 101);
        QTest::newRow("lower left") << QPoint(0, 0) << QPoint(0, 0) << QPoint(1, 101);
        QTest::newRow("extreme ints") << QPoint(INT_MIN, INT_MAX) << QPoint(0, 100) << QPoint(1, 1);
    }

    void setValuesClampsAndMovesMarker()
    {
        QFETCH(QPoint, asked);
        QFETCH(QPoint, values);
        QFETCH(QPoint, marker);
        auto selector = makeSelector();
        QSignalSpy changed(selector.get(), &VexoXYSelector::valueChanged);
        selector->setValues(asked.x(), asked.y());
        QCOMPARE(QPoint(selector->xValue(), selector->yValue()), values);
        QCOMPARE(paintedMarker(selector.get()), marker);
        QCOMPARE(selector->calls, QStringList({QStringLiteral("contents"), QStringLiteral("marker")}));
        // The spy was in place before setValues(), so this shows that changes made from code don't
        // emit valueChanged.
        QCOMPARE(changed.count(), 0);
    }

    void valuesFromPositionGrowUpwards_data()
    {
        QTest::addColumn<QPoint>("position");
        QTest::addColumn<QPoint>("values");
        QTest::newRow("top left") << QPoint(1, 1) << QPoint(0, 100);
        QTest::newRow("bottom right") << QPoint(101, 101) << QPoint(100, 0);
        QTest::newRow("centre") << QPoint(51, 51) << QPoint(50, 50);
        // Left of the contents gives the minimum of x, and below them the minimum of y.
        QTest::newRow("outside") << QPoint(-10, 200) << QPoint(0, 0);
    }

    void valuesFromPositionGrowUpwards()
    {
        QFETCH(QPoint, position);
        QFETCH(QPoint, values);
        auto selector = makeSelector();
        // -1 lies outside the range, so an output that was never written shows up in the
        // comparison.
        int x = -1;
        int y = -1;
        selector->valuesFromPosition(position.x(), position.y(), x, y);
        QCOMPARE(QPoint(x, y), values);
    }

    void clickSetsValuesAndSignals()
    {
        auto selector = makeSelector();
        selector->setValues(30, 70);
        QSignalSpy changed(selector.get(), &VexoXYSelector::valueChanged);
        // A click on the marker keeps both values: the frame counts once.
        QTest::mouseClick(selector.get(), Qt::LeftButton, Qt::NoModifier, QPoint(31, 31));
        // The signal reports the click even though no value changed, and the release doesn't send
        // another one.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0), QVariantList({30, 70}));
        QCOMPARE(paintedMarker(selector.get()), QPoint(31, 31));

        // Maps to x = 81 - 1 = 80 and y = 100 - (91 - 1) = 10. The press and the move below each
        // add one signal, which makes 3 with the click above.
        QTest::mousePress(selector.get(), Qt::LeftButton, Qt::NoModifier, QPoint(81, 91));
        QMouseEvent move(QEvent::MouseMove, QPointF(11, 21), selector->mapToGlobal(QPointF(11, 21)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(selector.get(), &move);
        QCOMPARE(changed.count(), 3);
        QCOMPARE(changed.at(1), QVariantList({80, 10}));
        QCOMPARE(changed.at(2), QVariantList({10, 80}));
        QCOMPARE(QPoint(selector->xValue(), selector->yValue()), QPoint(10, 80));
    }

    void wheelStepsBothAxes()
    {
        auto selector = makeSelector();
        selector->setValues(50, 50);
        QSignalSpy changed(selector.get(), &VexoXYSelector::valueChanged);
        sendWheel(selector.get(), QPoint(0, 120));
        QCOMPARE(QPoint(selector->xValue(), selector->yValue()), QPoint(50, 51));
        // A horizontal delta changes x alone: two notches to the negative side take 50 to 48 in
        // one signal, which carries both values.
        sendWheel(selector.get(), QPoint(-240, 0));
        QCOMPARE(QPoint(selector->xValue(), selector->yValue()), QPoint(48, 51));
        QCOMPARE(changed.count(), 2);
        QCOMPARE(changed.at(1), QVariantList({48, 51}));
    }

    void keyboardStepsValues_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QPoint>("values");
        QTest::newRow("left") << int(Qt::Key_Left) << QPoint(49, 50);
        QTest::newRow("right") << int(Qt::Key_Right) << QPoint(51, 50);
        QTest::newRow("up") << int(Qt::Key_Up) << QPoint(50, 51);
        QTest::newRow("down") << int(Qt::Key_Down) << QPoint(50, 49);
        // The page keys step y by 10 without the test setting a page step.
        QTest::newRow("page up") << int(Qt::Key_PageUp) << QPoint(50, 60);
        QTest::newRow("page down") << int(Qt::Key_PageDown) << QPoint(50, 40);
        // Home and End go to the ends of the x range and leave y as it is.
        QTest::newRow("home") << int(Qt::Key_Home) << QPoint(0, 50);
        QTest::newRow("end") << int(Qt::Key_End) << QPoint(100, 50);
    }

    void keyboardStepsValues()
    {
        QFETCH(int, key);
        QFETCH(QPoint, values);
        auto selector = makeSelector();
        selector->setValues(50, 50);
        QVERIFY(selector->focusPolicy() & Qt::TabFocus);
        QSignalSpy changed(selector.get(), &VexoXYSelector::valueChanged);
        QTest::keyClick(selector.get(), Qt::Key(key));
        QCOMPARE(QPoint(selector->xValue(), selector->yValue()), values);
        QCOMPARE(changed.count(), 1);
    }

    void badRangeIsRefused_data()
    {
        QTest::addColumn<QList<int>>("range");
        QTest::addColumn<QString>("warning");
        // The four numbers are minimum x, minimum y, maximum x and maximum y, so this row has 0 to
        // 0 for x. The expected text includes the double spaces and the trailing one, because the
        // message must match exactly.
        QTest::newRow("empty x") << QList<int>{0, 0, 0, 100}
                                 << QStringLiteral("VexoXYSelector::setRange invalid range:  0  ==  0  (for X) ");
        QTest::newRow("empty y") << QList<int>{0, 5, 100, 5}
                                 << QStringLiteral("VexoXYSelector::setRange invalid range:  5  ==  5  (for Y) ");
        QTest::newRow("reversed x") << QList<int>{10, 0, 5, 100}
                                    << QStringLiteral("VexoXYSelector::setRange invalid range:  10  >  5  (for X) ");
        QTest::newRow("reversed y") << QList<int>{0, 10, 100, -10}
                                    << QStringLiteral("VexoXYSelector::setRange invalid range:  10  >  -10  (for Y) ");
    }

    void badRangeIsRefused()
    {
        QFETCH(QList<int>, range);
        QFETCH(QString, warning);
        auto selector = makeSelector();
        QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
        selector->setRange(range.at(0), range.at(1), range.at(2), range.at(3));
        // Clamping to 100 and 0 proves that the previous range is still in force. Had the row 5 to
        // 5 for y been taken over, y couldn't become 0.
        selector->setValues(150, -3);
        QCOMPARE(QPoint(selector->xValue(), selector->yValue()), QPoint(100, 0));
    }

    void setRangeKeepsValuesAndResetsMarker()
    {
        auto selector = makeSelector();
        selector->setValues(80, 20);
        // Painting a hidden widget sends it resize events of an unchanged size: they must leave the
        // marker where setRange() puts it below.
        QCOMPARE(paintedMarker(selector.get()), QPoint(81, 81));
        selector->setRange(-50, -50, 50, 50);
        // setRange() doesn't clamp: 80 stays although the new maximum is 50. The marker goes to
        // the top left corner of the contents until values are set again.
        QCOMPARE(QPoint(selector->xValue(), selector->yValue()), QPoint(80, 20));
        QCOMPARE(paintedMarker(selector.get()), QPoint(1, 1));
        // Setting x places the marker anew on both axes: x = 1 + (0 + 50) = 51 and y = 1 + 100 -
        // (20 + 50) = 31.
        selector->setXValue(0);
        QCOMPARE(QPoint(selector->xValue(), selector->yValue()), QPoint(0, 20));
        QCOMPARE(paintedMarker(selector.get()), QPoint(51, 31));

        // Wide ranges must not overflow the pixel arithmetic.
        selector->setRange(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
        selector->setValues(INT_MAX, INT_MIN);
        QCOMPARE(paintedMarker(selector.get()), QPoint(101, 101));
        int x = 0;
        int y = 0;
        // The way back from pixels to values: the top right corner must give both maxima exactly,
        // although the span of 4294967295 doesn't fit in an int.
        selector->valuesFromPosition(101, 1, x, y);
        QCOMPARE(QPoint(x, y), QPoint(INT_MAX, INT_MAX));
    }

    void markerFollowsResize()
    {
        auto selector = makeSelector();
        selector->setValues(50, 50);
        selector->resize(202, 52);
        // The contents are now 200 x 50, so the centre values give x = 1 + 100 = 101 and y = 1 +
        // 50 - 25 = 26.
        QCOMPARE(paintedMarker(selector.get()), QPoint(101, 26));
    }

    void assistiveTechnologyReadsBothValues()
    {
        auto selector = makeSelector();
        selector->setValues(30, 70);
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(selector.get());
        QVERIFY(accessible);
        QCOMPARE(accessible->text(QAccessible::Value), QStringLiteral("30, 70"));
    }

    void tinyWidgetSkipsMouse()
    {
        auto selector = makeSelector();
        selector->setValues(40, 60);
        // The frame takes one pixel on each side, which leaves contents of 0 x 0 and nothing to
        // divide by.
        selector->resize(2, 2);
        QSignalSpy changed(selector.get(), &VexoXYSelector::valueChanged);
        QTest::mouseClick(selector.get(), Qt::LeftButton, Qt::NoModifier, QPoint(1, 1));
        QCOMPARE(changed.count(), 0);
        int x = -1;
        int y = -1;
        selector->valuesFromPosition(1, 1, x, y);
        // Without contents, the outputs receive the current values instead of staying untouched.
        QCOMPARE(QPoint(x, y), QPoint(40, 60));
        selector->setValues(10, 10);
        // Setting values and painting must also get through without any contents to scale to.
        selector->grab();
        QCOMPARE(selector->minimumSizeHint(), QSize(2, 2));
    }
};

VEXO_TEST_MAIN(VexoXYSelectorTest)
#include "vexoxyselectortest.moc"
