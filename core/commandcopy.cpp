#include "core/commandcopy.h"

namespace labguide {
namespace {

// The name a copy gives a session's device: its name as the session starts (a heading's
// name for commands written without prompts), with a short heading that tells devices of
// one name apart ("Router  路由B配置").
QString deviceLabel(const SessionText &text, const Session &session)
{
    QString name = session.device;
    if (name.isEmpty() && !session.steps.empty())
        name = text.line(session.steps.front()).before.name;
    const QString heading = session.heading.trimmed();
    if (!heading.isEmpty() && heading != name && heading.size() <= 20)
        return name.isEmpty() ? heading : name + QStringLiteral("  ") + heading;
    return name;
}

} // namespace

QString deviceComment(const SessionText &text, const Session &session)
{
    const QChar mark = session.vendor == Vendor::Cisco ? u'!' : u'#';
    return mark + QString(u' ') + deviceLabel(text, session);
}

CommandCopy copyCommands(const SessionText &text, int first, int last)
{
    first = std::max(first, 1);
    last = std::min(last, int(text.lines().size()));
    // the sessions the commands belong to, in their order
    std::vector<int> sessions;
    for (int n = first; n <= last; ++n) {
        const SessionLine &line = text.line(n);
        if (line.isCommand() && (sessions.empty() || sessions.back() != line.session))
            sessions.push_back(line.session);
    }
    CommandCopy copy;
    const bool several = sessions.size() > 1;
    int session = -1;
    for (int n = first; n <= last; ++n) {
        const SessionLine &line = text.line(n);
        if (!line.isCommand() || line.command.isEmpty())
            continue;
        if (line.session != session) {
            session = line.session;
            const Session &s = text.sessions()[std::size_t(session)];
            copy.devices << deviceLabel(text, s);
            if (several)
                copy.text += deviceComment(text, s) + u'\n';
        }
        copy.text += line.command + u'\n';
        ++copy.commands;
    }
    return copy;
}

CommandCopy copySession(const SessionText &text, int line)
{
    const Session *s = text.sessionNear(line);
    if (!s)
        return {};
    return copyCommands(text, s->firstLine, s->lastLine);
}

} // namespace labguide
