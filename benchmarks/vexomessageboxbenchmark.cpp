// Builds, shows, paints and closes the same two-answer question with VexoMessageBox and with QMessageBox,
// and prints the median time per box of each and their ratio. Run it on the offscreen platform:
//   QT_QPA_PLATFORM=offscreen ./vexomessageboxbenchmark [boxes per batch]
#include "vexobenchmark.h"
#include "vexomessagebox.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPushButton>

namespace
{
const QString s_title = QStringLiteral("Save changes");
const QString s_text = QStringLiteral("The document has been modified. Do you want to save your changes?");

// A box counts once it has been painted: what a user waits for before answering.
void answerWhenPainted()
{
    VexoBench::whenPainted([](QWidget *box) {
        box->findChild<QDialogButtonBox *>()->buttons().constFirst()->click();
    });
}

void vexoQuestion()
{
    answerWhenPainted();
    VexoMessageBox::questionTwoActions(nullptr, s_text, s_title, VexoStandardGuiItem::save(),
                                       VexoStandardGuiItem::discard());
}

void qtQuestion()
{
    QMessageBox box(QMessageBox::Question, s_title, s_text, QMessageBox::Yes | QMessageBox::No);
    box.button(QMessageBox::Yes)->setText(VexoStandardGuiItem::save().text());
    box.button(QMessageBox::No)->setText(VexoStandardGuiItem::discard().text());
    answerWhenPainted();
    box.exec();
}

// The offscreen platform warns about every fixed-size window, and both kinds of box are fixed in size.
QtMessageHandler s_previousHandler = nullptr;

void dropSizeHintWarning(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (!message.startsWith(QLatin1String("This plugin does not support"))) {
        s_previousHandler(type, context, message);
    }
}
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    s_previousHandler = qInstallMessageHandler(dropSizeHintWarning);
    const int boxes = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 20;
    VexoBench::context();

    // The first box of each kind loads styles, fonts and the notification plug-in; leave that out.
    for (int i = 0; i < 3; ++i) {
        vexoQuestion();
        qtQuestion();
    }
    // Batches alternate between the two, so that drift of the machine touches both alike.
    QList<double> vexo;
    QList<double> qt;
    const auto batch = [boxes](void (*question)()) {
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < boxes; ++i) {
            question();
        }
        return timer.nsecsElapsed() / 1e6 / boxes;
    };
    for (int run = 0; run < 7; ++run) {
        vexo.append(batch(vexoQuestion));
        qt.append(batch(qtQuestion));
    }
    std::printf("two-action question, build + show + first paint + close; median of 7 batches of %d boxes\n", boxes);
    VexoBench::figure("messagebox-question-shown", VexoBench::median(vexo), VexoBench::median(qt), 1.00,
                      "QMessageBox");
    return 0;
}
