/*
 * A QLabel that keeps the full text apart from the shown one and elides anew whenever text, width,
 * font, indent, margin, alignment or elide mode changes. The setters hide non-virtual QLabel
 * methods, so call them through this type: setText() through a QLabel pointer would leave the
 * stored full text stale.
 */
#ifndef VEXOSQUEEZEDTEXTLABEL_H
#define VEXOSQUEEZEDTEXTLABEL_H

#include "vexowidgets_export.h"

#include <QLabel>

#include <memory>

class VexoSqueezedTextLabelPrivate;

class VEXOWIDGETS_EXPORT VexoSqueezedTextLabel : public QLabel
{
    Q_OBJECT
    Q_PROPERTY(Qt::TextElideMode textElideMode READ textElideMode WRITE setTextElideMode)
    Q_PROPERTY(int indent READ indent WRITE setIndent)
    Q_PROPERTY(int margin READ margin WRITE setMargin)

public:
    explicit VexoSqueezedTextLabel(QWidget *parent = nullptr);
    explicit VexoSqueezedTextLabel(const QString &text, QWidget *parent = nullptr);
    ~VexoSqueezedTextLabel() override;

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

    void setIndent(int indent);
    void setMargin(int margin);
    void setAlignment(Qt::Alignment alignment);

    Qt::TextElideMode textElideMode() const;
    void setTextElideMode(Qt::TextElideMode mode);

    QString fullText() const;
    bool isSqueezed() const;
    /* Elision measures against this width: 100 pixels with margin 4, indent 6 and left alignment
       leave 86. */
    const QRect contentsRect() const;

public Q_SLOTS:
    void setText(const QString &text);
    void clear();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    Q_DISABLE_COPY(VexoSqueezedTextLabel)
    std::unique_ptr<VexoSqueezedTextLabelPrivate> const d;
};

#endif
