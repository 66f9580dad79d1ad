// "复制命令": the commands of a text box as the session model reads them, ready to paste
// into a device's console. Only commands go: no prompt, no comment, no device output, no
// heading. A copy that spans several devices gives each device's commands under a comment
// line naming it, in that vendor's comment form ("! R1", "# RouterA"), so that a paste into
// one device shows at once that it holds another's.
#pragma once

#include "core/session.h"

#include <QString>

namespace labguide {

struct CommandCopy {
    QString text;     // for the clipboard, one command a line; empty when there is nothing to copy
    int commands = 0; // how many commands it holds
    QStringList devices; // the devices they are typed on, in their order
};

// The commands among the lines first to last (from 1) of a text.
CommandCopy copyCommands(const SessionText &text, int first, int last);

// The commands of the device session a line stands in; from a line outside every session,
// those of the next session below it, else of the last one above.
CommandCopy copySession(const SessionText &text, int line);

// The comment line that names the device of a session, in its vendor's comment form.
QString deviceComment(const SessionText &text, const Session &session);

} // namespace labguide
