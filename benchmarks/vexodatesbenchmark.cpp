// Construct, show and paint each date widget against the Qt widget it competes with, and print the
// median times and the ratio (below 1 means the library's widget is faster) with its target.

#include "vexobenchmark.h"

#include <VexoDatePicker>
#include <VexoDateTimeEdit>

#include <QApplication>
#include <QCalendarWidget>
#include <QDateTimeEdit>
#include <QElapsedTimer>
#include <QImage>

#include <cstdio>
#include <functional>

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

// The two sides take turns batch by batch, so that a busy machine slows both alike; each side reports
// the median of its batches.
void compare(const char *figure, const Make &ours, const Make &theirs, const char *theirName, double target)
{
    for (int i = 0; i < 10; ++i) {
        once(ours);
        once(theirs);
    }
    QList<double> oursMs;
    QList<double> theirsMs;
    for (int i = 0; i < batches; ++i) {
        oursMs.append(batch(ours));
        theirsMs.append(batch(theirs));
    }
    VexoBench::figure(figure, VexoBench::median(oursMs), VexoBench::median(theirsMs), target, theirName);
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
    VexoBench::context();
    std::printf("construct, show, paint and delete; median of %d batches of %d rounds each\n", batches,
                roundsPerBatch);
    compare("dates-datepicker-shown", [] { return new VexoDatePicker; }, [] { return new QCalendarWidget; }, "QCalendarWidget",
            1.0);
    const auto qtDateTimeEdit = [] {
        auto *edit = new QDateTimeEdit;
        edit->setCalendarPopup(true);
        return edit;
    };
    compare("dates-datetimeedit-shown", [] { return new VexoDateTimeEdit; }, qtDateTimeEdit, "QDateTimeEdit", 1.0);
    // The zone list costs only when it is shown: the system's several hundred zones fill the combo box.
    compare("dates-datetimeedit-zones-shown",
            [] {
                auto *edit = new VexoDateTimeEdit;
                edit->setOptions(edit->options() | VexoDateTimeEdit::ShowTimeZone);
                return edit;
            },
            qtDateTimeEdit, "QDateTimeEdit", 2.0);
    return 0;
}
