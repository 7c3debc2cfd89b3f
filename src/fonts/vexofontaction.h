/*
 * Offers font families as a select action; a choice in one combo box passes through setFont() to
 * the others before textTriggered() reports it.
 */
#ifndef VEXOFONTACTION_H
#define VEXOFONTACTION_H

#include "vexoselectaction.h"
#include "vexowidgets_export.h"

class VexoFontActionPrivate;

class VEXOWIDGETS_EXPORT VexoFontAction : public VexoSelectAction
{
    Q_OBJECT
    Q_PROPERTY(QString font READ font WRITE setFont)

public:
    VexoFontAction(unsigned int fontListCriteria, QObject *parent);
    explicit VexoFontAction(QObject *parent = nullptr);
    VexoFontAction(const QString &text, QObject *parent);
    VexoFontAction(const QIcon &icon, const QString &text, QObject *parent);
    ~VexoFontAction() override;

    QString font() const;
    /* A counter raised while the combo boxes are set keeps their change signals from re-entering
       here. */
    void setFont(const QString &family);

protected:
    QWidget *createWidget(QWidget *parent) override;

private:
    Q_DISABLE_COPY(VexoFontAction)
    VEXO_DECLARE_PRIVATE(VexoFontAction)
};

#endif
