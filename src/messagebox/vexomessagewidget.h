/*
 * Declares a framed message panel whose text, icon, type, position, word wrap and close button are
 * Qt properties, each paired with a change signal. The state sits behind a private object that is
 * also a friend, so the two can work on each other. Actions are added and removed through
 * functions that shadow those of QWidget, and showing or hiding with animation has its own slots
 * and finishing signals.
 */
#ifndef VEXOMESSAGEWIDGET_H
#define VEXOMESSAGEWIDGET_H

#include "vexowidgets_export.h"

#include <QFrame>
#include <QIcon>

#include <memory>

class VexoMessageWidgetPrivate;

class VEXOWIDGETS_EXPORT VexoMessageWidget : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(Qt::TextFormat textFormat READ textFormat WRITE setTextFormat NOTIFY textFormatChanged)
    Q_PROPERTY(bool wordWrap READ wordWrap WRITE setWordWrap NOTIFY wordWrapChanged)
    Q_PROPERTY(bool closeButtonVisible READ isCloseButtonVisible WRITE setCloseButtonVisible
                   NOTIFY closeButtonVisibleChanged)
    Q_PROPERTY(MessageType messageType READ messageType WRITE setMessageType NOTIFY messageTypeChanged)
    Q_PROPERTY(QIcon icon READ icon WRITE setIcon NOTIFY iconChanged)
    Q_PROPERTY(Position position READ position WRITE setPosition NOTIFY positionChanged)

public:
    enum MessageType {
        Positive = 0,
        Information = 1,
        Warning = 2,
        Error = 3,
    };
    /* Registers the value names with the meta-object, so the messageType property can be read and
       written by name. */
    Q_ENUM(MessageType)

    enum Position {
        Inline = 0,
        Header = 1,
        Footer = 2,
    };
    Q_ENUM(Position)

    explicit VexoMessageWidget(QWidget *parent = nullptr);
    explicit VexoMessageWidget(const QString &text, QWidget *parent = nullptr);
    /* Must be defined where the private class is complete, because unique_ptr cannot delete an
       incomplete type. */
    ~VexoMessageWidget() override;

    QString text() const;
    Qt::TextFormat textFormat() const;
    /* Not a slot, unlike the other property setters, so a string-based SLOT() connection cannot
       find it. */
    void setTextFormat(Qt::TextFormat textFormat);
    bool wordWrap() const;
    bool isCloseButtonVisible() const;
    MessageType messageType() const;
    QIcon icon() const;
    Position position() const;

    using QWidget::addAction;
    /* Hides the non-virtual QWidget function of the same signature, so a call through a QWidget
       pointer does not come here. The using declaration keeps the other overloads callable. */
    void addAction(QAction *action);
    void removeAction(QAction *action);
    void clearActions();

    bool isHideAnimationRunning() const;
    bool isShowAnimationRunning() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int width) const override;

public Q_SLOTS:
    void setText(const QString &text);
    /* The type is spelled with its class, as in positionChanged(), because string-based
       connections compare parameter types as text. */
    void setPosition(VexoMessageWidget::Position position);
    void setWordWrap(bool wordWrap);
    void setCloseButtonVisible(bool visible);
    void setMessageType(VexoMessageWidget::MessageType type);
    void animatedShow();
    void animatedHide();
    void setIcon(const QIcon &icon);

Q_SIGNALS:
    void linkActivated(const QString &contents);
    void linkHovered(const QString &contents);
    void hideAnimationFinished();
    void showAnimationFinished();
    void textChanged(const QString &text);
    void textFormatChanged(Qt::TextFormat textFormat);
    void wordWrapChanged(bool wordWrap);
    void closeButtonVisibleChanged(bool visible);
    void messageTypeChanged(VexoMessageWidget::MessageType type);
    void iconChanged(const QIcon &icon);
    void positionChanged(VexoMessageWidget::Position position);

protected:
    bool event(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    Q_DISABLE_COPY(VexoMessageWidget)
    friend class VexoMessageWidgetPrivate;
    /* The const pointer is set during construction and cannot be reseated later. */
    std::unique_ptr<VexoMessageWidgetPrivate> const d;
};

#endif
