/*
 * Checks which message catalogues VexoCatalogueLoader installs, in what order and on which thread.
 * The order test fills a temporary data folder through addCatalogue(), starts the probe program
 * with its environment pointed there, and compares the languages it prints. The thread test stays
 * in this process: it runs the loader's start-up on a worker thread and counts the translators
 * owned by the application before and after the event loop has run.
 */
#include "vexocatalogueloader_p.h"
#include "vexotestsupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <QTranslator>

// Each row runs the probe in a process of its own, since the system locale is fixed at start-up.
class VexoCatalogueLoaderTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void searchesCataloguesInOrder_data();
    void searchesCataloguesInOrder();
    void firstLoadFromWorkerThreadRunsInApplicationThread();

private:
    static bool addCatalogue(const QString &root, const QString &language);
};

// The same file is copied for each language, so the folder name is all that differs. QFile::copy()
// does not overwrite, so a second call with the same root and language returns false.
bool VexoCatalogueLoaderTest::addCatalogue(const QString &root, const QString &language)
{
    const QString folder = root + QStringLiteral("/locale/") + language + QStringLiteral("/LC_MESSAGES");
    return QDir().mkpath(folder) && QFile::copy(QStringLiteral(PROBE_CATALOGUE), folder + QStringLiteral("/vexowidgets6_qt.qm"));
}

void VexoCatalogueLoaderTest::searchesCataloguesInOrder_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QStringList>("installed");
    // Passed to the probe as its single argument, or left out when empty. With a change, the
    // expected output has a second line for the state after it.
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("expected");

    const QStringList all{QStringLiteral("en"), QStringLiteral("pt_BR"), QStringLiteral("pt-BR"), QStringLiteral("pt"),
                          QStringLiteral("de")};
    QTest::newRow("en alone for an en locale") << "en.UTF-8" << all << "" << "en";
    QTest::newRow("full name wins") << "pt_BR.UTF-8" << all << "" << "en pt_BR";
    // Qt 6.4 gives "pt" as the BCP 47 name of pt_BR, so the bare language is what remains.
    QTest::newRow("pt_BR falls back to pt") << "pt_BR.UTF-8" << QStringList{"en", "pt"} << "" << "en pt";
    QTest::newRow("no underscore, nothing but en") << "eo.UTF-8" << QStringList{"en", "pt"} << "" << "en";
    QTest::newRow("no catalogue at all") << "de_DE.UTF-8" << QStringList() << "" << "";
    QTest::newRow("locale catalogue without en") << "de_DE.UTF-8" << QStringList{"de"} << "" << "de";
    QTest::newRow("unchanged language loads nothing") << "de_DE.UTF-8" << all << "--same" << "en de\nen de";
    // The first two stay and the new pair goes after them. Qt asks the translator installed last
    // first, so the new language wins.
    QTest::newRow("changed language stacks on top") << "de_DE.UTF-8" << all << "pt_BR" << "en de\nen de en pt_BR";
}

void VexoCatalogueLoaderTest::searchesCataloguesInOrder()
{
    QFETCH(QString, lang);
    QFETCH(QStringList, installed);
    QFETCH(QString, change);
    QFETCH(QString, expected);

    QTemporaryDir root;
    for (const QString &language : std::as_const(installed)) {
        QVERIFY(addCatalogue(root.path(), language));
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LANG"), lang);
    // Both data paths are replaced, so catalogues installed on the machine or in the user's home
    // cannot slip into the result.
    environment.insert(QStringLiteral("XDG_DATA_DIRS"), root.path());
    environment.insert(QStringLiteral("XDG_DATA_HOME"), root.path() + QStringLiteral("/home"));

    QProcess probe;
    probe.setProcessEnvironment(environment);
    probe.start(QStringLiteral(PROBE_PATH), change.isEmpty() ? QStringList() : QStringList{change});
    QVERIFY(probe.waitForFinished());
    QCOMPARE(probe.exitCode(), 0);
    // A single warning from the probe is enough to fail the row.
    QCOMPARE(QString::fromUtf8(probe.readAllStandardError()), QString());
    QCOMPARE(QString::fromUtf8(probe.readAllStandardOutput()).trimmed(), expected);
}

void VexoCatalogueLoaderTest::firstLoadFromWorkerThreadRunsInApplicationThread()
{
    QTemporaryDir root;
    QVERIFY(addCatalogue(root.path(), QStringLiteral("en")));
    qputenv("XDG_DATA_DIRS", QFile::encodeName(root.path()));
    const auto catalogues = [] {
        return qApp->findChildren<QTranslator *>(QString(), Qt::FindDirectChildrenOnly).size();
    };
    const qsizetype before = catalogues();

    QThread *worker = QThread::create(&VexoCatalogueLoader::startUp);
    worker->start();
    // wait() blocks this thread without running its event loop, so nothing posted to it by the
    // worker has been delivered yet.
    QVERIFY(worker->wait());
    delete worker;
    // Installing happens only when this thread's event loop delivers the loader's event.
    QCOMPARE(catalogues(), before);
    // QTRY_COMPARE runs the event loop while it waits. One more translator is expected, as en is
    // the one catalogue in the folder.
    QTRY_COMPARE(catalogues(), before + 1);
}

VEXO_TEST_MAIN(VexoCatalogueLoaderTest)

#include "vexocatalogueloadertest.moc"
