/*
 * Keeps an action's checked state in step with a watched window through an event filter.
 */
#ifndef VEXOTOGGLEFULLSCREENACTION_H
#define VEXOTOGGLEFULLSCREENACTION_H

#include "vexotoggleaction.h"

class QWidget;
class VexoToggleFullScreenActionPrivate;

class VEXOWIDGETS_EXPORT VexoToggleFullScreenAction : public VexoToggleAction
{
    Q_OBJECT

public:
    explicit VexoToggleFullScreenAction(QObject *parent);
    VexoToggleFullScreenAction(QWidget *window, QObject *parent);
    ~VexoToggleFullScreenAction() override;

    void setWindow(QWidget *window);

    static void setFullScreen(QWidget *window, bool set);

protected:
    /* Comparing both states prevents a loop: when toggling the action made the window full screen,
       they already agree and no second trigger follows. */
    bool eventFilter(QObject *watched, QEvent *event) override;

protected Q_SLOTS:
    void slotToggled(bool checked) override;

private:
    Q_DISABLE_COPY(VexoToggleFullScreenAction)
    VEXO_DECLARE_PRIVATE(VexoToggleFullScreenAction)
};

#endif
