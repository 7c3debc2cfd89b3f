// How long scoring a password takes, alone and as the new-password widget re-evaluates per keystroke.
// The score is computed on every change, so it must stay linear in the length of the text.

#include "vexobenchmark.h"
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

// Median over batches of rounds scores each.
double nanosecondsPerCharacter(const QString &text, int rounds)
{
    const double batchMs = VexoBench::timeCall([&] {
        for (int i = 0; i < rounds; ++i) {
            checksum += VexoPasswordStrength::strength(text, 8);
        }
    });
    return batchMs * 1e6 / rounds / text.size();
}
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);

    VexoBench::context();
    std::printf("strength score, ns per character, median of %d batches:\n", VexoBench::MinimumRuns);
    const double shortText = nanosecondsPerCharacter(randomText(16), 20000);
    std::printf("  16 characters:    %8.1f\n", shortText);
    const double mediumText = nanosecondsPerCharacter(randomText(1024), 500);
    std::printf("  1024 characters:  %8.1f\n", mediumText);
    const double longText = nanosecondsPerCharacter(randomText(32767), 20);
    std::printf("  32767 characters: %8.1f\n", longText);
    std::printf("  checksum %d\n", checksum);
    // The peer is the score itself on a realistic length: per character, a linear score costs the same
    // on a text 32 times longer; the target leaves room for the caches a long text no longer fits.
    VexoBench::figure("password-strength-growth-32767-vs-1024", longText, mediumText, 1.5, "itself at 1024 characters",
                      "ns per character");

    VexoNewPasswordWidget widget;
    QLineEdit *line = widget.findChild<VexoPasswordLineEdit *>(QStringLiteral("linePassword"))->lineEdit();
    const QString typed = randomText(200);
    const double typingMs = VexoBench::timeCall([&] {
        line->clear();
        for (const QChar c : typed) {
            line->insert(QString(c));
        }
    });
    std::printf("new-password widget, 200 keystrokes: %.1f us per keystroke (median of %d runs)\n",
                typingMs * 1000.0 / typed.size(), VexoBench::MinimumRuns);
    return 0;
}
