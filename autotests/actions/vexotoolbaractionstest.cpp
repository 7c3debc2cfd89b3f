/*
 * Tests a family of tool bar actions: a menu that drops down from a button, a button with an
 * optional pop-up, a text label that can lead to a buddy field, and a stretching spacer. A tool
 * bar gets its own widget for an action, so the tests add one action to one or two bars, fetch the
 * widgets through widgetForAction() and check that later changes reach them. Windows are shown
 * where focus, geometry or painting need a finished layout. Two further tests tear everything down
 * in different orders and check the painted colours.
 */
#include "vexotestsupport.h"

#include <VexoActionMenu>
#include <VexoToolBarLabelAction>
#include <VexoToolBarPopupAction>
#include <VexoToolBarSpacerAction>

#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QPointer>
#include <QSignalSpy>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidgetAction>

#include <memory>

namespace
{
// A widget action like an application's search field, for the label's buddy.
class LineEditAction : public QWidgetAction
{
public:
    using QWidgetAction::QWidgetAction;

protected:
    // Called for each container the action is added to, so each tool bar has its own line edit,
    // owned by the given parent.
    QWidget *createWidget(QWidget *parent) override { return new QLineEdit(parent); }
};
}

class VexoToolBarActionsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { VexoTest::dropOffscreenPlatformNotes(); }
    void cleanup() { QVERIFY(VexoTest::visibleTopLevelWidgets().isEmpty()); }

    void actionMenuIsSubMenuAndDropDownButton();
    void toolButtonsFollowTheirToolBar();
    void popupModeReachesExistingButtons_data();
    void popupModeReachesExistingButtons();
    void labelPerToolBarFollowsTheText();
    void labelsLeadToTheBuddyInTheirToolBar();
    void spacerPushesTheRestToTheFarEnd_data();
    void spacerPushesTheRestToTheFarEnd();
    void deletionInAnyOrder_data();
    void deletionInAnyOrder();
    void paintingFollowsThePalette_data();
    void paintingFollowsThePalette();
};

void VexoToolBarActionsTest::actionMenuIsSubMenuAndDropDownButton()
{
    VexoActionMenu actionMenu(QStringLiteral("&View"), nullptr);
    QAction first(QStringLiteral("First"), nullptr);
    QAction second(QStringLiteral("Second"), nullptr);
    actionMenu.addAction(&second);
    // Inserted before the second entry, so the order is first, second although they were added the
    // other way round.
    actionMenu.insertAction(&second, &first);
    QAction *separator = actionMenu.addSeparator();
    QCOMPARE(actionMenu.menu()->actions(), (QList<QAction *>{&first, &second, separator}));
    QVERIFY(separator->isSeparator());
    // The separator belongs to the action menu. The other entries stay with their caller, here
    // this function's stack, so removeAction() must not delete them.
    QCOMPARE(separator->parent(), &actionMenu);
    actionMenu.removeAction(&first);
    QCOMPARE(actionMenu.menu()->actions(), (QList<QAction *>{&second, separator}));
    QCOMPARE(actionMenu.property("isShortcutConfigurable").toBool(), false);

    QMenu menu;
    menu.addAction(&actionMenu);
    QCOMPARE(menu.actions(), QList<QAction *>{&actionMenu});

    QToolBar toolBar;
    toolBar.addAction(&actionMenu);
    auto *button = qobject_cast<QToolButton *>(toolBar.widgetForAction(&actionMenu));
    QVERIFY(button);
    QVERIFY(button->autoRaise());
    QCOMPARE(button->popupMode(), QToolButton::DelayedPopup);
    QCOMPARE(button->focusPolicy(), Qt::NoFocus);
    // The drop-down is the action's own menu.
    QPointer<QWidget> shown;
    // showMenu() does not return until the menu is closed, so the timer has to be set before the
    // call. It fires inside the menu's own event loop, notes which pop-up is open and closes it;
    // without it the test would hang.
    QTimer::singleShot(0, &toolBar, [&shown] {
        shown = QApplication::activePopupWidget();
        if (shown) {
            shown->close();
        }
    });
    button->showMenu();
    QCOMPARE(shown.data(), actionMenu.menu());

    // For this action a new popup mode counts for buttons made afterwards: the second tool bar
    // gets InstantPopup, while the first button keeps DelayedPopup. VexoToolBarPopupAction, tested
    // below, updates its existing buttons instead.
    actionMenu.setPopupMode(QToolButton::InstantPopup);
    QToolBar secondToolBar;
    secondToolBar.addAction(&actionMenu);
    auto *secondButton = qobject_cast<QToolButton *>(secondToolBar.widgetForAction(&actionMenu));
    QCOMPARE(secondButton->popupMode(), QToolButton::InstantPopup);
    QCOMPARE(button->popupMode(), QToolButton::DelayedPopup);
}

void VexoToolBarActionsTest::toolButtonsFollowTheirToolBar()
{
    VexoActionMenu actionMenu(QStringLiteral("&Go"), nullptr);
    VexoToolBarPopupAction popup(QIcon(), QStringLiteral("&Back"), nullptr);
    QToolBar toolBar;
    toolBar.addAction(&actionMenu);
    toolBar.addAction(&popup);
    QSignalSpy reported(&toolBar, &QToolBar::actionTriggered);

    // The buttons exist already, so they must follow the tool bar's later changes, not just copy
    // its size and style when they are made.
    toolBar.setIconSize(QSize(40, 40));
    toolBar.setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    for (QAction *action : {static_cast<QAction *>(&actionMenu), static_cast<QAction *>(&popup)}) {
        auto *button = qobject_cast<QToolButton *>(toolBar.widgetForAction(action));
        QVERIFY(button);
        QCOMPARE(button->iconSize(), QSize(40, 40));
        QCOMPARE(button->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
        button->click();
        QCOMPARE(reported.count(), 1);
        // Taking the entry out empties the spy, so the count of 1 holds for the next button as
        // well. A click must be reported once, with the action itself and not one of its menu's
        // entries.
        QCOMPARE(reported.takeFirst().first().value<QAction *>(), action);
    }
}

// The modes travel as int because the action and QToolButton use different enums. NoPopup has no
// counterpart in QToolButton: it shows as a button without a menu, whose own mode reads
// InstantPopup.
void VexoToolBarActionsTest::popupModeReachesExistingButtons_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("hasMenu");
    QTest::addColumn<int>("buttonMode");
    QTest::newRow("none") << int(VexoToolBarPopupAction::NoPopup) << false << int(QToolButton::InstantPopup);
    QTest::newRow("delayed") << int(VexoToolBarPopupAction::DelayedPopup) << true << int(QToolButton::DelayedPopup);
    QTest::newRow("instant") << int(VexoToolBarPopupAction::InstantPopup) << true << int(QToolButton::InstantPopup);
}

void VexoToolBarActionsTest::popupModeReachesExistingButtons()
{
    QFETCH(int, mode);
    QFETCH(bool, hasMenu);
    QFETCH(int, buttonMode);
    VexoToolBarPopupAction action(QIcon(), QStringLiteral("&Back"), nullptr);
    // menu() stays null even though the action has a pop-up, which is reached through popupMenu().
    QVERIFY(!action.menu());
    QCOMPARE(action.popupMode(), VexoToolBarPopupAction::MenuButtonPopup);
    QToolBar first;
    QToolBar second;
    first.addAction(&action);
    second.addAction(&action);
    auto *firstButton = qobject_cast<QToolButton *>(first.widgetForAction(&action));
    QCOMPARE(firstButton->menu(), action.popupMenu());
    QCOMPARE(firstButton->popupMode(), QToolButton::MenuButtonPopup);

    action.setPopupMode(VexoToolBarPopupAction::PopupMode(mode));
    // Both tool bars had their buttons before the mode changed, so the change must reach each of
    // them, and the menu must be taken off for NoPopup.
    for (QToolBar *toolBar : {&first, &second}) {
        auto *button = qobject_cast<QToolButton *>(toolBar->widgetForAction(&action));
        QCOMPARE(button->menu(), hasMenu ? action.popupMenu() : nullptr);
        QCOMPARE(int(button->popupMode()), buttonMode);
    }
    QTest::ignoreMessage(QtWarningMsg, "VexoToolBarPopupAction::setPopupMode: no such mode: 7");
    // A value outside the enum is refused with the warning, and the mode of the current row stays
    // in force.
    action.setPopupMode(VexoToolBarPopupAction::PopupMode(7));
    QCOMPARE(int(action.popupMode()), mode);
    // Back to the default brings the menu back as well.
    action.setPopupMode(VexoToolBarPopupAction::MenuButtonPopup);
    QCOMPARE(firstButton->menu(), action.popupMenu());
    QCOMPARE(firstButton->popupMode(), QToolButton::MenuButtonPopup);
}

void VexoToolBarActionsTest::labelPerToolBarFollowsTheText()
{
    VexoToolBarLabelAction action(QStringLiteral("Zoom:"), nullptr);
    QToolBar first;
    QToolBar second;
    first.addAction(&action);
    second.addAction(&action);
    auto *firstLabel = qobject_cast<QLabel *>(first.widgetForAction(&action));
    auto *secondLabel = qobject_cast<QLabel *>(second.widgetForAction(&action));
    QVERIFY(firstLabel);
    QVERIFY(secondLabel);
    // A widget can sit in just one parent, so the two tool bars need separate labels that both
    // follow the action's text.
    QVERIFY(firstLabel != secondLabel);
    QCOMPARE(firstLabel->parentWidget(), &first);
    QCOMPARE(secondLabel->parentWidget(), &second);
    QCOMPARE(firstLabel->text(), QStringLiteral("Zoom:"));

    QSignalSpy textChanged(&action, &VexoToolBarLabelAction::textChanged);
    action.setText(QStringLiteral("Scale:"));
    QCOMPARE(textChanged.count(), 1);
    QCOMPARE(textChanged.first().first().toString(), QStringLiteral("Scale:"));
    QCOMPARE(firstLabel->text(), QStringLiteral("Scale:"));
    QCOMPARE(secondLabel->text(), QStringLiteral("Scale:"));
    // A new tool tip also makes QAction report a change, but the text is the same, so
    // textChanged() must stay at one.
    action.setToolTip(QStringLiteral("Only the tool tip"));
    QCOMPARE(textChanged.count(), 1);
}

void VexoToolBarActionsTest::labelsLeadToTheBuddyInTheirToolBar()
{
    // Held by pointer because the buddy has to die before the label that refers to it, further
    // down.
    auto search = std::make_unique<LineEditAction>(nullptr);
    VexoToolBarLabelAction label(search.get(), QStringLiteral("&Find:"), nullptr);
    QCOMPARE(label.buddy(), search.get());

    QMainWindow window;
    QToolBar *first = window.addToolBar(QStringLiteral("first"));
    QToolBar *second = window.addToolBar(QStringLiteral("second"));
    // Here the buddy's field is in the tool bar before the label, so it can be found as soon as
    // the label is made.
    first->addAction(search.get());
    first->addAction(&label);
    // In the second tool bar the buddy comes after the label: found when the label is polished.
    second->addAction(&label);
    second->addAction(search.get());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    auto *firstLabel = qobject_cast<QLabel *>(first->widgetForAction(&label));
    auto *secondLabel = qobject_cast<QLabel *>(second->widgetForAction(&label));
    QCOMPARE(firstLabel->buddy(), first->widgetForAction(search.get()));
    // The label leads to the field in its own tool bar, not to the one in the first. This link may
    // be made later, so the check waits for it.
    QTRY_COMPARE(secondLabel->buddy(), second->widgetForAction(search.get()));

    // The mnemonic moves the focus to the field beside the label.
    QTest::keyClick(&window, Qt::Key_F, Qt::AltModifier);
    // Both tool bars have a label with the same mnemonic, so the field in either one is accepted.
    QVERIFY(QApplication::focusWidget() == first->widgetForAction(search.get())
            || QApplication::focusWidget() == second->widgetForAction(search.get()));

    // The label must notice that its buddy is gone and return null, and clearing the buddy after
    // that must still work.
    search.reset();
    QVERIFY(!label.buddy());
    label.setBuddy(nullptr);
}

void VexoToolBarActionsTest::spacerPushesTheRestToTheFarEnd_data()
{
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::addColumn<Qt::Orientation>("orientation");
    QTest::newRow("left to right") << Qt::LeftToRight << Qt::Horizontal;
    QTest::newRow("right to left") << Qt::RightToLeft << Qt::Horizontal;
    QTest::newRow("vertical") << Qt::LeftToRight << Qt::Vertical;
}

void VexoToolBarActionsTest::spacerPushesTheRestToTheFarEnd()
{
    QFETCH(Qt::LayoutDirection, direction);
    QFETCH(Qt::Orientation, orientation);
    QWidget window;
    window.setLayoutDirection(direction);
    auto *layout = new QVBoxLayout(&window);
    auto *toolBar = new QToolBar;
    toolBar->setOrientation(orientation);
    layout->addWidget(toolBar);
    QAction *start = toolBar->addAction(QStringLiteral("Start"));
    // Made as a child of the tool bar, so it is destroyed with it.
    auto *spacer = new VexoToolBarSpacerAction(toolBar);
    toolBar->addAction(spacer);
    QAction *end = toolBar->addAction(QStringLiteral("End"));
    // Far more room than two buttons need in either orientation, so the spacer has space to take
    // up.
    window.resize(600, 600);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // The rectangles of the widgets and of the bar are all in the tool bar's coordinates and can
    // be compared directly.
    const QRect bar = toolBar->contentsRect();
    const QRect startRect = toolBar->widgetForAction(start)->geometry();
    const QRect endRect = toolBar->widgetForAction(end)->geometry();
    const QRect gap = toolBar->widgetForAction(spacer)->geometry();
    if (orientation == Qt::Vertical) {
        QVERIFY2(bar.bottom() - endRect.bottom() < 16, qPrintable(QString::number(endRect.bottom())));
        QVERIFY(gap.height() > bar.height() / 2);
    } else if (direction == Qt::LeftToRight) {
        // In a bar 580 pixels wide the start button must begin before 145, the end button must
        // finish less than 16 pixels from the right edge, and the gap must be wider than 290.
        QVERIFY(startRect.left() < bar.width() / 4);
        QVERIFY2(bar.right() - endRect.right() < 16, qPrintable(QString::number(endRect.right())));
        QVERIFY(gap.width() > bar.width() / 2);
    } else {
        // Mirrored: the start button ends beyond three quarters of the width, 435 of 580, and the
        // end button begins near the left edge.
        QVERIFY(startRect.right() > bar.width() * 3 / 4);
        QVERIFY2(endRect.left() - bar.left() < 16, qPrintable(QString::number(endRect.left())));
    }
}

void VexoToolBarActionsTest::deletionInAnyOrder_data()
{
    QTest::addColumn<int>("order");
    QTest::newRow("tool bars first") << 0;
    QTest::newRow("actions first") << 1;
    QTest::newRow("menus first") << 2;
}

// Every action of the family in two tool bars and a menu, then torn down in one of three orders; the
// sanitizer build catches what a plain run would not.
void VexoToolBarActionsTest::deletionInAnyOrder()
{
    QFETCH(int, order);
    auto first = std::make_unique<QToolBar>();
    auto second = std::make_unique<QToolBar>();
    auto menu = std::make_unique<QMenu>();
    auto buddy = std::make_unique<LineEditAction>(nullptr);
    // Guarded pointers turn null when an action dies, so deleting the whole list stays harmless
    // even for one that is gone already.
    QList<QPointer<QAction>> actions{
        new VexoActionMenu(QStringLiteral("&Menu"), nullptr),
        new VexoToolBarPopupAction(QIcon(), QStringLiteral("&Back"), nullptr),
        new VexoToolBarLabelAction(buddy.get(), QStringLiteral("&Label"), nullptr),
        new VexoToolBarSpacerAction(nullptr),
    };
    // The casts rely on the order of the list above: the action menu is at 0 and the pop-up action
    // at 1.
    auto *actionMenu = static_cast<VexoActionMenu *>(actions.at(0).data());
    auto *popup = static_cast<VexoToolBarPopupAction *>(actions.at(1).data());
    // One entry sits in two menus and is owned by neither, so the menus must let go of it without
    // deleting it.
    QAction entry(QStringLiteral("Entry"), nullptr);
    actionMenu->addAction(&entry);
    popup->popupMenu()->addAction(&entry);
    for (QWidget *container : {static_cast<QWidget *>(first.get()), static_cast<QWidget *>(second.get())}) {
        container->addAction(buddy.get());
        for (QAction *action : std::as_const(actions)) {
            container->addAction(action);
        }
    }
    menu->addAction(actionMenu);
    menu->addAction(popup);

    switch (order) {
    case 0:
        // The widgets die with their containers while the actions live on, so the actions must not
        // keep them for their own deletion.
        first.reset();
        second.reset();
        menu.reset();
        qDeleteAll(actions);
        break;
    case 1:
        qDeleteAll(actions);
        // Deleted actions leave the tool bars on their own, so just the buddy, which is held apart
        // from the list, remains.
        QCOMPARE(first->actions(), QList<QAction *>{buddy.get()});
        menu.reset();
        break;
    case 2:
        // The menu is deleted from under its action, which must then return null for it. Next one
        // tool bar goes while the other still shows buttons of the same actions, and the actions
        // follow.
        delete actionMenu->menu();
        QVERIFY(!actionMenu->menu());
        menu.reset();
        second.reset();
        qDeleteAll(actions);
        break;
    }
    // Resetting the first tool bar is a no-op in the order that has already destroyed it; in the
    // other two it is still there when the buddy goes.
    buddy.reset();
    first.reset();
}

void VexoToolBarActionsTest::paintingFollowsThePalette_data()
{
    QTest::addColumn<QPalette>("palette");
    QTest::newRow("light") << VexoTest::lightPalette();
    QTest::newRow("dark") << VexoTest::darkPalette();
}

// The labels and buttons are the style's, painted in the palette's colours: text in the window text
// colour on the window colour, so a dark palette shows light text.
void VexoToolBarActionsTest::paintingFollowsThePalette()
{
    QFETCH(QPalette, palette);
    QWidget window;
    // The tool bar and its widgets have no palette of their own, so they take the window's
    // colours, even if they are made later.
    window.setPalette(palette);
    window.setAutoFillBackground(true);
    auto *layout = new QVBoxLayout(&window);
    auto *toolBar = new QToolBar;
    layout->addWidget(toolBar);
    QFont font = window.font();
    // Large bold letters leave enough solid pixels to count. In small thin text, smoothing would
    // blend most of them with the background.
    font.setPixelSize(20);
    font.setBold(true);
    toolBar->setFont(font);
    // Text only, so that the button paints its text as the label does and one check fits both.
    toolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    auto *label = new VexoToolBarLabelAction(QStringLiteral("WWWW"), toolBar);
    auto *actionMenu = new VexoActionMenu(QStringLiteral("MMMM"), toolBar);
    toolBar->addAction(label);
    toolBar->addAction(new VexoToolBarSpacerAction(toolBar));
    toolBar->addAction(actionMenu);
    window.resize(400, 80);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    for (QWidget *widget : {toolBar->widgetForAction(label), toolBar->widgetForAction(actionMenu)}) {
        const QImage image = widget->grab().toImage();
        const QColor text = palette.color(QPalette::WindowText);
        const QColor background = palette.color(QPalette::Window);
        // Both colours must be there: some pixels near the text colour, and more than a third near
        // the window colour. For an image of 80 by 30 that is more than 800 of 2400 pixels. The
        // class name in the message tells which of the two widgets failed.
        QVERIFY2(VexoTest::pixelsNear(image, text) > 20, widget->metaObject()->className());
        QVERIFY2(VexoTest::pixelsNear(image, background) > image.width() * image.height() / 3, widget->metaObject()->className());
    }
}

VEXO_TEST_MAIN(VexoToolBarActionsTest)

#include "vexotoolbaractionstest.moc"
