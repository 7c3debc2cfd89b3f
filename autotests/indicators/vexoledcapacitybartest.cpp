/*
 * Tests how the LED and the capacity bar paint, normalise their values and present themselves to
 * assistive technology, and how a style can offer custom elements to them. CapacityStyle plays
 * such a style: its styleHint answers the lookup with an element number, the bar then calls
 * drawControl with that number, and the style records the option instead of painting. The other
 * painting tests draw into transparent images, which brightestAround and opaqueBounds measure.
 * Styles live on the stack of their test and are taken off the widget again before it ends.
 */
#include "vexotestsupport.h"

#include <VexoCapacityBar>
#include <VexoLed>
#include <VexoStyleExtensions>

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QImage>
#include <QPainter>
#include <QProxyStyle>
#include <QTranslator>
#include <QStyleFactory>
#include <QStyleOptionProgressBar>

namespace
{
// A style that paints the capacity bar itself, and remembers what it was asked to paint.
class CapacityStyle : public QProxyStyle
{
    Q_OBJECT
    Q_CLASSINFO("X-VEXO-CustomElements", "true")

public:
    // Counting from CE_CustomBase keeps the number clear of Qt's own elements, which drawControl
    // passes on to Fusion.
    static constexpr int CapacityElement = QStyle::CE_CustomBase + 7;

    CapacityStyle()
        : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
    {
    }

    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *data) const override
    {
        // The name asked for arrives as the widget's object name, because a style hint has no
        // parameter for a string. The same hint value serves control elements, sub elements and
        // style hints, and 0 means that the style does not offer the name.
        if (uint(hint) == 0xFF000001u) {
            seenNames.append(widget ? widget->objectName() : QString());
            return widget && widget->objectName() == QLatin1String("CE_CapacityBar") ? CapacityElement : 0;
        }
        return QProxyStyle::styleHint(hint, option, widget, data);
    }

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override
    {
        // Nothing is painted for the custom element. The values are copied because the option
        // belongs to the caller and is good only during the call.
        if (element == ControlElement(CapacityElement)) {
            const auto *bar = qstyleoption_cast<const QStyleOptionProgressBar *>(option);
            drawn.append({bar->rect, bar->progress, bar->textVisible, bar->text});
            return;
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }

    struct Drawn {
        QRect rect;
        int progress;
        bool textVisible;
        QString text;
    };
    // Mutable, since both overrides that write these records are const in QStyle.
    mutable QList<Drawn> drawn;
    mutable QStringList seenNames;
};

// The image starts transparent, so each pixel with some alpha afterwards was touched by the bar.
// The rectangle may lie anywhere in the image and need not match the size of the widget.
QImage drawBar(const VexoCapacityBar &bar, const QSize &imageSize, const QRect &rect)
{
    QImage image(imageSize, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    bar.drawCapacityBar(&painter, rect);
    return image;
}

// The brightest grey value in a small window: a block bar has gaps, the blocks are the bright part.
int brightestAround(const QImage &image, int x, int y)
{
    // Nine pixels are examined, from x - 4 to x + 4, so x must keep at least 4 pixels away from
    // either edge of the image.
    int best = 0;
    for (int dx = -4; dx <= 4; ++dx) {
        best = std::max(best, qGray(image.pixel(x + dx, y)));
    }
    return best;
}

// An untouched image gives a null QRect, the value the LED test expects where nothing is painted.
QRect opaqueBounds(const QImage &image)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) > 0) {
                bounds |= QRect(x, y, 1, 1);
            }
        }
    }
    return bounds;
}
}

// Test data columns store their values by meta type. The macro has to stand at global scope,
// outside the anonymous namespace.
Q_DECLARE_METATYPE(Qt::LayoutDirection)

class VexoLedCapacityBarTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { QCOMPARE(VexoTest::visibleTopLevelWidgets(), QWidgetList()); }

    void styleExtensionsAskOnlyStylesThatOfferThem()
    {
        // Without a widget there is no style to ask, and the answer is 0. The plain widget next
        // gets 0 as well, because its style does not offer custom elements.
        QCOMPARE(VexoStyleExtensions::customControlElement(QStringLiteral("CE_CapacityBar"), nullptr), 0);

        QWidget plain;
        plain.setObjectName(QStringLiteral("mine"));
        QCOMPARE(VexoStyleExtensions::customControlElement(QStringLiteral("CE_CapacityBar"), &plain), 0);

        CapacityStyle style;
        plain.setStyle(&style);
        QCOMPARE(VexoStyleExtensions::customControlElement(QStringLiteral("CE_CapacityBar"), &plain),
                 CapacityStyle::CapacityElement);
        QCOMPARE(VexoStyleExtensions::customSubElement(QStringLiteral("SE_Other"), &plain), 0);
        QCOMPARE(VexoStyleExtensions::customStyleHint(QStringLiteral("SH_Other"), &plain), 0);
        // The three names appear in call order, so even the lookups answered with 0 did reach the
        // style.
        QCOMPARE(style.seenNames, QStringList({"CE_CapacityBar", "SE_Other", "SH_Other"}));
        // The lookup borrows the object name to carry its question, so it must put the old name
        // back.
        QCOMPARE(plain.objectName(), QStringLiteral("mine"));
        // setStyle takes no ownership, and the style is declared after the widget and so destroyed
        // before it. It has to be detached first.
        plain.setStyle(nullptr);
    }

    void customElementPaintsClampedBarAndFollowsStyleChange()
    {
        CapacityStyle style;
        VexoCapacityBar bar;
        bar.resize(200, 30);
        // Out of range on purpose: the style must receive 100 for 150, and later 0 for -4.
        bar.setValue(150);
        // Fusion offers no custom element: the bar paints itself.
        drawBar(bar, QSize(200, 30), QRect(0, 0, 200, 30));
        QVERIFY(style.drawn.isEmpty());

        // The bar has already painted with another style, so it has to repeat the lookup when the
        // style changes.
        bar.setStyle(&style);
        drawBar(bar, QSize(200, 30), QRect(5, 6, 100, 20));
        QCOMPARE(style.drawn.size(), 1);
        // The option carries the rectangle given to drawCapacityBar, not the bar's own 200 x 30.
        QCOMPARE(style.drawn[0].rect, QRect(5, 6, 100, 20));
        QCOMPARE(style.drawn[0].progress, 100);
        QVERIFY(!style.drawn[0].textVisible);

        // Setting a text turns textVisible on and also supplies the accessible name.
        bar.setText(QStringLiteral("1 GiB free"));
        bar.setValue(-4);
        drawBar(bar, QSize(200, 30), bar.rect());
        QCOMPARE(style.drawn.size(), 2);
        QCOMPARE(style.drawn[1].progress, 0);
        QVERIFY(style.drawn[1].textVisible);
        QCOMPARE(style.drawn[1].text, QStringLiteral("1 GiB free"));
        QCOMPARE(bar.accessibleName(), QStringLiteral("1 GiB free"));
        bar.setStyle(nullptr);
    }

    void fillRunsFromStartEdge_data()
    {
        QTest::addColumn<bool>("continuous");
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::newRow("continuous") << true << Qt::LeftToRight;
        QTest::newRow("continuous, rtl") << true << Qt::RightToLeft;
        QTest::newRow("blocks") << false << Qt::LeftToRight;
        QTest::newRow("blocks, rtl") << false << Qt::RightToLeft;
    }

    // A half-full bar is lighter (filled) a quarter in from its start edge than a quarter in from its
    // end; placed anywhere on the device, it paints exactly as at the origin.
    void fillRunsFromStartEdge()
    {
        QFETCH(bool, continuous);
        QFETCH(Qt::LayoutDirection, direction);
        VexoCapacityBar bar(VexoCapacityBar::DrawTextOutline);
        bar.setContinuous(continuous);
        bar.setLayoutDirection(direction);
        bar.setValue(50);
        QPalette palette = bar.palette();
        // A fixed window gray keeps the brightness comparison independent of the system's palette.
        palette.setColor(QPalette::Window, QColor(200, 200, 200));
        bar.setPalette(palette);

        const QSize size(202, 12);
        const QImage atOrigin = drawBar(bar, size, QRect(QPoint(0, 0), size));
        const int y = 6; // the middle row, just below the sheen of the upper half
        // The bar is 202 wide and half full, so the fill ends near x = 101. From left to right it
        // covers 50 but not 150; from right to left it is the other way round.
        const int start = direction == Qt::LeftToRight ? 50 : 150;
        const int end = direction == Qt::LeftToRight ? 150 : 50;
        QVERIFY2(brightestAround(atOrigin, start, y) > brightestAround(atOrigin, end, y) + 20,
                 qPrintable(QStringLiteral("start %1, end %2")
                                .arg(brightestAround(atOrigin, start, y))
                                .arg(brightestAround(atOrigin, end, y))));

        // The bar ends at 263 and 49, within the 300 x 60 image. The cropped copy shows that its
        // look does not depend on the position, and the bounds show that nothing is painted
        // outside the rectangle.
        const QImage placed = drawBar(bar, QSize(300, 60), QRect(QPoint(61, 37), size));
        QCOMPARE(placed.copy(QRect(QPoint(61, 37), size)), atOrigin);
        QCOMPARE(opaqueBounds(placed), opaqueBounds(atOrigin).translated(61, 37));

        // Empty: nothing lighter at the start than at the end.
        bar.setValue(0);
        // Both points are now unfilled, so their brightness may differ by no more than 2 grays.
        const QImage empty = drawBar(bar, size, QRect(QPoint(0, 0), size));
        QVERIFY(qAbs(brightestAround(empty, start, y) - brightestAround(empty, end, y)) <= 2);
    }

    void fullBlocksAtZeroFillNothing()
    {
        VexoCapacityBar blocks;
        blocks.setContinuous(false);
        blocks.setValue(0);
        VexoCapacityBar continuous;
        continuous.setValue(0);
        const QSize size(160, 12);
        // At 0 both modes must give identical pixels, so not even a first block may appear. The
        // comparison at 100 then proves that the block mode does change the picture.
        QCOMPARE(drawBar(blocks, size, QRect(QPoint(0, 0), size)), drawBar(continuous, size, QRect(QPoint(0, 0), size)));
        blocks.setValue(100);
        QVERIFY(drawBar(blocks, size, QRect(QPoint(0, 0), size)) != drawBar(continuous, size, QRect(QPoint(0, 0), size)));
    }

    void settersNormalise()
    {
        VexoCapacityBar bar;
        QCOMPARE(bar.drawTextMode(), VexoCapacityBar::DrawTextOutline);
        bar.setBarHeight(13);
        // Odd heights are rounded up to the next even one, 13 to 14.
        QCOMPARE(bar.barHeight(), 14);
        bar.setHorizontalTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Only the horizontal part of the alignment is kept; the vertical flag is dropped.
        QCOMPARE(bar.horizontalTextAlignment(), Qt::Alignment(Qt::AlignRight));
        QCOMPARE(bar.minimumSizeHint().height(), 14);
        bar.setText(QStringLiteral("Disk"));
        // A text makes the bar taller than its 14 pixels, but the height stays even.
        QCOMPARE(bar.minimumSizeHint().height() % 2, 0);
        QVERIFY(bar.minimumSizeHint().height() > 14);
    }

    void ledPaintsItsShape_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("shape");
        QTest::addColumn<QRect>("bounds");
        // One pixel stays free on each side. The circle takes the shorter side, 20 - 2 = 18, and
        // sits at the left instead of the middle. The rectangle gets 40 - 2 = 38 by 18, and a 2 x
        // 2 LED has 2 - 2 = 0 left to paint.
        QTest::newRow("circle in 40 x 20") << QSize(40, 20) << int(VexoLed::Circular) << QRect(1, 1, 18, 18);
        QTest::newRow("rectangle 40 x 20") << QSize(40, 20) << int(VexoLed::Rectangular) << QRect(1, 1, 38, 18);
        QTest::newRow("2 x 2 paints nothing") << QSize(2, 2) << int(VexoLed::Circular) << QRect();
    }

    void ledPaintsItsShape()
    {
        QFETCH(QSize, size);
        QFETCH(int, shape);
        QFETCH(QRect, bounds);
        VexoLed led(Qt::red, VexoLed::On, VexoLed::Raised, VexoLed::Shape(shape));
        led.resize(size);
        QImage image(size, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        // Empty render flags leave out the window background, which would otherwise make every
        // pixel opaque and hide the LED's outline.
        led.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
        QCOMPARE(opaqueBounds(image), bounds);
    }

    void ledStatesAndNames()
    {
        VexoLed led(Qt::red, VexoLed::On, VexoLed::Flat, VexoLed::Circular);
        QCOMPARE(led.state(), VexoLed::On);
        QCOMPARE(led.accessibleName(), QStringLiteral("LED on"));
        led.resize(20, 20);
        QImage on(20, 20, QImage::Format_ARGB32);
        on.fill(Qt::transparent);
        led.render(&on, QPoint(), QRegion(), QWidget::RenderFlags());

        led.toggle();
        QCOMPARE(led.state(), VexoLed::Off);
        QCOMPARE(led.accessibleName(), QStringLiteral("LED off"));
        QImage off(20, 20, QImage::Format_ARGB32);
        off.fill(Qt::transparent);
        led.render(&off, QPoint(), QRegion(), QWidget::RenderFlags());
        // Off is the colour darkened by the dark factor.
        QCOMPARE(off.pixelColor(10, 10), QColor(Qt::red).darker(300));
        // The lit LED has its full colour in the middle, a red of 255, against 255 / 3 = 85 when
        // it is off.
        QCOMPARE(on.pixelColor(10, 10), QColor(Qt::red));

        // A name set by the caller ends the automatic "LED on" and "LED off" names, so the toggle
        // below must not replace it.
        led.setAccessibleName(QStringLiteral("Network"));
        led.toggle();
        QCOMPARE(led.accessibleName(), QStringLiteral("Network"));
        led.on();
        QCOMPARE(led.state(), VexoLed::On);
        led.off();
        QCOMPARE(led.state(), VexoLed::Off);
    }

    void assistiveTechnologyReadsStateAndValue()
    {
        VexoLed led;
        QAccessibleInterface *ledAccessible = QAccessible::queryAccessibleInterface(&led);
        QVERIFY(ledAccessible);
        QCOMPARE(ledAccessible->role(), QAccessible::Indicator);
        // A new LED is on. The same interface is read again after off(), so it has to report the
        // current state and not a stored one.
        QVERIFY(ledAccessible->state().checked);
        led.off();
        QVERIFY(!ledAccessible->state().checked);

        VexoCapacityBar bar;
        bar.setValue(130);
        QAccessibleInterface *barAccessible = QAccessible::queryAccessibleInterface(&bar);
        QVERIFY(barAccessible);
        QCOMPARE(barAccessible->role(), QAccessible::ProgressBar);
        // Assistive technology gets the clamped value, 100 for 130.
        QCOMPARE(barAccessible->valueInterface()->currentValue().toInt(), 100);
    }

    void namesFollowLanguage()
    {
        VexoLed led;
        VexoLed named;
        named.setAccessibleName(QStringLiteral("Network"));
        QTranslator german;
        QVERIFY(german.load(QStringLiteral(VEXO_GERMAN_CATALOGUE)));
        QCoreApplication::installTranslator(&german);
        // The widgets learn of the new language through the event loop, so the name is waited for.
        // The LED named by the caller must keep its name through the change.
        QTRY_COMPARE(led.accessibleName(), QStringLiteral("LED an"));
        QCOMPARE(named.accessibleName(), QStringLiteral("Network"));
        // With the translator still installed, a state change has to build its name in German too.
        led.toggle();
        QCOMPARE(led.accessibleName(), QStringLiteral("LED aus"));
        // Removing the translator brings the English source texts back, which other tests in this
        // class compare with.
        QCoreApplication::removeTranslator(&german);
        QTRY_COMPARE(led.accessibleName(), QStringLiteral("LED off"));
    }
};

VEXO_TEST_MAIN(VexoLedCapacityBarTest)
#include "vexoledcapacitybartest.moc"
