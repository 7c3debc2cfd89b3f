/*
 * Defines the abstract receiver that is handed a message's icon kind, text and window.
 */
#ifndef VEXOMESSAGEBOXNOTIFYINTERFACE_H
#define VEXOMESSAGEBOXNOTIFYINTERFACE_H

#include "vexowidgets_export.h"

#include <QMessageBox>
#include <QMetaType>
#include <QString>

class QWidget;

class VEXOWIDGETS_EXPORT VexoMessageBoxNotifyInterface
{
public:
    virtual ~VexoMessageBoxNotifyInterface();

    virtual void notifyMessage(QMessageBox::Icon type, const QString &message, QWidget *parent) = 0;
};

/* Lets the integration plug-in hand over its notifier through a QVariant property. */
Q_DECLARE_METATYPE(VexoMessageBoxNotifyInterface *)

#endif
