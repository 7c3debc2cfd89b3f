// Construct, show and paint each date widget against the Qt widget it competes with, and print the
// times and the ratio (below 1 means the library's widget is faster).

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
constexpr int rounds = 200;

// Milliseconds per round of making, showing, painting and deleting the widget that make returns.
double measure(const std::function<QWidget *()> &make)
{
    const auto once = [&make] {
        QWidget *widget = make();
        widget->show();
        QApplication::processEvents();
        QImage image(widget->size(), QImage::Format_ARGB32_Premultiplied);
        widget->render(&image);
        delete widget;
    };
    for (int i = 0; i < 10; ++i) {
        once();
    }
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < rounds; ++i) {
        once();
    }
    return double(timer.nsecsElapsed()) / 1e6 / rounds;
}

void compare(const char *name, const std::function<QWidget *()> &ours, const std::function<QWidget *()> &theirs,
             const char *theirName)
{
    const double oursMs = measure(ours);
    const double theirsMs = measure(theirs);
    std::printf("%-18s %8.3f ms   %-18s %8.3f ms   ratio %.2f\n", name, oursMs, theirName, theirsMs, oursMs / theirsMs);
}
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    std::printf("construct, show, paint and delete; %d rounds each\n", rounds);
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
