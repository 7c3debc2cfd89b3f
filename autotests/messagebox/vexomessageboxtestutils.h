/*
 * In-memory implementations of the two interfaces through which message boxes remember answers and
 * announce messages. Both append what they receive to public lists in call order, so a test can
 * read back what arrived. The storage also answers from a hash that its save methods fill and its
 * enable methods empty, while the notifier only records.
 */
#ifndef VEXOMESSAGEBOXTESTUTILS_H
#define VEXOMESSAGEBOXTESTUTILS_H

#include "vexomessageboxdontaskagaininterface.h"
#include "vexomessageboxnotifyinterface.h"

#include <QHash>
#include <QPointer>
#include <QStringList>
#include <QWidget>

// A storage that remembers answers in memory and logs every call, for tests that must see whether
// and how the message boxes consult the storage.
class RecordingStorage : public VexoMessageBoxDontAskAgainInterface
{
public:
    // An unknown key leaves result as the caller set it; only a remembered answer overwrites it.
    bool shouldBeShownTwoActions(const QString &key, VexoMessageBox::ButtonCode &result) override
    {
        calls.append(QStringLiteral("shouldBeShownTwoActions ") + key);
        if (answers.contains(key)) {
            result = static_cast<VexoMessageBox::ButtonCode>(answers.value(key));
            return false;
        }
        return true;
    }
    bool shouldBeShownContinue(const QString &key) override
    {
        calls.append(QStringLiteral("shouldBeShownContinue ") + key);
        return !answers.contains(key);
    }
    void saveDontShowAgainTwoActions(const QString &key, VexoMessageBox::ButtonCode result) override
    {
        calls.append(QStringLiteral("saveDontShowAgainTwoActions %1 %2").arg(key).arg(result));
        answers.insert(key, result);
    }
    void saveDontShowAgainContinue(const QString &key) override
    {
        calls.append(QStringLiteral("saveDontShowAgainContinue ") + key);
        // The value is just a marker, since shouldBeShownContinue() looks only for the key. Asking
        // shouldBeShownTwoActions() about the same key would return SecondAction.
        answers.insert(key, VexoMessageBox::SecondAction);
    }
    void enableAllMessages() override
    {
        calls.append(QStringLiteral("enableAllMessages"));
        answers.clear();
    }
    void enableMessage(const QString &key) override
    {
        calls.append(QStringLiteral("enableMessage ") + key);
        answers.remove(key);
    }
    void setDontShowAgainConfig(VexoConfig *) override
    {
        calls.append(QStringLiteral("setDontShowAgainConfig"));
    }

    QStringList calls;
    QHash<QString, int> answers;
};

class RecordingNotifier : public VexoMessageBoxNotifyInterface
{
public:
    struct Notification {
        QMessageBox::Icon type;
        QString message;
        // Becomes null when the widget is destroyed, so a record may outlive its dialog.
        QPointer<QWidget> parent;
    };

    void notifyMessage(QMessageBox::Icon type, const QString &message, QWidget *parent) override
    {
        notifications.append({type, message, parent});
    }

    QList<Notification> notifications;
};

#endif
