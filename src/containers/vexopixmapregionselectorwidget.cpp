#include "vexopixmapregionselectorwidget.h"

#include "vexolifetime_p.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCursor>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QRubberBand>
#include <QTransform>

#include <cmath>

class VexoPixmapRegionSelectorWidgetPrivate
{
public:
    enum CursorState { None = 0, Resizing = 1, Moving = 2 };

    explicit VexoPixmapRegionSelectorWidgetPrivate(VexoPixmapRegionSelectorWidget *owner)
        : q(owner)
    {
    }

    void updatePixmap();
    QRect calcSelectionRectangle(const QPoint &startPoint, const QPoint &endPoint) const;
    QRect pictureRect() const { return QRect(QPoint(0, 0), pixmap.size()); }
    void setOverrideCursor(Qt::CursorShape shape);
    void restoreOverrideCursor();
    void keepInside(QRect &rect) const;

    VexoPixmapRegionSelectorWidget *const q;
    CursorState state = None;
    QPixmap unzoomedPixmap;
    QPixmap pixmap;
    QPixmap linedPixmap;
    QRect selectionRect;
    QLabel *label = nullptr;
    QPoint tempFirstClick;
    double forcedAspectRatio = 0;
    int maxWidth = -1;
    int maxHeight = -1;
    double zoomFactor = 1.0;
    QRubberBand *rubberBand = nullptr;
    bool cursorOverridden = false;
};

void VexoPixmapRegionSelectorWidgetPrivate::setOverrideCursor(Qt::CursorShape shape)
{
    if (cursorOverridden) {
        QApplication::changeOverrideCursor(QCursor(shape));
    } else {
        QApplication::setOverrideCursor(QCursor(shape));
        cursorOverridden = true;
    }
}

void VexoPixmapRegionSelectorWidgetPrivate::restoreOverrideCursor()
{
    if (cursorOverridden) {
        QApplication::restoreOverrideCursor();
        cursorOverridden = false;
    }
}

void VexoPixmapRegionSelectorWidgetPrivate::keepInside(QRect &rect) const
{
    if (rect.left() < 0) {
        rect.moveLeft(0);
    }
    if (rect.right() > pixmap.width() - 1) {
        rect.moveRight(pixmap.width() - 1);
    }
    if (rect.top() < 0) {
        rect.moveTop(0);
    }
    if (rect.bottom() > pixmap.height() - 1) {
        rect.moveBottom(pixmap.height() - 1);
    }
}

void VexoPixmapRegionSelectorWidgetPrivate::updatePixmap()
{
    if (pixmap.isNull()) {
        label->setPixmap(pixmap);
        return;
    }
    selectionRect.setWidth(std::min(selectionRect.width(), pixmap.width()));
    selectionRect.setHeight(std::min(selectionRect.height(), pixmap.height()));
    if (linedPixmap.isNull()) {
        linedPixmap = pixmap;
        QPainter painter(&linedPixmap);
        painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
        painter.fillRect(linedPixmap.rect(), QColor(0, 0, 0, 100));
    }
    QPixmap shown = linedPixmap;
    {
        QPainter painter(&shown);
        painter.drawPixmap(selectionRect.topLeft(), pixmap, selectionRect);
    }
    label->setPixmap(shown);
    label->setFixedSize(shown.deviceIndependentSize().toSize());
    QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);

    if (selectionRect == pictureRect()) {
        rubberBand->hide();
    } else {
        rubberBand->setGeometry(selectionRect);
        if (state != None) {
            rubberBand->show();
        }
    }
}

QRect VexoPixmapRegionSelectorWidgetPrivate::calcSelectionRectangle(const QPoint &s, const QPoint &endPoint) const
{
    const int pw = pixmap.width();
    const int ph = pixmap.height();
    QPoint e(std::clamp(endPoint.x(), 0, pw), std::clamp(endPoint.y(), 0, ph));
    int w = std::abs(e.x() - s.x());
    int h = std::abs(e.y() - s.y());
    const double r = forcedAspectRatio;
    if (r > 0) {
        if (h == 0 || r < double(w) / double(h)) {
            h = int(w / r);
        } else {
            w = int(r * h);
        }
    }
    int left = s.x() < e.x() ? s.x() : s.x() - w;
    int top = s.y() < e.y() ? s.y() : s.y() - h;
    int width = w;
    int height = h;
    // Only a forced ratio can push the rectangle out of the clamped bounds; shrink it there, keeping
    // the ratio and the corner the drag started from.
    if (r > 0) {
        if (left < 0) {
            width = left + w;
            height = int(width / r);
            left = 0;
            if (e.y() < s.y()) {
                top = s.y() - height;
            }
        } else if (left + w > pw) {
            width = pw - left;
            height = int(width / r);
            if (e.y() < s.y()) {
                top = s.y() - height;
            }
        }
        if (top < 0) {
            height = top + height;
            top = 0;
            width = int(r * height);
            if (e.x() < s.x()) {
                left = s.x() - width;
            }
        } else if (top + height > ph) {
            height = ph - top;
            width = int(r * height);
            if (e.x() < s.x()) {
                left = s.x() - width;
            }
        }
    }
    return QRect(left, top, width, height);
}

/*!
    \class VexoPixmapRegionSelectorWidget
    Shows a picture, scaled down to fit a maximum size, and lets the user drag out a rectangular
    region of it, optionally with a fixed aspect ratio, move that region and rotate the picture. The
    picture is darkened outside the region. Regions are reported in shown-picture coordinates by
    selectedRegion() and in picture pixels by unzoomedSelectedRegion().

    With the keyboard: the arrow keys move the region, Shift with an arrow key grows or shrinks it,
    Ctrl+A selects the whole picture and the menu key (or Shift+F10) opens the rotation menu.
*/

/*!
    Constructs a selector without a picture.
*/
VexoPixmapRegionSelectorWidget::VexoPixmapRegionSelectorWidget(QWidget *parent)
    : QWidget(parent)
    , d(std::make_unique<VexoPixmapRegionSelectorWidgetPrivate>(this))
{
    auto *hbox = new QHBoxLayout(this);
    hbox->addStretch();
    auto *vbox = new QVBoxLayout;
    hbox->addLayout(vbox);
    vbox->addStretch();
    d->label = new QLabel(this);
    d->label->setObjectName(QStringLiteral("pixmapLabel"));
    d->label->setAttribute(Qt::WA_NoSystemBackground, true);
    d->label->installEventFilter(this);
    vbox->addWidget(d->label);
    vbox->addStretch();
    hbox->addStretch();

    d->rubberBand = new QRubberBand(QRubberBand::Rectangle, d->label);
    d->rubberBand->hide();
    setFocusPolicy(Qt::StrongFocus);
}

/*!
    Destroys the selector, giving back the cursor if a drag was in progress.
*/
VexoPixmapRegionSelectorWidget::~VexoPixmapRegionSelectorWidget()
{
    VexoPrivate::deleteChildren(this);
    d->restoreOverrideCursor();
}

/*!
    \enum VexoPixmapRegionSelectorWidget::RotateDirection
    How far rotate() turns the picture, clockwise.
    \value Rotate90 A quarter turn clockwise.
    \value Rotate180 A half turn.
    \value Rotate270 Three quarter turns clockwise, that is a quarter turn counterclockwise.
*/

/*!
    \property VexoPixmapRegionSelectorWidget::pixmap
    The picture to select from, unzoomed and as rotated by the user. A null pixmap by default;
    setPixmap() and every rotation notify pixmapChanged().
*/

/*!
    \fn void VexoPixmapRegionSelectorWidget::pixmapChanged()
    Emitted when the picture is set or rotated.
*/

/*!
    \fn void VexoPixmapRegionSelectorWidget::pixmapRotated()
    Emitted after a rotation, right after pixmapChanged().
*/

/*!
    Sets the picture to select from (kept unzoomed), shows it and selects it whole. Call
    setMaximumWidgetSize() afterwards to scale a large picture down.
*/
void VexoPixmapRegionSelectorWidget::setPixmap(const QPixmap &pixmap)
{
    d->pixmap = pixmap;
    d->unzoomedPixmap = pixmap;
    d->zoomFactor = 1.0;
    d->linedPixmap = QPixmap();
    d->label->setPixmap(pixmap);
    resetSelection();
    Q_EMIT pixmapChanged();
}

/*!
    Returns the picture, unzoomed and as rotated by the user.
*/
QPixmap VexoPixmapRegionSelectorWidget::pixmap() const
{
    return d->unzoomedPixmap;
}

/*!
    Selects the whole shown picture.
*/
void VexoPixmapRegionSelectorWidget::resetSelection()
{
    d->selectionRect = d->pictureRect();
    d->rubberBand->hide();
    d->updatePixmap();
}

/*!
    Selects \a rect, in shown-picture coordinates; an invalid rectangle selects the whole picture.
*/
void VexoPixmapRegionSelectorWidget::setSelectedRegion(const QRect &rect)
{
    if (!rect.isValid()) {
        resetSelection();
        return;
    }
    d->selectionRect = rect;
    d->updatePixmap();
}

/*!
    Returns the selection in shown-picture coordinates.
*/
QRect VexoPixmapRegionSelectorWidget::selectedRegion() const
{
    return d->selectionRect;
}

/*!
    Returns the selection in picture pixels: the shown selection divided by the zoom factor,
    truncated.
*/
QRect VexoPixmapRegionSelectorWidget::unzoomedSelectedRegion() const
{
    const double z = d->zoomFactor;
    return QRect(int(d->selectionRect.left() / z), int(d->selectionRect.top() / z),
                 int(d->selectionRect.width() / z), int(d->selectionRect.height() / z));
}

/*!
    Returns the selected part of the unzoomed picture; a null image without a picture.
*/
QImage VexoPixmapRegionSelectorWidget::selectedImage() const
{
    if (d->unzoomedPixmap.isNull()) {
        return QImage();
    }
    return d->unzoomedPixmap.toImage().copy(unzoomedSelectedRegion());
}

/*!
    Forces the aspect ratio \a width : \a height on selections the user drags. A height or width of
    0 or below means a free ratio, as setFreeSelectionAspectRatio() does.
*/
void VexoPixmapRegionSelectorWidget::setSelectionAspectRatio(int width, int height)
{
    if (width <= 0 || height <= 0) {
        d->forcedAspectRatio = 0;
        return;
    }
    d->forcedAspectRatio = double(width) / double(height);
}

/*!
    Lets the user drag selections of any shape (the default).
*/
void VexoPixmapRegionSelectorWidget::setFreeSelectionAspectRatio()
{
    d->forcedAspectRatio = 0;
}

/*!
    Limits the shown picture to \a width × \a height pixels: a larger picture is shown scaled down,
    keeping its aspect ratio, and the selection scales with it; a picture that fits is shown at its
    own size again (zoom 1).
*/
void VexoPixmapRegionSelectorWidget::setMaximumWidgetSize(int width, int height)
{
    d->maxWidth = width;
    d->maxHeight = height;
    if (d->selectionRect == d->pictureRect()) {
        d->selectionRect = QRect();
    }
    d->pixmap = d->unzoomedPixmap;
    const double oldZoom = d->zoomFactor;
    double newZoom = 1.0;
    if (!d->pixmap.isNull() && (d->pixmap.width() > width || d->pixmap.height() > height)) {
        d->pixmap = QPixmap::fromImage(
            d->unzoomedPixmap.toImage().scaled(width, height, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        newZoom = double(d->pixmap.width()) / double(d->unzoomedPixmap.width());
    }
    d->zoomFactor = newZoom;
    if (d->selectionRect.isValid() && newZoom != oldZoom) {
        const double f = newZoom / oldZoom;
        d->selectionRect = QRect(int(d->selectionRect.left() * f), int(d->selectionRect.top() * f),
                                 int(d->selectionRect.width() * f), int(d->selectionRect.height() * f));
    }
    if (!d->selectionRect.isValid()) {
        d->selectionRect = d->pictureRect();
    }
    d->linedPixmap = QPixmap();
    d->updatePixmap();
    resize(d->label->width(), d->label->height());
}

/*!
    Rotates the picture by 90, 180 or 270 degrees clockwise. A free selection (or a square one) turns
    with the picture; other forced ratios, and a turn by 180 degrees, select the whole picture again.
    With a maximum size set, the turned picture is fitted to it anew. Emits pixmapChanged() and
    pixmapRotated().
*/
void VexoPixmapRegionSelectorWidget::rotate(RotateDirection direction)
{
    int angle = 0;
    switch (direction) {
    case Rotate90:
        angle = 90;
        break;
    case Rotate180:
        angle = 180;
        break;
    case Rotate270:
        angle = 270;
        break;
    default:
        return;
    }
    const int w = d->pixmap.width();
    const int h = d->pixmap.height();
    QTransform transform;
    transform.rotate(angle);
    d->unzoomedPixmap = d->unzoomedPixmap.transformed(transform, Qt::FastTransformation);
    d->pixmap = d->pixmap.transformed(transform, Qt::FastTransformation);
    d->linedPixmap = QPixmap();
    if (d->forcedAspectRatio > 0 && d->forcedAspectRatio != 1) {
        resetSelection();
    } else {
        const QRect s = d->selectionRect;
        if (angle == 90) {
            d->selectionRect.setCoords(h - s.bottom() - 1, s.left(), h - s.top() - 1, s.right());
            d->updatePixmap();
        } else if (angle == 270) {
            d->selectionRect.setCoords(s.top(), w - s.right() - 1, s.bottom(), w - s.left() - 1);
            d->updatePixmap();
        } else {
            resetSelection();
        }
    }
    // The turned picture may fit the maximum size differently: scaled further, or not at all any more.
    if (d->maxWidth > 0 && d->maxHeight > 0) {
        setMaximumWidgetSize(d->maxWidth, d->maxHeight);
    }
    Q_EMIT pixmapChanged();
    Q_EMIT pixmapRotated();
}

/*!
    Rotates the picture by 90 degrees clockwise.
*/
void VexoPixmapRegionSelectorWidget::rotateClockwise()
{
    rotate(Rotate90);
}

/*!
    Rotates the picture by 90 degrees counterclockwise.
*/
void VexoPixmapRegionSelectorWidget::rotateCounterclockwise()
{
    rotate(Rotate270);
}

/*!
    Returns a new menu (a child of the selector, object name "PixmapRegionSelectorPopup") with the
    rotation actions; the caller deletes it. Subclasses may add their own actions.
*/
QMenu *VexoPixmapRegionSelectorWidget::createPopupMenu()
{
    auto *popup = new QMenu(this);
    popup->setObjectName(QStringLiteral("PixmapRegionSelectorPopup"));
    popup->addSection(tr("Image Operations", "@title:menu"));
    popup->addAction(QIcon::fromTheme(QStringLiteral("object-rotate-right")),
                     tr("&Rotate Clockwise", "@action:inmenu"), this,
                     &VexoPixmapRegionSelectorWidget::rotateClockwise);
    popup->addAction(QIcon::fromTheme(QStringLiteral("object-rotate-left")),
                     tr("Rotate &Counterclockwise", "@action:inmenu"), this,
                     &VexoPixmapRegionSelectorWidget::rotateCounterclockwise);
    return popup;
}

/*!
    Handles the mouse on the picture: a right click opens the menu, a drag outside the selection
    selects anew, a drag inside moves it, and a click without a drag selects the whole picture.
*/
bool VexoPixmapRegionSelectorWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != d->label) {
        return QWidget::eventFilter(watched, event);
    }
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto *mouseEvent = static_cast<QMouseEvent *>(event);
        if (mouseEvent->button() == Qt::RightButton) {
            QPointer<QMenu> popup = createPopupMenu();
            popup->exec(mouseEvent->globalPosition().toPoint());
            delete popup;
            return true;
        }
        const QPoint pos = mouseEvent->position().toPoint();
        if (d->selectionRect.contains(pos) && d->selectionRect != d->pictureRect()) {
            d->state = VexoPixmapRegionSelectorWidgetPrivate::Moving;
            d->setOverrideCursor(Qt::SizeAllCursor);
            d->rubberBand->show();
        } else {
            d->state = VexoPixmapRegionSelectorWidgetPrivate::Resizing;
            d->setOverrideCursor(Qt::CrossCursor);
        }
        d->tempFirstClick = pos;
        return true;
    }
    case QEvent::MouseMove: {
        auto *mouseEvent = static_cast<QMouseEvent *>(event);
        const QPoint p = mouseEvent->position().toPoint();
        if (d->state == VexoPixmapRegionSelectorWidgetPrivate::Resizing) {
            d->selectionRect = d->calcSelectionRectangle(d->tempFirstClick, p);
        } else if (d->state == VexoPixmapRegionSelectorWidgetPrivate::Moving) {
            const int pw = d->pixmap.width();
            const int ph = d->pixmap.height();
            if (p.x() < 0) {
                d->selectionRect.moveLeft(0);
            } else if (p.x() > pw) {
                d->selectionRect.moveRight(pw - 1);
            }
            if (p.y() < 0) {
                d->selectionRect.moveTop(0);
            } else if (p.y() > ph) {
                d->selectionRect.moveBottom(ph - 1);
            }
            if (p.x() >= 0 && p.x() <= pw && p.y() >= 0 && p.y() <= ph) {
                d->selectionRect.translate(p - d->tempFirstClick);
                d->keepInside(d->selectionRect);
                d->tempFirstClick = p;
            }
        } else {
            return true;
        }
        d->updatePixmap();
        return true;
    }
    case QEvent::MouseButtonRelease: {
        auto *mouseEvent = static_cast<QMouseEvent *>(event);
        if (d->state == VexoPixmapRegionSelectorWidgetPrivate::Resizing
            && mouseEvent->position().toPoint() == d->tempFirstClick) {
            resetSelection();
        }
        d->state = VexoPixmapRegionSelectorWidgetPrivate::None;
        d->restoreOverrideCursor();
        d->rubberBand->hide();
        return true;
    }
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

/*!
    The keyboard's way to what the mouse does: arrows move the selection by a pixel (by ten with
    Ctrl), Shift+arrows change its size, Ctrl+A selects the whole picture, the menu key or Shift+F10
    opens the rotation menu. Other keys are passed on, so Escape still closes a dialog.
*/
void VexoPixmapRegionSelectorWidget::keyPressEvent(QKeyEvent *event)
{
    if (d->pixmap.isNull()) {
        QWidget::keyPressEvent(event);
        return;
    }
    if (event->key() == Qt::Key_Menu || (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier)) {
        QMenu *popup = createPopupMenu();
        popup->exec(d->label->mapToGlobal(d->selectionRect.center()));
        delete popup;
        return;
    }
    if (event->matches(QKeySequence::SelectAll)) {
        resetSelection();
        return;
    }
    QPoint step;
    switch (event->key()) {
    case Qt::Key_Left:
        step = QPoint(-1, 0);
        break;
    case Qt::Key_Right:
        step = QPoint(1, 0);
        break;
    case Qt::Key_Up:
        step = QPoint(0, -1);
        break;
    case Qt::Key_Down:
        step = QPoint(0, 1);
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    if (event->modifiers() & Qt::ControlModifier) {
        step *= 10;
    }
    QRect rect = d->selectionRect;
    if (event->modifiers() & Qt::ShiftModifier) {
        rect.setSize((rect.size() + QSize(step.x(), step.y())).expandedTo(QSize(1, 1)).boundedTo(d->pixmap.size()));
        if (d->forcedAspectRatio > 0) {
            rect.setHeight(std::max(1, int(rect.width() / d->forcedAspectRatio)));
        }
        if (rect.height() > d->pixmap.height()) {
            rect.setHeight(d->pixmap.height());
            if (d->forcedAspectRatio > 0) {
                rect.setWidth(int(rect.height() * d->forcedAspectRatio));
            }
        }
    } else {
        rect.translate(step);
    }
    d->keepInside(rect);
    d->selectionRect = rect;
    d->updatePixmap();
}
