/*
 * Puts VexoSelectAction through its uses: a list of choices with at most one current, shown as a
 * combo box in a tool bar, as a tool button in MenuMode, or as a sub-menu. A typical test fills
 * the action with setItems(), fetches the widget the tool bar holds through widgetForAction(),
 * then changes one side and checks that the other follows. The signals of a choice are recorded by
 * Choices as one list, so a test sees their order as well as their number. cleanup() runs after
 * each test row and fails if a top-level widget is still visible, so a test must hide or destroy
 * the windows it shows.
 */
#include "vexotestsupport.h"

#include <VexoSelectAction>

#include <QActionGroup>
#include <QComboBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QPointer>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QToolBar>
#include <QToolButton>

namespace
{
// Reads the rows in order, so one comparison finds a wrong order, a leftover row and a missing row
// alike.
QStringList comboTexts(const QComboBox *combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i) {
        texts.append(combo->itemText(i));
    }
    return texts;
}

// QToolButton::setDefaultAction() also adds that action to the button's own action list. Passing
// it as except leaves just the choices, which can then be compared with items(). The texts come
// back raw, with any ampersands still in them.
QStringList menuTexts(const QWidget *widget, const QAction *except = nullptr)
{
    QStringList texts;
    const QList<QAction *> actions = widget->actions();
    for (const QAction *action : actions) {
        if (action != except) {
            texts.append(action->text());
        }
    }
    return texts;
}

// Records the three choice signals as one sequence, so order and count are checked at once.
struct Choices {
    // The lambdas keep this, so a recorder must stay at its address and outlive the last choice
    // that is made. Choosing "a" in row 0 appends "action:a", "index:0", "text:a", in that order;
    // tests therefore read the index from position 1 and the text from position 2.
    explicit Choices(VexoSelectAction *action)
    {
        QObject::connect(action, &VexoSelectAction::actionTriggered, action,
                         [this](QAction *a) { seen.append(QStringLiteral("action:") + a->text()); });
        QObject::connect(action, &VexoSelectAction::indexTriggered, action,
                         [this](int index) { seen.append(QStringLiteral("index:") + QString::number(index)); });
        QObject::connect(action, &VexoSelectAction::textTriggered, action,
                         [this](const QString &text) { seen.append(QStringLiteral("text:") + text); });
    }
    QStringList seen;
};

// The window owns the tool bar, so the pointer holds as long as the window does. Tests declare
// this before the select action; locals die in reverse order, so the action goes while its tool
// bar still exists.
struct ToolBarWindow {
    ToolBarWindow()
    {
        toolBar = window.addToolBar(QStringLiteral("tools"));
    }
    QMainWindow window;
    QToolBar *toolBar = nullptr;
};
}

class VexoSelectActionTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { VexoTest::dropOffscreenPlatformNotes(); }
    void cleanup() { QCOMPARE(VexoTest::visibleTopLevelWidgets(), QWidgetList()); }

    // An empty string in setItems() becomes a separator that takes up a row: "&One", "", "Two"
    // fill rows 0, 1 and 2, so "Two" is found at 2 and not at 1. items() gives the separator back
    // as an empty string and drops the accelerator mark. With no choices yet the action starts out
    // disabled.
    void itemsWithSeparator()
    {
        QObject owner;
        VexoSelectAction select(&owner);
        QVERIFY(!select.isEnabled());
        select.setItems({QStringLiteral("&One"), QString(), QStringLiteral("Two")});
        QCOMPARE(select.actions().count(), 3);
        QVERIFY(select.action(1)->isSeparator());
        // The separator belongs to the select action itself, while a choice made from a text
        // belongs to the select action's parent.
        QCOMPARE(select.action(1)->parent(), &select);
        QCOMPARE(select.action(0)->parent(), &owner);
        QCOMPARE(select.items(), QStringList({QStringLiteral("One"), QString(), QStringLiteral("Two")}));
        QCOMPARE(select.currentItem(), -1);
        QVERIFY(select.isEnabled());
        // Lookup by text is case-sensitive unless told otherwise, and ignores the accelerator mark
        // in the texts. No match and an index outside the rows both give null.
        QCOMPARE(select.action(QStringLiteral("two"), Qt::CaseInsensitive), select.action(2));
        QCOMPARE(select.action(QStringLiteral("two")), nullptr);
        QCOMPARE(select.action(3), nullptr);
        QCOMPARE(select.action(-1), nullptr);
    }

    void emptyItemsKeepEditableEnabled_data()
    {
        QTest::addColumn<bool>("editable");
        QTest::newRow("plain") << false;
        QTest::newRow("editable") << true;
    }
    // Two ways to empty the list differ. setItems({}) leaves an editable action enabled, as its
    // combo box can still take a typed choice, while removeAllActions() disables it in both rows.
    // Adding "b" in between enables the action again, so the last check starts from a known state.
    void emptyItemsKeepEditableEnabled()
    {
        QFETCH(bool, editable);
        VexoSelectAction select;
        select.setEditable(editable);
        select.setItems({QStringLiteral("a")});
        select.setItems({});
        QCOMPARE(select.isEnabled(), editable);
        select.addAction(QStringLiteral("b"));
        QVERIFY(select.isEnabled());
        select.removeAllActions();
        QVERIFY(!select.isEnabled());
    }

    // The second column is the text as the user reads it. One ampersand before a letter or digit
    // is an accelerator mark and vanishes, a doubled one stands for a single ampersand, and one
    // before a space or at the end of the text stays as it is.
    void triggeringReportsActionIndexText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("reported");
        QTest::newRow("accelerator") << "&Open" << "Open";
        QTest::newRow("doubled") << "Salt && Pepper" << "Salt & Pepper";
        QTest::newRow("before a space") << "Fish & Chips" << "Fish & Chips";
        QTest::newRow("before a digit") << "&1st" << "1st";
        QTest::newRow("before a non-ASCII letter") << "&Ärger" << "Ärger";
        QTest::newRow("at the end") << "Rock &" << "Rock &";
    }
    // The tested text sits in the middle row, so index 1 cannot be mistaken for a first or last
    // row. For "&Open" the record reads "action:&Open", "index:1", "text:Open": the action keeps
    // its raw text, while the text signal and currentText() carry the stripped one. No widget
    // exists here, so the signals do not depend on a combo box.
    void triggeringReportsActionIndexText()
    {
        QFETCH(QString, text);
        QFETCH(QString, reported);
        VexoSelectAction select;
        select.setItems({QStringLiteral("First"), text, QStringLiteral("Last")});
        Choices choices(&select);
        select.action(1)->trigger();
        QCOMPARE(choices.seen, QStringList({QStringLiteral("action:") + text, QStringLiteral("index:1"),
                                            QStringLiteral("text:") + reported}));
        QCOMPARE(select.currentItem(), 1);
        QCOMPARE(select.currentText(), reported);
        QCOMPARE(select.currentAction(), select.action(1));
        // Read by name through the meta-object, which checks the declared property besides the
        // getter.
        QCOMPARE(select.property("currentItem").toInt(), 1);
    }

    // An index out of range, -1 and an unknown text are refused with false and leave row 1
    // current. A null action also returns false, yet it clears the choice, so false alone does not
    // mean that nothing changed.
    void currentChoiceIsKeptOnBadInput()
    {
        QObject owner;
        VexoSelectAction select(&owner);
        select.setItems({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
        QVERIFY(select.setCurrentItem(1));
        QVERIFY(!select.setCurrentItem(5));
        QVERIFY(!select.setCurrentItem(-1));
        QVERIFY(!select.setCurrentAction(QStringLiteral("d")));
        QCOMPARE(select.currentItem(), 1);

        QAction foreign(QStringLiteral("foreign"));
        // The expected message has to be announced before the call that prints it. Qt Test fails
        // the function if an announced message does not turn up, so the warning itself is part of
        // what is checked.
        QTest::ignoreMessage(QtWarningMsg, "Action does not belong to group: \"foreign\"");
        QVERIFY(!select.setCurrentAction(&foreign));
        // A disabled choice cannot be made current, and the refusal leaves the earlier choice
        // standing.
        select.action(2)->setEnabled(false);
        QTest::ignoreMessage(QtWarningMsg, "Action does not have the correct properties to be current: \"c\"");
        QVERIFY(!select.setCurrentItem(2));
        QCOMPARE(select.currentItem(), 1);

        QVERIFY(select.setCurrentAction(QStringLiteral("A"), Qt::CaseInsensitive));
        QCOMPARE(select.currentItem(), 0);
        QVERIFY(!select.setCurrentAction(nullptr));
        QCOMPARE(select.currentItem(), -1);
        QCOMPARE(select.currentText(), QString());
    }

    // The checked state of a checkable select action and its choice move together: choosing a row
    // checks the action, unchecking it drops the choice to -1, and choosing by code checks it
    // again.
    void checkableSelectActionFollowsItsChoice()
    {
        VexoSelectAction select;
        select.setCheckable(true);
        select.setItems({QStringLiteral("a"), QStringLiteral("b")});
        select.action(1)->trigger();
        QVERIFY(select.isChecked());
        select.setChecked(false);
        QCOMPARE(select.currentItem(), -1);
        QVERIFY(select.setCurrentItem(0));
        QVERIFY(select.isChecked());
    }

    void insertActionKeepsOneOrder()
    {
        ToolBarWindow tools;
        VexoSelectAction select;
        select.setItems({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
        tools.toolBar->addAction(&select);
        auto *before = qobject_cast<QComboBox *>(tools.toolBar->widgetForAction(&select));
        QVERIFY(before);

        QAction inserted(QStringLiteral("new"));
        inserted.setCheckable(true);
        // Inserting before row 1 turns a, b, c into a, new, b, c. The action's list, the combo box
        // that already exists and the menu must all show that order, or an index would mean
        // different choices in different places.
        select.insertAction(select.action(1), &inserted);
        const QStringList order = {QStringLiteral("a"), QStringLiteral("new"), QStringLiteral("b"), QStringLiteral("c")};
        QCOMPARE(select.items(), order);
        QCOMPARE(comboTexts(before), order);
        QCOMPARE(menuTexts(select.menu()), order);

        // This combo box is built after the insertion, so it is filled from the current list
        // instead of being updated step by step.
        QToolBar later;
        later.addAction(&select);
        QCOMPARE(comboTexts(qobject_cast<QComboBox *>(later.widgetForAction(&select))), order);

        Choices choices(&select);
        // Row 2 is "b", which was row 1 before the insertion; the reported index must follow the
        // new order.
        select.action(2)->trigger();
        QCOMPARE(choices.seen.at(1), QStringLiteral("index:2"));
        QCOMPARE(select.currentItem(), 2);
        QCOMPARE(before->currentIndex(), 2);

        // Moving a choice that is listed already keeps one entry of it.
        select.insertAction(select.action(0), &inserted);
        // Moving "new" to the front turns a, new, b, c into new, a, b, c, so the count stays at 4.
        QCOMPARE(select.items().count(), 4);
        QCOMPARE(comboTexts(before).constFirst(), QStringLiteral("new"));
        // The removed action is handed back alive, as it has to be for an object that lives on
        // this function's stack.
        QCOMPARE(select.removeAction(&inserted), &inserted);
        QCOMPARE(comboTexts(before), QStringList({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}));
    }

    void comboBoxMirrorsTheChoices()
    {
        ToolBarWindow tools;
        VexoSelectAction select;
        select.setToolTip(QStringLiteral("Pick one"));
        select.setItems({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
        // The current row, the width and the tool tip are set before any combo box exists, so they
        // must be applied when the tool bar gets its widget. The second tool tip below checks the
        // update of an existing one.
        select.setCurrentItem(2);
        select.setComboWidth(120);
        tools.toolBar->addAction(&select);
        auto *combo = qobject_cast<QComboBox *>(tools.toolBar->widgetForAction(&select));
        QVERIFY(combo);
        QCOMPARE(combo->currentIndex(), 2);
        QCOMPARE(combo->maximumWidth(), 120);
        QCOMPARE(combo->toolTip(), QStringLiteral("Pick one"));
        select.setToolTip(QStringLiteral("Pick another"));
        QCOMPARE(combo->toolTip(), QStringLiteral("Pick another"));

        Choices choices(&select);
        // A row changed in the combo box, even by code, counts as a choice and is reported once
        // through the action.
        combo->setCurrentIndex(0);
        QCOMPARE(choices.seen, QStringList({QStringLiteral("action:a"), QStringLiteral("index:0"), QStringLiteral("text:a")}));
        QCOMPARE(select.currentItem(), 0);

        select.setCurrentItem(1);
        QCOMPARE(combo->currentIndex(), 1);
        // Renaming the current row must change its text in place: removing and adding the entry
        // again could move the combo box to another row.
        select.changeItem(1, QStringLiteral("&bee"));
        QCOMPARE(combo->itemText(1), QStringLiteral("bee"));
        QCOMPARE(combo->currentIndex(), 1);

        select.action(2)->setEnabled(false);
        // The enabled state of a row lives in the combo box's item model, so each combo box has
        // its own copy to keep up to date. The second one is made after the choice was disabled
        // and must start with row 2 disabled.
        auto *model = qobject_cast<QStandardItemModel *>(combo->model());
        QVERIFY(!model->item(2)->isEnabled());
        QVERIFY(model->item(1)->isEnabled());
        QToolBar later;
        later.addAction(&select);
        auto *laterCombo = qobject_cast<QComboBox *>(later.widgetForAction(&select));
        QVERIFY(!qobject_cast<QStandardItemModel *>(laterCombo->model())->item(2)->isEnabled());

        select.setMaxComboViewCount(4);
        QCOMPARE(combo->maxVisibleItems(), 4);
        // A negative count brings back 10, the default of QComboBox.
        select.setMaxComboViewCount(-1);
        QCOMPARE(combo->maxVisibleItems(), 10);

        select.removeAllActions();
        QVERIFY(!combo->isEnabled());
        QCOMPARE(combo->count(), 0);
    }

    void editableComboAddsTypedChoice()
    {
        ToolBarWindow tools;
        VexoSelectAction select;
        select.setEditable(true);
        select.setItems({QStringLiteral("a"), QStringLiteral("b")});
        tools.toolBar->addAction(&select);
        tools.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tools.window));
        auto *combo = qobject_cast<QComboBox *>(tools.toolBar->widgetForAction(&select));
        QVERIFY(combo->isEditable());
        Choices choices(&select);
        // Selecting the text first makes the typed keys replace whatever the line edit shows.
        combo->lineEdit()->selectAll();
        QTest::keyClicks(combo->lineEdit(), QStringLiteral("typed"));
        QTest::keyClick(combo->lineEdit(), Qt::Key_Return);
        // The typed text is appended, so its index is the old count, 2. The record holds one set
        // of three signals: adding the row and then making it current must not report the choice
        // twice.
        QCOMPARE(choices.seen, QStringList({QStringLiteral("action:typed"), QStringLiteral("index:2"),
                                            QStringLiteral("text:typed")}));
        QCOMPARE(select.items(), QStringList({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("typed")}));
        QCOMPARE(select.currentText(), QStringLiteral("typed"));
        QCOMPARE(comboTexts(combo), select.items());
        QCOMPARE(combo->currentIndex(), 2);

        // A typed text that is listed chooses that choice instead of adding one.
        choices.seen.clear();
        // Without the selection the letter would join the "typed" already shown, and Return would
        // add a fourth choice.
        combo->lineEdit()->selectAll();
        QTest::keyClicks(combo->lineEdit(), QStringLiteral("a"));
        QTest::keyClick(combo->lineEdit(), Qt::Key_Return);
        QCOMPARE(choices.seen, QStringList({QStringLiteral("action:a"), QStringLiteral("index:0"), QStringLiteral("text:a")}));
        QCOMPARE(select.items().count(), 3);
        tools.window.hide();
    }

    void focusOutResetsEditedText_data()
    {
        QTest::addColumn<Qt::FocusReason>("reason");
        QTest::addColumn<bool>("reset");
        QTest::newRow("tab") << Qt::TabFocusReason << true;
        QTest::newRow("mouse") << Qt::MouseFocusReason << true;
        QTest::newRow("pop-up") << Qt::PopupFocusReason << false;
        QTest::newRow("window") << Qt::ActiveWindowFocusReason << false;
        QTest::newRow("other") << Qt::OtherFocusReason << false;
    }
    // Half-typed text is dropped for the current choice when the user moves on by Tab or mouse,
    // and kept when a pop-up opens or the window loses activation, as the user may come back to
    // finish. Row "tab" ends with "b", the choice in row 1, and row "pop-up" still shows "half
    // typed".
    void focusOutResetsEditedText()
    {
        QFETCH(Qt::FocusReason, reason);
        QFETCH(bool, reset);
        QToolBar toolBar;
        VexoSelectAction select;
        select.setEditable(true);
        select.setItems({QStringLiteral("a"), QStringLiteral("b")});
        select.setCurrentItem(1);
        toolBar.addAction(&select);
        auto *combo = qobject_cast<QComboBox *>(toolBar.widgetForAction(&select));
        combo->setEditText(QStringLiteral("half typed"));
        // Sending the event straight to the combo box gives full control of the reason and needs
        // neither a shown window nor real focus.
        QFocusEvent focusOut(QEvent::FocusOut, reason);
        QApplication::sendEvent(combo, &focusOut);
        QCOMPARE(combo->currentText(), reset ? QStringLiteral("b") : QStringLiteral("half typed"));
    }

    void menuModeMakesToolButton()
    {
        ToolBarWindow tools;
        VexoSelectAction select(QStringLiteral("Choose"), nullptr);
        select.setToolBarMode(VexoSelectAction::MenuMode);
        select.setToolButtonPopupMode(QToolButton::MenuButtonPopup);
        select.setItems({QStringLiteral("a"), QStringLiteral("b")});
        tools.toolBar->addAction(&select);
        auto *button = qobject_cast<QToolButton *>(tools.toolBar->widgetForAction(&select));
        QVERIFY(button);
        QCOMPARE(button->popupMode(), QToolButton::MenuButtonPopup);
        QCOMPARE(button->defaultAction(), &select);
        // The choices are listed as actions of the button itself, beside its default action, which
        // is left out of the comparison. The same check after addAction() shows that an existing
        // button is updated.
        QCOMPARE(menuTexts(button, &select), select.items());
        select.addAction(QStringLiteral("c"));
        QCOMPARE(menuTexts(button, &select), select.items());
        select.removeAllActions();
        QVERIFY(!button->isEnabled());
        // In MenuMode only a tool bar gets a widget.
        QWidget plain;
        plain.addAction(&select);
        QVERIFY(plain.findChildren<QWidget *>().isEmpty());
    }

    void menuShowsSubMenu()
    {
        VexoSelectAction select(QStringLiteral("Choose"), nullptr);
        select.setItems({QStringLiteral("a"), QStringLiteral("b")});
        QMenu menu;
        menu.addAction(&select);
        QVERIFY(menu.findChildren<QComboBox *>().isEmpty());
        QCOMPARE(menuTexts(select.menu()), select.items());
        Choices choices(&select);
        // The entries of the menu run the same path as a choice made elsewhere: triggering the
        // second one reports "text:b" and leaves it checked.
        select.menu()->actions().at(1)->trigger();
        QCOMPARE(choices.seen.at(2), QStringLiteral("text:b"));
        QVERIFY(select.menu()->actions().at(1)->isChecked());
    }

    void disabledAcceleratorsShowAmpersands()
    {
        VexoSelectAction select;
        select.setMenuAccelsEnabled(false);
        select.setItems({QStringLiteral("a")});
        select.changeItem(0, QStringLiteral("Salt &Pepper"));
        // With accelerators off an ampersand is plain text, so it is stored doubled for display:
        // "Salt &Pepper" becomes "Salt &&Pepper", and items() turns it back.
        QCOMPARE(select.action(0)->text(), QStringLiteral("Salt &&Pepper"));
        QCOMPARE(select.items(), QStringList({QStringLiteral("Salt &Pepper")}));
        QTest::ignoreMessage(QtWarningMsg, "VexoSelectAction::changeItem Index out of scope");
        // With one choice the only valid index is 0; 1 is refused with the warning.
        select.changeItem(1, QStringLiteral("x"));
    }

    void clearDeletesChoicesLater()
    {
        VexoSelectAction select;
        select.setItems({QStringLiteral("a"), QStringLiteral("b")});
        // clear() empties the list and the group at once, but the choices themselves die later in
        // the event loop. The check that the first one is still alive must therefore come before
        // anything that runs the loop, and QTRY_VERIFY then runs it until the pointer turns null.
        QPointer<QAction> first = select.action(0);
        select.clear();
        QVERIFY(select.actions().isEmpty());
        QVERIFY(select.selectableActionGroup()->actions().isEmpty());
        QVERIFY(first);
        QTRY_VERIFY(!first);
    }

    void deletionInAnyOrder_data()
    {
        QTest::addColumn<int>("first");
        QTest::newRow("action first") << 0;
        QTest::newRow("tool bar first") << 1;
        QTest::newRow("choice first") << 2;
    }
    void deletionInAnyOrder()
    {
        QFETCH(int, first);
        auto *window = new QMainWindow;
        QToolBar *toolBar = window->addToolBar(QStringLiteral("tools"));
        QPointer<VexoSelectAction> select = new VexoSelectAction(window);
        select->setEditable(true);
        select->setItems({QStringLiteral("a"), QStringLiteral("b")});
        select->setCurrentItem(0);
        toolBar->addAction(select);
        auto *menuSelect = new VexoSelectAction(window);
        menuSelect->setToolBarMode(VexoSelectAction::MenuMode);
        menuSelect->setItems({QStringLiteral("a")});
        toolBar->addAction(menuSelect);
        window->show();
        QPointer<QComboBox> combo = qobject_cast<QComboBox *>(toolBar->widgetForAction(select));
        // The combo box is asked to take the focus, so that deletion also covers the focus
        // handling of an editable combo box.
        combo->setFocus();
        if (first == 0) {
            // Deleting an action must take its widget out of the living tool bar.
            delete select.data();
            delete menuSelect;
            QVERIFY(!combo);
        } else if (first == 1) {
            delete toolBar;
            QVERIFY(!combo);
            // The combo box and the button are gone with the tool bar. Adding a choice now would
            // touch dead widgets if the actions still kept them.
            select->addAction(QStringLiteral("c"));
            menuSelect->addAction(QStringLiteral("c"));
            QCOMPARE(select->items().count(), 3);
        } else {
            // The deleted choice is the current one. It must leave the list and the combo box by
            // itself, and "b" must not become current in its place.
            delete select->action(0);
            QCOMPARE(select->items(), QStringList({QStringLiteral("b")}));
            QCOMPARE(combo->count(), 1);
            QCOMPARE(select->currentItem(), -1);
        }
        // The actions and the tool bar are children of the window, so what the chosen branch left
        // alive dies here.
        delete window;
    }
};

VEXO_TEST_MAIN(VexoSelectActionTest)
#include "vexoselectactiontest.moc"
