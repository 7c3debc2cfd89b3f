/*
 * Drives VexoColorButton through the events a user causes: drops, drags, copy and paste keys,
 * clicks and an accessibility press. Each test then reads back the colour, the changed signal, the
 * clipboard or grabbed pixels. The payloads from makeMime serve both the drop tests and the paste
 * tests, so both ways in are held to the same inputs. Dialogs are opened by a real click and
 * watched through QPointer, because they delete themselves after closing and the tests check
 * exactly when that happens.
 */
#include "vexotestsupport.h"

#include <VexoColorButton>

#include <QAccessible>
#include <QClipboard>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QDrag>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTranslator>

namespace
{
// Data rows store this as int and cast it back, so the enum needs no meta-type declaration.
enum class Payload { ColorData, HashText, BareText, ShortText, BadHashText, Html, Nothing };

// The caller owns the result: the drop test keeps it in a unique_ptr, while the paste test hands
// it to the clipboard, which takes ownership. Nothing yields an object without any format, not a
// null pointer.
QMimeData *makeMime(Payload payload)
{
    auto *mime = new QMimeData;
    switch (payload) {
    case Payload::ColorData:
        mime->setColorData(QColor(0, 255, 0));
        break;
    case Payload::HashText:
        mime->setText(QStringLiteral("#00ff00"));
        break;
    case Payload::BareText:
        mime->setText(QStringLiteral("00ff00"));
        break;
    case Payload::ShortText:
        // Starts with # like a colour but has only two digits, so it is refused when the drag
        // enters, unlike the longer #nocolour.
        mime->setText(QStringLiteral("#0f"));
        break;
    case Payload::BadHashText:
        mime->setText(QStringLiteral("#nocolour"));
        break;
    case Payload::Html:
        mime->setHtml(QStringLiteral("<b>#00ff00</b>"));
        break;
    case Payload::Nothing:
        break;
    }
    return mime;
}

// What a drop of mime on widget does: whether the drag is let in, and then the drop itself.
bool dropOn(QWidget *widget, const QMimeData *mime)
{
    const QPoint pos(widget->width() / 2, widget->height() / 2);
    QDragEnterEvent enter(pos, Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &enter);
    // As in a real drag, a refused enter means that no drop follows. Sending one anyway would test
    // a case the windowing system does not produce.
    if (!enter.isAccepted()) {
        return false;
    }
    QDropEvent drop(pos, Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &drop);
    return true;
}

// Works for a first and a repeated click: the dialog is a child of the button, so findChild
// returns the new one or the one already open, and null if there is none. The dialog is not modal,
// so the click returns while it is still open.
QColorDialog *openDialog(VexoColorButton *button)
{
    QTest::mouseClick(button, Qt::LeftButton);
    return button->findChild<QColorDialog *>();
}

// The centre of the button, moved right by dx. On an 80 by 40 button, dx = 8 gives (48, 20), which
// still lies on the swatch.
QPoint swatchPoint(const QWidget *button, int dx = 0)
{
    return QPoint(button->width() / 2 + dx, button->height() / 2);
}
}

// Slots ending in _data fill the table for the slot of the same name, which then runs once for
// each row with a fresh button.
class VexoColorButtonTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { VexoTest::dropOffscreenPlatformNotes(); }
    // Runs after each test function and each data row, so a dialog or window left visible fails
    // the test that left it.
    void cleanup() { QCOMPARE(VexoTest::visibleTopLevelWidgets(), QWidgetList()); }

    void setColorSignalsOncePerChange()
    {
        VexoColorButton button;
        QVERIFY(!button.color().isValid());
        QSignalSpy changed(&button, &VexoColorButton::changed);
        button.setColor(Qt::red);
        // Setting the colour already held must stay silent; the count of 1 below covers both
        // calls.
        button.setColor(Qt::red);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).value<QColor>(), QColor(Qt::red));
        QCOMPARE(button.property("color").value<QColor>(), QColor(Qt::red));

        // The second argument is only the default. It must not replace the current colour, so the
        // two are given different values.
        VexoColorButton withDefault(Qt::blue, Qt::black);
        QCOMPARE(withDefault.color(), QColor(Qt::blue));
        QCOMPARE(withDefault.defaultColor(), QColor(Qt::black));
    }

    // The column entered tells whether the drag is let in, and color what the button holds
    // afterwards. The two are separate because a drag can be let in and still change nothing.
    void dropTakesOnlyColours_data()
    {
        QTest::addColumn<int>("payload");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("entered");
        QTest::addColumn<QColor>("color");
        const QColor green(0, 255, 0);
        const QColor unchanged(Qt::red);
        QTest::newRow("colour data") << int(Payload::ColorData) << true << true << green;
        QTest::newRow("#00ff00") << int(Payload::HashText) << true << true << green;
        QTest::newRow("00ff00") << int(Payload::BareText) << true << false << unchanged;
        QTest::newRow("too short") << int(Payload::ShortText) << true << false << unchanged;
        // The enter check lets this text in by its look; only the drop tries to decode it, fails
        // and leaves the button red.
        QTest::newRow("# and no colour") << int(Payload::BadHashText) << true << true << unchanged;
        QTest::newRow("html only") << int(Payload::Html) << true << false << unchanged;
        QTest::newRow("nothing") << int(Payload::Nothing) << true << false << unchanged;
        // The payload is a good colour, so only the disabled state can be the reason for the
        // refusal.
        QTest::newRow("disabled") << int(Payload::ColorData) << false << false << unchanged;
    }

    void dropTakesOnlyColours()
    {
        QFETCH(int, payload);
        QFETCH(bool, enabled);
        QFETCH(bool, entered);
        QFETCH(QColor, color);
        VexoColorButton button(Qt::red);
        button.setEnabled(enabled);
        // A disabled button still has drops switched on, so the refusal in the last row comes from
        // its being disabled and not from this flag.
        QVERIFY(button.acceptDrops());
        const std::unique_ptr<QMimeData> mime(makeMime(Payload(payload)));
        QCOMPARE(dropOn(&button, mime.get()), entered);
        QCOMPARE(button.color(), color);
    }

    void dragCarriesColourToAnotherButton()
    {
        QWidget window;
        auto *layout = new QHBoxLayout(&window);
        auto *source = new VexoColorButton(QColor(10, 20, 30));
        auto *target = new VexoColorButton(Qt::white);
        layout->addWidget(source);
        layout->addWidget(target);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        const QPoint start = swatchPoint(source);
        // The press only arms the button. Whether it becomes a click or a drag is decided by how
        // far the following moves go from this point.
        QTest::mousePress(source, Qt::LeftButton, Qt::NoModifier, start);
        QVERIFY(source->isDown());
        // Within the drag distance the press is still a click in the making.
        QMouseEvent nudge(QEvent::MouseMove, start + QPoint(1, 0), source->mapToGlobal(start + QPoint(1, 0)),
                          Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(source, &nudge);
        QVERIFY(!source->findChild<QDrag *>());

        // Two pixels beyond the threshold: with a drag distance of 10 the pointer moves 12 pixels,
        // which must start the drag.
        const QPoint away = start + QPoint(QApplication::startDragDistance() + 2, 0);
        QMouseEvent move(QEvent::MouseMove, away, source->mapToGlobal(away), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(source, &move);
        // Starting the drag releases the button, so the mouse release at the end does not count as
        // a click and opens no dialog.
        QVERIFY(!source->isDown());
        // The platform here ends every drag at once; the drag object lives until the event loop runs,
        // and its data is what a real drop would carry.
        auto *drag = source->findChild<QDrag *>();
        QVERIFY(drag);
        QVERIFY(!drag->pixmap().isNull());
        QCOMPARE(drag->pixmap().size(), QSize(25, 20));
        // The colour as two hex digits for each channel: 10, 20, 30 become 0a, 14, 1e.
        QCOMPARE(drag->mimeData()->text(), QStringLiteral("#0a141e"));
        // The drag's data is dropped by hand on the second button, which must happen before the
        // event loop runs and removes the drag.
        QVERIFY(dropOn(target, drag->mimeData()));
        QCOMPARE(target->color(), QColor(10, 20, 30));
        QTest::mouseRelease(source, Qt::LeftButton, Qt::NoModifier, away);
        QTRY_VERIFY(!source->findChild<QDrag *>());
    }

    // The text on the clipboard has no alpha, yet the pasted colour keeps its alpha of 128. So the
    // button must also copy real colour data, and paste must prefer that to the text; decoding
    // #ff0000 alone would give an opaque red.
    void copyThenPasteCopiesColour()
    {
        VexoColorButton source(QColor(255, 0, 0, 128));
        VexoColorButton target(Qt::white);
        QTest::keySequence(&source, QKeySequence::Copy);
        const QMimeData *copied = QGuiApplication::clipboard()->mimeData();
        QVERIFY(copied);
        QCOMPARE(copied->text(), QStringLiteral("#ff0000"));
        QSignalSpy changed(&target, &VexoColorButton::changed);
        QTest::keySequence(&target, QKeySequence::Paste);
        QCOMPARE(target.color(), QColor(255, 0, 0, 128));
        QCOMPARE(changed.count(), 1);
    }

    void pasteIgnoresWhatIsNoColour_data()
    {
        QTest::addColumn<int>("payload");
        QTest::newRow("plain word") << int(Payload::BareText);
        QTest::newRow("# and no colour") << int(Payload::BadHashText);
        QTest::newRow("empty clipboard") << int(Payload::Nothing);
    }

    void pasteIgnoresWhatIsNoColour()
    {
        QFETCH(int, payload);
        // The clipboard takes ownership of the data, so it is not wrapped in a smart pointer here.
        QGuiApplication::clipboard()->setMimeData(makeMime(Payload(payload)));
        VexoColorButton button(Qt::red);
        QTest::keySequence(&button, QKeySequence::Paste);
        QCOMPARE(button.color(), QColor(Qt::red));
    }

    void copyWithoutColourLeavesClipboard()
    {
        // Known text is put in first, so that a copy which cleared or overwrote the clipboard
        // would show. A button without a valid colour has nothing to copy.
        QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
        VexoColorButton button;
        QTest::keySequence(&button, QKeySequence::Copy);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("kept"));
    }

    void dialogIsOneAndSetsColour()
    {
        QTranslator german;
        QVERIFY(german.load(QStringLiteral(VEXO_GERMAN_CATALOGUE)));
        // The translator must be in place before the click, since the dialog's standard buttons
        // get their texts when it is built. It is removed right after, so that it does not outlive
        // this test's needs or affect later ones.
        QCoreApplication::installTranslator(&german);
        QWidget window;
        auto *button = new VexoColorButton(Qt::red, &window);
        button->setAlphaChannelEnabled(true);
        window.show();
        QPointer<QColorDialog> dialog = openDialog(button);
        QCoreApplication::removeTranslator(&german);
        QVERIFY(dialog);
        QVERIFY(dialog->isVisible());
        QVERIFY(!dialog->isModal());
        QCOMPARE(dialog->currentColor(), QColor(Qt::red));
        QVERIFY(dialog->testOption(QColorDialog::ShowAlphaChannel));
        auto *buttons = dialog->findChild<QDialogButtonBox *>();
        QVERIFY(buttons);
        QCOMPARE(buttons->button(QDialogButtonBox::Cancel)->text(), QStringLiteral("&Abbrechen"));

        // A second click while the dialog is open must bring back the same object and not stack
        // another one.
        QCOMPARE(openDialog(button), dialog.data());
        QCOMPARE(button->findChildren<QColorDialog *>().size(), 1);

        QSignalSpy changed(button, &VexoColorButton::changed);
        // Choosing a colour in the dialog and accepting it gives one changed signal in total, so
        // the preview and the acceptance are not reported twice.
        dialog->setCurrentColor(QColor(1, 2, 3));
        dialog->accept();
        QCOMPARE(button->color(), QColor(1, 2, 3));
        QCOMPARE(changed.count(), 1);
        // The dialog is deleted later by the event loop, not inside accept(), so the check has to
        // wait for it.
        QTRY_VERIFY(dialog.isNull());

        // With the first dialog gone, the click has to build a new one. Rejecting it keeps 1, 2, 3
        // even though another colour was already selected in it.
        dialog = openDialog(button);
        QVERIFY(dialog && dialog->isVisible());
        dialog->setCurrentColor(QColor(9, 9, 9));
        dialog->reject();
        QCOMPARE(button->color(), QColor(1, 2, 3));
        QTRY_VERIFY(dialog.isNull());
    }

    void deletingButtonWithOpenDialogIsSafe()
    {
        auto *button = new VexoColorButton(Qt::red);
        button->show();
        QPointer<QColorDialog> dialog = openDialog(button);
        QVERIFY(dialog && dialog->isVisible());
        delete button;
        // No waiting here: the dialog is a child of the button and dies within the delete itself.
        QVERIFY(dialog.isNull());

        // And the other way round: a dialog closed by the application leaves the button working.
        VexoColorButton survivor(Qt::red);
        survivor.show();
        // The dialog vanishes without accept or reject. The next click works only if the button
        // notices this and does not go on using the old pointer.
        delete openDialog(&survivor);
        QPointer<QColorDialog> second = openDialog(&survivor);
        QVERIFY(second && second->isVisible());
        second->close();
        QTRY_VERIFY(second.isNull());
    }

    void assistiveTechnologyNamesColourAndPresses()
    {
        VexoColorButton button(QColor(255, 0, 0, 128));
        button.show();
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(&button);
        QVERIFY(accessible);
        QCOMPARE(accessible->role(), QAccessible::Button);
        // Without a name of its own the button is announced by its colour with alpha first: 128 is
        // 80 in hex, followed by ff0000. A name set by the application takes precedence, as
        // checked next.
        QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("#80ff0000"));
        button.setAccessibleName(QStringLiteral("Text colour"));
        QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Text colour"));
        QVERIFY(accessible->actionInterface());
        accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        // The press action must act like a click, and the dialog has to exist as soon as doAction
        // returns.
        QPointer<QColorDialog> dialog = button.findChild<QColorDialog *>();
        QVERIFY(dialog && dialog->isVisible());
        dialog->reject();
        QTRY_VERIFY(dialog.isNull());
    }

    void translucentColourShowsChessboard()
    {
        VexoColorButton button(QColor(255, 0, 0, 128));
        button.resize(80, 40);
        // grab() paints the button into a pixmap even though it was never shown, so no window is
        // needed.
        QImage image = button.grab().toImage();
        // Two points of the swatch 8 pixels apart lie on squares of different shade.
        QVERIFY(image.pixelColor(swatchPoint(&button)) != image.pixelColor(swatchPoint(&button, 8)));

        // An opaque colour hides the chessboard completely, so the same two points must now be
        // equal to the colour itself.
        button.setColor(QColor(255, 0, 0));
        image = button.grab().toImage();
        QCOMPARE(image.pixelColor(swatchPoint(&button)), QColor(255, 0, 0));
        QCOMPARE(image.pixelColor(swatchPoint(&button, 8)), QColor(255, 0, 0));

        button.setEnabled(false);
        image = button.grab().toImage();
        // A disabled button shows its plain background in place of the swatch, although it still
        // holds the colour.
        QCOMPARE(image.pixelColor(swatchPoint(&button)), button.palette().color(button.backgroundRole()));
    }
};

// The moc include that follows is needed because the class with Q_OBJECT is declared in this
// source file and not in a header.
VEXO_TEST_MAIN(VexoColorButtonTest)
#include "vexocolorbuttontest.moc"
