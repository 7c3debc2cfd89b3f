/*
 * Checks the two event filters for line edits: one keeps Return and Enter from reaching a dialog's
 * default button, the other lets a drop of URLs replace the text. The tests install a filter, send
 * key or drag events to the widget and then look at its text, the emitted signals and whether the
 * event was accepted. Drop data comes from mimeData() and is sent by drop(), which delivers the
 * enter event before the drop itself. Refused cases must leave the old text as it was.
 */
#include "vexotestsupport.h"

#include "vexolineediteventhandler_p.h"

#include <VexoLineEditEventHandler>

#include <QDialog>
#include <QDropEvent>
#include <QIntValidator>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QUrl>
#include <QVBoxLayout>

namespace
{
// A dialog whose default button would close it on Return.
struct DialogFixture {
    // Has to stay the first member, since the initialisers of the other two use its address as
    // their parent. As its children they are deleted together with it.
    QDialog dialog;
    QLineEdit *edit = new QLineEdit(&dialog);
    QPushButton *ok = new QPushButton(QStringLiteral("OK"), &dialog);

    DialogFixture()
    {
        auto *layout = new QVBoxLayout(&dialog);
        layout->addWidget(edit);
        layout->addWidget(ok);
        ok->setDefault(true);
        // Makes a Return that slips through visible twice: as a click on the button and as a
        // closed dialog.
        QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    }
};

// The values travel through int columns in the test data and are cast back, which spares the enum
// a metatype declaration.
enum Data { Text, Urls, TextAndUrls, VexoList, PlainTextOnly };

// The caller owns the result; the tests put it into a unique_ptr.
QMimeData *mimeData(Data kind)
{
    auto *mime = new QMimeData;
    const QList<QUrl> urls{QUrl::fromLocalFile(QStringLiteral("/tmp/a b.txt")), QUrl(QStringLiteral("https://example.org/x"))};
    switch (kind) {
    case Text:
    case PlainTextOnly:
        mime->setText(QStringLiteral("plain"));
        break;
    case Urls:
        mime->setUrls(urls);
        // QMimeData::setUrls also offers the URLs as text; this data is to have none.
        mime->removeFormat(QStringLiteral("text/plain"));
        break;
    case TextAndUrls:
        mime->setUrls(urls);
        // An explicit text takes the place of the one Qt derives from the URLs, so a test can tell
        // which of the two was used.
        mime->setText(QStringLiteral("dropped text"));
        break;
    case VexoList:
        // Raw list data with a comment line and an empty line between the entries. Both must be
        // skipped, so that just the two URLs remain.
        mime->setData(QString::fromLatin1(VexoPrivate::vexoUriListFormat),
                      "# a comment\r\nfile:///srv/one\r\n\r\nhttps://example.org/two\r\n");
        break;
    }
    return mime;
}

// Returns whether the drop was accepted.
bool drop(QWidget *target, const QMimeData *mime)
{
    QDragEnterEvent enter(QPoint(2, 2), Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
    QDropEvent event(QPointF(2, 2), Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
    // Cleared by hand, so that a true result can only come from the receiver of the event.
    event.setAccepted(false);
    QCoreApplication::sendEvent(target, &event);
    return event.isAccepted();
}
}

class VexoLineEditEventHandlerTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { VexoTest::dropOffscreenPlatformNotes(); }
    void cleanup() { QCOMPARE(VexoTest::visibleTopLevelWidgets(), QWidgetList()); }

    void returnIsCaughtBeforeTheDefaultButton_data();
    void returnIsCaughtBeforeTheDefaultButton();
    void urlDropReplacesTheText_data();
    void urlDropReplacesTheText();
    void urlDropIsRefused_data();
    void urlDropIsRefused();
    void badObjectsAreRefused();
};

void VexoLineEditEventHandlerTest::returnIsCaughtBeforeTheDefaultButton_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expectedSignals");
    QTest::newRow("Return") << int(Qt::Key_Return) << Qt::KeyboardModifiers() << QStringLiteral("12") << 1;
    // A real keypad key carries this modifier, so it must not count as a modified Return in the
    // way Shift and Ctrl do.
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier) << QStringLiteral("12") << 1;
    QTest::newRow("Shift+Return") << int(Qt::Key_Return) << Qt::KeyboardModifiers(Qt::ShiftModifier) << QStringLiteral("12") << 0;
    QTest::newRow("Ctrl+Enter") << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::ControlModifier) << QStringLiteral("12") << 0;
    // With the range 10 to 999, "1" is only the possible start of a number. QLineEdit then emits
    // no returnPressed, yet the key must still not get through to the button.
    QTest::newRow("input the validator does not accept") << int(Qt::Key_Return) << Qt::KeyboardModifiers() << QStringLiteral("1") << 0;
}

void VexoLineEditEventHandlerTest::returnIsCaughtBeforeTheDefaultButton()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, text);
    QFETCH(int, expectedSignals);
    DialogFixture fixture;
    fixture.edit->setValidator(new QIntValidator(10, 999, fixture.edit));
    fixture.edit->setText(text);
    VexoLineEditEventHandler::catchReturnKey(fixture.edit);
    QSignalSpy returnPressed(fixture.edit, &QLineEdit::returnPressed);
    QSignalSpy clicked(fixture.ok, &QPushButton::clicked);
    fixture.dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&fixture.dialog));
    fixture.edit->setFocus();

    QTest::keyClick(fixture.edit, Qt::Key(key), modifiers);
    QCOMPARE(returnPressed.size(), expectedSignals);
    // Holds for every row, also for those without a returnPressed signal: the key is kept from the
    // dialog whether or not the line edit acts on it.
    QCOMPARE(clicked.size(), 0);
    QVERIFY(fixture.dialog.isVisible());
    // Rejected is also the result of a dialog that was never finished, so together with the
    // visibility check this shows that accept() did not run.
    QCOMPARE(fixture.dialog.result(), int(QDialog::Rejected));

    // Other keys still reach the line edit.
    QTest::keyClick(fixture.edit, Qt::Key_5);
    // The digit keeps the input within the validator's range in each row: "12" becomes "125" and
    // "1" becomes "15".
    QCOMPARE(fixture.edit->text(), text + QLatin1Char('5'));
}

void VexoLineEditEventHandlerTest::urlDropReplacesTheText_data()
{
    QTest::addColumn<int>("data");
    QTest::addColumn<QString>("expected");
    QTest::newRow("URLs with a text") << int(TextAndUrls) << QStringLiteral("dropped text");
    // Without a text the URLs are joined by a space in readable form: the local file loses its
    // scheme and keeps the plain blank in its name.
    QTest::newRow("URLs alone: their display forms") << int(Urls) << QStringLiteral("/tmp/a b.txt https://example.org/x");
    QTest::newRow("the library's URI list") << int(VexoList) << QStringLiteral("/srv/one https://example.org/two");
}

void VexoLineEditEventHandlerTest::urlDropReplacesTheText()
{
    QFETCH(int, data);
    QFETCH(QString, expected);
    QLineEdit edit(QStringLiteral("old text"));
    VexoLineEditEventHandler::handleUrlDrops(&edit);
    const std::unique_ptr<QMimeData> mime(mimeData(Data(data)));
    // Entering is accepted too, also for data without a text, or the drop would never come.
    QDragEnterEvent enter(QPoint(2, 2), Qt::CopyAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
    enter.setAccepted(false);
    QCoreApplication::sendEvent(&edit, &enter);
    QVERIFY(enter.isAccepted());
    QVERIFY(drop(&edit, mime.get()));
    QCOMPARE(edit.text(), expected);
    // The whole old text is replaced rather than added to, and the cursor ends up behind the new
    // text, at position 12 for "dropped text".
    QCOMPARE(edit.cursorPosition(), int(expected.size()));
}

void VexoLineEditEventHandlerTest::urlDropIsRefused_data()
{
    QTest::addColumn<QString>("condition");
    QTest::newRow("read-only") << QStringLiteral("readOnly");
    QTest::newRow("disabled") << QStringLiteral("disabled");
    QTest::newRow("invalid for the validator") << QStringLiteral("validator");
}

void VexoLineEditEventHandlerTest::urlDropIsRefused()
{
    QFETCH(QString, condition);
    QLineEdit edit(QStringLiteral("42"));
    if (condition == QLatin1String("readOnly")) {
        edit.setReadOnly(true);
    } else if (condition == QLatin1String("disabled")) {
        edit.setEnabled(false);
    } else {
        // "dropped text" is not a number, so the validator rejects it as Invalid and the valid
        // "42" has to survive.
        edit.setValidator(new QIntValidator(0, 1000, &edit));
    }
    VexoLineEditEventHandler::handleUrlDrops(&edit);
    const std::unique_ptr<QMimeData> mime(mimeData(TextAndUrls));
    QVERIFY(!drop(&edit, mime.get()));
    QCOMPARE(edit.text(), QStringLiteral("42"));

    // Plain text without URLs is not the handler's: the line edit treats it as ever.
    const std::unique_ptr<QMimeData> text(mimeData(PlainTextOnly));
    QLineEdit plain(QStringLiteral("x"));
    VexoLineEditEventHandler::handleUrlDrops(&plain);
    drop(&plain, text.get());
    // The handler would replace the "x" and leave exactly "plain". The line edit's own drop
    // handling inserts into the existing text instead, so that result cannot come from it.
    QVERIFY(plain.text() != QStringLiteral("plain"));
}

void VexoLineEditEventHandlerTest::badObjectsAreRefused()
{
    QWidget widget;
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("not a line edit")));
    VexoLineEditEventHandler::catchReturnKey(&widget);
    // Refusal must happen before anything is attached to the widget, so no child object may be
    // left behind.
    QVERIFY(widget.children().isEmpty());
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("null object")));
    VexoLineEditEventHandler::handleUrlDrops(nullptr);

    // On something else than a line edit the drop filter stays out of the way.
    VexoLineEditEventHandler::handleUrlDrops(&widget);
    const std::unique_ptr<QMimeData> mime(mimeData(Urls));
    // A bare QWidget does not accept drops by itself, so an accepted event could only be the
    // filter's doing.
    QVERIFY(!drop(&widget, mime.get()));
}

VEXO_TEST_MAIN(VexoLineEditEventHandlerTest)
#include "vexolineediteventhandlertest.moc"
