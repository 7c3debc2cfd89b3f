// Library start-up as a user meets it: a whole process that shows one VexoMessageBox question against
// one that shows a QMessageBox question, alternating, each box painted before it is answered. The
// difference is loading the library, registering its resources and finding its catalogues.
//   QT_QPA_PLATFORM=offscreen ./vexostartupbenchmark [runs]
#include "vexobenchmark.h"

#include <QCoreApplication>
#include <QDir>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 21;
    const QDir here(QCoreApplication::applicationDirPath());
    VexoBench::context();
    const VexoBench::ProcessTimes times = VexoBench::timeProcesses(
        here.filePath(QStringLiteral("vexostartupvexo")), {}, here.filePath(QStringLiteral("vexostartupqt")), {}, runs);
    if (times.a < 0 || times.b < 0) {
        return 1;
    }
    std::printf("start, show and paint one question, close; median of %d whole processes each\n",
                std::max(runs, VexoBench::MinimumRuns));
    VexoBench::figure("startup-messagebox-question", times.a, times.b, 1.10, "QMessageBox");
    return 0;
}
