/*
 * Declares an action that keeps two descriptions, one per state, and shows the one for its current
 * state. A setter for the state on show updates the action at once, the other only stores. While
 * autoToggle is on, a trigger flips the state through setActive(), so activeChanged() comes first
 * and activeChangedByUser() after it.
 */
#ifndef VEXODUALACTION_H
#define VEXODUALACTION_H

#include "vexowidgets_export.h"

#include <QAction>

#include <memory>

class VexoDualActionPrivate;
class VexoGuiItem;

class VEXOWIDGETS_EXPORT VexoDualAction : public QAction
{
    Q_OBJECT
    Q_PROPERTY(bool active READ isActive WRITE setActive NOTIFY activeChanged)
    Q_PROPERTY(bool autoToggle READ autoToggle WRITE setAutoToggle)

public:
    explicit VexoDualAction(QObject *parent);
    VexoDualAction(const QString &inactiveText, const QString &activeText, QObject *parent);
    ~VexoDualAction() override;

    void setActiveGuiItem(const VexoGuiItem &item);
    VexoGuiItem activeGuiItem() const;
    void setInactiveGuiItem(const VexoGuiItem &item);
    VexoGuiItem inactiveGuiItem() const;

    void setActiveIcon(const QIcon &icon);
    QIcon activeIcon() const;
    void setInactiveIcon(const QIcon &icon);
    QIcon inactiveIcon() const;
    void setIconForStates(const QIcon &icon);

    void setActiveText(const QString &text);
    QString activeText() const;
    void setInactiveText(const QString &text);
    QString inactiveText() const;

    void setActiveToolTip(const QString &toolTip);
    QString activeToolTip() const;
    void setInactiveToolTip(const QString &toolTip);
    QString inactiveToolTip() const;

    void setAutoToggle(bool autoToggle);
    bool autoToggle() const;

    bool isActive() const;

public Q_SLOTS:
    /* Returns early when the state is already held, so two actions can be connected to each other
       through activeChanged() without looping. */
    void setActive(bool state);

Q_SIGNALS:
    void activeChanged(bool state);
    void activeChangedByUser(bool state);

private:
    Q_DISABLE_COPY(VexoDualAction)
    friend class VexoDualActionPrivate;
    std::unique_ptr<VexoDualActionPrivate> const d;
};

#endif
