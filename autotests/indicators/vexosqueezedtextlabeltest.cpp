/*
 * Checks a label that shortens lines too wide for it while remembering the whole text. Most tests
 * place a label in a bare shown window, resize it by hand, and compare text(), which holds what is
 * displayed, with fullText(), toolTip() and isSqueezed(). The others cover getting the whole text
 * back out, through the context menu or by selecting across the ellipsis. The window is rebuilt
 * around every test row, so no size or child carries over.
 */
#include "vexotestsupport.h"

#include <VexoSqueezedTextLabel>
#include "vexosqueezedtextlabel_p.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QScreen>

#include <memory>

static const QChar ellipsis(0x2026);

class VexoSqueezedTextLabelTest : public QObject
{
    Q_OBJECT

    // A shown window without a layout, so each test sets the label's width itself.
    std::unique_ptr<QWidget> m_window;

    // Holds no line break and is wider than the small label widths used below, so it counts as one
    // line to be shortened.
    const QString m_longLine = QStringLiteral("The quick brown fox jumps over the lazy dog, again and again and again");

private Q_SLOTS:
    // The window must be shown first, because a child only becomes visible inside a visible
    // parent.
    void init()
    {
        m_window = std::make_unique<QWidget>();
        m_window->resize(800, 200);
        m_window->show();
    }

    void cleanup()
    {
        // The window goes before the comparison, as it would otherwise be reported as a visible
        // top-level widget itself.
        m_window.reset();
        QCOMPARE(VexoTest::visibleTopLevelWidgets(), QWidgetList());
    }

    void elidesOnlyTooWideLines_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("middle") << int(Qt::ElideMiddle);
        QTest::newRow("right") << int(Qt::ElideRight);
        QTest::newRow("left") << int(Qt::ElideLeft);
    }

    void elidesOnlyTooWideLines()
    {
        QFETCH(int, mode);
        VexoSqueezedTextLabel label(m_window.get());
        label.setTextElideMode(Qt::TextElideMode(mode));
        // Three lines: one that fits, an empty one, and one too wide. Only the last may change,
        // and the line count must survive.
        const QString full = QStringLiteral("Short\n\n") + m_longLine;
        label.setText(full);
        label.resize(150, label.sizeHint().height());
        label.show();

        QVERIFY(label.isSqueezed());
        QCOMPARE(label.fullText(), full);
        QCOMPARE(label.toolTip(), full);
        const QStringList lines = label.text().split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines.at(0), QStringLiteral("Short"));
        QCOMPARE(lines.at(1), QString());
        const QString elided = lines.at(2);
        QVERIFY2(label.fontMetrics().boundingRect(elided).width() <= label.contentsRect().width(), qPrintable(elided));
        const qsizetype at = elided.indexOf(ellipsis);
        QVERIFY(at >= 0);
        // What stands before the ellipsis must start the original and what follows must end it.
        // For right and left elision one of the two parts is empty, which matches trivially, so
        // the middle mode gets its own check below.
        QVERIFY(m_longLine.startsWith(elided.left(at)));
        QVERIFY(m_longLine.endsWith(elided.mid(at + 1)));
        if (mode == Qt::ElideMiddle) {
            QVERIFY(at > 0 && at < elided.size() - 1);
        }

        // Wider than the window, which is fine as no layout confines the label. Growing must bring
        // back the full text and drop the tooltip.
        label.resize(2000, label.height());
        QVERIFY(!label.isSqueezed());
        QCOMPARE(label.text(), full);
        QCOMPARE(label.toolTip(), QString());
    }

    void lineIsElidedExactlyWhenItDoesNotFit()
    {
        VexoSqueezedTextLabel label(m_window.get());
        label.setText(m_longLine);
        label.resize(300, 40);
        label.show();
        const int room = label.fontMetrics().boundingRect(m_longLine).width();
        // The label's width minus its contents width is what frame and margins take up. Adding the
        // text width to that makes the contents exactly as wide as the text, the last width at
        // which nothing is cut.
        label.resize(label.width() - label.contentsRect().width() + room, 40);
        QCOMPARE(label.contentsRect().width(), room);
        QVERIFY(!label.isSqueezed());
        QCOMPARE(label.text(), m_longLine);
        QCOMPARE(label.toolTip(), QString());

        // One pixel less is enough to tip the label into eliding.
        label.resize(label.width() - 1, 40);
        QVERIFY(label.isSqueezed());
        QCOMPARE(label.toolTip(), m_longLine);

        // A smaller font makes the line fit again at the same width.
        QFont smaller = label.font();
        smaller.setPointSizeF(smaller.pointSizeF() * 0.8);
        label.setFont(smaller);
        QVERIFY(!label.isSqueezed());
        QCOMPARE(label.toolTip(), QString());
    }

    void marginAndIndentNarrowTheText()
    {
        VexoSqueezedTextLabel label(m_window.get());
        label.resize(300, 40);
        label.setText(m_longLine);
        const int plainWidth = label.contentsRect().width();
        // A margin of 5 counts on both sides, hence 10 less.
        label.setMargin(5);
        QCOMPARE(label.contentsRect().width(), plainWidth - 10);
        label.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        label.setIndent(20);
        // The indent applies on the aligned side only: 10 for the margins plus 20 makes 30.
        // Centred text has no such side, so below only the margins remain.
        QCOMPARE(label.contentsRect().width(), plainWidth - 30);
        label.setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        QCOMPARE(label.contentsRect().width(), plainWidth - 10);
        QCOMPARE(label.fullText(), m_longLine);
        QVERIFY(label.fontMetrics().boundingRect(label.text()).width() <= label.contentsRect().width());
    }

    void sizeHintsLeaveTheWidthOpen()
    {
        // Here the text arrives through the constructor, and at width 100 it is already squeezed
        // when the hints are read.
        VexoSqueezedTextLabel label(m_longLine, m_window.get());
        label.resize(100, 30);
        QVERIFY(label.isSqueezed());
        // A width of -1 sets no minimum, so a layout may shrink the label below its text.
        QCOMPARE(label.minimumSizeHint().width(), -1);
        const int textWidth = label.fontMetrics().boundingRect(m_longLine).width();
        // The preferred width follows the full text, not the shortened one on display; otherwise a
        // squeezed label would never ask for its space back.
        QVERIFY(label.sizeHint().width() >= textWidth);

        const QString huge = m_longLine.repeated(20);
        label.setText(huge);
        // A very long text may ask for about three quarters of the screen at most; the label's own
        // width is added as slack.
        QVERIFY(label.sizeHint().width() <= label.screen()->geometry().width() * 3 / 4 + label.width());
    }

    void clearForgetsFullText()
    {
        VexoSqueezedTextLabel label(m_longLine, m_window.get());
        label.clear();
        QCOMPARE(label.fullText(), QString());
        QCOMPARE(label.text(), QString());
        QVERIFY(!label.isSqueezed());
    }

    void contextMenuCopiesFullText()
    {
        VexoTest::IconTheme theme({QStringLiteral("edit-copy")});
        VexoSqueezedTextLabel label(m_longLine, m_window.get());
        label.resize(100, 30);
        label.show();
        QVERIFY(label.isSqueezed());

        // The offscreen platform cannot raise pop-ups or grab the keyboard for them.
        QTest::ignoreMessage(QtWarningMsg, "This plugin does not support raise()");
        QTest::ignoreMessage(QtWarningMsg, "This plugin does not support grabbing the keyboard");
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), label.mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(&label, &event);
        QVERIFY(event.isAccepted());
        auto *menu = label.findChild<QMenu *>();
        QVERIFY(menu);
        // sendEvent() has already returned here, so the menu has to open without blocking.
        QTRY_VERIFY(menu->isVisible());
        QCOMPARE(menu->actions().size(), 1);
        QAction *copy = menu->actions().constFirst();
        QCOMPARE(copy->text(), QStringLiteral("&Copy Full Text"));
        QVERIFY(!copy->icon().isNull());
        // Emptied first, so that earlier clipboard contents cannot pass for the copied text.
        QApplication::clipboard()->clear();
        copy->trigger();
        QCOMPARE(QApplication::clipboard()->text(), m_longLine);
        menu->close();
        // A closed menu must also disappear from the label's children, though it may take the
        // event loop to get there.
        QTRY_VERIFY(!label.findChild<QMenu *>());
    }

    void elidedSelectionMapsOntoFullText_data()
    {
        QTest::addColumn<QString>("full");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("rich");
        QTest::addColumn<QString>("expected");
        const QString e(ellipsis);
        // Start 1 and length 5 in abc…hij select bc…hi. One character is left over at each end, so
        // the result is the full text without its first and last character.
        QTest::newRow("across the ellipsis") << QStringLiteral("abcdefghij") << (QStringLiteral("abc") + e + QStringLiteral("hij"))
                                              << 1 << 5 << false << QStringLiteral("bcdefghi");
        QTest::newRow("up to the end") << QStringLiteral("abcdefghij") << (QStringLiteral("abc") + e + QStringLiteral("hij"))
                                        << 2 << 5 << false << QStringLiteral("cdefghij");
        // Positions count visible characters, not tags: 0 to 6 covers abc…hi, leaving only j out.
        QTest::newRow("rich text") << QStringLiteral("<b>abcdefghij</b>") << (QStringLiteral("<b>abc") + e + QStringLiteral("hij</b>"))
                                    << 0 << 6 << true << QStringLiteral("abcdefghi");
    }

    void elidedSelectionMapsOntoFullText()
    {
        QFETCH(QString, full);
        QFETCH(QString, shown);
        QFETCH(int, start);
        QFETCH(int, length);
        QFETCH(bool, rich);
        QFETCH(QString, expected);
        QCOMPARE(VexoSqueezedTextLabelSelection::fullTextSelection(full, shown, start, length, rich), expected);
    }

    void selectionOfElidedPartGoesToSelectionClipboard()
    {
        QClipboard *clipboard = QApplication::clipboard();
        if (!clipboard->supportsSelection()) {
            QSKIP("The platform has no selection clipboard");
        }
        VexoSqueezedTextLabel label(m_longLine, m_window.get());
        label.setTextInteractionFlags(Qt::TextSelectableByMouse);
        label.resize(150, 30);
        label.show();
        const QString shown = label.text();
        const qsizetype at = shown.indexOf(ellipsis);
        // The selection starts at character 1, so the ellipsis must come later for the selection
        // to include ordinary text before it.
        QVERIFY(at > 1);
        label.setSelection(1, shown.size() - 2);
        // Setting the selection from code is not enough for the check; the release is what hands
        // the text to the selection clipboard.
        QTest::mouseRelease(&label, Qt::LeftButton);
        QCOMPARE(clipboard->text(QClipboard::Selection), m_longLine.mid(1, m_longLine.size() - 2));
    }
};

VEXO_TEST_MAIN(VexoSqueezedTextLabelTest)

#include "vexosqueezedtextlabeltest.moc"
