#ifndef PASSWORDTESTMESSAGES_H
#define PASSWORDTESTMESSAGES_H

#include "vexotestsupport.h"

#include <QStringList>
#include <QtGlobal>

// Records every message of the test run and passes it on to the test library, except the offscreen
// platform's notes on features it lacks (size hints, raise, keyboard grabs), which any dialog shown
// there triggers and which say nothing about the code under test. Install from initTestCase(), once
// the test library has put its own handler in place.
namespace PasswordTestMessages
{
inline QStringList &recorded()
{
    static QStringList messages;
    return messages;
}

inline QtMessageHandler &previousHandler()
{
    static QtMessageHandler handler = nullptr;
    return handler;
}

inline void install()
{
    previousHandler() = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context, const QString &message) {
        recorded().append(message);
        if (VexoTest::isOffscreenPlatformNote(message)) {
            return;
        }
        previousHandler()(type, context, message);
    });
}
}

#endif
