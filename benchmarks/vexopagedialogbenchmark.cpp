// Builds and shows page dialogs of growing size in the tree face, and times one search run over the
// largest. Prints milliseconds and the growth from 100 to 1,000 pages (10 would be linear).

#include <VexoPageDialog>
#include <VexoPageWidget>
#include <VexoPageWidgetItem>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QVBoxLayout>

#include <cstdio>
#include <memory>

namespace
{
QWidget *settingsPage(int number)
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

// Groups of ten: one top-level page with nine sub-pages.
std::unique_ptr<VexoPageDialog> buildDialog(int pages)
{
    auto dialog = std::make_unique<VexoPageDialog>();
    dialog->setFaceType(VexoPageDialog::Tree);
    VexoPageWidgetItem *group = nullptr;
    for (int i = 0; i < pages; ++i) {
        const QString name = QStringLiteral("Page %1").arg(i);
        if (i % 10 == 0) {
            group = dialog->addPage(settingsPage(i), name);
        } else {
            dialog->addSubPage(group, settingsPage(i), name);
        }
    }
    dialog->show();
    QCoreApplication::processEvents();
    return dialog;
}

double buildAndShow(int pages)
{
    QElapsedTimer timer;
    timer.start();
    auto dialog = buildDialog(pages);
    const double elapsed = timer.nsecsElapsed() / 1e6;
    dialog.reset();
    QCoreApplication::processEvents();
    return elapsed;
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
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);

    std::printf("Page dialog, tree face: build and show\n");
    buildAndShow(10);
    double previous = 0;
    for (int pages : {10, 100, 1000}) {
        const double elapsed = buildAndShow(pages);
        std::printf("  %5d pages: %9.1f ms", pages, elapsed);
        if (previous > 0) {
            std::printf("   (x%.1f for x10 pages)", elapsed / previous);
        }
        std::printf("\n");
        previous = elapsed;
    }

    std::printf("One search keystroke's filter\n");
    double previousSearch = 0;
    for (int pages : {100, 1000}) {
        auto dialog = buildDialog(pages);
        searchOnce(dialog.get(), QStringLiteral("feature 1"));
        searchOnce(dialog.get(), QString());
        const double narrow = searchOnce(dialog.get(), QStringLiteral("feature 12"));
        const double none = searchOnce(dialog.get(), QStringLiteral("no such text"));
        const double cleared = searchOnce(dialog.get(), QString());
        std::printf("  %5d pages: %7.1f ms (few matches), %7.1f ms (no match), %7.1f ms (cleared)", pages, narrow, none, cleared);
        if (previousSearch > 0) {
            std::printf("   (x%.1f for x10 pages)", narrow / previousSearch);
        }
        std::printf("\n");
        previousSearch = narrow;
    }
    return 0;
}
