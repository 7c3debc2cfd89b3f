/*
 * Tests the storage that remembers "don't ask again" answers in an INI file, first as an object on
 * files of its own and then through the library's free functions. An answer is saved under a key,
 * and two queries, one for two-action questions and one for continue questions, decide from it
 * whether to show the box. Several tests write the file beforehand or read it back with QSettings,
 * to pin down its format. The last test runs a helper program once per step, so its answers can
 * pass from one step to the next through the file alone.
 */
#include "vexomessagebox.h"
#include "vexomessageboxstorage_p.h"
#include "vexotestsupport.h"

#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace VexoMessageBox;

class VexoMessageBoxStorageTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // The counter outlives the call, so each call names a new file and no test or data row sees
    // another's answers.
    QString freshPath()
    {
        static int counter = 0;
        return m_dir.filePath(QStringLiteral("answers%1.vexomessagebox").arg(++counter));
    }

    // Returns what the helper printed. A failed start, a timeout or a non-zero exit code gives a
    // text beginning with "helper failed", which matches no expected output, so the comparison in
    // the test fails and shows it.
    static QString helper(const QStringList &args)
    {
        QProcess process;
        process.start(QCoreApplication::applicationDirPath() + QStringLiteral("/vexomessageboxstoragehelper"), args);
        if (!process.waitForFinished(10000) || process.exitCode() != 0) {
            return QStringLiteral("helper failed: ") + QString::fromLocal8Bit(process.readAllStandardError());
        }
        return QString::fromUtf8(process.readAllStandardOutput());
    }

private Q_SLOTS:
    void savedAnswerDecidesBothQueries_data()
    {
        QTest::addColumn<int>("saved");
        QTest::addColumn<bool>("twoActionsShown");
        QTest::addColumn<int>("twoActionsResult");
        QTest::addColumn<bool>("continueShown");

        // -1 stands for saveDontShowAgainContinue.
        // No question can answer Cancel for good, so it hides neither kind.
        QTest::newRow("cancel") << int(Cancel) << true << 0 << true;
        // The first action settles a two-action question but not a continue question, which
        // accepts the second action alone.
        QTest::newRow("first action") << int(FirstAction) << false << int(FirstAction) << true;
        QTest::newRow("second action") << int(SecondAction) << false << int(SecondAction) << false;
        // Continuing is stored as the second action, so it silences a two-action question under
        // the same key as well.
        QTest::newRow("continue") << -1 << false << int(SecondAction) << false;
    }

    void savedAnswerDecidesBothQueries()
    {
        QFETCH(int, saved);
        QFETCH(bool, twoActionsShown);
        QFETCH(int, twoActionsResult);
        QFETCH(bool, continueShown);

        VexoMessageBoxDontAskAgainQSettingsStorage storage(freshPath());
        QVERIFY(storage.shouldBeShownContinue(QStringLiteral("k")));
        if (saved < 0) {
            storage.saveDontShowAgainContinue(QStringLiteral("k"));
        } else {
            storage.saveDontShowAgainTwoActions(QStringLiteral("k"), ButtonCode(saved));
        }
        // Starts as 0, which is no valid answer, so the check can tell that a query which wants
        // the box shown left it alone.
        auto result = ButtonCode(0);
        QCOMPARE(storage.shouldBeShownTwoActions(QStringLiteral("k"), result), twoActionsShown);
        QCOMPARE(int(result), twoActionsResult);
        QCOMPARE(storage.shouldBeShownContinue(QStringLiteral("k")), continueShown);
    }

    void everyChangeReachesTheFileAtOnce()
    {
        const QString path = freshPath();
        {
            // The inner block matters: the QSettings destructor writes the pending values, so they
            // are in place before the storage opens the path.
            QSettings previousRun(path, QSettings::IniFormat);
            previousRun.setValue(QStringLiteral("a"), int(FirstAction));
            previousRun.setValue(QStringLiteral("b"), int(SecondAction));
        }
        VexoMessageBoxDontAskAgainQSettingsStorage storage(path);
        auto result = ButtonCode(0);
        QVERIFY(!storage.shouldBeShownTwoActions(QStringLiteral("b"), result));
        QCOMPARE(result, SecondAction);

        storage.saveDontShowAgainTwoActions(QStringLiteral("c"), FirstAction);
        // Two entries from the previous run plus the new one, so saving must not drop what was
        // already there.
        QCOMPARE(QSettings(path, QSettings::IniFormat).allKeys().size(), 3);
        QCOMPARE(QSettings(path, QSettings::IniFormat).value(QStringLiteral("c")).toInt(), int(FirstAction));

        storage.enableMessage(QStringLiteral("a"));
        QVERIFY(!QSettings(path, QSettings::IniFormat).contains(QStringLiteral("a")));
        QVERIFY(VexoMessageBoxDontAskAgainQSettingsStorage(path).shouldBeShownTwoActions(QStringLiteral("a"), result));

        // An empty key must not read as "every key".
        storage.enableMessage(QString());
        // "b" and "c" remain. QSettings::remove() with an empty key would clear the whole group,
        // so the storage must not pass such a key on.
        QCOMPARE(QSettings(path, QSettings::IniFormat).allKeys().size(), 2);

        storage.enableAllMessages();
        QVERIFY(QSettings(path, QSettings::IniFormat).allKeys().isEmpty());
        QVERIFY(storage.shouldBeShownTwoActions(QStringLiteral("b"), result));
    }

    void entriesThatAreNoNumbersAreNoAnswers()
    {
        const QString path = freshPath();
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Text, an empty value and an undecodable key surround one valid entry, which must still
        // be read correctly.
        file.write("[General]\ngarbage=yes please\nempty=\nsecond=4\n\x01\xff=3\n");
        // Closing flushes the buffered bytes; the storage created next could otherwise find an
        // incomplete file.
        file.close();

        VexoMessageBoxDontAskAgainQSettingsStorage storage(path);
        auto result = ButtonCode(0);
        QVERIFY(storage.shouldBeShownTwoActions(QStringLiteral("garbage"), result));
        QVERIFY(storage.shouldBeShownContinue(QStringLiteral("garbage")));
        QVERIFY(storage.shouldBeShownContinue(QStringLiteral("empty")));
        // The rejected entries must leave the caller's variable untouched as well.
        QCOMPARE(int(result), 0);
        QVERIFY(!storage.shouldBeShownTwoActions(QStringLiteral("second"), result));
        QCOMPARE(result, SecondAction);
    }

    void numbersNoQuestionCanAnswerAreNoAnswers_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<bool>("twoActionsShown");
        QTest::addColumn<bool>("continueShown");
        QTest::newRow("out of range") << QByteArray("99") << true << true;
        QTest::newRow("zero") << QByteArray("0") << true << true;
        QTest::newRow("negative") << QByteArray("-4") << true << true;
        // A real button code, but not one that either kind of question can store, so the box is
        // shown just as for 99.
        QTest::newRow("ok") << QByteArray("1") << true << true;
        QTest::newRow("continue code") << QByteArray("5") << true << true;
        QTest::newRow("first action") << QByteArray("3") << false << true;
        QTest::newRow("second action") << QByteArray("4") << false << false;
    }

    void numbersNoQuestionCanAnswerAreNoAnswers()
    {
        QFETCH(QByteArray, value);
        QFETCH(bool, twoActionsShown);
        QFETCH(bool, continueShown);
        const QString path = freshPath();
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // QSettings keeps keys without a group under [General] in INI files, so the storage finds
        // this entry as plain "asked".
        file.write("[General]\nasked=" + value + "\n");
        file.close();

        VexoMessageBoxDontAskAgainQSettingsStorage storage(path);
        auto result = ButtonCode(0);
        QCOMPARE(storage.shouldBeShownTwoActions(QStringLiteral("asked"), result), twoActionsShown);
        // The result changes just when an answer is accepted: "3" gives 3, while "99" leaves it at
        // 0.
        QCOMPARE(int(result), twoActionsShown ? 0 : value.toInt());
        QCOMPARE(storage.shouldBeShownContinue(QStringLiteral("asked")), continueShown);
    }

    void unwritableFileKeepsAnswersForTheRun()
    {
        // No directory can be created under /proc, so nothing reaches a file and the answers have
        // to come from memory.
        VexoMessageBoxDontAskAgainQSettingsStorage storage(QStringLiteral("/proc/vexo-no-such-dir/answers"));
        storage.saveDontShowAgainContinue(QStringLiteral("k"));
        QVERIFY(!storage.shouldBeShownContinue(QStringLiteral("k")));
        storage.enableMessage(QStringLiteral("k"));
        QVERIFY(storage.shouldBeShownContinue(QStringLiteral("k")));
    }

    void configIsIgnoredWithAWarning()
    {
        VexoMessageBoxDontAskAgainQSettingsStorage storage(freshPath());
        // Has to come before the call. Qt Test also fails the test if this exact message never
        // arrives, so the wording is part of what is checked.
        QTest::ignoreMessage(QtWarningMsg, "Using QSettings based VexoMessageBoxDontAskAgainInterface. "
                                           "VexoMessageBox::setDontShowAgainConfig ignored");
        storage.setDontShowAgainConfig(nullptr);
    }

    void withoutPluginTheBuiltInStorageUsesTheApplicationsFile()
    {
        QCOMPARE(dontAskAgainSettingsPath(),
                 QStandardPaths::writableLocation(QStandardPaths::ConfigLocation) + QLatin1Char('/')
                     + QCoreApplication::applicationName() + QStringLiteral(".vexomessagebox"));
        // The cast gives null for another implementation, so it shows that the built-in storage
        // was chosen.
        QVERIFY(dynamic_cast<VexoMessageBoxDontAskAgainQSettingsStorage *>(dontAskAgainInterface()));
        QVERIFY(dynamic_cast<VexoMessageBoxNotifyDummy *>(notifyInterface()));

        saveDontShowAgainTwoActions(QStringLiteral("builtin"), FirstAction);
        QCOMPARE(QSettings(dontAskAgainSettingsPath(), QSettings::IniFormat).value(QStringLiteral("builtin")).toInt(),
                 int(FirstAction));
        // Takes the entry out of the application's own file again, so that it does not linger for
        // later runs.
        enableMessage(QStringLiteral("builtin"));
    }

    void answersOutliveTheProcess()
    {
        // The helper's file persists between runs, so both keys are cleared first. Saving and
        // enabling print nothing, hence the empty expected output.
        QCOMPARE(helper({QStringLiteral("enable"), QStringLiteral("a")}), QString());
        QCOMPARE(helper({QStringLiteral("enable"), QStringLiteral("b")}), QString());
        QCOMPARE(helper({QStringLiteral("save-two"), QStringLiteral("a"), QString::number(FirstAction)}), QString());
        QCOMPARE(helper({QStringLiteral("save-continue"), QStringLiteral("b")}), QString());
        // The fields are: two-action box shown, its stored result, continue box shown. The first
        // action, 3, hides the first kind of box and leaves the second.
        QCOMPARE(helper({QStringLiteral("query"), QStringLiteral("a")}), QStringLiteral("0 3 1"));
        // Saved through the continue call, yet it reads back as the second action, 4, and hides
        // both kinds.
        QCOMPARE(helper({QStringLiteral("query"), QStringLiteral("b")}), QStringLiteral("0 4 0"));

        QCOMPARE(helper({QStringLiteral("enable"), QStringLiteral("a")}), QString());
        // Without an answer both boxes are shown again and the result stays 0, while "b" below
        // keeps its answer.
        QCOMPARE(helper({QStringLiteral("query"), QStringLiteral("a")}), QStringLiteral("1 0 1"));
        QCOMPARE(helper({QStringLiteral("query"), QStringLiteral("b")}), QStringLiteral("0 4 0"));
    }
};

VEXO_TEST_MAIN(VexoMessageBoxStorageTest)

#include "vexomessageboxstoragetest.moc"
