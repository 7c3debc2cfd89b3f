#include "vexorecentfilesmenu_p.h"

#include <VexoRecentFilesMenu>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace
{
const QUrl first = QUrl::fromLocalFile(QStringLiteral("/home/user/first.txt"));
const QUrl last = QUrl::fromLocalFile(QStringLiteral("/home/user/last.txt"));

// Two valid entries around one whose URL value is the fuzzer's: whatever the middle one holds, the
// two beside it must be listed.
QByteArray damagedMiddleEntry(QByteArray value)
{
    // One line: a line break would let the input write keys of the valid entries.
    value.replace('\n', ' ').replace('\r', ' ').replace('\0', ' ');
    return "[RecentFiles]\n"
           "files\\1\\url=" + first.toString().toUtf8() + "\n"
           "files\\1\\displayName=first\n"
           "files\\2\\url=" + value + "\n"
           "files\\2\\displayName=middle\n"
           "files\\3\\url=" + last.toString().toUtf8() + "\n"
           "files\\3\\displayName=last\n"
           "files\\size=3\n";
}

void check(bool condition)
{
    if (!condition) {
        __builtin_trap();
    }
}
}

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    // Every input writes the file a few times; in memory, where there is such a folder, that is fast.
    static QTemporaryDir home(QFileInfo(QStringLiteral("/dev/shm")).isWritable()
                                  ? QStringLiteral("/dev/shm/vexorecentfilesfuzz-XXXXXX")
                                  : QDir::tempPath() + QStringLiteral("/vexorecentfilesfuzz-XXXXXX"));
    qputenv("XDG_DATA_HOME", home.path().toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // Never destroyed: at exit, the GUI library's own statics may already be gone.
    static QApplication *const app = new QApplication(*argc, *argv);
    Q_UNUSED(app)
    return 0;
}

// The first byte chooses the input: the rest as the whole settings file, or as the URL value of the
// middle one of three entries. The menu reads the file as an application's menu would.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0) {
        return 0;
    }
    static int run = 0;
    // QSettings keeps what it read of a file, by name, until the file's size or time changes; taking
    // turns with enough names keeps two inputs of one size from sharing a time stamp, while the
    // number of cached files, and so the memory in use, stays the same from input to input.
    QCoreApplication::setApplicationName(QStringLiteral("fuzz%1").arg(++run % 64));
    const QString path = VexoPrivate::recentFilesSettingsPath();
    QDir().mkpath(QFileInfo(path).path());
    const QByteArray rest(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    const bool middle = data[0] & 1;
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly)) {
            std::abort();
        }
        file.write(middle ? damagedMiddleEntry(rest) : rest);
    }

    QList<QUrl> listed;
    {
        VexoRecentFilesMenu menu;
        listed = menu.recentFiles();
        check(size_t(listed.size()) <= menu.maximumItems());
        check(QSet<QUrl>(listed.cbegin(), listed.cend()).size() == listed.size());
        for (const QUrl &url : std::as_const(listed)) {
            check(url.isValid() && !url.isEmpty() && url.password().isEmpty());
        }
        if (middle) {
            check(listed.contains(first) && listed.contains(last));
        }
        // Writing the list back keeps it: the next run reads what this one listed.
        menu.removeUrl(first);
        menu.addUrl(first);
    }
    QList<QUrl> expected = listed;
    expected.removeAll(first);
    expected.prepend(first);
    expected = expected.mid(0, 10);
    check(VexoRecentFilesMenu().recentFiles() == expected);
    return 0;
}
