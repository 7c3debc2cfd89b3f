/*
 * Drives the font dialog and the font requester the way a user does and checks the font, texts and
 * signals that result. The static calls getFont and getFontDiff return only after their dialog has
 * closed, so a test first gives whenModal a callback that picks rows, notes what it sees in local
 * variables and presses a button. The checks on the outcome come after the call. Tests that open a
 * dialog create a VexoFixedFontDatabase first, so that the lists have known contents.
 */
#include "vexofixedfontdatabase.h"
#include "vexotestsupport.h"

#include <VexoFontChooserDialog>
#include <VexoFontRequester>
#include <VexoStandardGuiItem>

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>

namespace
{
// The dialog must hold a button box with the wanted button; neither pointer is checked before use.
void press(QWidget *dialog, QDialogButtonBox::StandardButton which)
{
    dialog->findChild<QDialogButtonBox *>()->button(which)->click();
}

// The text has to match an entry exactly. With no match, value(0) gives a null item and the list
// is left without a current row, which shows up only in the caller's later checks.
void chooseRow(QWidget *dialog, const char *list, const QString &text)
{
    auto *widget = dialog->findChild<QListWidget *>(QLatin1String(list));
    widget->setCurrentItem(widget->findItems(text, Qt::MatchExactly).value(0));
}
}

class VexoFontChooserDialogTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { VexoTest::dropOffscreenPlatformNotes(); }
    void cleanup() { QCOMPARE(VexoTest::visibleTopLevelWidgets(), QWidgetList()); }

    void dialogShowsTheLibrarysButtons()
    {
        VexoFixedFontDatabase database;
        VexoFontChooserDialog dialog;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Select Font"));
        auto *box = dialog.findChild<QDialogButtonBox *>();
        QCOMPARE(box->button(QDialogButtonBox::Ok)->text(), VexoStandardGuiItem::ok().text());
        QCOMPARE(box->button(QDialogButtonBox::Cancel)->text(), VexoStandardGuiItem::cancel().text());
        // The spy starts after construction, so it counts only what the choice of a row sends.
        QSignalSpy selected(&dialog, &VexoFontChooserDialog::fontSelected);
        // Choosing a row is enough to change the font and send the signal; the dialog is neither
        // shown nor accepted here.
        chooseRow(&dialog, "familyListWidget", QStringLiteral("Zeta"));
        QCOMPARE(selected.count(), 1);
        QCOMPARE(dialog.font().family(), QStringLiteral("Zeta"));
    }

    void cancelLeavesTheFontAlone()
    {
        VexoFixedFontDatabase database;
        QFont font(QStringLiteral("Alpha"), 12);
        const QFont before = font;
        VexoTest::whenModal([](QWidget *dialog) {
            chooseRow(dialog, "familyListWidget", QStringLiteral("Zeta"));
            press(dialog, QDialogButtonBox::Cancel);
        });
        // 0 is QDialog::Rejected. Although Zeta was chosen before Cancel, the caller's font must
        // come back unchanged.
        QCOMPARE(VexoFontChooserDialog::getFont(font), 0);
        QCOMPARE(font, before);
    }

    void acceptedFontDropsRegularStyleName_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<QString>("styleName");
        // Regular comes back with an empty style name, while Bold and Italic keep theirs.
        QTest::newRow("regular") << "Regular" << "";
        QTest::newRow("bold") << "Bold" << "Bold";
        QTest::newRow("italic") << "Italic" << "Italic";
    }
    void acceptedFontDropsRegularStyleName()
    {
        QFETCH(QString, style);
        QFETCH(QString, styleName);
        VexoFixedFontDatabase database;
        QFont font(QStringLiteral("Zeta"), 12);
        QWidget parent;
        // A QPointer turns null when its widget is destroyed, which lets the last check see that
        // the dialog is gone.
        QPointer<QWidget> seen;
        VexoTest::whenModal([&](QWidget *dialog) {
            seen = dialog;
            QCOMPARE(dialog->objectName(), QStringLiteral("Font Selector"));
            QCOMPARE(dialog->parentWidget(), &parent);
            // The check boxes that mark which parts to change belong to getFontDiff, so getFont
            // must not show them.
            QVERIFY(!dialog->findChild<QCheckBox *>(QStringLiteral("familyCheckBox"))->isVisible());
            // The family is chosen first because the styles on offer depend on it: Bold is in
            // Alpha's list but not in that of Zeta, the starting family.
            chooseRow(dialog, "familyListWidget", QStringLiteral("Alpha"));
            chooseRow(dialog, "styleListWidget", style);
            chooseRow(dialog, "sizeListWidget", QStringLiteral("20"));
            press(dialog, QDialogButtonBox::Ok);
        });
        QCOMPARE(VexoFontChooserDialog::getFont(font, VexoFontChooser::NoDisplayFlags, &parent), 1);
        QCOMPARE(font.family(), QStringLiteral("Alpha"));
        QCOMPARE(font.styleName(), styleName);
        QCOMPARE(font.pointSizeF(), 20.0);
        // The dialog is gone once the call returns.
        QVERIFY(!seen);
    }

    void getFontDiffReportsCheckedColumns_data()
    {
        QTest::addColumn<bool>("family");
        QTest::addColumn<bool>("size");
        QTest::addColumn<int>("diff");
        QTest::newRow("nothing checked") << false << false << 0;
        // Two bits are set, one for each checked column; the style column is left alone and adds
        // none.
        QTest::newRow("family and size") << true << true << 0x05;
    }
    void getFontDiffReportsCheckedColumns()
    {
        QFETCH(bool, family);
        QFETCH(bool, size);
        QFETCH(int, diff);
        VexoFixedFontDatabase database;
        QFont font(QStringLiteral("Alpha"), 12);
        // The variable starts with a flag that no row expects, so the result shows that the call
        // replaces the old value: with nothing checked, 0 must come back.
        VexoFontChooser::FontDiffFlags flags = VexoFontChooser::DiffStyle;
        VexoTest::whenModal([&](QWidget *dialog) {
            auto *familyBox = dialog->findChild<QCheckBox *>(QStringLiteral("familyCheckBox"));
            QVERIFY(familyBox->isVisible());
            familyBox->setChecked(family);
            dialog->findChild<QCheckBox *>(QStringLiteral("sizeCheckBox"))->setChecked(size);
            press(dialog, QDialogButtonBox::Ok);
        });
        // Accepting returns 1 even when no column is checked, so a caller has to look at the flags
        // to learn whether anything is to change.
        QCOMPARE(VexoFontChooserDialog::getFontDiff(font, flags), 1);
        QCOMPARE(int(flags), diff);
    }

    void fixedPitchOnlyDialogListsFixedFamilies()
    {
        VexoFixedFontDatabase database;
        QFont font(QStringLiteral("Mono"), 10);
        // No count can be -1, so the final check also fails if the callback never ran.
        int families = -1;
        VexoTest::whenModal([&](QWidget *dialog) {
            families = dialog->findChild<QListWidget *>(QStringLiteral("familyListWidget"))->count();
            press(dialog, QDialogButtonBox::Cancel);
        });
        VexoFontChooserDialog::getFont(font, VexoFontChooser::FixedPitchOnly);
        // The three are both Courier entries and Mono; Monaco is a bitmap family but not a
        // fixed-pitch one.
        QCOMPARE(families, 3);
    }

    void requesterShowsFamilyAndSize_data()
    {
        QTest::addColumn<QFont>("font");
        QTest::addColumn<QString>("text");
        QFont points(QStringLiteral("Alpha"));
        points.setPointSize(12);
        QFont pixels(QStringLiteral("Alpha"));
        // A font sized in pixels reports -1 as its point size, so the label has to take its 16
        // from the pixel size.
        pixels.setPixelSize(16);
        QFont half(QStringLiteral("Courier [Adobe]"));
        // The fraction must survive as 10.5, while a whole size such as 12 is shown without
        // decimals.
        half.setPointSizeF(10.5);
        QTest::newRow("points") << points << "Alpha 12";
        QTest::newRow("pixels") << pixels << "Alpha 16";
        QTest::newRow("foundry, fraction") << half << "Courier [Adobe] 10.5";
    }
    void requesterShowsFamilyAndSize()
    {
        QFETCH(QFont, font);
        QFETCH(QString, text);
        VexoFontRequester requester;
        QSignalSpy selected(&requester, &VexoFontRequester::fontSelected);
        requester.setFont(font);
        QCOMPARE(requester.label()->text(), text);
        QCOMPARE(requester.label()->font(), font);
        // Unlike the font action, the requester sends its signal for a font set by the program
        // too.
        QCOMPARE(selected.count(), 1);
        // A sample text takes the place of family and size, and an empty one brings them back.
        requester.setSampleText(QStringLiteral("Sample"));
        QCOMPARE(requester.label()->text(), QStringLiteral("Sample"));
        requester.setSampleText(QString());
        QCOMPARE(requester.label()->text(), text);
    }

    void requesterTitleNamesTheFont()
    {
        VexoFontRequester requester;
        QCOMPARE(requester.label()->toolTip(), QStringLiteral("Preview of the selected font"));
        requester.setTitle(QStringLiteral("Heading"));
        QCOMPARE(requester.title(), QStringLiteral("Heading"));
        QCOMPARE(requester.label()->toolTip(), QStringLiteral("Preview of the \"Heading\" font"));
        QVERIFY(requester.label()->whatsThis().contains(QLatin1String("\"Heading\" font")));
        // An empty title returns the label to its general wording instead of leaving a pair of
        // empty quotes.
        requester.setTitle(QString());
        QCOMPARE(requester.label()->toolTip(), QStringLiteral("Preview of the selected font"));
        QCOMPARE(requester.button()->toolTip(), QStringLiteral("Choose font…"));
    }

    void requesterOpensTheDialog_data()
    {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<int>("dialogs");
        QTest::newRow("left") << Qt::LeftButton << 1;
        QTest::newRow("right") << Qt::RightButton << 0;
    }
    void requesterOpensTheDialog()
    {
        QFETCH(Qt::MouseButton, button);
        QFETCH(int, dialogs);
        VexoFixedFontDatabase database;
        QWidget window;
        auto *requester = new VexoFontRequester(&window, true);
        // The requester is limited to fixed-pitch fonts, which is why the dialog below lists three
        // families and not the whole table.
        requester->setFont(QFont(QStringLiteral("Mono"), 10), true);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The spy is created after setFont, which sends fontSelected itself; created earlier, it
        // would count one signal too many in both rows.
        QSignalSpy selected(requester, &VexoFontRequester::fontSelected);
        int opened = 0;
        int families = 0;
        // The callback stores the family count for a check after the click and accepts a family
        // other than the starting Mono, so that the change can be seen.
        auto accept = [&](QWidget *dialog) {
            ++opened;
            families = dialog->findChild<QListWidget *>(QStringLiteral("familyListWidget"))->count();
            chooseRow(dialog, "familyListWidget", QStringLiteral("Courier [Bitstream]"));
            press(dialog, QDialogButtonBox::Ok);
        };
        // The dialog runs inside the release, so a click that opens none has returned by the check.
        if (dialogs) {
            VexoTest::whenModal(accept);
        }
        // Press alone opens nothing; the release does.
        QTest::mousePress(requester->label(), button, {}, QPoint(5, 5));
        // Separating press from release shows which of the two opens the dialog.
        QCOMPARE(opened, 0);
        QTest::mouseRelease(requester->label(), button, {}, QPoint(5, 5));
        QCOMPARE(opened, dialogs);
        // The accepted dialog reports its font once; the right button opens nothing and reports
        // nothing.
        QCOMPARE(selected.count(), dialogs);
        if (dialogs) {
            QCOMPARE(families, 3);
            QCOMPARE(requester->font().family(), QStringLiteral("Courier [Bitstream]"));
            // Only the family was chosen in the dialog, so the size of 10 from the starting font
            // carries over.
            QCOMPARE(requester->label()->text(), QStringLiteral("Courier [Bitstream] 10"));
        }
        window.hide();
    }

    void requesterButtonOpensTheDialogFromTheKeyboard()
    {
        VexoFixedFontDatabase database;
        QWidget window;
        auto *requester = new VexoFontRequester(&window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        requester->setFocus();
        // The requester passes focus on to its button, so the keyboard reaches the button without
        // a further Tab.
        QCOMPARE(QApplication::focusWidget(), requester->button());
        bool opened = false;
        VexoTest::whenModal([&](QWidget *dialog) {
            opened = true;
            press(dialog, QDialogButtonBox::Cancel);
        });
        // Space clicks a focused button on release, and the dialog runs inside that call, so
        // opened is set by the time keyClick returns.
        QTest::keyClick(requester->button(), Qt::Key_Space);
        QVERIFY(opened);
        window.hide();
    }
};

VEXO_TEST_MAIN(VexoFontChooserDialogTest)
#include "vexofontchooserdialogtest.moc"
