#ifndef VEXOTESTSUPPORT_H
#define VEXOTESTSUPPORT_H

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QPalette>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

namespace VexoTest
{
// Time zone UTC; call before the application object exists, VEXO_TEST_MAIN does.
void pinProcess();
// Fusion style and the en_US locale as default, so results do not depend on the machine.
void pinApplication();

// Runs action once, on the first modal widget that becomes active after the call (not the one that
// may be active already). Gives up with a warning after timeoutMs.
void whenModal(const std::function<void(QWidget *)> &action, int timeoutMs = 5000);

// The offscreen platform notes each feature it lacks (size hints, raise, keyboard and mouse grabs)
// whenever a window or pop-up uses it; those lines say nothing about the code under test.
bool isOffscreenPlatformNote(const QString &message);
// Drops those notes and passes every other message on; call it from initTestCase(), after QTest's own
// handler is in place.
void dropOffscreenPlatformNotes();

// Top-level widgets that are still alive and visible: what a test that closes its dialogs should leave
// empty.
QWidgetList visibleTopLevelWidgets();

// The two palettes every family must stay readable in: the style's own light one, and a dark one as
// desktops with a dark colour scheme hand it to applications.
QPalette lightPalette();
QPalette darkPalette();

// The luminance contrast of two colours, from 1 (none) to 21 (black on white); marks a user must see
// need at least 3.
double contrast(const QColor &a, const QColor &b);

// The strongest contrast any pixel of image has against background: what makes a mark visible.
double strongestContrast(const QImage &image, const QColor &background);

// How many pixels of image are close to colour (within 60 of it, summed over the three channels):
// whether a mark in that colour was painted, whatever the antialiasing around it.
int pixelsNear(const QImage &image, const QColor &colour);

// A temporary icon theme holding a small pixmap for each name, made current for the object's life.
// The offscreen platform has no theme at all, so QIcon::fromTheme would be null without one.
class IconTheme
{
public:
    explicit IconTheme(const QStringList &iconNames);
    ~IconTheme();

    QString name() const;

private:
    Q_DISABLE_COPY(IconTheme)
    QTemporaryDir m_dir;
    QString m_previousTheme;
    QStringList m_previousSearchPaths;
};
}

#define VEXO_TEST_MAIN(TestObject)                                                                       \
    int main(int argc, char *argv[])                                                                     \
    {                                                                                                    \
        VexoTest::pinProcess();                                                                          \
        QApplication app(argc, argv);                                                                    \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                         \
        VexoTest::pinApplication();                                                                      \
        TestObject tc;                                                                                   \
        QTEST_SET_MAIN_SOURCE_PATH                                                                       \
        return QTest::qExec(&tc, argc, argv);                                                            \
    }

#endif
