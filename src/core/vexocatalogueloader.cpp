#include "vexocatalogueloader_p.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QLocale>
#include <QStandardPaths>
#include <QThread>
#include <QTimerEvent>
#include <QTranslator>

#include <optional>

namespace
{
std::optional<QLocale> &systemLocaleOverride()
{
    static std::optional<QLocale> locale;
    return locale;
}

QLocale systemLocale()
{
    return systemLocaleOverride().value_or(QLocale::system());
}

// The first data location holding <locale>/<directory>/LC_MESSAGES/vexowidgets6_qt.qm wins, so a
// catalogue installed under <prefix>/share is found when the prefix is in XDG_DATA_DIRS.
QString cataloguePath(const QString &directory)
{
    return QStandardPaths::locate(QStandardPaths::GenericDataLocation,
                                  QLatin1String("locale/") + directory + QLatin1String("/LC_MESSAGES/vexowidgets6_qt.qm"));
}

bool loadCatalogue(const QString &directory)
{
    const QString path = cataloguePath(directory);
    if (path.isEmpty()) {
        return false;
    }
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(path)) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    return true;
}

class LanguageChangeWatcher : public QObject
{
public:
    explicit LanguageChangeWatcher(QObject *parent);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QString m_localeName;
};

void loadForSystemLocale(bool first)
{
    // "en" goes in first and so is consulted last: it answers what the locale's catalogue lacks.
    loadCatalogue(QStringLiteral("en"));

    // Qt names the plain "en" locale en_US, whose BCP 47 name is "en" again: a folder already tried
    // is skipped, so no catalogue is installed twice.
    const QLocale locale = systemLocale();
    const QString name = locale.name();
    const QString bcp47Name = locale.bcp47Name();
    const qsizetype separator = name.indexOf(QLatin1Char('_'));
    const QString language = separator > 0 ? name.left(separator) : QString();
    QStringList tried{QStringLiteral("en")};
    for (const QString &directory : {name, bcp47Name, language}) {
        if (directory.isEmpty() || tried.contains(directory)) {
            continue;
        }
        if (loadCatalogue(directory)) {
            break;
        }
        tried.append(directory);
    }

    if (first) {
        QCoreApplication::instance()->installEventFilter(new LanguageChangeWatcher(QCoreApplication::instance()));
    }
}

LanguageChangeWatcher::LanguageChangeWatcher(QObject *parent)
    : QObject(parent)
    , m_localeName(systemLocale().name())
{
}

bool LanguageChangeWatcher::eventFilter(QObject *watched, QEvent *event)
{
    // Installing a translator sends LanguageChange too; only a new system locale means a new load.
    if (event->type() == QEvent::LanguageChange) {
        const QString name = systemLocale().name();
        if (name != m_localeName) {
            m_localeName = name;
            loadForSystemLocale(false);
        }
    }
    return QObject::eventFilter(watched, event);
}

// Carries the first load into the application object's thread when the library starts elsewhere.
class Loader : public QObject
{
protected:
    void timerEvent(QTimerEvent *) override
    {
        loadForSystemLocale(true);
        deleteLater();
    }
};
}

void VexoCatalogueLoader::setSystemLocaleForTesting(const QLocale &locale)
{
    systemLocaleOverride() = locale;
}

void VexoCatalogueLoader::startUp()
{
    vexoInitResources();
    QCoreApplication *app = QCoreApplication::instance();
    if (QThread::currentThread() == app->thread()) {
        loadForSystemLocale(true);
        return;
    }
    auto *loader = new Loader;
    loader->moveToThread(app->thread());
    QCoreApplication::postEvent(loader, new QTimerEvent(0), Qt::HighEventPriority);
}

void vexoInitResources()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(vexowidgets);
        return true;
    }();
    Q_UNUSED(registered)
}

namespace
{
void startUpRoutine()
{
    VexoCatalogueLoader::startUp();
}
}

Q_COREAPP_STARTUP_FUNCTION(startUpRoutine)
