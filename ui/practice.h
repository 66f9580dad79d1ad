// Practice: a student's walk through one device session of a text, typing its commands as
// on the device. GUI-free; the "练习" window (practicewindow.h) shows what it returns.
//
// The session is read by the session model (core/session.h): each step is a command line
// of the session, with the device's state before it. The practice keeps the device's
// state as the student's commands leave it, so the prompt is the one the device would
// show. Where the text leaves out commands between two steps (an excerpt taken up again in
// another mode), the next step is typed where the device stands if the device takes it
// there as the same command; otherwise a note says so and the device moves to the state
// the text shows. Typed input goes to the model's attempt(), '?' to Cli::help() and Tab to
// Cli::complete(); what the device answers is the vendor's own text (Cli::errorMessage).
//
// Lines the text shows between commands (device output, notes, headings) are handed out
// as they come, before the step that follows them.
#pragma once

#include "core/session.h"

#include <QString>
#include <QStringView>

#include <cstdint>
#include <memory>
#include <vector>

namespace labguide {

class Practice {
public:
    struct Line {
        enum class Kind : std::uint8_t {
            Text,    // a heading or note of the text
            Output,  // the device's output, as the text shows it
            Typed,   // a prompt and what the student typed at it
            Answer,  // the device's answer to a command: its error message
            Listing, // the device's answer to '?': what it takes there
            Note,    // the program's remark, in Chinese
            Hint,    // the step's comment or command, asked for
            Summary, // the end
        };
        Kind kind = Kind::Text;
        QString text;
        bool operator==(const Line &) const = default;
    };
    using Lines = std::vector<Line>;

    enum class Verdict : std::uint8_t {
        None,     // nothing typed: the device shows its prompt again
        Accepted, // the step's command: the next step waits
        Other,    // a command the device takes, but not this step's
        Rejected, // the device rejects it
        Finished, // typed after the last step
    };

    // The session the line (from 1) stands in; where that one has no command to type, the
    // nearest below that has, else above. valid() is false in a text without one.
    Practice(QStringView text, int line);
    Practice(Practice &&) noexcept;
    Practice &operator=(Practice &&) noexcept;
    ~Practice();

    bool valid() const { return m_session >= 0; }
    const Session &session() const;
    Vendor vendor() const;
    QString deviceName() const; // as the session starts: the heading's or the prompt's name

    int stepCount() const { return int(m_steps.size()); }
    int stepIndex() const { return m_index; } // from 0; stepCount() once finished
    bool finished() const { return m_index >= stepCount(); }
    const SessionLine &step() const { return m_step; } // the step waiting, as the device stands
    QString prompt() const;                             // the prompt shown; empty once finished
    int errors() const { return m_errors; }
    int hints() const { return m_hints; }

    // Starts (or starts again): the lines shown before the first step.
    Lines start();
    // Enter. verdict, when given, receives the verdict.
    Lines enter(QStringView typed, Verdict *verdict = nullptr);
    // '?' after typed: the device's list of what it takes there.
    Lines help(QStringView typed) const;
    // Tab: typed with its last word completed as the device completes it.
    QString complete(QStringView typed) const;
    // The hint key: the step's comment first, then its command.
    Lines hint();

private:
    bool choose(int line, bool whole);
    Lines shownBetween(int fromLine, int toLine) const;
    Lines prepareStep();
    Lines finish();
    bool textSays(QStringView typed) const;

    std::unique_ptr<const SessionText> m_text;
    int m_session = -1;
    std::vector<int> m_steps; // the line numbers of the session's commands
    int m_index = 0;
    int m_shown = 0; // the last line of the text handed out
    SessionLine m_step;
    DeviceState m_state;
    QString m_hostPrompt; // a computer's prompt as the text writes it
    int m_hintLevel = 0;
    int m_errors = 0;
    int m_hints = 0;
};

// The Chinese name of a mode ("全局配置模式", "系统视图").
QString modeNameZh(Mode mode);
// "思科", "华为", "主机".
QString vendorNameZh(Vendor vendor);

// True when some session of the text has a command to practise.
bool canPractise(QStringView text);

} // namespace labguide
