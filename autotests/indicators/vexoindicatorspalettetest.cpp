/*
 * Renders indicator widgets with a light and a dark palette and tests single pixels or gray values
 * of the pictures against the palette. Qt Test looks for a data slot named after the test with
 * _data added, so each test has a small one that forwards to the shared palettes_data. render sets
 * the palette and grabs the widget without showing it, and extremeGray and meanGray condense the
 * picture into one number. The link label is the exception: its palette is read directly.
 */
#include "vexotestsupport.h"

#include <VexoBusyIndicatorWidget>
#include <VexoCapacityBar>
#include <VexoContextualHelpButton>
#include <VexoLed>
#include <VexoRuler>
#include <VexoUrlLabel>

#include <QImage>
#include <QStyle>

namespace
{
QImage render(QWidget *widget, const QPalette &palette)
{
    widget->setPalette(palette);
    return widget->grab().toImage();
}

// The search starts at the opposite end of the scale, 255 for the darkest and 0 for the brightest,
// so the first pixel already replaces it.
int extremeGray(const QImage &image, bool darkest)
{
    int extreme = darkest ? 255 : 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const int gray = qGray(image.pixel(x, y));
            extreme = darkest ? std::min(extreme, gray) : std::max(extreme, gray);
        }
    }
    return extreme;
}

// The image must not be empty, since its pixel count is the divisor. The mean is rounded down.
int meanGray(const QImage &image)
{
    qint64 sum = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            sum += qGray(image.pixel(x, y));
        }
    }
    return int(sum / (image.width() * image.height()));
}
}

// Each widget is painted in a light and in a dark palette: what it draws must follow the palette and
// stay visible on both.
class VexoIndicatorsPaletteTest : public QObject
{
    Q_OBJECT

private:
    const QPalette m_light = VexoTest::lightPalette();
    const QPalette m_dark = VexoTest::darkPalette();

private Q_SLOTS:
    void cleanup() { QCOMPARE(VexoTest::visibleTopLevelWidgets(), QWidgetList()); }

    void palettes_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }

    void rulerMarksInTextColour_data() { palettes_data(); }
    void rulerMarksInTextColour()
    {
        QFETCH(bool, dark);
        const QPalette &palette = dark ? m_dark : m_light;
        VexoRuler ruler;
        // The two pixels tested below, one on a mark and one on bare background, depend on this
        // range and size; change them together.
        ruler.setRange(0, 1000);
        ruler.resize(300, 20);
        const QImage image = render(&ruler, palette);
        QCOMPARE(image.pixelColor(120, 12), palette.color(QPalette::WindowText));
        QCOMPARE(image.pixelColor(150, 3), palette.color(QPalette::Window));
    }

    void iconsFollowTextColour_data() { palettes_data(); }
    void iconsFollowTextColour()
    {
        QFETCH(bool, dark);
        const QPalette &palette = dark ? m_dark : m_light;
        VexoBusyIndicatorWidget busy;
        busy.resize(32, 32);
        VexoContextualHelpButton help(QStringLiteral("Help"), nullptr);
        help.resize(32, 32);
        // The casts give the braced list one common element type, without which the loop would not
        // compile.
        for (QWidget *widget : {static_cast<QWidget *>(&busy), static_cast<QWidget *>(&help)}) {
            const QImage image = render(widget, palette);
            // No icon theme here: the library's own drawings stand in, stroked in the text colour.
            if (dark) {
                // Text is light in the dark palette, so the brightest pixel proves the strokes
                // visible; in the light palette it is the darkest one.
                QVERIFY2(extremeGray(image, false) > 200, widget->metaObject()->className());
            } else {
                QVERIFY2(extremeGray(image, true) < 80, widget->metaObject()->className());
            }
        }
    }

    void ledRimAndBarFollowWindowColours_data() { palettes_data(); }
    void ledRimAndBarFollowWindowColours()
    {
        QFETCH(bool, dark);
        const QPalette &palette = dark ? m_dark : m_light;
        VexoLed led(Qt::green, VexoLed::Off, VexoLed::Flat, VexoLed::Rectangular);
        // With a height of 34, the pixel (2, 17) lies halfway down the left side, inside the 4
        // wide rim.
        led.resize(34, 34);
        // A flat LED that is off has a rim of exactly the palette's Dark colour (pen 4 wide).
        QCOMPARE(render(&led, palette).pixel(2, 17), palette.color(QPalette::Dark).rgb());

        VexoCapacityBar bar;
        bar.setValue(60);
        bar.resize(200, 12);
        // For a window gray of 240, a mean from 121 to 240 passes.
        const int mean = meanGray(render(&bar, palette));
        const int window = qGray(palette.color(QPalette::Window).rgb());
        // The bar is shades of the window colour: darker than it, but not far off on either palette.
        QVERIFY2(mean <= window && window - mean < 120, qPrintable(QStringLiteral("%1 / %2").arg(mean).arg(window)));
    }

    void urlLabelTakesLinkColour_data() { palettes_data(); }
    void urlLabelTakesLinkColour()
    {
        QFETCH(bool, dark);
        const QPalette &palette = dark ? m_dark : m_light;
        QWidget parent;
        // The label exists before the parent gets its palette, so the link colour has to follow a
        // later palette change and not only the one found at construction.
        auto *label = new VexoUrlLabel(QStringLiteral("https://example.org"), QString(), &parent);
        parent.setPalette(palette);
        QCOMPARE(label->palette().color(QPalette::WindowText), palette.color(QPalette::Link));
    }
};

VEXO_TEST_MAIN(VexoIndicatorsPaletteTest)
#include "vexoindicatorspalettetest.moc"
