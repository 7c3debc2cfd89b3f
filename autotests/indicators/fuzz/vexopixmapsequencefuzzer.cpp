#include <VexoAnimatedButton>
#include <VexoPixmapSequence>
#include <VexoPixmapSequenceWidget>

#include <QApplication>
#include <QFile>
#include <QPixmap>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

// Feeds arbitrary image files to the pixmap sequence (cut into frames of a size the input picks) and
// to the animated button, which reads movies and frame strips from files. The input is a frame width
// and height (16 bits each, signed, little endian) followed by the file's bytes.
namespace
{
int readInt16(const std::uint8_t *data)
{
    return std::int16_t(std::uint16_t(data[0]) | std::uint16_t(data[1]) << 8);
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
    static char name[] = "vexopixmapsequencefuzzer";
    static char *argv[] = {name, nullptr};
    static QApplication *const app = new QApplication(argc, argv);
    static QTemporaryDir *const dir = new QTemporaryDir;
    static VexoAnimatedButton *const button = new VexoAnimatedButton;
    Q_UNUSED(app)
    if (size < 4) {
        return 0;
    }
    const QSize frameSize(readInt16(data), readInt16(data + 2));
    const QByteArray file(reinterpret_cast<const char *>(data + 4), qsizetype(size - 4));

    QPixmap image;
    image.loadFromData(file);
    // A tiny frame size on a large image asks for millions of frames: the caller's choice, not a
    // fault, and no use to the fuzzer.
    const QSize effective = frameSize.width() > 0 && frameSize.height() > 0 ? frameSize : QSize(image.width(), image.width());
    if (!image.isNull() && qint64(image.width() / effective.width()) * (image.height() / effective.height()) <= 4096) {
        const VexoPixmapSequence sequence(image, frameSize);
        for (int i = -1; i <= sequence.frameCount(); ++i) {
            sequence.frameAt(i);
        }
        if (sequence.isValid()) {
            VexoPixmapSequenceWidget widget(sequence);
            widget.grab();
        }
    }

    // The button reads the file as a movie or as a strip of square frames.
    const QString path = dir->filePath(QStringLiteral("animation-%1").arg(size % 2));
    QFile out(path);
    if (out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        out.write(file);
        out.close();
        button->setAnimationPath(path);
        button->start();
        QCoreApplication::processEvents();
        button->stop();
    }
    return 0;
}
