#include "vexoanimatedbutton.h"

#include "vexolifetime_p.h"

#include <QImageReader>
#include <QMovie>
#include <QPainter>
#include <QPixmap>
#include <QTimer>

#include <algorithm>

class VexoAnimatedButtonPrivate
{
public:
    explicit VexoAnimatedButtonPrivate(VexoAnimatedButton *owner)
        : q(owner)
    {
    }
    ~VexoAnimatedButtonPrivate() { clearCache(); }

    void load();
    void clearCache();
    void showCurrentFrame();
    void step();
    int iconSide() const { return std::min(strip.width(), strip.height()); }

    VexoAnimatedButton *const q;
    QMovie *movie = nullptr;
    bool movieAdvanced = false;
    int frameCount = 0;
    int currentFrame = 0;
    QPixmap strip;
    QTimer *timer = nullptr;
    QString path;
    QList<QPixmap *> cache;
};

void VexoAnimatedButtonPrivate::clearCache()
{
    qDeleteAll(cache);
    cache.clear();
}

void VexoAnimatedButtonPrivate::load()
{
    strip = QPixmap();
    QMovie *newMovie = nullptr;
    int newCount = 0;
    const QByteArray format = QImageReader(path).format();
    if (!format.isEmpty() && QMovie::supportedFormats().contains(format)) {
        newMovie = new QMovie(path, QByteArray(), q);
        newMovie->setCacheMode(QMovie::CacheAll);
        QObject::connect(newMovie, &QMovie::frameChanged, q, [this, newMovie] {
            movieAdvanced = true;
            q->setIcon(QIcon(newMovie->currentPixmap()));
        });
        // The movie is the context: a restart still queued when the movie is replaced goes with it.
        QObject::connect(
            newMovie, &QMovie::finished, newMovie,
            [this, newMovie] {
                // Loops endlessly, whatever the file says; but a movie that ends before showing a frame
                // is broken and would only end again.
                if (newMovie->state() != QMovie::Running && movieAdvanced) {
                    movieAdvanced = false;
                    newMovie->start();
                }
            },
            // A movie may end inside start(): restarting from the event loop keeps that from
            // recursing.
            Qt::QueuedConnection);
    } else {
        const QPixmap image(path);
        const int side = std::min(image.width(), image.height());
        if (!image.isNull() && side > 0 && image.height() % side == 0 && image.width() % side == 0) {
            newCount = (image.height() / side) * (image.width() / side);
            strip = image;
        }
    }
    // A failed load leaves nothing of the previous animation behind.
    currentFrame = 0;
    frameCount = newCount;
    clearCache();
    cache.resize(frameCount, nullptr);
    delete movie;
    movie = newMovie;
    if (movie) {
        movie->jumpToFrame(0);
        q->setIcon(QIcon(movie->currentPixmap()));
    } else if (strip.isNull()) {
        // The old animation's frame would otherwise stay on the button.
        q->setIcon(QIcon());
    } else {
        showCurrentFrame();
    }
}

void VexoAnimatedButtonPrivate::showCurrentFrame()
{
    if (strip.isNull() || frameCount <= 0 || currentFrame >= cache.size()) {
        return;
    }
    const int side = iconSide();
    QPixmap *&frame = cache[currentFrame];
    if (!frame) {
        frame = new QPixmap(side, side);
        frame->fill(Qt::transparent);
        const int columns = strip.width() / side;
        const int column = currentFrame % columns;
        const int row = currentFrame / columns;
        QPainter painter(frame);
        painter.drawPixmap(QPoint(0, 0), strip, QRect(column * side, row * side, side, side));
    }
    q->setIcon(QIcon(*frame));
}

void VexoAnimatedButtonPrivate::step()
{
    if (frameCount <= 0) {
        // Nothing to step through: a modulo of zero frames is no animation.
        timer->stop();
        return;
    }
    if (!q->isVisible()) {
        return;
    }
    currentFrame = (currentFrame + 1) % frameCount;
    showCurrentFrame();
}

/*!
    \class VexoAnimatedButton
    \brief A tool button whose icon is animated from an image strip or a movie file.

    A strip holds square frames as large as its smaller side, read row by row; it advances every
    50 ms while the button is visible. A movie (any format QMovie reads, such as GIF) plays in an
    endless loop. The button owns the frames it makes.
*/

/*!
    Creates a button without animation as a child of \a parent.
*/
VexoAnimatedButton::VexoAnimatedButton(QWidget *parent)
    : QToolButton(parent)
    , d(std::make_unique<VexoAnimatedButtonPrivate>(this))
{
    d->timer = new QTimer(this);
    d->timer->setObjectName(QStringLiteral("animationTimer"));
    connect(d->timer, &QTimer::timeout, this, [this] { d->step(); });
}

/*!
    Stops the animation and destroys the button with its frames.
*/
VexoAnimatedButton::~VexoAnimatedButton()
{
    // The timer and the movie are children: they go here, the cached frames with the record.
    VexoPrivate::deleteChildren(this);
    d->movie = nullptr;
    d->timer = nullptr;
}

/*!
    \property VexoAnimatedButton::animationPath
    The file the animation is read from: a movie in a format QMovie plays, or an image holding a strip
    of square frames. Empty by default. Setting it stops the animation; a file that loads as neither
    leaves the button without animation and without icon. No signal notifies a change.
*/

/*!
    The file the animation comes from; empty by default.
*/
QString VexoAnimatedButton::animationPath() const
{
    return d->path;
}

/*!
    Loads the animation from \a path: a movie when its format is one QMovie plays, otherwise a strip
    of square frames. The animation is stopped; start() plays it. A file that loads as neither (or a
    strip whose sides are not multiples of its smaller side) leaves the button without animation and
    without icon.
*/
void VexoAnimatedButton::setAnimationPath(const QString &path)
{
    if (d->path == path) {
        return;
    }
    d->timer->stop();
    d->path = path;
    d->load();
}

/*!
    Plays the animation from its first frame.
*/
void VexoAnimatedButton::start()
{
    if (d->movie) {
        d->movieAdvanced = false;
        d->movie->start();
    } else {
        d->currentFrame = 0;
        d->timer->start(50);
    }
}

/*!
    Stops the animation and shows its first frame.
*/
void VexoAnimatedButton::stop()
{
    if (d->movie) {
        d->movie->stop();
        d->movie->jumpToFrame(0);
        setIcon(QIcon(d->movie->currentPixmap()));
    } else {
        d->currentFrame = 0;
        d->timer->stop();
        d->showCurrentFrame();
    }
}
