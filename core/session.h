// The model of a device session: what the guide's texts are made of, read the way the
// devices would read them.
//
// Architecture. Cli (cli.h) is one vendor's command line: its modes and the prompt each
// shows, and its command grammar, kept as data in tables (iosgrammar.cpp for Cisco IOS
// 12.x, vrpgrammar.cpp for Huawei VRP 3.x/5.x). SessionText reads a text line by line into
// SessionLines (a command at a prompt, a command without one, device output, a comment,
// a heading or note, a blank line) and groups the device lines into Sessions, one device
// each: for every command, the device's state before it (its prompt), how the device
// reads it (Parse) and the state after it. Whatever reads a session goes through this
// model, never through string patterns of its own: "复制命令" (commandcopy.h), the find
// window's device names (textsearch.h), labguide-lint, and a practice window, which walks
// a session's steps and calls attempt() with what the student typed, Cli::help() for '?'
// and Cli::complete() for Tab.
//
// Sessions. A session starts with the first device line of a text, with a prompt naming
// another device or vendor, after a heading that introduces a device ("在R2上如下配置",
// "BJ-RS-1配置", "r3"), or, for commands without prompts, with the first command after
// such a heading, whose mode is the first that accepts it. Within a session each prompt
// must be the one the device shows after the commands before it; after a blank line, a
// step heading ("②配置VTP") or a separator the text may take the device up again in
// another mode (an excerpt, marked resumes), without a fault. A prompt may also show, as
// textbooks do, the mode a command belongs to while the device is within it
// ("R1(config)#interface f1/0" right after "R1(config-if)#no shutdown"): the device takes the
// command there and reaches the same mode; the step expects the device's own prompt.
#pragma once

#include "core/cli.h"

#include <QString>
#include <QStringView>

#include <cstdint>
#include <vector>

namespace labguide {

enum class LineKind : std::uint8_t {
    Blank,
    Text,         // a heading, a note, an explanation, a separator row
    Comment,      // a comment of its own line ("//使用32位子网掩码"), or a note under a command
    Output,       // what the device printed
    Prompt,       // a prompt with nothing typed behind it
    Command,      // a command typed at a prompt
    BareCommand,  // a command written without its prompt
    Continuation, // the rest of the command above, broken onto an indented line
};

enum class Fault : std::uint8_t {
    None,
    Rejected,           // the device rejects the command
    Ineffective,        // the device takes it, to no effect (a next hop on none of its networks)
    NotDescribed,       // a command of the device the grammar tables do not describe
    PromptMalformed,    // no prompt the device shows ("k507A<config>", "Router>#")
    PromptDoesNotFollow,// not the prompt the device shows after the commands before it
};

struct SessionLine {
    int number = 0; // from 1
    LineKind kind = LineKind::Blank;
    int session = -1; // index in SessionText::sessions(), -1 for none
    QString text;     // as written, without the line break
    qsizetype promptStart = -1, promptLength = 0;   // the prompt as written
    qsizetype commandStart = -1, commandLength = 0; // the command as written on this line
    qsizetype commentStart = -1;                    // where the comment starts, -1 for none
    QString command;    // the command without blanks around it; a broken command joined whole
    DeviceState before; // the device as the command is typed: the prompt this step expects
    DeviceState after;  // the device after it
    DeviceState device; // the device as the line is written: before, unless the prompt is not the
                        // device's (the text's prompt is then taken as given, for the lines after it)
    Parse parse;        // how the device reads the command (hosts' commands are not read)
    bool resumes = false; // the text takes the device up again here, in a mode of its choosing
    Fault fault = Fault::None;
    QString problem; // what is wrong, in words

    bool isCommand() const { return kind == LineKind::Command || kind == LineKind::BareCommand; }
    QStringView prompt() const { return QStringView(text).sliced(std::max(promptStart, qsizetype(0)), promptLength); }
    QStringView comment() const { return commentStart < 0 ? QStringView() : QStringView(text).sliced(commentStart); }
};

struct Session {
    Vendor vendor = Vendor::Unknown;
    QString device;  // the device's name as the session starts (the heading's name without prompts)
    QString heading; // the heading that introduces it, if any
    int firstLine = 0, lastLine = 0; // from 1: its first device line and the last line that belongs to it
    std::vector<int> steps;          // the numbers of its command lines
};

class SessionText {
public:
    explicit SessionText(QStringView text); // lines separated by LF or CR LF

    const std::vector<SessionLine> &lines() const { return m_lines; }
    const SessionLine &line(int number) const { return m_lines[std::size_t(number - 1)]; }
    const std::vector<Session> &sessions() const { return m_sessions; }

    // The session a line belongs to, else null.
    const Session *sessionOf(int lineNumber) const;
    // The session of a line, else the next one below it, else the last one above; null in
    // a text without device sessions.
    const Session *sessionNear(int lineNumber) const;

private:
    friend class SessionReader;
    std::vector<SessionLine> m_lines;
    std::vector<Session> m_sessions;
};

// One line as the device in state reads it, alone: the prompt, when there is one, must be
// the state's; the command must be valid there.
SessionLine readLine(const DeviceState &state, QStringView line);

// A student's attempt at a step of a session (a command line of a SessionText).
struct Attempt {
    enum class Match : std::uint8_t {
        Same,    // the step's command, as the device reads it (abbreviated, any case, any blanks)
        Other,   // a command the device accepts, not the step's
        Invalid, // a command the device rejects
    };
    Match match = Match::Invalid;
    Parse parse;
    QString message;   // Invalid: the device's message, its '^' line placed under the input
    DeviceState after; // the device after the input (unchanged when rejected)
};
Attempt attempt(const SessionLine &step, QStringView typed);

// The name a device of that vendor and kind has before it is given one.
QString defaultName(Vendor vendor, Platform platform);

} // namespace labguide
