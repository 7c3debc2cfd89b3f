/*
 * Exercises a tool tip that borrows a content widget while it is shown: where it places itself,
 * what makes it hide and who owns the content afterwards. init() builds a visible window with a
 * hidden holder in it, and makeContent() creates labels as children of that holder. A test hands a
 * label to the tip through showAt() or showBelow() and expects it back under the holder once the
 * tip hides. cleanup() destroys the window and then checks that no top-level widget was left
 * visible.
 */
#include "vexotestsupport.h"

#include <VexoToolTipWidget>

#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QSignalSpy>
#include <QWindow>

#include <memory>

class VexoToolTipWidgetTest : public QObject
{
    Q_OBJECT

private:
    // Owns the holder and, through it, the labels not lent to a tip at that moment. A test may
    // reset it early; the reset in cleanup() then does nothing.
    std::unique_ptr<QWidget> m_window;
    // Guarded, because both the window's destruction and a test can delete the holder. The pointer
    // then turns null instead of dangling.
    QPointer<QWidget> m_holder;

    // Null until the native window exists, so it relies on the show() in init().
    QWindow *window() const { return m_window->windowHandle(); }
    QRect screen() const { return QGuiApplication::primaryScreen()->geometry(); }

    // Content that belongs to a hidden holder widget, as an application keeps it between shows.
    QLabel *makeContent(const QSize &size = QSize(120, 40))
    {
        // With the holder as parent, the label is deleted along with it unless a tip has taken it
        // over by then.
        auto *label = new QLabel(QStringLiteral("Tip"), m_holder);
        label->setFixedSize(size);
        return label;
    }

private Q_SLOTS:
    void initTestCase() { VexoTest::dropOffscreenPlatformNotes(); }

    void init()
    {
        m_window = std::make_unique<QWidget>();
        m_window->resize(300, 200);
        m_window->show();
        m_holder = new QWidget(m_window.get());
        // An explicit hide keeps the holder out of sight even if its parent is shown again.
        m_holder->hide();
    }

    void cleanup()
    {
        // The window goes first, so that the check below sees just what the test itself left
        // behind.
        m_window.reset();
        QCOMPARE(VexoTest::visibleTopLevelWidgets(), QWidgetList());
    }

    // Placement: below when there is room, else above, centred and kept on the screen; beside when
    // there is room neither above nor below.
    void showBelowPlacement_data()
    {
        QTest::addColumn<QRect>("target");
        QTest::addColumn<QString>("side");
        const QRect s = QGuiApplication::primaryScreen()->geometry();
        QTest::newRow("middle") << QRect(s.center(), QSize(40, 20)) << "below";
        // With bottom() being the last row, a screen of 600 rows gives a target on rows 579 to
        // 598. One row is free beneath it, too little for content 40 pixels high, so the tip has
        // to go above.
        QTest::newRow("bottom edge") << QRect(s.center().x(), s.bottom() - 20, 40, 20) << "above";
        // Centring a tip at least 120 pixels wide on this narrow target would run past the right
        // edge, so it must shift left to stay on the screen.
        QTest::newRow("bottom right corner") << QRect(s.right() - 10, s.bottom() - 20, 10, 20) << "above";
        QTest::newRow("top left corner") << QRect(s.left(), s.top(), 10, 10) << "below";
        // Five rows stay free above and five below, and ten columns to the left, so the right side
        // is the one place with room for 120 by 40 content.
        QTest::newRow("tall, left") << QRect(s.left() + 10, s.top() + 5, 30, s.height() - 10) << "right";
        QTest::newRow("tall, right") << QRect(s.right() - 40, s.top() + 5, 30, s.height() - 10) << "left";
    }

    void showBelowPlacement()
    {
        QFETCH(QRect, target);
        QFETCH(QString, side);
        VexoToolTipWidget tip;
        tip.showBelow(target, makeContent(), window());
        QVERIFY(tip.isVisible());
        const QRect g = tip.frameGeometry();
        QVERIFY2(screen().contains(g), qPrintable(QStringLiteral("%1,%2 %3x%4").arg(g.x()).arg(g.y()).arg(g.width()).arg(g.height())));
        QVERIFY(!g.intersects(target));
        if (side == QLatin1String("below") || side == QLatin1String("above")) {
            if (side == QLatin1String("below")) {
                QVERIFY(g.top() > target.bottom());
            } else {
                QVERIFY(g.bottom() < target.top());
            }
            // Centred on the target unless the screen's edge is in the way.
            if (g.left() > screen().left() && g.right() < screen().right()) {
                // One pixel of tolerance, because QRect::center() rounds to whole pixels and the
                // two widths may differ in parity.
                QVERIFY(qAbs(g.center().x() - target.center().x()) <= 1);
            }
        } else {
            // Beside the target the tip sits flush with the screen's last row, although the target
            // itself ends five rows higher.
            QCOMPARE(g.bottom(), screen().bottom());
            if (side == QLatin1String("right")) {
                QVERIFY(g.left() > target.right());
            } else {
                QVERIFY(g.right() < target.left());
            }
        }
        tip.hide();
    }

    void nothingFitsOrNullPointShowsNothing()
    {
        VexoToolTipWidget tip;
        // QPoint(0, 0) is what QPoint::isNull() reports as null, so the tip treats the origin as
        // no position at all.
        tip.showAt(QPoint(0, 0), makeContent(), window());
        QVERIFY(!tip.isVisible());
        // A target that covers the screen leaves no side for the tip.
        tip.showBelow(screen(), makeContent(QSize(50, 50)), window());
        QVERIFY(!tip.isVisible());
        // Without a window the primary screen places it.
        tip.showBelow(QRect(screen().center(), QSize(10, 10)), makeContent(), nullptr);
        QVERIFY(tip.isVisible());
        QVERIFY(screen().contains(tip.frameGeometry()));
        tip.hide();
    }

    void contentGoesBackWhenHidden()
    {
        VexoToolTipWidget tip;
        QSignalSpy hidden(&tip, &VexoToolTipWidget::hidden);
        QLabel *content = makeContent();
        // Hidden explicitly, so that it would not appear merely because its new parent is shown;
        // the tip has to show it itself.
        content->hide();
        tip.showAt(QPoint(100, 100), content, window());
        QVERIFY(tip.isVisible());
        QCOMPARE(content->parentWidget(), &tip);
        QVERIFY(content->isVisible());
        QVERIFY(tip.windowHandle()->property("ENABLE_BLUR_BEHIND_HINT").toBool());
        QCOMPARE(tip.windowHandle()->transientParent(), window());

        tip.hide();
        // The content is back as soon as hide() returns, before the event loop runs, so a caller
        // may use it again right away.
        QCOMPARE(content->parentWidget(), m_holder.data());
        // hidden() comes from the event loop, after the hide.
        QCOMPARE(hidden.size(), 0);
        QTRY_COMPARE(hidden.size(), 1);

        // Other content: the first goes back at once.
        QLabel *second = makeContent();
        tip.showAt(QPoint(100, 100), content, window());
        tip.showAt(QPoint(100, 100), second, window());
        QCOMPARE(content->parentWidget(), m_holder.data());
        QCOMPARE(second->parentWidget(), &tip);
        tip.hide();
    }

    void hideLaterAndHover()
    {
        VexoToolTipWidget tip;
        QCOMPARE(tip.hideDelay(), 500);
        // With no delay hideLater() hides within the call: the next check runs without an event
        // loop in between.
        tip.setHideDelay(0);
        tip.showAt(QPoint(100, 100), makeContent(), window());
        tip.hideLater();
        QVERIFY(!tip.isVisible());

        tip.setHideDelay(20);
        tip.showAt(QPoint(100, 100), makeContent(), window());
        tip.hideLater();
        // The delayed hide needs the event loop, which has not run since hideLater(), so the tip
        // must still be up here.
        QVERIFY(tip.isVisible());
        QTRY_VERIFY(!tip.isVisible());

        // Entering stops the pending hide; leaving hides at once.
        tip.setHideDelay(60000);
        tip.showAt(QPoint(100, 100), makeContent(), window());
        tip.hideLater();
        QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(101, 101));
        // sendEvent() delivers within the call, so neither a real pointer nor an event loop is
        // needed.
        QApplication::sendEvent(&tip, &enter);
        QVERIFY(tip.isVisible());
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&tip, &leave);
        QVERIFY(!tip.isVisible());

        tip.showAt(QPoint(100, 100), makeContent(), window());
        QTest::keyClick(&tip, Qt::Key_Escape);
        QVERIFY(!tip.isVisible());
    }

    void onlyTheCurrentWindowHidesIt()
    {
        // Declared before the tip, so it is destroyed after it and the tip never outlives this
        // window.
        QWidget other;
        other.resize(100, 100);
        other.show();
        VexoToolTipWidget tip;
        tip.showAt(QPoint(100, 100), makeContent(), other.windowHandle());
        tip.showAt(QPoint(100, 100), makeContent(), window());
        // Emitted by hand, so no real change of activation is needed. The second showAt() must
        // have ended the tip's interest in the first window, or this signal would hide it.
        Q_EMIT other.windowHandle()->activeChanged();
        QVERIFY(tip.isVisible());
        Q_EMIT window()->activeChanged();
        QVERIFY(!tip.isVisible());
    }

    void deletionInAnyOrder()
    {
        // Content destroyed while shown: the tip hides and forgets it.
        auto tip = std::make_unique<VexoToolTipWidget>();
        QLabel *content = makeContent();
        tip->showAt(QPoint(100, 100), content, window());
        delete content;
        QVERIFY(!tip->isVisible());

        // Tip destroyed while shown: the content survives with its former parent.
        QPointer<QLabel> kept = makeContent();
        tip->showAt(QPoint(100, 100), kept, window());
        tip.reset();
        QVERIFY(kept);
        QCOMPARE(kept->parentWidget(), m_holder.data());

        // Former parent destroyed while shown: the content stays with the tip and dies with it.
        tip = std::make_unique<VexoToolTipWidget>();
        QPointer<QLabel> orphan = makeContent();
        tip->showAt(QPoint(100, 100), orphan, window());
        // At this moment the label is a child of the tip, so deleting the holder does not take the
        // label with it.
        delete m_holder;
        QVERIFY(orphan);
        // There is no former parent to go back to, so the hide must leave the label where it is;
        // the reset below then deletes it.
        tip->hide();
        tip.reset();
        QVERIFY(!orphan);

        // The window destroyed while shown.
        tip = std::make_unique<VexoToolTipWidget>();
        tip->showAt(QPoint(100, 100), new QLabel(QStringLiteral("free")), window());
        // This also destroys the QWindow the tip was shown for, so hide() and the destructor have
        // to cope with its absence.
        m_window.reset();
        tip->hide();
        tip.reset();
    }
};

VEXO_TEST_MAIN(VexoToolTipWidgetTest)
#include "vexotooltipwidgettest.moc"
