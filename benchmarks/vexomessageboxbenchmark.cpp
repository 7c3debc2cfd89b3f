// Builds, shows and closes the same two-answer question with VexoMessageBox and with QMessageBox, and
// prints the time per box of each and their ratio. Run it on the offscreen platform:
//   QT_QPA_PLATFORM=offscreen ./vexomessageboxbenchmark [rounds]
#include "vexomessagebox.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QTextStream>
#include <QTimer>

#include <functional>

namespace
{
const QString s_title = QStringLiteral("Save changes");
const QString s_text = QStringLiteral("The document has been modified. Do you want to save your changes?");

// Presses the first button of the modal dialog as soon as its event loop runs.
void pressWhenModal(const std::function<void(QWidget *)> &press)
{
    QTimer::singleShot(0, qApp, [press] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            press(modal);
        } else {
            pressWhenModal(press);
        }
    });
}

int vexoQuestion()
{
    pressWhenModal([](QWidget *modal) {
        modal->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Yes)->click();
    });
    return VexoMessageBox::questionTwoActions(nullptr, s_text, s_title, VexoStandardGuiItem::save(),
                                              VexoStandardGuiItem::discard());
}

int qtQuestion()
{
    QMessageBox box(QMessageBox::Question, s_title, s_text, QMessageBox::Yes | QMessageBox::No);
    box.button(QMessageBox::Yes)->setText(VexoStandardGuiItem::save().text());
    box.button(QMessageBox::No)->setText(VexoStandardGuiItem::discard().text());
    pressWhenModal([&box](QWidget *) {
        box.button(QMessageBox::Yes)->click();
    });
    return box.exec();
}

// The offscreen platform warns about every fixed-size window, and both kinds of box are fixed in size.
QtMessageHandler s_previousHandler = nullptr;

void dropSizeHintWarning(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message != QLatin1String("This plugin does not support propagateSizeHints()")) {
        s_previousHandler(type, context, message);
    }
}

double msPerBox(int (*question)(), int rounds)
{
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < rounds; ++i) {
        question();
    }
    return double(timer.nsecsElapsed()) / 1e6 / rounds;
}
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    s_previousHandler = qInstallMessageHandler(dropSizeHintWarning);
    const int rounds = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 200;

    // The first box of each kind loads styles, fonts and the notification plug-in; leave that out.
    for (int i = 0; i < 5; ++i) {
        vexoQuestion();
        qtQuestion();
    }
    // Alternate the two so that drift of the machine touches both alike.
    double vexo = 0;
    double qt = 0;
    for (int pass = 0; pass < 4; ++pass) {
        vexo += msPerBox(vexoQuestion, rounds / 4);
        qt += msPerBox(qtQuestion, rounds / 4);
    }
    vexo /= 4;
    qt /= 4;

    QTextStream out(stdout);
    out << "two-action question, build + show + close, " << rounds << " rounds each\n";
    out << "VexoMessageBox: " << QString::number(vexo, 'f', 3) << " ms per box\n";
    out << "QMessageBox:    " << QString::number(qt, 'f', 3) << " ms per box\n";
    out << "ratio VexoMessageBox / QMessageBox: " << QString::number(vexo / qt, 'f', 2) << " (target <= 1.00)\n";
    return 0;
}
