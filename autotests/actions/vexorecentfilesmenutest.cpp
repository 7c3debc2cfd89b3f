#include "vexotestsupport.h"

#include "vexorecentfilesmenu_p.h"

#include <VexoRecentFilesMenu>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenuBar>
#include <QPointer>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QTranslator>

#include <climits>
#include <functional>
#include <memory>

namespace
{
QUrl fileUrl(const QString &name)
{
    return QUrl::fromLocalFile(QStringLiteral("/home/user/") + name);
}

QList<QUrl> fileUrls(const QStringList &names)
{
    QList<QUrl> urls;
    for (const QString &name : names) {
        urls.append(fileUrl(name));
    }
    return urls;
}

// What the menu shows, a separator as "-".
QStringList shownTexts(const QMenu &menu)
{
    QStringList texts;
    const QList<QAction *> actions = menu.actions();
    for (const QAction *action : actions) {
        texts.append(action->isSeparator() ? QStringLiteral("-") : action->text());
    }
    return texts;
}

QAction *shownAction(const QMenu &menu, const QString &text)
{
    const QList<QAction *> actions = menu.actions();
    for (QAction *action : actions) {
        if (action->text() == text) {
            return action;
        }
    }
    return nullptr;
}

// The bytes of an INI file that QSettings itself writes, so the fixtures need no knowledge of how
// values are encoded.
QByteArray iniBytes(const std::function<void(QSettings &)> &fill)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("fixture.ini"));
    {
        QSettings settings(path, QSettings::IniFormat);
        fill(settings);
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return QByteArray();
    }
    return file.readAll();
}

void writeEntries(QSettings &settings, const QList<QUrl> &urls)
{
    settings.beginWriteArray(QStringLiteral("RecentFiles/files"), int(urls.size()));
    for (int i = 0; i < urls.size(); ++i) {
        settings.setArrayIndex(i);
        settings.setValue(QStringLiteral("url"), urls.at(i));
        settings.setValue(QStringLiteral("displayName"), urls.at(i).fileName());
    }
    settings.endArray();
}
}

class VexoRecentFilesMenuTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { VexoTest::dropOffscreenPlatformNotes(); }
    void init();
    void cleanup() { QVERIFY(VexoTest::visibleTopLevelWidgets().isEmpty()); }

    void emptyMenuAndOneEntry();
    void addingKeepsTheMostRecent_data();
    void addingKeepsTheMostRecent();
    void removingAndLoweringTheMaximum();
    void raisingTheMaximumReadsBackTrimmedEntries();
    void groupsShareTheFile();
    void listIsSharedWithOtherProcesses();
    void damagedFileKeepsTheValidEntries_data();
    void damagedFileKeepsTheValidEntries();
    void fileReadsTheSameThroughQSettings();
    void ampersandsAreShownLiterally();
    void passwordIsNeverStored();
    void entriesKeepWorkingAcrossRebuilds();
    void longPathIsShortenedToTheNarrowestScreen();
    void failedWriteIsLoggedAndRetried();
    void germanTexts();
    void paintingFollowsThePalette_data();
    void paintingFollowsThePalette();

private:
    QString path() const { return VexoPrivate::recentFilesSettingsPath(); }
    void writeFile(const QByteArray &content);
    QList<QUrl> listOfFreshMenu() const;
    QString helper(const QStringList &args) const;

    int m_run = 0;
};

// A file of its own for every test and row: QSettings caches files per process, by name.
void VexoRecentFilesMenuTest::init()
{
    QCoreApplication::setApplicationName(QStringLiteral("recentfiles%1").arg(++m_run));
    QFile::remove(path());
}

void VexoRecentFilesMenuTest::writeFile(const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path()).path());
    QFile file(path());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

QList<QUrl> VexoRecentFilesMenuTest::listOfFreshMenu() const
{
    return VexoRecentFilesMenu().recentFiles();
}

QString VexoRecentFilesMenuTest::helper(const QStringList &args) const
{
    QProcess process;
    process.start(QCoreApplication::applicationDirPath() + QStringLiteral("/vexorecentfileshelper"),
                  QStringList{QCoreApplication::applicationName()} + args);
    if (!process.waitForFinished(30000) || process.exitCode() != 0) {
        return QStringLiteral("helper failed: ") + QString::fromLocal8Bit(process.readAllStandardError());
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

void VexoRecentFilesMenuTest::emptyMenuAndOneEntry()
{
    VexoRecentFilesMenu menu;
    QCOMPARE(menu.title(), QStringLiteral("Recent Files"));
    QCOMPARE(menu.group(), QStringLiteral("RecentFiles"));
    QCOMPARE(menu.maximumItems(), size_t(10));
    QCOMPARE(shownTexts(menu), QStringList{QStringLiteral("No Entries")});
    QVERIFY(!menu.actions().constFirst()->isEnabled());

    QSignalSpy changed(&menu, &VexoRecentFilesMenu::recentFilesChanged);
    menu.addUrl(fileUrl(QStringLiteral("report.odt")));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(shownTexts(menu),
             (QStringList{QStringLiteral("report.odt [/home/user/report.odt]"), QStringLiteral("-"),
                          QStringLiteral("Clear List")}));
    menu.addUrl(QUrl(QStringLiteral("https://example.org/notes.txt")), QStringLiteral("Team notes"));
    QCOMPARE(shownTexts(menu).constFirst(), QStringLiteral("Team notes [https://example.org/notes.txt]"));
    // An action of the application's own goes on the next change, as with QMenu::clear().
    QAction *own = menu.addAction(QStringLiteral("Own"));
    QPointer<QAction> watchedOwn(own);
    menu.removeUrl(QUrl(QStringLiteral("https://example.org/notes.txt")));
    QVERIFY(!watchedOwn);
    QCOMPARE(shownTexts(menu),
             (QStringList{QStringLiteral("report.odt [/home/user/report.odt]"), QStringLiteral("-"),
                          QStringLiteral("Clear List")}));
    menu.addUrl(QUrl(QStringLiteral("https://example.org/notes.txt")), QStringLiteral("Team notes"));

    shownAction(menu, QStringLiteral("Clear List"))->trigger();
    QCOMPARE(changed.count(), 5);
    QCOMPARE(shownTexts(menu), QStringList{QStringLiteral("No Entries")});
    QVERIFY(listOfFreshMenu().isEmpty());
    menu.clearRecentFiles();
    QCOMPARE(changed.count(), 5);
}

void VexoRecentFilesMenuTest::addingKeepsTheMostRecent_data()
{
    QTest::addColumn<int>("maximum");
    QTest::addColumn<QStringList>("added");
    QTest::addColumn<QStringList>("listed");

    const QStringList eleven{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d"),
                             QStringLiteral("e"), QStringLiteral("f"), QStringLiteral("g"), QStringLiteral("h"),
                             QStringLiteral("i"), QStringLiteral("j"), QStringLiteral("k")};
    QStringList tenMostRecent = eleven.mid(1);
    std::reverse(tenMostRecent.begin(), tenMostRecent.end());
    QTest::newRow("eleven keep the ten most recent") << 10 << eleven << tenMostRecent;
    QTest::newRow("re-adding moves to the top")
        << 10 << QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("b")}
        << QStringList{QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("a")};
    QTest::newRow("re-adding in a full list drops nothing")
        << 3 << QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("a")}
        << QStringList{QStringLiteral("a"), QStringLiteral("c"), QStringLiteral("b")};
    QTest::newRow("maximum of one") << 1 << QStringList{QStringLiteral("a"), QStringLiteral("b")}
                                    << QStringList{QStringLiteral("b")};
    QTest::newRow("maximum of zero adds nothing") << 0 << QStringList{QStringLiteral("a")} << QStringList();
}

// The list in the menu, and in the file right after each change: a fresh menu reads the same.
void VexoRecentFilesMenuTest::addingKeepsTheMostRecent()
{
    QFETCH(int, maximum);
    QFETCH(QStringList, added);
    QFETCH(QStringList, listed);
    VexoRecentFilesMenu menu;
    menu.setMaximumItems(size_t(maximum));
    for (const QString &name : std::as_const(added)) {
        menu.addUrl(fileUrl(name));
    }
    QCOMPARE(menu.recentFiles(), fileUrls(listed));
    QStringList shown;
    for (const QString &name : std::as_const(listed)) {
        shown.append(name + QStringLiteral(" [/home/user/") + name + u']');
    }
    shown += listed.isEmpty() ? QStringList{QStringLiteral("No Entries")}
                              : QStringList{QStringLiteral("-"), QStringLiteral("Clear List")};
    QCOMPARE(shownTexts(menu), shown);
    QCOMPARE(listOfFreshMenu(), fileUrls(listed).mid(0, 10));
}

void VexoRecentFilesMenuTest::removingAndLoweringTheMaximum()
{
    VexoRecentFilesMenu menu;
    for (const QString &name : {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")}) {
        menu.addUrl(fileUrl(name));
    }
    QSignalSpy changed(&menu, &VexoRecentFilesMenu::recentFilesChanged);
    menu.removeUrl(fileUrl(QStringLiteral("x")));
    QCOMPARE(changed.count(), 0);
    menu.removeUrl(fileUrl(QStringLiteral("c")));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(listOfFreshMenu(), fileUrls({QStringLiteral("d"), QStringLiteral("b"), QStringLiteral("a")}));

    menu.setMaximumItems(2);
    QCOMPARE(changed.count(), 2);
    QCOMPARE(menu.recentFiles(), fileUrls({QStringLiteral("d"), QStringLiteral("b")}));
    QCOMPARE(listOfFreshMenu(), menu.recentFiles());
    menu.setMaximumItems(5);
    QCOMPARE(changed.count(), 2);

    menu.setMaximumItems(0);
    QVERIFY(menu.recentFiles().isEmpty());
    QCOMPARE(shownTexts(menu), QStringList{QStringLiteral("No Entries")});
    QVERIFY(listOfFreshMenu().isEmpty());
}

// A file written with a higher maximum is read trimmed to the default; setting the application's
// maximum right after construction must not lose the rest.
void VexoRecentFilesMenuTest::raisingTheMaximumReadsBackTrimmedEntries()
{
    QStringList names;
    for (int i = 0; i < 15; ++i) {
        names.append(QStringLiteral("file%1").arg(i));
    }
    {
        VexoRecentFilesMenu menu;
        menu.setMaximumItems(15);
        for (auto it = names.crbegin(); it != names.crend(); ++it) {
            menu.addUrl(fileUrl(*it));
        }
    }
    {
        // Nor must a group switch write the cut list back.
        VexoRecentFilesMenu menu;
        menu.setGroup(QStringLiteral("Elsewhere"));
    }
    VexoRecentFilesMenu menu;
    QCOMPARE(menu.recentFiles(), fileUrls(names.mid(0, 10)));
    menu.setMaximumItems(20);
    QCOMPARE(menu.recentFiles(), fileUrls(names));
}

void VexoRecentFilesMenuTest::groupsShareTheFile()
{
    {
        VexoRecentFilesMenu documents;
        VexoRecentFilesMenu projects;
        projects.setGroup(QStringLiteral("Projects"));
        documents.addUrl(fileUrl(QStringLiteral("letter.odt")));
        projects.addUrl(fileUrl(QStringLiteral("site.pro")));
        documents.addUrl(fileUrl(QStringLiteral("memo.odt")));
    }
    VexoRecentFilesMenu menu;
    QCOMPARE(menu.recentFiles(), fileUrls({QStringLiteral("memo.odt"), QStringLiteral("letter.odt")}));
    QSignalSpy changed(&menu, &VexoRecentFilesMenu::recentFilesChanged);
    menu.setGroup(QStringLiteral("Projects"));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(menu.recentFiles(), fileUrls({QStringLiteral("site.pro")}));
    menu.setGroup(QStringLiteral("Projects"));
    QCOMPARE(changed.count(), 1);

    // Switching back and forth keeps what each group got meanwhile.
    menu.addUrl(fileUrl(QStringLiteral("tool.pro")));
    menu.setGroup(QStringLiteral("RecentFiles"));
    QCOMPARE(menu.recentFiles(), fileUrls({QStringLiteral("memo.odt"), QStringLiteral("letter.odt")}));
    menu.setGroup(QStringLiteral("Projects"));
    QCOMPARE(menu.recentFiles(), fileUrls({QStringLiteral("tool.pro"), QStringLiteral("site.pro")}));
}

void VexoRecentFilesMenuTest::listIsSharedWithOtherProcesses()
{
    const QString first = fileUrl(QStringLiteral("first.txt")).toString();
    const QString second = fileUrl(QStringLiteral("second.txt")).toString();
    const QString third = fileUrl(QStringLiteral("third.txt")).toString();
    QCOMPARE(helper({QStringLiteral("add"), first}), QString());
    {
        VexoRecentFilesMenu menu;
        QCOMPARE(menu.recentFiles(), QList<QUrl>{QUrl(first)});
        menu.addUrl(QUrl(second));
        // The other process sees the change at once, while this menu still lives.
        QCOMPARE(helper({QStringLiteral("list")}), second + QLatin1Char('\n') + first + QLatin1Char('\n'));
    }
    // A process that dies without destroying its menu has written its list already.
    QCOMPARE(helper({QStringLiteral("add-and-crash"), third}), QString());
    QCOMPARE(listOfFreshMenu(), (QList<QUrl>{QUrl(third), QUrl(second), QUrl(first)}));
}

void VexoRecentFilesMenuTest::damagedFileKeepsTheValidEntries_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QList<QUrl>>("listed");

    const QList<QUrl> three = fileUrls({QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three")});
    const QByteArray valid = iniBytes([&three](QSettings &settings) {
        writeEntries(settings, three);
    });
    QTest::newRow("valid") << valid << three;

    // The middle URL's value is a QVariant stream cut short.
    QByteArray cut;
    for (const QByteArray &line : valid.split('\n')) {
        cut += (line.startsWith("files\\2\\url=") ? QByteArray("files\\2\\url=@Variant(\\0\\0\\0\\x11\\0\\0\\0\\xff)")
                                                   : line)
            + '\n';
    }
    QTest::newRow("damaged middle entry") << cut << QList<QUrl>{three.at(0), three.at(2)};

    QByteArray missingUrl;
    for (const QByteArray &line : valid.split('\n')) {
        if (!line.startsWith("files\\1\\url=")) {
            missingUrl += line + '\n';
        }
    }
    QTest::newRow("entry without URL") << missingUrl << three.mid(1);

    QTest::newRow("huge size") << iniBytes([&three](QSettings &settings) {
        writeEntries(settings, three);
        settings.setValue(QStringLiteral("RecentFiles/files/size"), INT_MAX);
    }) << three;
    QTest::newRow("size smaller than the elements") << iniBytes([&three](QSettings &settings) {
        writeEntries(settings, three);
        settings.setValue(QStringLiteral("RecentFiles/files/size"), 2);
    }) << three.mid(0, 2);
    QTest::newRow("negative size") << iniBytes([&three](QSettings &settings) {
        writeEntries(settings, three);
        settings.setValue(QStringLiteral("RecentFiles/files/size"), -3);
    }) << QList<QUrl>();

    QTest::newRow("duplicates and URLs as plain text") << iniBytes([](QSettings &settings) {
        settings.beginWriteArray(QStringLiteral("RecentFiles/files"), 3);
        for (int i = 0; i < 3; ++i) {
            settings.setArrayIndex(i);
            settings.setValue(QStringLiteral("url"), i == 1 ? QStringLiteral("file:///home/user/b")
                                                            : QStringLiteral("file:///home/user/a"));
        }
        settings.endArray();
    }) << fileUrls({QStringLiteral("a"), QStringLiteral("b")});

    QTest::newRow("password in a stored URL") << iniBytes([](QSettings &settings) {
        writeEntries(settings, {QUrl(QStringLiteral("sftp://me:secret@host/notes"))});
    }) << QList<QUrl>{QUrl(QStringLiteral("sftp://me@host/notes"))};

    QStringList many;
    for (int i = 0; i < 20000; ++i) {
        many.append(QStringLiteral("f%1").arg(i));
    }
    QTest::newRow("long list") << iniBytes([&many](QSettings &settings) {
        writeEntries(settings, fileUrls(many));
    }) << fileUrls(many.mid(0, 10));

    QByteArray garbage(4096, '\0');
    QRandomGenerator random(42);
    for (char &byte : garbage) {
        byte = char(random.bounded(256));
    }
    QTest::newRow("random bytes") << garbage << QList<QUrl>();
    QTest::newRow("random bytes after a valid list") << valid + garbage << three;
}

void VexoRecentFilesMenuTest::damagedFileKeepsTheValidEntries()
{
    QFETCH(QByteArray, content);
    QFETCH(QList<QUrl>, listed);
    writeFile(content);
    VexoRecentFilesMenu menu;
    QCOMPARE(menu.recentFiles(), listed);
    // The next change writes a clean list that reads back the same.
    menu.addUrl(fileUrl(QStringLiteral("new")));
    QCOMPARE(listOfFreshMenu(), menu.recentFiles());
}

// The file is read without QSettings' own INI reader (see the damaged rows above), yet it is the INI
// file of QSettings::IniFormat: what the menu writes reads back the same there, and the groups that
// others wrote survive the menu's writes.
void VexoRecentFilesMenuTest::fileReadsTheSameThroughQSettings()
{
    const QStringList names{QStringLiteral("plain"), QStringLiteral("a, b; c = d"), QStringLiteral("@home"),
                            QStringLiteral("  spaced  "), QStringLiteral("quote \" and \\ back"),
                            QStringLiteral("tab\there\nline"), QStringLiteral("Grüße ✓ 日本"), QStringLiteral("\\x41ff")};
    {
        QSettings other(path(), QSettings::IniFormat);
        other.beginWriteArray(QStringLiteral("Other Group/files"));
        for (int i = 0; i < names.size(); ++i) {
            other.setArrayIndex(i);
            other.setValue(QStringLiteral("url"), QUrl(QStringLiteral("https://example.org/%1,b").arg(i)));
            other.setValue(QStringLiteral("displayName"), names.at(i));
        }
        other.endArray();
        other.setValue(QStringLiteral("General/files/size"), 1);
        other.setValue(QStringLiteral("General/files/1/url"), QUrl(QStringLiteral("file:///general")));
        other.setValue(QStringLiteral("topLevel"), QStringLiteral("kept"));
    }
    QList<QUrl> urls;
    {
        VexoRecentFilesMenu menu;
        menu.setGroup(QStringLiteral("Group/With Sub"));
        for (int i = 0; i < names.size(); ++i) {
            const QUrl url = QUrl::fromLocalFile(QStringLiteral("/tmp/%1 ü,=;\"").arg(i) + names.at(i));
            urls.prepend(url);
            menu.addUrl(url, names.at(i));
        }
    }
    QSettings settings(path(), QSettings::IniFormat);
    QCOMPARE(settings.value(QStringLiteral("topLevel")).toString(), QStringLiteral("kept"));
    QCOMPARE(settings.value(QStringLiteral("Other Group/files/1/url")).toUrl(), QUrl(QStringLiteral("https://example.org/0,b")));
    QCOMPARE(settings.value(QStringLiteral("Other Group/files/2/displayName")).toString(), names.at(1));
    QCOMPARE(settings.value(QStringLiteral("General/files/1/url")).toUrl(), QUrl(QStringLiteral("file:///general")));
    settings.beginGroup(QStringLiteral("Group/With Sub"));
    QCOMPARE(settings.beginReadArray(QStringLiteral("files")), int(names.size()));
    for (int i = 0; i < names.size(); ++i) {
        settings.setArrayIndex(i);
        QCOMPARE(settings.value(QStringLiteral("url")).toUrl(), urls.at(i));
        QCOMPARE(settings.value(QStringLiteral("displayName")).toString(), names.at(names.size() - 1 - i));
    }
    settings.endArray();
    settings.endGroup();

    // And the other way round: what QSettings wrote, the menu reads.
    VexoRecentFilesMenu other;
    other.setGroup(QStringLiteral("Other Group"));
    QCOMPARE(other.recentFiles().size(), names.size());
    for (int i = 0; i < names.size(); ++i) {
        const QString url = QStringLiteral("https://example.org/%1,b").arg(i);
        QCOMPARE(other.recentFiles().at(i), QUrl(url));
        QCOMPARE(other.actions().at(i)->text(), QString(names.at(i) + QStringLiteral(" [") + url + u']').replace(u'&', QStringLiteral("&&")));
    }
    other.setGroup(QStringLiteral("General"));
    QCOMPARE(other.recentFiles(), QList<QUrl>{QUrl(QStringLiteral("file:///general"))});
}

void VexoRecentFilesMenuTest::ampersandsAreShownLiterally()
{
    VexoRecentFilesMenu menu;
    menu.addUrl(QUrl::fromLocalFile(QStringLiteral("/srv/R&D/plan.txt")));
    menu.addUrl(QUrl::fromLocalFile(QStringLiteral("/srv/minutes.txt")), QStringLiteral("Q&A"));
    QCOMPARE(shownTexts(menu).mid(0, 2),
             (QStringList{QStringLiteral("Q&&A [/srv/minutes.txt]"), QStringLiteral("plan.txt [/srv/R&&D/plan.txt]")}));
    QCOMPARE(listOfFreshMenu().constLast().toLocalFile(), QStringLiteral("/srv/R&D/plan.txt"));
}

void VexoRecentFilesMenuTest::passwordIsNeverStored()
{
    VexoRecentFilesMenu menu;
    const QUrl withPassword(QStringLiteral("https://alice:hunter2@example.org/report.pdf"));
    menu.addUrl(withPassword);
    QCOMPARE(menu.recentFiles(), QList<QUrl>{QUrl(QStringLiteral("https://alice@example.org/report.pdf"))});
    QFile file(path());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(!file.readAll().contains("hunter2"));
    QVERIFY(!shownTexts(menu).constFirst().contains(QStringLiteral("hunter2")));
    menu.removeUrl(withPassword);
    QVERIFY(menu.recentFiles().isEmpty());

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^VexoRecentFilesMenu::addUrl: not a valid URL")));
    menu.addUrl(QUrl());
    QVERIFY(menu.recentFiles().isEmpty());
}

// Applications add and remove URLs from their urlTriggered() slot, while the entry's action is still
// emitting; entries and the clear action must go on working through any number of rebuilds.
void VexoRecentFilesMenuTest::entriesKeepWorkingAcrossRebuilds()
{
    auto menuBar = std::make_unique<QMenuBar>();
    auto *menu = new VexoRecentFilesMenu(QStringLiteral("&Open Recent"), menuBar.get());
    menuBar->addMenu(menu);
    QCOMPARE(menu->title(), QStringLiteral("&Open Recent"));
    menu->addUrl(fileUrl(QStringLiteral("a")));
    menu->addUrl(fileUrl(QStringLiteral("b")));
    QSignalSpy chosen(menu, &VexoRecentFilesMenu::urlTriggered);
    connect(menu, &VexoRecentFilesMenu::urlTriggered, this, [menu](const QUrl &url) {
        menu->addUrl(url);
        menu->removeUrl(fileUrl(QStringLiteral("gone")));
        menu->addUrl(fileUrl(QStringLiteral("gone")));
        menu->removeUrl(fileUrl(QStringLiteral("gone")));
    });

    for (int round = 0; round < 3; ++round) {
        QAction *oldest = menu->actions().at(1);
        QCOMPARE(oldest->text(), round % 2 ? QStringLiteral("b [/home/user/b]") : QStringLiteral("a [/home/user/a]"));
        oldest->trigger();
        QCOMPARE(chosen.count(), round + 1);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(menu->recentFiles().size(), 2);
    }
    QCOMPARE(chosen.last().first().toUrl(), fileUrl(QStringLiteral("a")));

    // An entry taken off the list and the menu itself may go before the entry's deferred deletion.
    menu->removeUrl(fileUrl(QStringLiteral("b")));
    shownAction(*menu, QStringLiteral("Clear List"))->trigger();
    QVERIFY(menu->recentFiles().isEmpty());
    menu->addUrl(fileUrl(QStringLiteral("c")));
    shownAction(*menu, QStringLiteral("Clear List"))->trigger();
    QVERIFY(menu->recentFiles().isEmpty());
    QPointer<VexoRecentFilesMenu> watched(menu);
    menuBar.reset();
    QVERIFY(!watched);
}

void VexoRecentFilesMenuTest::longPathIsShortenedToTheNarrowestScreen()
{
    VexoRecentFilesMenu menu;
    const QString folder = QStringLiteral("/very/long/folder").repeated(60);
    menu.addUrl(QUrl::fromLocalFile(folder + QStringLiteral("/end.txt")), QStringLiteral("start").repeated(80));
    int limit = INT_MAX;
    const QList<QScreen *> screens = QGuiApplication::screens();
    for (const QScreen *screen : screens) {
        limit = std::min(limit, screen->availableGeometry().width() * 3 / 4);
    }
    const QString title = shownTexts(menu).constFirst();
    QVERIFY(title.contains(QChar(0x2026)));
    QVERIFY(title.startsWith(QStringLiteral("start")));
    QVERIFY(title.endsWith(QStringLiteral("end.txt]")));
    // The name and the URL are each shortened to their share; the brackets come on top.
    const QFontMetrics metrics(menu.font());
    QVERIFY2(metrics.horizontalAdvance(title) <= limit + metrics.horizontalAdvance(QStringLiteral(" []")),
             qPrintable(QString::number(metrics.horizontalAdvance(title))));
    QCOMPARE(listOfFreshMenu().constFirst().toLocalFile(), folder + QStringLiteral("/end.txt"));

    // A larger font shortens the entry further, to the same limit.
    QFont larger = menu.font();
    larger.setPixelSize(metrics.height() * 2);
    menu.setFont(larger);
    const QString largerTitle = shownTexts(menu).constFirst();
    QVERIFY(largerTitle.size() < title.size());
    QVERIFY(QFontMetrics(larger).horizontalAdvance(largerTitle)
            <= limit + QFontMetrics(larger).horizontalAdvance(QStringLiteral(" []")));
}

void VexoRecentFilesMenuTest::failedWriteIsLoggedAndRetried()
{
    // A folder where the file should be: every write fails.
    QVERIFY(QDir().mkpath(path()));
    {
        VexoRecentFilesMenu menu;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("could not write the recent files")));
        menu.addUrl(fileUrl(QStringLiteral("kept.txt")));
        QCOMPARE(menu.recentFiles(), fileUrls({QStringLiteral("kept.txt")}));
        QVERIFY(QDir(path()).removeRecursively());
    }
    QCOMPARE(listOfFreshMenu(), fileUrls({QStringLiteral("kept.txt")}));
}

void VexoRecentFilesMenuTest::germanTexts()
{
    VexoRecentFilesMenu menu;
    VexoRecentFilesMenu titled(QStringLiteral("Own title"));
    QTranslator german;
    QVERIFY(german.load(QStringLiteral(VEXO_GERMAN_CATALOGUE)));
    QCoreApplication::installTranslator(&german);
    QTRY_COMPARE(menu.title(), QStringLiteral("Zuletzt geöffnete Dateien"));
    QCOMPARE(shownTexts(menu), QStringList{QStringLiteral("Keine Einträge")});
    menu.addUrl(fileUrl(QStringLiteral("brief.odt")));
    QCOMPARE(shownTexts(menu).constLast(), QStringLiteral("Liste leeren"));
    QCOMPARE(titled.title(), QStringLiteral("Own title"));
    QCoreApplication::removeTranslator(&german);
    QTRY_COMPARE(menu.title(), QStringLiteral("Recent Files"));
    QCOMPARE(shownTexts(menu).constLast(), QStringLiteral("Clear List"));
}

void VexoRecentFilesMenuTest::paintingFollowsThePalette_data()
{
    QTest::addColumn<QPalette>("palette");
    QTest::newRow("light") << QGuiApplication::palette();
    QTest::newRow("dark") << VexoTest::darkPalette();
}

void VexoRecentFilesMenuTest::paintingFollowsThePalette()
{
    QFETCH(QPalette, palette);
    VexoRecentFilesMenu menu;
    menu.setPalette(palette);
    QFont font = menu.font();
    font.setPixelSize(20);
    font.setBold(true);
    menu.setFont(font);
    menu.addUrl(fileUrl(QStringLiteral("WWWWWWWW")));
    const QImage image = menu.grab().toImage();
    QVERIFY(VexoTest::pixelsNear(image, palette.color(QPalette::WindowText)) > 50);
    QVERIFY(VexoTest::pixelsNear(image, palette.color(QPalette::Window)) > image.width() * image.height() / 3);
}

VEXO_TEST_MAIN(VexoRecentFilesMenuTest)

#include "vexorecentfilesmenutest.moc"
