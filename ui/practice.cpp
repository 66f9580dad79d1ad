#include "ui/practice.h"

#include "core/cli.h"
#include "core/text.h"

#include <algorithm>
#include <iterator>

namespace labguide {
namespace {

using Kind = Practice::Line::Kind;

const char16_t *const modeNamesZh[] = {
    u"",
    u"用户模式", u"特权模式", u"VLAN数据库模式", u"全局配置模式", u"接口配置模式", u"子接口配置模式",
    u"接口组配置模式", u"线路配置模式", u"RIP配置模式", u"OSPF配置模式", u"IPv6 RIP配置模式", u"VLAN配置模式",
    u"ISAKMP策略配置模式", u"变换集配置模式", u"加密映射配置模式", u"DHCP地址池配置模式", u"标准ACL配置模式",
    u"扩展ACL配置模式",
    u"用户视图", u"系统视图", u"接口视图", u"VLAN视图", u"用户界面视图", u"OSPF视图", u"OSPF区域视图", u"OSPF视图",
    u"RIP视图", u"基本ACL视图", u"高级ACL视图", u"ACL视图", u"IPsec安全提议视图", u"IPsec安全策略视图",
    u"IKE对等体视图", u"本地用户视图", u"配置模式", u"接口配置模式",
    u"命令行",
};
static_assert(std::size(modeNamesZh) == std::size_t(Mode::Count));

bool isDevice(Vendor v) { return v == Vendor::Cisco || v == Vendor::Huawei; }

// Two states that show the same prompt in the same mode.
bool samePlace(const DeviceState &a, const DeviceState &b)
{
    return a.vendor == b.vendor && a.mode == b.mode && a.name == b.name && a.view == b.view;
}

// A comment without its mark ("//", "'", "!") and the blanks around it.
QString commentText(QStringView comment)
{
    QStringView c = comment.trimmed();
    while (!c.isEmpty() && (c.front() == u'/' || c.front() == u'\'' || c.front() == u'!'))
        c = c.sliced(1);
    return c.trimmed().toString();
}

void addLines(Practice::Lines &out, Kind kind, const QString &text)
{
    for (const QString &line : text.split(u'\n'))
        out.push_back({kind, line});
}

} // namespace

QString modeNameZh(Mode mode) { return QString::fromUtf16(modeNamesZh[std::size_t(mode)]); }

QString vendorNameZh(Vendor vendor)
{
    switch (vendor) {
    case Vendor::Cisco: return QStringLiteral("思科");
    case Vendor::Huawei: return QStringLiteral("华为");
    case Vendor::Host: return QStringLiteral("主机");
    case Vendor::Unknown: break;
    }
    return {};
}

bool canPractise(QStringView text)
{
    const SessionText t(text);
    return std::any_of(t.sessions().begin(), t.sessions().end(), [](const Session &s) { return !s.steps.empty(); });
}

// The text is read only as far as it must be: up to a line where a later session has
// started, which the chosen one can no longer reach (a session never takes lines again once
// another has started), doubling the part read until then; the whole text where the
// session is its last.
Practice::Practice(QStringView text, int line)
{
    const qsizetype lines = text.count(u'\n') + 1;
    for (qsizetype part = std::max(line, 1) + 60;; part *= 2) {
        const bool whole = part >= lines;
        qsizetype end = text.size();
        if (!whole) {
            end = -1;
            for (qsizetype n = 0; n < part; ++n)
                end = text.indexOf(u'\n', end + 1);
            ++end;
        }
        m_text = std::make_unique<const SessionText>(text.first(end));
        if (choose(line, whole) || whole)
            return;
    }
}

bool Practice::choose(int line, bool whole)
{
    m_session = -1;
    const std::vector<Session> &sessions = m_text->sessions();
    const Session *near = m_text->sessionNear(line);
    if (!near)
        return whole;
    const int at = int(near - sessions.data()), count = int(sessions.size());
    auto take = [&](int s) {
        m_session = s;
        m_steps = sessions[std::size_t(s)].steps;
    };
    for (int s = at; s < count; ++s) {
        if (sessions[std::size_t(s)].steps.empty())
            continue;
        if (!whole && s == count - 1)
            return false; // it may go on below the part read
        take(s);
        return true;
    }
    if (!whole)
        return false; // a session with commands may start below the part read
    for (int s = at - 1; s >= 0; --s) {
        if (!sessions[std::size_t(s)].steps.empty()) {
            take(s);
            return true;
        }
    }
    return true;
}

Practice::Practice(Practice &&) noexcept = default;
Practice &Practice::operator=(Practice &&) noexcept = default;
Practice::~Practice() = default;

const Session &Practice::session() const { return m_text->sessions()[std::size_t(m_session)]; }

Vendor Practice::vendor() const { return valid() ? session().vendor : Vendor::Unknown; }

QString Practice::deviceName() const
{
    if (!valid())
        return {};
    const QString &name = session().device;
    if (!name.isEmpty())
        return name;
    const DeviceState &first = m_text->line(m_steps.front()).before;
    return first.name;
}

QString Practice::prompt() const
{
    if (!valid() || finished())
        return {};
    return isDevice(m_state.vendor) ? m_state.prompt() : m_hostPrompt;
}

Practice::Lines Practice::start()
{
    Lines out;
    if (!valid())
        return out;
    m_index = 0;
    m_errors = m_hints = 0;
    m_shown = session().firstLine - 1;
    m_state = m_text->line(m_steps.front()).before;
    m_hostPrompt = m_state.name + u'>';
    if (!session().heading.isEmpty())
        out.push_back({Kind::Text, session().heading});
    Lines step = prepareStep();
    out.insert(out.end(), step.begin(), step.end());
    return out;
}

Practice::Lines Practice::shownBetween(int from, int to) const
{
    Lines out;
    for (int n = std::max(from, 1); n <= to && n <= int(m_text->lines().size()); ++n) {
        const SessionLine &l = m_text->line(n);
        if (l.session >= 0 && l.session != m_session)
            continue; // another device's line, in the middle of this one's
        switch (l.kind) {
        case LineKind::Blank:
            if (!out.empty() && !out.back().text.isEmpty())
                out.push_back({Kind::Text, QString()});
            break;
        case LineKind::Output: out.push_back({Kind::Output, expandTabs(l.text)}); break;
        case LineKind::Text:
        case LineKind::Comment: out.push_back({Kind::Text, expandTabs(l.text)}); break;
        case LineKind::Prompt:
        case LineKind::Command:
        case LineKind::BareCommand:
        case LineKind::Continuation: break;
        }
    }
    while (!out.empty() && out.back().text.isEmpty())
        out.pop_back();
    return out;
}

Practice::Lines Practice::prepareStep()
{
    const SessionLine &l = m_text->line(m_steps[std::size_t(m_index)]);
    Lines out = shownBetween(m_shown + 1, l.number - 1);
    m_shown = l.number;
    while (m_shown < int(m_text->lines().size()) && m_text->line(m_shown + 1).kind == LineKind::Continuation)
        ++m_shown;
    m_step = l;
    m_hintLevel = 0;
    if (!isDevice(l.before.vendor)) {
        if (l.promptStart >= 0 && l.commandStart > l.promptStart)
            m_hostPrompt = l.text.sliced(l.promptStart, l.commandStart - l.promptStart);
        m_state = l.before;
        return out;
    }
    if (samePlace(l.before, m_state)) {
        m_step.before = m_state; // with what the student's commands have set up
        return out;
    }
    // The text left out commands: the step is typed where the device stands when the device
    // takes it there as the same command; otherwise the device goes where the text shows it.
    const Cli &cli = Cli::of(l.before.vendor);
    if (m_state.vendor == l.before.vendor && l.parse.accepted()) {
        const Parse here = cli.parse(m_state, l.command);
        if (here.accepted() && here.canonical() == l.parse.canonical()) {
            m_step.before = m_state;
            m_step.parse = here;
            m_step.after = cli.after(m_state, here);
            return out;
        }
    }
    out.push_back({Kind::Note, QStringLiteral("（文中在此略去了几条命令，从 %1 接着练习。）").arg(l.before.prompt())});
    m_state = l.before;
    return out;
}

Practice::Lines Practice::finish()
{
    Lines out = shownBetween(m_shown + 1, session().lastLine);
    m_shown = session().lastLine;
    out.push_back({Kind::Summary, QStringLiteral("练习完成：共 %1 步，出错 %2 次，提示 %3 次。")
                                      .arg(stepCount())
                                      .arg(m_errors)
                                      .arg(m_hints)});
    return out;
}

bool Practice::textSays(QStringView typed) const
{
    return typed.toString().simplified() == m_step.command.simplified();
}

Practice::Lines Practice::enter(QStringView typed, Verdict *verdict)
{
    Verdict v = Verdict::Finished;
    Lines out;
    if (valid() && !finished()) {
        out.push_back({Kind::Typed, prompt() + typed.toString()});
        DeviceState after = m_step.after;
        bool takenWhole = false;
        if (typed.trimmed().isEmpty()) {
            v = Verdict::None;
        } else if (textSays(typed)) {
            // As the text writes it: also where the grammar does not know the command.
            v = Verdict::Accepted;
        } else if (!isDevice(m_state.vendor)) {
            v = Verdict::Other;
        } else {
            const Attempt a = attempt(m_step, typed);
            after = a.after;
            // Of a command the grammar knows by its first word only, nothing says it is whole.
            takenWhole = a.match == Attempt::Match::Other && !a.parse.stub;
            switch (a.match) {
            case Attempt::Match::Same: v = Verdict::Accepted; break;
            case Attempt::Match::Other: v = Verdict::Other; break;
            case Attempt::Match::Invalid:
                if (a.parse.accepted()) {
                    // Taken by the device, to no effect here (a next hop on none of its networks).
                    const bool same = m_step.parse.accepted() && a.parse.canonical() == m_step.parse.canonical();
                    v = same ? Verdict::Accepted : Verdict::Other;
                    takenWhole = !same;
                    after = Cli::of(m_state.vendor).after(m_state, a.parse);
                    break;
                }
                v = Verdict::Rejected;
                addLines(out, Kind::Answer, a.message);
                break;
            }
        }
        if (v == Verdict::Other)
            out.push_back({Kind::Note, takenWhole
                                           ? QStringLiteral("（这条命令设备能执行，但这一步要输入的是另一条命令。）")
                                           : QStringLiteral("（这一步要输入的是另一条命令。）")});
        if (v == Verdict::Other || v == Verdict::Rejected)
            ++m_errors;
        if (v == Verdict::Accepted) {
            m_state = after;
            ++m_index;
            const Lines next = finished() ? finish() : prepareStep();
            out.insert(out.end(), next.begin(), next.end());
        }
    }
    if (verdict)
        *verdict = v;
    return out;
}

Practice::Lines Practice::help(QStringView typed) const
{
    Lines out;
    if (!valid() || finished())
        return out;
    out.push_back({Kind::Typed, prompt() + typed.toString() + u'?'});
    if (!isDevice(m_state.vendor)) {
        out.push_back({Kind::Note, QStringLiteral("（计算机的命令行没有“?”帮助。）")});
        return out;
    }
    const Cli &cli = Cli::of(m_state.vendor);
    const QStringList words = cli.help(m_state, typed);
    const bool next = typed.isEmpty() || typed.back().isSpace();
    if (words.isEmpty()) {
        Parse p = cli.parse(m_state, typed);
        const qsizetype lastWord = typed.trimmed().isEmpty() ? 0 : typed.lastIndexOf(u' ') + 1;
        if (m_state.vendor == Vendor::Cisco && !next && (p.ok() || p.column >= lastWord))
            out.push_back({Kind::Answer, QStringLiteral("% Unrecognized command")});
        else if (!p.ok())
            addLines(out, Kind::Answer, cli.errorMessage(p, prompt().size()));
        return out;
    }
    if (next) {
        for (const QString &w : words)
            out.push_back({Kind::Listing, QStringLiteral("  ") + w});
    } else {
        out.push_back({Kind::Listing, words.join(QStringLiteral("  "))});
    }
    return out;
}

QString Practice::complete(QStringView typed) const
{
    if (!valid() || finished() || !isDevice(m_state.vendor))
        return typed.toString();
    return Cli::of(m_state.vendor).complete(m_state, typed);
}

Practice::Lines Practice::hint()
{
    Lines out;
    if (!valid() || finished())
        return out;
    ++m_hints;
    if (++m_hintLevel > 1) {
        out.push_back({Kind::Hint, QStringLiteral("命令：") + m_step.command});
        return out;
    }
    QString comment = commentText(m_step.comment());
    // A note under the command, on lines of its own, before the next command.
    for (int n = m_step.number + 1; comment.isEmpty() && n <= int(m_text->lines().size()); ++n) {
        const SessionLine &l = m_text->line(n);
        if (l.kind == LineKind::Continuation)
            continue;
        if (l.kind != LineKind::Comment || l.session != m_session)
            break;
        comment = commentText(l.text);
    }
    if (comment.isEmpty()) {
        const QString where = isDevice(m_state.vendor) ? QStringLiteral("设备现在在%1").arg(modeNameZh(m_state.mode))
                                                       : QStringLiteral("计算机的命令行");
        comment = QStringLiteral("这一步在文中没有注释（%1）；再要一次提示就显示命令。").arg(where);
    }
    out.push_back({Kind::Hint, QStringLiteral("提示：") + comment});
    return out;
}

} // namespace labguide
