/*
 * Declares a tool button that hands one help text to its tool tip, its accessible description and
 * the label in its pop-up.
 */
#ifndef VEXOCONTEXTUALHELPBUTTON_H
#define VEXOCONTEXTUALHELPBUTTON_H

#include "vexowidgets_export.h"

#include <QToolButton>

#include <memory>

class VexoContextualHelpButtonPrivate;

class VEXOWIDGETS_EXPORT VexoContextualHelpButton : public QToolButton
{
    Q_OBJECT
    Q_PROPERTY(QString contextualHelpText READ contextualHelpText WRITE setContextualHelpText NOTIFY
                   contextualHelpTextChanged)

public:
    VexoContextualHelpButton(const QString &contextualHelpText, const QWidget *heightHintWidget,
                             QWidget *parent = nullptr);
    explicit VexoContextualHelpButton(QWidget *parent = nullptr);
    ~VexoContextualHelpButton() override;

    QString contextualHelpText() const;
    /* Returns without a signal only if tool tip and label both hold the text already, so setting
       the same text again restores a tool tip changed elsewhere. */
    void setContextualHelpText(const QString &contextualHelpText);
    const QWidget *heightHintWidget() const;
    /* Kept in a QPointer, so the widget may be destroyed first. */
    void setHeightHintWidget(const QWidget *heightHintWidget);

    QSize sizeHint() const override;

Q_SIGNALS:
    void contextualHelpTextChanged(const QString &newContextualHelpText);

protected:
    void changeEvent(QEvent *event) override;

private:
    Q_DISABLE_COPY(VexoContextualHelpButton)
    std::unique_ptr<VexoContextualHelpButtonPrivate> const d;
};

#endif
