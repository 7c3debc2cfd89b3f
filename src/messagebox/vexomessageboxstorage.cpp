#include "vexomessageboxstorage_p.h"
#include "vexowidgets_debug.h"

#include <QCoreApplication>
#include <QPluginLoader>
#include <QStandardPaths>
#include <QVariant>

/*!
    Where the message boxes keep the answers the user asked them to remember. The integration plug-in
    or the application may supply one; the library never deletes it. Stored values: FirstAction or
    SecondAction for a two-answer question, SecondAction also for "do not show again" of a continue
    question or an information.
*/
VexoMessageBoxDontAskAgainInterface::~VexoMessageBoxDontAskAgainInterface() = default;

/*!
    Receives every message box that is sent as a notification, with its kind, its text (list entries
    follow on lines of their own) and its window. The library never deletes it.
*/
VexoMessageBoxNotifyInterface::~VexoMessageBoxNotifyInterface() = default;

namespace
{
// Neither pointer owns its object: the plug-in's objects belong to the plug-in, the application's to
// the application, and the built-in ones are function-local statics.
VexoMessageBoxDontAskAgainInterface *s_storage = nullptr;
VexoMessageBoxNotifyInterface *s_notifier = nullptr;
bool s_pluginTried = false;

template<typename T>
T *pointerFromVariant(const QVariant &value)
{
    if (value.metaType() == QMetaType::fromType<T *>()) {
        return value.value<T *>();
    }
    T *pointer = nullptr;
    if (value.isValid() && QMetaType::convert(value.metaType(), value.constData(), QMetaType::fromType<T *>(), &pointer)) {
        return pointer;
    }
    return nullptr;
}

// The integration plug-in is looked for once per process; when it is there, it decides both objects,
// even over what the application installed before the first message box.
void loadIntegrationPlugin()
{
    if (s_pluginTried) {
        return;
    }
    s_pluginTried = true;
    QPluginLoader loader(QStringLiteral("nuvo6/OrvantaPlugin"));
    if (QObject *root = loader.instance()) {
        s_storage = pointerFromVariant<VexoMessageBoxDontAskAgainInterface>(root->property("VexoMessageBoxDontAskAgain"));
        s_notifier = pointerFromVariant<VexoMessageBoxNotifyInterface>(root->property("VexoMessageBoxNotify"));
    }
}
}

namespace VexoMessageBox
{
/*!
    The built-in store of remembered answers: an INI file of key = integer answer. Every change is
    written to the file at once, so a crash loses nothing and a re-enabled message stays re-enabled in
    the next run. A file that cannot be read or written only means the answers live for this run.
*/
VexoMessageBoxDontAskAgainQSettingsStorage::VexoMessageBoxDontAskAgainQSettingsStorage(const QString &path)
    : m_path(path)
    , m_settings(std::make_unique<QSettings>(path, QSettings::IniFormat))
{
    const QStringList keys = m_settings->allKeys();
    for (const QString &key : keys) {
        bool ok = false;
        const int value = m_settings->value(key).toInt(&ok);
        // An entry that is not a number is no answer, so a damaged file never skips a warning.
        if (ok) {
            m_answers.insert(key, value);
        }
    }
}

VexoMessageBoxDontAskAgainQSettingsStorage::~VexoMessageBoxDontAskAgainQSettingsStorage() = default;

QString VexoMessageBoxDontAskAgainQSettingsStorage::path() const
{
    return m_path;
}

bool VexoMessageBoxDontAskAgainQSettingsStorage::shouldBeShownTwoActions(const QString &key, ButtonCode &result)
{
    const auto it = m_answers.constFind(key);
    if (it != m_answers.constEnd() && (*it == FirstAction || *it == SecondAction)) {
        result = static_cast<ButtonCode>(*it);
        return false;
    }
    return true;
}

// Only the answer a continue question stores hides it: any other number in the file, from another
// kind of question or from a damaged file, counts as no answer, so a warning is never skipped by
// mistake.
bool VexoMessageBoxDontAskAgainQSettingsStorage::shouldBeShownContinue(const QString &key)
{
    const auto it = m_answers.constFind(key);
    return it == m_answers.constEnd() || *it != SecondAction;
}

void VexoMessageBoxDontAskAgainQSettingsStorage::saveDontShowAgainTwoActions(const QString &key, ButtonCode result)
{
    store(key, result);
}

void VexoMessageBoxDontAskAgainQSettingsStorage::saveDontShowAgainContinue(const QString &key)
{
    store(key, SecondAction);
}

void VexoMessageBoxDontAskAgainQSettingsStorage::enableAllMessages()
{
    m_answers.clear();
    m_settings->clear();
    m_settings->sync();
}

void VexoMessageBoxDontAskAgainQSettingsStorage::enableMessage(const QString &key)
{
    m_answers.remove(key);
    // QSettings reads an empty key as "every key", which would forget all other answers too.
    if (!key.isEmpty()) {
        m_settings->remove(key);
        m_settings->sync();
    }
}

void VexoMessageBoxDontAskAgainQSettingsStorage::setDontShowAgainConfig(VexoConfig *)
{
    qCWarning(VEXOWIDGETS_LOG) << "Using QSettings based VexoMessageBoxDontAskAgainInterface. "
                                  "VexoMessageBox::setDontShowAgainConfig ignored";
}

void VexoMessageBoxDontAskAgainQSettingsStorage::store(const QString &key, int value)
{
    m_answers.insert(key, value);
    m_settings->setValue(key, value);
    m_settings->sync();
}

void VexoMessageBoxNotifyDummy::notifyMessage(QMessageBox::Icon, const QString &, QWidget *)
{
}

QString dontAskAgainSettingsPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::ConfigLocation) + QLatin1Char('/')
        + QCoreApplication::applicationName() + QStringLiteral(".vexomessagebox");
}

// Puts both services in place at once, so that after the first look-up of either one the builder no
// longer has to wait for the notifier.
static void ensureInterfaces()
{
    loadIntegrationPlugin();
    if (!s_storage) {
        static VexoMessageBoxDontAskAgainQSettingsStorage builtInStorage(dontAskAgainSettingsPath());
        s_storage = &builtInStorage;
    }
    if (!s_notifier) {
        static VexoMessageBoxNotifyDummy builtInNotifier;
        s_notifier = &builtInNotifier;
    }
}

VexoMessageBoxDontAskAgainInterface *dontAskAgainInterface()
{
    if (!s_storage) {
        ensureInterfaces();
    }
    return s_storage;
}

VexoMessageBoxNotifyInterface *notifyInterface()
{
    if (!s_notifier) {
        ensureInterfaces();
    }
    return s_notifier;
}

bool isNotifyInterfaceLoaded()
{
    return s_notifier != nullptr;
}

bool shouldBeShownTwoActions(const QString &answerKey, ButtonCode &result)
{
    return answerKey.isEmpty() || dontAskAgainInterface()->shouldBeShownTwoActions(answerKey, result);
}

bool shouldBeShownContinue(const QString &answerKey)
{
    return answerKey.isEmpty() || dontAskAgainInterface()->shouldBeShownContinue(answerKey);
}

void saveDontShowAgainTwoActions(const QString &answerKey, ButtonCode result)
{
    if (!answerKey.isEmpty()) {
        dontAskAgainInterface()->saveDontShowAgainTwoActions(answerKey, result);
    }
}

void saveDontShowAgainContinue(const QString &answerKey)
{
    if (!answerKey.isEmpty()) {
        dontAskAgainInterface()->saveDontShowAgainContinue(answerKey);
    }
}

void enableAllMessages()
{
    dontAskAgainInterface()->enableAllMessages();
}

void enableMessage(const QString &answerKey)
{
    dontAskAgainInterface()->enableMessage(answerKey);
}

void setDontShowAgainConfig(VexoConfig *config)
{
    dontAskAgainInterface()->setDontShowAgainConfig(config);
}

void setDontShowAgainInterface(VexoMessageBoxDontAskAgainInterface *storage)
{
    s_storage = storage;
}

void setNotifyInterface(VexoMessageBoxNotifyInterface *notifier)
{
    s_notifier = notifier;
}
}
