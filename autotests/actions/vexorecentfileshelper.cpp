// A second process for the recent-files tests: it reads and writes the same settings file as the
// test, through the public API only.
#include <VexoRecentFilesMenu>

#include <QApplication>
#include <QTextStream>

#include <cstdlib>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 3) {
        return 2;
    }
    QCoreApplication::setApplicationName(args.at(1));
    const QString &command = args.at(2);
    auto *menu = new VexoRecentFilesMenu;
    if (command == QLatin1String("list")) {
        QTextStream out(stdout);
        const QList<QUrl> urls = menu->recentFiles();
        for (const QUrl &url : urls) {
            out << url.toString() << '\n';
        }
    } else if (command == QLatin1String("add") && args.size() == 4) {
        menu->addUrl(QUrl(args.at(3)));
    } else if (command == QLatin1String("add-and-crash") && args.size() == 4) {
        menu->addUrl(QUrl(args.at(3)));
        // No destructor runs: what the file holds now is all that survives.
        std::_Exit(0);
    } else {
        return 2;
    }
    delete menu;
    return 0;
}
