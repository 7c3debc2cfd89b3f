// The font chooser and the font dialog against QFontDialog, the dialog an application would show
// instead: each is made, shown and painted, the first time in a fresh process (whole processes,
// started alternately) and then repeatedly in one process. The figures depend on how many font
// families are installed, so that count is printed too. Growth: the chooser listing a hundred and
// ten times as many families, which would show a step that grows faster than the list.

#include "vexobenchmark.h"
#include "vexofontdatabase_p.h"

#include <VexoFontChooser>
#include <VexoFontChooserDialog>

#include <QFontDatabase>
#include <QFontDialog>
#include <QElapsedTimer>
#include <QHash>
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

// Qt's database with count families in place of the installed ones; each stands for an installed
// family, so styles and sizes are real.
class ScaledDatabase : public VexoPrivate::FontDatabase
{
public:
    explicit ScaledDatabase(int count)
    {
        const QStringList installed = QFontDatabase::families();
        for (int i = 0; i < count; ++i) {
            const QString real = installed.at(i % installed.size());
            const QString name = QStringLiteral("%1 %2").arg(real).arg(i, 5, 10, QLatin1Char('0'));
            m_families.append(name);
            m_real.insert(name, real);
        }
        setInstance(this);
    }
    ~ScaledDatabase() override { setInstance(nullptr); }

    QStringList families() const override { return m_families; }
    QStringList styles(const QString &family) const override { return FontDatabase::styles(real(family)); }
    QFont font(const QString &family, const QString &style, int pointSize) const override
    {
        return FontDatabase::font(real(family), style, pointSize);
    }
    bool isFixedPitch(const QString &family, const QString &style) const override
    {
        return FontDatabase::isFixedPitch(real(family), style);
    }
    bool isSmoothlyScalable(const QString &family, const QString &style) const override
    {
        return FontDatabase::isSmoothlyScalable(real(family), style);
    }
    QList<int> smoothSizes(const QString &family, const QString &style) const override
    {
        return FontDatabase::smoothSizes(real(family), style);
    }

private:
    QString real(const QString &family) const { return m_real.value(family, family); }
    QStringList m_families;
    QHash<QString, QString> m_real;
};

// Milliseconds per made, shown, painted and deleted widget, over a batch of rounds.
double batch(const char *which)
{
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < roundsPerRun; ++i) {
        QWidget *widget = make(which);
        showAndPaint(widget);
        delete widget;
    }
    return timer.nsecsElapsed() / 1e6 / roundsPerRun;
}

double repeated(const char *which)
{
    QList<double> times;
    for (int i = 0; i < 7; ++i) {
        times.append(batch(which));
    }
    return VexoBench::median(times);
}

// Medians of batches of ours and of the peer, taken in turn, so that the load of a shared machine
// touches both alike.
VexoBench::ProcessTimes alternating(const char *ours, const char *peer)
{
    QList<double> a;
    QList<double> b;
    for (int i = 0; i < 9; ++i) {
        a.append(batch(ours));
        b.append(batch(peer));
    }
    return {VexoBench::median(a), VexoBench::median(b)};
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
        const VexoBench::ProcessTimes times = alternating(which, "qfontdialog");
        const QByteArray name = QByteArray("fonts-") + which + "-repeated";
        VexoBench::figure(name.constData(), times.a, times.b, 1.0, "QFontDialog");
    }
    
    // The same work at a tenth of the size is the peer: a ratio near 1 means the time per family
    // stays the same as the list grows.
    double perFamily[2] = {};
    const int counts[2] = {100, 1000};
    for (int i = 0; i < 2; ++i) {
        const ScaledDatabase database(counts[i]);
        repeated("chooser");
        perFamily[i] = repeated("chooser") / counts[i];
    }
    VexoBench::figure("fonts-chooser-1000-families-per-family", perFamily[1] * 1000, perFamily[0] * 1000, 1.5,
                      "the chooser with 100 families, per 1000");
    return 0;
}
