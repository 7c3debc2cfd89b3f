/*
 * Offers accelerator handling for widgets through static functions alone, so callers share one
 * interface and need no object.
 */
#ifndef VEXOACCELERATORMANAGER_H
#define VEXOACCELERATORMANAGER_H

#include "vexowidgets_export.h"

#include <QStringList>

class QString;
class QWidget;

class VEXOWIDGETS_EXPORT VexoAcceleratorManager
{
public:
    static void manage(QWidget *widget, bool programmers_mode = false);
    /* Results come back through the three non-const references, so each argument must be a
       caller's own variable. */
    static void last_manage(QString &added, QString &changed, QString &removed);
    static void setNoAccel(QWidget *widget);
    static void addStandardActionNames(const QStringList &names);

private:
    VexoAcceleratorManager() = delete;
    Q_DISABLE_COPY(VexoAcceleratorManager)
};

#endif
