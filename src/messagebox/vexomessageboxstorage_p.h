#ifndef VEXOMESSAGEBOXSTORAGE_P_H
#define VEXOMESSAGEBOXSTORAGE_P_H

#include "vexomessageboxdontaskagaininterface.h"
#include "vexomessageboxnotifyinterface.h"
#include "vexowidgets_export.h"

#include <QHash>
#include <QSettings>

#include <memory>

namespace VexoMessageBox
{
class VexoMessageBoxDontAskAgainQSettingsStorage
    : public VexoMessageBoxDontAskAgainInterface
{
public:
    // Reads the answers remembered in the settings file at path, which is also where new answers go.
    explicit VexoMessageBoxDontAskAgainQSettingsStorage(const QString &path);
    ~VexoMessageBoxDontAskAgainQSettingsStorage() override;

    bool shouldBeShownTwoActions(const QString &key, ButtonCode &result) override;
    bool shouldBeShownContinue(const QString &key) override;
    void saveDontShowAgainTwoActions(const QString &key, ButtonCode result) override;
    void saveDontShowAgainContinue(const QString &key) override;
    void enableAllMessages() override;
    void enableMessage(const QString &key) override;
    void setDontShowAgainConfig(VexoConfig *config) override;

    QString path() const;

private:
    Q_DISABLE_COPY(VexoMessageBoxDontAskAgainQSettingsStorage)
    void store(const QString &key, int value);

    const QString m_path;
    QHash<QString, int> m_answers;
    std::unique_ptr<QSettings> m_settings;
};

class VexoMessageBoxNotifyDummy : public VexoMessageBoxNotifyInterface
{
public:
    void notifyMessage(QMessageBox::Icon type, const QString &message, QWidget *parent) override;
};

//! \cond
// The current storage and notifier; the first call of either looks for the integration plug-in.
VexoMessageBoxDontAskAgainInterface *dontAskAgainInterface();
VexoMessageBoxNotifyInterface *notifyInterface();
bool isNotifyInterfaceLoaded();

// The path of the built-in storage's settings file for this application.
QString dontAskAgainSettingsPath();
//! \endcond
}

#endif
