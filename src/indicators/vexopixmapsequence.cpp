#include "vexopixmapsequence.h"

#include "vexowidgets_debug.h"

#include <QList>
#include <QSharedData>

class VexoPixmapSequencePrivate : public QSharedData
{
public:
    void loadFromPixmap(const QPixmap &bigPixmap, QSize frameSize);

    QList<QPixmap> frames;
};

void VexoPixmapSequencePrivate::loadFromPixmap(const QPixmap &bigPixmap, QSize frameSize)
{
    frames.clear();
    if (bigPixmap.isNull()) {
        qCWarning(VEXOWIDGETS_LOG) << "Invalid pixmap specified.";
        return;
    }
    // Any dimension of 0 or less would divide by zero below.
    if (frameSize.width() <= 0 || frameSize.height() <= 0) {
        frameSize = QSize(bigPixmap.width(), bigPixmap.width());
    }
    if (bigPixmap.width() % frameSize.width() || bigPixmap.height() % frameSize.height()) {
        qCWarning(VEXOWIDGETS_LOG) << "Invalid framesize.";
        return;
    }
    const int rows = bigPixmap.height() / frameSize.height();
    const int columns = bigPixmap.width() / frameSize.width();
    frames.reserve(rows * columns);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            frames.append(bigPixmap.copy(column * frameSize.width(), row * frameSize.height(), frameSize.width(),
                                         frameSize.height()));
        }
    }
}

/*!
    \class VexoPixmapSequence
    \brief The frames of an animation, cut from one large image.

    An implicitly shared value: copies share the frames. Frames are numbered row by row from the top
    left of the source image.
*/

/*!
    Creates an empty sequence.
*/
VexoPixmapSequence::VexoPixmapSequence()
    : d(new VexoPixmapSequencePrivate)
{
}

/*!
    Creates a copy of \a other that shares its frames.
*/
VexoPixmapSequence::VexoPixmapSequence(const VexoPixmapSequence &other) = default;

/*!
    Cuts \a bigPixmap into frames of \a frameSize. A frame size with a dimension of 0 or less (the
    default) stands for square frames as wide as the image. A null image or one whose size is not a
    multiple of the frame size gives an empty sequence and a warning in the library's category.
*/
VexoPixmapSequence::VexoPixmapSequence(const QPixmap &bigPixmap, const QSize &frameSize)
    : d(new VexoPixmapSequencePrivate)
{
    d->loadFromPixmap(bigPixmap, frameSize);
}

/*!
    Loads the image at \a fullPath and cuts it into square frames of \a size pixels.
*/
VexoPixmapSequence::VexoPixmapSequence(const QString &fullPath, int size)
    : d(new VexoPixmapSequencePrivate)
{
    d->loadFromPixmap(QPixmap(fullPath), QSize(size, size));
}

/*!
    Destroys the sequence; the frames go with the last copy.
*/
VexoPixmapSequence::~VexoPixmapSequence() = default;

/*!
    Makes this sequence share the frames of \a other.
*/
VexoPixmapSequence &VexoPixmapSequence::operator=(const VexoPixmapSequence &other) = default;

/*!
    Whether the sequence has at least one frame.
*/
bool VexoPixmapSequence::isValid() const
{
    return !isEmpty();
}

/*!
    Whether the sequence has no frame.
*/
bool VexoPixmapSequence::isEmpty() const
{
    return d->frames.isEmpty();
}

/*!
    The size of a frame; for an empty sequence an invalid size and a warning.
*/
QSize VexoPixmapSequence::frameSize() const
{
    if (d->frames.isEmpty()) {
        qCWarning(VEXOWIDGETS_LOG) << "No frame loaded";
        return QSize();
    }
    return d->frames.constFirst().size();
}

/*!
    The number of frames.
*/
int VexoPixmapSequence::frameCount() const
{
    return d->frames.size();
}

/*!
    The frame at \a index; outside 0 to frameCount() - 1 a null pixmap and a warning.
*/
QPixmap VexoPixmapSequence::frameAt(int index) const
{
    if (index < 0 || index >= d->frames.size()) {
        qCWarning(VEXOWIDGETS_LOG) << "No frame loaded";
        return QPixmap();
    }
    return d->frames.at(index);
}
