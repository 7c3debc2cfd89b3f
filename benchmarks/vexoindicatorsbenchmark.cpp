// Construct, show and paint the indicators against what an application would build instead with Qt
// alone, and print the times and the ratio (below 1 means the library's widget is faster). Ratings
// and capacity bars are also measured at ten times their usual size.

#include <VexoBusyIndicatorWidget>
#include <VexoCapacityBar>
#include <VexoLed>
#include <VexoRatingWidget>
#include <VexoRuler>

#include <QApplication>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QProgressBar>
#include <QSlider>
#include <QStyle>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace
{
// Seven batches of 30 rounds give 210 timed widgets a side. An odd number of batches leaves one
// middle value for the median.
constexpr int batches = 7;
constexpr int roundsPerBatch = 30;

using Make = std::function<QWidget *()>;

// Renders at the widget's current size, so the size must be settled before the call. The image
// starts uninitialised, which does no harm because its pixels are never read.
void paint(QWidget *widget)
{
    QImage image(widget->size(), QImage::Format_ARGB32_Premultiplied);
    widget->render(&image);
}

// One full round. The factory must return a new heap widget without a parent on every call,
// because the round deletes it at the end.
void once(const Make &make)
{
    QWidget *widget = make();
    widget->show();
    // Delivers the pending show and layout events first, so that the render below works at the
    // final size.
    QApplication::processEvents();
    paint(widget);
    delete widget;
}

double batch(const Make &make)
{
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < roundsPerBatch; ++i) {
        once(make);
    }
    // Nanoseconds to milliseconds, then per round: 60,000,000 ns for a batch is 60 ms, or 2 ms per
    // widget.
    return double(timer.nsecsElapsed()) / 1e6 / roundsPerBatch;
}

// Takes a copy, so sorting leaves the caller's order alone. Seven values give index 3, the fourth
// smallest; an empty vector would make at() throw.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

// The two sides take turns batch by batch, so that a busy machine slows both alike.
void compare(const char *name, const Make &ours, const Make &theirs, const char *theirName)
{
    // Untimed rounds, so that what is loaded on first use does not land in the first measured
    // batch of either side.
    for (int i = 0; i < 5; ++i) {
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
    std::printf("%-28s %8.3f ms   %-30s %8.3f ms   ratio %.2f\n", name, a, theirName, b, a / b);
}

// The naive rating: one label per star, each showing the star icon, as many as the rating widget
// draws.
QWidget *labelStars(int stars)
{
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Fetched once per row and shared by its labels, but fetched again for each new row, so the
    // lookup counts in the measured time.
    const QPixmap star = QIcon(QStringLiteral(":/icons/rating.svg")).pixmap(16, 16);
    for (int i = 0; i < stars; ++i) {
        auto *label = new QLabel;
        label->setPixmap(star);
        // The layout is already installed on the row, so adding a label makes the row its parent,
        // and deleting the row frees them all.
        layout->addWidget(label);
    }
    return row;
}

QWidget *rating(int max)
{
    auto *widget = new VexoRatingWidget;
    widget->setMaxRating(max);
    // Multiplying before dividing keeps the integer result: 10 gives 7 and 100 gives 70, whereas 7
    // / 10 first would give 0.
    widget->setRating(max * 7 / 10);
    widget->resize(widget->sizeHint());
    return widget;
}

QWidget *capacity(int width)
{
    auto *bar = new VexoCapacityBar;
    bar->setValue(42);
    bar->setText(QStringLiteral("42 GiB of 100 GiB used"));
    bar->resize(width, bar->minimumSizeHint().height());
    return bar;
}

QWidget *progress(int width)
{
    auto *bar = new QProgressBar;
    bar->setValue(42);
    // The format holds no placeholder, so the bar draws it as it stands, the same text as the
    // capacity bar shows.
    bar->setFormat(QStringLiteral("42 GiB of 100 GiB used"));
    bar->resize(width, bar->sizeHint().height());
    return bar;
}
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // Static, so the lambda can use it without a capture; only a captureless lambda converts to
    // the plain function pointer the installer takes.
    static const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext &context, const QString &message) {
            if (!message.startsWith(QLatin1String("This plugin does not support"))) {
                previous(type, context, message);
            }
        });
    std::printf("Qt %s, %d cores, style %s, icon theme \"%s\"; construct, show, paint and delete; median of %d "
                "batches of %d rounds\n",
                qVersion(), QThread::idealThreadCount(), qPrintable(QApplication::style()->name()),
                qPrintable(QIcon::themeName()), batches, roundsPerBatch);

    // A maximum of 10 is set against five labels, and 100 against fifty below: two rating steps to
    // a star.
    compare("VexoRatingWidget, 5 stars", [] { return rating(10); }, [] { return labelStars(5); }, "5 QLabels with star pixmaps");
    compare("  50 stars", [] { return rating(100); }, [] { return labelStars(50); }, "50 QLabels with star pixmaps");
    compare("VexoCapacityBar, 200 px", [] { return capacity(200); }, [] { return progress(200); }, "QProgressBar");
    compare("  2000 px", [] { return capacity(2000); }, [] { return progress(2000); }, "QProgressBar");
    compare("VexoLed",
            [] {
                auto *led = new VexoLed(Qt::green);
                led->resize(24, 24);
                return led;
            },
            [] {
                auto *label = new QLabel;
                QPixmap dot(22, 22);
                dot.fill(Qt::green);
                label->setPixmap(dot);
                return label;
            },
            "QLabel with a colour pixmap");
    compare("VexoRuler, 600 px",
            [] {
                auto *ruler = new VexoRuler;
                ruler->setRange(0, 6000);
                ruler->resize(600, 20);
                return ruler;
            },
            [] {
                auto *slider = new QSlider(Qt::Horizontal);
                slider->setRange(0, 600);
                slider->setTickPosition(QSlider::TicksBelow);
                // A range of 600 with a tick every 5 makes 120 intervals across the 600 pixels.
                slider->setTickInterval(5);
                slider->resize(600, 20);
                return slider;
            },
            "QSlider with ticks every 5");
    compare("VexoBusyIndicatorWidget",
            [] {
                auto *busy = new VexoBusyIndicatorWidget;
                busy->resize(32, 32);
                return busy;
            },
            [] {
                auto *bar = new QProgressBar;
                // An empty range, minimum equal to maximum at 0, switches QProgressBar to its busy
                // display.
                bar->setRange(0, 0);
                bar->resize(100, 24);
                return bar;
            },
            "busy QProgressBar");
    // The ratios are only printed; a slow result does not change the exit code.
    return 0;
}
