/*
 * Checks VexoColorCombo and its delegate: which item stands for a colour, which signals report a
 * change, and what gets painted. Item 0 is the custom entry and the offered colours follow it, so
 * a colour at list position n is item n + 1. The tests separate colours set by code, which send
 * colorChanged only, from choices by key, drop, paste or dialog, which also send activated. Dialog
 * tests register their answer first and only then press the key that opens the dialog. The
 * delegate is also painted on its own into an image, without a view.
 */
#include "vexotestsupport.h"

#include <VexoColorCombo>
#include <VexoColorComboDelegate>

#include <QAbstractItemView>
#include <QClipboard>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QDropEvent>
#include <QImage>
#include <QMimeData>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QStyleOptionViewItem>
#include <QTranslator>

namespace
{
// The order matters, since the tests below use fixed indexes. There are 26 colours, which makes 27
// items with the custom one; orange (255, 128, 0) is at list position 13 and therefore item 14.
const QList<QColor> standardColors = {
    QColor(255, 255, 255), QColor(192, 192, 192), QColor(160, 160, 160), QColor(128, 128, 128), QColor(0, 0, 0),
    QColor(255, 128, 128), QColor(255, 192, 128), QColor(255, 255, 128), QColor(128, 255, 128), QColor(128, 255, 255),
    QColor(128, 128, 255), QColor(255, 128, 255), QColor(255, 0, 0),     QColor(255, 128, 0),   QColor(255, 255, 0),
    QColor(0, 255, 0),     QColor(0, 255, 255),   QColor(0, 0, 255),     QColor(255, 0, 255),   QColor(128, 0, 0),
    QColor(128, 64, 0),    QColor(128, 128, 0),   QColor(0, 128, 0),     QColor(0, 128, 128),   QColor(0, 0, 128),
    QColor(128, 0, 128),
};

// Gives an invalid colour for an item without swatch data, which is how the tests recognise an
// unused custom item.
QColor swatchOf(const QComboBox &combo, int index)
{
    return combo.itemData(index, VexoColorComboDelegate::SwatchColorRole).value<QColor>();
}

// Runs the custom item's dialog: picks color and accepts, or rejects when color is invalid; records
// the text of its Cancel button.
void answerDialog(const QColor &color, QString *cancelText = nullptr)
{
    // The lambda runs later, so it copies the colour and the pointer. The string behind cancelText
    // must therefore live until the dialog has been answered.
    VexoTest::whenModal([=](QWidget *modal) {
        auto *dialog = qobject_cast<QColorDialog *>(modal);
        QVERIFY(dialog);
        if (cancelText) {
            *cancelText = dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel)->text();
        }
        if (color.isValid()) {
            dialog->setCurrentColor(color);
            dialog->accept();
        } else {
            dialog->reject();
        }
    });
}
}

// A fresh combo in each test starts on white, item 1, so one press of Down leads to item 2 and one
// press of Up to the custom item.
class VexoColorComboTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { VexoTest::dropOffscreenPlatformNotes(); }
    void cleanup() { QCOMPARE(VexoTest::visibleTopLevelWidgets(), QWidgetList()); }

    void newComboOffersStandardColours()
    {
        VexoColorCombo combo;
        QCOMPARE(combo.color(), QColor(Qt::white));
        QVERIFY(!combo.isCustomColor());
        QCOMPARE(combo.colors(), standardColors);
        QCOMPARE(combo.count(), 27);
        QCOMPARE(combo.currentIndex(), 1);
        // The comparison runs the event loop while it waits, so the text may be set after
        // construction.
        QTRY_COMPARE(combo.itemText(0), QStringLiteral("Custom…"));
        QVERIFY(!combo.itemData(0, VexoColorComboDelegate::SwatchColorRole).isValid());
        // Swatch items have no visible text, so their accessible text is the only thing a screen
        // reader can announce: 255, 128, 0 becomes #ff8000.
        QCOMPARE(combo.itemData(14, Qt::AccessibleTextRole).toString(), QStringLiteral("#ff8000"));
        for (int i = 1; i < combo.count(); ++i) {
            // The loop starts behind the custom item, hence the shift by one between item and
            // list.
            QCOMPARE(swatchOf(combo, i), standardColors.at(i - 1));
            QVERIFY(combo.itemText(i).isEmpty());
        }
        QCOMPARE(combo.maxVisibleItems(), 13);
        QVERIFY(qobject_cast<VexoColorComboDelegate *>(combo.itemDelegate()));
    }

    void setColorSelectsOfferedOrCustom_data()
    {
        QTest::addColumn<QColor>("color");
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("custom");
        QTest::newRow("orange, offered") << QColor(255, 128, 0) << 14 << false;
        QTest::newRow("last offered") << QColor(128, 0, 128) << 26 << false;
        QTest::newRow("not offered") << QColor(1, 2, 3) << 1 << true;
        // Same red, green and blue as the offered white, but the alpha of 100 makes it a different
        // colour, so it counts as custom.
        QTest::newRow("translucent white") << QColor(255, 255, 255, 100) << 1 << true;
    }

    void setColorSelectsOfferedOrCustom()
    {
        QFETCH(QColor, color);
        QFETCH(int, index);
        QFETCH(bool, custom);
        VexoColorCombo combo;
        // The overload has to be named, because QComboBox has a signal of the same name that
        // carries an index.
        QSignalSpy activated(&combo, qOverload<const QColor &>(&VexoColorCombo::activated));
        QSignalSpy changed(&combo, &VexoColorCombo::colorChanged);
        combo.setColor(color);
        QCOMPARE(combo.color(), color);
        QCOMPARE(combo.currentIndex(), index);
        QCOMPARE(combo.isCustomColor(), custom);
        // The custom item shows a swatch only while a custom colour is set; otherwise it carries
        // none.
        QCOMPARE(swatchOf(combo, 0), custom ? color : QColor());
        QCOMPARE(changed.count(), 1);
        // activated is kept for choices made by the user, so setting the colour from code must not
        // send it.
        QCOMPARE(activated.count(), 0);
        // Setting the same colour again must not send a second colorChanged.
        combo.setColor(color);
        QCOMPARE(changed.count(), 1);
    }

    void invalidColourIsIgnored()
    {
        VexoColorCombo combo;
        combo.setColor(Qt::red);
        // There is no item for an invalid colour, so the combo keeps the last valid one and
        // color() stays usable.
        combo.setColor(QColor());
        QCOMPARE(combo.color(), QColor(Qt::red));
    }

    void ownListReplacesStandardColours()
    {
        VexoColorCombo combo;
        const QList<QColor> own = {QColor(Qt::red), QColor(Qt::darkGreen)};
        combo.setColors(own);
        QCOMPARE(combo.colors(), own);
        // Two own colours plus the custom item; dark green, the second one, is therefore item 2.
        QCOMPARE(combo.count(), 3);
        combo.setColor(Qt::darkGreen);
        QCOMPARE(combo.currentIndex(), 2);
        QVERIFY(!combo.isCustomColor());
        // Orange belongs to the standard colours but not to this list, so it is now a custom
        // colour.
        combo.setColor(QColor(255, 128, 0));
        QVERIFY(combo.isCustomColor());

        // An empty list means a return to the standard colours, not a combo without colours.
        combo.setColors({});
        QCOMPARE(combo.colors(), standardColors);
        QCOMPARE(combo.count(), 27);

        // This really removes all items, even the custom one. The next setColor fills the list
        // again before selecting: blue is at list position 17, so it becomes item 18.
        combo.showEmptyList();
        QCOMPARE(combo.count(), 0);
        combo.setColor(QColor(0, 0, 255));
        QCOMPARE(combo.count(), 27);
        QCOMPARE(combo.currentIndex(), 18);
    }

    void keyboardActivatesItems()
    {
        VexoColorCombo combo;
        QSignalSpy activated(&combo, qOverload<const QColor &>(&VexoColorCombo::activated));
        QSignalSpy changed(&combo, &VexoColorCombo::colorChanged);
        // On a closed combo the arrow key selects at once and counts as a choice, so both signals
        // are sent, each of them once.
        QTest::keyClick(&combo, Qt::Key_Down);
        QCOMPARE(combo.currentIndex(), 2);
        QCOMPARE(combo.color(), QColor(192, 192, 192));
        QCOMPARE(activated.count(), 1);
        QCOMPARE(activated.at(0).at(0).value<QColor>(), QColor(192, 192, 192));
        QCOMPARE(changed.count(), 1);
        QTest::keyClick(&combo, Qt::Key_End);
        QCOMPARE(combo.color(), QColor(128, 0, 128));
    }

    void highlightingChangesColour()
    {
        VexoColorCombo combo;
        combo.show();
        QVERIFY(QTest::qWaitForWindowExposed(&combo));
        QSignalSpy highlighted(&combo, qOverload<const QColor &>(&VexoColorCombo::highlighted));
        QSignalSpy activated(&combo, qOverload<const QColor &>(&VexoColorCombo::activated));
        combo.showPopup();
        // Opening the list highlights the current item first.
        QTRY_COMPARE(highlighted.count(), 1);
        QCOMPARE(highlighted.at(0).at(0).value<QColor>(), QColor(Qt::white));
        // Drops the signal caused by opening the list, so that the next count covers only the move
        // to item 13, which is red.
        highlighted.clear();
        combo.view()->setCurrentIndex(combo.model()->index(13, 0));
        QCOMPARE(highlighted.count(), 1);
        QCOMPARE(highlighted.at(0).at(0).value<QColor>(), QColor(255, 0, 0));
        // Moving through the list already changes the colour, before anything is chosen; that is
        // why activated stays at zero.
        QCOMPARE(combo.color(), QColor(255, 0, 0));
        QCOMPARE(activated.count(), 0);
        combo.hidePopup();
        combo.hide();
    }

    // An invalid answer stands for cancelling, as answerDialog rejects in that case. The combo
    // then has to return to white, its colour before the dialog.
    void customItemAsksDialog_data()
    {
        QTest::addColumn<QColor>("answer");
        QTest::addColumn<QColor>("color");
        QTest::newRow("accepted") << QColor(10, 20, 30) << QColor(10, 20, 30);
        QTest::newRow("cancelled") << QColor() << QColor(Qt::white);
    }

    void customItemAsksDialog()
    {
        QFETCH(QColor, answer);
        QFETCH(QColor, color);
        VexoColorCombo combo;
        combo.show();
        QTranslator german;
        QVERIFY(german.load(QStringLiteral(VEXO_GERMAN_CATALOGUE)));
        QCoreApplication::installTranslator(&german);
        // Waits until the new language has reached the combo, so that the later switch back to
        // English is a real change.
        QTRY_COMPARE(combo.itemText(0), QStringLiteral("Benutzerdefiniert …"));
        QSignalSpy activated(&combo, qOverload<const QColor &>(&VexoColorCombo::activated));
        QString cancelText;
        // Must come before the key press, since the key opens the dialog and nobody else would
        // answer it.
        answerDialog(answer, &cancelText);
        QTest::keyClick(&combo, Qt::Key_Up);
        // The signal may arrive only after the key press has returned. It is sent after cancelling
        // too, then with the old colour.
        QTRY_COMPARE(activated.count(), 1);
        QCoreApplication::removeTranslator(&german);
        QTRY_COMPARE(combo.itemText(0), QStringLiteral("Custom…"));
        QCOMPARE(cancelText, QStringLiteral("&Abbrechen"));
        // Counted again after the language change, since setting the item's text anew must not
        // look like a second choice.
        QCOMPARE(activated.count(), 1);
        QCOMPARE(activated.at(0).at(0).value<QColor>(), color);
        QCOMPARE(combo.color(), color);
        QCOMPARE(combo.isCustomColor(), answer.isValid());
        // Holds for both rows: after cancelling, the answer and the swatch are both invalid
        // colours.
        QCOMPARE(swatchOf(combo, 0), answer);
        QVERIFY(combo.findChildren<QColorDialog *>().isEmpty());
        combo.hide();
    }

    void deletingComboWithOpenDialogIsSafe()
    {
        QPointer<VexoColorCombo> combo = new VexoColorCombo;
        combo->show();
        QPointer<QColorDialog> dialog;
        // The combo is deleted from inside its own open dialog, so code that runs after the dialog
        // must not touch the combo. The lambda captures by reference, which works because the test
        // waits below until it has run.
        VexoTest::whenModal([&](QWidget *modal) {
            dialog = qobject_cast<QColorDialog *>(modal);
            delete combo.data();
        });
        QTest::keyClick(combo.data(), Qt::Key_Up);
        QTRY_VERIFY(combo.isNull());
        QVERIFY(dialog.isNull());
    }

    void itemsAddedThroughComboBoxAreSafe()
    {
        VexoColorCombo combo;
        // This becomes item 27, with text and no swatch; the next one becomes item 28, with a
        // swatch and no text. Neither is in the combo's own colour list.
        combo.addItem(QStringLiteral("plain"));
        combo.addItem(QString());
        combo.setItemData(combo.count() - 1, QColor(Qt::darkCyan), VexoColorComboDelegate::SwatchColorRole);
        QSignalSpy activated(&combo, qOverload<const QColor &>(&VexoColorCombo::activated));
        QSignalSpy highlighted(&combo, qOverload<const QColor &>(&VexoColorCombo::highlighted));

        QTest::keyClick(&combo, Qt::Key_End);
        QCOMPARE(combo.color(), QColor(Qt::darkCyan));
        QTest::keyClick(&combo, Qt::Key_Up);
        // Item 27 has no colour to offer, so the selection moves while the colour stays dark cyan.
        // activated is still sent and brings the count to 2.
        QCOMPARE(combo.currentIndex(), 27);
        QCOMPARE(combo.color(), QColor(Qt::darkCyan));
        QCOMPARE(activated.count(), 2);
        // Sends the base class signal directly, as if the pointer had reached the item without a
        // swatch. It is passed on as a colour signal, but again with no change of colour.
        Q_EMIT combo.QComboBox::highlighted(27);
        QCOMPARE(highlighted.count(), 1);
        QCOMPARE(combo.color(), QColor(Qt::darkCyan));
    }

    void dropAndPasteChooseColour()
    {
        VexoColorCombo combo;
        QSignalSpy activated(&combo, qOverload<const QColor &>(&VexoColorCombo::activated));
        QMimeData mime;
        mime.setText(QStringLiteral("#ff8000"));
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&combo, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPoint(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&combo, &drop);
        // #ff8000 is the offered orange, so the drop selects its item and does not make a custom
        // colour. A drop counts as a choice by the user, hence one activated.
        QCOMPARE(combo.currentIndex(), 14);
        QCOMPARE(activated.count(), 1);

        QTest::keySequence(&combo, QKeySequence::Copy);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("#ff8000"));
        QGuiApplication::clipboard()->setText(QStringLiteral("#010203"));
        QTest::keySequence(&combo, QKeySequence::Paste);
        QCOMPARE(combo.color(), QColor(1, 2, 3));
        QVERIFY(combo.isCustomColor());
        QCOMPARE(activated.count(), 2);
        // Text that is no colour must neither change the colour nor send a signal.
        QGuiApplication::clipboard()->setText(QStringLiteral("no colour"));
        QTest::keySequence(&combo, QKeySequence::Paste);
        QCOMPARE(combo.color(), QColor(1, 2, 3));
        QCOMPARE(activated.count(), 2);
    }

    // On a swatch the text is black or white, depending on how light the swatch is; without one it
    // comes from the palette and follows the selection. An invalid textColor means that no text is
    // looked for.
    void delegatePaintsSwatchAndText_data()
    {
        QTest::addColumn<QColor>("swatch");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("selected");
        QTest::addColumn<QColor>("textColor");
        const QPalette palette = QApplication::palette();
        QTest::newRow("light swatch") << QColor(Qt::yellow) << QStringLiteral("MMMM") << false << QColor(Qt::black);
        QTest::newRow("dark swatch") << QColor(Qt::darkBlue) << QStringLiteral("MMMM") << false << QColor(Qt::white);
        QTest::newRow("no swatch") << QColor() << QStringLiteral("MMMM") << false << palette.color(QPalette::Text);
        QTest::newRow("no swatch, selected") << QColor() << QStringLiteral("MMMM") << true
                                             << palette.color(QPalette::HighlightedText);
        QTest::newRow("swatch only") << QColor(Qt::red) << QString() << false << QColor();
    }

    void delegatePaintsSwatchAndText()
    {
        QFETCH(QColor, swatch);
        QFETCH(QString, text);
        QFETCH(bool, selected);
        QFETCH(QColor, textColor);
        QStandardItemModel model(1, 1);
        const QModelIndex index = model.index(0, 0);
        if (!text.isEmpty()) {
            model.setData(index, text, Qt::DisplayRole);
        }
        if (swatch.isValid()) {
            model.setData(index, swatch, VexoColorComboDelegate::SwatchColorRole);
        }
        VexoColorComboDelegate delegate;
        // No view fills in the option here, so each value the test depends on is set by hand.
        QStyleOptionViewItem option;
        option.rect = QRect(0, 0, 100, 24);
        option.palette = QApplication::palette();
        option.fontMetrics = QFontMetrics(QApplication::font());
        option.state = QStyle::State_Enabled | (selected ? QStyle::State_Selected : QStyle::State_None);
        // The width is that of the item's rectangle; the height is the font's plus 6 pixels.
        QCOMPARE(delegate.sizeHint(option, index), QSize(100, option.fontMetrics.height() + 6));

        QImage image(option.rect.size(), QImage::Format_ARGB32_Premultiplied);
        // Gray differs from the swatch and text colours in the rows, so pixels left unpainted
        // cannot be mistaken for either.
        image.fill(Qt::gray);
        QPainter painter(&image);
        delegate.paint(&painter, option, index);
        // Painting must be finished before the pixels are read.
        painter.end();
        if (swatch.isValid()) {
            // The swatch stops 3 pixels inside the item.
            QCOMPARE(image.pixelColor(90, 12), swatch);
            QVERIFY(image.pixelColor(1, 12) != swatch);
        }
        if (textColor.isValid()) {
            bool found = false;
            for (int y = 4; y < 20 && !found; ++y) {
                for (int x = 4; x < 50 && !found; ++x) {
                    // Smoothed glyph edges are mixed colours, so a single pixel of the exact text
                    // colour is enough.
                    found = image.pixelColor(x, y) == textColor;
                }
            }
            QVERIFY2(found, qPrintable(textColor.name()));
        }
    }

    void deletingDelegateLeavesComboWorking()
    {
        VexoColorCombo combo;
        // The combo has to get by without its delegate; opening the list and grabbing the view
        // makes it paint its items in that state.
        delete combo.itemDelegate();
        combo.show();
        combo.showPopup();
        combo.view()->grab();
        combo.hidePopup();
        combo.setColor(Qt::red);
        QCOMPARE(combo.color(), QColor(Qt::red));
        combo.hide();
    }

    void paintsCurrentColourInField()
    {
        VexoColorCombo combo;
        combo.resize(120, 30);
        combo.setColor(QColor(0, 128, 128));
        const QImage image = combo.grab().toImage();
        QStyleOptionComboBox option;
        option.initFrom(&combo);
        // Asks the style where the field lies, so that the checked pixel does not depend on how
        // wide a style draws the arrow.
        const QRect field =
            combo.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &combo);
        QCOMPARE(image.pixelColor(field.center()), QColor(0, 128, 128));
    }
};

VEXO_TEST_MAIN(VexoColorComboTest)
#include "vexocolorcombotest.moc"
