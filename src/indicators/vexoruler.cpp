#include "vexoruler.h"

#include "vexolifetime_p.h"

#include <QFontMetrics>
#include <QPolygon>
#include <QStylePainter>

#include <algorithm>

class VexoRulerPrivate
{
public:
    int endOffsetLength = 0;
    int endLabelWidth = 0;
    Qt::Orientation direction = Qt::Horizontal;
    int tinyMarkDistance = 1;
    int littleMarkDistance = 5;
    int mediumMarkDistance = 10;
    int bigMarkDistance = 50;
    int offset = -20;
    bool showTinyMarks = false;
    bool showLittleMarks = true;
    bool showMediumMarks = true;
    bool showBigMarks = true;
    bool showEndMarks = true;
    bool showPointer = true;
    bool showEndLabel = true;
    bool lengthFixed = true;
    double pixelsPerMark = 10.0;
    QString endLabel;
};

namespace
{
// Sets field to value and repaints the marks, unless it holds the value already.
template<typename T>
void store(VexoRuler *ruler, T &field, T value)
{
    if (field == value) {
        return;
    }
    field = value;
    ruler->update(ruler->contentsRect());
}

QRect pointerRect(Qt::Orientation direction, int value)
{
    return direction == Qt::Horizontal ? QRect(value - 5, 10, 11, 6) : QRect(10, value - 5, 6, 11);
}
}

/*!
    \class VexoRuler
    \brief A horizontal or vertical ruler strip with tick marks, end marks, a unit label and a pointer.

    The slider value is the pointer's position in pixels; minimum and maximum bound the drawn range.
    Marks come in four sizes whose distances count marks of pixelPerMark() pixels each. A view
    scrolls the ruler by connecting its scroll offset to slotNewOffset() and the pointer to
    slotNewValue(). Marks, labels and pointer are drawn in the palette's colours. Being a slider, the
    ruler moves its pointer with the keyboard when it has focus.
*/

/*!
    \enum VexoRuler::MetricStyle
    A preset of mark distances, pixels per mark and end label for setRulerMetricStyle().
    \value Custom no preset: the current settings stay
    \value Pixel a little mark per 10 pixels, labelled "pixel"
    \value Inch a tiny mark per 9 pixels, a big mark per 8 of them, labelled "inch"
    \value Millimetres a little mark per 3 pixels, labelled "mm"
    \value Centimetres a little mark per 3 pixels, labelled "cm"
    \value Metres a little mark per 3 pixels, labelled "m"
*/

/*!
    \property VexoRuler::showTinyMarks
    Whether the tiny marks (every tinyMarkDistance marks) are drawn; false by default. No signal
    notifies a change.
*/

/*!
    \property VexoRuler::showLittleMarks
    Whether the little marks (every littleMarkDistance marks) are drawn; true by default. No signal
    notifies a change.
*/

/*!
    \property VexoRuler::showMediumMarks
    Whether the medium marks (every mediumMarkDistance marks) are drawn; true by default. No signal
    notifies a change.
*/

/*!
    \property VexoRuler::showBigMarks
    Whether the big marks (every bigMarkDistance marks) are drawn; true by default. No signal
    notifies a change.
*/

/*!
    \property VexoRuler::showPointer
    Whether the pointer at the slider value is drawn; true by default. No signal notifies a change.
*/

/*!
    \property VexoRuler::showEndLabel
    Whether the endLabel naming the unit is drawn; true by default. No signal notifies a change.
*/

/*!
    \property VexoRuler::tinyMarkDistance
    How many marks of pixelPerMark pixels lie between two tiny marks; 1 by default, 0 or less draws
    none. No signal notifies a change.
*/

/*!
    \property VexoRuler::littleMarkDistance
    How many marks of pixelPerMark pixels lie between two little marks; 5 by default, 0 or less draws
    none. No signal notifies a change.
*/

/*!
    \property VexoRuler::mediumMarkDistance
    How many marks of pixelPerMark pixels lie between two medium marks; 10 by default, 0 or less
    draws none. No signal notifies a change.
*/

/*!
    \property VexoRuler::bigMarkDistance
    How many marks of pixelPerMark pixels lie between two big marks; 50 by default, 0 or less draws
    none. No signal notifies a change.
*/

/*!
    \property VexoRuler::pixelPerMark
    The pixels one mark spans, the unit of the mark distances; 10 by default, 0 or less draws no
    marks. No signal notifies a change.
*/

/*!
    \property VexoRuler::lengthFixed
    Whether the ruler keeps its length (true, the default) or its endOffset when the widget is
    resized. No signal notifies a change.
*/

/*!
    \property VexoRuler::endLabel
    The text that names the unit, drawn near the start of the ruler (rotated to read upwards on a
    vertical ruler); empty by default. setRulerMetricStyle() sets it too. No signal notifies a change.
*/

/*!
    \property VexoRuler::length
    The ruler's length in pixels, 0 by default. With lengthFixed off it is worked out from the
    widget's width and endOffset. No signal notifies a change.
*/

/*!
    \property VexoRuler::offset
    The scroll offset of the marks in pixels, read only here (setOffset(), slideUp(), slideDown() and
    slotNewOffset() change it); -20 by default, so the marks start 20 pixels in. No signal notifies a
    change.
*/

/*!
    \property VexoRuler::endOffset
    The distance in pixels from the ruler's end to the widget's end, read only; it follows from
    length and the widget's width. No signal notifies a change.
*/

/*!
    Creates a horizontal ruler 20 pixels high, as a child of \a parent.
*/
VexoRuler::VexoRuler(QWidget *parent)
    : VexoRuler(Qt::Horizontal, 20, parent)
{
}

/*!
    Creates a ruler of orientation \a orient, 20 pixels thick, with the window flags \a f, as a child
    of \a parent.
*/
VexoRuler::VexoRuler(Qt::Orientation orient, QWidget *parent, Qt::WindowFlags f)
    : VexoRuler(orient, 20, parent, f)
{
}

/*!
    Creates a ruler of orientation \a orient, \a widgetWidth pixels thick, with the window flags \a f,
    as a child of \a parent. The range is 0 to 100, the page step 10, the value 0, and the marks
    start 20 pixels in from the start edge (offset -20).
*/
VexoRuler::VexoRuler(Qt::Orientation orient, int widgetWidth, QWidget *parent, Qt::WindowFlags f)
    : QAbstractSlider(parent)
    , d(std::make_unique<VexoRulerPrivate>())
{
    if (f) {
        setWindowFlags(f);
    }
    d->direction = orient;
    setOrientation(orient);
    setRange(0, 100);
    setPageStep(10);
    setValue(0);
    if (orient == Qt::Horizontal) {
        setFixedHeight(widgetWidth);
    } else {
        setFixedWidth(widgetWidth);
    }
}

/*!
    Destroys the ruler.
*/
VexoRuler::~VexoRuler()
{
    VexoPrivate::deleteChildren(this);
}

/*!
    Sets the distance of tiny marks, in marks, to \a distance; 0 or less draws no tiny marks.
*/
void VexoRuler::setTinyMarkDistance(int distance)
{
    store(this, d->tinyMarkDistance, distance);
}

/*!
    The distance of tiny marks in marks; 1 by default.
*/
int VexoRuler::tinyMarkDistance() const
{
    return d->tinyMarkDistance;
}

/*!
    Sets the distance of little marks, in marks, to \a distance; 0 or less draws no little marks.
*/
void VexoRuler::setLittleMarkDistance(int distance)
{
    store(this, d->littleMarkDistance, distance);
}

/*!
    The distance of little marks in marks; 5 by default.
*/
int VexoRuler::littleMarkDistance() const
{
    return d->littleMarkDistance;
}

/*!
    Sets the distance of medium marks, in marks, to \a distance; 0 or less draws no medium marks.
*/
void VexoRuler::setMediumMarkDistance(int distance)
{
    store(this, d->mediumMarkDistance, distance);
}

/*!
    The distance of medium marks in marks; 10 by default.
*/
int VexoRuler::mediumMarkDistance() const
{
    return d->mediumMarkDistance;
}

/*!
    Sets the distance of big marks, in marks, to \a distance; 0 or less draws no big marks.
*/
void VexoRuler::setBigMarkDistance(int distance)
{
    store(this, d->bigMarkDistance, distance);
}

/*!
    The distance of big marks in marks; 50 by default.
*/
int VexoRuler::bigMarkDistance() const
{
    return d->bigMarkDistance;
}

/*!
    Shows or hides the tiny marks; hidden by default.
*/
void VexoRuler::setShowTinyMarks(bool show)
{
    store(this, d->showTinyMarks, show);
}

/*!
    Whether tiny marks are shown; false by default.
*/
bool VexoRuler::showTinyMarks() const
{
    return d->showTinyMarks;
}

/*!
    Shows or hides the little marks; shown by default.
*/
void VexoRuler::setShowLittleMarks(bool show)
{
    store(this, d->showLittleMarks, show);
}

/*!
    Whether little marks are shown; true by default.
*/
bool VexoRuler::showLittleMarks() const
{
    return d->showLittleMarks;
}

/*!
    Shows or hides the medium marks; shown by default.
*/
void VexoRuler::setShowMediumMarks(bool show)
{
    store(this, d->showMediumMarks, show);
}

/*!
    Whether medium marks are shown; true by default.
*/
bool VexoRuler::showMediumMarks() const
{
    return d->showMediumMarks;
}

/*!
    Shows or hides the big marks; shown by default.
*/
void VexoRuler::setShowBigMarks(bool show)
{
    store(this, d->showBigMarks, show);
}

/*!
    Whether big marks are shown; true by default.
*/
bool VexoRuler::showBigMarks() const
{
    return d->showBigMarks;
}

/*!
    Shows or hides the two end marks; shown by default.
*/
void VexoRuler::setShowEndMarks(bool show)
{
    store(this, d->showEndMarks, show);
}

/*!
    Whether the end marks are shown; true by default.
*/
bool VexoRuler::showEndMarks() const
{
    return d->showEndMarks;
}

/*!
    Shows or hides the pointer; shown by default.
*/
void VexoRuler::setShowPointer(bool show)
{
    store(this, d->showPointer, show);
}

/*!
    Whether the pointer is shown; true by default.
*/
bool VexoRuler::showPointer() const
{
    return d->showPointer;
}

/*!
    Shows or hides the end label; shown by default.
*/
void VexoRuler::setShowEndLabel(bool show)
{
    store(this, d->showEndLabel, show);
}

/*!
    Whether the end label is shown; true by default.
*/
bool VexoRuler::showEndLabel() const
{
    return d->showEndLabel;
}

/*!
    Sets the label that names the unit to \a label; a vertical ruler draws it rotated, reading upwards.
*/
void VexoRuler::setEndLabel(const QString &label)
{
    d->endLabel = label;
    if (d->direction == Qt::Vertical) {
        QFont small = font();
        small.setPointSize(8);
        d->endLabelWidth = QFontMetrics(small).horizontalAdvance(label);
    }
    update(contentsRect());
}

/*!
    The label that names the unit; empty by default.
*/
QString VexoRuler::endLabel() const
{
    return d->endLabel;
}

/*!
    Sets the mark distances, pixels per mark and end label for \a style: \c Pixel (a mark per 10
    pixels, "pixel"), \c Inch (a tiny mark per 9 pixels, big marks per inch, "inch"), \c Millimetres,
    \c Centimetres and \c Metres (3 pixels a mark, "mm", "cm", "m"). \c Custom and unknown values
    change nothing. The unit names are symbols and stay untranslated.
*/
void VexoRuler::setRulerMetricStyle(MetricStyle style)
{
    QString label;
    switch (style) {
    case Pixel:
        setLittleMarkDistance(1);
        setMediumMarkDistance(5);
        setBigMarkDistance(10);
        setShowTinyMarks(false);
        setPixelPerMark(10.0);
        label = QStringLiteral("pixel");
        break;
    case Inch:
        setTinyMarkDistance(1);
        setLittleMarkDistance(2);
        setMediumMarkDistance(4);
        setBigMarkDistance(8);
        setShowTinyMarks(true);
        setPixelPerMark(9.0);
        label = QStringLiteral("inch");
        break;
    case Millimetres:
    case Centimetres:
    case Metres:
        setLittleMarkDistance(1);
        setMediumMarkDistance(5);
        setBigMarkDistance(10);
        setShowTinyMarks(false);
        setPixelPerMark(3.0);
        label = style == Millimetres ? QStringLiteral("mm") : style == Centimetres ? QStringLiteral("cm") : QStringLiteral("m");
        break;
    default:
        return;
    }
    setShowLittleMarks(true);
    setShowMediumMarks(true);
    setShowBigMarks(true);
    setShowEndMarks(true);
    setEndLabel(label);
}

/*!
    Sets the pixels of one mark to \a rate and repaints; 0 or less draws no marks.
*/
void VexoRuler::setPixelPerMark(double rate)
{
    d->pixelsPerMark = rate;
    update(contentsRect());
}

/*!
    The pixels of one mark; 10 by default.
*/
double VexoRuler::pixelPerMark() const
{
    return d->pixelsPerMark;
}

/*!
    Sets the ruler's length to \a length pixels. With the length fixed it is stored as such; otherwise
    the ruler stores the distance from its end to the widget's end instead, so it grows with the
    widget.
*/
void VexoRuler::setLength(int length)
{
    const int stored = d->lengthFixed ? length : width() - length;
    if (stored != d->endOffsetLength) {
        d->endOffsetLength = stored;
        update(contentsRect());
    }
}

/*!
    The ruler's length in pixels.
*/
int VexoRuler::length() const
{
    return d->lengthFixed ? d->endOffsetLength : width() - d->endOffsetLength;
}

/*!
    Keeps the length (\a fix true, the default) or the end offset when the widget is resized.
*/
void VexoRuler::setLengthFixed(bool fix)
{
    d->lengthFixed = fix;
}

/*!
    Whether the length stays when the widget is resized; true by default.
*/
bool VexoRuler::lengthFixed() const
{
    return d->lengthFixed;
}

/*!
    The distance in pixels from the ruler's end to the widget's end.
*/
int VexoRuler::endOffset() const
{
    return d->lengthFixed ? width() - d->endOffsetLength : d->endOffsetLength;
}

/*!
    Scrolls the marks to \a offset pixels and repaints.
*/
void VexoRuler::setOffset(int offset)
{
    if (d->offset == offset) {
        return;
    }
    d->offset = offset;
    update(contentsRect());
}

/*!
    The scroll offset in pixels; -20 by default, so the marks start 20 pixels in.
*/
int VexoRuler::offset() const
{
    return d->offset;
}

/*!
    Scrolls the marks by \a count pixels towards the end; 0 does nothing.
*/
void VexoRuler::slideUp(int count)
{
    if (count) {
        d->offset += count;
        update(contentsRect());
    }
}

/*!
    Scrolls the marks by \a count pixels towards the start; 0 does nothing.
*/
void VexoRuler::slideDown(int count)
{
    if (count) {
        d->offset -= count;
        update(contentsRect());
    }
}

/*!
    Moves the pointer to \a value, bounded by the slider's range, and repaints only around the old
    and the new pointer.
*/
void VexoRuler::slotNewValue(int value)
{
    const int oldValue = this->value();
    if (value == oldValue) {
        return;
    }
    setValue(value);
    if (this->value() != oldValue) {
        repaint(pointerRect(d->direction, oldValue).united(pointerRect(d->direction, this->value())));
    }
}

/*!
    Scrolls the marks to \a offset pixels and repaints at once.
*/
void VexoRuler::slotNewOffset(int offset)
{
    if (d->offset != offset) {
        d->offset = offset;
        repaint(contentsRect());
    }
}

/*!
    Sets the end offset to \a offset pixels and repaints at once.
*/
void VexoRuler::slotEndOffset(int offset)
{
    const int stored = d->lengthFixed ? width() - offset : offset;
    if (d->endOffsetLength != stored) {
        d->endOffsetLength = stored;
        repaint(contentsRect());
    }
}

/*!
    Paints end label, marks, end marks and pointer in the palette's text colour.
*/
void VexoRuler::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setPen(palette().color(QPalette::WindowText));
    const bool horizontal = d->direction == Qt::Horizontal;

    const int min = minimum();
    const int endDistance = !d->lengthFixed ? d->endOffsetLength
                                            : (horizontal ? height() : width()) - d->endOffsetLength;
    const int max = maximum() + d->offset - endDistance;
    const double start = min - d->offset;
    const double end = max - d->offset;
    const int labelPosition = int(std::max<double>(min, start));

    QFont small = painter.font();
    small.setPointSize(8);
    painter.setFont(small);

    if (d->showEndLabel) {
        if (horizontal) {
            painter.translate(labelPosition, 0);
        } else {
            painter.rotate(-90);
            painter.translate(-8 - labelPosition - d->endLabelWidth, 0);
        }
        painter.drawText(4, 10, d->endLabel);
        painter.resetTransform();
    }

    const auto marks = [&](bool show, int distance, int from) {
        const double step = d->pixelsPerMark * distance;
        // A step of 0 or less would never reach the end.
        if (!show || step <= 0 || !(start < end)) {
            return;
        }
        for (double t = start; t < end; t += step) {
            const int at = int(t);
            if (horizontal) {
                painter.drawLine(at, from, at, 17);
            } else {
                painter.drawLine(from, at, 17, at);
            }
        }
    };
    marks(d->showTinyMarks, d->tinyMarkDistance, 16);
    marks(d->showLittleMarks, d->littleMarkDistance, 14);
    marks(d->showMediumMarks, d->mediumMarkDistance, 10);
    marks(d->showBigMarks, d->bigMarkDistance, 7);

    if (d->showEndMarks) {
        const int first = min - d->offset;
        const int last = max - d->offset;
        if (horizontal) {
            painter.drawLine(first, 3, first, 17);
            painter.drawLine(last, 3, last, 17);
        } else {
            painter.drawLine(3, first, 17, first);
            painter.drawLine(3, last, 17, last);
        }
    }

    if (d->showPointer) {
        const int v = value();
        const QPolygon triangle = horizontal ? QPolygon({QPoint(v - 5, 10), QPoint(v + 5, 10), QPoint(v, 15)})
                                             : QPolygon({QPoint(10, v - 5), QPoint(10, v + 5), QPoint(15, v)});
        painter.setBrush(painter.background().color());
        painter.drawPolygon(triangle, Qt::OddEvenFill);
    }
}
