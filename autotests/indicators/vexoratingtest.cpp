/*
 * Checks the rating painter and the rating widget on a scale of 0 to 10, where five stars count
 * two units each. Painter tests draw plain red stars on a transparent image and classify the
 * pixels with kindAt(), then compare them with an expected pattern or with what
 * ratingFromPosition() says about the same spot. Widget tests send mouse clicks, key presses and
 * accessibility calls and read the rating back. The painter keeps no position between calls, so
 * painting and hit testing must be given the same rectangle and settings.
 */
#include "vexotestsupport.h"

#include <VexoRatingPainter>
#include <VexoRatingWidget>

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>

#include <limits>

namespace
{
// Stars of one plain colour, so that each pixel tells which kind of star covers it.
QPixmap redStar(int side = 16)
{
    // The square is filled to its edges, so a star covers its whole cell. Neighbouring stars touch
    // when the spacing is 0 and form one run in activeRuns().
    QPixmap pixmap(side, side);
    pixmap.fill(QColor(255, 0, 0));
    return pixmap;
}

// A: active (red), V: hover preview (red greyed by half), I: inactive (grey, half transparent),
// j: inactive of a disabled painter (grey, a quarter opaque), '.': nothing, '?': anything else.
QChar kindAt(const QImage &image, int x, int y)
{
    const QColor c = image.pixelColor(x, y);
    // Transparency is tested first, because the colour of a nearly transparent pixel says nothing.
    // The limit of 20 lies well below the faintest star, at about 63.
    if (c.alpha() < 20) {
        return QLatin1Char('.');
    }
    const bool grey = qAbs(c.red() - c.green()) < 8 && qAbs(c.green() - c.blue()) < 8;
    if (c.alpha() > 240 && c.red() > 240 && c.green() < 15) {
        return QLatin1Char('A');
    }
    // Halfway between red (255, 0, 0) and its grey of 255 / 3 = 85 lies (170, 43, 43). The margin
    // of 8 allows for rounding.
    if (c.alpha() > 240 && qAbs(c.red() - 170) < 8 && qAbs(c.green() - 43) < 8) {
        return QLatin1Char('V');
    }
    // The two inactive kinds differ in alpha alone: about 127 is half of 255 and about 63 a
    // quarter. The margins of 10 keep them apart.
    if (grey && qAbs(c.alpha() - 127) < 10) {
        return QLatin1Char('I');
    }
    if (grey && qAbs(c.alpha() - 63) < 10) {
        return QLatin1Char('j');
    }
    return QLatin1Char('?');
}

// An alpha channel is needed to tell the inactive kinds apart, and the fill matters because a new
// QImage holds undefined pixels.
QImage transparentImage(const QSize &size)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

// The runs of active pixels along row y, left to right, as [first, last] pairs.
QList<QPair<int, int>> activeRuns(const QImage &image, int y)
{
    // A pixel extends the last run if it directly follows it, otherwise it opens a new one. Stars
    // at 0 to 15 and 19 to 34 give [0, 15] and [19, 34]. Rows without active pixels give an empty
    // list.
    QList<QPair<int, int>> runs;
    for (int x = 0; x < image.width(); ++x) {
        if (kindAt(image, x, y) != QLatin1Char('A')) {
            continue;
        }
        if (!runs.isEmpty() && runs.last().second == x - 1) {
            runs.last().second = x;
        } else {
            runs.append({x, x});
        }
    }
    return runs;
}
}

// Both types are table columns below, and Qt Test can store them only once they are declared,
// ahead of the class that uses them.
Q_DECLARE_METATYPE(Qt::Alignment)
Q_DECLARE_METATYPE(Qt::LayoutDirection)

class VexoRatingTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // None of the tests below calls show(), so a visible top-level widget here would mean that the
    // code under test opened one.
    void cleanup() { QCOMPARE(VexoTest::visibleTopLevelWidgets(), QWidgetList()); }

    // The halves column holds one kindAt() letter per half star, from left to right on the image
    // whatever the direction.
    void paintedHalves_data()
    {
        QTest::addColumn<int>("rating");
        QTest::addColumn<int>("hover");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<QString>("halves");

        const QRect origin(0, 0, 80, 16);
        // A rectangle away from the origin catches painting that ignores the rectangle's top left
        // corner.
        const QRect offset(37, 11, 80, 16);
        for (const QRect &rect : {origin, offset}) {
            const char *where = rect == origin ? "origin" : "offset";
            QTest::addRow("7, %s", where) << 7 << -1 << true << Qt::LeftToRight << rect << "AAAAAAAIII";
            // Right to left mirrors the whole pattern, so the seven active halves start at the
            // right edge.
            QTest::addRow("7, rtl, %s", where) << 7 << -1 << true << Qt::RightToLeft << rect << "IIIAAAAAAA";
            QTest::addRow("4 hover 7, %s", where) << 4 << 7 << true << Qt::LeftToRight << rect << "AAAAVVVIII";
            // With the hover below the rating, the preview covers the halves between the two, 4 to
            // 7, just as when the values are the other way round.
            QTest::addRow("7 hover 4 swaps, %s", where) << 7 << 4 << true << Qt::LeftToRight << rect << "AAAAVVVIII";
            QTest::addRow("4 hover 7, rtl, %s", where) << 4 << 7 << true << Qt::RightToLeft << rect << "IIIVVVAAAA";
            // A disabled painter ignores the hover value of 9. Its seven rated halves take the
            // look of inactive ones, and the other three become fainter still.
            QTest::addRow("disabled, %s", where) << 7 << 9 << false << Qt::LeftToRight << rect << "IIIIIIIjjj";
        }
        // Ratings outside the scale are clamped when painted: 15 fills all ten halves and -3 fills
        // none.
        QTest::newRow("above maximum") << 15 << -1 << true << Qt::LeftToRight << origin << "AAAAAAAAAA";
        QTest::newRow("negative") << -3 << -1 << true << Qt::LeftToRight << origin << "IIIIIIIIII";
    }

    // Samples each half star in its cell: a quarter in from the cell's edges.
    void paintedHalves()
    {
        QFETCH(int, rating);
        QFETCH(int, hover);
        QFETCH(bool, enabled);
        QFETCH(Qt::LayoutDirection, direction);
        QFETCH(QRect, rect);
        QFETCH(QString, halves);

        VexoRatingPainter painter;
        painter.setCustomPixmap(redStar());
        painter.setAlignment(Qt::AlignLeft | Qt::AlignTop);
        painter.setLayoutDirection(direction);
        painter.setEnabled(enabled);
        QImage image = transparentImage(QSize(160, 40));
        {
            // The inner scope ends the QPainter before the image is read.
            QPainter p(&image);
            painter.paint(&p, rect, rating, hover);
        }
        QString sampled;
        for (int half = 0; half < 10; ++half) {
            // Each half is 8 pixels wide and is sampled in its middle. Half 3 is read at 3 * 8 + 4
            // = 28 from the rectangle's left edge, or at x = 65 when that edge is at 37.
            sampled += kindAt(image, rect.left() + half * 8 + 4, rect.top() + 8);
        }
        QCOMPARE(sampled, halves);
        // Nothing lands outside the target rectangle.
        for (int x = 0; x < image.width(); ++x) {
            if (x < rect.left() || x > rect.right()) {
                QCOMPARE(kindAt(image, x, rect.top() + 8), QLatin1Char('.'));
            }
        }
    }

    void clickPicksPaintedStar_data()
    {
        QTest::addColumn<Qt::Alignment>("alignment");
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::addColumn<QRect>("rect");

        const QList<QPair<const char *, Qt::Alignment>> alignments = {
            {"left", Qt::AlignLeft | Qt::AlignTop},
            {"right", Qt::AlignRight | Qt::AlignVCenter},
            {"centre", Qt::AlignCenter},
            {"justify", Qt::AlignJustify | Qt::AlignBottom},
        };
        for (const auto &alignment : alignments) {
            for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
                // Five 16 pixel stars with four gaps of 3 take 92 x 16, so a 150 x 24 rectangle
                // leaves free space both ways and the alignments really differ. The shifted one
                // ends at 187 x 35, inside the 200 x 40 image.
                for (const QRect &rect : {QRect(0, 0, 150, 24), QRect(37, 11, 150, 24)}) {
                    QTest::addRow("%s, %s, at %d", alignment.first, direction == Qt::LeftToRight ? "ltr" : "rtl",
                                  rect.left())
                        << alignment.second << direction << rect;
                }
            }
        }
    }

    // Hit testing uses the stars where painting put them: the centre of the k-th star from the start
    // edge is rating 2k + 1 and its start edge 2k, in every alignment, direction and placement.
    void clickPicksPaintedStar()
    {
        QFETCH(Qt::Alignment, alignment);
        QFETCH(Qt::LayoutDirection, direction);
        QFETCH(QRect, rect);

        VexoRatingPainter painter;
        painter.setCustomPixmap(redStar());
        // The gaps keep the stars apart, so that activeRuns() finds five runs instead of one.
        painter.setSpacing(3);
        painter.setAlignment(alignment);
        painter.setLayoutDirection(direction);
        QImage image = transparentImage(QSize(200, 40));
        {
            QPainter p(&image);
            // Painting the maximum makes all five stars active, the one kind that activeRuns()
            // collects.
            painter.paint(&p, rect, painter.maxRating());
        }
        int y = -1;
        for (int row = rect.top(); row <= rect.bottom() && y < 0; ++row) {
            // The centre column alone is not enough. Left-aligned stars in the rectangle at 0 have
            // a gap from 73 to 75, and the centre is at 74; counting five runs finds the row
            // there.
            if (kindAt(image, rect.center().x(), row) != QLatin1Char('.') || activeRuns(image, row).size() == 5) {
                y = row;
            }
        }
        QList<QPair<int, int>> runs = activeRuns(image, y);
        QCOMPARE(runs.size(), 5);
        // Runs come from left to right. Reversing them makes index k count from the start edge in
        // both directions.
        if (direction == Qt::RightToLeft) {
            std::reverse(runs.begin(), runs.end());
        }
        for (int k = 0; k < runs.size(); ++k) {
            const int centre = (runs[k].first + runs[k].second) / 2;
            const int startEdge = direction == Qt::LeftToRight ? runs[k].first : runs[k].second;
            // For the third star, k = 2, the centre must give 5 and the start edge 4.
            QCOMPARE(painter.ratingFromPosition(rect, QPoint(centre, y)), 2 * k + 1);
            QCOMPARE(painter.ratingFromPosition(rect, QPoint(startEdge, y)), 2 * k);
        }
        // One pixel before the first star is outside the stars and gives -1, which is distinct
        // from rating 0 on the star's own edge.
        const int before = direction == Qt::LeftToRight ? runs.first().first - 1 : runs.first().second + 1;
        QCOMPARE(painter.ratingFromPosition(rect, QPoint(before, y)), -1);
        // The outermost pixel of the last star must already give the full maximum, or a rating of
        // 10 could not be picked.
        const int after = direction == Qt::LeftToRight ? runs.last().second : runs.last().first;
        QCOMPARE(painter.ratingFromPosition(rect, QPoint(after, y)), painter.maxRating());
    }

    void defaultsAndBadInput()
    {
        VexoRatingPainter painter;
        QCOMPARE(painter.maxRating(), 10);
        QVERIFY(painter.halfStepsEnabled());
        QCOMPARE(painter.alignment(), Qt::Alignment(Qt::AlignCenter));
        // Negative spacing is stored as 0, so stars cannot overlap.
        painter.setSpacing(-5);
        QCOMPARE(painter.spacing(), 0);

        painter.setCustomPixmap(redStar());
        painter.setMaxRating(0);
        QImage image = transparentImage(QSize(80, 16));
        {
            QPainter p(&image);
            painter.paint(&p, image.rect(), 3, 5);
            // A null painter has to be accepted and ignored.
            painter.paint(nullptr, image.rect(), 3, 5);
        }
        QCOMPARE(activeRuns(image, 8).size(), 0);
        // With a maximum of 0 there are no stars to hit, so a point in the middle of the rectangle
        // gives -1.
        QCOMPARE(painter.ratingFromPosition(image.rect(), QPoint(40, 8)), -1);

        // A maximum far beyond any width leaves no room for a star.
        painter.setMaxRating(std::numeric_limits<int>::max());
        // About a billion stars at more than 1000 pixels each need a width that does not fit in an
        // int. The arithmetic must still conclude that nothing fits.
        painter.setSpacing(1000);
        {
            QPainter p(&image);
            painter.paint(&p, image.rect(), 3);
        }
        QCOMPARE(activeRuns(image, 8).size(), 0);
        QCOMPARE(painter.ratingFromPosition(image.rect(), QPoint(40, 8)), -1);
        painter.setSpacing(0);

        // Whole stars: maxRating stars, one unit each.
        painter.setMaxRating(4);
        painter.setHalfStepsEnabled(false);
        painter.setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // The second star covers 16 to 31. Its middle, x = 24, gives 2, since a whole star is the
        // smallest step now.
        QCOMPARE(painter.ratingFromPosition(QRect(0, 0, 64, 16), QPoint(24, 8)), 2);
    }

    void unratedThemeIconStaysUnchanged()
    {
        // No custom pixmap is set in this test, so the stars have to come from this theme, which
        // offers both icon names.
        VexoTest::IconTheme theme({QStringLiteral("rating"), QStringLiteral("rating-unrated")});
        VexoRatingPainter painter;
        painter.setAlignment(Qt::AlignLeft | Qt::AlignTop);
        QImage image = transparentImage(QSize(80, 16));
        {
            QPainter p(&image);
            // A rating of 2 fills the first star alone. The sample at x = 72 lies in the middle of
            // the fifth, which covers 64 to 79.
            painter.paint(&p, image.rect(), 2);
        }
        // The theme's own "unrated" star is used as it is, not greyed.
        QCOMPARE(image.pixelColor(72, 8), QColor(Qt::darkCyan));
    }

    // The raw column is what ratingFromPosition() gives at the clicked spot. Clicking another star
    // takes it whole, so raw 3 becomes 4. Clicking the star that completes the current rating
    // takes half of it away, so 6 becomes 5 for raw 5 as well as raw 6. Raw 0 clears the rating.
    void clickRules_data()
    {
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("raw");
        QTest::addColumn<int>("expected");
        QTest::newRow("6, raw 5") << 6 << 5 << 5;
        QTest::newRow("6, raw 6") << 6 << 6 << 5;
        QTest::newRow("6, raw 3") << 6 << 3 << 4;
        QTest::newRow("0, raw 1") << 0 << 1 << 2;
        QTest::newRow("2, raw 2 halves") << 2 << 2 << 1;
        QTest::newRow("4, raw 0") << 4 << 0 << 0;
    }

    void clickRules()
    {
        QFETCH(int, current);
        QFETCH(int, raw);
        QFETCH(int, expected);

        VexoRatingWidget widget;
        widget.setCustomPixmap(redStar());
        widget.setAlignment(Qt::AlignLeft | Qt::AlignTop);
        widget.resize(widget.sizeHint());
        widget.setRating(current);

        // Stands in for the widget's own hit testing, so its pixmap, alignment and spacing must
        // match the widget's; otherwise the click lands on a different raw value.
        VexoRatingPainter reference;
        reference.setCustomPixmap(redStar());
        reference.setAlignment(Qt::AlignLeft | Qt::AlignTop);
        QPoint at(-1, widget.contentsRect().center().y());
        // Takes the first x that gives the wanted raw value and stops there; at.x() stays -1 if
        // there is none, which the check after the loop reports.
        for (int x = 0; x < widget.width() && at.x() < 0; ++x) {
            if (reference.ratingFromPosition(widget.contentsRect(), QPoint(x, at.y())) == raw) {
                at.setX(x);
            }
        }
        QVERIFY(at.x() >= 0);

        // Created after setRating(), so the starting value is not counted.
        QSignalSpy changed(&widget, &VexoRatingWidget::ratingChanged);
        // Other buttons must leave the rating alone. The spy covers this click too, so a signal
        // sent here would spoil the count below.
        QTest::mouseClick(&widget, Qt::RightButton, {}, at);
        QCOMPARE(widget.rating(), current);
        QTest::mouseClick(&widget, Qt::LeftButton, {}, at);
        QCOMPARE(widget.rating(), expected);
        QCOMPARE(changed.size(), expected == current ? 0 : 1);
    }

    void keyboardSteps_data()
    {
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("expected");
        QTest::newRow("right") << Qt::LeftToRight << int(Qt::Key_Right) << 3 << 4;
        QTest::newRow("left") << Qt::LeftToRight << int(Qt::Key_Left) << 3 << 2;
        // Left and right follow the reading direction: with right to left, the left key moves
        // towards the filled end and raises 3 to 4.
        QTest::newRow("left, rtl") << Qt::RightToLeft << int(Qt::Key_Left) << 3 << 4;
        QTest::newRow("end") << Qt::LeftToRight << int(Qt::Key_End) << 3 << 10;
        QTest::newRow("home") << Qt::LeftToRight << int(Qt::Key_Home) << 3 << 0;
        // Steps stop at the ends of the scale and do not wrap round.
        QTest::newRow("down at 0") << Qt::LeftToRight << int(Qt::Key_Down) << 0 << 0;
        QTest::newRow("up at maximum") << Qt::LeftToRight << int(Qt::Key_Up) << 10 << 10;
    }

    void keyboardSteps()
    {
        QFETCH(Qt::LayoutDirection, direction);
        QFETCH(int, key);
        QFETCH(int, from);
        QFETCH(int, expected);
        VexoRatingWidget widget;
        widget.setLayoutDirection(direction);
        widget.setRating(from);
        QTest::keyClick(&widget, Qt::Key(key));
        QCOMPARE(widget.rating(), expected);
        // The description is what a screen reader announces, so it has to follow key presses as
        // well; 10 is the default maximum.
        QCOMPARE(widget.accessibleDescription(), QStringLiteral("%1 of 10").arg(expected));
    }

    void fillDirectionFollowsWidgetUntilSet()
    {
        QWidget parent;
        auto *widget = new VexoRatingWidget(&parent);
        QCOMPARE(widget->layoutDirection(), Qt::LeftToRight);
        parent.setLayoutDirection(Qt::RightToLeft);
        QCOMPARE(widget->layoutDirection(), Qt::RightToLeft);
        widget->setLayoutDirection(Qt::LeftToRight);
        // The parent is already right to left, so setting that again would change nothing. Going
        // through left to right first makes the next line a real change, which the widget must now
        // ignore.
        parent.setLayoutDirection(Qt::LeftToRight);
        parent.setLayoutDirection(Qt::RightToLeft);
        QCOMPARE(widget->layoutDirection(), Qt::LeftToRight);
    }

    void assistiveTechnologyReadsAndSetsTheRating()
    {
        VexoRatingWidget widget;
        widget.setRating(7);
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(&widget);
        QVERIFY(accessible);
        QCOMPARE(accessible->role(), QAccessible::Slider);
        QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Rating"));
        QCOMPARE(accessible->text(QAccessible::Value), QStringLiteral("7"));
        QAccessibleValueInterface *value = accessible->valueInterface();
        QVERIFY(value);
        // The maximum is given in rating units, 10, and not as the number of stars.
        QCOMPARE(value->maximumValue().toInt(), 10);
        // A value beyond the scale is clamped, so 15 ends up as 10.
        value->setCurrentValue(15);
        QCOMPARE(widget.rating(), 10);
    }

    void sizeHintCountsStarsAndFrame()
    {
        VexoRatingWidget widget;
        widget.setFrameStyle(QFrame::Box | QFrame::Plain);
        widget.setLineWidth(2);
        widget.setSpacing(4);
        // Five stars of 16, four gaps of 4 and a line of 2 on both sides make 80 + 16 + 4 = 100
        // wide and 16 + 4 = 20 high.
        QCOMPARE(widget.sizeHint(), QSize(5 * 16 + 4 * 4 + 4, 16 + 4));
        widget.setCustomPixmap(redStar(10));
        // The star size follows the custom pixmap while gaps and frame stay as they were: 50 + 16
        // + 4 = 70 by 14.
        QCOMPARE(widget.sizeHint(), QSize(5 * 10 + 4 * 4 + 4, 10 + 4));
    }
};

VEXO_TEST_MAIN(VexoRatingTest)
#include "vexoratingtest.moc"
