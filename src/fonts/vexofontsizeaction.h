/*
 * Offers font sizes as the texts of an editable select action, so the size is parsed from the
 * current text instead of being stored apart.
 */
#ifndef VEXOFONTSIZEACTION_H
#define VEXOFONTSIZEACTION_H

#include "vexoselectaction.h"
#include "vexowidgets_export.h"

class VexoFontSizeActionPrivate;

class VEXOWIDGETS_EXPORT VexoFontSizeAction : public VexoSelectAction
{
    Q_OBJECT
    Q_PROPERTY(int fontSize READ fontSize WRITE setFontSize NOTIFY fontSizeChanged)

public:
    explicit VexoFontSizeAction(QObject *parent = nullptr);
    VexoFontSizeAction(const QString &text, QObject *parent);
    VexoFontSizeAction(const QIcon &icon, const QString &text, QObject *parent);
    ~VexoFontSizeAction() override;

    int fontSize() const;
    /* With 8, 10 and 12 listed, setting 11 rebuilds the list as 8, 10, 11, 12. */
    void setFontSize(int size);

Q_SIGNALS:
    void fontSizeChanged(int size);

protected Q_SLOTS:
    void slotActionTriggered(QAction *action) override;

private:
    Q_DISABLE_COPY(VexoFontSizeAction)
    VEXO_DECLARE_PRIVATE(VexoFontSizeAction)
};

#endif
