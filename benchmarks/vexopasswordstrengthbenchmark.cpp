// How long scoring a password takes, alone and as the new-password widget re-evaluates per keystroke.
// The score is computed on every change, so it must stay linear in the length of the text.

#include "vexopasswordstrength_p.h"

#include <VexoNewPasswordWidget>
#include <VexoPasswordLineEdit>

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QRandomGenerator>

#include <cstdio>

namespace
{
QString randomText(int length)
{
    QRandomGenerator generator(42);
    QString text;
    text.reserve(length);
    for (int i = 0; i < length; ++i) {
        text.append(QChar(char16_t(0x21 + generator.bounded(0x5e))));
    }
    return text;
}

// The scores add up to a checksum that is printed, so the compiler cannot drop the calls.
int checksum = 0;

double nanosecondsPerCharacter(const QString &text, int rounds)
{
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < rounds; ++i) {
        checksum += VexoPasswordStrength::strength(text, 8);
    }
    return double(timer.nsecsElapsed()) / rounds / text.size();
}
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);

    std::printf("strength score, ns per character:\n");
    const double shortText = nanosecondsPerCharacter(randomText(16), 20000);
    std::printf("  16 characters:    %8.1f\n", shortText);
    const double mediumText = nanosecondsPerCharacter(randomText(1024), 500);
    std::printf("  1024 characters:  %8.1f\n", mediumText);
    const double longText = nanosecondsPerCharacter(randomText(32767), 20);
    std::printf("  32767 characters: %8.1f\n", longText);
    std::printf("  ratio 32767 / 1024: %.2f (1 means linear; checksum %d)\n", longText / mediumText, checksum);

    VexoNewPasswordWidget widget;
    QLineEdit *line = widget.findChild<VexoPasswordLineEdit *>(QStringLiteral("linePassword"))->lineEdit();
    const QString typed = randomText(200);
    QElapsedTimer timer;
    timer.start();
    for (const QChar c : typed) {
        line->insert(QString(c));
    }
    std::printf("new-password widget, 200 keystrokes: %.1f us per keystroke\n",
                double(timer.nsecsElapsed()) / 1000.0 / typed.size());
    return 0;
}
