/*
 * Drives a font chooser through its child widgets and its public setters, and checks that the
 * lists, the spin box and the reported font agree. Every test first puts a font database object on
 * the stack: the chooser fills its lists while it is being constructed, so the database has to
 * exist by then. Form collects the child widgets, choose changes a selection as a user would, and
 * rows and currentText read the outcome back. Data slots feed the test slot of the same name, and
 * after every test or data row cleanup demands that no top-level window is left visible.
 */
#include "vexofixedfontdatabase.h"
#include "vexotestsupport.h"

#include <VexoFontChooser>

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QListWidget>
#include <QSignalSpy>

namespace
{
QStringList rows(const QListWidget *list)
{
    QStringList texts;
    for (int row = 0; row < list->count(); ++row) {
        texts.append(list->item(row)->text());
    }
    return texts;
}

QString currentText(const QListWidget *list)
{
    // Without a current row the result is an empty string, so a comparison with a real name fails
    // as a normal test failure instead of dereferencing null.
    return list->currentItem() ? list->currentItem()->text() : QString();
}

// The strings must equal the object names the chooser gives its children, as findChild returns
// null for a name it does not find. The widgets belong to the chooser, so a Form must not be used
// after its chooser is gone.
struct Form {
    explicit Form(VexoFontChooser &chooser)
        : families(chooser.findChild<QListWidget *>(QStringLiteral("familyListWidget")))
        , styles(chooser.findChild<QListWidget *>(QStringLiteral("styleListWidget")))
        , sizes(chooser.findChild<QListWidget *>(QStringLiteral("sizeListWidget")))
        , spin(chooser.findChild<QDoubleSpinBox *>(QStringLiteral("sizeSpinBox")))
    {
    }
    QListWidget *families;
    QListWidget *styles;
    QListWidget *sizes;
    QDoubleSpinBox *spin;
};

// Setting the current item emits the list's change signals, which is how the chooser learns of the
// choice. If the text is missing, QVERIFY2 records the failure and leaves only this helper; the
// calling test runs on with the old selection.
void choose(QListWidget *list, const QString &text)
{
    const QList<QListWidgetItem *> found = list->findItems(text, Qt::MatchExactly);
    QVERIFY2(!found.isEmpty(), qPrintable(text));
    list->setCurrentItem(found.constFirst());
}
}

class VexoFontChooserTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { VexoTest::dropOffscreenPlatformNotes(); }
    void cleanup() { QCOMPARE(VexoTest::visibleTopLevelWidgets(), QWidgetList()); }

    void familyListPutsGenericNamesFirst()
    {
        VexoFixedFontDatabase database;
        VexoFontChooser chooser(VexoFontChooser::NoDisplayFlags);
        const Form form(chooser);
        // Monospace is no family of the table, so it is not listed.
        QCOMPARE(rows(form.families),
                 QStringList({QStringLiteral("Sans Serif"), QStringLiteral("Serif"), QStringLiteral("Alpha"),
                              QStringLiteral("Courier [Adobe]"), QStringLiteral("Courier [Bitstream]"),
                              QStringLiteral("Empty"), QStringLiteral("Ghost"), QStringLiteral("Monaco"),
                              QStringLiteral("Mono"), QStringLiteral("Zeta")}));
        // Filled before the chooser is ever shown: the form is complete for a caller that reads it first.
        QCOMPARE(form.sizes->count(), 28);
    }

    void createFontListFilters_data()
    {
        // The criteria are bits that can be combined. The expected lists are compared with their
        // order, which is alphabetical here: Sans Serif stands between Mono and Zeta, not at the
        // front as in the chooser's own list.
        QTest::addColumn<uint>("criteria");
        QTest::addColumn<QStringList>("families");
        QTest::newRow("all") << 0u << VexoFixedFontDatabase::standardTable().keys();
        QTest::newRow("fixed") << 0x01u
                               << QStringList({QStringLiteral("Courier [Adobe]"), QStringLiteral("Courier [Bitstream]"),
                                               QStringLiteral("Mono")});
        QTest::newRow("bitmap") << 0x02u << QStringList({QStringLiteral("Courier [Adobe]"), QStringLiteral("Monaco")});
        // 0x06 is 0x02 and 0x04 together. The result is no union: Courier [Adobe] and Monaco, the
        // two families of the bitmap row, are absent, so the smooth bit alone decides.
        QTest::newRow("smooth wins over bitmap")
            << 0x06u
            << QStringList({QStringLiteral("Alpha"), QStringLiteral("Courier [Bitstream]"), QStringLiteral("Empty"),
                            QStringLiteral("Ghost"), QStringLiteral("Mono"), QStringLiteral("Sans Serif"),
                            QStringLiteral("Serif"), QStringLiteral("Zeta")});
        // 0x05 is 0x01 and 0x04 together, and here both must hold: of the three fixed families
        // Courier [Adobe] drops out because it is a bitmap family.
        QTest::newRow("fixed and smooth") << 0x05u
                                          << QStringList({QStringLiteral("Courier [Bitstream]"), QStringLiteral("Mono")});
    }
    void createFontListFilters()
    {
        QFETCH(uint, criteria);
        QFETCH(QStringList, families);
        VexoFixedFontDatabase database;
        QCOMPARE(VexoFontChooser::createFontList(criteria), families);
    }

    void fixedPitchOnlyListsFixedFamilies()
    {
        VexoFixedFontDatabase database;
        VexoFontChooser chooser(VexoFontChooser::FixedPitchOnly);
        // isVisible() is false for every child of a window that is not shown, so without this call
        // the check on the check box below would pass whatever the flag did.
        chooser.show();
        const Form form(chooser);
        QCOMPARE(rows(form.families),
                 QStringList({QStringLiteral("Courier [Adobe]"), QStringLiteral("Courier [Bitstream]"),
                              QStringLiteral("Mono")}));
        QVERIFY(!chooser.findChild<QCheckBox *>(QStringLiteral("onlyFixedCheckBox"))->isVisible());
        // It starts with the system's fixed font.
        QCOMPARE(currentText(form.families), QStringLiteral("Mono"));
        chooser.hide();
    }

    void noFixedFamiliesListsFixed()
    {
        QMap<QString, VexoFixedFontDatabase::Family> table;
        // The only family of this table is rejected by the fixed filter. The list then gets the
        // single row "fixed" instead of staying empty.
        table.insert(QStringLiteral("Alpha"), {{QStringLiteral("Regular")}, false, true, {}});
        VexoFixedFontDatabase database(table);
        VexoFontChooser chooser(VexoFontChooser::FixedPitchOnly);
        QCOMPARE(rows(Form(chooser).families), QStringList({QStringLiteral("fixed")}));
    }

    void onlyFixedCheckBoxRefillsFamilies()
    {
        VexoFixedFontDatabase database;
        VexoFontChooser chooser(VexoFontChooser::NoDisplayFlags);
        const Form form(chooser);
        // Checking the box refills the list at once, leaving the three families of the "fixed"
        // filter row.
        chooser.findChild<QCheckBox *>(QStringLiteral("onlyFixedCheckBox"))->setChecked(true);
        QCOMPARE(form.families->count(), 3);
        // Passing false lifts the filter again: the list grows from 3 to 10 rows, and only then
        // can Alpha, which is not a fixed family, become the current one.
        chooser.setFont(QFont(QStringLiteral("Alpha"), 12), false);
        QCOMPARE(form.families->count(), 10);
        QCOMPARE(currentText(form.families), QStringLiteral("Alpha"));
    }

    void setFontFindsTheNearestFamily_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("selected");
        QTest::newRow("exact, other case") << "courier [bitstream]" << "Courier [Bitstream]";
        QTest::newRow("foundry not listed, family is") << "Alpha [Nobody]" << "Alpha";
        // No Courier entry has this foundry, so the first of the two in list order is taken, Adobe
        // before Bitstream. A bare "Courier" in the next row ends at the same entry.
        QTest::newRow("foundry not listed, family with foundry is") << "Courier [Nobody]" << "Courier [Adobe]";
        QTest::newRow("family without foundry") << "Courier" << "Courier [Adobe]";
        // Monaco and Mono both begin with "Mon"; the one listed earlier wins.
        QTest::newRow("prefix") << "Mon" << "Monaco";
        // When nothing matches, the first row becomes current, not the family that was selected
        // before.
        QTest::newRow("unknown") << "Unknown" << "Sans Serif";
    }
    void setFontFindsTheNearestFamily()
    {
        QFETCH(QString, family);
        QFETCH(QString, selected);
        VexoFixedFontDatabase database;
        VexoFontChooser chooser(VexoFontChooser::NoDisplayFlags);
        // Zeta is the last row. Starting there proves that the second call moves the selection:
        // for "Unknown" the result Sans Serif could otherwise be a leftover of the initial state.
        chooser.setFont(QFont(QStringLiteral("Zeta"), 12));
        chooser.setFont(QFont(family, 12));
        QCOMPARE(currentText(Form(chooser).families), selected);
    }

    void stylesFollowTheFamily_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QStringList>("styles");
        QTest::newRow("regular first, order kept")
            << "Alpha" << QStringList({QStringLiteral("Regular"), QStringLiteral("Bold"), QStringLiteral("Italic")});
        QTest::newRow("a style the database maps away") << "Ghost" << QStringList({QStringLiteral("Regular")});
        // A family that reports no styles still gets one row, so the style list has a current item
        // for it too.
        QTest::newRow("no styles") << "Empty" << QStringList({QStringLiteral("Normal")});
    }
    void stylesFollowTheFamily()
    {
        QFETCH(QString, family);
        QFETCH(QStringList, styles);
        VexoFixedFontDatabase database;
        VexoFontChooser chooser(VexoFontChooser::NoDisplayFlags);
        const Form form(chooser);
        // The spy is created after the chooser, so signals from the first fill are not counted.
        // Choosing a family also refills the styles, and those inner changes must not add reports
        // of their own.
        QSignalSpy selected(&chooser, &VexoFontChooser::fontSelected);
        choose(form.families, family);
        QCOMPARE(rows(form.styles), styles);
        QCOMPARE(currentText(form.styles), styles.constFirst());
        // One choice, one report, with the final font.
        QCOMPARE(selected.count(), 1);
        QCOMPARE(selected.at(0).at(0).value<QFont>().family(), family);
        QCOMPARE(chooser.font().family(), family);
    }

    void setFontSelectsTheStyle()
    {
        VexoFixedFontDatabase database;
        VexoFontChooser chooser(VexoFontChooser::NoDisplayFlags);
        const Form form(chooser);
        QFont bold(QStringLiteral("Alpha"), 12);
        bold.setStyleName(QStringLiteral("Bold"));
        bold.setWeight(QFont::Bold);
        chooser.setFont(bold);
        QCOMPARE(currentText(form.styles), QStringLiteral("Bold"));
        // This font carries no style name and normal weight, so the selection has to return to
        // Regular and not stay on the Bold of the call before.
        chooser.setFont(QFont(QStringLiteral("Alpha"), 12));
        QCOMPARE(currentText(form.styles), QStringLiteral("Regular"));
    }

    void obliqueAndItalicStandInForEachOther_data()
    {
        QTest::addColumn<QString>("firstFamily");
        QTest::addColumn<QString>("firstStyle");
        QTest::addColumn<QString>("secondFamily");
        QTest::addColumn<QString>("secondStyle");
        // Alpha offers Italic but no Oblique. The chooser therefore has to remember the slanted
        // style across the refill and pick its counterpart in the new list.
        QTest::newRow("oblique to italic") << "Zeta" << "Oblique" << "Alpha" << "Italic";
        QTest::newRow("italic to oblique") << "Alpha" << "Italic" << "Zeta" << "Oblique";
        // Bold has no such counterpart in Zeta, so the choice falls back to Regular.
        QTest::newRow("bold where there is none") << "Alpha" << "Bold" << "Zeta" << "Regular";
    }
    void obliqueAndItalicStandInForEachOther()
    {
        QFETCH(QString, firstFamily);
        QFETCH(QString, firstStyle);
        QFETCH(QString, secondFamily);
        QFETCH(QString, secondStyle);
        VexoFixedFontDatabase database;
        VexoFontChooser chooser(VexoFontChooser::NoDisplayFlags);
        const Form form(chooser);
        choose(form.families, firstFamily);
        // The style must be chosen after its family, because each family change replaces the style
        // rows.
        choose(form.styles, firstStyle);
        choose(form.families, secondFamily);
        QCOMPARE(currentText(form.styles), secondStyle);
        QCOMPARE(chooser.font().styleName(), secondStyle);
    }

    void customSizeTakesTheNearestRow()
    {
        VexoFixedFontDatabase database;
        VexoFontChooser chooser(VexoFontChooser::NoDisplayFlags);
        const Form form(chooser);
        QFont font(QStringLiteral("Alpha"));
        font.setPointSizeF(13.5);
        chooser.setFont(font);
        // 13 and 14 are equally near; the first row wins and shows the size.
        QCOMPARE(form.sizes->item(9)->text(), QStringLiteral("13.5"));
        QCOMPARE(form.sizes->currentRow(), 9);
        QCOMPARE(form.spin->value(), 13.5);
        QCOMPARE(chooser.font().pointSizeF(), 13.5);

        // Picking a listed size has to undo the borrowed row: row 9 goes back from 13.5 to its own
        // 13, or the standard size would be lost from the list.
        choose(form.sizes, QStringLiteral("12"));
        QCOMPARE(form.sizes->item(9)->text(), QStringLiteral("13"));
        QCOMPARE(chooser.font().pointSizeF(), 12.0);
        QCOMPARE(form.spin->value(), 12.0);

        // A size typed into the spin box shows in the list the same way, and a family change keeps it.
        form.spin->setValue(200);
        // 200 is above the listed sizes, so the nearest row is the last one, index 27 of 28, and
        // it shows the typed value.
        QCOMPARE(chooser.font().pointSizeF(), 200.0);
        QCOMPARE(form.sizes->item(27)->text(), QStringLiteral("200"));
        choose(form.families, QStringLiteral("Zeta"));
        QCOMPARE(chooser.font().pointSizeF(), 200.0);
        QCOMPARE(form.spin->value(), 200.0);
    }

    // Courier [Adobe] offers 8, 10 and 12, and the test starts at 10. Typing 11 is equally far
    // from 10 and 12, and 9 equally far from 8 and 10, so nearness cannot decide: the direction of
    // the change does, giving 12 and 8. A value past the end, such as 40, stops at 12.
    void bitmapSizesStepToListedOnes_data()
    {
        QTest::addColumn<double>("typed");
        QTest::addColumn<double>("size");
        QTest::newRow("up") << 11.0 << 12.0;
        QTest::newRow("down") << 9.0 << 8.0;
        QTest::newRow("beyond the last") << 40.0 << 12.0;
    }
    void bitmapSizesStepToListedOnes()
    {
        QFETCH(double, typed);
        QFETCH(double, size);
        VexoFixedFontDatabase database;
        VexoFontChooser chooser(VexoFontChooser::NoDisplayFlags);
        const Form form(chooser);
        chooser.setFont(QFont(QStringLiteral("Courier [Adobe]"), 10));
        QCOMPARE(rows(form.sizes), QStringList({QStringLiteral("8"), QStringLiteral("10"), QStringLiteral("12")}));
        QCOMPARE(currentText(form.sizes), QStringLiteral("10"));
        // The chooser writes the corrected size back into the spin box, so the value read next
        // differs from the one set here.
        form.spin->setValue(typed);
        QCOMPARE(form.spin->value(), size);
        QCOMPARE(chooser.font().pointSizeF(), size);
        QCOMPARE(sizeNumberOfCurrent(form.sizes), size);
        // The typed size is not shown in a borrowed row as it is for smooth families; the list
        // keeps its three sizes.
        QCOMPARE(form.sizes->count(), 3);
    }

    void diffModeReportsCheckedColumns()
    {
        VexoFixedFontDatabase database;
        VexoFontChooser chooser(VexoFontChooser::DiffCheckBoxes);
        const Form form(chooser);
        auto *family = chooser.findChild<QCheckBox *>(QStringLiteral("familyCheckBox"));
        auto *size = chooser.findChild<QCheckBox *>(QStringLiteral("sizeCheckBox"));
        // With no column checked there is no difference to report, and the inputs of the columns
        // are locked.
        QCOMPARE(chooser.fontDiffFlags(), VexoFontChooser::FontDiffFlags());
        QVERIFY(!form.families->isEnabled());
        QVERIFY(!form.spin->isEnabled());
        // Difference mode always has a current family, even for a font that is not listed.
        QVERIFY(form.families->currentItem());

        family->setChecked(true);
        size->setChecked(true);
        // Two checked columns give two set bits. The size box unlocks both the list and the spin
        // box, while the unchecked style column stays locked.
        QCOMPARE(int(chooser.fontDiffFlags()), 0x05);
        QVERIFY(form.families->isEnabled());
        QVERIFY(!form.styles->isEnabled());
        QVERIFY(form.sizes->isEnabled());
        QVERIFY(form.spin->isEnabled());
        QVERIFY(chooser.findChild<QCheckBox *>(QStringLiteral("onlyFixedCheckBox"))->isEnabled());
    }

    void framedBoxAndColours()
    {
        VexoFixedFontDatabase database;
        VexoFontChooser framed;
        // The default constructor gives the framed form, unlike NoDisplayFlags in the other tests.
        // inherits() compares class names through the meta object, so no QGroupBox header is
        // needed.
        QVERIFY(framed.findChild<QWidget *>(QStringLiteral("VexoFontChooserWidget"))->inherits("QGroupBox"));
        QCOMPARE(framed.color(), QColor(Qt::black));
        QCOMPARE(framed.backgroundColor(), QColor(Qt::white));
        framed.setColor(Qt::red);
        framed.setBackgroundColor(Qt::yellow);
        QCOMPARE(framed.color(), QColor(Qt::red));
        QCOMPARE(framed.backgroundColor(), QColor(Qt::yellow));
        framed.setSampleText(QStringLiteral("Äpfel"));
        QCOMPARE(framed.sampleText(), QStringLiteral("Äpfel"));
        // The property goes through the meta object and has to deliver the same font as the
        // getter.
        QCOMPARE(framed.property("font").value<QFont>(), framed.font());
    }

    void sizeSpinBoxTakesLargeSizes()
    {
        VexoFixedFontDatabase database;
        VexoFontChooser chooser(VexoFontChooser::NoDisplayFlags);
        const Form form(chooser);
        // A QDoubleSpinBox stops at 99.99 unless its maximum is raised, so with that default 128
        // would arrive as 99.99.
        choose(form.sizes, QStringLiteral("128"));
        QCOMPARE(form.spin->value(), 128.0);
        QVERIFY(form.spin->maximum() >= 999);
    }

    void hiddenSizeListIsNotFilled()
    {
        VexoFixedFontDatabase database;
        VexoFontChooser chooser(VexoFontChooser::NoDisplayFlags);
        const Form form(chooser);
        form.sizes->hide();
        // The expected warning has to be announced before the call that prints it, with the exact
        // text. If the warning never comes, the test fails.
        QTest::ignoreMessage(QtWarningMsg, "Trying to fill the font size listwidget, but the widget is hidden.");
        choose(form.families, QStringLiteral("Courier [Adobe]"));
        // Courier [Adobe] would bring 3 rows; 28 shows that the old rows were left alone. The
        // chooser is not shown in the other size tests either, so it is the explicit hide() that
        // stops the filling.
        QCOMPARE(form.sizes->count(), 28);
    }

private:
    static double sizeNumberOfCurrent(const QListWidget *list) { return currentText(list).toDouble(); }
};

// The moc file is included below because the Q_OBJECT class is declared in a .cpp file; without it
// the class would have no meta object code to link.
VEXO_TEST_MAIN(VexoFontChooserTest)
#include "vexofontchoosertest.moc"
