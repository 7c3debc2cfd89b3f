/*
 * Declares a widget action that takes actions and separators of its own and lets the caller choose
 * the popup mode of the tool button that offers them.
 */
#ifndef VEXOACTIONMENU_H
#define VEXOACTIONMENU_H

#include "vexowidgets_export.h"

#include <QToolButton>
#include <QWidgetAction>

#include <memory>

class VexoActionMenuPrivate;

class VEXOWIDGETS_EXPORT VexoActionMenu : public QWidgetAction
{
    Q_OBJECT
    Q_PROPERTY(QToolButton::ToolButtonPopupMode popupMode READ popupMode WRITE setPopupMode)

public:
    explicit VexoActionMenu(QObject *parent);
    VexoActionMenu(const QString &text, QObject *parent);
    VexoActionMenu(const QIcon &icon, const QString &text, QObject *parent);
    ~VexoActionMenu() override;

    void addAction(QAction *action);
    void insertAction(QAction *before, QAction *action);
    void removeAction(QAction *action);
    QAction *addSeparator();
    QAction *insertSeparator(QAction *before);

    QToolButton::ToolButtonPopupMode popupMode() const;
    void setPopupMode(QToolButton::ToolButtonPopupMode popupMode);

protected:
    /* QWidgetAction calls this for a container the action is added to, so one action can have
       several widgets at a time, one per container. */
    QWidget *createWidget(QWidget *parent) override;

private:
    Q_DISABLE_COPY(VexoActionMenu)
    friend class VexoActionMenuPrivate;
    std::unique_ptr<VexoActionMenuPrivate> const d;
};

#endif
