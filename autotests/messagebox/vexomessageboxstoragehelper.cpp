// A second process for the storage tests: it answers from, and writes to, the same settings file as
// the test, through the public API only.
#include "vexomessagebox.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("vexostoragehelper"));
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 3) {
        return 2;
    }
    const QString &command = args.at(1);
    const QString &key = args.at(2);
    if (command == QLatin1String("save-two") && args.size() == 4) {
        VexoMessageBox::saveDontShowAgainTwoActions(key, VexoMessageBox::ButtonCode(args.at(3).toInt()));
    } else if (command == QLatin1String("save-continue")) {
        VexoMessageBox::saveDontShowAgainContinue(key);
    } else if (command == QLatin1String("enable")) {
        VexoMessageBox::enableMessage(key);
    } else if (command == QLatin1String("query")) {
        auto result = VexoMessageBox::ButtonCode(0);
        const bool shown = VexoMessageBox::shouldBeShownTwoActions(key, result);
        QTextStream(stdout) << shown << ' ' << int(result) << ' ' << VexoMessageBox::shouldBeShownContinue(key);
    } else {
        return 2;
    }
    return 0;
}
