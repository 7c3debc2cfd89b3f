/*
 * Declares a ruler widget on top of QAbstractSlider, which supplies range, value and orientation
 * with their signals. Mark distances, visibility flags, end label, length and offset are set
 * through paired setters and getters, most of them exposed as properties too. The state added here
 * sits behind a pointer to a forward-declared record, so its layout can change without recompiling
 * users of this header.
 */
#ifndef VEXORULER_H
#define VEXORULER_H

#include "vexowidgets_export.h"

#include <QAbstractSlider>

#include <memory>

class VexoRulerPrivate;

/* No property declared here names a NOTIFY signal, so an observer has to read them again to see a
   change. */
class VEXOWIDGETS_EXPORT VexoRuler : public QAbstractSlider
{
    Q_OBJECT
    Q_PROPERTY(bool showTinyMarks READ showTinyMarks WRITE setShowTinyMarks)
    Q_PROPERTY(bool showLittleMarks READ showLittleMarks WRITE setShowLittleMarks)
    Q_PROPERTY(bool showMediumMarks READ showMediumMarks WRITE setShowMediumMarks)
    Q_PROPERTY(bool showBigMarks READ showBigMarks WRITE setShowBigMarks)
    Q_PROPERTY(bool showPointer READ showPointer WRITE setShowPointer)
    Q_PROPERTY(bool showEndLabel READ showEndLabel WRITE setShowEndLabel)
    Q_PROPERTY(int tinyMarkDistance READ tinyMarkDistance WRITE setTinyMarkDistance)
    Q_PROPERTY(int littleMarkDistance READ littleMarkDistance WRITE setLittleMarkDistance)
    Q_PROPERTY(int mediumMarkDistance READ mediumMarkDistance WRITE setMediumMarkDistance)
    Q_PROPERTY(int bigMarkDistance READ bigMarkDistance WRITE setBigMarkDistance)
    Q_PROPERTY(double pixelPerMark READ pixelPerMark WRITE setPixelPerMark)
    Q_PROPERTY(bool lengthFixed READ lengthFixed WRITE setLengthFixed)
    Q_PROPERTY(QString endLabel READ endLabel WRITE setEndLabel)
    Q_PROPERTY(int length READ length WRITE setLength)
    Q_PROPERTY(int offset READ offset)
    Q_PROPERTY(int endOffset READ endOffset)

public:
    enum MetricStyle {
        Custom = 0,
        Pixel = 1,
        Inch = 2,
        Millimetres = 3,
        Centimetres = 4,
        Metres = 5,
    };
    Q_ENUM(MetricStyle)

    explicit VexoRuler(QWidget *parent = nullptr);
    /* The type of the second argument picks the overload: VexoRuler(Qt::Vertical, nullptr) lands
       here, while a literal 0 is an exact match for int and selects the widget width instead. */
    explicit VexoRuler(Qt::Orientation orient, QWidget *parent = nullptr, Qt::WindowFlags f = Qt::WindowFlags());
    VexoRuler(Qt::Orientation orient, int widgetWidth, QWidget *parent = nullptr,
              Qt::WindowFlags f = Qt::WindowFlags());
    /* Defined out of line because unique_ptr can delete the record only where VexoRulerPrivate is
       a complete type. */
    ~VexoRuler() override;

    void setTinyMarkDistance(int distance);
    int tinyMarkDistance() const;
    void setLittleMarkDistance(int distance);
    int littleMarkDistance() const;
    void setMediumMarkDistance(int distance);
    int mediumMarkDistance() const;
    void setBigMarkDistance(int distance);
    int bigMarkDistance() const;

    void setShowTinyMarks(bool show);
    bool showTinyMarks() const;
    void setShowLittleMarks(bool show);
    bool showLittleMarks() const;
    void setShowMediumMarks(bool show);
    bool showMediumMarks() const;
    void setShowBigMarks(bool show);
    bool showBigMarks() const;
    /* Has no matching property, so setProperty("showEndMarks", ...) would only create a dynamic
       property and not reach this setter. */
    void setShowEndMarks(bool show);
    bool showEndMarks() const;
    void setShowPointer(bool show);
    bool showPointer() const;
    void setShowEndLabel(bool show);
    bool showEndLabel() const;

    void setEndLabel(const QString &label);
    QString endLabel() const;
    void setRulerMetricStyle(MetricStyle style);
    void setPixelPerMark(double rate);
    double pixelPerMark() const;

    void setLength(int length);
    int length() const;
    void setLengthFixed(bool fix);
    bool lengthFixed() const;
    int endOffset() const;

    /* The offset property is read-only: setProperty() cannot change it, so code has to call this
       method. */
    void setOffset(int offset);
    int offset() const;
    void slideUp(int count = 1);
    void slideDown(int count = 1);

public Q_SLOTS:
    void slotNewValue(int value);
    void slotNewOffset(int offset);
    void slotEndOffset(int offset);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Q_DISABLE_COPY(VexoRuler)
    std::unique_ptr<VexoRulerPrivate> const d;
};

#endif
