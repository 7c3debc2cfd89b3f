// Figures of the character selection, each against its peer:
// - the search index against a naive scan over the same texts, built once, matching word prefixes as
//   the index does (both sides' hit counts are printed, so a difference in what they find shows);
// - the selector's first showing in a fresh process against QFontDialog's, as whole processes started
//   in turn (A, B, A, B, ...), on the default block and on CJK Unified Ideographs, with the peak memory
//   of each process and the first search in a fresh process.
// The figures depend on the fonts installed: a CJK font makes the ideograph block expensive to lay out,
// so the fonts that cover it are printed first.

#include "vexobenchmark.h"
#include "vexocharselect.h"
#include "vexocharselectdata_p.h"
#include "vexocharselectindex_p.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFontDatabase>
#include <QFontDialog>
#include <QProcess>
#include <QTextStream>

#include <algorithm>
#include <functional>
#include <memory>

namespace
{
QTextStream out(stdout);
constexpr int runs = 7;

using VexoBench::median;

// Median wall time of one call, in microseconds.
double medianMicroseconds(const std::function<void()> &call, int repetitions)
{
    QList<double> times;
    for (int i = 0; i < repetitions; ++i) {
        QElapsedTimer timer;
        timer.start();
        call();
        times.append(timer.nsecsElapsed() / 1000.0);
    }
    return median(times);
}

// The peak resident memory of this process so far, in KiB.
qint64 peakMemoryKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return -1;
    }
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:")) {
            return line.mid(6).trimmed().split(' ').first().toLongLong();
        }
    }
    return -1;
}

void reportMachine()
{
    const QStringList cjk = QFontDatabase::families(QFontDatabase::SimplifiedChinese);
    VexoBench::context();
    out << QStringLiteral("%1 font families, CJK-capable: %2\n")
               .arg(QFontDatabase::families().size())
               .arg(cjk.isEmpty() ? QStringLiteral("none") : cjk.join(QStringLiteral(", ")));
    out.flush();
}

// What a picker without an index does: the lower-case words of every character's texts, gathered once,
// then every query walks all of them.
class NaiveScan
{
public:
    explicit NaiveScan(VexoCharSelectData *data)
    {
        for (uint key = 0; key < 0xFFFF; ++key) {
            const uint codePoint = data->fromRecordKey(quint16(key));
            QStringList texts = data->aliasNames(codePoint) + data->annotationNotes(codePoint)
                + data->approximateEquivalentTexts(codePoint) + data->equivalentTexts(codePoint);
            texts.append(data->characterName(codePoint));
            for (const uint target : data->crossReferenceCodePoints(codePoint)) {
                texts.append(VexoCharSelectData::codeText(target, 4, QString(), 16));
            }
            QStringList words;
            for (const QString &text : std::as_const(texts)) {
                for (const QString &word : VexoCharSelectSearchIndex::splitIntoWords(text)) {
                    words.append(word.toLower());
                }
            }
            if (!words.isEmpty()) {
                m_entries.append({codePoint, words});
            }
        }
    }

    qsizetype count(const QString &query) const
    {
        const QStringList wanted = VexoCharSelectSearchIndex::splitIntoWords(query.toLower());
        qsizetype hits = 0;
        for (const auto &entry : m_entries) {
            const QStringList &words = entry.second;
            const bool all = std::all_of(wanted.begin(), wanted.end(), [&words](const QString &prefix) {
                return std::any_of(words.begin(), words.end(), [&prefix](const QString &word) { return word.startsWith(prefix); });
            });
            hits += all ? 1 : 0;
        }
        return hits;
    }

private:
    QList<std::pair<uint, QStringList>> m_entries;
};

void reportSearch()
{
    VexoCharSelectData *data = VexoCharSelectData::instance();
    if (!data->ensureLoaded()) {
        out << "The character database cannot be read.\n";
        return;
    }
    QElapsedTimer timer;
    timer.start();
    const NaiveScan scan(data);
    const double textTime = timer.nsecsElapsed() / 1e6;

    out << QStringLiteral("Character search (median of %1 runs; the scan's texts built once, in %2 ms)\n").arg(runs).arg(textTime, 0, 'f', 0);
    out << QStringLiteral("  %1 %2 %3 %4 %5 %6\n")
               .arg(QStringLiteral("query"), -30)
               .arg(QStringLiteral("indexed"), 10)
               .arg(QStringLiteral("hits"), 6)
               .arg(QStringLiteral("naive scan"), 12)
               .arg(QStringLiteral("hits"), 6)
               .arg(QStringLiteral("ratio"), 8);
    const QList<QPair<const char *, QString>> queries{
        {"one word", QStringLiteral("arrow")},
        {"three words", QStringLiteral("latin small a")},
        {"prefix", QStringLiteral("grin")},
    };
    for (const auto &query : queries) {
        qsizetype indexedHits = 0;
        qsizetype scanHits = 0;
        const double indexed = medianMicroseconds([&] { indexedHits = data->searchCharacters(query.second).size(); }, 51);
        const double scanned = medianMicroseconds([&] { scanHits = scan.count(query.second); }, runs);
        out << QStringLiteral("  %1 %2 %3 %4 %5 %6\n")
                   .arg(QStringLiteral("%1 (%2)").arg(QLatin1String(query.first), query.second), -30)
                   .arg(QStringLiteral("%1 us").arg(indexed, 0, 'f', 1), 10)
                   .arg(indexedHits, 6)
                   .arg(QStringLiteral("%1 us").arg(scanned, 0, 'f', 0), 12)
                   .arg(scanHits, 6)
                   .arg(QStringLiteral("%1x").arg(scanned / std::max(indexed, 0.001), 0, 'f', 0), 8);
        out.flush();
        const QByteArray figure = "charselect-search-" + QByteArray(query.first).replace(' ', '-');
        const QByteArray peer = "naive scan (hits " + QByteArray::number(indexedHits) + " vs "
            + QByteArray::number(scanHits) + ")";
        VexoBench::figure(figure.constData(), indexed / 1000, scanned / 1000, 1.0, peer.constData());
    }
    out.flush();
}

// The child's side: show one window, wait for its first paint, print the peak memory and exit.
int showInChild(const QString &what, const QString &block)
{
    std::unique_ptr<QWidget> widget;
    if (what == QLatin1String("dialog")) {
        widget = std::make_unique<QFontDialog>();
    } else if (what == QLatin1String("search")) {
        QElapsedTimer timer;
        timer.start();
        const qsizetype hits = VexoCharSelectData::instance()->searchCharacters(QStringLiteral("latin small a")).size();
        out << timer.nsecsElapsed() / 1000.0 << ' ' << hits << '\n';
        return 0;
    } else {
        auto *selector = new VexoCharSelect(nullptr, VexoCharSelect::Controls(0x7F));
        if (block == QLatin1String("cjk")) {
            selector->setCurrentCodePoint(0x4E00);
        }
        widget.reset(selector);
    }
    widget->resize(800, 600);
    widget->show();
    // The offscreen platform paints a shown window on the next pass of the event loop.
    QCoreApplication::processEvents();
    widget->repaint();
    out << peakMemoryKiB() << '\n';
    return 0;
}

struct ChildRun {
    double milliseconds = -1;
    QByteArray output;
};

ChildRun runChild(const QStringList &arguments)
{
    QProcess child;
    QElapsedTimer timer;
    timer.start();
    child.start(QCoreApplication::applicationFilePath(), arguments);
    ChildRun run;
    if (child.waitForFinished(120000) && child.exitCode() == 0) {
        run.milliseconds = timer.nsecsElapsed() / 1e6;
        run.output = child.readAllStandardOutput().trimmed();
    }
    return run;
}

// Whole processes, A and B in turn, so that a drift of the machine's speed hits both alike.
void reportFirstShowing(const QString &block, const QString &label, const QString &figure)
{
    const QStringList selector{QStringLiteral("--show"), QStringLiteral("selector"), block};
    const QStringList dialog{QStringLiteral("--show"), QStringLiteral("dialog"), block};
    runChild(selector);
    runChild(dialog);
    QList<double> selectorTimes, dialogTimes, ratios, selectorMemory, dialogMemory;
    for (int i = 0; i < runs; ++i) {
        const ChildRun a = runChild(selector);
        const ChildRun b = runChild(dialog);
        if (a.milliseconds < 0 || b.milliseconds < 0) {
            out << "  a child process failed\n";
            return;
        }
        selectorTimes.append(a.milliseconds);
        dialogTimes.append(b.milliseconds);
        ratios.append(a.milliseconds / b.milliseconds);
        selectorMemory.append(a.output.toDouble() / 1024);
        dialogMemory.append(b.output.toDouble() / 1024);
    }
    out << QStringLiteral("  %1: selector %2 ms, font dialog %3 ms, ratio %4 (target 1.00 or less)\n")
               .arg(label, -28)
               .arg(median(selectorTimes), 0, 'f', 1)
               .arg(median(dialogTimes), 0, 'f', 1)
               .arg(median(ratios), 0, 'f', 2);
    out << QStringLiteral("  %1  peak memory: selector %2 MiB, font dialog %3 MiB, difference %4 MiB (target 3 or less)\n")
               .arg(QString(), -28)
               .arg(median(selectorMemory), 0, 'f', 1)
               .arg(median(dialogMemory), 0, 'f', 1)
               .arg(median(selectorMemory) - median(dialogMemory), 0, 'f', 1);
    out.flush();
    VexoBench::figure(("charselect-first-show-" + figure.toLatin1()).constData(), median(selectorTimes),
                      median(dialogTimes), 1.0, "QFontDialog");
    // The memory target is the peer's peak plus 3 MiB; the ratio is against that sum.
    VexoBench::figure(("charselect-peak-memory-" + figure.toLatin1()).constData(), median(selectorMemory),
                      median(dialogMemory) + 3, 1.0, "QFontDialog + 3 MiB", "MiB");
}

void reportFreshProcesses()
{
    out << QStringLiteral("First showing in a fresh process (whole processes, alternating, median of %1 pairs)\n").arg(runs);
    reportFirstShowing(QStringLiteral("default"), QStringLiteral("default block (Basic Latin)"), QStringLiteral("default-block"));
    reportFirstShowing(QStringLiteral("cjk"), QStringLiteral("CJK Unified Ideographs"), QStringLiteral("cjk-block"));

    QList<double> searches;
    qsizetype hits = 0;
    for (int i = 0; i < runs; ++i) {
        const ChildRun run = runChild({QStringLiteral("--show"), QStringLiteral("search"), QString()});
        const QList<QByteArray> fields = run.output.split(' ');
        searches.append(fields.value(0).toDouble() / 1000.0);
        hits = fields.value(1).toLongLong();
    }
    out << QStringLiteral("  first search in a fresh process: %1 ms, %2 hits (target 1 ms or less)\n").arg(median(searches), 0, 'f', 2).arg(hits);
    out.flush();
    // Against the target's own millisecond, as the search has no peer in a fresh process.
    VexoBench::figure("charselect-first-search", median(searches), 1.0, 1.0, "a budget of");
}
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() == 4 && arguments.at(1) == QLatin1String("--show")) {
        return showInChild(arguments.at(2), arguments.at(3));
    }
    reportMachine();
    reportSearch();
    reportFreshProcesses();
    return 0;
}
