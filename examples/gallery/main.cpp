#include "gallerywindow.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QLibraryInfo>
#include <QLocale>
#include <QStyleFactory>
#include <QTextStream>
#include <QTranslator>

#include <cstring>

namespace
{
// What must be in place before the application object exists: the scale factor, and the language,
// which the library reads from the system locale when it starts.
void applyEarlyOptions(int argc, char *argv[])
{
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--scale") == 0) {
            qputenv("QT_SCALE_FACTOR", argv[i + 1]);
        } else if (std::strcmp(argv[i], "--locale") == 0) {
            const QByteArray name = QByteArray(argv[i + 1]) + ".UTF-8";
            qputenv("LC_ALL", name);
            qputenv("LANG", name);
            qunsetenv("LANGUAGE");
        }
    }
}

// Screenshots are the gallery's test: a warning printed while rendering fails it. The offscreen
// platform's notes about features it lacks say nothing about the widgets and are dropped.
int s_warnings = 0;
QtMessageHandler s_previousHandler = nullptr;

void countWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.startsWith(QLatin1String("This plugin does not support"))) {
        return;
    }
    if (type != QtDebugMsg && type != QtInfoMsg) {
        ++s_warnings;
    }
    s_previousHandler(type, context, message);
}

void loadCatalogue(QApplication &app, const QString &name, const QString &directory)
{
    auto *translator = new QTranslator(&app);
    if (translator->load(QLocale(), name, QStringLiteral("_"), directory)) {
        QApplication::installTranslator(translator);
    } else {
        delete translator;
    }
}

bool wantsScreenshots(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--screenshot") == 0 || std::strncmp(argv[i], "--screenshot=", 13) == 0) {
            return true;
        }
    }
    return false;
}
}

int main(int argc, char *argv[])
{
    applyEarlyOptions(argc, argv);
    // Counted from the start, so what the application object itself warns about counts too.
    if (wantsScreenshots(argc, argv)) {
        s_previousHandler = qInstallMessageHandler(countWarnings);
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("vexo-gallery"));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // Qt's own catalogue translates the texts of Qt's widgets; the gallery's own is compiled in.
    loadCatalogue(app, QStringLiteral("qt"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    loadCatalogue(app, QStringLiteral("vexo-gallery"), QStringLiteral(":/i18n"));

    QCommandLineParser parser;
    parser.setApplicationDescription(GalleryWindow::tr("Shows every widget of VexoWidgets, one page per family."));
    parser.addHelpOption();
    const QCommandLineOption screenshot(QStringLiteral("screenshot"),
                                        GalleryWindow::tr("Render every page, whole, to DIR/<page>.png and exit; fails "
                                                          "when a warning is printed."),
                                        QStringLiteral("DIR"));
    const QCommandLineOption dark(QStringLiteral("dark"), GalleryWindow::tr("Start with a dark palette."));
    const QCommandLineOption reverse(QStringLiteral("reverse"), GalleryWindow::tr("Start right to left."));
    const QCommandLineOption scale(QStringLiteral("scale"), GalleryWindow::tr("Scale the whole user interface by FACTOR."),
                                   QStringLiteral("FACTOR"));
    const QCommandLineOption locale(QStringLiteral("locale"),
                                    GalleryWindow::tr("Start in the language and formats of LOCALE, for example de_DE."),
                                    QStringLiteral("LOCALE"));
    parser.addOptions({screenshot, dark, reverse, scale, locale});
    parser.process(app);

    const bool screenshots = parser.isSet(screenshot);

    GalleryWindow window;
    if (parser.isSet(dark)) {
        window.setDark(true);
    }
    // QApplication takes --reverse itself, and a right-to-left catalogue turns the direction too.
    if (parser.isSet(reverse) || QApplication::isRightToLeft()) {
        window.setRightToLeft(true);
    }
    window.show();
    if (screenshots) {
        const bool saved = window.saveScreenshots(parser.value(screenshot));
        if (s_warnings > 0) {
            QTextStream(stderr) << s_warnings << " warning(s) printed while rendering the pages\n";
        }
        return saved && s_warnings == 0 ? 0 : 1;
    }
    return app.exec();
}
