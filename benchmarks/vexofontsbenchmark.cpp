// The font chooser and the font dialog against QFontDialog, the dialog an application would show
// instead: each is made, shown and painted, the first time in a fresh process (whole processes,
// started alternately) and then repeatedly in one process. The figures depend on how many font
// families are installed, so that count is printed too.

#include "vexobenchmark.h"

#include <VexoFontChooser>
#include <VexoFontChooserDialog>

#include <QFontDatabase>
#include <QFontDialog>
#include <QImage>

#include <cstdio>
#include <cstring>

namespace
{
constexpr int roundsPerRun = 20;

void showAndPaint(QWidget *widget)
{
    widget->show();
    QApplication::processEvents();
    QImage image(widget->size(), QImage::Format_ARGB32_Premultiplied);
    widget->render(&image);
}

QWidget *make(const char *which)
{
    if (!std::strcmp(which, "chooser")) {
        return new VexoFontChooser;
    }
    if (!std::strcmp(which, "dialog")) {
        return new VexoFontChooserDialog;
    }
    return new QFontDialog;
}

// Milliseconds per made, shown, painted and deleted widget, over a few rounds.
double repeated(const char *which)
{
    return VexoBench::timeCall(
               [which] {
        for (int i = 0; i < roundsPerRun; ++i) {
            QWidget *widget = make(which);
            showAndPaint(widget);
            delete widget;
        }
               },
               7)
        / roundsPerRun;
}
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // A child process: one first showing, then exit.
    if (argc == 3 && !std::strcmp(argv[1], "--once")) {
        QWidget *widget = make(argv[2]);
        showAndPaint(widget);
        delete widget;
        return 0;
    }

    VexoBench::context();
    const qsizetype families = QFontDatabase::families().size();
    std::printf("installed font families: %lld\n", static_cast<long long>(families));

    const QString self = QCoreApplication::applicationFilePath();
    for (const char *which : {"dialog", "chooser"}) {
        const VexoBench::ProcessTimes first =
            VexoBench::timeProcesses(self, {QStringLiteral("--once"), QLatin1String(which)}, self,
                                     {QStringLiteral("--once"), QStringLiteral("qfontdialog")});
        const QByteArray name = QByteArray("fonts-") + which + "-first-process";
        VexoBench::figure(name.constData(), first.a, first.b, 1.0, "QFontDialog");
    }

    // One unmeasured round each, so both start with warm caches.
    repeated("dialog");
    repeated("qfontdialog");
    for (const char *which : {"dialog", "chooser"}) {
        const double ours = repeated(which);
        const double peer = repeated("qfontdialog");
        const QByteArray name = QByteArray("fonts-") + which + "-repeated";
        VexoBench::figure(name.constData(), ours, peer, 1.0, "QFontDialog");
    }
    return 0;
}
