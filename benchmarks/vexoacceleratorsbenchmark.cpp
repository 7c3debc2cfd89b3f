// Equips dialogs of 100, 500 and 2,000 labelled controls with accelerators, and prints the median
// times against a naive peer that gives each control the first free letter of its text, reading and
// writing every text once. The growth from 100 to 2,000 controls is set against n log n, and a
// dialog of 500 controls is timed as a user waits for it: equipped, shown and painted, against the
// same dialog shown and painted without accelerators.

#include "vexobenchmark.h"

#include <VexoAcceleratorManager>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QElapsedTimer>
#include <QPushButton>

#include <cmath>
#include <cstdio>
#include <memory>

namespace
{
const char *const s_words[] = {"Backup", "Folder", "Name", "Server", "Port", "Colour", "Size", "Limit",
                               "Remote", "Archive", "Interval", "Proxy", "Theme", "Language", "Update",
                               "Quota", "Owner", "Group", "Mirror", "Timeout", "Retry", "Warning"};
constexpr int s_wordCount = int(sizeof(s_words) / sizeof(s_words[0]));

// A form like a large settings dialog: labels with line edits as buddies, check boxes and buttons,
// all with plain texts.
std::unique_ptr<QDialog> makeDialog(int controls)
{
    auto dialog = std::make_unique<QDialog>();
    auto *form = new QFormLayout(dialog.get());
    for (int i = 0; i < controls; ++i) {
        const QString text = QStringLiteral("%1 %2").arg(QLatin1String(s_words[i % s_wordCount]),
                                                          QLatin1String(s_words[(i * 7 + i / s_wordCount) % s_wordCount]));
        switch (i % 3) {
        case 0: {
            auto *label = new QLabel(text + QLatin1Char(':'));
            auto *edit = new QLineEdit;
            label->setBuddy(edit);
            form->addRow(label, edit);
            break;
        }
        case 1:
            form->addRow(new QCheckBox(text));
            break;
        default:
            form->addRow(new QPushButton(text));
            break;
        }
    }
    return dialog;
}

void setLabelText(QWidget *widget, const QString &text)
{
    if (auto *label = qobject_cast<QLabel *>(widget)) {
        label->setText(text);
    } else if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
        button->setText(text);
    }
}

// The peer: the first letter of each text that no earlier control took, in the order of the form.
void naiveAccelerators(QWidget *dialog)
{
    QString used;
    const QList<QWidget *> widgets = dialog->findChildren<QWidget *>();
    for (QWidget *widget : widgets) {
        QString text;
        if (auto *label = qobject_cast<QLabel *>(widget); label && label->buddy()) {
            text = label->text();
        } else if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
            text = button->text();
        } else {
            continue;
        }
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar letter = text.at(i).toLower();
            if (letter.isLetterOrNumber() && !used.contains(letter)) {
                used.append(letter);
                text.insert(i, QLatin1Char('&'));
                setLabelText(widget, text);
                break;
            }
        }
    }
}

constexpr int s_runs = 15;

// Wall time of equip on a fresh dialog of the given size, in milliseconds; building the dialog is not
// timed.
double timeEquipOnce(int controls, void (*equip)(QWidget *))
{
    std::unique_ptr<QDialog> dialog = makeDialog(controls);
    QElapsedTimer timer;
    timer.start();
    equip(dialog.get());
    return timer.nsecsElapsed() / 1e6;
}

struct Pair {
    double ours = 0;
    double peer = 0;
};

// Median times of ours and the peer, run in turns so a busy machine slows both alike.
Pair timeEquip(int controls, void (*ours)(QWidget *), void (*peer)(QWidget *))
{
    QList<double> oursMs;
    QList<double> peerMs;
    for (int run = 0; run < s_runs; ++run) {
        oursMs.append(timeEquipOnce(controls, ours));
        peerMs.append(timeEquipOnce(controls, peer));
    }
    return {VexoBench::median(oursMs), VexoBench::median(peerMs)};
}

void manage(QWidget *dialog)
{
    VexoAcceleratorManager::manage(dialog);
}

void nothing(QWidget *)
{
}

// What a user waits for: the dialog equipped (or not), shown and painted once.
double timeShownOnce(int controls, void (*equip)(QWidget *))
{
    std::unique_ptr<QDialog> dialog = makeDialog(controls);
    QElapsedTimer timer;
    timer.start();
    equip(dialog.get());
    dialog->show();
    dialog->repaint();
    const double ms = timer.nsecsElapsed() / 1e6;
    dialog->hide();
    return ms;
}

// Warnings of the offscreen platform about what it cannot do say nothing about the measured code.
QtMessageHandler s_previousHandler = nullptr;
void dropPlatformNotes(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (!message.startsWith(QLatin1String("This plugin does not support"))) {
        s_previousHandler(type, context, message);
    }
}
}

int main(int argc, char *argv[])
{
    s_previousHandler = qInstallMessageHandler(dropPlatformNotes);
    QApplication app(argc, argv);
    VexoBench::context();
    std::printf("platform: %s, fonts: %s %d pt\n", qPrintable(QGuiApplication::platformName()),
                qPrintable(QApplication::font().family()), QApplication::font().pointSize());

    // Warm-up, so the first measured run does not pay for loading fonts and styles.
    timeEquip(100, manage, naiveAccelerators);

    double smallest = 0;
    double largest = 0;
    for (int controls : {100, 500, 2000}) {
        const Pair times = timeEquip(controls, manage, naiveAccelerators);
        const QByteArray name = "accelerators-manage-" + QByteArray::number(controls);
        VexoBench::figure(name.constData(), times.ours, times.peer, 6.0, "first free letter");
        if (controls == 100) {
            smallest = times.ours;
        }
        largest = times.ours;
    }
    // n log n from 100 to 2,000 controls: 20 times the controls, 20 * ln 2000 / ln 100 the time.
    const double nLogN = smallest * 20.0 * std::log(2000.0) / std::log(100.0);
    VexoBench::figure("accelerators-growth-100-to-2000", largest, nLogN, 1.0, "n log n from 100 controls");

    QList<double> shownOurs;
    QList<double> shownPeer;
    for (int run = 0; run < s_runs; ++run) {
        shownOurs.append(timeShownOnce(500, manage));
        shownPeer.append(timeShownOnce(500, nothing));
    }
    VexoBench::figure("accelerators-shown-500", VexoBench::median(shownOurs), VexoBench::median(shownPeer), 1.5,
                      "shown without accelerators");
    return 0;
}
