/*
 * Paints a font chooser, a font requester and a tool bar combo box into one image, once with the
 * style's standard palette and once with a dark one, and compares the gray values found with those
 * of the palette. All widgets hang below one parent, so a single setPalette and a single grab
 * reach them. rectIn turns a child into an area of the image, and shadesIn reduces that area to a
 * background and an ink value. Texts and geometry have to be set before the grab, as the checks
 * read only the finished image.
 */
#include "vexofixedfontdatabase.h"
#include "vexotestsupport.h"

#include <VexoFontChooser>
#include <VexoFontRequester>
#include <VexoSelectAction>

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QStyle>
#include <QTextEdit>
#include <QToolBar>

namespace
{
// setColor without a colour group sets the active, inactive and disabled colours alike, so a
// widget without focus shows these values too.
QPalette darkPalette()
{
    QPalette palette;
    palette.setColor(QPalette::Window, QColor(53, 53, 53));
    palette.setColor(QPalette::WindowText, Qt::white);
    palette.setColor(QPalette::Base, QColor(35, 35, 35));
    palette.setColor(QPalette::AlternateBase, QColor(53, 53, 53));
    palette.setColor(QPalette::Text, Qt::white);
    palette.setColor(QPalette::Button, QColor(53, 53, 53));
    palette.setColor(QPalette::ButtonText, Qt::white);
    palette.setColor(QPalette::Highlight, QColor(42, 130, 218));
    palette.setColor(QPalette::HighlightedText, Qt::black);
    palette.setColor(QPalette::Light, QColor(90, 90, 90));
    palette.setColor(QPalette::Midlight, QColor(70, 70, 70));
    palette.setColor(QPalette::Mid, QColor(40, 40, 40));
    palette.setColor(QPalette::Dark, QColor(25, 25, 25));
    palette.setColor(QPalette::Shadow, Qt::black);
    return palette;
}

// The gray values found inside rect of the image: the background is the most frequent one, the ink
// the one farthest from it.
struct Shades {
    int background = 0;
    int ink = 0;
};
// With 200 pixels of gray 35, 20 of 255 and 10 of 140, the background is 35 and the ink 255, which
// is 220 away. The map is sorted and both loops compare with ">", so on a tie the darker gray
// wins. The rectangle must lie inside the image.
Shades shadesIn(const QImage &image, const QRect &rect)
{
    QMap<int, int> counts;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            ++counts[qGray(image.pixel(x, y))];
        }
    }
    Shades shades;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            shades.background = it.key();
        }
    }
    // Starting below zero lets a distance of 0 count: in an area of one single gray the ink equals
    // the background instead of staying at 0.
    int farthest = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (std::abs(it.key() - shades.background) > farthest) {
            farthest = std::abs(it.key() - shades.background);
            shades.ink = it.key();
        }
    }
    return shades;
}

// The child must be a descendant of top, as mapTo requires. Three pixels are cut off on each side
// so that frames and borders are not taken for ink.
QRect rectIn(const QWidget *top, const QWidget *child)
{
    return QRect(child->mapTo(top, QPoint(0, 0)), child->size()).adjusted(3, 3, -3, -3);
}
}

// The family's widgets are painted in a light and a dark palette: backgrounds come from the palette,
// and the texts on them stay readable in both.
class VexoFontsPaletteTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { VexoTest::dropOffscreenPlatformNotes(); }
    void cleanup() { QCOMPARE(VexoTest::visibleTopLevelWidgets(), QWidgetList()); }

    void widgetsFollowThePalette_data()
    {
        QTest::addColumn<QPalette>("palette");
        QTest::newRow("light") << QApplication::style()->standardPalette();
        QTest::newRow("dark") << darkPalette();
    }
    void widgetsFollowThePalette()
    {
        QFETCH(QPalette, palette);
        VexoFixedFontDatabase database;
        QWidget top;
        top.setPalette(palette);
        auto *chooser = new VexoFontChooser(VexoFontChooser::NoDisplayFlags, &top);
        auto *requester = new VexoFontRequester(&top);
        requester->setFont(QFont(QStringLiteral("Alpha"), 12));
        QToolBar *toolBar = new QToolBar(&top);
        // The action has no parent and is declared after top, so it is destroyed first and takes
        // itself off the tool bar while that still exists.
        VexoSelectAction select(QStringLiteral("Choose"), nullptr);
        select.setItems({QStringLiteral("First choice"), QStringLiteral("Second")});
        select.setCurrentItem(0);
        toolBar->addAction(&select);
        // No layout is involved, so the areas are kept apart by hand: the chooser ends at 420, the
        // requester spans 430 to 470 and the tool bar 480 to 520. An overlap would mix the pixels
        // of two widgets.
        chooser->setGeometry(0, 0, 600, 420);
        requester->setGeometry(0, 430, 300, 40);
        toolBar->setGeometry(0, 480, 300, 40);
        top.resize(600, 530);
        const QImage image = top.grab().toImage();

        const int base = qGray(palette.color(QPalette::Base).rgb());
        const int text = qGray(palette.color(QPalette::Text).rgb());
        const int window = qGray(palette.color(QPalette::Window).rgb());
        const int windowText = qGray(palette.color(QPalette::WindowText).rgb());

        // The ink gets the wider tolerance because anti-aliased strokes may not reach the full
        // text colour. For a dark base of 35 a background from 12 to 58 passes, and for white text
        // an ink from 192 up. A failed check leaves only the lambda, so the remaining widgets are
        // still examined.
        const auto check = [&](const QWidget *widget, int background, int ink) {
            const Shades shades = shadesIn(image, rectIn(&top, widget));
            QVERIFY2(std::abs(shades.background - background) < 24,
                     qPrintable(widget->objectName() + QStringLiteral(" background ") + QString::number(shades.background)));
            QVERIFY2(std::abs(shades.ink - ink) < 64,
                     qPrintable(widget->objectName() + QStringLiteral(" ink ") + QString::number(shades.ink)));
        };
        // The viewport is the part filled with the Base colour; the list widget around it also has
        // a frame.
        check(chooser->findChild<QListWidget *>(QStringLiteral("familyListWidget"))->viewport(), base, text);
        check(chooser->findChild<QTextEdit *>(QStringLiteral("sampleTextEdit"))->viewport(), base, text);
        check(requester->label(), window, windowText);
        // The tool bar creates this widget for the action. The cast gives null if it is not a
        // combo box, hence the check before use.
        auto *combo = qobject_cast<QComboBox *>(toolBar->widgetForAction(&select));
        QVERIFY(combo);
        const Shades comboShades = shadesIn(image, rectIn(&top, combo));
        QVERIFY(std::abs(comboShades.ink - qGray(palette.color(QPalette::ButtonText).rgb())) < 64);
    }
};

VEXO_TEST_MAIN(VexoFontsPaletteTest)
#include "vexofontspalettetest.moc"
