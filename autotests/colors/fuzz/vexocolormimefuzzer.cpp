#include "vexocolorhelpers_p.h"
#include "vexofuzzmimedata.h"

#include <VexoColorButton>
#include <VexoColorCombo>

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

// Feeds arbitrary drop and clipboard data to the colour decoding of the button and the combo. The
// input is turned into MIME data by VexoFuzz::mimeData, with the formats below as its known ones.
namespace
{
const char *const knownFormats[] = {
    "application/x-color", "text/plain", "text/plain;charset=utf-8", "text/html",
    "text/uri-list", "image/png", "application/x-qt-image", "application/octet-stream",
};

void dropOn(QWidget *widget, const QMimeData *mime)
{
    QDragEnterEvent enter(QPoint(2, 2), Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &enter);
    QDropEvent drop(QPoint(2, 2), Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &drop);
}

void paste(QWidget *widget)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
    QApplication::sendEvent(widget, &press);
}
}

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static int argc = 1;
    static char name[] = "vexocolormimefuzzer";
    static char *argv[] = {name, nullptr};
    static QApplication *const app = new QApplication(argc, argv);
    static VexoColorButton *const button = new VexoColorButton(Qt::red);
    static VexoColorCombo *const combo = new VexoColorCombo;
    Q_UNUSED(app)

    const std::unique_ptr<QMimeData> mime(VexoFuzz::mimeData(data, size, knownFormats));
    const bool hasColor = VexoColorHelpers::mimeDataHasColor(mime.get());
    const QColor color = VexoColorHelpers::colorFromMimeData(mime.get());
    // Whatever is decoded comes only from data that claimed to be a colour.
    if (color.isValid() && !hasColor) {
        __builtin_trap();
    }

    dropOn(button, mime.get());
    dropOn(combo, mime.get());
    // The combo reports only valid colours, whatever was dropped on it.
    if (!combo->color().isValid()) {
        __builtin_trap();
    }

    auto *clipboardCopy = new QMimeData;
    const QStringList formats = mime->formats();
    for (const QString &format : formats) {
        clipboardCopy->setData(format, mime->data(format));
    }
    QGuiApplication::clipboard()->setMimeData(clipboardCopy);
    paste(button);
    paste(combo);
    if (!button->color().isValid() || !combo->color().isValid()) {
        __builtin_trap();
    }
    return 0;
}
