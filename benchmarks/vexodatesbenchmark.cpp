// Construct, show and paint each date widget against the Qt widget it competes with, and print the
// times and the ratio (below 1 means the library's widget is faster).

#include <VexoDatePicker>
#include <VexoDateTimeEdit>

#include <QApplication>
#include <QCalendarWidget>
#include <QDateTimeEdit>
#include <QElapsedTimer>
#include <QImage>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace
{
constexpr int batches = 5;
constexpr int roundsPerBatch = 40;

using Make = std::function<QWidget *()>;

// Making, showing, painting and deleting the widget that make returns.
void once(const Make &make)
{
    QWidget *widget = make();
    widget->show();
    QApplication::processEvents();
    QImage image(widget->size(), QImage::Format_ARGB32_Premultiplied);
    widget->render(&image);
    delete widget;
}

// Milliseconds per round of one batch.
double batch(const Make &make)
{
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < roundsPerBatch; ++i) {
        once(make);
    }
    return double(timer.nsecsElapsed()) / 1e6 / roundsPerBatch;
}

// The two sides take turns batch by batch, so that a busy machine slows both alike, and each side
// keeps its fastest batch, the one least disturbed by the rest of the machine.
void compare(const char *name, const Make &ours, const Make &theirs, const char *theirName)
{
    for (int i = 0; i < 10; ++i) {
        once(ours);
        once(theirs);
    }
    double oursMs = 1e9;
    double theirsMs = 1e9;
    for (int i = 0; i < batches; ++i) {
        oursMs = std::min(oursMs, batch(ours));
        theirsMs = std::min(theirsMs, batch(theirs));
    }
    std::printf("%-18s %8.3f ms   %-18s %8.3f ms   ratio %.2f\n", name, oursMs, theirName, theirsMs, oursMs / theirsMs);
}
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // The offscreen platform reports on every window with a minimum size that it cannot pass size
    // hints on; writing that line out is the platform's cost, not the widget's.
    static const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext &context, const QString &message) {
            if (message != QLatin1String("This plugin does not support propagateSizeHints()")) {
                previous(type, context, message);
            }
        });
    std::printf("construct, show, paint and delete; fastest of %d batches of %d rounds each\n", batches,
                roundsPerBatch);
    compare("VexoDatePicker", [] { return new VexoDatePicker; }, [] { return new QCalendarWidget; }, "QCalendarWidget");
    const auto qtDateTimeEdit = [] {
        auto *edit = new QDateTimeEdit;
        edit->setCalendarPopup(true);
        return edit;
    };
    compare("VexoDateTimeEdit", [] { return new VexoDateTimeEdit; }, qtDateTimeEdit, "QDateTimeEdit");
    // The zone list costs only when it is shown: the system's several hundred zones fill the combo box.
    compare("  with zones shown",
            [] {
                auto *edit = new VexoDateTimeEdit;
                edit->setOptions(edit->options() | VexoDateTimeEdit::ShowTimeZone);
                return edit;
            },
            qtDateTimeEdit, "QDateTimeEdit");
    return 0;
}
