/*
 * Checks which storage and notifier the message box functions consult when a plug-in offers its
 * own. A hook replaces the running of dialogs with a counter, so a test can tell whether a box
 * would have appeared without anyone having to close it. The tests build on each other: they share
 * the plug-in's recorders and the counter, and Qt Test runs them in the order of declaration.
 */
#include "vexomessagebox.h"
#include "vexomessageboxstorage_p.h"
#include "vexomessageboxtestutils.h"
#include "vexotestsupport.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QPluginLoader>

using namespace VexoMessageBox;

namespace
{
// Never reset between tests: it is 1 after the first box and 2 after the "new" question, so adding
// or moving a test changes the expected numbers.
int s_shown = 0;

// Stands in for running the dialog, so it deletes the dialog itself and answers Yes at once.
int countAndDelete(QDialog *dialog)
{
    ++s_shown;
    delete dialog;
    return QDialogButtonBox::Yes;
}

// Loading the same plug-in again yields the same root object, so the test sees the very recorders
// the library uses. If loading fails the result is an invalid QVariant, which the callers turn
// into a null pointer.
QVariant pluginProperty(const char *name)
{
    QPluginLoader loader(QStringLiteral("nuvo6/OrvantaPlugin"));
    QObject *root = loader.instance();
    return root ? root->property(name) : QVariant();
}

RecordingStorage *pluginStorage()
{
    // The downcast holds because the test plug-in stores the address of a RecordingStorage in this
    // property.
    return static_cast<RecordingStorage *>(
        pluginProperty("VexoMessageBoxDontAskAgain").value<VexoMessageBoxDontAskAgainInterface *>());
}

RecordingNotifier *pluginNotifier()
{
    return static_cast<RecordingNotifier *>(
        pluginProperty("VexoMessageBoxNotify").value<VexoMessageBoxNotifyInterface *>());
}
}

class VexoMessageBoxPluginTest : public QObject
{
    Q_OBJECT

    RecordingStorage m_early;
    RecordingStorage m_late;

private Q_SLOTS:
    void initTestCase()
    {
        VexoMessageBox_exec_hook = countAndDelete;
        // Installed before the first message box, so the plug-in is expected to win over it.
        setDontShowAgainInterface(&m_early);
    }

    void cleanupTestCase()
    {
        VexoMessageBox_exec_hook = nullptr;
        // The library was given the address of a member of this object, so it has to let go before
        // the object is destroyed.
        setDontShowAgainInterface(nullptr);
    }

    void pluginReplacesWhatWasInstalledBeforeTheFirstBox()
    {
        RecordingStorage *storage = pluginStorage();
        RecordingNotifier *notifier = pluginNotifier();
        QVERIFY2(storage && notifier, "the test plug-in did not load");

        // The first box is the moment when the plug-in takes over, so nothing before this line may
        // open one.
        error(nullptr, QStringLiteral("Broken"));
        QCOMPARE(s_shown, 1);
        QCOMPARE(notifier->notifications.size(), 1);
        QCOMPARE(notifier->notifications.first().type, QMessageBox::Critical);
        QCOMPARE(notifier->notifications.first().message, QStringLiteral("Broken"));
        QCOMPARE(dontAskAgainInterface(), storage);
        QCOMPARE(notifyInterface(), notifier);
    }

    void pluginStorageAnswersTheQuestions()
    {
        RecordingStorage *storage = pluginStorage();
        QVERIFY(storage);
        storage->answers.insert(QStringLiteral("remembered"), int(SecondAction));
        QCOMPARE(questionTwoActions(nullptr, QStringLiteral("Text"), QString(), VexoGuiItem(QStringLiteral("A")),
                                    VexoGuiItem(QStringLiteral("B")), QStringLiteral("remembered")),
                 int(SecondAction));
        // Still 1: the stored answer was returned without a dialog.
        QCOMPARE(s_shown, 1);
        QCOMPARE(storage->calls, QStringList{QStringLiteral("shouldBeShownTwoActions remembered")});

        warningContinueCancel(nullptr, QStringLiteral("Careful"), QString(), VexoStandardGuiItem::cont(),
                              VexoStandardGuiItem::cancel(), QStringLiteral("new"));
        // The key "new" has no stored answer, so the box goes to the hook and the counter rises
        // from 1 to 2.
        QCOMPARE(s_shown, 2);
        QCOMPARE(storage->calls.last(), QStringLiteral("shouldBeShownContinue new"));
        QVERIFY(m_early.calls.isEmpty());
    }

    void laterChoicesOfTheApplicationStayAndNullFallsBackToTheBuiltIns()
    {
        RecordingStorage *storage = pluginStorage();
        QVERIFY(storage);
        // Compared at the end, to show that neither later choice sent a call to the plug-in's
        // storage.
        const qsizetype pluginCalls = storage->calls.size();

        setDontShowAgainInterface(&m_late);
        enableMessage(QStringLiteral("k"));
        QCOMPARE(m_late.calls, QStringList{QStringLiteral("enableMessage k")});

        setDontShowAgainInterface(nullptr);
        QVERIFY(dynamic_cast<VexoMessageBoxDontAskAgainQSettingsStorage *>(dontAskAgainInterface()));
        QCOMPARE(storage->calls.size(), pluginCalls);
    }
};

VEXO_TEST_MAIN(VexoMessageBoxPluginTest)

#include "vexomessageboxplugintest.moc"
