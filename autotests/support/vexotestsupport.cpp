/*
 * Gives widget tests a fixed time zone, style, locale and icon theme, and measures what they
 * painted. The palettes are built from the style that is current, so they give Fusion colours only
 * after pinApplication(). whenModal() and dropOffscreenPlatformNotes() go on working after they
 * return, through a timer and a message handler. strongestContrast() rests on contrast(), while
 * pixelsNear() compares the channels directly.
 */
#include "vexotestsupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QIcon>
#include <QLocale>
#include <QPixmap>
#include <QPointer>
#include <QStyle>
#include <QStyleFactory>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <ctime>

void VexoTest::pinProcess()
{
    qputenv("TZ", "UTC");
    // qputenv() only changes the environment; tzset() makes the C library take the zone over from
    // it.
    tzset();
}

void VexoTest::pinApplication()
{
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

// Returns at once, so it must be called before the code that opens the dialog. The timer also
// ticks in the nested event loop of a modal exec(), which is how the action can close a dialog
// that blocks its caller.
void VexoTest::whenModal(const std::function<void(QWidget *)> &action, int timeoutMs)
{
    auto *timer = new QTimer(qApp);
    // A QPointer turns null when that widget dies, so a new dialog that happens to get the same
    // address is not taken for the old one.
    const QPointer<QWidget> before = QApplication::activeModalWidget();
    auto elapsed = std::make_shared<QElapsedTimer>();
    elapsed->start();
    QObject::connect(timer, &QTimer::timeout, timer, [=] {
        QWidget *modal = QApplication::activeModalWidget();
        if (modal && modal != before && modal->isVisible()) {
            // The timer is stopped before the action, which may run an event loop of its own; a
            // timer still ticking there could start the action again. deleteLater() is used
            // because this code runs inside the timer's own signal.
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
    // A second installation would return dropPlatformNote itself as the previous handler, and
    // passing a message on would then recurse without end.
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

// The old theme is back before m_dir, destroyed after this body, removes its files. Objects that
// overlap must end in reverse order of creation, or the later one brings back the paths of the one
// already gone.
VexoTest::IconTheme::~IconTheme()
{
    QIcon::setThemeSearchPaths(m_previousSearchPaths);
    QIcon::setThemeName(m_previousTheme);
}

QString VexoTest::IconTheme::name() const
{
    return QStringLiteral("vexotest");
}

QPalette VexoTest::lightPalette()
{
    return QApplication::style()->standardPalette();
}

QPalette VexoTest::darkPalette()
{
    QPalette palette = lightPalette();
    const QColor window(53, 53, 53);
    const QColor base(35, 35, 35);
    const QColor text(238, 238, 238);
    const QColor disabledText(128, 128, 128);
    // Disabled differs from the other groups only in three text roles. By contrast(), text on
    // window gives about 10.6 and disabledText on window about 3.1.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const bool disabled = group == QPalette::Disabled;
        palette.setColor(group, QPalette::Window, window);
        palette.setColor(group, QPalette::WindowText, disabled ? disabledText : text);
        palette.setColor(group, QPalette::Base, base);
        palette.setColor(group, QPalette::AlternateBase, window);
        palette.setColor(group, QPalette::Text, disabled ? disabledText : text);
        palette.setColor(group, QPalette::PlaceholderText, disabledText);
        palette.setColor(group, QPalette::Button, window);
        palette.setColor(group, QPalette::ButtonText, disabled ? disabledText : text);
        palette.setColor(group, QPalette::BrightText, Qt::red);
        palette.setColor(group, QPalette::Highlight, QColor(42, 130, 218));
        palette.setColor(group, QPalette::HighlightedText, Qt::white);
        palette.setColor(group, QPalette::Link, QColor(120, 180, 255));
        palette.setColor(group, QPalette::LinkVisited, QColor(192, 144, 240));
        palette.setColor(group, QPalette::ToolTipBase, window);
        palette.setColor(group, QPalette::ToolTipText, text);
        palette.setColor(group, QPalette::Light, QColor(90, 90, 90));
        palette.setColor(group, QPalette::Midlight, QColor(70, 70, 70));
        palette.setColor(group, QPalette::Mid, QColor(40, 40, 40));
        palette.setColor(group, QPalette::Dark, QColor(25, 25, 25));
        palette.setColor(group, QPalette::Shadow, Qt::black);
    }
    return palette;
}

double VexoTest::contrast(const QColor &a, const QColor &b)
{
    const auto luminance = [](const QColor &color) {
        const auto channel = [](double value) {
            return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(color.redF()) + 0.7152 * channel(color.greenF()) + 0.0722 * channel(color.blueF());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    // Putting the larger luminance on top makes the order of the arguments irrelevant, and the
    // 0.05 keeps black from dividing by zero: white on black is (1 + 0.05) / (0 + 0.05) = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

double VexoTest::strongestContrast(const QImage &image, const QColor &background)
{
    // 1.0 is the lowest ratio there is, so an empty image or one filled with the background colour
    // gives 1.0.
    double strongest = 1.0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            strongest = std::max(strongest, contrast(image.pixelColor(x, y), background));
        }
    }
    return strongest;
}

int VexoTest::pixelsNear(const QImage &image, const QColor &colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Differences of 20, 20 and 19 add up to 59 and count, while three of 20 make 60 and
            // do not.
            const QColor pixel = image.pixelColor(x, y);
            if (qAbs(pixel.red() - colour.red()) + qAbs(pixel.green() - colour.green())
                    + qAbs(pixel.blue() - colour.blue())
                < 60) {
                ++count;
            }
        }
    }
    return count;
}
