/*
 * Declares a widget with a text, a comment, an icon and its size, and an auto-hide timeout, each a
 * property with a change signal, plus a level that has neither property nor signal. A property
 * write passes only the value, so the setters' default arguments apply: text goes left and
 * vertically centred, a comment is TitlePlain and an icon goes right.
 */
#ifndef VEXOTITLEWIDGET_H
#define VEXOTITLEWIDGET_H

#include "vexowidgets_export.h"

#include <QIcon>
#include <QSize>
#include <QWidget>

#include <memory>

class VexoTitleWidgetPrivate;

class VEXOWIDGETS_EXPORT VexoTitleWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(QString comment READ comment WRITE setComment NOTIFY commentChanged)
    Q_PROPERTY(QIcon icon READ icon WRITE setIcon NOTIFY iconChanged)
    Q_PROPERTY(QSize iconSize READ iconSize WRITE setIconSize NOTIFY iconSizeChanged)
    Q_PROPERTY(int autoHideTimeout READ autoHideTimeout WRITE setAutoHideTimeout NOTIFY autoHideTimeoutChanged)

public:
    enum ImageAlignment {
        ImageLeft = 0,
        ImageRight = 1,
    };
    Q_ENUM(ImageAlignment)

    enum MessageType {
        TitlePlain = 0,
        TitleInfo = 1,
        TitleWarning = 2,
        TitleError = 3,
    };

    explicit VexoTitleWidget(QWidget *parent = nullptr);
    /* Must be defined where VexoTitleWidgetPrivate is a complete type, because the unique_ptr
       member deletes it there. */
    ~VexoTitleWidget() override;

    void setWidget(QWidget *widget);
    void setBuddy(QWidget *buddy);

    QString text() const;
    QString comment() const;
    QIcon icon() const;
    QSize iconSize() const;
    int autoHideTimeout() const;
    int level() const;

public Q_SLOTS:
    void setText(const QString &text, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);
    /* The type has no default value, so setText(text) alone picks the alignment overload; a
       default here would make that call ambiguous. */
    void setText(const QString &text, VexoTitleWidget::MessageType type);
    void setComment(const QString &comment, VexoTitleWidget::MessageType type = TitlePlain);
    void setIcon(const QIcon &icon, VexoTitleWidget::ImageAlignment alignment = ImageRight);
    void setIcon(VexoTitleWidget::MessageType type, VexoTitleWidget::ImageAlignment alignment = ImageRight);
    void setIconSize(const QSize &iconSize);
    void setAutoHideTimeout(int msecs);
    void setLevel(int level);

Q_SIGNALS:
    void textChanged(const QString &text);
    void commentChanged(const QString &comment);
    void iconChanged(const QIcon &icon);
    void iconSizeChanged(const QSize &iconSize);
    void autoHideTimeoutChanged(int msecs);

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *object, QEvent *event) override;

private:
    Q_DISABLE_COPY(VexoTitleWidget)
    std::unique_ptr<VexoTitleWidgetPrivate> const d;
};

/* Lets a MessageType be stored in a QVariant; unlike ImageAlignment it has no Q_ENUM, so its value
   names are not in the meta-object. */
Q_DECLARE_METATYPE(VexoTitleWidget::MessageType)

#endif
