/*
 * Tests a bar of tabs and push buttons that are addressed by integer id. The tests add items, look
 * them up by id and compare positions, size hints and signals, for vertical and horizontal bars.
 * Changes that depend on layout, shortcuts or deferred deletion are polled for, while the others
 * must hold as soon as the call returns.
 */
#include "vexotestsupport.h"

#include <VexoMultiTabBar>
#include <VexoMultiTabBarButton>
#include <VexoMultiTabBarTab>

#include <QFrame>
#include <QSignalSpy>

class VexoMultiTabBarTest : public QObject
{
    Q_OBJECT

private:
    // The pixmap is filled because a new one has undefined content.
    QIcon icon() const
    {
        QPixmap pixmap(16, 16);
        pixmap.fill(Qt::darkCyan);
        return QIcon(pixmap);
    }

private Q_SLOTS:
    void initTestCase() { VexoTest::dropOffscreenPlatformNotes(); }
    void cleanup() { QCOMPARE(VexoTest::visibleTopLevelWidgets(), QWidgetList()); }

    void newButtonsComeFirstAndTheSeparatorFollowsThem()
    {
        VexoMultiTabBar bar(VexoMultiTabBar::Left);
        auto *separator = bar.findChild<QFrame *>(QStringLiteral("separator"));
        bar.show();
        QVERIFY(separator && !separator->isVisible());
        QCOMPARE(bar.sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);

        bar.appendButton(icon(), 1);
        bar.appendButton(icon(), 2);
        // Button 2 was added last and must lie above button 1. The positions come from the layout,
        // which may run later, so they are polled.
        QTRY_VERIFY(bar.button(2)->y() < bar.button(1)->y());
        QVERIFY(separator->isVisible());

        QSignalSpy clicked(bar.button(1), &VexoMultiTabBarButton::clicked);
        bar.button(1)->click();
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(clicked.at(0).at(0).toInt(), 1);

        bar.removeButton(1);
        bar.removeButton(2);
        QVERIFY(!separator->isVisible());
        // The separator must be gone at once, but the lookup by id may keep finding the button
        // until the event loop has run.
        QTRY_VERIFY(!bar.button(1));
        bar.hide();
    }

    void labelShowsWhenCheckedOrInTextStyle_data()
    {
        QTest::addColumn<int>("position");
        QTest::newRow("left") << int(VexoMultiTabBar::Left);
        QTest::newRow("top") << int(VexoMultiTabBar::Top);
    }

    void labelShowsWhenCheckedOrInTextStyle()
    {
        QFETCH(int, position);
        const auto pos = VexoMultiTabBar::VexoMultiTabBarPosition(position);
        VexoMultiTabBar bar(pos);
        bar.appendTab(icon(), 7, QStringLiteral("Project files"));
        VexoMultiTabBarTab *tab = bar.tab(7);
        QVERIFY(tab);
        QCOMPARE(tab->toolTip(), QStringLiteral("Project files"));
        const bool vertical = pos == VexoMultiTabBar::Left;
        // The label runs along the bar, so its room shows in the height on a left bar and in the
        // width on a top bar.
        auto along = [vertical](QSize s) { return vertical ? s.height() : s.width(); };
        const QSize iconOnly = tab->sizeHint();
        QCOMPARE(iconOnly, tab->minimumSizeHint());

        bar.setTab(7, true);
        QVERIFY(bar.isTabRaised(7));
        // The width of "Project" alone is a lower bound for the growth, so the test does not
        // depend on exact margins.
        QVERIFY(along(tab->sizeHint()) > along(iconOnly) + tab->fontMetrics().horizontalAdvance(QStringLiteral("Project")));
        bar.setTab(7, false);
        QCOMPARE(tab->sizeHint(), iconOnly);

        QSignalSpy styleChanged(&bar, &VexoMultiTabBar::tabStyleChanged);
        bar.setStyle(VexoMultiTabBar::ZEPH3ICON);
        QCOMPARE(styleChanged.count(), 1);
        QVERIFY(along(tab->sizeHint()) > along(iconOnly));
        // The preferred size now has room for the label, but the minimum stays that of the icon,
        // so a crowded bar can still shrink its tabs.
        QCOMPARE(tab->minimumSizeHint(), iconOnly);
    }

    void mnemonicTogglesATabFromTheKeyboard()
    {
        VexoMultiTabBar bar(VexoMultiTabBar::Right);
        bar.appendTab(icon(), 4, QStringLiteral("&Files"));
        bar.appendButton(icon(), 5, nullptr, QStringLiteral("Menu"));
        QCOMPARE(bar.button(5)->accessibleName(), QStringLiteral("Menu"));
        bar.show();
        // Shortcuts are matched against the active window, so Alt+F would be lost if it were sent
        // earlier.
        QVERIFY(QTest::qWaitForWindowActive(&bar));
        QTest::keyClick(&bar, Qt::Key_F, Qt::AltModifier);
        QTRY_VERIFY(bar.isTabRaised(4));
        bar.hide();
    }

    void unknownIdsAreHarmless()
    {
        VexoMultiTabBar bar;
        QVERIFY(!bar.tab(3));
        QVERIFY(!bar.button(3));
        QVERIFY(!bar.isTabRaised(3));
        bar.setTab(3, true);
        bar.removeTab(3);
        bar.removeButton(3);
    }

    void deletingATabOrTheBarInAnyOrderIsSafe()
    {
        auto *bar = new VexoMultiTabBar(VexoMultiTabBar::Bottom);
        bar->appendTab(icon(), 1, QStringLiteral("One"));
        bar->appendTab(icon(), 2, QStringLiteral("Two"));
        // The tab is deleted directly, not through removeTab(), so the bar has to notice by
        // itself: tab(1) must be null, and the later position change must work with the tab that
        // is left.
        delete bar->tab(1);
        QVERIFY(!bar->tab(1));
        QVERIFY(bar->tab(2));
        QSignalSpy positionChanged(bar, &VexoMultiTabBar::positionChanged);
        bar->setPosition(VexoMultiTabBar::Top);
        QCOMPARE(positionChanged.count(), 1);
        QCOMPARE(bar->position(), VexoMultiTabBar::Top);
        delete bar;
    }
};

VEXO_TEST_MAIN(VexoMultiTabBarTest)
#include "vexomultitabbartest.moc"
