// Construct, show and paint the colour widgets against what an application would build instead with
// Qt alone, and print the times and the ratio (below 1 means the library's widget is faster). The
// combo is also measured with its list open, and with ten times the standard colours.

#include "vexobenchmark.h"

#include <VexoColorButton>
#include <VexoColorCombo>
#include <VexoGradientSelector>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QImage>
#include <QPixmap>
#include <QPushButton>
#include <QSlider>

#include <cstdio>
#include <functional>

namespace
{
constexpr int batches = 7;
constexpr int roundsPerBatch = 30;

using Make = std::function<QWidget *()>;
using Act = std::function<void(QWidget *)>;

void paint(QWidget *widget)
{
    QImage image(widget->size(), QImage::Format_ARGB32_Premultiplied);
    widget->render(&image);
}

// Making, showing, painting (and whatever act does to the shown widget) and deleting it.
void once(const Make &make, const Act &act)
{
    QWidget *widget = make();
    widget->show();
    QApplication::processEvents();
    paint(widget);
    if (act) {
        act(widget);
    }
    delete widget;
}

// Milliseconds per round of one batch.
double batch(const Make &make, const Act &act)
{
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < roundsPerBatch; ++i) {
        once(make, act);
    }
    return double(timer.nsecsElapsed()) / 1e6 / roundsPerBatch;
}

// The two sides take turns batch by batch, so that a busy machine slows both alike; each side reports
// the median of its batches. No colour widget may cost more than what it replaces.
void compare(const char *figure, const Make &ours, const Make &theirs, const char *theirName, const Act &act = {})
{
    for (int i = 0; i < 5; ++i) {
        once(ours, act);
        once(theirs, act);
    }
    QList<double> oursMs;
    QList<double> theirsMs;
    for (int i = 0; i < batches; ++i) {
        oursMs.append(batch(ours, act));
        theirsMs.append(batch(theirs, act));
    }
    VexoBench::figure(figure, VexoBench::median(oursMs), VexoBench::median(theirsMs), 1.0, theirName);
}

QList<QColor> manyColors(int count)
{
    QList<QColor> colors;
    for (int i = 0; i < count; ++i) {
        colors.append(QColor::fromHsv(i * 359 / count, 255 - i % 128, 255));
    }
    return colors;
}

// The peer of the colour combo: a plain combo box whose items carry a swatch icon each.
QWidget *iconCombo(const QList<QColor> &colors)
{
    auto *combo = new QComboBox;
    combo->addItem(QStringLiteral("Custom…"));
    for (const QColor &color : colors) {
        QPixmap swatch(combo->iconSize());
        swatch.fill(color);
        combo->addItem(QIcon(swatch), QString());
    }
    combo->setCurrentIndex(1);
    return combo;
}

void openList(QWidget *widget)
{
    auto *combo = static_cast<QComboBox *>(widget);
    combo->showPopup();
    QApplication::processEvents();
    paint(combo->view());
    combo->hidePopup();
}
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // The offscreen platform reports every size hint and grab it cannot pass on; writing those lines
    // out is the platform's cost, not the widget's.
    static const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext &context, const QString &message) {
            if (!message.startsWith(QLatin1String("This plugin does not support"))) {
                previous(type, context, message);
            }
        });
    VexoBench::context();
    std::printf("style %s; construct, show, paint and delete; median of %d batches of %d rounds\n",
                qPrintable(QApplication::style()->name()), batches, roundsPerBatch);

    const QList<QColor> standard = VexoColorCombo().colors();
    compare("colors-combo-shown", [] { return new VexoColorCombo; }, [&] { return iconCombo(standard); },
            "QComboBox with swatch icons");
    compare("colors-combo-list-open", [] { return new VexoColorCombo; }, [&] { return iconCombo(standard); },
            "QComboBox with swatch icons", openList);
    const QList<QColor> many = manyColors(10 * int(standard.size()));
    compare("colors-combo-260-list-open",
            [&] {
                auto *combo = new VexoColorCombo;
                combo->setColors(many);
                return combo;
            },
            [&] { return iconCombo(many); }, "QComboBox with swatch icons", openList);

    compare("colors-button-shown", [] { return new VexoColorButton(QColor(40, 110, 200)); },
            [] {
                auto *button = new QPushButton;
                QPixmap swatch(40, 15);
                swatch.fill(QColor(40, 110, 200));
                button->setIcon(QIcon(swatch));
                button->setIconSize(swatch.size());
                return button;
            },
            "QPushButton with swatch icon");

    compare("colors-gradient-selector-shown",
            [] {
                auto *selector = new VexoGradientSelector(Qt::Horizontal);
                selector->setColors(QColor(255, 0, 0, 0), Qt::blue);
                selector->resize(300, 30);
                return selector;
            },
            [] {
                auto *slider = new QSlider(Qt::Horizontal);
                slider->resize(300, 30);
                return slider;
            },
            "QSlider");
    return 0;
}
