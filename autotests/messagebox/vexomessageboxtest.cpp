/*
 * Exercises the message box functions and their builder, createVexoMessageBox, by driving real
 * dialogs under Qt Test. A modal box blocks its caller, so a test arranges the reaction first:
 * either a callback that presses a key or button in the open dialog, or an exec hook that inspects
 * the dialog, deletes it and returns a chosen code. Many direct builder tests pass SkipExec
 * instead, which hands the dialog back alive for the test to examine and delete. Hook, notifier
 * and storage are global state that is reset after a test, and a method ending in _data supplies
 * the rows for the method of the same name.
 */
#include "vexocollapsiblegroupbox.h"
#include "vexomessagebox.h"
#include "vexomessageboxstorage_p.h"
#include "vexomessageboxtestutils.h"
#include "vexotestsupport.h"

#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QWindow>

#include <functional>

using namespace VexoMessageBox;

namespace
{
// PressEscape is the odd one out: it stands for a key sent to the dialog and has no button, so the
// helpers below treat it separately.
enum Press { PressYes, PressNo, PressCancel, PressOk, PressEscape };

// Holds the closure for the current test, because the free function installed as the hook has no
// place for captured variables. It has to be set before the hook can run, as calling an empty
// std::function throws.
std::function<int(QDialog *)> s_hookAction;

int runHookAction(QDialog *dialog)
{
    return s_hookAction(dialog);
}

// The hook keeps the dialog alive for inspection; inspect, then delete it so nothing leaks.
void inspectInstead(const std::function<void(QDialog *)> &inspect, int result = 0)
{
    // Both values are captured by copy because the closure runs long after this function has
    // returned. What inspect itself captured by reference must still live when the dialog is
    // opened, which holds as long as the same test makes the call.
    s_hookAction = [inspect, result](QDialog *dialog) {
        inspect(dialog);
        delete dialog;
        // Becomes the outcome of the box in place of a real exec(), so a test that cares about the
        // answer passes a StandardButton value. The dialog is gone by now, so inspect must copy
        // out what the test wants to compare.
        return result;
    };
    VexoMessageBox_exec_hook = runHookAction;
}

// Translates a press into the standard button to look up. PressEscape leaves the switch and gives
// NoButton; answerNextDialog handles Escape before it would ask for a button.
QDialogButtonBox::StandardButton standardButtonFor(Press press)
{
    switch (press) {
    case PressYes:
        return QDialogButtonBox::Yes;
    case PressNo:
        return QDialogButtonBox::No;
    case PressCancel:
        return QDialogButtonBox::Cancel;
    case PressOk:
        return QDialogButtonBox::Ok;
    case PressEscape:
        break;
    }
    return QDialogButtonBox::NoButton;
}

// Snapshot taken while the dialog is open, since the box no longer exists when the blocking call
// returns and the test can compare.
struct Seen {
    QString objectName;
    QString title;
    bool hasCheckBox = false;
};

// Answers the next modal dialog the way a user would: optionally ticks its check box, then presses.
void answerNextDialog(Press press, bool tick, Seen *seen = nullptr)
{
    // Must be arranged before the call that opens the box, because that call does not return until
    // the box is closed. The lambda copies the seen pointer, not the struct, so the caller's Seen
    // has to outlive the dialog.
    VexoTest::whenModal([=](QWidget *modal) {
        auto *checkBox = modal->findChild<QCheckBox *>();
        if (seen) {
            seen->objectName = modal->objectName();
            seen->title = modal->windowTitle();
            seen->hasCheckBox = checkBox != nullptr;
        }
        // Asking for a tick on a box without a check box is allowed and does nothing; the empty
        // key test relies on this.
        if (tick && checkBox) {
            checkBox->setChecked(true);
        }
        if (press == PressEscape) {
            QTest::keyClick(modal, Qt::Key_Escape);
        } else {
            // The lookup is by standard button and not by label, so it works whatever text the box
            // gave its buttons. The result is used at once, so press must name a button that this
            // dialog has.
            modal->findChild<QDialogButtonBox *>()->button(standardButtonFor(press))->click();
        }
    });
}

// Names the entry points that callFamily can reach. The test tables carry these values as int,
// because that is the column type they declare, and the tests cast them back.
enum Family {
    QuestionTwoActions,
    QuestionTwoActionsListWId,
    QuestionTwoActionsCancel,
    WarningTwoActions,
    WarningTwoActionsList,
    WarningContinueCancel,
    WarningContinueCancelDetailed,
    WarningTwoActionsCancelWId,
    Information,
    InformationList,
    Error,
    ErrorListWId,
    DetailedError,
    MessageBoxQuestionCancel,
    MessageBoxContinue,
    MessageBoxErrorWId,
};

// Calls one entry point with fixed texts so that a table row needs just a family, a press and an
// expected code. Parents are null or window id 0, and the title is left empty so the box has to
// supply its own, which the tables then check. The key is not used by the error branches, which do
// not take it.
int callFamily(Family family, const QString &key)
{
    const VexoGuiItem first(QStringLiteral("First"));
    const VexoGuiItem second(QStringLiteral("Second"));
    const QString text = QStringLiteral("Text");
    const QStringList items{QStringLiteral("one"), QStringLiteral("two")};
    switch (family) {
    case QuestionTwoActions:
        return questionTwoActions(nullptr, text, QString(), first, second, key);
    case QuestionTwoActionsListWId:
        return questionTwoActionsListWId(0, text, items, QString(), first, second, key);
    case QuestionTwoActionsCancel:
        return questionTwoActionsCancel(nullptr, text, QString(), first, second, VexoStandardGuiItem::cancel(), key);
    case WarningTwoActions:
        return warningTwoActions(nullptr, text, QString(), first, second, key);
    case WarningTwoActionsList:
        return warningTwoActionsList(nullptr, text, items, QString(), first, second, key);
    case WarningContinueCancel:
        return warningContinueCancel(nullptr, text, QString(), first, VexoStandardGuiItem::cancel(), key);
    case WarningContinueCancelDetailed:
        return warningContinueCancelDetailed(nullptr, text, QString(), first, VexoStandardGuiItem::cancel(), key,
                                             SendNotification, QStringLiteral("details"));
    case WarningTwoActionsCancelWId:
        return warningTwoActionsCancelWId(0, text, QString(), first, second, VexoStandardGuiItem::cancel(), key);
    case Information:
        // These functions have no result worth comparing, so the branch returns Ok itself. That
        // lets rows for informing boxes share the comparison with rows for questions; for them the
        // check lies in the object name and title.
        information(nullptr, text, QString(), key);
        return Ok;
    case InformationList:
        informationList(nullptr, text, items, QString(), key);
        return Ok;
    case Error:
        error(nullptr, text);
        return Ok;
    case ErrorListWId:
        errorListWId(0, text, items);
        return Ok;
    case DetailedError:
        detailedError(nullptr, text, QStringLiteral("details"));
        return Ok;
    case MessageBoxQuestionCancel:
        return messageBox(nullptr, QuestionTwoActionsCancelDialog, text, QString(), first, second,
                          VexoStandardGuiItem::cancel(), key);
    case MessageBoxContinue:
        return messageBox(nullptr, WarningContinueCancelDialog, text, QString(), first, second,
                          VexoStandardGuiItem::cancel(), key);
    case MessageBoxErrorWId:
        return messageBoxWId(0, ErrorDialog, text);
    }
    // Reached only for a value outside the enum, as each branch above returns.
    return -1;
}

// The longest run of 'x' whose label size hint stays within limit, and the run one longer. With
// wrapped set, the probe wraps as the builder's second look does.
std::pair<QString, QString> textsAround(double limit, bool wrapped)
{
    // Grows the text by one character per round and measures it with a real label, so the result
    // follows the font in use. If an x took 10 pixels and limit were 25, the probe would fail at
    // three, giving "xx" and "xxx". Testing both sides of a limit this way catches a limit that is
    // off by a single character.
    QLabel probe;
    probe.setWordWrap(wrapped);
    QString text;
    for (;;) {
        probe.setText(text + QLatin1Char('x'));
        if (probe.sizeHint().width() > limit) {
            return {text, probe.text()};
        }
        text = probe.text();
    }
}

QWidget *messageLabelOf(QDialog *dialog)
{
    // A box may hold other labels besides the message, so the message is recognised by how it
    // begins. A test that uses this helper must therefore start its text with "x" or "line"; with
    // a text such as "Text" the result would be null.
    const QList<QLabel *> labels = dialog->findChildren<QLabel *>();
    for (QLabel *label : labels) {
        if (label->text().startsWith(QLatin1Char('x')) || label->text().startsWith(QLatin1String("line"))) {
            return label;
        }
    }
    return nullptr;
}
}

class VexoMessageBoxTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        VexoTest::dropOffscreenPlatformNotes();
    }

    void init()
    {
        // Qt Test runs init before each data row as well, so an answer stored by one row must not
        // be able to silence the box of a later one.
        enableAllMessages();
    }

    void cleanup()
    {
        // Runs even when a test has returned early on a failed check. The storages and notifiers
        // that tests install are local objects, already destroyed at this point, so the global
        // pointers must not keep referring to them.
        VexoMessageBox_exec_hook = nullptr;
        s_hookAction = nullptr;
        setNotifyInterface(nullptr);
        setDontShowAgainInterface(nullptr);
        // Waits instead of checking once, because windows may still be going away through the
        // event loop. A box left open is thus charged to the test that opened it and cannot be
        // taken for the next test's modal dialog.
        QTRY_VERIFY(VexoTest::visibleTopLevelWidgets().isEmpty());
    }

    // Lists family, press, expected code, object name and title. The Escape rows matter most:
    // Escape counts as the second action where there are just two actions, as Cancel where the box
    // offers a cancel button, and as Ok for informing boxes.
    void familiesMapButtonsToCodes_data()
    {
        QTest::addColumn<int>("family");
        QTest::addColumn<int>("press");
        QTest::addColumn<int>("expected");
        QTest::addColumn<QString>("objectName");
        QTest::addColumn<QString>("title");

        const QString question = QStringLiteral("Question");
        const QString warning = QStringLiteral("Warning");
        const QString error = QStringLiteral("Error");
        const QString information = QStringLiteral("Information");
        QTest::newRow("question yes") << int(QuestionTwoActions) << int(PressYes) << int(FirstAction)
                                      << "questionTwoActions" << question;
        QTest::newRow("question no") << int(QuestionTwoActions) << int(PressNo) << int(SecondAction)
                                     << "questionTwoActions" << question;
        QTest::newRow("question escape") << int(QuestionTwoActions) << int(PressEscape) << int(SecondAction)
                                         << "questionTwoActions" << question;
        QTest::newRow("question list by window id") << int(QuestionTwoActionsListWId) << int(PressYes)
                                                    << int(FirstAction) << "questionTwoActions" << question;
        // Object names are compared with case, and this one begins with a capital while the name
        // for two plain actions does not. They are part of what the test pins down.
        QTest::newRow("question cancel: no") << int(QuestionTwoActionsCancel) << int(PressNo) << int(SecondAction)
                                             << "QuestionTwoActionsCancel" << question;
        QTest::newRow("question cancel: cancel") << int(QuestionTwoActionsCancel) << int(PressCancel) << int(Cancel)
                                                 << "QuestionTwoActionsCancel" << question;
        QTest::newRow("question cancel: escape") << int(QuestionTwoActionsCancel) << int(PressEscape) << int(Cancel)
                                                 << "QuestionTwoActionsCancel" << question;
        // The plain warning is expected to carry the object name of the list variant, just like
        // the row below that really passes a list.
        QTest::newRow("warning escape") << int(WarningTwoActions) << int(PressEscape) << int(SecondAction)
                                        << "warningTwoActionsList" << warning;
        QTest::newRow("warning list yes") << int(WarningTwoActionsList) << int(PressYes) << int(FirstAction)
                                          << "warningTwoActionsList" << warning;
        QTest::newRow("continue yes") << int(WarningContinueCancel) << int(PressYes) << int(Continue)
                                      << "warningYesNo" << warning;
        // In this box the refusing choice sits on the No button, so pressing No is expected to
        // give Cancel and not SecondAction.
        QTest::newRow("continue no") << int(WarningContinueCancel) << int(PressNo) << int(Cancel) << "warningYesNo"
                                     << warning;
        QTest::newRow("continue escape") << int(WarningContinueCancel) << int(PressEscape) << int(Cancel)
                                         << "warningYesNo" << warning;
        QTest::newRow("continue detailed yes") << int(WarningContinueCancelDetailed) << int(PressYes)
                                               << int(Continue) << "warningYesNo" << warning;
        QTest::newRow("warning cancel by window id: yes") << int(WarningTwoActionsCancelWId) << int(PressYes)
                                                          << int(FirstAction) << "warningTwoActionsCancel" << warning;
        QTest::newRow("warning cancel by window id: escape") << int(WarningTwoActionsCancelWId) << int(PressEscape)
                                                             << int(Cancel) << "warningTwoActionsCancel" << warning;
        QTest::newRow("information escape") << int(Information) << int(PressEscape) << int(Ok) << "information"
                                            << information;
        QTest::newRow("information list ok") << int(InformationList) << int(PressOk) << int(Ok) << "information"
                                             << information;
        QTest::newRow("error ok") << int(Error) << int(PressOk) << int(Ok) << "error" << error;
        QTest::newRow("error list by window id") << int(ErrorListWId) << int(PressOk) << int(Ok) << "error" << error;
        QTest::newRow("detailed error ok") << int(DetailedError) << int(PressOk) << int(Ok) << "error" << error;
        QTest::newRow("message box question cancel") << int(MessageBoxQuestionCancel) << int(PressCancel)
                                                     << int(Cancel) << "QuestionTwoActionsCancel" << question;
        QTest::newRow("message box continue") << int(MessageBoxContinue) << int(PressYes) << int(Continue)
                                              << "warningYesNo" << warning;
        QTest::newRow("message box error by window id") << int(MessageBoxErrorWId) << int(PressEscape) << int(Ok)
                                                        << "error" << error;
    }

    void familiesMapButtonsToCodes()
    {
        QFETCH(int, family);
        QFETCH(int, press);
        QFETCH(int, expected);
        QFETCH(QString, objectName);
        QFETCH(QString, title);

        Seen seen;
        // The answer comes first because callFamily blocks. The key is empty, so there is nothing
        // to remember an answer under and the box must offer no check box.
        answerNextDialog(Press(press), false, &seen);
        QCOMPARE(callFamily(Family(family), QString()), expected);
        QCOMPARE(seen.objectName, objectName);
        QCOMPARE(seen.title, title);
        QVERIFY(!seen.hasCheckBox);
    }

    // The last column tells whether a second call must skip the box. A ticked Cancel is not
    // remembered, as in "question cancel: escape" and "continue no", while Escape on a two-action
    // question counts as the second action and is remembered.
    void tickedAnswerIsRememberedAndSkipsTheBox_data()
    {
        QTest::addColumn<int>("family");
        QTest::addColumn<int>("press");
        QTest::addColumn<bool>("tick");
        QTest::addColumn<int>("expected");
        QTest::addColumn<bool>("remembered");

        QTest::newRow("question no") << int(QuestionTwoActions) << int(PressNo) << true << int(SecondAction) << true;
        QTest::newRow("question escape") << int(QuestionTwoActions) << int(PressEscape) << true << int(SecondAction)
                                         << true;
        QTest::newRow("question unticked") << int(QuestionTwoActions) << int(PressYes) << false << int(FirstAction)
                                           << false;
        QTest::newRow("question cancel: yes") << int(QuestionTwoActionsCancel) << int(PressYes) << true
                                              << int(FirstAction) << true;
        QTest::newRow("question cancel: escape") << int(QuestionTwoActionsCancel) << int(PressEscape) << true
                                                 << int(Cancel) << false;
        QTest::newRow("continue yes") << int(WarningContinueCancel) << int(PressYes) << true << int(Continue) << true;
        QTest::newRow("continue no") << int(WarningContinueCancel) << int(PressNo) << true << int(Cancel) << false;
        QTest::newRow("information escape") << int(Information) << int(PressEscape) << true << int(Ok) << true;
        QTest::newRow("message box continue") << int(MessageBoxContinue) << int(PressYes) << true << int(Continue)
                                              << true;
    }

    void tickedAnswerIsRememberedAndSkipsTheBox()
    {
        QFETCH(int, family);
        QFETCH(int, press);
        QFETCH(bool, tick);
        QFETCH(int, expected);
        QFETCH(bool, remembered);
        // Builds the key from the row's tag, so rows of the same family do not share a stored
        // answer.
        const QString key = QStringLiteral("remember-%1").arg(QTest::currentDataTag());

        Seen seen;
        answerNextDialog(Press(press), tick, &seen);
        QCOMPARE(callFamily(Family(family), key), expected);
        QVERIFY(seen.hasCheckBox);

        bool shown = false;
        // The second round uses the hook and not a scheduled answer: when the answer was
        // remembered no dialog opens, and a waiting callback would be left over for a later modal.
        // The hook just notes whether it was reached.
        inspectInstead([&shown](QDialog *) {
            shown = true;
        }, QDialogButtonBox::Yes);
        const int again = callFamily(Family(family), key);
        QCOMPARE(shown, !remembered);
        if (remembered) {
            // Compared only for remembered rows. In the others the box was shown again and the
            // code stems from the Yes that the hook returned, not from the first answer.
            QCOMPARE(again, expected);
        }
    }

    void rememberedFirstActionSkipsWarningAndDeletesItsDialog()
    {
        // Stores the answer directly and arranges neither hook nor callback, so the warning has to
        // return at once from the stored FirstAction; a box that opened here would wait for input.
        saveDontShowAgainTwoActions(QStringLiteral("k"), FirstAction);
        QPointer<QWidget> parent = new QWidget;
        QCOMPARE(warningTwoActions(parent, QStringLiteral("Text"), QString(), VexoGuiItem(QStringLiteral("A")),
                                   VexoGuiItem(QStringLiteral("B")), QStringLiteral("k")),
                 int(FirstAction));
        // A dialog created under the parent and then abandoned when the stored answer was found
        // would still be among its children. Checking before the parent is deleted matters, as
        // that would delete such a child too.
        QVERIFY(parent->findChildren<QDialog *>().isEmpty());
        delete parent;
    }

    void emptyKeyNeverConsultsTheStorage()
    {
        RecordingStorage storage;
        setDontShowAgainInterface(&storage);
        // The tick is requested on purpose although the key is empty: without a check box it has
        // no effect, and nothing may reach the storage before or after the answer.
        answerNextDialog(PressYes, true);
        QCOMPARE(callFamily(QuestionTwoActions, QString()), int(FirstAction));
        answerNextDialog(PressOk, true);
        callFamily(Information, QString());
        // Prints the recorded calls on failure, so the log shows which access was made.
        QVERIFY2(storage.calls.isEmpty(), qPrintable(storage.calls.join(QLatin1Char(','))));

        // The direct functions follow the same rule: an empty key means the box is to be shown,
        // and saving under it is dropped before the storage is asked.
        QVERIFY(shouldBeShownContinue(QString()));
        saveDontShowAgainContinue(QString());
        QVERIFY(storage.calls.isEmpty());
        enableMessage(QString());
        // enableMessage is the exception and passes the empty key on. The recorded entry ends in a
        // space because the key that follows it is empty.
        QCOMPARE(storage.calls, QStringList{QStringLiteral("enableMessage ")});
    }

    // These numbers are cast to DialogType without being checked, as a caller could do; messageBox
    // must treat them as cancelled.
    void unknownTypeShowsNothingAndReturnsCancel_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("0") << 0;
        QTest::newRow("6") << 6;
        QTest::newRow("7") << 7;
    }

    void unknownTypeShowsNothingAndReturnsCancel()
    {
        QFETCH(int, type);
        bool shown = false;
        inspectInstead([&shown](QDialog *) {
            shown = true;
        });
        // The hook shows that no box was run, and the widget count shows that none was built and
        // left behind. The count is taken right before the call so that unrelated widgets do not
        // matter.
        const int widgetsBefore = QApplication::allWidgets().size();
        QCOMPARE(messageBox(nullptr, DialogType(type), QStringLiteral("Text")), int(Cancel));
        QVERIFY(!shown);
        QCOMPARE(QApplication::allWidgets().size(), widgetsBefore);
    }

    void continueButtonOfMessageBoxTakesOnlyTheText()
    {
        // The first item names an icon, so the icon has to be obtainable during the call. If it
        // were not, the check for a button without an icon would pass for the wrong reason.
        VexoTest::IconTheme theme({QStringLiteral("go-next")});
        const VexoGuiItem first(QStringLiteral("&Go on"), QStringLiteral("go-next"), QStringLiteral("tip"));
        QString text;
        // This and the tool tip start with values that fail the checks below, so the test cannot
        // pass unless the inspection has really run.
        bool hasIcon = true;
        QString toolTip = QStringLiteral("unset");
        inspectInstead([&](QDialog *dialog) {
            QPushButton *button = dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Yes);
            text = button->text();
            hasIcon = !button->icon().isNull();
            toolTip = button->toolTip();
        });
        messageBox(nullptr, WarningContinueCancelDialog, QStringLiteral("Text"), QString(), first);
        QCOMPARE(text, QStringLiteral("&Go on"));
        QVERIFY(!hasIcon);
        QVERIFY(toolTip.isEmpty());
    }

    void windowIdOfOwnWidgetBecomesTheParent()
    {
        QWidget parent;
        parent.setAttribute(Qt::WA_NativeWindow);
        QWidget *seenParent = nullptr;
        // The parent is read inside the hook because the dialog is deleted right after the
        // inspection. The window id must lead back to the very same widget, not to a wrapper
        // around its window.
        inspectInstead([&seenParent](QDialog *dialog) {
            seenParent = dialog->parentWidget();
        });
        errorWId(parent.winId(), QStringLiteral("Text"));
        QCOMPARE(seenParent, &parent);
    }

    void foreignWindowIdMakesTheDialogTransientForIt()
    {
        // A window that is no widget stands in for a window of another process.
        QWindow foreign;
        // Creates the platform window now, so that winId() refers to something real when it is
        // passed on.
        foreign.create();
        const bool offscreen = QGuiApplication::platformName() == QLatin1String("offscreen");
        if (offscreen) {
            // Has to be registered before the call that triggers it. Qt Test also fails a test
            // whose expected message does not arrive, hence the condition on the platform.
            QTest::ignoreMessage(QtWarningMsg, "QWindow::fromWinId(): platform plugin does not support foreign windows.");
        }
        // A QPointer turns null when the window is destroyed, which is how the last check sees
        // that the wrapper does not outlive its dialog.
        QPointer<QWindow> wrapper;
        bool shown = false;
        inspectInstead([&](QDialog *dialog) {
            shown = true;
            wrapper = dialog->windowHandle() ? dialog->windowHandle()->transientParent() : nullptr;
        });
        errorWId(foreign.winId(), QStringLiteral("Text"));
        QVERIFY(shown);
        if (offscreen) {
            // Even where foreign windows cannot be wrapped, the box must still appear, just
            // without a transient parent. The remaining checks need a wrapper and are skipped.
            QVERIFY(!wrapper);
            QSKIP("The offscreen platform cannot wrap foreign windows");
        }
        QVERIFY(wrapper);
        QCOMPARE(wrapper->winId(), foreign.winId());
        // Deletion may be left to the event loop, so the check waits for it.
        QTRY_VERIFY(!wrapper);
    }

    void labelDependsOnWidthAgainstTheScreen_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("wrapped");
        QTest::addColumn<bool>("squeezed");
        QTest::addColumn<bool>("fixedSize");

        // The limits follow the primary screen. At a width of 800, half is 400 and 85 % is 680. Up
        // to 400 the label stays on one line, above that it wraps, and when even the wrapping
        // label wants more than 680 the text is squeezed and the box becomes resizable.
        const int width = QGuiApplication::primaryScreen()->geometry().width();
        const auto half = textsAround(width * 0.5, false);
        const auto most = textsAround(width * 0.85, true);
        QTest::newRow("within half") << half.first << false << false << true;
        QTest::newRow("beyond half") << half.second << true << false << true;
        QTest::newRow("within 85 %") << most.first << true << false << true;
        QTest::newRow("beyond 85 %") << most.second << false << true << false;
    }

    void labelDependsOnWidthAgainstTheScreen()
    {
        QFETCH(QString, text);
        QFETCH(bool, wrapped);
        QFETCH(bool, squeezed);
        QFETCH(bool, fixedSize);

        auto *dialog = new QDialog;
        auto *buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok, dialog);
        // With SkipExec the builder returns 0 and leaves the finished dialog to the test, which
        // has to delete it.
        QCOMPARE(createVexoMessageBox(dialog, buttonBox, QMessageBox::Information, text, {}, QString(), nullptr,
                                      SkipExec),
                 0);
        auto *label = qobject_cast<QLabel *>(messageLabelOf(dialog));
        QVERIFY(label);
        QCOMPARE(label->wordWrap(), wrapped);
        // Asks by class name, which works through the meta-object without the label's header.
        QCOMPARE(label->inherits("VexoSqueezedTextLabel"), squeezed);
        // Equal minimum and maximum sizes are how a fixed-size box shows itself.
        QCOMPARE(dialog->minimumSize() == dialog->maximumSize(), fixedSize);
        QVERIFY(!dialog->findChild<QScrollArea *>());
        delete dialog;
    }

    void tallTextGoesIntoAFramelessScrollArea()
    {
        const int height = QGuiApplication::primaryScreen()->geometry().height();
        QLabel probe;
        QStringList lines{QStringLiteral("line")};
        // The comma expression sets the text and then measures it, so the probe holds the first
        // text that is too tall when the loop ends. With a screen height of 800 the limit is 266;
        // if 16 lines took 256 and 17 took 272, the loop would stop at 17.
        while (probe.setText(lines.join(QLatin1Char('\n'))), probe.sizeHint().height() <= height / 3) {
            lines.append(QStringLiteral("line"));
        }
        auto *dialog = new QDialog;
        auto *buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok, dialog);
        createVexoMessageBox(dialog, buttonBox, QMessageBox::Information, probe.text(), {}, QString(), nullptr,
                             SkipExec);
        auto *scrollArea = dialog->findChild<QScrollArea *>();
        QVERIFY(scrollArea);
        QCOMPARE(scrollArea->frameShape(), QFrame::NoFrame);
        QCOMPARE(scrollArea->widget(), messageLabelOf(dialog));
        QVERIFY(dialog->minimumSize() != dialog->maximumSize());
        delete dialog;

        // One line less is the tallest text that still fits the limit, so the same construction
        // must now do without a scroll area.
        lines.removeLast();
        dialog = new QDialog;
        buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok, dialog);
        createVexoMessageBox(dialog, buttonBox, QMessageBox::Information, lines.join(QLatin1Char('\n')), {},
                             QString(), nullptr, SkipExec);
        QVERIFY(!dialog->findChild<QScrollArea *>());
        delete dialog;
    }

    void longDetailsUseABrowserThatFollowsNoLinks_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("browser");
        // The switch from label to browser lies between these two lengths: 511 characters still
        // fit the label, 512 do not.
        QTest::newRow("511") << 511 << false;
        QTest::newRow("512") << 512 << true;
    }

    void longDetailsUseABrowserThatFollowsNoLinks()
    {
        QFETCH(int, length);
        QFETCH(bool, browser);
        const QString details(length, QLatin1Char('d'));

        auto *dialog = new QDialog;
        auto *buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok, dialog);
        // OpenExternalLinks is set on purpose. Even then the browser must not navigate by itself,
        // because that would replace the details with the target of the link.
        createVexoMessageBox(dialog, buttonBox, QMessageBox::Critical, QStringLiteral("Text"), {}, QString(),
                             nullptr, Options(SkipExec | OpenExternalLinks), details);
        auto *textBrowser = dialog->findChild<QTextBrowser *>();
        QCOMPARE(textBrowser != nullptr, browser);
        if (textBrowser) {
            QCOMPARE(textBrowser->toPlainText(), details);
            QVERIFY(!textBrowser->openLinks());
        } else {
            const QList<QLabel *> labels = dialog->findChildren<QLabel *>();
            // Short details have to appear in full in some label, so the text is compared as a
            // whole and not by its beginning.
            QVERIFY(std::any_of(labels.cbegin(), labels.cend(), [&details](QLabel *label) {
                return label->text() == details;
            }));
        }
        // Details make the box resizable whichever widget shows them.
        QVERIFY(dialog->minimumSize() != dialog->maximumSize());
        delete dialog;
    }

    void escapeWithFocusInTheDetailsStillClosesTheBox()
    {
        auto *dialog = new QDialog;
        auto *buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok, dialog);
        bool detailsHadFocus = false;
        VexoTest::whenModal([&detailsHadFocus](QWidget *modal) {
            auto *details = modal->findChild<VexoCollapsibleGroupBox *>();
            if (!details) {
                // Closes the box so that the builder can return. Without this a missing details
                // section would leave the test stuck in the modal loop; as it is, the focus check
                // at the end fails.
                modal->close();
                return;
            }
            details->setFocus();
            // Records that the focus was really taken. If it were not, the key press would say
            // nothing about Escape coming from inside the details.
            detailsHadFocus = details->hasFocus();
            QTest::keyClick(details, Qt::Key_Escape);
        });
        // No SkipExec here, so the dialog really runs and the builder disposes of it. Escape must
        // pass through the focused section to the dialog and give 0.
        QCOMPARE(createVexoMessageBox(dialog, buttonBox, QMessageBox::Critical, QStringLiteral("Text"), {}, QString(),
                                      nullptr, {}, QStringLiteral("details")),
                 0);
        QVERIFY(detailsHadFocus);
    }

    void safeDefaultButtonPrefersAnEnabledCancel_data()
    {
        QTest::addColumn<bool>("cancelEnabled");
        QTest::addColumn<int>("expectedDefault");
        QTest::newRow("cancel enabled") << true << int(QDialogButtonBox::Cancel);
        QTest::newRow("cancel disabled") << false << int(QDialogButtonBox::No);
    }

    void safeDefaultButtonPrefersAnEnabledCancel()
    {
        QFETCH(bool, cancelEnabled);
        QFETCH(int, expectedDefault);
        auto *dialog = new QDialog;
        auto *buttonBox = new QDialogButtonBox(QDialogButtonBox::Yes | QDialogButtonBox::No | QDialogButtonBox::Cancel,
                                               dialog);
        // The button is disabled before the builder runs because the builder picks the default
        // button from the state it finds. With Cancel disabled the choice falls to No, not to the
        // affirmative Yes.
        buttonBox->button(QDialogButtonBox::Cancel)->setEnabled(cancelEnabled);
        createVexoMessageBox(dialog, buttonBox, QMessageBox::Warning, QStringLiteral("Text"), {}, QString(), nullptr,
                             Options(SkipExec | SafeDefaultButton));
        QPushButton *expected = buttonBox->button(QDialogButtonBox::StandardButton(expectedDefault));
        QVERIFY(expected->isDefault());
        QVERIFY(!buttonBox->button(QDialogButtonBox::Yes)->isDefault());
        delete dialog;
    }

    void checkBoxStateTravelsBothWays()
    {
        auto *dialog = new QDialog;
        auto *buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
        // The flag goes in as true and must come out as false, so both directions are visible: the
        // box starts ticked, and the callback clears it.
        bool state = true;
        bool startedChecked = false;
        VexoTest::whenModal([&startedChecked](QWidget *modal) {
            auto *checkBox = modal->findChild<QCheckBox *>();
            startedChecked = checkBox->isChecked();
            checkBox->setChecked(false);
            QTest::keyClick(modal, Qt::Key_Escape);
        });
        QPointer<QDialog> guard(dialog);
        // Escape gives 0 although the box has a Cancel button, and the changed tick is still
        // written back.
        QCOMPARE(createVexoMessageBox(dialog, buttonBox, QMessageBox::Question, QStringLiteral("Text"), {},
                                      QStringLiteral("Check"), &state, {}),
                 0);
        QVERIFY(startedChecked);
        QVERIFY(!state);
        // After a real run the builder has deleted the dialog, so the caller must not touch or
        // delete it again.
        QVERIFY(!guard);

        // Without a check box the caller's flag stays as it was, and SkipExec leaves the dialog alive.
        dialog = new QDialog;
        buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok, dialog);
        state = true;
        guard = dialog;
        QCOMPARE(createVexoMessageBox(dialog, buttonBox, QMessageBox::Question, QStringLiteral("Text"), {}, QString(),
                                      &state, SkipExec),
                 0);
        QVERIFY(state);
        QVERIFY(guard);
        QVERIFY(!dialog->findChild<QCheckBox *>());
        delete dialog;
    }

    void builderReturnsTheClickedStandardButton()
    {
        auto *dialog = new QDialog;
        auto *buttonBox = new QDialogButtonBox(QDialogButtonBox::Yes | QDialogButtonBox::No, dialog);
        answerNextDialog(PressNo, false);
        // The builder returns the raw StandardButton value. Turning it into codes such as
        // SecondAction is the business of the functions that callFamily exercises.
        QCOMPARE(createVexoMessageBox(dialog, buttonBox, QMessageBox::Question, QStringLiteral("Text"), {}, QString(),
                                      nullptr, {}),
                 int(QDialogButtonBox::No));
    }

    void dialogDeletedWhileTheNotifierLoadsGivesZero()
    {
        // Until a notifier is in place, the builder runs the event loop once, in which anything may happen.
        setNotifyInterface(nullptr);
        auto *dialog = new QDialog;
        auto *buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok, dialog);
        QPointer<QDialog> guard(dialog);
        // The queued call waits until the event loop runs, so the deletion happens in the middle
        // of the builder and not before it. The guard is copied into the lambda and is null
        // afterwards, which makes a second delete harmless.
        QMetaObject::invokeMethod(qApp, [guard] {
            delete guard.data();
        }, Qt::QueuedConnection);
        // No answer is arranged and SkipExec is not passed: the builder has to notice that its
        // dialog is gone and return 0 instead of running it.
        QCOMPARE(createVexoMessageBox(dialog, buttonBox, QMessageBox::Information, QStringLiteral("Text"), {}, QString(),
                                      nullptr, {}),
                 0);
        QVERIFY(!guard);
    }

    void storageLookUpAlsoPutsTheNotifierInPlace()
    {
        // The usual question asks the storage first; the builder then must not run the event loop.
        setNotifyInterface(nullptr);
        setDontShowAgainInterface(nullptr);
        // Called for its side effect as much as for its result: the lookup must put the notifier
        // in place, and a key without a stored answer means the box is shown.
        QVERIFY(shouldBeShownContinue(QStringLiteral("neverAnswered")));
        auto *dialog = new QDialog;
        auto *buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok, dialog);
        bool eventLoopRan = false;
        QMetaObject::invokeMethod(qApp, [&eventLoopRan] {
            eventLoopRan = true;
        }, Qt::QueuedConnection);
        createVexoMessageBox(dialog, buttonBox, QMessageBox::Information, QStringLiteral("Text"), {}, QString(),
                             nullptr, SkipExec);
        // The queued call acts as a probe. If the builder had run the event loop even once, the
        // flag would be set by now.
        QVERIFY(!eventLoopRan);
        delete dialog;
        // Proves that the probe was really pending, so the check above meant something. It also
        // lets the call run while the local flag it refers to still exists.
        QTRY_VERIFY(eventLoopRan);
    }

    void languageChangeWhileTheNotifierLoadsKeepsTheButtonTexts()
    {
        setNotifyInterface(nullptr);
        auto *dialog = new QDialog;
        auto *buttonBox = new QDialogButtonBox(QDialogButtonBox::Yes | QDialogButtonBox::No, dialog);
        buttonBox->button(QDialogButtonBox::Yes)->setText(QStringLiteral("Keep"));
        // The event is delivered when the builder runs the event loop. On a language change
        // QDialogButtonBox sets the texts of its standard buttons again, which would replace
        // "Keep" unless the builder guards against it. The posted event belongs to the event
        // queue, so it is created with new.
        QCoreApplication::postEvent(buttonBox, new QEvent(QEvent::LanguageChange));
        createVexoMessageBox(dialog, buttonBox, QMessageBox::Question, QStringLiteral("Text"), {}, QString(), nullptr,
                             SkipExec);
        QCOMPARE(buttonBox->button(QDialogButtonBox::Yes)->text(), QStringLiteral("Keep"));
        delete dialog;
    }

    void notificationCarriesTextItemsAndWindow()
    {
        RecordingNotifier notifier;
        setNotifyInterface(&notifier);
        QWidget parent;
        bool notifiedForTheDialog = false;
        inspectInstead([&](QDialog *dialog) {
            // Evaluated inside the hook to establish two things: the notification was sent before
            // the box ran, and it names the dialog, not the parent passed by the caller. The
            // pointers are compared while the dialog still exists.
            notifiedForTheDialog = notifier.notifications.size() == 1 && notifier.notifications.first().parent == dialog;
        });
        questionTwoActionsList(&parent, QStringLiteral("Text"), {QStringLiteral("a"), QStringLiteral("b")},
                               QString(), VexoGuiItem(QStringLiteral("A")), VexoGuiItem(QStringLiteral("B")));
        QCOMPARE(notifier.notifications.size(), 1);
        QCOMPARE(notifier.notifications.first().type, QMessageBox::Question);
        // The list items follow the message, one per line, so a notification carries the same
        // content as the box.
        QCOMPARE(notifier.notifications.first().message, QStringLiteral("Text\na\nb"));
        QVERIFY(notifiedForTheDialog);

        // Empty options switch the notification off, so the count stays at 1. The hook from above
        // is still installed and keeps this second box from blocking.
        error(&parent, QStringLiteral("Quiet"), QString(), Options());
        QCOMPARE(notifier.notifications.size(), 1);
    }

    void listIsShownUnselectableWithWrappedText()
    {
        int count = 0;
        bool unselectable = false;
        bool withinScreen = false;
        bool wrapped = false;
        inspectInstead([&](QDialog *dialog) {
            auto *list = dialog->findChild<QListWidget *>();
            // A box without a list yields 0, so the comparison below fails cleanly instead of
            // reading through a null pointer.
            count = list ? list->count() : 0;
            unselectable = list && list->selectionMode() == QAbstractItemView::NoSelection;
            // The item of 300 wide characters would ask for far more room than the list may claim,
            // so its minimum width has to be capped at 85 % of the screen.
            withinScreen = list && list->minimumWidth() <= qRound(0.85 * dialog->screen()->geometry().width());
            auto *label = qobject_cast<QLabel *>(messageLabelOf(dialog));
            wrapped = label && label->wordWrap();
        });
        // The text starts with "x" so that messageLabelOf can find it. It is short, so the
        // wrapping seen here comes from the list and not from the width of the text.
        errorList(nullptr, QStringLiteral("xText"), {QStringLiteral("one"), QString(300, QLatin1Char('w'))});
        QCOMPARE(count, 2);
        QVERIFY(unselectable);
        QVERIFY(withinScreen);
        QVERIFY(wrapped);
    }

    void nullDialogOrButtonBoxIsRefused()
    {
        QTest::ignoreMessage(QtWarningMsg, "createVexoMessageBox: a message box needs a dialog and a button box");
        // Lives on the stack, so the builder must leave it alone when it refuses a call without a
        // dialog.
        QDialogButtonBox orphan;
        QCOMPARE(createVexoMessageBox(nullptr, &orphan, QMessageBox::Warning, QStringLiteral("Text"), {}, QString(),
                                      nullptr, Options()),
                 0);
        QPointer<QDialog> dialog = new QDialog;
        QTest::ignoreMessage(QtWarningMsg, "createVexoMessageBox: a message box needs a dialog and a button box");
        QCOMPARE(createVexoMessageBox(dialog, nullptr, QMessageBox::Warning, QStringLiteral("Text"), {}, QString(),
                                      nullptr, Options()),
                 0);
        // A refused call still consumes the dialog it was given, as a completed run does, so
        // callers need no separate clean-up for this case.
        QVERIFY(!dialog);
    }

    void hugeTextsKeepTheBoxWithinTheScreen_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QString>("details");
        // Message texts are measured by QLabel itself, which takes its time; details are not, so they
        // are tried at a size where a quadratic step would show.
        const QString line(128 * 1024, QLatin1Char('x'));
        const QString words = QStringLiteral("word ").repeated(24 * 1024);
        const QString lines = QStringLiteral("a line of text\n").repeated(8 * 1024);
        // Gives 1048576 characters. Both rows with details use this same run, so the character
        // count checked later holds for either; the tags in the HTML row do not count.
        const QString details(1024 * 1024, QLatin1Char('x'));
        QTest::newRow("one unbroken line") << line << QStringList() << QString();
        QTest::newRow("words") << words << QStringList() << QString();
        QTest::newRow("lines") << lines << QStringList() << QString();
        QTest::newRow("long item") << QStringLiteral("Text") << QStringList{line} << QString();
        QTest::newRow("unbroken details") << QStringLiteral("Text") << QStringList() << details;
        QTest::newRow("html details") << QStringLiteral("Text") << QStringList()
                                      << (QStringLiteral("<p><b>") + details + QStringLiteral("</b></p>"));
    }

    void hugeTextsKeepTheBoxWithinTheScreen()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, items);
        QFETCH(QString, details);
        auto *dialog = new QDialog;
        auto *buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok, dialog);
        createVexoMessageBox(dialog, buttonBox, QMessageBox::Critical, text, items, QString(), nullptr,
                             Options(SkipExec), details);
        // Long paragraphs are broken before anything lays them out, so a damaged box fails here fast.
        if (auto *browser = dialog->findChild<QTextBrowser *>()) {
            for (QTextBlock block = browser->document()->begin(); block.isValid(); block = block.next()) {
                // A block's length includes its closing separator, so 4097 stands for at most 4096
                // characters. The million characters are thus spread over at least 256 blocks.
                QVERIFY2(block.length() <= 4097, qPrintable(QString::number(block.length())));
            }
            // Takes the added breaks out again and counts the rest, which shows that splitting the
            // paragraphs has neither lost nor doubled a character.
            QCOMPARE(browser->toPlainText().remove(QChar::ParagraphSeparator).remove(QLatin1Char('\n')).size(),
                     1024 * 1024);
        }
        const QSize available = dialog->screen()->availableGeometry().size();
        dialog->show();
        // The size is judged once the window is on screen, since layout and window system can
        // still change it until then.
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        QVERIFY2(dialog->width() <= available.width() && dialog->height() <= available.height(),
                 qPrintable(QStringLiteral("%1 x %2").arg(dialog->width()).arg(dialog->height())));
        // Renders the whole box into a pixmap, so that painting the huge text is exercised as well
        // as laying it out.
        dialog->grab();
        delete dialog;
    }
};

VEXO_TEST_MAIN(VexoMessageBoxTest)

#include "vexomessageboxtest.moc"
