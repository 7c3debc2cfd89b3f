#ifndef VEXOBENCHMARK_H
#define VEXOBENCHMARK_H

// What every benchmark shares, kept small on purpose:
// - context(): the core count and Qt version, printed first, since every figure depends on them;
// - median() and timeCall(): the median of at least five timed runs;
// - timeProcesses(): whole processes, A and B alternating, so drift of the machine touches both alike;
// - whenPainted(): acts on the next modal dialog once it has been painted, not before;
// - figure(): prints one result for people and one line for benchmarks/run.
//
// The line for benchmarks/run is tab-separated:
//   vexo-bench <TAB> figure <TAB> ratio <TAB> target <TAB> details
// where ratio is ours against the peer (lower is better) and target is the ratio the figure must not
// exceed. benchmarks/run collects these lines from every benchmark into one table.

#include <QApplication>
#include <QElapsedTimer>
#include <QList>
#include <QPointer>
#include <QProcess>
#include <QStringList>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <utility>

namespace VexoBench
{
constexpr int MinimumRuns = 5;

inline void context()
{
    std::printf("machine: %d cores, Qt %s (built against %s)\n", QThread::idealThreadCount(), qVersion(),
                QT_VERSION_STR);
}

inline double median(QList<double> values)
{
    if (values.isEmpty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    const qsizetype middle = values.size() / 2;
    return values.size() % 2 ? values.at(middle) : (values.at(middle - 1) + values.at(middle)) / 2;
}

// Median wall time of call, in milliseconds, over runs runs (at least MinimumRuns).
inline double timeCall(const std::function<void()> &call, int runs = MinimumRuns)
{
    QList<double> times;
    for (int i = 0; i < std::max(runs, MinimumRuns); ++i) {
        QElapsedTimer timer;
        timer.start();
        call();
        times.append(timer.nsecsElapsed() / 1e6);
    }
    return median(times);
}

// Wall time of one whole process, from start to exit, in milliseconds; negative when it failed.
inline double timeProcess(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer timer;
    timer.start();
    process.start(program, arguments);
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0) {
        std::fprintf(stderr, "%s failed: %s\n", qPrintable(program), qPrintable(process.errorString()));
        return -1;
    }
    return timer.nsecsElapsed() / 1e6;
}

struct ProcessTimes {
    double a = 0;
    double b = 0;
};

// Median wall times of whole processes A and B, started alternately runs times each (at least
// MinimumRuns), after one unmeasured start of each that brings the files into the page cache.
inline ProcessTimes timeProcesses(const QString &programA, const QStringList &argumentsA, const QString &programB,
                                  const QStringList &argumentsB, int runs = 11)
{
    timeProcess(programA, argumentsA);
    timeProcess(programB, argumentsB);
    QList<double> a;
    QList<double> b;
    for (int i = 0; i < std::max(runs, MinimumRuns); ++i) {
        a.append(timeProcess(programA, argumentsA));
        b.append(timeProcess(programB, argumentsB));
    }
    return {median(a), median(b)};
}

// Runs action on the next modal widget once it has been painted for the first time, so that what is
// measured includes what a user waits for. Polls from the event loop; call it before exec() starts.
inline void whenPainted(std::function<void(QWidget *)> action)
{
    class FirstPaint : public QObject
    {
    public:
        FirstPaint(QWidget *widget, std::function<void(QWidget *)> action)
            : QObject(widget)
            , m_action(std::move(action))
        {
            widget->installEventFilter(this);
        }

        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (event->type() == QEvent::Paint && !m_painted) {
                m_painted = true;
                // Queued, so the paint this event starts is finished first.
                QPointer<QWidget> widget = static_cast<QWidget *>(watched);
                QTimer::singleShot(0, qApp, [widget, action = m_action] {
                    if (widget) {
                        action(widget);
                    }
                });
            }
            return false;
        }

    private:
        std::function<void(QWidget *)> m_action;
        bool m_painted = false;
    };

    QTimer::singleShot(0, qApp, [action = std::move(action)]() mutable {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            new FirstPaint(modal, std::move(action));
        } else {
            whenPainted(std::move(action));
        }
    });
}

// Prints one figure: ours and the peer's measure, their ratio against the target, and the line that
// benchmarks/run collects. figure names what is measured, without spaces or tabs; unit is what both
// values are in (milliseconds unless a figure measures something else, such as memory).
inline void figure(const char *figure, double ours, double peerValue, double target, const char *peer,
                   const char *unit = "ms")
{
    const double ratio = peerValue > 0 ? ours / peerValue : 0;
    std::printf("%s: %.3f %s, %s %.3f %s, ratio %.2f (target <= %.2f)\n", figure, ours, unit, peer, peerValue, unit,
                ratio, target);
    std::printf("vexo-bench\t%s\t%.3f\t%.2f\t%.3f %s vs %s %.3f %s\n", figure, ratio, target, ours, unit, peer,
                peerValue, unit);
    std::fflush(stdout);
}
}

#endif
