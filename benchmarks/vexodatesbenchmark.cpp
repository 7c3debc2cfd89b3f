// Construct, show and paint each date widget against the Qt widget it competes with, and print the
// median times and the ratio (below 1 means the library's widget is faster) with its target.

#include <VexoDatePicker>
#include <VexoDateTimeEdit>

#include <QApplication>
#include <QCalendarWidget>
#include <QDateTimeEdit>
#include <QElapsedTimer>
#include <QImage>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace
{
constexpr int batches = 7;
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

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// The two sides take turns batch by batch, so that a busy machine slows both alike; each side reports
// the median of its batches.
void compare(const char *name, const Make &ours, const Make &theirs, const char *theirName, double target)
{
    for (int i = 0; i < 10; ++i) {
        once(ours);
        once(theirs);
    }
    std::vector<double> oursMs;
    std::vector<double> theirsMs;
    for (int i = 0; i < batches; ++i) {
        oursMs.push_back(batch(ours));
        theirsMs.push_back(batch(theirs));
    }
    const double a = median(oursMs);
    const double b = median(theirsMs);
    std::printf("%-18s %8.3f ms   %-18s %8.3f ms   ratio %.2f (target <= %.1f)\n", name, a, theirName, b, a / b,
                target);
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
    std::printf("Qt %s, %d cores; construct, show, paint and delete; median of %d batches of %d rounds each\n",
                qVersion(), QThread::idealThreadCount(), batches, roundsPerBatch);
    compare("VexoDatePicker", [] { return new VexoDatePicker; }, [] { return new QCalendarWidget; }, "QCalendarWidget",
            1.0);
    const auto qtDateTimeEdit = [] {
        auto *edit = new QDateTimeEdit;
        edit->setCalendarPopup(true);
        return edit;
    };
    compare("VexoDateTimeEdit", [] { return new VexoDateTimeEdit; }, qtDateTimeEdit, "QDateTimeEdit", 1.0);
    // The zone list costs only when it is shown: the system's several hundred zones fill the combo box.
    compare("  with zones shown",
            [] {
                auto *edit = new VexoDateTimeEdit;
                edit->setOptions(edit->options() | VexoDateTimeEdit::ShowTimeZone);
                return edit;
            },
            qtDateTimeEdit, "QDateTimeEdit", 2.0);
    return 0;
}
