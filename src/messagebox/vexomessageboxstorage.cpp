#include "vexomessageboxstorage_p.h"
#include "vexowidgets_debug.h"

#include <QCoreApplication>
#include <QPluginLoader>
#include <QStandardPaths>
#include <QVariant>

/*!
    \class VexoMessageBoxDontAskAgainInterface vexomessageboxdontaskagaininterface.h

    Where the message boxes keep the answers the user asked them to remember. The integration plug-in
    or the application may supply one; the library never deletes it. Stored values: FirstAction or
    SecondAction for a two-answer question, SecondAction also for "do not show again" of a continue
    question or an information.

    Without a store of its own the library keeps the answers in an INI file in the user's
    configuration folder, named after the application.

    \sa VexoMessageBox::setDontShowAgainInterface()
*/

/*!
    Destroys the store. The library holds no ownership, so a store that goes away must first be
    replaced with VexoMessageBox::setDontShowAgainInterface().
*/
VexoMessageBoxDontAskAgainInterface::~VexoMessageBoxDontAskAgainInterface() = default;

/*!
    \class VexoMessageBoxNotifyInterface vexomessageboxnotifyinterface.h

    Receives every message box that is sent as a notification, with its kind, its text (list entries
    follow on lines of their own) and its window. The library never deletes it. Without a notifier of
    its own the library drops the notifications.

    \sa VexoMessageBox::setNotifyInterface(), VexoMessageBox::SendNotification
*/

/*!
    Destroys the notifier. The library holds no ownership, so a notifier that goes away must first be
    replaced with VexoMessageBox::setNotifyInterface().
*/
VexoMessageBoxNotifyInterface::~VexoMessageBoxNotifyInterface() = default;

/*!
    \fn bool VexoMessageBoxDontAskAgainInterface::shouldBeShownTwoActions(const QString &key, VexoMessageBox::ButtonCode &result)

    Returns whether the two-answer question under \a key must be asked. When it need not, sets
    \a result to the remembered answer (FirstAction or SecondAction) and returns false; otherwise
    leaves \a result alone.
*/

/*!
    \fn bool VexoMessageBoxDontAskAgainInterface::shouldBeShownContinue(const QString &key)

    Returns whether the continue question or the information under \a key must be shown; false only
    when the user asked not to see it again.
*/

/*!
    \fn void VexoMessageBoxDontAskAgainInterface::saveDontShowAgainTwoActions(const QString &key, VexoMessageBox::ButtonCode result)

    Remembers \a result (FirstAction or SecondAction) as the answer to the question under \a key.
*/

/*!
    \fn void VexoMessageBoxDontAskAgainInterface::saveDontShowAgainContinue(const QString &key)

    Remembers that the continue question or the information under \a key is not to be shown again.
*/

/*!
    \fn void VexoMessageBoxDontAskAgainInterface::enableAllMessages()

    Forgets every remembered answer, so every message is shown again.
*/

/*!
    \fn void VexoMessageBoxDontAskAgainInterface::enableMessage(const QString &key)

    Forgets the answer remembered under \a key, so that message is shown again; other answers stay.
*/

/*!
    \fn void VexoMessageBoxDontAskAgainInterface::setDontShowAgainConfig(VexoConfig *config)

    Asks the store to keep its answers in \a config from now on. A store that cannot do so may ignore
    the call; the built-in one does, with a warning.
*/

/*!
    \fn void VexoMessageBoxNotifyInterface::notifyMessage(QMessageBox::Icon type, const QString &message, QWidget *parent)

    Called once for each message box sent as a notification, just before it runs: \a type is its
    kind, \a message its text followed by its list entries, one a line, and \a parent its window
    (null for a box without one).
*/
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

// The library's own look-ups stay out of the reference.
//! \cond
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
//! \endcond

/*!
    Returns whether the two-answer question under \a answerKey must be asked. When the user asked for
    an answer to be remembered, sets \a result to it (FirstAction or SecondAction) and returns false.
    An empty key is always asked and leaves \a result alone.
*/
bool shouldBeShownTwoActions(const QString &answerKey, ButtonCode &result)
{
    return answerKey.isEmpty() || dontAskAgainInterface()->shouldBeShownTwoActions(answerKey, result);
}

/*!
    Returns whether the continue question or information under \a answerKey must be shown: false only
    after the user asked not to see it again. An empty key is always shown.
*/
bool shouldBeShownContinue(const QString &answerKey)
{
    return answerKey.isEmpty() || dontAskAgainInterface()->shouldBeShownContinue(answerKey);
}

/*!
    Remembers \a result as the answer to the question under \a answerKey, so that the question is not
    asked again. The store in use keeps it; the built-in one writes it to its file at once. An empty
    key is ignored.
*/
void saveDontShowAgainTwoActions(const QString &answerKey, ButtonCode result)
{
    if (!answerKey.isEmpty()) {
        dontAskAgainInterface()->saveDontShowAgainTwoActions(answerKey, result);
    }
}

/*!
    Remembers that the continue question or information under \a answerKey is not to be shown again.
    An empty key is ignored.
*/
void saveDontShowAgainContinue(const QString &answerKey)
{
    if (!answerKey.isEmpty()) {
        dontAskAgainInterface()->saveDontShowAgainContinue(answerKey);
    }
}

/*!
    Forgets every remembered answer in the store in use, so every message is shown again.
*/
void enableAllMessages()
{
    dontAskAgainInterface()->enableAllMessages();
}

/*!
    Forgets the answer remembered under \a answerKey, so that message is shown again. Other answers
    stay; the built-in store ignores an empty key.
*/
void enableMessage(const QString &answerKey)
{
    dontAskAgainInterface()->enableMessage(answerKey);
}

/*!
    Hands \a config to the store in use for keeping the answers. The built-in store keeps its own file
    and ignores the call with a warning.
*/
void setDontShowAgainConfig(VexoConfig *config)
{
    dontAskAgainInterface()->setDontShowAgainConfig(config);
}

/*!
    Makes \a storage the store of remembered answers from now on. The library does not take ownership:
    \a storage must live as long as message boxes may be shown, or be replaced first. A null pointer
    brings back the built-in store on the next look-up. An integration plug-in, looked for when the
    first message box is built, takes precedence over what was installed before that.
*/
void setDontShowAgainInterface(VexoMessageBoxDontAskAgainInterface *storage)
{
    s_storage = storage;
}

/*!
    Makes \a notifier the receiver of the notifications from now on. The library does not take
    ownership: \a notifier must live as long as message boxes may be shown, or be replaced first. A
    null pointer brings back the built-in one, which drops the notifications. An integration plug-in,
    looked for when the first message box is built, takes precedence over what was installed before
    that.
*/
void setNotifyInterface(VexoMessageBoxNotifyInterface *notifier)
{
    s_notifier = notifier;
}
}
