/*
 * Checks the message bar's animations, close button, action buttons, icon, colours and edges. A
 * fresh window is shown before each test and owns the message made by createMessage(), so
 * resetting the window also destroys the message. A style set on the message decides whether it
 * animates, which lets the tests expect either an immediate or a delayed end. Appearance is
 * checked by grabbing the widget and reading single pixels.
 */
#include "vexotestsupport.h"

#include <VexoMessageWidget>

#include <QAccessible>
#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMetaProperty>
#include <QProxyStyle>
#include <QSignalSpy>
#include <QStyleFactory>
#include <QTimeLine>
#include <QToolButton>

#include <cmath>
#include <memory>

// Switches widget animations on or off, whatever the platform's style says.
class AnimationStyle : public QProxyStyle
{
public:
    // QProxyStyle takes ownership of the Fusion style passed to it.
    explicit AnimationStyle(bool animate)
        : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
        , m_animate(animate)
    {
    }

    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        // Only this hint is answered here. The rest goes to Fusion, so sizes and drawing do not
        // depend on the platform's own style.
        if (hint == SH_Widget_Animate) {
            return m_animate;
        }
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }

private:
    bool m_animate;
};

class VexoMessageWidgetTest : public QObject
{
    Q_OBJECT

    // A shown window without a layout: the offscreen platform warns about every window whose size
    // limits a layout sets.
    std::unique_ptr<QWidget> m_window;

    // Makes a hidden message that is owned by the window. The window has no layout to size it, so
    // tests that compare with contentHeight() rely on the message setting its own height.
    VexoMessageWidget *createMessage(bool animate)
    {
        auto *message = new VexoMessageWidget(QStringLiteral("The file was saved."), m_window.get());
        message->setStyle(new AnimationStyle(animate));
        // QWidget::setStyle() does not take ownership, so the style is made a child of the message
        // and is deleted with it.
        message->style()->setParent(message);
        message->resize(400, 10);
        message->hide();
        return message;
    }

    // The height the message needs at its present width. heightForWidth() gives -1 when the height
    // does not depend on the width, as without word wrap, and the size hint is used then.
    static int contentHeight(VexoMessageWidget *message)
    {
        const int height = message->heightForWidth(message->width());
        return height == -1 ? message->sizeHint().height() : height;
    }

    // Collects the buttons whose action belongs to the message, which leaves out the close button
    // with its own action. The order is that of the child list, so tests that index the result
    // rely on the buttons being created in the order of their actions.
    static QList<QToolButton *> actionButtons(VexoMessageWidget *message)
    {
        QList<QToolButton *> result;
        const QList<QToolButton *> buttons = message->findChildren<QToolButton *>();
        for (QToolButton *button : buttons) {
            if (!button->isHidden() && message->actions().contains(button->defaultAction())) {
                result.append(button);
            }
        }
        return result;
    }

    // Recognises the button by the text of its action, so it is found while hidden too. Returns
    // null if there is none.
    static QToolButton *closeButton(VexoMessageWidget *message)
    {
        const QList<QToolButton *> buttons = message->findChildren<QToolButton *>();
        for (QToolButton *button : buttons) {
            if (button->defaultAction() && button->defaultAction()->text() == QStringLiteral("&Close")) {
                return button;
            }
        }
        return nullptr;
    }

private Q_SLOTS:
    void init()
    {
        m_window = std::make_unique<QWidget>();
        m_window->resize(500, 300);
        m_window->show();
        // Showing inside a hidden parent does not animate, so the window has to be up before a
        // test starts.
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    void cleanup()
    {
        // Deletes the window and the message in it first, so that the check below sees only
        // windows left over from elsewhere.
        m_window.reset();
        QCOMPARE(VexoTest::visibleTopLevelWidgets(), QWidgetList());
    }

    void animatedShowAndHideEndVisibleAndHidden_data()
    {
        QTest::addColumn<bool>("animate");
        QTest::addColumn<bool>("wordWrap");
        QTest::newRow("animated") << true << false;
        QTest::newRow("animated, word wrap") << true << true;
        QTest::newRow("not animated") << false << false;
    }

    // Runs one show and one hide to their ends. Without animation the same signals come at once,
    // so the retrying comparisons pass on their first try.
    void animatedShowAndHideEndVisibleAndHidden()
    {
        QFETCH(bool, animate);
        QFETCH(bool, wordWrap);
        VexoMessageWidget *message = createMessage(animate);
        message->setWordWrap(wordWrap);
        QSignalSpy shown(message, &VexoMessageWidget::showAnimationFinished);
        QSignalSpy hidden(message, &VexoMessageWidget::hideAnimationFinished);

        message->animatedShow();
        QVERIFY(message->isVisible());
        QCOMPARE(message->isShowAnimationRunning(), animate);
        // The animation has only just started here, so the message is still lower than its content
        // and the signal has not been sent.
        if (animate) {
            QVERIFY(message->height() < contentHeight(message));
            QCOMPARE(shown.size(), 0);
        }
        QTRY_COMPARE(shown.size(), 1);
        QVERIFY(!message->isShowAnimationRunning());
        QCOMPARE(message->height(), contentHeight(message));
        QVERIFY(message->height() > 0);

        message->animatedHide();
        QCOMPARE(message->isHideAnimationRunning(), animate);
        // An animated hide keeps the message visible until it ends, whereas one without animation
        // has hidden it by now.
        QCOMPARE(message->isVisible(), animate);
        QTRY_COMPARE(hidden.size(), 1);
        QVERIFY(!message->isVisible());
        QCOMPARE(shown.size(), 1);
    }

    // Starting the opposite animation finishes the running one first, including its signal, so a
    // caller waiting for that signal is not left hanging. The counts go to one shown, one hidden,
    // then two shown, and hidden stays at one.
    void oppositeAnimationEndsTheRunningOne()
    {
        VexoMessageWidget *message = createMessage(true);
        QSignalSpy shown(message, &VexoMessageWidget::showAnimationFinished);
        QSignalSpy hidden(message, &VexoMessageWidget::hideAnimationFinished);

        message->animatedShow();
        QVERIFY(message->isShowAnimationRunning());
        message->animatedHide();
        QCOMPARE(shown.size(), 1);
        QVERIFY(message->isHideAnimationRunning());
        message->animatedShow();
        QCOMPARE(hidden.size(), 1);
        QTRY_COMPARE(shown.size(), 2);
        QVERIFY(!message->isShowAnimationRunning());
        QVERIFY(message->isVisible());
        QCOMPARE(message->height(), contentHeight(message));
        QCOMPARE(hidden.size(), 1);
    }

    // Hiding a hidden message and showing a visible one still send their finished signal, and do
    // so before the call returns. Callers can therefore wait for the signal without checking the
    // state beforehand.
    void nothingToAnimateFinishesAtOnce()
    {
        VexoMessageWidget *message = createMessage(true);
        QSignalSpy shown(message, &VexoMessageWidget::showAnimationFinished);
        QSignalSpy hidden(message, &VexoMessageWidget::hideAnimationFinished);

        message->animatedHide();
        QCOMPARE(hidden.size(), 1);

        message->show();
        // A plain show() must also give the full height, not only an animated one.
        QCOMPARE(message->height(), contentHeight(message));
        message->animatedShow();
        QCOMPARE(shown.size(), 1);
        QVERIFY(!message->isShowAnimationRunning());

        // Inside a hidden parent there is nothing to see, so it just shows.
        message->hide();
        m_window->hide();
        message->animatedShow();
        QCOMPARE(shown.size(), 2);
        // The message itself counts as shown although its parent is hidden, so isHidden() is the
        // right question; isVisible() would be false here.
        QVERIFY(!message->isHidden());
        QVERIFY(!message->isShowAnimationRunning());
    }

    void closeButtonHidesTheMessage()
    {
        VexoMessageWidget *message = createMessage(true);
        message->show();
        QToolButton *close = closeButton(message);
        QVERIFY(close);
        QCOMPARE(close->toolTip(), QStringLiteral("Close message"));
        QVERIFY(close->autoRaise());
        QVERIFY(message->isCloseButtonVisible());

        QSignalSpy hidden(message, &VexoMessageWidget::hideAnimationFinished);
        QTest::mouseClick(close, Qt::LeftButton);
        // A click takes the animated way, so the message is still on its way out at this point.
        QVERIFY(message->isHideAnimationRunning());
        QTRY_COMPARE(hidden.size(), 1);
        QVERIFY(!message->isVisible());
        // The setting, not the momentary visibility: a hidden bar still offers its close button.
        QVERIFY(message->isCloseButtonVisible());

        message->setCloseButtonVisible(false);
        QVERIFY(!message->isCloseButtonVisible());
        message->show();
        // The message is shown again before this check, so the button is hidden by the setting and
        // not along with its parent.
        QVERIFY(close->isHidden());
        message->hide();
        message->setCloseButtonVisible(true);
        QVERIFY(message->isCloseButtonVisible());
    }

    // The values must differ from what a new message has, as the test expects the first write to
    // send a signal.
    void propertiesNotifyOnceWithTheFinalValue_data()
    {
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<QVariant>("value");
        QPixmap pixmap(16, 16);
        pixmap.fill(Qt::red);
        QTest::newRow("text") << QByteArray("text") << QVariant(QStringLiteral("Other text"));
        QTest::newRow("textFormat") << QByteArray("textFormat") << QVariant::fromValue(Qt::RichText);
        QTest::newRow("wordWrap") << QByteArray("wordWrap") << QVariant(true);
        QTest::newRow("closeButtonVisible") << QByteArray("closeButtonVisible") << QVariant(false);
        QTest::newRow("messageType") << QByteArray("messageType") << QVariant::fromValue(VexoMessageWidget::Error);
        QTest::newRow("icon") << QByteArray("icon") << QVariant(QIcon(pixmap));
        QTest::newRow("position") << QByteArray("position") << QVariant::fromValue(VexoMessageWidget::Header);
    }

    // Writes the property through the meta-object, as a designer or binding would. The first write
    // must send one signal with one argument, and writing the same value again must send none.
    void propertiesNotifyOnceWithTheFinalValue()
    {
        QFETCH(QByteArray, property);
        QFETCH(QVariant, value);
        VexoMessageWidget *message = createMessage(false);
        // A misspelt name gives an invalid property, which the next check catches because it has
        // no notify signal.
        const QMetaProperty meta = message->metaObject()->property(message->metaObject()->indexOfProperty(property));
        QVERIFY(meta.hasNotifySignal());
        QSignalSpy spy(message, meta.notifySignal());
        QVERIFY(meta.write(message, value));
        QCOMPARE(spy.size(), 1);
        QCOMPARE(spy.at(0).size(), 1);
        QVERIFY(meta.write(message, value));
        QCOMPARE(spy.size(), 1);
    }

    void closeButtonStandsOutInLightAndDark_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }

    void closeButtonStandsOutInLightAndDark()
    {
        QFETCH(bool, dark);
        // Set on the window before the message exists, so the message takes its colours from this
        // palette.
        m_window->setPalette(dark ? VexoTest::darkPalette() : VexoTest::lightPalette());
        VexoMessageWidget *message = createMessage(false);
        message->setMessageType(VexoMessageWidget::Error);
        message->show();
        QToolButton *close = closeButton(message);
        const QImage image = message->grab().toImage();
        // A point in the middle of the width and four pixels down serves as the background, below
        // the border and above the text.
        const QColor fill = image.pixelColor(image.width() / 2, 4);
        // The button's geometry is in the coordinates of the message, which match the pixels of
        // the image at a device pixel ratio of 1. The strongest contrast within that area has to
        // reach 3.
        const double best = VexoTest::strongestContrast(image.copy(close->geometry()), fill);
        QVERIFY2(best >= 3, qPrintable(QString::number(best)));

        // The name given to screen readers has to be the same descriptive text as the tool tip,
        // not the short "&Close" of the action.
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(close);
        QVERIFY(accessible);
        QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Close message"));
    }

    // The direction is set on the window and inherited by the message. From right to left, the
    // close button must end up in the left half with the action button to its right.
    void wrappedButtonRowFollowsTheLayoutDirection()
    {
        m_window->setLayoutDirection(Qt::RightToLeft);
        VexoMessageWidget *message = createMessage(false);
        message->setWordWrap(true);
        message->addAction(new QAction(QStringLiteral("Retry"), message));
        message->show();
        QToolButton *close = closeButton(message);
        QVERIFY(close->geometry().left() < message->width() / 2);
        QVERIFY(actionButtons(message).constFirst()->geometry().left() > close->geometry().right());
    }

    void nullActionsAreRefused()
    {
        VexoMessageWidget *message = createMessage(false);
        QTest::ignoreMessage(QtWarningMsg, "VexoMessageWidget::addAction: refusing a null action");
        // The cast picks the overload that takes an action; a bare nullptr could also match the
        // overloads that take other pointers or strings.
        message->addAction(static_cast<QAction *>(nullptr));
        QTest::ignoreMessage(QtWarningMsg, "VexoMessageWidget::removeAction: refusing a null action");
        message->removeAction(nullptr);
        QVERIFY(message->actions().isEmpty());
    }

    // The child's destroyed handler asks the message for its type during deletion, so the message
    // must let its children go before its own state is torn down.
    void childDyingWithTheWidgetStillSeesItWhole()
    {
        auto *message = new VexoMessageWidget(QStringLiteral("Saved"), m_window.get());
        message->setMessageType(VexoMessageWidget::Warning);
        // Actions the widget owns go with it, after its own buttons.
        message->addAction(new QAction(QStringLiteral("Undo"), message));
        message->show();
        // Starts at -1 so that a handler that did not run cannot pass for the expected type.
        int seen = -1;
        connect(new QObject(message), &QObject::destroyed, this, [&] {
            seen = message->messageType();
        });
        delete message;
        QCOMPARE(seen, int(VexoMessageWidget::Warning));
    }

    void actionsGetButtonsInOrder_data()
    {
        QTest::addColumn<bool>("wordWrap");
        QTest::newRow("one row") << false;
        QTest::newRow("word wrap") << true;
    }

    // Checks the order of the buttons, the tab order and both layouts, then removes the actions
    // again. Animation is off, so the geometry is final as soon as animatedShow() returns.
    void actionsGetButtonsInOrder()
    {
        QFETCH(bool, wordWrap);
        VexoMessageWidget *message = createMessage(false);
        message->setWordWrap(wordWrap);
        auto *retry = new QAction(QStringLiteral("Retry"), message);
        message->addAction(retry);
        // Qt's own overload is reachable and gives a button too.
        QAction *details = message->addAction(QStringLiteral("Details"));
        message->animatedShow();

        const QList<QToolButton *> buttons = actionButtons(message);
        QCOMPARE(buttons.size(), 2);
        QCOMPARE(buttons.at(0)->defaultAction(), retry);
        QCOMPARE(buttons.at(1)->defaultAction(), details);
        QCOMPARE(buttons.at(0)->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
        QCOMPARE(buttons.at(0)->nextInFocusChain(), buttons.at(1));
        QToolButton *close = closeButton(message);
        // The close button is flat when it stands alone and gets a frame beside action buttons.
        // The end of the test checks that it turns flat again once the actions are cleared.
        QVERIFY(!close->autoRaise());

        if (wordWrap) {
            auto *grid = qobject_cast<QGridLayout *>(message->layout());
            QVERIFY(grid);
            // With word wrap, the second grid row holds a nested row of buttons below the text.
            // Index 1 is the first action button and index 3 the close button, so one further item
            // comes before the buttons.
            auto *row = qobject_cast<QHBoxLayout *>(grid->itemAtPosition(1, 0)->layout());
            QVERIFY(row);
            QCOMPARE(row->count(), 4);
            QCOMPARE(row->itemAt(1)->widget(), buttons.at(0));
            QCOMPARE(row->itemAt(3)->widget(), close);
            QVERIFY(buttons.at(0)->geometry().top() > message->findChild<QLabel *>()->geometry().top());
        } else {
            QVERIFY(qobject_cast<QHBoxLayout *>(message->layout()));
            // In a single row the last action button must end before the close button starts.
            QVERIFY(buttons.at(1)->geometry().right() < close->geometry().left());
        }
        // Adding buttons changes the height the content needs, and the message has to have
        // followed.
        QCOMPARE(message->height(), contentHeight(message));

        message->removeAction(retry);
        QCOMPARE(actionButtons(message).size(), 1);
        message->clearActions();
        QVERIFY(actionButtons(message).isEmpty());
        QVERIFY(close->autoRaise());
    }

    // The handler clears the actions while the click on the button is still being handled, so the
    // button must outlive that call. It leaves the list of action buttons at once, but its
    // deletion has to wait.
    void actionMayRemoveActionsFromItsOwnHandler()
    {
        VexoMessageWidget *message = createMessage(false);
        auto *undo = new QAction(QStringLiteral("Undo"), message);
        auto *keep = new QAction(QStringLiteral("Keep"), message);
        message->addAction(undo);
        message->addAction(keep);
        connect(undo, &QAction::triggered, message, [message] {
            message->clearActions();
        });
        message->show();
        QToolButton *undoButton = actionButtons(message).constFirst();
        QTest::mouseClick(undoButton, Qt::LeftButton);
        QVERIFY(message->actions().isEmpty());
        QVERIFY(actionButtons(message).isEmpty());
        // Deferred deletions wait for an event loop, so they are delivered explicitly here. Only
        // the close button may remain afterwards.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(message->findChildren<QToolButton *>().size(), 1);

        // A deleted action takes its button with it.
        message->addAction(keep);
        delete keep;
        QVERIFY(actionButtons(message).isEmpty());
    }

    void iconShownAtToolBarSize()
    {
        VexoMessageWidget *message = createMessage(false);
        message->show();
        // The icon label is taken to be the first label among the children, ahead of the one for
        // the text.
        auto *iconLabel = message->findChildren<QLabel *>().constFirst();
        QVERIFY(iconLabel->isHidden());
        QPixmap pixmap(128, 128);
        pixmap.fill(Qt::green);
        message->setIcon(QIcon(pixmap));
        QVERIFY(iconLabel->isVisible());
        // The size is asked of the message's own style, so the 128 pixel icon must be scaled to
        // that metric. The device independent size keeps the comparison valid on scaled screens.
        const int size = message->style()->pixelMetric(QStyle::PM_ToolBarIconSize, nullptr, message);
        QCOMPARE(iconLabel->pixmap().deviceIndependentSize().toSize(), QSize(size, size));
        message->setIcon(QIcon());
        QVERIFY(iconLabel->isHidden());
        QVERIFY(message->icon().isNull());
    }

    void typeColoursFillAndBorder_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QColor>("color");
        QTest::newRow("positive") << int(VexoMessageWidget::Positive) << QColor(39, 174, 96);
        QTest::newRow("information") << int(VexoMessageWidget::Information) << QColor(61, 174, 233);
        QTest::newRow("warning") << int(VexoMessageWidget::Warning) << QColor(246, 116, 0);
        QTest::newRow("error") << int(VexoMessageWidget::Error) << QColor(218, 68, 83);
    }

    // Gives the window known colours first, so that the fill mixed from them can be computed. The
    // type sets the message's Window colour, while the text colour keeps coming from the parent.
    void typeColoursFillAndBorder()
    {
        QFETCH(int, type);
        QFETCH(QColor, color);
        QPalette windowPalette = m_window->palette();
        windowPalette.setColor(QPalette::Window, QColor(250, 250, 250));
        windowPalette.setColor(QPalette::WindowText, QColor(10, 20, 30));
        m_window->setPalette(windowPalette);

        VexoMessageWidget *message = createMessage(false);
        // Starting from another type shows that nothing of the earlier one stays behind. In the
        // error row the second call sets the same type again.
        message->setMessageType(VexoMessageWidget::Error);
        message->setMessageType(VexoMessageWidget::MessageType(type));
        QCOMPARE(message->messageType(), VexoMessageWidget::MessageType(type));
        message->show();
        QCOMPARE(message->palette().color(QPalette::Window), color);
        QCOMPARE(message->palette().color(QPalette::WindowText), QColor(10, 20, 30));

        const QImage image = message->grab().toImage();
        // The fill is one fifth of the type's colour over four fifths of the window's 250, cut to
        // whole numbers. For positive, 39, 174 and 96 give 207.8, 234.8 and 219.2, so the fill is
        // 207, 234, 219.
        const QColor fill(int(0.2f * color.red() + 0.8f * 250), int(0.2f * color.green() + 0.8f * 250),
                          int(0.2f * color.blue() + 0.8f * 250));
        const int middle = image.height() / 2;
        QCOMPARE(image.pixelColor(image.width() / 2, 4), fill);
        // One pixel in from the left edge lies on the border, which has the type's colour unmixed.
        QCOMPARE(image.pixelColor(1, middle), color);

        // The text follows the parent's text colour when the parent's colours change.
        windowPalette.setColor(QPalette::WindowText, QColor(200, 0, 0));
        // Changing Base as well shows that the message's own Window colour survives a change of
        // the parent's palette.
        windowPalette.setColor(QPalette::Base, QColor(20, 20, 20));
        m_window->setPalette(windowPalette);
        QCOMPARE(message->palette().color(QPalette::WindowText), QColor(200, 0, 0));
        QCOMPARE(message->palette().color(QPalette::Window), color);
    }

    void positionDrawsItsEdge_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<bool>("lineAtTop");
        QTest::addColumn<bool>("lineAtBottom");
        QTest::addColumn<bool>("borderAtSide");
        QTest::newRow("inline") << int(VexoMessageWidget::Inline) << true << true << true;
        QTest::newRow("header") << int(VexoMessageWidget::Header) << false << true << false;
        QTest::newRow("footer") << int(VexoMessageWidget::Footer) << true << false << false;
    }

    // Compares pixels on the outermost rows and the left column with the fill, so it tests whether
    // a line is there and not its colour. A header, for example, must show the fill at the top and
    // at the side but differ from it in the bottom row.
    void positionDrawsItsEdge()
    {
        QFETCH(int, position);
        QFETCH(bool, lineAtTop);
        QFETCH(bool, lineAtBottom);
        QFETCH(bool, borderAtSide);
        VexoMessageWidget *message = createMessage(false);
        message->setPosition(VexoMessageWidget::Position(position));
        QCOMPARE(message->position(), VexoMessageWidget::Position(position));
        message->show();
        const QImage image = message->grab().toImage();
        const int x = image.width() / 2;
        // The centre of the message serves as the fill; at a width of 400 that is x = 200, which
        // the short text has to leave free.
        const QColor fill = image.pixelColor(x, image.height() / 2);
        QCOMPARE(image.pixelColor(x, 0) != fill, lineAtTop);
        QCOMPARE(image.pixelColor(x, image.height() - 1) != fill, lineAtBottom);
        QCOMPARE(image.pixelColor(0, image.height() / 2) != fill, borderAtSide);
    }
};

VEXO_TEST_MAIN(VexoMessageWidgetTest)

#include "vexomessagewidgettest.moc"
