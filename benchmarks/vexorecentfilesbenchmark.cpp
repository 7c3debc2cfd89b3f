// What the recent-files menu costs where a user waits for it: adding a file (each change is written to
// the settings file at once) and a menu read from the file, shown and painted, both in a running
// process and as the first thing a fresh process does. The peer is the naive menu an application
// would write itself: a QMenu of plain actions whose list it writes with QSettings::IniFormat after
// every change, the same work through Qt's own INI reader and writer. Run it on the offscreen platform:
//   QT_QPA_PLATFORM=offscreen ./vexorecentfilesbenchmark
#include "vexobenchmark.h"

#include <VexoRecentFilesMenu>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFontDatabase>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <functional>
#include <vector>

namespace
{
QUrl fileUrl(int i)
{
    return QUrl::fromLocalFile(QStringLiteral("/home/user/Documents/project %1/report %1.odt").arg(i));
}

// The naive menu: its own list, rebuilt into plain actions and written out on every change.
class PeerMenu : public QMenu
{
public:
    explicit PeerMenu(size_t maximum)
        : m_maximum(maximum)
        , m_path(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/peer_recentfiles"))
    {
        QSettings settings(m_path, QSettings::IniFormat);
        const int size = settings.beginReadArray(QStringLiteral("RecentFiles/files"));
        for (int i = 0; i < size && m_entries.size() < m_maximum; ++i) {
            settings.setArrayIndex(i);
            m_entries.push_back({settings.value(QStringLiteral("url")).toUrl(),
                                 settings.value(QStringLiteral("displayName")).toString()});
        }
        settings.endArray();
        rebuild();
    }

    void addUrl(const QUrl &url)
    {
        m_entries.erase(std::remove_if(m_entries.begin(), m_entries.end(),
                                       [&url](const Entry &entry) { return entry.url == url; }),
                        m_entries.end());
        if (m_entries.size() >= m_maximum) {
            m_entries.resize(m_maximum - 1);
        }
        m_entries.insert(m_entries.begin(), {url, url.fileName()});
        rebuild();
        QSettings settings(m_path, QSettings::IniFormat);
        settings.remove(QStringLiteral("RecentFiles/files"));
        settings.beginWriteArray(QStringLiteral("RecentFiles/files"), int(m_entries.size()));
        for (size_t i = 0; i < m_entries.size(); ++i) {
            settings.setArrayIndex(int(i));
            settings.setValue(QStringLiteral("url"), m_entries[i].url);
            settings.setValue(QStringLiteral("displayName"), m_entries[i].name);
        }
        settings.endArray();
        settings.sync();
    }

private:
    struct Entry {
        QUrl url;
        QString name;
    };

    void rebuild()
    {
        clear();
        for (const Entry &entry : m_entries) {
            addAction(entry.name + QStringLiteral(" [") + entry.url.toDisplayString(QUrl::PreferLocalFile) + u']');
        }
        addSeparator();
        addAction(QStringLiteral("Clear List"));
    }

    size_t m_maximum;
    QString m_path;
    std::vector<Entry> m_entries;
};

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Microseconds per URL added to a full list of the given maximum; the list is read from the file that
// fill() wrote.
double usPerAdd(bool ours, size_t maximum)
{
    const int adds = 20;
    QElapsedTimer timer;
    if (ours) {
        VexoRecentFilesMenu menu;
        menu.setMaximumItems(maximum);
        timer.start();
        for (int i = 0; i < adds; ++i) {
            menu.addUrl(fileUrl(100000 + i));
        }
    } else {
        PeerMenu menu(maximum);
        timer.start();
        for (int i = 0; i < adds; ++i) {
            menu.addUrl(fileUrl(100000 + i));
        }
    }
    return double(timer.nsecsElapsed()) / 1000.0 / adds;
}

// Full lists of the given length in both files.
void fill(size_t maximum)
{
    VexoRecentFilesMenu ours;
    ours.setMaximumItems(maximum);
    PeerMenu peer(maximum);
    for (size_t i = 0; i < maximum; ++i) {
        ours.addUrl(fileUrl(int(i)));
        peer.addUrl(fileUrl(int(i)));
    }
}

// Milliseconds for a menu read from a full file, shown and painted.
double msToShow(bool ours)
{
    QElapsedTimer timer;
    timer.start();
    if (ours) {
        VexoRecentFilesMenu menu;
        menu.grab();
    } else {
        PeerMenu menu(10);
        menu.grab();
    }
    return double(timer.nsecsElapsed()) / 1e6;
}

}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("vexorecentfilesbenchmark"));
    const QStringList args = QCoreApplication::arguments();
    if (args.size() == 3 && args.at(1) == QLatin1String("--first")) {
        msToShow(args.at(2) == QLatin1String("ours"));
        return 0;
    }
    // The files live in a folder of the benchmark's own, which the fresh processes share.
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", home.path().toLocal8Bit());

    QTextStream out(stdout);
    VexoBench::context();
    out << QFontDatabase::families().size() << " font families, default font " << QApplication::font().family()
        << "; medians of 7 runs, ours and the peer alternating" << Qt::endl;

    out << "adding a URL to a full list, written at once (per add):" << Qt::endl;
    for (const size_t maximum : {size_t(10), size_t(100), size_t(1000)}) {
        fill(maximum);
        std::vector<double> ours;
        std::vector<double> peer;
        for (int run = 0; run < 7; ++run) {
            ours.push_back(usPerAdd(true, maximum));
            peer.push_back(usPerAdd(false, maximum));
        }
        const QByteArray name = "recentfiles-add-max-" + QByteArray::number(qulonglong(maximum));
        VexoBench::figure(name.constData(), median(ours) / 1000, median(peer) / 1000, 1.0, "QSettings menu");
    }

    fill(10);
    std::vector<double> ours;
    std::vector<double> peer;
    msToShow(true);
    msToShow(false);
    for (int run = 0; run < 7; ++run) {
        ours.push_back(msToShow(true));
        peer.push_back(msToShow(false));
    }
    out << "menu of 10 read from the file, shown and painted:" << Qt::endl;
    VexoBench::figure("recentfiles-show-repeated", median(ours), median(peer), 1.0, "QSettings menu");

    const QString self = QCoreApplication::applicationFilePath();
    const VexoBench::ProcessTimes fresh = VexoBench::timeProcesses(self, {QStringLiteral("--first"), QStringLiteral("ours")},
                                                                   self, {QStringLiteral("--first"), QStringLiteral("peer")}, 7);
    out << "the same as the first thing of a fresh process, whole processes alternating:" << Qt::endl;
    VexoBench::figure("recentfiles-show-fresh-process", fresh.a, fresh.b, 1.0, "QSettings menu");
    return 0;
}
