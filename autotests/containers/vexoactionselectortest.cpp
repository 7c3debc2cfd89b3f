/*
 * Drives the selector with button clicks, double-click signals and key presses, and after each
 * step compares the texts left in its two lists. Small helpers fill a list, select rows by text
 * and read the rows back in order; buttons are found by object name, and signal spies count what
 * the selector reports. After each test, cleanup compares the visible top-level windows with an
 * empty list, so a window left showing makes that test fail.
 */
#include "vexotestsupport.h"

#include <VexoActionSelector>

#include <QDialog>
#include <QListWidget>
#include <QSignalSpy>
#include <QToolButton>
#include <QVBoxLayout>

namespace
{
void fill(QListWidget *list, const QStringList &texts)
{
    for (const QString &text : texts) {
        list->addItem(text);
    }
}

QStringList texts(const QListWidget *list)
{
    QStringList result;
    for (int i = 0; i < list->count(); ++i) {
        result.append(list->item(i)->text());
    }
    return result;
}

// Rows are matched by text, so duplicates of a wanted text would all be selected. Extended
// selection has to be set before the loop, since a single-selection list keeps one row at a time,
// and the list stays in that mode afterwards.
void selectOnly(QListWidget *list, const QStringList &wanted)
{
    list->clearSelection();
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    for (int i = 0; i < list->count(); ++i) {
        if (wanted.contains(list->item(i)->text())) {
            list->item(i)->setSelected(true);
        }
    }
}
}

class VexoActionSelectorTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { VexoTest::dropOffscreenPlatformNotes(); }
    void cleanup() { QCOMPARE(VexoTest::visibleTopLevelWidgets(), QWidgetList()); }

    void buttonsFollowTheSelection()
    {
        VexoActionSelector selector;
        auto *add = selector.findChild<QToolButton *>(QStringLiteral("addButton"));
        auto *remove = selector.findChild<QToolButton *>(QStringLiteral("removeButton"));
        auto *up = selector.findChild<QToolButton *>(QStringLiteral("upButton"));
        auto *down = selector.findChild<QToolButton *>(QStringLiteral("downButton"));
        fill(selector.availableListWidget(), {QStringLiteral("a")});
        fill(selector.selectedListWidget(), {QStringLiteral("x"), QStringLiteral("y")});
        for (QToolButton *button : {add, remove, up, down}) {
            // Both lists hold items here, but nothing is selected yet, so every button has to be
            // off.
            QVERIFY(!button->isEnabled());
        }
        // x is row 0 of two: there is no row above it, so up stays off while down and remove turn
        // on.
        selector.selectedListWidget()->item(0)->setSelected(true);
        QVERIFY(remove->isEnabled() && !up->isEnabled() && down->isEnabled());
        selector.availableListWidget()->item(0)->setSelected(true);
        QVERIFY(add->isEnabled());

        // The one call has to change the button's text as well as its tooltip.
        selector.setButtonTooltip(QStringLiteral("Take"), VexoActionSelector::ButtonAdd);
        QCOMPARE(add->text(), QStringLiteral("Take"));
        QCOMPARE(add->toolTip(), QStringLiteral("Take"));
    }

    void addingKeepsTheOrderBelowTheCurrentItem()
    {
        VexoActionSelector selector;
        fill(selector.availableListWidget(), {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
        selectOnly(selector.availableListWidget(), {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
        // One click moves three rows, and the spy expects one signal for each item rather than one
        // for the click. The target list starts empty, so a, b and c must arrive in their old
        // order.
        QSignalSpy added(&selector, &VexoActionSelector::added);
        selector.findChild<QToolButton *>(QStringLiteral("addButton"))->click();
        QCOMPARE(texts(selector.selectedListWidget()), (QStringList{"a", "b", "c"}));
        QCOMPARE(added.count(), 3);
        QCOMPARE(selector.availableListWidget()->count(), 0);
    }

    void sortedPolicyAndDoubleClick()
    {
        VexoActionSelector selector;
        fill(selector.selectedListWidget(), {QStringLiteral("m"), QStringLiteral("c"), QStringLiteral("x")});
        fill(selector.availableListWidget(), {QStringLiteral("b"), QStringLiteral("z")});
        QSignalSpy removed(&selector, &VexoActionSelector::removed);
        // x and c come out from between other rows and must be sorted in among b and z, giving b,
        // c, x, z; only m stays selected.
        selectOnly(selector.selectedListWidget(), {QStringLiteral("x"), QStringLiteral("c")});
        selector.findChild<QToolButton *>(QStringLiteral("removeButton"))->click();
        QCOMPARE(texts(selector.availableListWidget()), (QStringList{"b", "c", "x", "z"}));
        QCOMPARE(removed.count(), 2);

        QListWidget *available = selector.availableListWidget();
        // With no current item in the selected list, b still has to land ahead of m.
        selector.selectedListWidget()->setCurrentItem(nullptr);
        // Emitting the list's own signal stands for the double click, so the selector need not be
        // shown.
        Q_EMIT available->itemDoubleClicked(available->item(0));
        QCOMPARE(texts(selector.selectedListWidget()), (QStringList{"b", "m"}));
        selector.setMoveOnDoubleClick(false);
        // The available list is now c, x, z. With the option off, c must stay, so the count
        // remains 3.
        Q_EMIT available->itemDoubleClicked(available->item(0));
        QCOMPARE(available->count(), 3);
    }

    void keyboardMovesItems()
    {
        QDialog dialog;
        auto *selector = new VexoActionSelector(&dialog);
        (new QVBoxLayout(&dialog))->addWidget(selector);
        QListWidget *available = selector->availableListWidget();
        QListWidget *selected = selector->selectedListWidget();
        fill(available, {QStringLiteral("a"), QStringLiteral("b")});
        fill(selected, {QStringLiteral("x"), QStringLiteral("y")});
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));

        // Ctrl+Right from inside the selected list still adds the available selection.
        available->setCurrentRow(1);
        selected->setFocus();
        QTest::keyClick(selected, Qt::Key_Right, Qt::ControlModifier);
        QVERIFY(texts(selected).contains(QStringLiteral("b")));

        // x can only reach row 1 by this move if it was at row 0, so the check below also shows
        // that b was inserted somewhere after x.
        selected->setCurrentRow(0);
        QSignalSpy movedDown(selector, &VexoActionSelector::movedDown);
        QTest::keyClick(selected, Qt::Key_Down, Qt::ControlModifier);
        QCOMPARE(movedDown.count(), 1);
        QCOMPARE(selected->item(1)->text(), QStringLiteral("x"));

        // Up on the first row does nothing and says nothing.
        selected->setCurrentRow(0);
        QSignalSpy movedUp(selector, &VexoActionSelector::movedUp);
        QTest::keyClick(selected, Qt::Key_Up, Qt::ControlModifier);
        QCOMPARE(movedUp.count(), 0);

        // Return moves the current item to the other list.
        available->setFocus();
        // b left this list earlier, so moving a empties it.
        available->setCurrentRow(0);
        QTest::keyClick(available, Qt::Key_Return);
        QCOMPARE(available->count(), 0);

        // Keys the selector does not handle reach the dialog: Escape closes it.
        QTest::keyClick(selected, Qt::Key_Escape);
        QVERIFY(!dialog.isVisible());
    }
};

VEXO_TEST_MAIN(VexoActionSelectorTest)
#include "vexoactionselectortest.moc"
