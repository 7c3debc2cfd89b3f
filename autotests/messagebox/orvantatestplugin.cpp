// The integration plug-in as the tests see it: its root object hands a recording storage and notifier
// to the library, and to the test, through dynamic properties.
#include "vexomessageboxtestutils.h"

#include <QObject>
#include <QVariant>

class OrvantaTestPlugin : public QObject
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "nuvo.vexowidgets.OrvantaTestPlugin")

public:
    OrvantaTestPlugin()
    {
        setProperty("VexoMessageBoxDontAskAgain",
                    QVariant::fromValue(static_cast<VexoMessageBoxDontAskAgainInterface *>(&m_storage)));
        setProperty("VexoMessageBoxNotify", QVariant::fromValue(static_cast<VexoMessageBoxNotifyInterface *>(&m_notifier)));
    }

private:
    RecordingStorage m_storage;
    RecordingNotifier m_notifier;
};

#include "orvantatestplugin.moc"
