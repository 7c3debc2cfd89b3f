/*
 * Exercises a value type that describes a button (text, icon, tool tip, enabled state) and the set
 * of ready-made descriptions built on it. The static assertions settle its move and swap
 * guarantees when the test is built; the rest runs as Qt Test slots, where a _data function fills
 * the rows that its namesake fetches by column name. Each slot builds its own items, so their
 * order does not matter. The layout direction belongs to the whole application, and the slot that
 * changes it sets it back before it compares anything.
 */
#include "vexotestsupport.h"

#include <VexoGuiItem>
#include <VexoStandardGuiItem>

#include <QDialogButtonBox>
#include <QIcon>
#include <QMetaEnum>
#include <QPushButton>

#include <type_traits>
#include <utility>

// Standard containers such as std::vector move elements when they grow only if the move cannot
// throw; otherwise they fall back to copies.
static_assert(std::is_nothrow_move_constructible_v<VexoGuiItem>);
static_assert(std::is_nothrow_move_assignable_v<VexoGuiItem>);
static_assert(std::is_nothrow_swappable_v<VexoGuiItem>);
// Qt containers may shift relocatable elements as raw bytes, which is right only while the class
// holds no pointer into itself.
static_assert(QTypeInfo<VexoGuiItem>::isRelocatable);

class VexoGuiItemTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void plainTextDropsAcceleratorMarks_data();
    void plainTextDropsAcceleratorMarks();
    void lastIconSetterWins();
    void copyIsIndependent();
    void moveAndSwapCarryTheDescription();
    void assignKeepsButtonEnabledState();
    void assignIgnoresNullButton();
    void standardItemsHaveTheirIconsAndNames_data();
    void standardItemsHaveTheirIconsAndNames();
    void guiItemOutOfRangeIsDefault_data();
    void guiItemOutOfRangeIsDefault();
    void backAndForwardFollowLayoutDirection();
};

void VexoGuiItemTest::plainTextDropsAcceleratorMarks_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("plain");
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("no marks") << QStringLiteral("OK") << QStringLiteral("OK");
    QTest::newRow("accelerator") << QStringLiteral("&Save") << QStringLiteral("Save");
    // A mark with nothing after it is dropped as well, so text that is not empty can give an empty
    // result.
    QTest::newRow("lone ampersand") << QStringLiteral("&") << QString();
    QTest::newRow("doubled ampersand") << QStringLiteral("&&") << QStringLiteral("&");
    // Marks are read from the left in pairs: the first two give one literal ampersand, the third
    // marks the b and goes, which leaves "a&b".
    QTest::newRow("three ampersands") << QStringLiteral("a&&&b") << QStringLiteral("a&b");
    QTest::newRow("trailing mark") << QStringLiteral("Stop&") << QStringLiteral("Stop");
    QTest::newRow("mark inside word") << QStringLiteral("Confi&gure…") << QStringLiteral("Configure…");
}

void VexoGuiItemTest::plainTextDropsAcceleratorMarks()
{
    QFETCH(QString, text);
    QFETCH(QString, plain);
    // QString compares null and empty as equal, so the rows that expect QString() do not ask for a
    // null result.
    QCOMPARE(VexoGuiItem(text).plainText(), plain);
}

void VexoGuiItemTest::lastIconSetterWins()
{
    VexoTest::IconTheme theme({QStringLiteral("dialog-ok")});
    VexoGuiItem item(QStringLiteral("&OK"), QStringLiteral("dialog-ok"));
    QVERIFY(item.hasIcon());
    QVERIFY(!item.icon().isNull());

    // A null icon has to clear the name too; if "dialog-ok" stayed behind, icon() could still find
    // it in the theme.
    item.setIcon(QIcon());
    QVERIFY(!item.hasIcon());
    QVERIFY(item.iconName().isEmpty());
    QVERIFY(item.icon().isNull());

    // An icon made from a pixmap needs no theme name, so this one can only be removed if setting
    // an empty name also drops the icon object.
    QPixmap pixmap(8, 8);
    pixmap.fill(Qt::red);
    item.setIcon(QIcon(pixmap));
    QVERIFY(item.hasIcon());
    item.setIconName(QString());
    QVERIFY(!item.hasIcon());
    QVERIFY(item.icon().isNull());
}

void VexoGuiItemTest::copyIsIndependent()
{
    const VexoGuiItem original(QStringLiteral("&Open"), QStringLiteral("document-open"), QStringLiteral("Open file"));
    VexoGuiItem copy = original;
    // Each setter writes a different field of the copy, so data still shared with the original
    // after any of them would show up in the checks below.
    copy.setText(QStringLiteral("&Close"));
    copy.setIconName(QString());
    copy.setToolTip(QString());
    copy.setEnabled(false);

    QCOMPARE(original.text(), QStringLiteral("&Open"));
    QCOMPARE(original.iconName(), QStringLiteral("document-open"));
    QCOMPARE(original.toolTip(), QStringLiteral("Open file"));
    QVERIFY(original.isEnabled());
    QVERIFY(original.hasIcon());
    QCOMPARE(copy.text(), QStringLiteral("&Close"));
}

void VexoGuiItemTest::moveAndSwapCarryTheDescription()
{
    VexoGuiItem open(QStringLiteral("&Open"), QStringLiteral("document-open"), QStringLiteral("Open file"));
    VexoGuiItem moved(std::move(open));
    QCOMPARE(moved.text(), QStringLiteral("&Open"));
    QCOMPARE(moved.iconName(), QStringLiteral("document-open"));

    // A moved-from item takes a new value and lives on independently.
    open = VexoGuiItem(QStringLiteral("&Close"));
    QCOMPARE(open.text(), QStringLiteral("&Close"));

    VexoGuiItem target(QStringLiteral("&Save"));
    target = std::move(moved);
    // The tool tip was given to the first item only and has been moved twice by now, through
    // construction and then assignment.
    QCOMPARE(target.toolTip(), QStringLiteral("Open file"));

    // Unqualified, so argument-dependent lookup can find the type's own swap; the later call names
    // std::swap outright. The first exchange puts "&Open" into open and the second brings "&Close"
    // back.
    swap(open, target);
    QCOMPARE(open.text(), QStringLiteral("&Open"));
    QCOMPARE(target.text(), QStringLiteral("&Close"));
    QVERIFY(!target.hasIcon());
    std::swap(open, target);
    QCOMPARE(open.text(), QStringLiteral("&Close"));
}

void VexoGuiItemTest::assignIgnoresNullButton()
{
    // What a button box answers for a button it does not have.
    QDialogButtonBox box(QDialogButtonBox::Ok);
    QPushButton *help = box.button(QDialogButtonBox::Help);
    QVERIFY(!help);

    // The expected warning must be announced before the call, and the slot fails if it never
    // comes. The two texts differ in their prefix, so each assign has to report the null button
    // under its own name.
    QTest::ignoreMessage(QtWarningMsg, "VexoGuiItem::assign: no button given, nothing to assign");
    VexoGuiItem::assign(help, VexoStandardGuiItem::help());
    QTest::ignoreMessage(QtWarningMsg, "VexoStandardGuiItem::assign: no button given, nothing to assign");
    VexoStandardGuiItem::assign(help, VexoStandardGuiItem::Help);
}

void VexoGuiItemTest::assignKeepsButtonEnabledState()
{
    VexoGuiItem item = VexoStandardGuiItem::apply();
    item.setEnabled(false);
    QPushButton button;
    VexoGuiItem::assign(&button, item);
    // A new button is enabled, so it would be disabled here had assign copied the false from the
    // item.
    QVERIFY(button.isEnabled());
    // The text arrives with its accelerator mark, unlike the result of plainText().
    QCOMPARE(button.text(), QStringLiteral("&Apply"));
    QCOMPARE(button.toolTip(), item.toolTip());
    QCOMPARE(button.whatsThis(), item.whatsThis());
}

void VexoGuiItemTest::standardItemsHaveTheirIconsAndNames_data()
{
    QTest::addColumn<VexoStandardGuiItem::StandardItem>("item");
    QTest::addColumn<QString>("plainText");
    QTest::addColumn<QString>("iconName");
    QTest::addColumn<QString>("name");
    using namespace VexoStandardGuiItem;
    // Plain literals can feed the QString columns because QTest converts them from UTF-8, which
    // the rows with an ellipsis rely on.
    QTest::newRow("Ok") << Ok << "OK" << "dialog-ok" << "ok";
    QTest::newRow("DontSave") << DontSave << "Do Not Save" << "" << "dontSave";
    QTest::newRow("SaveAs") << SaveAs << "Save As…" << "document-save-as" << "saveAs";
    // An empty last column means that standardItem() has no name for the item, although guiItem()
    // still describes it; Reset is the same.
    QTest::newRow("Clear") << Clear << "Clear" << "edit-clear" << "";
    QTest::newRow("Back") << Back << "Back" << "go-previous" << "back";
    QTest::newRow("Forward") << Forward << "Forward" << "go-next" << "forward";
    QTest::newRow("Continue") << Continue << "Continue" << "arrow-right" << "continue";
    QTest::newRow("AdminMode") << AdminMode << "Administrator Mode…" << "" << "adminMode";
    QTest::newRow("Reset") << Reset << "Reset" << "edit-undo" << "";
    QTest::newRow("Delete") << Delete << "Delete" << "edit-delete" << "delete";
    QTest::newRow("Insert") << Insert << "Insert" << "" << "insert";
    QTest::newRow("Test") << Test << "Test" << "" << "test";
    QTest::newRow("CloseDocument") << CloseDocument << "Close Document" << "document-close" << "closeDocument";
}

void VexoGuiItemTest::standardItemsHaveTheirIconsAndNames()
{
    QFETCH(VexoStandardGuiItem::StandardItem, item);
    QFETCH(QString, plainText);
    QFETCH(QString, iconName);
    QFETCH(QString, name);
    const VexoGuiItem guiItem = VexoStandardGuiItem::guiItem(item);
    QCOMPARE(guiItem.plainText(), plainText);
    QCOMPARE(guiItem.iconName(), iconName);
    // Derived from the expected name, so rows with an empty one also prove that no icon is set.
    QCOMPARE(guiItem.hasIcon(), !iconName.isEmpty());
    QVERIFY(guiItem.isEnabled());
    QCOMPARE(VexoStandardGuiItem::standardItem(item), name);
}

void VexoGuiItemTest::guiItemOutOfRangeIsDefault_data()
{
    // The values travel as int because those outside the enumeration have no enumerator to name;
    // the slot casts them back.
    QTest::addColumn<int>("value");
    QTest::newRow("None") << 0;
    QTest::newRow("past the end") << 32;
    QTest::newRow("negative") << -1;
}

void VexoGuiItemTest::guiItemOutOfRangeIsDefault()
{
    QFETCH(int, value);
    const auto item = static_cast<VexoStandardGuiItem::StandardItem>(value);
    const VexoGuiItem guiItem = VexoStandardGuiItem::guiItem(item);
    QVERIFY(guiItem.text().isEmpty());
    QVERIFY(!guiItem.hasIcon());
    QVERIFY(guiItem.isEnabled());
    QVERIFY(VexoStandardGuiItem::standardItem(item).isEmpty());
}

void VexoGuiItemTest::backAndForwardFollowLayoutDirection()
{
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    const auto [back, forward] = VexoStandardGuiItem::backAndForward();
    const QString fixedBack = VexoStandardGuiItem::guiItem(VexoStandardGuiItem::Back).iconName();
    // Set back before the first comparison: a failing QCOMPARE returns at once and would leave
    // later slots running right to left.
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);

    QCOMPARE(back.iconName(), QStringLiteral("go-next"));
    QCOMPARE(forward.iconName(), QStringLiteral("go-previous"));
    // Fetched while the direction was right to left, yet unchanged: the pair from backAndForward()
    // is mirrored, the single item is not.
    QCOMPARE(fixedBack, QStringLiteral("go-previous"));
    QCOMPARE(VexoStandardGuiItem::backAndForward().first.iconName(), QStringLiteral("go-previous"));
}

VEXO_TEST_MAIN(VexoGuiItemTest)

#include "vexoguiitemtest.moc"
