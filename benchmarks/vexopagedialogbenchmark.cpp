// Fills and shows page dialogs of growing size in the tree face, against the peer an application would
// write by hand: a QTreeWidget beside a QStackedWidget holding the same pages. Both sides are timed in
// turn, median of several runs each, up to 100,000 pages, so a step that grows faster than the page
// count shows in the growth column. Then times one search run over the largest searched dialog.
//
// Usage: vexopagedialogbenchmark [--runs N] [--max PAGES]

#include "vexobenchmark.h"

#include <VexoPageDialog>
#include <VexoPageWidget>
#include <VexoPageWidgetItem>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QThread>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <tuple>
#include <vector>

namespace
{
// Light pages, the same on both sides, so that the figures show the page containers rather than the
// cost of a hundred thousand forms.
QWidget *lightPage(int number)
{
    return new QLabel(QStringLiteral("Setting number %1").arg(number));
}

QWidget *formPage(int number)
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(new QLabel(QStringLiteral("Setting number %1").arg(number), page));
    layout->addWidget(new QCheckBox(QStringLiteral("Enable feature %1").arg(number), page));
    auto *combo = new QComboBox(page);
    combo->addItems({QStringLiteral("Low"), QStringLiteral("Medium"), QStringLiteral("High %1").arg(number)});
    layout->addWidget(combo);
    return page;
}

void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Groups of ten: one top-level page with nine sub-pages.
std::unique_ptr<VexoPageDialog> buildDialog(int pages, QWidget *(*makePage)(int), VexoPageDialog::FaceType face = VexoPageDialog::Tree)
{
    auto dialog = std::make_unique<VexoPageDialog>();
    dialog->setFaceType(face);
    VexoPageWidgetItem *group = nullptr;
    for (int i = 0; i < pages; ++i) {
        const QString name = QStringLiteral("Page %1").arg(i);
        if (i % 10 == 0) {
            group = dialog->addPage(makePage(i), name);
        } else {
            dialog->addSubPage(group, makePage(i), name);
        }
    }
    dialog->show();
    settle();
    return dialog;
}

// What an application writes without the library: the same tree of names, every page in a stack.
std::unique_ptr<QDialog> buildPeer(int pages, QWidget *(*makePage)(int))
{
    auto dialog = std::make_unique<QDialog>();
    auto *layout = new QHBoxLayout(dialog.get());
    auto *tree = new QTreeWidget(dialog.get());
    tree->setHeaderHidden(true);
    auto *stack = new QStackedWidget(dialog.get());
    layout->addWidget(tree);
    layout->addWidget(stack, 1);
    QTreeWidgetItem *group = nullptr;
    for (int i = 0; i < pages; ++i) {
        const QString name = QStringLiteral("Page %1").arg(i);
        QTreeWidgetItem *item = nullptr;
        if (i % 10 == 0) {
            item = group = new QTreeWidgetItem(tree, QStringList{name});
        } else {
            item = new QTreeWidgetItem(group, QStringList{name});
        }
        item->setData(0, Qt::UserRole, stack->addWidget(makePage(i)));
    }
    QObject::connect(tree, &QTreeWidget::currentItemChanged, stack, [stack](QTreeWidgetItem *current) {
        if (current) {
            stack->setCurrentIndex(current->data(0, Qt::UserRole).toInt());
        }
    });
    tree->expandAll();
    tree->setCurrentItem(tree->topLevelItem(0));
    dialog->show();
    settle();
    return dialog;
}

double median(const std::vector<double> &values)
{
    return VexoBench::median(QList<double>(values.begin(), values.end()));
}

// Fill, show and tear down, timed together up to the first settled show; the two sides alternate.
std::pair<double, double> fillAndShow(int pages, int runs, VexoPageDialog::FaceType face)
{
    std::vector<double> ours;
    std::vector<double> peer;
    for (int run = 0; run < runs; ++run) {
        for (int side = 0; side < 2; ++side) {
            QElapsedTimer timer;
            timer.start();
            if ((run + side) % 2 == 0) {
                auto dialog = buildDialog(pages, lightPage, face);
                ours.push_back(timer.nsecsElapsed() / 1e6);
            } else {
                auto dialog = buildPeer(pages, lightPage);
                peer.push_back(timer.nsecsElapsed() / 1e6);
            }
            settle();
        }
    }
    return {median(ours), median(peer)};
}

// The filter runs when the search field's timer fires; the timer is made to fire at once so that only
// the filter and the highlights are timed.
double searchOnce(VexoPageDialog *dialog, const QString &term)
{
    auto *edit = dialog->pageWidget()->findChild<QWidget *>(QStringLiteral("VexoPageView::Search"))->findChild<QLineEdit *>();
    auto *searchTimer = dialog->pageWidget()->findChild<QTimer *>(QString(), Qt::FindDirectChildrenOnly);
    edit->setText(term);
    searchTimer->stop();
    searchTimer->setInterval(0);
    QElapsedTimer timer;
    timer.start();
    searchTimer->start();
    while (searchTimer->isActive()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    const double elapsed = timer.nsecsElapsed() / 1e6;
    searchTimer->setInterval(400);
    return elapsed;
}

int argument(const QStringList &arguments, const QString &name, int fallback)
{
    const int at = int(arguments.indexOf(name));
    return at >= 0 && at + 1 < arguments.size() ? arguments.at(at + 1).toInt() : fallback;
}
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    const int runs = std::max(5, argument(arguments, QStringLiteral("--runs"), 5));
    const int largest = argument(arguments, QStringLiteral("--max"), 100000);

    VexoBench::context();
    std::printf("platform %s; medians of %d runs\n", qPrintable(QGuiApplication::platformName()), runs);
    buildDialog(10, lightPage);
    // The default face resolves to the tree as well, but decides so after every page added.
    for (const auto &[face, faceName, faceKey] : {std::tuple{VexoPageDialog::Tree, "tree face", "tree"},
                                                   std::tuple{VexoPageDialog::Auto, "default face", "default"}}) {
        std::printf("Page dialog, %s, against QTreeWidget + QStackedWidget: fill and show (ms)\n", faceName);
        std::printf("  %7s %11s %11s %7s %9s %9s\n", "pages", "dialog", "peer", "ratio", "growth", "peer gr.");
        double previousOurs = 0;
        double previousPeer = 0;
        for (int pages : {1000, 10000, 100000}) {
            if (pages > largest) {
                break;
            }
            const auto [ours, peer] = fillAndShow(pages, runs, face);
            std::printf("  %7d %11.1f %11.1f %7.2f", pages, ours, peer, ours / peer);
            if (previousOurs > 0) {
                std::printf(" %8.1fx %8.1fx", ours / previousOurs, peer / previousPeer);
            }
            std::printf("\n");
            if (pages >= 10000) {
                const QByteArray name = QByteArray("pages-") + faceKey + "-fill-show-" + QByteArray::number(pages);
                VexoBench::figure(name.constData(), ours, peer, 1.0, "QTreeWidget + QStackedWidget");
            }
            if (pages == 100000) {
                // The growth figure compares the dialog with itself: 100,000 pages against 10,000.
                const QByteArray name = QByteArray("pages-") + faceKey + "-growth-10k-100k";
                VexoBench::figure(name.constData(), ours, previousOurs, 12.0, "itself at 10,000 pages");
            }
            previousOurs = ours;
            previousPeer = peer;
        }
        std::printf("  targets: ratio <= 1.00 at 10,000 and 100,000 pages; growth from 10,000 to 100,000 <= 12x\n");
    }

    std::printf("One search keystroke's filter, pages with a label, a check box and a combo box (ms)\n");
    double previousSearch = 0;
    for (int pages : {100, 1000}) {
        auto dialog = buildDialog(pages, formPage);
        searchOnce(dialog.get(), QStringLiteral("feature 1"));
        searchOnce(dialog.get(), QString());
        std::vector<double> narrow;
        std::vector<double> none;
        std::vector<double> cleared;
        for (int run = 0; run < runs; ++run) {
            narrow.push_back(searchOnce(dialog.get(), QStringLiteral("feature 12")));
            none.push_back(searchOnce(dialog.get(), QStringLiteral("no such text")));
            cleared.push_back(searchOnce(dialog.get(), QString()));
        }
        const double narrowMedian = median(narrow);
        std::printf("  %5d pages: %7.1f ms (few matches), %7.1f ms (no match), %7.1f ms (cleared)", pages, narrowMedian, median(none),
                    median(cleared));
        if (previousSearch > 0) {
            std::printf("   (x%.1f for x10 pages)", narrowMedian / previousSearch);
        }
        std::printf("\n");
        previousSearch = narrowMedian;
    }
    return 0;
}
