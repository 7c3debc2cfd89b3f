// Started by vexocatalogueloadertest with a system locale (LANG) and catalogue folders
// (XDG_DATA_DIRS) of its own; prints the language folders of the installed catalogues, oldest first,
// once after start-up and once more after the language change named on the command line.

#include "vexocatalogueloader_p.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLocale>
#include <QRegularExpression>
#include <QTextStream>
#include <QTranslator>

static void printCatalogues()
{
    QStringList folders;
    const QList<QTranslator *> translators = qApp->findChildren<QTranslator *>(QString(), Qt::FindDirectChildrenOnly);
    static const QRegularExpression folder(QStringLiteral("/locale/([^/]+)/LC_MESSAGES/"));
    for (const QTranslator *translator : translators) {
        folders.append(folder.match(translator->filePath()).captured(1));
    }
    QTextStream(stdout) << folders.join(QLatin1Char(' ')) << Qt::endl;
}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    printCatalogues();

    const QStringList arguments = app.arguments();
    if (arguments.size() > 1) {
        if (arguments.at(1) != QLatin1String("--same")) {
            VexoCatalogueLoader::setSystemLocaleForTesting(QLocale(arguments.at(1)));
        }
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(&app, &change);
        printCatalogues();
    }
    return 0;
}
