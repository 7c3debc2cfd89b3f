/*
 * Checks a group box that collapses to its header and grows back along a timeline: its height, the
 * focus policies of its children, and its reaction to keys, clicks and mnemonics. Before each test
 * a recording style becomes the application style; it sets the animation duration the box gets and
 * remembers the last arrow drawn. Most tests build the fixture dialog, show it, then act on the
 * box. Several run the event loop before they look at focus policies, because a child's policy may
 * be settled only there.
 */
#include "vexotestsupport.h"

#include <VexoCollapsibleGroupBox>

#include <QDialog>
#include <QLineEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyleFactory>
#include <QTextBrowser>
#include <QTimeLine>
#include <QVBoxLayout>

#include <memory>

// Records the arrow the box draws and answers a chosen animation duration.
class RecordingStyle : public QProxyStyle
{
public:
    // Naming Fusion as the base keeps sizes and drawing independent of the platform's default
    // style. The proxy owns that base style.
    RecordingStyle()
        : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
    {
    }

    // Notes which of the three arrows was drawn last, then passes the call on so that painting
    // stays unchanged.
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override
    {
        if (element == PE_IndicatorArrowDown || element == PE_IndicatorArrowLeft || element == PE_IndicatorArrowRight) {
            lastArrow = element;
        }
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        // Every other hint comes from Fusion; the duration is read from the field at each query,
        // so a test can change it after the style is installed.
        if (hint == SH_Widget_Animation_Duration) {
            return animationDuration;
        }
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }

    // Starts at a value that equals none of the recorded arrows, so a box that draws no arrow
    // fails the comparison. It is mutable because drawPrimitive() is const.
    mutable PrimitiveElement lastArrow = PE_CustomBase;
    int animationDuration = 20;
};

// A dialog holding a box with a line edit and a text browser, as the message boxes use it. The dialog
// has no layout of its own: the offscreen platform warns about every window whose size limits a
// layout sets.
struct BoxFixture {
    // The browser's fixed height of 80 gives the content a known minimum, which the height checks
    // build on. The ampersand in the title makes Alt+D the mnemonic.
    BoxFixture()
    {
        dialog.resize(300, 300);
        box = new VexoCollapsibleGroupBox(&dialog);
        box->move(0, 0);
        box->resize(300, box->height());
        auto *boxLayout = new QVBoxLayout(box);
        lineEdit = new QLineEdit;
        browser = new QTextBrowser;
        browser->setFixedHeight(80);
        boxLayout->addWidget(lineEdit);
        boxLayout->addWidget(browser);
        box->setTitle(QStringLiteral("&Details"));
    }

    // Owns the box and, through it, both children; the pointers below are plain references that
    // end with the dialog.
    QDialog dialog;
    VexoCollapsibleGroupBox *box = nullptr;
    QLineEdit *lineEdit = nullptr;
    QTextBrowser *browser = nullptr;
};

class VexoCollapsibleGroupBoxTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<RecordingStyle> m_style;

    // The minimum size hint serves as the measure of the collapsed box, so it must not grow with
    // the content.
    static int headerHeight(VexoCollapsibleGroupBox *box)
    {
        return box->minimumSizeHint().height();
    }

    // Waits for the box's timeline to stop, so that callers can rely on the final geometry. On a
    // box that is already open it only waits out an animation still running.
    static void expandFully(VexoCollapsibleGroupBox *box)
    {
        box->expand();
        QTRY_COMPARE(box->findChild<QTimeLine *>()->state(), QTimeLine::NotRunning);
    }

private Q_SLOTS:
    // A fresh style for each test resets the recorded arrow and the duration. From setStyle() on,
    // the application owns it as well as m_style, which cleanup() has to resolve.
    void init()
    {
        m_style = std::make_unique<RecordingStyle>();
        QApplication::setStyle(m_style.get());
    }

    void cleanup()
    {
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        // Installing the new style above already deleted the recording one, so the pointer is
        // released, not reset; a reset would delete it a second time.
        m_style.release();
        QCOMPARE(VexoTest::visibleTopLevelWidgets(), QWidgetList());
    }

    void newBoxIsCollapsedWithoutFocusableChildren()
    {
        BoxFixture f;
        f.dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.dialog));
        // Waits, since the children lose their focus policy only some time after they were added.
        QTRY_COMPARE(f.lineEdit->focusPolicy(), Qt::NoFocus);
        QVERIFY(!f.box->isExpanded());
        QCOMPARE(f.box->height(), headerHeight(f.box));
        QCOMPARE(f.browser->focusPolicy(), Qt::NoFocus);
    }

    void expandAnimatesToFullHeightAndRestoresFocus_data()
    {
        QTest::addColumn<int>("styleDuration");
        QTest::addColumn<int>("duration");
        QTest::newRow("style duration") << 40 << 40;
        // A timeline refuses a duration of 0, so a style without animations must still yield 1
        // here and run through the same path.
        QTest::newRow("no duration still animates") << 0 << 1;
    }

    void expandAnimatesToFullHeightAndRestoresFocus()
    {
        QFETCH(int, styleDuration);
        QFETCH(int, duration);
        // Set before the box exists, so the value holds whenever the box asks for it.
        m_style->animationDuration = styleDuration;
        BoxFixture f;
        f.dialog.show();
        // The policies must be gone before expand(), or finding them restored below would prove
        // nothing.
        QTRY_COMPARE(f.lineEdit->focusPolicy(), Qt::NoFocus);
        QSignalSpy expandedChanged(f.box, &VexoCollapsibleGroupBox::expandedChanged);

        f.box->expand();
        auto *animation = f.box->findChild<QTimeLine *>();
        QCOMPARE(animation->duration(), duration);
        // Straight after expand() the timeline runs and the height is still the header's, but the
        // signal has been sent and the policies are back: only the geometry is animated.
        QCOMPARE(animation->state(), QTimeLine::Running);
        QCOMPARE(f.box->height(), headerHeight(f.box));
        QCOMPARE(expandedChanged.size(), 1);
        QCOMPARE(f.lineEdit->focusPolicy(), Qt::StrongFocus);
        // A temporary browser supplies the default policy, so the test does not fix its value.
        QCOMPARE(f.browser->focusPolicy(), QTextBrowser().focusPolicy());
        QTRY_COMPARE(animation->state(), QTimeLine::NotRunning);
        QCOMPARE(f.box->height(), f.box->sizeHint().height());
        QCOMPARE(f.box->height(), headerHeight(f.box) + f.box->layout()->sizeHint().height());
        // The content holds the 80 high browser plus the line edit, so the box must grow by more
        // than 80.
        QVERIFY(f.box->height() > headerHeight(f.box) + 80);
        QVERIFY(f.browser->geometry().bottom() < f.box->height());

        // Expanding an open box must not signal again: the count stays 1 here and reaches 2 only
        // with the collapse.
        f.box->expand();
        QCOMPARE(expandedChanged.size(), 1);
        f.box->collapse();
        QCOMPARE(expandedChanged.size(), 2);
        // Children leave the focus chain at once, without waiting for the box to shrink.
        QCOMPARE(f.lineEdit->focusPolicy(), Qt::NoFocus);
        QTRY_COMPARE(f.box->height(), headerHeight(f.box));
    }

    void childAddedWhileCollapsedGetsItsPolicyOnExpand()
    {
        VexoCollapsibleGroupBox box;
        auto *layout = new QVBoxLayout(&box);
        auto *edit = new QLineEdit;
        layout->addWidget(edit);
        // Expanding before the event loop ran must not lose the policy either.
        auto *early = new QLineEdit(&box);
        box.expand();
        QCoreApplication::processEvents();
        QCOMPARE(early->focusPolicy(), Qt::StrongFocus);
        QCOMPARE(edit->focusPolicy(), Qt::StrongFocus);

        // The reverse case: this child is added while the box is open, and the box collapses
        // before events run. It must end without focus, yet its own policy must have been kept for
        // the next expand().
        auto *late = new QLineEdit(&box);
        box.collapse();
        QCoreApplication::processEvents();
        QCOMPARE(late->focusPolicy(), Qt::NoFocus);
        box.expand();
        QCOMPARE(late->focusPolicy(), Qt::StrongFocus);
    }

    // A policy set while the box is open must be picked up at collapse. Restoring one remembered
    // from earlier would bring back StrongFocus, the line edit's default, instead of ClickFocus.
    void policyGivenWhileExpandedSurvivesCollapseAndExpand()
    {
        BoxFixture f;
        expandFully(f.box);
        QCoreApplication::processEvents();
        f.lineEdit->setFocusPolicy(Qt::ClickFocus);
        f.box->collapse();
        QCOMPARE(f.lineEdit->focusPolicy(), Qt::NoFocus);
        f.box->expand();
        QCOMPARE(f.lineEdit->focusPolicy(), Qt::ClickFocus);
    }

    void nullWidgetHandedByNameIsRefused()
    {
        VexoCollapsibleGroupBox box;
        // Must be registered before the call; the test also fails if the warning never comes.
        // invokeMethod() still returns true, because the method was found and ran, and the refusal
        // shows only in the message.
        QTest::ignoreMessage(QtWarningMsg, "VexoCollapsibleGroupBox::overrideFocusPolicyOf: refusing a null widget");
        QVERIFY(QMetaObject::invokeMethod(&box, "overrideFocusPolicyOf", Q_ARG(QWidget *, nullptr)));
    }

    // The child's destroyed signal calls back into the box during the box's own destruction. For
    // title() to answer, the box has to delete its children while its own data still exists;
    // leaving them to the QWidget destructor would be too late.
    void childDyingWithTheBoxStillSeesItWhole()
    {
        auto *box = new VexoCollapsibleGroupBox;
        box->setTitle(QStringLiteral("Details"));
        box->expand();
        QString seen;
        connect(new QObject(box), &QObject::destroyed, this, [&] {
            seen = box->title();
        });
        delete box;
        QCOMPARE(seen, QStringLiteral("Details"));
    }

    // One child is deleted and another moved to a second box before the event loop runs. The first
    // box is collapsed at that point, so acting on its old children would touch a dead object or
    // set the moved one to NoFocus.
    void childGoneBeforeQueuedCallIsLeftAlone()
    {
        VexoCollapsibleGroupBox box;
        VexoCollapsibleGroupBox other;
        delete new QLineEdit(&box);
        auto *moved = new QLineEdit(&box);
        moved->setParent(&other);
        other.expand();
        QCoreApplication::processEvents();
        QCOMPARE(moved->focusPolicy(), Qt::StrongFocus);
        box.expand();
        QCOMPARE(moved->focusPolicy(), Qt::StrongFocus);
    }

    void keysToggleOnlyWhenTheBoxHasFocus_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("toggles");
        QTest::newRow("return") << int(Qt::Key_Return) << true;
        QTest::newRow("enter") << int(Qt::Key_Enter) << true;
        QTest::newRow("space") << int(Qt::Key_Space) << true;
        QTest::newRow("letter") << int(Qt::Key_A) << false;
    }

    void keysToggleOnlyWhenTheBoxHasFocus()
    {
        QFETCH(int, key);
        QFETCH(bool, toggles);
        BoxFixture f;
        f.dialog.show();
        // Focus needs an active window, not merely an exposed one, or hasFocus() below would fail.
        QVERIFY(QTest::qWaitForWindowActive(&f.dialog));
        f.box->setFocus();
        QVERIFY(f.box->hasFocus());
        QTest::keyClick(f.box, Qt::Key(key));
        QCOMPARE(f.box->isExpanded(), toggles);

        // Opens the box for the letter row; in the other rows the key has already done so and this
        // only waits for the animation.
        expandFully(f.box);
        f.lineEdit->setFocus();
        // A line edit passes on Return and Enter, so they can reach the box as its parent; they
        // must not collapse it while the focus is on a child.
        QTest::keyClick(f.lineEdit, Qt::Key(key));
        QVERIFY(f.box->isExpanded());
    }

    // Escape has to travel up to the dialog both from a child and from the box itself, which
    // therefore must not consume it. The dialog is shown again in between because the first Escape
    // closed it.
    void escapeInsideTheBoxStillClosesTheDialog()
    {
        BoxFixture f;
        f.dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&f.dialog));
        expandFully(f.box);
        f.browser->setFocus();
        QVERIFY(f.browser->hasFocus());
        QTest::keyClick(f.browser, Qt::Key_Escape);
        QVERIFY(!f.dialog.isVisible());

        f.dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&f.dialog));
        f.box->setFocus();
        QTest::keyClick(f.box, Qt::Key_Escape);
        QVERIFY(!f.dialog.isVisible());
        QCOMPARE(f.dialog.result(), int(QDialog::Rejected));
    }

    void clickTogglesOnlyInTheHeader()
    {
        BoxFixture f;
        f.dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.dialog));
        const int header = headerHeight(f.box);
        // Near the right edge, far from the arrow and the title: the full width of the header
        // counts.
        QTest::mouseClick(f.box, Qt::LeftButton, {}, QPoint(f.box->width() - 5, header / 2));
        QVERIFY(f.box->isExpanded());
        // The next click lands 5 below the header, so the box must first have grown past that
        // point.
        QTRY_VERIFY(f.box->height() > header + 10);
        QTest::mouseClick(f.box, Qt::LeftButton, {}, QPoint(2, header + 5));
        QVERIFY(f.box->isExpanded());
        QTest::mouseClick(f.box, Qt::LeftButton, {}, QPoint(2, 2));
        QVERIFY(!f.box->isExpanded());
    }

    void mnemonicTogglesAndFollowsTheTitle()
    {
        BoxFixture f;
        QSignalSpy titleChanged(f.box, &VexoCollapsibleGroupBox::titleChanged);
        f.dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&f.dialog));
        QTest::keyClick(&f.dialog, Qt::Key_D, Qt::AltModifier);
        QVERIFY(f.box->isExpanded());

        // After the rename Alt+D must leave the box open, as a toggle would collapse it, and Alt+M
        // must take over. title() returns the text with its ampersand.
        f.box->setTitle(QStringLiteral("&More"));
        QCOMPARE(titleChanged.size(), 1);
        QCOMPARE(f.box->title(), QStringLiteral("&More"));
        QTest::keyClick(&f.dialog, Qt::Key_D, Qt::AltModifier);
        QVERIFY(f.box->isExpanded());
        QTest::keyClick(&f.dialog, Qt::Key_M, Qt::AltModifier);
        QVERIFY(!f.box->isExpanded());
    }

    // The button and the box both start with Alt+D. Qt does not click a button on an ambiguous
    // shortcut, so the click arrives only if the rename really gave up the old key.
    void renamingFreesTheOldMnemonic()
    {
        BoxFixture f;
        auto *button = new QPushButton(QStringLiteral("&Delete"), &f.dialog);
        button->move(0, 200);
        QSignalSpy clicked(button, &QPushButton::clicked);
        f.dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&f.dialog));
        f.box->setTitle(QStringLiteral("&More"));
        QTest::keyClick(&f.dialog, Qt::Key_D, Qt::AltModifier);
        // A mnemonic clicks the button with a short animation, so the signal comes later and has
        // to be waited for.
        QTRY_COMPARE(clicked.size(), 1);
        QVERIFY(!f.box->isExpanded());
    }

    void arrowFollowsStateAndDirection_data()
    {
        QTest::addColumn<bool>("expanded");
        QTest::addColumn<int>("direction");
        QTest::addColumn<int>("arrow");
        QTest::newRow("collapsed") << false << int(Qt::LeftToRight) << int(QStyle::PE_IndicatorArrowRight);
        QTest::newRow("collapsed rtl") << false << int(Qt::RightToLeft) << int(QStyle::PE_IndicatorArrowLeft);
        QTest::newRow("expanded") << true << int(Qt::LeftToRight) << int(QStyle::PE_IndicatorArrowDown);
        // An open box points down in both directions; only the collapsed arrow is mirrored.
        QTest::newRow("expanded rtl") << true << int(Qt::RightToLeft) << int(QStyle::PE_IndicatorArrowDown);
    }

    void arrowFollowsStateAndDirection()
    {
        QFETCH(bool, expanded);
        QFETCH(int, direction);
        QFETCH(int, arrow);
        BoxFixture f;
        // Set on the dialog, so the box has to pick the direction up from its parent.
        f.dialog.setLayoutDirection(Qt::LayoutDirection(direction));
        f.box->setExpanded(expanded);
        // Grabbing paints the box without showing it, and that painting is what reaches the
        // recording style.
        f.box->grab();
        QCOMPARE(int(m_style->lastArrow), arrow);
        // Children are indented on the arrow's side.
        const QMargins margins = f.box->contentsMargins();
        QCOMPARE(direction == Qt::RightToLeft ? margins.right() : margins.left(),
                 f.box->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, f.box));
    }
};

VEXO_TEST_MAIN(VexoCollapsibleGroupBoxTest)

#include "vexocollapsiblegroupboxtest.moc"
