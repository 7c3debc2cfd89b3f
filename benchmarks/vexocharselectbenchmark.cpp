// Figures of the character selection: the search index of the character database against the linear
// scan that simple character pickers do, and the memory both the database and the index take.

#include "vexocharselect.h"
#include "vexocharselectdata_p.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QFontDatabase>
#include <QFontDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QSpinBox>
#include <QTextBrowser>
#include <QTextStream>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

namespace
{
QTextStream out(stdout);

// Median wall time of one call, in microseconds, over enough repetitions to rise above the clock.
double medianMicroseconds(const std::function<void()> &call, int repetitions)
{
    QList<double> times;
    for (int i = 0; i < repetitions; ++i) {
        QElapsedTimer timer;
        timer.start();
        call();
        times.append(timer.nsecsElapsed() / 1000.0);
    }
    std::sort(times.begin(), times.end());
    return times.at(times.size() / 2);
}

// Every text a search could match, per character, gathered the way a picker without an index would:
// by asking the database for each character in turn while searching.
QList<uint> linearScan(VexoCharSelectData *data, const QString &query)
{
    const QStringList words = query.toLower().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QList<uint> found;
    for (uint key = 0; key < 0xFFFF; ++key) {
        const uint codePoint = data->fromRecordKey(quint16(key));
        QString texts = data->characterName(codePoint) + QLatin1Char(' ')
            + VexoCharSelectData::codeText(codePoint, 4, QStringLiteral("U+"), 16) + QLatin1Char(' ')
            + QString::fromUcs4(reinterpret_cast<const char32_t *>(&codePoint), 1);
        const QStringList annotations = data->aliasNames(codePoint) + data->annotationNotes(codePoint)
            + data->approximateEquivalentTexts(codePoint) + data->equivalentTexts(codePoint);
        for (const QString &annotation : annotations) {
            texts += QLatin1Char(' ') + annotation;
        }
        for (const uint target : data->crossReferenceCodePoints(codePoint)) {
            texts += QLatin1Char(' ') + VexoCharSelectData::codeText(target, 4, QString(), 16);
        }
        texts = texts.toLower();
        if (std::all_of(words.begin(), words.end(), [&texts](const QString &word) { return texts.contains(word); })) {
            found.append(codePoint);
        }
    }
    return found;
}

void reportDatabase()
{
    VexoCharSelectData *data = VexoCharSelectData::instance();
    if (!data->ensureLoaded()) {
        out << "The character database cannot be read.\n";
        return;
    }
    QFile file(QStringLiteral(":/nuvo6/vexocharselect/vexocharselect-data"));
    file.open(QIODevice::ReadOnly);
    const QByteArray bytes = file.readAll();

    VexoCharSelectData::SearchIndex index;
    const double buildTime = medianMicroseconds([&] { index = VexoCharSelectData::buildSearchIndex(bytes); }, 5);
    out << "Character database\n";
    out << QStringLiteral("  search index build:      %1 ms (%2 words)\n").arg(buildTime / 1000.0, 0, 'f', 1).arg(index.wordCount());
    out << QStringLiteral("  database in memory:      %1 KiB\n").arg(bytes.size() / 1024);
    out << QStringLiteral("  search index in memory:  %1 KiB (%2 of the database)\n")
               .arg(index.memoryUsage() / 1024)
               .arg(double(index.memoryUsage()) / double(bytes.size()), 0, 'f', 2);

    // The first search waits for the background build; the figures are of the searches after it.
    data->searchCharacters(QStringLiteral("a"));
    const QList<QPair<const char *, QString>> queries{
        {"one word", QStringLiteral("arrow")},
        {"three words", QStringLiteral("latin small a")},
        {"hexadecimal", QStringLiteral("U+20AC")},
        {"single character", QStringLiteral("\u00E9")},
    };
    out << QStringLiteral("  %1 %2 %3 %4 %5\n")
               .arg(QStringLiteral("query"), -28)
               .arg(QStringLiteral("indexed"), 12)
               .arg(QStringLiteral("linear scan"), 14)
               .arg(QStringLiteral("ratio"), 9)
               .arg(QStringLiteral("hits"), 7);
    for (const auto &query : queries) {
        qsizetype hits = 0;
        const double indexed = medianMicroseconds([&] { hits = data->searchCharacters(query.second).size(); }, 201);
        const double scanned = medianMicroseconds([&] { linearScan(data, query.second); }, 5);
        out << QStringLiteral("  %1 %2 %3 %4 %5\n")
                   .arg(QStringLiteral("%1 (%2)").arg(QLatin1String(query.first), query.second), -28)
                   .arg(QStringLiteral("%1 us").arg(indexed, 0, 'f', 1), 12)
                   .arg(QStringLiteral("%1 us").arg(scanned, 0, 'f', 0), 14)
                   .arg(QStringLiteral("%1x").arg(scanned / std::max(indexed, 0.001), 0, 'f', 0), 9)
                   .arg(hits, 7);
    }
    out.flush();
}

// Builds, shows and paints a widget, with the events its showing posts, then destroys it.
template<typename Widget, typename Make>
void buildAndShow(Make make)
{
    std::unique_ptr<Widget> widget(make());
    widget->show();
    QCoreApplication::processEvents();
    widget->repaint();
    QCoreApplication::processEvents();
}

// Whichever of the two is shown first would also pay for what the first window of any process pays (the
// style's first polish, the default font's engines and glyphs), and the other would then find it done. An
// application has shown windows before it opens either, so a neutral window takes that share first.
void warmUp()
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    layout->addWidget(new QLineEdit(QStringLiteral("Warm-up")));
    auto *combo = new QComboBox;
    combo->addItems({QStringLiteral("One"), QStringLiteral("Two")});
    layout->addWidget(combo);
    layout->addWidget(new QSpinBox);
    auto *list = new QListWidget;
    list->addItems({QStringLiteral("Alpha"), QStringLiteral("Beta")});
    layout->addWidget(list);
    layout->addWidget(new QTextBrowser);
    window.resize(400, 300);
    window.show();
    QCoreApplication::processEvents();
    window.repaint();
    QCoreApplication::processEvents();
}

VexoCharSelect *makeSelector()
{
    auto *widget = new VexoCharSelect(nullptr,
                                      VexoCharSelect::SearchField | VexoCharSelect::FontFamilyCombo | VexoCharSelect::FontSizeSpin
                                          | VexoCharSelect::BlockSelectors | VexoCharSelect::CharacterGrid | VexoCharSelect::DetailsView
                                          | VexoCharSelect::HistoryNavigation);
    widget->resize(800, 600);
    widget->setCurrentCodePoint(0x4E00);
    return widget;
}

QFontDialog *makeFontDialog()
{
    auto *widget = new QFontDialog;
    widget->resize(800, 600);
    return widget;
}

void showOnce(bool dialog)
{
    if (dialog) {
        buildAndShow<QFontDialog>(makeFontDialog);
    } else {
        buildAndShow<VexoCharSelect>(makeSelector);
    }
}

// A process in the state both are measured from: the database read and indexed, the font families
// listed (neither should pay for reading them from the system) and a first window shown.
void prepareProcess()
{
    VexoCharSelectData::instance()->searchCharacters(QStringLiteral("a"));
    QFontDatabase::families();
    warmUp();
}

// The first showing in a fresh process, in microseconds, measured by a child process of this program;
// one child per figure, as each showing leaves its glyphs and measurements behind for the next.
double firstShowingInChild(bool dialog)
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--first"), dialog ? QStringLiteral("dialog") : QStringLiteral("selector")});
    if (!child.waitForFinished(60000) || child.exitCode() != 0) {
        return -1;
    }
    return child.readAllStandardOutput().trimmed().toDouble();
}

double medianFirstShowing(bool dialog, int processes)
{
    QList<double> times;
    for (int i = 0; i < processes; ++i) {
        times.append(firstShowingInChild(dialog));
    }
    std::sort(times.begin(), times.end());
    return times.at(times.size() / 2);
}

// The selector opened on its largest block, against the font dialog that an application might show in
// the same place: the grid must not make the selector slower to come up.
void reportSelector()
{
    constexpr int processes = 5;
    constexpr int repetitions = 7;
    // The first showing measures the grid's glyphs, which later showings of the same block find
    // remembered; both figures count.
    const double selectorFirst = medianFirstShowing(false, processes);
    const double dialogFirst = medianFirstShowing(true, processes);

    prepareProcess();
    showOnce(false);
    showOnce(true);
    const double selectorTime = medianMicroseconds([] { showOnce(false); }, repetitions);
    const double dialogTime = medianMicroseconds([] { showOnce(true); }, repetitions);

    const QString block = VexoCharSelectData::instance()->blockTitleOf(0x4E00);
    const qsizetype cells = VexoCharSelectData::instance()->blockCodePoints(VexoCharSelectData::instance()->blockIndexOf(0x4E00)).size();
    out << QStringLiteral("Character selector (build, show and paint; first time in a fresh process, median of %1 processes; then median of %2)\n")
               .arg(processes)
               .arg(repetitions);
    if (selectorFirst < 0 || dialogFirst < 0) {
        out << "  the first showings could not be measured in a child process\n";
    }
    out << QStringLiteral("  selector on %1 (%2 cells): %3 ms, then %4 ms\n")
               .arg(block)
               .arg(cells)
               .arg(selectorFirst / 1000.0, 0, 'f', 1)
               .arg(selectorTime / 1000.0, 0, 'f', 1);
    out << QStringLiteral("  font dialog: %1 ms, then %2 ms\n").arg(dialogFirst / 1000.0, 0, 'f', 1).arg(dialogTime / 1000.0, 0, 'f', 1);
    out << QStringLiteral("  ratio selector / font dialog: %1 first, %2 then (target: 1.00 or less)\n")
               .arg(selectorFirst / std::max(dialogFirst, 0.001), 0, 'f', 2)
               .arg(selectorTime / std::max(dialogTime, 0.001), 0, 'f', 2);
    out.flush();
}
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() == 3 && arguments.at(1) == QLatin1String("--first")) {
        const bool dialog = arguments.at(2) == QLatin1String("dialog");
        prepareProcess();
        out << medianMicroseconds([dialog] { showOnce(dialog); }, 1) << '\n';
        out.flush();
        return 0;
    }
    reportDatabase();
    reportSelector();
    return 0;
}
