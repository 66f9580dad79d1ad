// For programs that open windows by the thousand on Qt's offscreen platform: that platform
// warns on every raise() the window manager asks for, and the warnings bury the report.
#pragma once

#include <QtGlobal>
#include <QString>

namespace labguide {

inline void quietOffscreenRaiseWarnings()
{
    static QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext &context, const QString &message) {
            if (!message.startsWith(QLatin1String("This plugin does not support")))
                previous(type, context, message);
        });
}

} // namespace labguide
