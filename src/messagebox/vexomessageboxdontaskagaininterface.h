/*
 * Abstract store, keyed by string, of the message boxes the user no longer wants to see and the
 * answers that stand in for them.
 */
#ifndef VEXOMESSAGEBOXDONTASKAGAININTERFACE_H
#define VEXOMESSAGEBOXDONTASKAGAININTERFACE_H

#include "vexomessagebox.h"
#include "vexowidgets_export.h"

#include <QMetaType>
#include <QString>

class VexoConfig;

class VEXOWIDGETS_EXPORT VexoMessageBoxDontAskAgainInterface
{
public:
    virtual ~VexoMessageBoxDontAskAgainInterface();

    /* On false the box is skipped, so result must then hold the remembered answer. */
    virtual bool shouldBeShownTwoActions(const QString &key, VexoMessageBox::ButtonCode &result) = 0;
    virtual bool shouldBeShownContinue(const QString &key) = 0;
    virtual void saveDontShowAgainTwoActions(const QString &key, VexoMessageBox::ButtonCode result) = 0;
    virtual void saveDontShowAgainContinue(const QString &key) = 0;
    virtual void enableAllMessages() = 0;
    virtual void enableMessage(const QString &key) = 0;
    virtual void setDontShowAgainConfig(VexoConfig *config) = 0;
};

/* Lets a QVariant carry the interface pointer, which does not transfer ownership. */
Q_DECLARE_METATYPE(VexoMessageBoxDontAskAgainInterface *)

#endif
