/*
 * Tests a button that collapses and restores one child of a splitter, and a decorator that turns
 * mouse moves on a widget into drags. The splitter tests share a fixture with three panes and
 * compare the sizes the splitter reports before and after. The drag test counts requests for a
 * drag object instead of running a drag.
 */
#include "vexotestsupport.h"

#include <VexoDragWidgetDecoratorBase>
#include <VexoSplitterCollapserButton>

#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSplitter>

namespace
{
class SizedLabel : public QLabel
{
public:
    using QLabel::QLabel;
    // A fixed width of 77 gives the restore test a known size hint to expect.
    QSize sizeHint() const override { return QSize(77, 40); }
};

// Counts the drags asked for; hands out none, as the base does.
class CountingDecorator : public VexoDragWidgetDecoratorBase
{
public:
    using VexoDragWidgetDecoratorBase::VexoDragWidgetDecoratorBase;
    int asked = 0;

protected:
    QDrag *dragObject() override
    {
        ++asked;
        // Null means there is no drag to run, so the test is not caught in a drag's event loop.
        return nullptr;
    }
};

// addWidget() makes the splitter the parent of the labels, so they are deleted with it. The sizes
// asked for add up to the full 600, but the handles need room too; tests therefore read the real
// sizes back with sizes().
struct ThreePanes {
    QSplitter splitter{Qt::Horizontal};
    QLabel *left = new SizedLabel(QStringLiteral("left"));
    QLabel *middle = new QLabel(QStringLiteral("middle"));
    QLabel *right = new QLabel(QStringLiteral("right"));
    ThreePanes()
    {
        splitter.addWidget(left);
        splitter.addWidget(middle);
        splitter.addWidget(right);
        splitter.resize(600, 200);
        splitter.setSizes({150, 300, 150});
    }
};
}

class VexoSplitterCollapserButtonTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { VexoTest::dropOffscreenPlatformNotes(); }
    void cleanup() { QCOMPARE(VexoTest::visibleTopLevelWidgets(), QWidgetList()); }

    void clickCollapsesAndRestoresTheExactSizes()
    {
        ThreePanes panes;
        auto *collapser = new VexoSplitterCollapserButton(panes.left, &panes.splitter);
        panes.splitter.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panes.splitter));
        const QList<int> before = panes.splitter.sizes();
        QCOMPARE(collapser->arrowType(), Qt::LeftArrow);

        collapser->click();
        QCOMPARE(panes.splitter.sizes().at(0), 0);
        QTRY_VERIFY(collapser->isWidgetCollapsed());
        QCOMPARE(collapser->arrowType(), Qt::RightArrow);
        QCOMPARE(collapser->x(), 0);

        collapser->setCollapsed(true); // already collapsed: nothing
        QCOMPARE(panes.splitter.sizes().at(0), 0);
        collapser->setCollapsed(false);
        // All three sizes must match, not just the first, since the other panes took over the room
        // of the collapsed one.
        QCOMPARE(panes.splitter.sizes(), before);
        panes.splitter.hide();
    }

    void childCollapsedByTheHandleGetsItsSizeHint()
    {
        ThreePanes panes;
        auto *collapser = new VexoSplitterCollapserButton(panes.left, &panes.splitter);
        panes.splitter.show();
        panes.splitter.setSizes({0, 450, 150});
        QTRY_VERIFY(collapser->isWidgetCollapsed());
        QList<int> expected = panes.splitter.sizes();
        // The pane was collapsed without the button, so there is no size saved by a click and the
        // size hint of 77 is used. The other panes already fill the width, so the splitter has to
        // shrink the request; that is why the result is compared with a second setSizes() and not
        // with 77.
        expected[0] = 77;
        collapser->restore();
        const QList<int> restored = panes.splitter.sizes();
        QVERIFY(restored.at(0) > 0);
        // The splitter fits the sizes to its width; the same request must come out the same.
        panes.splitter.setSizes(expected);
        QCOMPARE(restored, panes.splitter.sizes());
        panes.splitter.hide();
    }

    void rightChildButtonSitsOnItsLeft()
    {
        ThreePanes panes;
        auto *collapser = new VexoSplitterCollapserButton(panes.right, &panes.splitter);
        panes.splitter.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panes.splitter));
        QCOMPARE(collapser->objectName(), QStringLiteral("splittercollapser"));
        QCOMPARE(collapser->arrowType(), Qt::RightArrow);
        QTRY_COMPARE(collapser->y(), 30);
        // The button ends where the handle before the right pane begins, so it covers neither the
        // handle nor the pane.
        QCOMPARE(collapser->x(), panes.right->x() - panes.splitter.handleWidth() - collapser->sizeHint().width());
        panes.splitter.hide();
    }

    void widgetOutsideTheSplitterIsRefused()
    {
        QSplitter splitter;
        splitter.addWidget(new QLabel);
        QLabel stranger;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("not a child of the splitter"));
        auto *collapser = new VexoSplitterCollapserButton(&stranger, &splitter);
        // An ignored message is used up by one warning, so the click needs its own: both building
        // the button and clicking it must warn.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("not a child of the splitter"));
        collapser->click();
        QCOMPARE(splitter.sizes().count(), 1);
    }

    void decoratorStartsDragsPastTheDistanceOnly_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::newRow("enabled") << true;
        QTest::newRow("disabled") << false;
    }

    void decoratorStartsDragsPastTheDistanceOnly()
    {
        QFETCH(bool, enabled);
        QPushButton button(QStringLiteral("Drag me"));
        auto *decorator = new CountingDecorator(&button);
        decorator->setDragEnabled(enabled);
        QCOMPARE(decorator->decoratedWidget(), &button);
        // A button that is pressed when a drag starts must come up again, or it would stay sunken;
        // with dragging disabled it has to stay down.
        button.setDown(true);
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), button.mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&button, &press);
        // The move ends 5 pixels beyond the distance at which Qt counts a move as a drag, measured
        // from the press at (5, 5).
        const int far = QApplication::startDragDistance() + 5;
        QMouseEvent move(QEvent::MouseMove, QPointF(5 + far, 5), button.mapToGlobal(QPointF(5 + far, 5)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        move.setAccepted(false);
        QCoreApplication::sendEvent(&button, &move);
        QCOMPARE(decorator->asked, enabled ? 1 : 0);
        QCOMPARE(button.isDown(), !enabled);
    }
};

VEXO_TEST_MAIN(VexoSplitterCollapserButtonTest)
#include "vexosplittercollapserbuttontest.moc"
