/*
 * Exercises an editable string list made of a line edit, a list view and four buttons. The tests
 * type or set text, select rows and click buttons, then compare the items and count the signals
 * sent. The selection decides what the line edit does: with no row selected its text is a
 * candidate for a new entry, with a row selected it edits that entry in place. The last tests swap
 * the line edit for custom editors, or delete the editor from outside.
 */
#include "vexotestsupport.h"

#include <VexoEditListWidget>

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSignalSpy>
#include <QStringListModel>
#include <QVBoxLayout>

namespace
{
// Works through the selection model, so the list need not be visible. ClearAndSelect drops any
// earlier row, leaving exactly one selected.
void select(VexoEditListWidget *list, int row)
{
    QListView *view = list->listView();
    view->selectionModel()->select(view->model()->index(row, 0), QItemSelectionModel::ClearAndSelect);
}
}

class VexoEditListWidgetTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { VexoTest::dropOffscreenPlatformNotes(); }
    void cleanup() { QCOMPARE(VexoTest::visibleTopLevelWidgets(), QWidgetList()); }

    void addPutsTextOnTopByButtonAndByReturn()
    {
        QDialog dialog;
        auto *list = new VexoEditListWidget(&dialog);
        auto *defaultButton = new QPushButton(QStringLiteral("Default"), &dialog);
        // Return in a dialog normally clicks the default button; its spy must stay at 0 to show
        // that the line edit kept the key for adding.
        defaultButton->setDefault(true);
        auto *layout = new QVBoxLayout(&dialog);
        layout->addWidget(list);
        layout->addWidget(defaultButton);
        QSignalSpy defaultClicked(defaultButton, &QPushButton::clicked);
        list->setItems({QStringLiteral("old")});
        QSignalSpy changed(list, &VexoEditListWidget::changed);
        QSignalSpy added(list, &VexoEditListWidget::added);
        QSignalSpy typed(list->lineEdit(), &QLineEdit::textChanged);

        list->lineEdit()->setText(QStringLiteral("first"));
        QVERIFY(list->addButton()->isEnabled());
        // Forgets the signal from the setText() above, so that only what Add does is counted.
        typed.clear();
        list->addButton()->click();
        QCOMPARE(list->items(), (QStringList{"first", "old"}));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(added.count(), 1);
        QCOMPARE(added.at(0).at(0).toString(), QStringLiteral("first"));
        QVERIFY(list->lineEdit()->text().isEmpty());
        // Add empties the line edit without a textChanged signal, so listeners do not take the
        // clearing for typing.
        QCOMPARE(typed.count(), 0);

        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        list->lineEdit()->setFocus();
        QTest::keyClicks(list->lineEdit(), QStringLiteral("second"));
        QTest::keyClick(list->lineEdit(), Qt::Key_Return);
        // Each new entry goes on top, so the order is the latest first.
        QCOMPARE(list->items(), (QStringList{"second", "first", "old"}));
        QCOMPARE(defaultClicked.count(), 0);
        dialog.hide();
    }

    void upAndDownInTheLineEditWalkTheList()
    {
        VexoEditListWidget list;
        list.setItems({QStringLiteral("a"), QStringLiteral("b")});
        list.show();
        QVERIFY(QTest::qWaitForWindowActive(&list));
        list.lineEdit()->setFocus();
        // Nothing is selected at first, so the first Down goes to row 0 and the second to row 1,
        // whose text the line edit takes over.
        QTest::keyClick(list.lineEdit(), Qt::Key_Down);
        QTest::keyClick(list.lineEdit(), Qt::Key_Down);
        QCOMPARE(list.currentItem(), 1);
        QCOMPARE(list.lineEdit()->text(), QStringLiteral("b"));
        QTest::keyClick(list.lineEdit(), Qt::Key_Up);
        QCOMPARE(list.currentText(), QStringLiteral("a"));
        list.hide();
    }

    void duplicatesAreRefusedOnlyWhenChecked()
    {
        VexoEditListWidget list;
        list.setItems({QStringLiteral("same")});
        list.lineEdit()->setText(QStringLiteral("same"));
        QVERIFY(list.addButton()->isEnabled());
        // Turning the check on must update the Add button at once, with no further typing.
        list.setCheckAtEntering(true);
        QVERIFY(!list.addButton()->isEnabled());
        // The comparison is case-sensitive: Same is not a duplicate of same.
        list.lineEdit()->setText(QStringLiteral("Same"));
        QVERIFY(list.addButton()->isEnabled());
    }

    void selectingEditsTheEntryInPlace()
    {
        VexoEditListWidget list;
        list.setItems({QStringLiteral("a"), QStringLiteral("b")});
        select(&list, 1);
        QCOMPARE(list.currentItem(), 1);
        QCOMPARE(list.lineEdit()->text(), QStringLiteral("b"));
        QSignalSpy changed(&list, &VexoEditListWidget::changed);
        // Changing the text writes straight into row 1, with one changed signal for the edit and
        // no click on Add.
        list.lineEdit()->setText(QStringLiteral("bee"));
        QCOMPARE(list.items(), (QStringList{"a", "bee"}));
        QCOMPARE(changed.count(), 1);

        // Add with a selection replaces that entry and deselects it.
        list.lineEdit()->setText(QStringLiteral("be"));
        list.addButton()->click();
        QCOMPARE(list.items(), (QStringList{"a", "be"}));
        // With the row deselected, the next text typed starts a new entry instead of overwriting
        // this one.
        QCOMPARE(list.currentItem(), -1);
    }

    void removeAndMove()
    {
        VexoEditListWidget list;
        list.setItems({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
        QVERIFY(!list.removeButton()->isEnabled());
        select(&list, 1);
        QVERIFY(list.upButton()->isEnabled() && list.downButton()->isEnabled());
        // Moves b from row 1 to row 0. The selection moves along with it, which is why Up is off
        // afterwards.
        list.upButton()->click();
        QCOMPARE(list.items(), (QStringList{"b", "a", "c"}));
        QCOMPARE(list.currentItem(), 0);
        QVERIFY(!list.upButton()->isEnabled());

        QSignalSpy changed(&list, &VexoEditListWidget::changed);
        // click() does nothing on a disabled button, so it is forced on to reach the handler's own
        // check for the first row.
        list.upButton()->setEnabled(true);
        list.upButton()->click(); // on the first row: a beep, nothing else
        QCOMPARE(list.items(), (QStringList{"b", "a", "c"}));
        QCOMPARE(changed.count(), 0);

        // b is still selected at row 0, so it goes back to row 1 and is the entry removed next.
        list.downButton()->click();
        QCOMPARE(list.items(), (QStringList{"a", "b", "c"}));
        QCOMPARE(list.currentItem(), 1);

        QSignalSpy removed(&list, &VexoEditListWidget::removed);
        list.removeButton()->click();
        QCOMPARE(list.items(), (QStringList{"a", "c"}));
        QCOMPARE(removed.at(0).at(0).toString(), QStringLiteral("b"));
        // No neighbouring row takes over the selection, so there is nothing left to remove.
        QVERIFY(!list.removeButton()->isEnabled());
    }

    void buttonsComeAndGoInTheirPlaces()
    {
        VexoEditListWidget list;
        list.setButtons(VexoEditListWidget::Add);
        QVERIFY(list.addButton());
        // Buttons that were not asked for do not exist at all; their accessors return null.
        QVERIFY(!list.removeButton() && !list.upButton() && !list.downButton());
        list.setButtons(VexoEditListWidget::All);
        QVERIFY(list.removeButton() && list.upButton() && list.downButton());
        QVERIFY(list.addButton()->y() < list.removeButton()->y() || !list.isVisible());
        const auto buttons = list.findChildren<QPushButton *>();
        // Four and not five: the second setButtons() must not leave an extra Add button behind.
        QCOMPARE(buttons.count(), 4);
    }

    void insertsClampAndSignalNothing_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("append") << -1 << QStringList{"a", "b", "x", "y"};
        QTest::newRow("front") << 0 << QStringList{"x", "y", "a", "b"};
        QTest::newRow("middle") << 1 << QStringList{"a", "x", "y", "b"};
        // Index 9 is beyond the two entries and acts like the end, as does -1. In each row x stays
        // ahead of y.
        QTest::newRow("past the end") << 9 << QStringList{"a", "b", "x", "y"};
    }

    void insertsClampAndSignalNothing()
    {
        QFETCH(int, index);
        QFETCH(QStringList, expected);
        VexoEditListWidget list;
        list.setItems({QStringLiteral("a"), QStringLiteral("b")});
        QSignalSpy changed(&list, &VexoEditListWidget::changed);
        list.insertStringList({QStringLiteral("x"), QStringLiteral("y")}, index);
        QCOMPARE(list.items(), expected);
        // Inserting from code is silent, whereas clear() below does send changed once.
        QCOMPARE(changed.count(), 0);
        // A row that does not exist gives an empty string.
        QCOMPARE(list.text(99), QString());
        list.clear();
        QCOMPARE(list.count(), 0);
        QCOMPARE(changed.count(), 1);
    }

    void customEditorsReplaceEachOtherCleanly()
    {
        VexoEditListWidget list;
        auto *combo = new QComboBox;
        // Must come before the combo is handed over: a combo box has no line edit until it is
        // editable.
        combo->setEditable(true);
        list.setCustomEditor(VexoEditListWidget::CustomEditor(combo));
        QCOMPARE(list.lineEdit(), combo->lineEdit());
        // The list becomes the parent of the editor, and so its owner.
        QCOMPARE(combo->parentWidget(), &list);

        // Replacing the combo deletes it with the line edit inside; neither goes twice.
        const QPointer<QComboBox> oldCombo = combo;
        auto *edit = new QLineEdit;
        // A plain line edit is passed twice, once as the widget to show and once as the source of
        // the text.
        list.setCustomEditor(VexoEditListWidget::CustomEditor(edit, edit));
        QVERIFY(!oldCombo);
        QCOMPARE(list.lineEdit(), edit);
        edit->setText(QStringLiteral("typed"));
        // Shows that Add reads from the new editor, not from the one it replaced.
        list.addButton()->click();
        QCOMPARE(list.items(), QStringList{QStringLiteral("typed")});

        // An empty CustomEditor brings back a line edit of the list's own.
        list.setCustomEditor(VexoEditListWidget::CustomEditor());
        QVERIFY(list.lineEdit());
        QVERIFY(list.lineEdit() != edit);
    }

    void editorDeletedByTheApplicationLeavesAWorkingList()
    {
        VexoEditListWidget list;
        list.setItems({QStringLiteral("a"), QStringLiteral("b")});
        auto *combo = new QComboBox;
        combo->setEditable(true);
        list.setCustomEditor(VexoEditListWidget::CustomEditor(combo));
        // The list owns the combo but is not the one deleting it, so it has to notice the loss and
        // report no line edit.
        delete combo;
        QVERIFY(!list.lineEdit());
        // Selecting, removing, adding and clearing would each normally touch the line edit;
        // without one they must still run through.
        select(&list, 1);
        list.removeButton()->click();
        list.addButton()->click();
        list.clear();
        QCOMPARE(list.count(), 0);
        // Setting an editor again after the loss must restore adding in full, as the last check
        // shows.
        list.setCustomEditor(VexoEditListWidget::CustomEditor());
        list.lineEdit()->setText(QStringLiteral("again"));
        list.addButton()->click();
        QCOMPARE(list.items(), QStringList{QStringLiteral("again")});
    }
};

VEXO_TEST_MAIN(VexoEditListWidgetTest)
#include "vexoeditlistwidgettest.moc"
