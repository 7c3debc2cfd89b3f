/*
 * Renders custom-painted widgets into images and judges them by gray values instead of exact
 * colors. The same widget is grabbed once under a light and once under a dark palette, and the two
 * means must differ by a margin that small drawing differences do not reach. The region selector
 * is checked at single pixels instead.
 */
#include "vexotestsupport.h"

#include <VexoMultiTabBar>
#include <VexoMultiTabBarTab>
#include <VexoPixmapRegionSelectorWidget>
#include <VexoSplitterCollapserButton>

#include <QLabel>
#include <QSplitter>
#include <QStyle>

namespace
{
int meanGray(const QImage &image)
{
    qint64 sum = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            sum += qGray(image.pixel(x, y));
        }
    }
    // The divisor is at least 1, so an empty image yields 0 instead of a division by zero.
    return int(sum / std::max(1, image.width() * image.height()));
}

// The brightest and darkest gray of the picture: text stands out from its background by them.
std::pair<int, int> grayRange(const QImage &image)
{
    // Both limits start at the opposite end, so the first pixel sets them both. An empty image
    // would return {255, 0}.
    int low = 255;
    int high = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const int g = qGray(image.pixel(x, y));
            low = std::min(low, g);
            high = std::max(high, g);
        }
    }
    return {low, high};
}
}

// The custom-painted containers in a light and a dark palette: backgrounds follow the palette, and
// labels and arrows stay readable on both.
class VexoContainersPaletteTest : public QObject
{
    Q_OBJECT

private:
    const QPalette m_light = VexoTest::lightPalette();
    const QPalette m_dark = VexoTest::darkPalette();

private Q_SLOTS:
    void cleanup() { QCOMPARE(VexoTest::visibleTopLevelWidgets(), QWidgetList()); }

    void checkedTabFollowsPalette()
    {
        VexoMultiTabBar bar(VexoMultiTabBar::Top);
        QPixmap pixmap(16, 16);
        // A transparent icon adds no gray of its own, leaving background and label to decide the
        // result.
        pixmap.fill(Qt::transparent);
        bar.appendTab(QIcon(pixmap), 1, QStringLiteral("Files"));
        bar.setTab(1, true);
        VexoMultiTabBarTab *tab = bar.tab(1);
        // The bar is never shown, so the tab gets its size here to have something sensible to
        // grab.
        tab->resize(tab->sizeHint());
        // Set on the bar, not on the tab: the tab has to inherit it and repaint, as does the
        // collapser from its splitter in the next test.
        bar.setPalette(m_light);
        const QImage light = tab->grab().toImage();
        bar.setPalette(m_dark);
        const QImage dark = tab->grab().toImage();
        QVERIFY(meanGray(light) > meanGray(dark) + 50);
        const auto [darkLow, darkHigh] = grayRange(dark);
        QVERIFY(darkHigh > darkLow + 100); // the label is drawn in the palette's light text
    }

    void collapserFollowsPalette()
    {
        QSplitter splitter;
        auto *pane = new QLabel(QStringLiteral("pane"));
        splitter.addWidget(pane);
        splitter.addWidget(new QLabel(QStringLiteral("other")));
        auto *collapser = new VexoSplitterCollapserButton(pane, &splitter);
        collapser->resize(collapser->sizeHint());
        splitter.setPalette(m_light);
        const QImage light = collapser->grab().toImage();
        splitter.setPalette(m_dark);
        const QImage dark = collapser->grab().toImage();
        QVERIFY(meanGray(light) > meanGray(dark) + 30);
    }

    void regionSelectorDarkensOnlyOutsideTheSelection()
    {
        VexoPixmapRegionSelectorWidget widget;
        QPixmap white(40, 40);
        white.fill(Qt::white);
        widget.setPixmap(white);
        // The region spans pixels 10 to 19 both ways. (15, 15) lies inside and must stay pure
        // white; (2, 2) lies outside, where white must drop from 255 to below 200.
        widget.setSelectedRegion(QRect(10, 10, 10, 10));
        const QImage shown = widget.findChild<QLabel *>(QStringLiteral("pixmapLabel"))->pixmap().toImage();
        QCOMPARE(shown.pixelColor(15, 15), QColor(Qt::white));
        QVERIFY(qGray(shown.pixel(2, 2)) < 200);
    }
};

VEXO_TEST_MAIN(VexoContainersPaletteTest)
#include "vexocontainerspalettetest.moc"
