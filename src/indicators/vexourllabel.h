/*
 * Declares a label that carries a URL and a tip text, with switches for tips, cursor, glow and
 * float that can also be set as Qt properties. Hovering and clicks are announced by signals
 * without arguments, so a slot that needs the address reads url() from the label that sent the
 * signal. The state sits behind d, which keeps it out of the exported class.
 */
#ifndef VEXOURLLABEL_H
#define VEXOURLLABEL_H

#include "vexowidgets_export.h"

#include <QLabel>

#include <memory>

class VexoUrlLabelPrivate;

class VEXOWIDGETS_EXPORT VexoUrlLabel : public QLabel
{
    Q_OBJECT
    Q_PROPERTY(QString url READ url WRITE setUrl)
    Q_PROPERTY(QString tipText READ tipText WRITE setTipText)
    Q_PROPERTY(QPixmap alternatePixmap READ alternatePixmapValue WRITE setAlternatePixmap)
    Q_PROPERTY(bool glowEnabled READ isGlowEnabled WRITE setGlowEnabled)
    Q_PROPERTY(bool floatEnabled READ isFloatEnabled WRITE setFloatEnabled)
    Q_PROPERTY(bool useTips READ useTips WRITE setUseTips)
    Q_PROPERTY(bool useCursor READ useCursor WRITE setUseCursor)

public:
    explicit VexoUrlLabel(QWidget *parent = nullptr);
    explicit VexoUrlLabel(const QString &url, const QString &text = QString(), QWidget *parent = nullptr);
    /* Has to be defined where VexoUrlLabelPrivate is complete, since d deletes its object through
       unique_ptr. */
    ~VexoUrlLabel() override;

    QString url() const;
    QString tipText() const;
    bool useTips() const;
    bool useCursor() const;
    bool isGlowEnabled() const;
    bool isFloatEnabled() const;
    const QPixmap *alternatePixmap() const;

public Q_SLOTS:
    void setUnderline(bool on = true);
    void setUrl(const QString &url);
    /* Hides QWidget::setFont(), which is not virtual, so a call through a QLabel or QWidget
       pointer does not reach this slot. */
    void setFont(const QFont &font);
    void setUseTips(bool on = true);
    void setTipText(const QString &tip);
    void setHighlightedColor(const QColor &highcolor);
    void setHighlightedColor(const QString &highcolor);
    void setSelectedColor(const QColor &color);
    void setSelectedColor(const QString &color);
    void setUseCursor(bool on, QCursor *cursor = nullptr);
    void setGlowEnabled(bool glow = true);
    void setFloatEnabled(bool do_float = true);
    void setAlternatePixmap(const QPixmap &pixmap);

Q_SIGNALS:
    void enteredUrl();
    void leftUrl();
    void leftClickedUrl();
    void rightClickedUrl();
    void middleClickedUrl();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    /* The alternatePixmap property reads through here because its type is QPixmap, while the
       public alternatePixmap() returns a pointer. */
    QPixmap alternatePixmapValue() const;

    Q_DISABLE_COPY(VexoUrlLabel)
    std::unique_ptr<VexoUrlLabelPrivate> const d;
};

#endif
