/*
 * Checks a clickable URL label, a separator line and a contextual help button through their public
 * interface. Input is made up with QTest clicks or with the enter() and leave() helpers, which
 * deliver events directly, so the widgets are never shown. The results are read back from signal
 * spies, palettes, fonts and pixmaps. Tests share no state, and cleanup() checks after each one
 * that no top-level widget is visible.
 */
#include "vexotestsupport.h"

#include <VexoContextualHelpButton>
#include <VexoSeparator>
#include <VexoUrlLabel>

#include <QEnterEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTimer>
#include <QWidgetAction>

namespace
{
// Reads the active colour group, so the result does not depend on whether the widget's window has
// the focus. The label paints with the WindowText role, even when the colour itself was taken from
// Link.
QColor textColor(const QWidget &widget)
{
    return widget.palette().color(QPalette::Active, QPalette::WindowText);
}

// Hovers the widget without moving a pointer. The event is handled before this returns, so callers
// can check its effect on the next line.
void enter(QWidget *widget)
{
    QEnterEvent event(QPointF(2, 2), QPointF(2, 2), widget->mapToGlobal(QPointF(2, 2)));
    QApplication::sendEvent(widget, &event);
}

void leave(QWidget *widget)
{
    QEvent event(QEvent::Leave);
    QApplication::sendEvent(widget, &event);
}
}

class VexoUrlLabelTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { QCOMPARE(VexoTest::visibleTopLevelWidgets(), QWidgetList()); }

    void clicksReportTheirButton_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("right");
        QTest::addColumn<int>("middle");
        QTest::newRow("left") << int(Qt::LeftButton) << 1 << 0 << 0;
        QTest::newRow("right") << int(Qt::RightButton) << 0 << 1 << 0;
        QTest::newRow("middle") << int(Qt::MiddleButton) << 0 << 0 << 1;
        // A button without a signal of its own stays silent, yet the test still expects the
        // selected colour and a running timer for it.
        QTest::newRow("back") << int(Qt::BackButton) << 0 << 0 << 0;
    }

    // Each click shows the selected colour until the colour timer runs out.
    void clicksReportTheirButton()
    {
        QFETCH(int, button);
        QFETCH(int, left);
        QFETCH(int, right);
        QFETCH(int, middle);
        VexoUrlLabel label(QStringLiteral("https://example.org"), QStringLiteral("Example"));
        // Two different colours, so that the state just after the click and the state after the
        // timer can be told apart.
        label.setSelectedColor(QColor(Qt::red));
        label.setHighlightedColor(QColor(Qt::darkBlue));
        QSignalSpy leftSpy(&label, &VexoUrlLabel::leftClickedUrl);
        QSignalSpy rightSpy(&label, &VexoUrlLabel::rightClickedUrl);
        QSignalSpy middleSpy(&label, &VexoUrlLabel::middleClickedUrl);
        QTest::mouseClick(&label, Qt::MouseButton(button));
        QCOMPARE(leftSpy.size(), left);
        QCOMPARE(rightSpy.size(), right);
        QCOMPARE(middleSpy.size(), middle);
        QCOMPARE(textColor(label), QColor(Qt::red));
        // Found by object name, which ties the test to the name the label gives its timer.
        auto *timer = label.findChild<QTimer *>(QStringLiteral("colorTimer"));
        QVERIFY(timer && timer->isActive());
        QCOMPARE(timer->interval(), 300);
        // Waits in the event loop for the colour to change back; the default timeout of
        // QTRY_COMPARE is well above the timer's 300 ms.
        QTRY_COMPARE(textColor(label), QColor(Qt::darkBlue));
    }

    void keyboardClicks()
    {
        VexoUrlLabel label(QStringLiteral("https://example.org"), QStringLiteral("Example"));
        QCOMPARE(label.focusPolicy(), Qt::TabFocus);
        QSignalSpy leftSpy(&label, &VexoUrlLabel::leftClickedUrl);
        QSignalSpy rightSpy(&label, &VexoUrlLabel::rightClickedUrl);
        // Return and Space act as a left click and Menu as a right click, hence two left signals
        // and one right.
        QTest::keyClick(&label, Qt::Key_Return);
        QTest::keyClick(&label, Qt::Key_Space);
        QTest::keyClick(&label, Qt::Key_Menu);
        QCOMPARE(leftSpy.size(), 2);
        QCOMPARE(rightSpy.size(), 1);
    }

    void urlStandsInForTextAsPlainText()
    {
        // A URL that looks like markup, so that showing it as rich text would be noticed.
        const QString url = QStringLiteral("<b>x</b>://a?b=<i>");
        // A null text means that none was given, so the URL is shown in its place.
        VexoUrlLabel fallback(url, QString());
        QCOMPARE(fallback.text(), url);
        QCOMPARE(fallback.textFormat(), Qt::PlainText);
        fallback.setUseTips(true);
        // Tool tips detect rich text on their own, so the URL has to be escaped there; otherwise
        // "<b>" would turn into formatting instead of being readable.
        QVERIFY(fallback.toolTip().contains(QStringLiteral("&lt;b&gt;x&lt;/b&gt;")));
        QVERIFY(!fallback.toolTip().contains(QStringLiteral("<b>")));

        VexoUrlLabel empty(url, QStringLiteral(""));
        QCOMPARE(empty.text(), QString());

        // A tip text of the application's own is shown as it is.
        fallback.setTipText(QStringLiteral("<b>Open</b>"));
        QCOMPARE(fallback.toolTip(), QStringLiteral("<b>Open</b>"));
        fallback.setUseTips(false);
        QCOMPARE(fallback.toolTip(), QString());
    }

    void tipTextFollowsUrlUntilSet()
    {
        VexoUrlLabel label(QStringLiteral("a"), QStringLiteral("A"));
        // While no tip text has been set, changing the URL changes the tip text too. Once
        // setTipText() has been called, setUrl() leaves it alone, as the last check shows.
        label.setUrl(QStringLiteral("b"));
        QCOMPARE(label.tipText(), QStringLiteral("b"));
        label.setTipText(QStringLiteral("tip"));
        label.setUrl(QStringLiteral("c"));
        QCOMPARE(label.url(), QStringLiteral("c"));
        QCOMPARE(label.tipText(), QStringLiteral("tip"));
    }

    void ownColourSurvivesOutsidePaletteChangeResets()
    {
        QWidget parent;
        auto *label = new VexoUrlLabel(QStringLiteral("a"), QStringLiteral("A"), &parent);
        // Without a colour of its own the label takes the parent's link colour.
        QCOMPARE(textColor(*label), parent.palette().color(QPalette::Active, QPalette::Link));
        label->setHighlightedColor(QStringLiteral("#123456"));
        QCOMPARE(textColor(*label), QColor(0x12, 0x34, 0x56));

        QPalette palette = parent.palette();
        palette.setColor(QPalette::Link, QColor(0, 200, 0));
        // The parent's palette reaches the child as a palette change, and that makes the label
        // drop #123456 for the new link colour. An application that wants its own colour has to
        // set it again afterwards.
        parent.setPalette(palette);
        QCOMPARE(textColor(*label), QColor(0, 200, 0));
    }

    void hoverRestoresUnderline_data()
    {
        QTest::addColumn<bool>("glow");
        QTest::addColumn<bool>("floating");
        QTest::addColumn<bool>("underlinedWhileHovered");
        QTest::newRow("plain") << false << false << false;
        QTest::newRow("glow") << true << false << false;
        // Float underlines the text during the hover, while glow alone leaves the underline off.
        QTest::newRow("float") << false << true << true;
    }

    void hoverRestoresUnderline()
    {
        QFETCH(bool, glow);
        QFETCH(bool, floating);
        QFETCH(bool, underlinedWhileHovered);
        VexoUrlLabel label(QStringLiteral("a"), QStringLiteral("A"));
        label.setGlowEnabled(glow);
        label.setFloatEnabled(floating);
        // Fixes the starting state, so that leaving has a known value to restore.
        label.setUnderline(false);
        QSignalSpy entered(&label, &VexoUrlLabel::enteredUrl);
        QSignalSpy left(&label, &VexoUrlLabel::leftUrl);
        enter(&label);
        QCOMPARE(label.font().underline(), underlinedWhileHovered);
        // The application may change the underline while hovered when nothing was remembered.
        if (!glow && !floating) {
            label.setUnderline(true);
        }
        leave(&label);
        // In the plain row both flags are false, so true is expected: the underline set during the
        // hover survives the leave. With glow or float the label puts back the remembered state,
        // which is no underline.
        QCOMPARE(label.font().underline(), !glow && !floating);
        QCOMPARE(entered.size(), 1);
        QCOMPARE(left.size(), 1);
    }

    void alternatePixmapWhileHovered()
    {
        QPixmap normal(8, 8);
        normal.fill(Qt::red);
        QPixmap alternate(8, 8);
        alternate.fill(Qt::blue);
        VexoUrlLabel label;
        label.setPixmap(normal);
        label.setAlternatePixmap(alternate);
        // Equal cache keys mean the same pixmap data, which is stricter than comparing what the
        // two look like.
        QCOMPARE(label.alternatePixmap()->cacheKey(), alternate.cacheKey());
        enter(&label);
        QCOMPARE(label.pixmap().toImage().pixelColor(0, 0), QColor(Qt::blue));
        // Leaving must bring back the normal pixmap, so the label has to keep it while the
        // alternate one is displayed.
        leave(&label);
        QCOMPARE(label.pixmap().toImage().pixelColor(0, 0), QColor(Qt::red));
    }

    void separatorOrientation_data()
    {
        QTest::addColumn<int>("orientation");
        QTest::addColumn<QSize>("minimum");
        // The minimum fixes the thickness of two pixels and leaves the length free, so a layout
        // can stretch the line.
        QTest::newRow("horizontal") << int(Qt::Horizontal) << QSize(0, 2);
        QTest::newRow("vertical") << int(Qt::Vertical) << QSize(2, 0);
    }

    void separatorOrientation()
    {
        QFETCH(int, orientation);
        QFETCH(QSize, minimum);
        VexoSeparator separator{Qt::Orientation(orientation)};
        QCOMPARE(int(separator.orientation()), orientation);
        QCOMPARE(separator.minimumSize(), minimum);
        QCOMPARE(separator.frameShadow(), QFrame::Sunken);
        separator.setOrientation(orientation == Qt::Vertical ? Qt::Horizontal : Qt::Vertical);
        QVERIFY(int(separator.orientation()) != orientation);
        QCOMPARE(VexoSeparator().orientation(), Qt::Horizontal);
    }

    void helpButtonText()
    {
        VexoContextualHelpButton button;
        QCOMPARE(button.accessibleName(), QStringLiteral("Contextual Help"));
        QCOMPARE(button.popupMode(), QToolButton::InstantPopup);
        QVERIFY(!button.icon().isNull());
        QSignalSpy changed(&button, &VexoContextualHelpButton::contextualHelpTextChanged);
        const QString help = QStringLiteral("Use <b>bold</b> &amp; <a href=\"https://example.org\">links</a>");
        button.setContextualHelpText(help);
        // Setting the same text again must not emit, hence one signal for two calls.
        button.setContextualHelpText(help);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(button.contextualHelpText(), help);
        QCOMPARE(button.toolTip(), help);
        // Assistive tools get plain text: the tags are gone and "&amp;" has become "&", while the
        // tool tip keeps the markup.
        QCOMPARE(button.accessibleDescription(), QStringLiteral("Use bold & links"));
        // The pop-up's one entry is the help label.
        QCOMPARE(button.actions().size(), 1);
        auto *action = qobject_cast<QWidgetAction *>(button.actions().constFirst());
        QVERIFY(action);
        auto *label = qobject_cast<QLabel *>(action->defaultWidget());
        QVERIFY(label);
        QVERIFY(label->wordWrap());
        // The label opens links by itself, so the button needs no handler for them.
        QVERIFY(label->openExternalLinks());
        QCOMPARE(label->text(), help);
    }

    void helpButtonHeightFollowsLivingWidget()
    {
        auto *edit = new QLineEdit;
        edit->setMinimumHeight(60);
        edit->setFixedHeight(60);
        VexoContextualHelpButton button(QStringLiteral("Help"), nullptr);
        // Taken before the hint widget is set, to show later that the width stays and that the
        // size returns to this.
        const QSize own = button.sizeHint();
        button.setHeightHintWidget(edit);
        QCOMPARE(button.heightHintWidget(), edit);
        // The height comes from the other widget's sizeHint(), not from the height of 60 fixed
        // above; the width remains the button's own.
        QCOMPARE(button.sizeHint(), QSize(own.width(), edit->sizeHint().height()));
        // The button must not own the widget or keep a dangling pointer to it: after the delete it
        // reports null and falls back to its own size.
        delete edit;
        QCOMPARE(button.heightHintWidget(), nullptr);
        QCOMPARE(button.sizeHint(), own);
    }
};

VEXO_TEST_MAIN(VexoUrlLabelTest)
#include "vexourllabeltest.moc"
