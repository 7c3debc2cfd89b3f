/*
 * Paints the colour widgets once in a light and once in a dark palette and compares single pixels
 * or the extreme gray values of small areas. Frames and faces must be clearly lighter in the light
 * palette, arrows and texts must contrast with their ground, and the chosen colours must stay the
 * same in both. The widgets are never shown: render sets the palette and grabs the picture, so the
 * positions follow from the fixed sizes given in each test.
 */
#include "vexotestsupport.h"

#include <VexoColorButton>
#include <VexoColorCombo>
#include <VexoColorComboDelegate>
#include <VexoGradientSelector>
#include <VexoXYSelector>

#include <QImage>
#include <QPainter>
#include <QStandardItemModel>
#include <QStyle>
#include <QStyleOptionViewItem>

namespace
{
// The palette stays on the widget afterwards, so a later query such as backgroundRole() belongs to
// the palette rendered last.
QImage render(QWidget *widget, const QPalette &palette)
{
    widget->setPalette(palette);
    return widget->grab().toImage();
}

int grayAt(const QImage &image, const QPoint &point)
{
    return qGray(image.pixel(point));
}

// The extreme gray value inside rect: the darkest (or brightest) pixel, where a thin shape lies.
int extremeGray(const QImage &image, const QRect &rect, bool darkest)
{
    // Starts at the opposite end, so the first pixel already replaces it. For an empty rectangle
    // the start value comes back, 255 or 0, and fails the callers' limits instead of passing by
    // chance.
    int extreme = darkest ? 255 : 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const int gray = qGray(image.pixel(x, y));
            extreme = darkest ? std::min(extreme, gray) : std::max(extreme, gray);
        }
    }
    return extreme;
}
}

// Each widget is painted in a light and in a dark palette: its chrome must follow the palette, and
// what stands on the chrome (arrows, texts) must stay readable on both.
class VexoColorsPaletteTest : public QObject
{
    Q_OBJECT

private:
    const QPalette m_light = VexoTest::lightPalette();
    const QPalette m_dark = VexoTest::darkPalette();

private Q_SLOTS:
    void cleanup() { QCOMPARE(VexoTest::visibleTopLevelWidgets(), QWidgetList()); }

    void selectorArrowFollowsButtonText()
    {
        VexoGradientSelector selector(Qt::Horizontal);
        selector.resize(110, 30);
        selector.setColors(Qt::red, Qt::blue);
        // At the minimum the arrow stands at the left end, which fixes where to look for it.
        selector.setValue(selector.minimum());
        // The arrow stands below the contents at x = 5, in the 5-pixel strip at the bottom.
        const QRect arrow(3, 25, 5, 5);
        const QImage light = render(&selector, m_light);
        const QImage dark = render(&selector, m_dark);
        // The limits leave a gap between 100 and 150, so an arrow in one medium gray for both
        // palettes would fail at least one of the two checks.
        QVERIFY(extremeGray(light, arrow, true) < 100);
        QVERIFY(extremeGray(dark, arrow, false) > 150);
        // Beside the arrow lies the window itself.
        QCOMPARE(light.pixelColor(60, 28), m_light.color(QPalette::Window));
        QCOMPARE(dark.pixelColor(60, 28), m_dark.color(QPalette::Window));
    }

    void xySelectorFrameFollowsPalette()
    {
        VexoXYSelector selector;
        selector.resize(60, 60);
        const QImage light = render(&selector, m_light);
        const QImage dark = render(&selector, m_dark);
        // The first point lies on the left edge, in the frame, the second in the middle of the
        // contents. Both have to be more than 50 gray levels apart, so a slight tint is not
        // enough.
        QVERIFY(grayAt(light, QPoint(0, 30)) > grayAt(dark, QPoint(0, 30)) + 50);
        QVERIFY(grayAt(light, QPoint(30, 30)) > grayAt(dark, QPoint(30, 30)) + 50);
    }

    void colorButtonFollowsPalette()
    {
        VexoColorButton button(Qt::red);
        button.resize(80, 30);
        // Four pixels from the left edge, on the button's face beside the swatch; the point (40,
        // 15) used below is the middle of the swatch.
        const QPoint bevel(4, 15);
        const QImage light = render(&button, m_light);
        const QImage dark = render(&button, m_dark);
        QVERIFY(grayAt(light, bevel) > grayAt(dark, bevel) + 50);
        // The swatch shows the chosen colour and must not be tinted by either palette.
        QCOMPARE(light.pixelColor(40, 15), QColor(Qt::red));
        QCOMPARE(dark.pixelColor(40, 15), QColor(Qt::red));

        button.setEnabled(false);
        QCOMPARE(render(&button, m_dark).pixelColor(40, 15), m_dark.color(button.backgroundRole()));
    }

    void colorComboFollowsPalette()
    {
        VexoColorCombo combo;
        combo.resize(120, 30);
        combo.setColor(Qt::red);
        // Right of the swatch lies the combo's button face with its arrow.
        const QImage light = render(&combo, m_light);
        const QImage dark = render(&combo, m_dark);
        // For a width of 120 this is the point (116, 4), in the corner above the arrow, so only
        // the face is measured.
        const QPoint face(combo.width() - 4, 4);
        QVERIFY(grayAt(light, face) > grayAt(dark, face) + 50);
        const QRect arrow(combo.width() - 20, 8, 16, 14);
        // The arrow's exact shape is left to the style; it is enough that the area holds one dark
        // pixel on the light face or one bright pixel on the dark one.
        QVERIFY(extremeGray(light, arrow, true) < 100);
        QVERIFY(extremeGray(dark, arrow, false) > 150);
    }

    void customItemTextFollowsPalette_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }

    void customItemTextFollowsPalette()
    {
        QFETCH(bool, dark);
        const QPalette palette = dark ? m_dark : m_light;
        QStandardItemModel model(1, 1);
        const QModelIndex index = model.index(0, 0);
        model.setData(index, QStringLiteral("MMMM"), Qt::DisplayRole);
        VexoColorComboDelegate delegate;
        QStyleOptionViewItem option;
        option.rect = QRect(0, 0, 100, 24);
        option.palette = palette;
        option.fontMetrics = QFontMetrics(QApplication::font());
        option.state = QStyle::State_Enabled;
        QImage image(option.rect.size(), QImage::Format_ARGB32_Premultiplied);
        // The item has no swatch, so its text stands directly on the ground; the list's base
        // colour is filled in to give the contrast a real list would have.
        image.fill(palette.color(QPalette::Base));
        QPainter painter(&image);
        delegate.paint(&painter, option, index);
        painter.end();
        const QRect text(4, 4, 50, 16);
        // Bright text is sought on the dark ground and dark text on the light one. Taking the
        // extreme finds the core of a letter and ignores its smoothed edges.
        if (dark) {
            QVERIFY(extremeGray(image, text, false) > 200);
        } else {
            QVERIFY(extremeGray(image, text, true) < 60);
        }
    }
};

VEXO_TEST_MAIN(VexoColorsPaletteTest)
#include "vexocolorspalettetest.moc"
