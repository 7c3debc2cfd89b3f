#ifndef DATESTESTSUPPORT_H
#define DATESTESTSUPPORT_H

#include <QString>
#include <QtGlobal>

namespace DatesTest
{
// The offscreen platform says that it cannot raise windows, grab the keyboard or pass on size hints each time a pop-up
// opens; those lines are the platform's, not the code under test, so they are dropped and every
// other message still reaches the test log. Call once, from initTestCase.
inline void dropPopupPlatformNotes()
{
    static QtMessageHandler previous = nullptr;
    previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context, const QString &message) {
        if (type == QtWarningMsg
            && (message == QLatin1String("This plugin does not support raise()")
                || message == QLatin1String("This plugin does not support grabbing the keyboard")
                || message == QLatin1String("This plugin does not support grabbing the mouse")
                || message == QLatin1String("This plugin does not support propagateSizeHints()"))) {
            return;
        }
        previous(type, context, message);
    });
}
}

#endif
