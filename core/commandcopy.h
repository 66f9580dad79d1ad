// "复制命令": the lines of a text box as bare commands, ready to paste into a device's
// console. Pure text in, text out; the text box only puts the result on the clipboard.
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

namespace labguide {

// The commands among the given lines (separated by LF or CR LF), one per command line in
// their order: prompts (Cisco "R1(config-if)#", "Switch>", Huawei "[RouterA-Serial0/0]",
// "<Quidway>", at any nesting) and indentation removed, comments ("//…", "'…", "!…" and
// a trailing Chinese note) cut off. Lines that are no command (headings, notes, device
// output, blank lines) are left out. A line without a prompt counts as a command when it
// starts with a command word of either vendor.
QStringList bareCommands(QStringView lines);

// True when a command keeps the Chinese that follows it (a free-text argument such as an
// interface description), so that such text is not taken for a comment.
bool keepsFreeText(QStringView command);

} // namespace labguide
