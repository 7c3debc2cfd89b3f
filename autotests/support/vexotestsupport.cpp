#include "vexotestsupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QIcon>
#include <QLocale>
#include <QPixmap>
#include <QPointer>
#include <QStyleFactory>
#include <QTimer>

#include <ctime>

void VexoTest::pinProcess()
{
    qputenv("TZ", "UTC");
    tzset();
}

void VexoTest::pinApplication()
{
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

void VexoTest::whenModal(const std::function<void(QWidget *)> &action, int timeoutMs)
{
    auto *timer = new QTimer(qApp);
    const QPointer<QWidget> before = QApplication::activeModalWidget();
    auto elapsed = std::make_shared<QElapsedTimer>();
    elapsed->start();
    QObject::connect(timer, &QTimer::timeout, timer, [=] {
        QWidget *modal = QApplication::activeModalWidget();
        if (modal && modal != before && modal->isVisible()) {
            timer->deleteLater();
            timer->stop();
            action(modal);
        } else if (elapsed->elapsed() > timeoutMs) {
            timer->deleteLater();
            timer->stop();
            qWarning("VexoTest::whenModal: no modal widget became active");
        }
    });
    timer->start(5);
}

namespace
{
QtMessageHandler s_previousHandler = nullptr;

void dropPlatformNote(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg && VexoTest::isOffscreenPlatformNote(message)) {
        return;
    }
    s_previousHandler(type, context, message);
}
}

bool VexoTest::isOffscreenPlatformNote(const QString &message)
{
    return message.startsWith(QLatin1String("This plugin does not support"));
}

void VexoTest::dropOffscreenPlatformNotes()
{
    if (!s_previousHandler) {
        s_previousHandler = qInstallMessageHandler(dropPlatformNote);
    }
}

QWidgetList VexoTest::visibleTopLevelWidgets()
{
    QWidgetList visible;
    const QWidgetList all = QApplication::topLevelWidgets();
    for (QWidget *widget : all) {
        if (widget->isVisible()) {
            visible.append(widget);
        }
    }
    return visible;
}

VexoTest::IconTheme::IconTheme(const QStringList &iconNames)
    : m_previousTheme(QIcon::themeName())
    , m_previousSearchPaths(QIcon::themeSearchPaths())
{
    const QDir root(m_dir.path());
    root.mkpath(name() + QStringLiteral("/16x16/actions"));
    QFile index(root.filePath(name() + QStringLiteral("/index.theme")));
    if (index.open(QIODevice::WriteOnly)) {
        index.write("[Icon Theme]\nName=VexoTest\nDirectories=16x16/actions\n\n"
                    "[16x16/actions]\nSize=16\nType=Fixed\n");
    }
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::darkCyan);
    for (const QString &iconName : iconNames) {
        pixmap.save(root.filePath(name() + QStringLiteral("/16x16/actions/") + iconName + QStringLiteral(".png")));
    }
    QIcon::setThemeSearchPaths({m_dir.path()});
    QIcon::setThemeName(name());
}

VexoTest::IconTheme::~IconTheme()
{
    QIcon::setThemeSearchPaths(m_previousSearchPaths);
    QIcon::setThemeName(m_previousTheme);
}

QString VexoTest::IconTheme::name() const
{
    return QStringLiteral("vexotest");
}
