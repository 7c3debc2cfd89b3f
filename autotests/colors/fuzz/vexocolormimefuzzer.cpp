#include "vexocolorhelpers_p.h"

#include <VexoColorButton>
#include <VexoColorCombo>

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <memory>

// Feeds arbitrary drop and clipboard data to the colour decoding of the button and the combo. The
// input is a list of records: a format byte, a 16-bit length and that many bytes of data. A format
// byte below 0x80 picks one of the formats below; from 0x80 on, its low seven bits are the length of
// a format name of arbitrary bytes that follows.
namespace
{
const char *const knownFormats[] = {
    "application/x-color", "text/plain", "text/plain;charset=utf-8", "text/html",
    "text/uri-list", "image/png", "application/x-qt-image", "application/octet-stream",
};

struct Reader {
    const std::uint8_t *data;
    std::size_t size;

    bool atEnd() const { return size == 0; }
    QByteArray take(std::size_t count)
    {
        count = std::min(count, size);
        const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(count));
        data += count;
        size -= count;
        return bytes;
    }
};

QMimeData *decode(Reader reader)
{
    auto *mime = new QMimeData;
    while (!reader.atEnd()) {
        const std::uint8_t formatByte = std::uint8_t(reader.take(1).at(0));
        QString format;
        if (formatByte < 0x80) {
            format = QString::fromLatin1(knownFormats[formatByte % std::size(knownFormats)]);
        } else {
            format = QString::fromUtf8(reader.take(formatByte & 0x7f));
        }
        const QByteArray length = reader.take(2);
        const std::size_t count = length.size() == 2 ? (std::uint8_t(length.at(0)) << 8) | std::uint8_t(length.at(1)) : 0;
        mime->setData(format, reader.take(count));
    }
    return mime;
}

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

    const std::unique_ptr<QMimeData> mime(decode(Reader{data, size}));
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
