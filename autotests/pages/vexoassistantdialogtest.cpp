/*
 * Checks how the assistant dialog walks a page tree with Back, Next and Finish, how validity and
 * appropriateness marks steer that walk, and how the dialog looks and sizes itself. Tests of the
 * walk share a fixture that fills a dialog with a fixed tree and condenses the button states into
 * four letters, so a single comparison covers them all. Rows of data-driven tests come from the
 * slot with the _data suffix, which Qt Test runs first. After each test, cleanup() demands that no
 * top-level window is still visible, so a test must close or destroy what it shows.
 */
#include "vexotestsupport.h"

#include <VexoAssistantDialog>
#include <VexoPageWidget>
#include <VexoPageWidgetItem>
#include <VexoStandardGuiItem>

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>

// Four steps: Welcome, Details (with the sub-pages Name and Address), Options, Summary.
class Assistant
{
public:
    // The order of these calls is the order of the steps. The sub-pages need the Details item as
    // their parent, so it has to be added before them.
    Assistant()
    {
        welcome = dialog.addPage(new QLabel(QStringLiteral("w")), QStringLiteral("Welcome"));
        details = dialog.addPage(new QLabel(QStringLiteral("d")), QStringLiteral("Details"));
        name = dialog.addSubPage(details, new QLabel(QStringLiteral("n")), QStringLiteral("Name"));
        address = dialog.addSubPage(details, new QLabel(QStringLiteral("a")), QStringLiteral("Address"));
        options = dialog.addPage(new QLabel(QStringLiteral("o")), QStringLiteral("Options"));
        summary = dialog.addPage(new QLabel(QStringLiteral("s")), QStringLiteral("Summary"));
    }

    // Writes B, N and F for enabled buttons and a dash for disabled ones, then f if Finish is the
    // default button and n if it is not. On the first page "-N-n" means that only Next can be
    // pressed. The final n does not say which button is the default instead.
    QString buttons() const
    {
        QString state;
        state += dialog.backButton()->isEnabled() ? QLatin1Char('B') : QLatin1Char('-');
        state += dialog.nextButton()->isEnabled() ? QLatin1Char('N') : QLatin1Char('-');
        state += dialog.finishButton()->isEnabled() ? QLatin1Char('F') : QLatin1Char('-');
        state += dialog.finishButton()->isDefault() ? QLatin1Char('f') : QLatin1Char('n');
        return state;
    }

    // Held by value, so the dialog and its window are gone when the fixture leaves scope, before
    // cleanup() looks for visible windows. The item pointers below own nothing and must not be
    // followed once their page has been removed.
    VexoAssistantDialog dialog;
    VexoPageWidgetItem *welcome;
    VexoPageWidgetItem *details;
    VexoPageWidgetItem *name;
    VexoPageWidgetItem *address;
    VexoPageWidgetItem *options;
    VexoPageWidgetItem *summary;
};

class VexoAssistantDialogTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void stepsThroughThePageTree();
    void skipsInappropriatePages();
    void invalidPageBlocksGoingOn();
    void finishAcceptsOnlyFromValidLastPage();
    void marksOfRemovedPagesAreForgotten();
    void buttonsFollowLayoutDirection_data();
    void buttonsFollowLayoutDirection();
    void buttonsReadInStepOrder_data();
    void buttonsReadInStepOrder();
    void buttonsHaveIconsWithoutTheme_data();
    void buttonsHaveIconsWithoutTheme();
    void standAloneOpensAtSizeHint();
    void nullPagesAreRefused();
    void hugeTextsStayOnScreen_data();
    void hugeTextsStayOnScreen();
};

void VexoAssistantDialogTest::initTestCase()
{
    VexoTest::dropOffscreenPlatformNotes();
}

void VexoAssistantDialogTest::cleanup()
{
    // Objects released with deleteLater() wait for an event loop, so their deletion is forced
    // here. The null receiver covers every object with such an event pending.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(VexoTest::visibleTopLevelWidgets().isEmpty());
}

void VexoAssistantDialogTest::stepsThroughThePageTree()
{
    Assistant assistant;
    VexoAssistantDialog &dialog = assistant.dialog;
    QVERIFY(!dialog.button(QDialogButtonBox::Ok));
    QVERIFY(dialog.button(QDialogButtonBox::Cancel));
    QVERIFY(dialog.button(QDialogButtonBox::Help));
    dialog.show();

    QCOMPARE(dialog.currentPage(), assistant.welcome);
    QCOMPARE(assistant.buttons(), QStringLiteral("-N-n"));
    // The letter n above only rules out Finish as the default, so Next is checked by itself.
    QVERIFY(dialog.nextButton()->isDefault());

    const QList<VexoPageWidgetItem *> forward{assistant.details, assistant.name, assistant.address};
    for (VexoPageWidgetItem *expected : forward) {
        // Clicking tests the button's connection as well as the step. A disabled button ignores
        // click(), so a wrongly disabled Next shows up as an unchanged current page.
        dialog.nextButton()->click();
        QCOMPARE(dialog.currentPage(), expected);
    }
    // The walk does not climb back out of a sub-tree, so the last sub-page is where it ends.
    QCOMPARE(assistant.buttons(), QStringLiteral("B-Ff"));

    const QList<VexoPageWidgetItem *> backward{assistant.name, assistant.details, assistant.welcome};
    for (VexoPageWidgetItem *expected : backward) {
        dialog.backButton()->click();
        QCOMPARE(dialog.currentPage(), expected);
    }

    // Next cannot lead here from the sub-pages, so the test jumps to Options to cover the rest of
    // the top level.
    dialog.setCurrentPage(assistant.options);
    QCOMPARE(assistant.buttons(), QStringLiteral("BN-n"));
    dialog.next();
    QCOMPARE(dialog.currentPage(), assistant.summary);
    QCOMPARE(assistant.buttons(), QStringLiteral("B-Ff"));
    dialog.back();
    QCOMPARE(dialog.currentPage(), assistant.options);
    dialog.hide();
}

void VexoAssistantDialogTest::skipsInappropriatePages()
{
    Assistant assistant;
    VexoAssistantDialog &dialog = assistant.dialog;
    // Options and Details are each marked while they are the current page, so the mark also has to
    // be accepted for a page that is being shown.
    dialog.setCurrentPage(assistant.options);
    dialog.setAppropriate(assistant.options, false);
    QVERIFY(!dialog.isAppropriate(assistant.options));
    dialog.setCurrentPage(assistant.details);
    dialog.setAppropriate(assistant.details, false);

    dialog.setCurrentPage(assistant.welcome);
    dialog.next();
    // Stepping over Details leads into its sub-pages.
    QCOMPARE(dialog.currentPage(), assistant.name);

    dialog.setCurrentPage(assistant.summary);
    QCOMPARE(assistant.buttons(), QStringLiteral("B-Ff"));
    // Going back is not the mirror of going forward. From Summary the walk passes over Options and
    // Details, both marked, and ends on Welcome without entering the sub-pages of Details.
    dialog.back();
    QCOMPARE(dialog.currentPage(), assistant.welcome);
    QCOMPARE(assistant.buttons(), QStringLiteral("-N-n"));

    // Options keeps its mark, but that does not matter here: Details comes directly after Welcome
    // and is appropriate again.
    dialog.setAppropriate(assistant.details, true);
    dialog.next();
    QCOMPARE(dialog.currentPage(), assistant.details);
}

void VexoAssistantDialogTest::invalidPageBlocksGoingOn()
{
    Assistant assistant;
    VexoAssistantDialog &dialog = assistant.dialog;
    dialog.setValid(assistant.welcome, false);
    // Back is off because this is the first page, Finish because it is not the last, and Next only
    // because of the mark. Clearing the mark brings back Next alone.
    QCOMPARE(assistant.buttons(), QStringLiteral("---n"));
    dialog.setValid(assistant.welcome, true);
    QCOMPARE(assistant.buttons(), QStringLiteral("-N-n"));

    dialog.setCurrentPage(assistant.summary);
    dialog.setValid(assistant.summary, false);
    // The default follows the position in the walk, not the validity: Finish is disabled on the
    // invalid last page but remains the default button.
    QCOMPARE(assistant.buttons(), QStringLiteral("B--f"));
    // A mark on a page that is not shown leaves the buttons alone.
    dialog.setValid(assistant.welcome, false);
    QCOMPARE(assistant.buttons(), QStringLiteral("B--f"));
    dialog.setValid(assistant.summary, true);
    QCOMPARE(assistant.buttons(), QStringLiteral("B-Ff"));
}

void VexoAssistantDialogTest::finishAcceptsOnlyFromValidLastPage()
{
    Assistant assistant;
    VexoAssistantDialog &dialog = assistant.dialog;
    QSignalSpy accepted(&dialog, &QDialog::accepted);
    dialog.show();
    dialog.setCurrentPage(assistant.summary);
    dialog.setValid(assistant.summary, false);
    // next() is called directly because a click on a disabled button would do nothing and so prove
    // nothing about the dialog's own check.
    dialog.next();
    QCOMPARE(accepted.count(), 0);
    QVERIFY(dialog.isVisible());

    dialog.setValid(assistant.summary, true);
    // This accepts exactly once and also closes the dialog, which was shown above.
    dialog.finishButton()->click();
    QCOMPARE(accepted.count(), 1);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

void VexoAssistantDialogTest::marksOfRemovedPagesAreForgotten()
{
    Assistant assistant;
    VexoAssistantDialog &dialog = assistant.dialog;
    // After the removal this pointer serves only as a key for the lookups and must not be
    // dereferenced. A mark left behind could otherwise be inherited by a new page that happens to
    // be allocated at the same address.
    VexoPageWidgetItem *const name = assistant.name;
    dialog.setValid(name, false);
    dialog.setAppropriate(name, false);
    // Only the parent is removed, yet the marks of its sub-page have to go too. A page without
    // marks counts as valid and appropriate, hence the two true answers.
    dialog.removePage(assistant.details);
    QVERIFY(dialog.isValid(name));
    QVERIFY(dialog.isAppropriate(name));

    dialog.setCurrentPage(assistant.welcome);
    dialog.next();
    QCOMPARE(dialog.currentPage(), assistant.options);
}

void VexoAssistantDialogTest::buttonsFollowLayoutDirection_data()
{
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::addColumn<QString>("backIcon");
    QTest::addColumn<QString>("nextIcon");
    // The plain literals fit the QString columns because the test data stream converts const char
    // * to QString. The arrows swap in the second row, since going on means moving left there.
    QTest::newRow("left to right") << Qt::LeftToRight << "go-previous" << "go-next";
    QTest::newRow("right to left") << Qt::RightToLeft << "go-next" << "go-previous";
}

void VexoAssistantDialogTest::buttonsFollowLayoutDirection()
{
    QFETCH(Qt::LayoutDirection, direction);
    QFETCH(QString, backIcon);
    QFETCH(QString, nextIcon);

    // Set up before the dialog, so that the named icons can already be found when the buttons
    // receive theirs.
    VexoTest::IconTheme theme({QStringLiteral("go-previous"), QStringLiteral("go-next"), QStringLiteral("dialog-ok-apply")});
    QGuiApplication::setLayoutDirection(direction);
    VexoAssistantDialog dialog;
    // Reset before the first check, because a failing QCOMPARE returns at once and would leave
    // later tests running right to left. The checks therefore expect the icons of the direction in
    // which the dialog was built, not of the current one.
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    QCOMPARE(dialog.backButton()->icon().name(), backIcon);
    QCOMPARE(dialog.nextButton()->icon().name(), nextIcon);
    QCOMPARE(dialog.finishButton()->icon().name(), QStringLiteral("dialog-ok-apply"));
    QCOMPARE(dialog.backButton()->text(), QStringLiteral("&Back"));
    QCOMPARE(dialog.backButton()->toolTip(), QStringLiteral("Go back one step"));
}

void VexoAssistantDialogTest::buttonsReadInStepOrder_data()
{
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::newRow("left to right") << Qt::LeftToRight;
    QTest::newRow("right to left") << Qt::RightToLeft;
}

// Back, Next, Finish, Cancel, Help in reading order; Cancel and Help carry the library's own texts,
// so a translated assistant has no button left in Qt's language.
void VexoAssistantDialogTest::buttonsReadInStepOrder()
{
    QFETCH(Qt::LayoutDirection, direction);

    Assistant assistant;
    VexoAssistantDialog &dialog = assistant.dialog;
    // Here the direction is changed on the finished dialog, not on the application before
    // construction as in buttonsFollowLayoutDirection().
    dialog.setLayoutDirection(direction);
    dialog.show();
    // The button positions mean nothing until the layout has run for the shown window.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QPushButton *const cancel = dialog.button(QDialogButtonBox::Cancel);
    QPushButton *const help = dialog.button(QDialogButtonBox::Help);
    QVERIFY(cancel && help);
    QCOMPARE(cancel->text(), VexoStandardGuiItem::cancel().text());
    QCOMPARE(help->text(), VexoStandardGuiItem::help().text());

    const QList<QPushButton *> order{dialog.backButton(), dialog.nextButton(), dialog.finishButton(), cancel, help};
    for (int i = 1; i < order.size(); ++i) {
        // The buttons need not share a parent, so their left edges are mapped into the dialog's
        // coordinates before they are compared. Read from right to left, the same order means
        // falling x values. Equal values fail in both directions.
        const int before = order.at(i - 1)->mapTo(&dialog, QPoint()).x();
        const int after = order.at(i)->mapTo(&dialog, QPoint()).x();
        if (direction == Qt::LeftToRight) {
            QVERIFY2(before < after, qPrintable(order.at(i)->text()));
        } else {
            QVERIFY2(before > after, qPrintable(order.at(i)->text()));
        }
    }
}

void VexoAssistantDialogTest::buttonsHaveIconsWithoutTheme_data()
{
    QTest::addColumn<QPalette>("palette");
    QTest::newRow("light") << VexoTest::lightPalette();
    QTest::newRow("dark") << VexoTest::darkPalette();
}

// The arrows and the tick are seen on a light button and on a dark one, also after the palette changed.
void VexoAssistantDialogTest::buttonsHaveIconsWithoutTheme()
{
    QFETCH(QPalette, palette);
    // A precondition of the test: if a theme supplied these icons, the built-in ones would never
    // be drawn.
    QVERIFY(QIcon::themeName().isEmpty() || !QIcon::hasThemeIcon(QStringLiteral("go-next")));
    VexoAssistantDialog dialog;
    // The palette is set after construction, so the icons have to follow the change.
    dialog.setPalette(palette);
    const QColor background = palette.color(QPalette::Button);
    for (QPushButton *button : {dialog.backButton(), dialog.nextButton(), dialog.finishButton()}) {
        QVERIFY2(!button->icon().isNull(), qPrintable(button->text()));
        QImage drawn(button->iconSize(), QImage::Format_ARGB32);
        // Filling with the button colour first means that transparent parts of the icon count as
        // background, and only strokes that stand out from it add contrast.
        drawn.fill(background);
        QPainter painter(&drawn);
        button->icon().paint(&painter, drawn.rect());
        painter.end();
        const double contrast = VexoTest::strongestContrast(drawn, background);
        QVERIFY2(contrast >= 3.0, qPrintable(QStringLiteral("%1: %2:1").arg(button->text()).arg(contrast, 0, 'f', 2)));
    }
}

// Opened on its first page, the assistant already has room for its largest step.
void VexoAssistantDialogTest::standAloneOpensAtSizeHint()
{
    Assistant assistant;
    auto *large = new QLabel(QStringLiteral("A large step"));
    // The label goes on the last page, which is not shown at first. The dialog reaches this size
    // only if its hint takes hidden pages into account.
    large->setMinimumSize(640, 420);
    assistant.dialog.addPage(large, QStringLiteral("Large"));
    assistant.dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&assistant.dialog));
    const QSize hint = assistant.dialog.sizeHint();
    QCOMPARE(assistant.dialog.width(), hint.width());
    // Wrapped text may need more height at the hinted width than the hint says, so the larger
    // value counts: a hint of 700 x 500 with a height for width of 520 gives 520. Without height
    // for width, the call returns -1 and the hint wins.
    QCOMPARE(assistant.dialog.height(), std::max(hint.height(), assistant.dialog.heightForWidth(hint.width())));
    QVERIFY(assistant.dialog.pageWidget()->width() >= 640);
    QVERIFY(assistant.dialog.pageWidget()->height() >= 420);
}

void VexoAssistantDialogTest::nullPagesAreRefused()
{
    Assistant assistant;
    // The expected message has to be registered before the call that prints it. The test fails if
    // the text differs or never appears.
    QTest::ignoreMessage(QtWarningMsg, "VexoAssistantDialog::setValid: refusing a null page");
    assistant.dialog.setValid(nullptr, false);
    QTest::ignoreMessage(QtWarningMsg, "VexoAssistantDialog::setAppropriate: refusing a null page");
    assistant.dialog.setAppropriate(nullptr, false);
    // Asking about null gives the same answer as asking about a page without marks, and the
    // refused calls above leave the buttons as they were.
    QVERIFY(assistant.dialog.isValid(nullptr));
    QVERIFY(assistant.dialog.isAppropriate(nullptr));
    QCOMPARE(assistant.buttons(), QStringLiteral("-N-n"));
}

void VexoAssistantDialogTest::hugeTextsStayOnScreen_data()
{
    QTest::addColumn<bool>("inName");
    QTest::newRow("name") << true;
    QTest::newRow("header") << false;
}

// Each step's title comes from the application; a megabyte of it must not outgrow the screen.
void VexoAssistantDialogTest::hugeTextsStayOnScreen()
{
    QFETCH(bool, inName);

    // The first half is one unbroken run of 131072 * 4 = 524288 letters, the second consists of
    // 74898 words of 7 characters, 524286 in all. Together they make 1048574 characters and test
    // both text that cannot wrap and text that wraps into very many lines.
    const QString huge = QString(1024 * 1024 / 8, QLatin1Char('x')).repeated(4) + QStringLiteral(" words ").repeated(1024 * 1024 / 14);
    Assistant assistant;
    if (inName) {
        assistant.welcome->setName(huge);
    } else {
        assistant.welcome->setHeader(huge);
    }
    assistant.dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&assistant.dialog));

    const QRect available = assistant.dialog.screen()->availableGeometry();
    QVERIFY2(assistant.dialog.width() <= available.width() && assistant.dialog.height() <= available.height(),
             qPrintable(QStringLiteral("%1 x %2").arg(assistant.dialog.width()).arg(assistant.dialog.height())));
    // Grabbing renders the whole dialog, so the painting code has to cope with the long text as
    // well as the layout.
    QVERIFY(!assistant.dialog.grab().isNull());
}

VEXO_TEST_MAIN(VexoAssistantDialogTest)
#include "vexoassistantdialogtest.moc"
