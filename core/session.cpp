#include "core/session.h"

#include <QHash>
#include <QRegularExpression>

#include <algorithm>

namespace labguide {
namespace {

bool isBlank(QChar c) { return c == u' ' || c == u'\t' || c == u'\u3000'; }
bool isAscii(QChar c) { return c.unicode() >= 0x20 && c.unicode() < 0x7F; }
bool isLetter(QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }
bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }
bool isNameChar(QChar c) { return isLetter(c) || isDigit(c) || c == u'-' || c == u'_' || c == u'.'; }

qsizetype skipBlanks(QStringView s, qsizetype i)
{
    while (i < s.size() && isBlank(s[i]))
        ++i;
    return i;
}

// The Cisco modes a prompt may name in parentheses, for prompts written wrong.
bool isCiscoModeWord(QStringView w)
{
    static const QStringList words{
        QStringLiteral("vlan"), QStringLiteral("config"), QStringLiteral("config-if"), QStringLiteral("config-subif"),
        QStringLiteral("config-if-range"), QStringLiteral("config-line"), QStringLiteral("config-router"),
        QStringLiteral("config-rtr"), QStringLiteral("config-vlan"), QStringLiteral("config-isakmp"),
        QStringLiteral("cfg-crypto-trans"), QStringLiteral("config-crypto-map"), QStringLiteral("dhcp-config"),
        QStringLiteral("config-std-nacl"), QStringLiteral("config-ext-nacl")};
    return words.contains(w.toString());
}

// A line taken apart: its indentation, its prompt and what follows.
struct Lexed {
    enum class Prompt : std::uint8_t { None, Device, Host, Nameless };
    Prompt prompt = Prompt::None;
    Vendor vendor = Vendor::Unknown;
    qsizetype promptStart = -1, promptLength = 0;
    QString written;  // the prompt as written
    QString repaired; // a prompt written wrong, as the device would show it; else the prompt
    bool malformed = false;
    qsizetype rest = 0; // where the text after the prompt (or the indentation) starts
};

qsizetype hostPrompt(QStringView s)
{
    // [root@PCA ~]#, [user@host dir]$
    if (s.startsWith(u'[')) {
        const qsizetype close = s.indexOf(u']');
        const qsizetype at = s.indexOf(u'@');
        if (at > 1 && close > at && close + 1 < s.size() && (s[close + 1] == u'#' || s[close + 1] == u'$'))
            return close + 2;
        return 0;
    }
    // netsh>, netsh interface ipv6>
    if (s.startsWith(QStringLiteral("netsh"))) {
        qsizetype i = 5;
        while (i < s.size() && (isLetter(s[i]) || isDigit(s[i]) || s[i] == u' '))
            ++i;
        return i < s.size() && s[i] == u'>' ? i + 1 : 0;
    }
    // C:\>, C:\Documents>
    if (s.size() > 3 && isLetter(s[0]) && s[1] == u':' && s[2] == u'\\') {
        const qsizetype gt = s.indexOf(u'>');
        return gt > 0 ? gt + 1 : 0;
    }
    return 0;
}

// [name...] or <name...>: printable ASCII inside, blanks allowed ("[Router A-Ethernet0/0]").
qsizetype bracketPrompt(QStringView s)
{
    if (s.size() < 3 || (s[0] != u'[' && s[0] != u'<') || !isLetter(s[1]))
        return 0;
    const QChar close = s[0] == u'[' ? u']' : u'>';
    for (qsizetype i = 2; i < s.size() && i < 64; ++i) {
        if (s[i] == close)
            return i + 1;
        if (!isAscii(s[i]) || s[i] == u'[' || s[i] == u'<')
            return 0;
    }
    return 0;
}

Lexed lex(QStringView line)
{
    Lexed x;
    const qsizetype start = skipBlanks(line, 0);
    x.rest = start;
    const QStringView s = line.sliced(start);
    auto found = [&](Lexed::Prompt kind, Vendor vendor, qsizetype length) {
        x.prompt = kind;
        x.vendor = vendor;
        x.promptStart = start;
        x.promptLength = length;
        x.written = s.first(length).toString();
        if (x.repaired.isEmpty())
            x.repaired = x.written;
        x.rest = skipBlanks(line, start + length);
    };
    if (const qsizetype n = hostPrompt(s)) {
        found(Lexed::Prompt::Host, Vendor::Host, n);
        return x;
    }
    if (const qsizetype n = bracketPrompt(s)) {
        found(Lexed::Prompt::Device, Vendor::Huawei, n);
        return x;
    }
    if (!s.isEmpty() && (s[0] == u'#' || s[0] == u'>') && s.size() > 1 && isLetter(s[1])) {
        found(Lexed::Prompt::Nameless, Vendor::Unknown, 1);
        return x;
    }
    if (s.isEmpty() || !isLetter(s[0]))
        return x;
    qsizetype i = 0;
    while (i < s.size() && isNameChar(s[i]))
        ++i;
    const QStringView name = s.first(i);
    // name(mode)# or name# / name>
    qsizetype j = i;
    QStringView mode;
    bool blankBeforeMode = false;
    if (j < s.size() && isBlank(s[j]) && s.indexOf(u'(', j) > j && skipBlanks(s, j) == s.indexOf(u'(', j)) {
        blankBeforeMode = true;
        j = skipBlanks(s, j);
    }
    QChar open = j < s.size() ? s[j] : QChar();
    if (open == u'(' || open == u'<') {
        const QChar closeChar = open == u'(' ? u')' : u'>';
        const qsizetype close = s.indexOf(closeChar, j);
        if (close < 0)
            return x;
        mode = s.sliced(j + 1, close - j - 1);
        j = close + 1;
    } else if (blankBeforeMode) {
        return x;
    }
    const bool quidway = name.compare(QStringLiteral("Quidway"), Qt::CaseInsensitive) == 0;
    const bool huaweiLegacy =
        (mode.startsWith(QStringLiteral("config-if-")) && !isCiscoModeWord(mode)) || (quidway && mode == u"config");
    if (!mode.isEmpty() && !isCiscoModeWord(mode) && !huaweiLegacy)
        return x;
    const bool mark = j < s.size() && (s[j] == u'#' || s[j] == u'>');
    if (mode.isEmpty() && !mark)
        return x;
    const Vendor vendor = huaweiLegacy ? Vendor::Huawei : Vendor::Cisco;
    if (mark && (mode.isEmpty() || (open == u'(' && !blankBeforeMode))) {
        // Router>#enable: one mark too many
        if (mode.isEmpty() && j + 1 < s.size() && (s[j + 1] == u'#' || s[j + 1] == u'>')) {
            x.malformed = true;
            x.repaired = name.toString() + s[j];
            found(Lexed::Prompt::Device, vendor, j + 2);
            return x;
        }
        found(Lexed::Prompt::Device, vendor, j + 1);
        return x;
    }
    // written wrong: "R (config-if)#", "k507A<config>", "k507A<vlan>#", "Sw(config)inter ..."
    x.malformed = true;
    x.repaired = name.toString() + u'(' + mode.toString() + QStringLiteral(")#");
    found(Lexed::Prompt::Device, vendor, mark ? j + 1 : j);
    return x;
}

// Where the command ends and its comment starts in text (from `from`): "//", "'", a "!"
// after a blank, Chinese (with a "(" just before it), or an ASCII "(" or ")" note. With
// freeText, Chinese and parentheses are the command's own.
void splitComment(QStringView text, qsizetype from, bool freeText, qsizetype &commandEnd, qsizetype &commentStart)
{
    commentStart = -1;
    for (qsizetype i = from; i < text.size(); ++i) {
        const QChar c = text[i];
        const bool afterBlank = i == from || isBlank(text[i - 1]);
        if ((c == u'/' && i + 1 < text.size() && text[i + 1] == u'/') || (c == u'\'' && (afterBlank || !freeText))
            || (c == u'!' && afterBlank)) {
            commentStart = i;
            break;
        }
        if (!freeText && !isAscii(c) && !isBlank(c)) {
            commentStart = (i > from && text[i - 1] == u'(') ? i - 1 : i;
            break;
        }
    }
    commandEnd = commentStart < 0 ? text.size() : commentStart;
    while (commandEnd > from && isBlank(text[commandEnd - 1]))
        --commandEnd;
    if (commentStart >= 0)
        while (commentStart > commandEnd && isBlank(text[commentStart]))
            ++commentStart;
    if (commentStart >= 0)
        commentStart = std::max(commentStart, commandEnd);
}

// Chinese (or a note in parentheses) written right after the last word: prose, not a command.
// A host's command keeps its punctuation (quotes); its comment is the Chinese after it.
void splitHostComment(QStringView text, qsizetype from, qsizetype &commandEnd, qsizetype &commentStart)
{
    commentStart = -1;
    for (qsizetype i = from; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if ((c >= 0x4E00 && c <= 0x9FFF) || c == u'（' || (c == u'/' && i + 1 < text.size() && text[i + 1] == u'/')) {
            commentStart = (i > from && text[i - 1] == u'(') ? i - 1 : i;
            break;
        }
    }
    commandEnd = commentStart < 0 ? text.size() : commentStart;
    while (commandEnd > from && isBlank(text[commandEnd - 1]))
        --commandEnd;
}

bool chineseGlued(QStringView text, qsizetype commandEnd, qsizetype commentStart)
{
    return commentStart >= 0 && commentStart == commandEnd && commandEnd < text.size()
           && (!isAscii(text[commandEnd]) || text[commandEnd] == u'(') && text[commandEnd] != u'\u3000';
}

QStringView firstWord(QStringView s)
{
    qsizetype i = 0;
    while (i < s.size() && !isBlank(s[i]))
        ++i;
    return s.first(i);
}

bool isStepHeading(QStringView t)
{
    if (t.isEmpty())
        return false;
    const char16_t c = t[0].unicode();
    if (c >= 0x2460 && c <= 0x2473) // ①..⑳
        return true;
    if (t.startsWith(QStringLiteral("步骤")))
        return true;
    qsizetype i = 0;
    while (i < t.size() && isDigit(t[i]))
        ++i;
    static const QString marks = QStringLiteral(".。、)）>,:：");
    if (i > 0)
        return i < t.size() && marks.contains(t[i]);
    if (isLetter(t[0]) && t.size() > 1) {
        if (QStringLiteral(",，.、)）").contains(t[1]))
            return true;
        return t[1] == u' ' && t.size() > 2 && !isAscii(t[2]);
    }
    return false;
}

// A heading that introduces a device: it names one ("SW1上配置如下", "BJ-RS-1配置", "r3")
// or speaks of a router, switch, server or host.
bool isDeviceHeading(QStringView t)
{
    static const QRegularExpression words(
        QStringLiteral("路由|交换|服务器|主机|设备|[Rr]outer|[Ss]witch|配置(如下)?[：:；;]?$"));
    if (words.match(t).hasMatch())
        return true;
    qsizetype i = 0;
    while (i < t.size() && isNameChar(t[i]))
        ++i;
    if (i == 0 || !std::any_of(t.begin(), t.begin() + i, isLetter))
        return false;
    const QStringView after = t.sliced(i);
    return after.isEmpty() || after.startsWith(u'上') || after.startsWith(QStringLiteral("配置"))
           || after.startsWith(QStringLiteral("的配置")) || isBlank(after[0]);
}

// The name a device heading gives: its first ASCII word of two or more characters with a letter.
QString headingName(QStringView t)
{
    for (qsizetype i = 0; i < t.size();) {
        if (!isNameChar(t[i]) || t[i] == u'.') {
            ++i;
            continue;
        }
        qsizetype j = i;
        while (j < t.size() && isNameChar(t[j]))
            ++j;
        const QStringView w = t.sliced(i, j - i);
        if (w.size() >= 2 && std::any_of(w.begin(), w.end(), isLetter))
            return w.toString();
        i = j;
    }
    return {};
}

// The modes a device is in when a user sits down at it: another name there is another device.
bool isTopMode(Mode m) { return m == Mode::UserExec || m == Mode::PrivExec || m == Mode::UserView; }

// The kind of device a name suggests, for the name a device without one has ("Switch" or
// "Router"); it decides nothing else: the labs' "switches" are often routers' switch modules.
Platform platformOf(QStringView name)
{
    constexpr auto noCase = QRegularExpression::CaseInsensitiveOption;
    static const QRegularExpression switchName(QStringLiteral("sw|switch|^s\\d"), noCase);
    static const QRegularExpression routerName(QStringLiteral("^r\\d*$|^r-|-r-|router|^rt"), noCase);
    if (switchName.match(name).hasMatch())
        return Platform::Switch;
    if (routerName.match(name).hasMatch())
        return Platform::Router;
    return Platform::Unknown;
}

} // namespace

QString defaultName(Vendor vendor, Platform platform)
{
    if (vendor == Vendor::Huawei)
        return QStringLiteral("Quidway");
    if (vendor == Vendor::Cisco)
        return platform == Platform::Switch ? QStringLiteral("Switch") : QStringLiteral("Router");
    return {};
}

namespace {

// What is wrong with a prompt, in words.
QString promptProblem(Fault fault, const QString &written, const QString &shows)
{
    return fault == Fault::PromptMalformed
               ? QStringLiteral("prompt \"%1\" is no prompt of the device: it shows \"%2\"").arg(written, shows)
               : QStringLiteral("prompt \"%1\" does not follow: the device shows \"%2\"").arg(written, shows);
}

// What is wrong with a rejected command, in words: the device's message and the words it points at.
QString rejection(const Cli &cli, const Parse &p, QStringView command)
{
    QString message = cli.errorMessage(p, 0);
    message = message.mid(message.lastIndexOf(u'\n') + 1);
    if (p.status == Parse::Status::Incomplete || p.status == Parse::Status::UnknownHost
        || p.status == Parse::Status::Ambiguous)
        return QStringLiteral("\"%1\": %2").arg(command, message);
    const QStringView from = command.sliced(std::min(p.column, command.size()));
    return QStringLiteral("\"%1\": %2 (^ at \"%3\")").arg(command, message, from);
}

} // namespace

class SessionReader {
public:
    explicit SessionReader(SessionText &out) : m_out(out) {}

    void read(QStringView text)
    {
        int number = 0;
        for (QStringView raw : text.split(u'\n')) {
            if (raw.endsWith(u'\r'))
                raw.chop(1);
            ++number;
            SessionLine line;
            line.number = number;
            line.text = raw.toString();
            m_out.m_lines.push_back(std::move(line));
            readLine(m_out.m_lines.back());
        }
        if (!text.isEmpty() && (text.endsWith(u'\n')))
            m_out.m_lines.pop_back(); // after the final line break
        for (Session &s : m_out.m_sessions)
            if (s.lastLine > int(m_out.m_lines.size()))
                s.lastLine = int(m_out.m_lines.size());
    }

private:
    enum class Break : std::uint8_t { None, Soft, Hard };

    Session *current() { return m_session < 0 ? nullptr : &m_out.m_sessions[std::size_t(m_session)]; }

    void startSession(SessionLine &line, Vendor vendor, const QString &device)
    {
        Session s;
        s.vendor = vendor;
        s.device = device;
        if (m_break == Break::Hard)
            s.heading = m_heading;
        s.firstLine = line.number;
        s.lastLine = line.number;
        m_out.m_sessions.push_back(std::move(s));
        m_session = int(m_out.m_sessions.size() - 1);
        m_sessionName = m_break == Break::Hard ? m_headingName : QString();
    }

    void belong(SessionLine &line)
    {
        line.session = m_session;
        if (Session *s = current()) {
            s->lastLine = line.number;
            if (line.kind == LineKind::Command || line.kind == LineKind::BareCommand)
                s->steps.push_back(line.number);
        }
    }

    void soften()
    {
        if (m_break == Break::None)
            m_break = Break::Soft;
    }

    // Picks among the modes a Cisco prompt may stand for (config-router: RIP or OSPF) the
    // one the device is in, else the one that takes the command.
    DeviceState refine(DeviceState shown, QStringView command) const
    {
        if (shown.vendor != Vendor::Cisco || shown.mode != Mode::RouterRip)
            return shown;
        if (m_state.vendor == Vendor::Cisco && m_state.mode == Mode::RouterOspf)
            shown.mode = Mode::RouterOspf;
        else if (!command.isEmpty() && !Cli::of(Vendor::Cisco).parse(shown, command).ok()) {
            DeviceState ospf = shown;
            ospf.mode = Mode::RouterOspf;
            if (Cli::of(Vendor::Cisco).parse(ospf, command).ok())
                shown = ospf;
        }
        return shown;
    }

    // True when the shown prompt is that of a mode the device is within, and the command
    // belongs to it: taken at the shown prompt and at the device's own.
    bool showsOwningMode(const DeviceState &shown, QStringView command) const
    {
        if (command.isEmpty() || shown.vendor != m_state.vendor || shown.mode == m_state.mode
            || (shown.vendor != Vendor::Cisco && shown.vendor != Vendor::Huawei))
            return false;
        const Cli &cli = Cli::of(shown.vendor);
        if (!cli.isWithin(m_state.mode, shown.mode) || !(shown.view.isEmpty() || m_state.view.startsWith(shown.view)))
            return false;
        const Parse there = cli.parse(shown, command), here = cli.parse(m_state, command);
        return there.accepted() && !there.stub && here.accepted() && !here.stub;
    }

    // The command on the line from `from`, its comment cut off.
    void takeCommand(SessionLine &line, qsizetype from, const DeviceState &state)
    {
        qsizetype end = 0, comment = -1;
        if (state.vendor == Vendor::Host)
            splitHostComment(line.text, from, end, comment);
        else
            splitComment(line.text, from, false, end, comment);
        QString command = line.text.sliced(from, end - from);
        if ((state.vendor == Vendor::Cisco || state.vendor == Vendor::Huawei) && comment >= 0) {
            // a free-text argument (a description) keeps its Chinese
            qsizetype freeEnd = 0, freeComment = -1;
            splitComment(line.text, from, true, freeEnd, freeComment);
            const QString whole = line.text.sliced(from, freeEnd - from);
            const Parse p = Cli::of(state.vendor).parse(state, whole);
            if (p.ok() && !p.arguments.isEmpty() && freeEnd > end
                && Cli::of(state.vendor).parse(state, command).status != Parse::Status::Ok) {
                end = freeEnd;
                comment = freeComment;
                command = whole;
            }
        }
        line.commandStart = from;
        line.commandLength = end - from;
        line.commentStart = comment;
        line.command = command;
    }

    void execute(SessionLine &line)
    {
        if (line.fault != Fault::PromptDoesNotFollow && line.fault != Fault::PromptMalformed)
            line.device = m_state;
        line.before = m_state;
        line.after = m_state;
        if (m_state.vendor != Vendor::Cisco && m_state.vendor != Vendor::Huawei) {
            m_output = true;
            return;
        }
        const Cli &cli = Cli::of(m_state.vendor);
        line.parse = cli.parse(m_state, line.command);
        if (line.parse.accepted()) {
            line.after = line.parse.stub ? m_state : cli.after(m_state, line.parse);
            m_output = cli.printsOutput(line.parse);
            if (line.parse.stub) {
                line.fault = Fault::NotDescribed;
                line.problem = QStringLiteral("\"%1\": a command the grammar tables do not describe").arg(line.command);
            } else if (!line.parse.ok()) {
                line.fault = Fault::Ineffective;
                line.problem = QStringLiteral("\"%1\": taken, but %2").arg(line.command, line.parse.note);
            }
        } else {
            m_output = cli.printsOutput(line.command); // what the text shows after it is still its output
            line.fault = Fault::Rejected;
            line.problem = rejection(cli, line.parse, line.command);
        }
        m_state = line.after;
        if (!m_sessionName.isEmpty())
            m_named[m_sessionName] = m_state;
        m_lastCommand = line.number;
    }

    void promptFault(SessionLine &line, Fault fault, const QString &written, const QString &shows)
    {
        line.device = m_state;
        line.fault = fault;
        line.problem = promptProblem(fault, written, shows);
    }

    void readLine(SessionLine &line)
    {
        const QStringView t = line.text;
        const Lexed x = lex(t);
        const qsizetype indent = skipBlanks(t, 0);
        if (indent == t.size()) {
            line.kind = LineKind::Blank;
            soften();
            if (m_state.vendor != Vendor::Host)
                m_output = false;
            return;
        }
        if (x.prompt != Lexed::Prompt::None) {
            readPrompted(line, x);
            return;
        }
        const QStringView body = t.sliced(indent);
        if (m_output && isAscii(body[0])) {
            line.kind = LineKind::Output;
            belong(line);
            return;
        }
        if (body.startsWith(QStringLiteral("//")) || body.startsWith(u'\'') || body.startsWith(u'!')) {
            line.kind = LineKind::Comment;
            if (m_session >= 0 && m_break == Break::None)
                belong(line);
            soften();
            m_lastLineKind = line.kind;
            return;
        }
        if (!isStepHeading(body) && readBare(line, indent))
            return;
        // Text: a comment under a command, a heading or a note.
        const bool step = isStepHeading(body), device = !step && isDeviceHeading(body);
        if (!step && !device && m_session >= 0 && m_break == Break::None && m_lastLineKind != LineKind::Blank
            && m_lastLineKind != LineKind::Text) {
            line.kind = LineKind::Comment;
            belong(line);
            soften();
            m_lastLineKind = line.kind;
            return;
        }
        line.kind = LineKind::Text;
        m_output = false;
        if (device) {
            m_break = Break::Hard;
            m_heading = body.trimmed().toString();
            m_headingName = headingName(body);
        } else {
            soften();
        }
        m_lastLineKind = line.kind;
    }

    void readPrompted(SessionLine &line, const Lexed &x)
    {
        m_output = false;
        line.promptStart = x.promptStart;
        line.promptLength = x.promptLength;
        Vendor vendor = x.vendor;
        if (x.prompt == Lexed::Prompt::Nameless)
            vendor = (m_session >= 0 && current()->vendor != Vendor::Unknown) ? current()->vendor : Vendor::Cisco;
        DeviceState shown;
        if (vendor == Vendor::Host) {
            shown.vendor = Vendor::Host;
            shown.mode = Mode::Shell;
            // the computer's name: PCA of [root@PCA ~]#; a shell without one (netsh, C:\>) by its own name
            const qsizetype at = x.written.indexOf(u'@'), blank = x.written.indexOf(u' ');
            if (at > 0 && blank > at)
                shown.name = x.written.sliced(at + 1, blank - at - 1);
            else if (x.written.startsWith(QStringLiteral("netsh")))
                shown.name = QStringLiteral("netsh");
            else
                shown.name = x.written.first(2);
        } else if (x.prompt == Lexed::Prompt::Nameless) {
            shown.vendor = vendor;
            shown.mode = vendor == Vendor::Huawei ? Mode::UserView
                         : x.written == u"#"          ? Mode::PrivExec
                                                      : Mode::UserExec;
        } else {
            const QString known = (m_session >= 0 && current()->vendor == vendor) ? m_state.name : QString();
            shown = Cli::of(vendor).stateOfPrompt(x.repaired, known);
            if (shown.mode == Mode::None) { // not a prompt after all
                line.promptStart = -1;
                line.promptLength = 0;
                Lexed none;
                none.rest = skipBlanks(line.text, 0);
                if (!readBare(line, none.rest)) {
                    line.kind = LineKind::Text;
                    soften();
                }
                return;
            }
        }
        const bool hasCommand = x.rest < line.text.size();
        QString command;
        if (hasCommand) {
            qsizetype end = 0, comment = -1;
            splitComment(line.text, x.rest, false, end, comment);
            command = line.text.sliced(x.rest, end - x.rest);
        }
        shown = refine(shown, command);

        const Session *s = current();
        const bool sameVendor = s && s->vendor == vendor;
        if (!s || !sameVendor || m_break == Break::Hard || m_state.mode == Mode::None || vendor == Vendor::Host) {
            if (vendor == Vendor::Host && s && sameVendor && m_break != Break::Hard && m_state.name == shown.name) {
                m_state = shown;
            } else {
                startSession(line, vendor, shown.name);
                m_state = shown;
                if (x.malformed)
                    promptFault(line, Fault::PromptMalformed, x.written, x.repaired);
            }
        } else {
            const QString expected = m_state.prompt();
            if (x.malformed) {
                promptFault(line, Fault::PromptMalformed, x.written, expected);
                m_state = shown;
            } else if (x.written == expected) {
                // follows
            } else if (x.prompt != Lexed::Prompt::Nameless && shown.name == m_state.name
                       && showsOwningMode(shown, command)) {
                // The prompt of the mode the command belongs to, one the device is within ("R1(config)#"
                // before "interface f1/0" while the device is at R1(config-if)#): the device takes the
                // command there and reaches the same mode, so the text keeps the textbook's way of
                // writing it; the step expects the device's own prompt.
            } else if (shown.name == m_state.name || x.prompt == Lexed::Prompt::Nameless) {
                if (m_break == Break::Soft && !(x.prompt == Lexed::Prompt::Nameless && !m_state.name.isEmpty()))
                    line.resumes = true;
                else if (x.prompt == Lexed::Prompt::Nameless && !m_state.name.isEmpty())
                    startSession(line, vendor, shown.name);
                else
                    promptFault(line, Fault::PromptDoesNotFollow, x.written, expected);
                m_state = shown;
            } else if (m_break == Break::None
                       && (shown.name.compare(m_state.name, Qt::CaseInsensitive) == 0
                           || (shown.mode == m_state.mode && !isTopMode(shown.mode)))) {
                // the device just entered that mode or view under another name: one device, two names
                promptFault(line, Fault::PromptDoesNotFollow, x.written, expected);
                m_state = shown;
            } else {
                startSession(line, vendor, shown.name);
                m_state = shown;
            }
        }
        m_break = Break::None;
        line.kind = hasCommand ? LineKind::Command : LineKind::Prompt;
        belong(line);
        if (Session *session = current(); session->device.isEmpty())
            session->device = m_state.name;
        if (!hasCommand) {
            line.before = line.after = line.device = m_state;
            m_lastLineKind = line.kind;
            return;
        }
        const Fault promptProblem = line.fault;
        const QString promptText = line.problem;
        takeCommand(line, x.rest, m_state);
        execute(line);
        if (promptProblem != Fault::None) { // the prompt's fault comes first
            line.fault = promptProblem;
            line.problem = promptText;
        }
        m_lastLineKind = line.kind;
    }

    // A line without a prompt that is a command: true when it was read as one.
    bool readBare(SessionLine &line, qsizetype from)
    {
        const QStringView t = line.text;
        qsizetype end = 0, comment = -1;
        splitComment(t, from, false, end, comment);
        const QStringView command = t.sliced(from, end - from);
        if (command.isEmpty() || !isLetter(command[0]) || chineseGlued(t, end, comment)
            || command.contains(QStringLiteral(": ")) || command.endsWith(u':') || command.contains(u'\u3000'))
            return false;
        const QStringView word = firstWord(command);
        if (word.contains(u':'))
            return false;

        // In a host's shell after its prompt (netsh): its own commands.
        if (m_session >= 0 && m_state.vendor == Vendor::Host && m_break == Break::None) {
            line.kind = LineKind::BareCommand;
            belong(line);
            takeCommand(line, from, m_state);
            line.before = line.after = line.device = m_state;
            m_lastLineKind = line.kind;
            return true;
        }
        const bool inSession = m_session >= 0 && m_break != Break::Hard
                               && (m_state.vendor == Vendor::Cisco || m_state.vendor == Vendor::Huawei)
                               && m_state.mode != Mode::None;
        if (inSession) {
            const Cli &cli = Cli::of(m_state.vendor);
            if (cli.parse(m_state, command).ok()) {
                bare(line, from);
                return true;
            }
            if (continues(line, from, command))
                return true;
            if (m_break == Break::Soft) {
                // an excerpt of the same device in another mode, or a device of the other vendor
                for (Vendor v : {m_state.vendor, m_state.vendor == Vendor::Cisco ? Vendor::Huawei : Vendor::Cisco}) {
                    const Mode mode = Cli::of(v).startingMode(command, m_state.platform);
                    if (mode == Mode::None)
                        continue;
                    if (v == m_state.vendor) {
                        m_state.mode = mode;
                        m_state.view.clear();
                        line.resumes = true;
                    } else {
                        startSession(line, v, QString());
                        m_state = {.vendor = v, .mode = mode, .name = defaultName(v, Platform::Unknown)};
                    }
                    bare(line, from);
                    return true;
                }
            }
            if (cli.startsCommand(word) || cli.misspellsCommand(word.toString().toLower(), m_state.mode)) {
                bare(line, from);
                return true;
            }
            return false;
        }
        // A new session: a device the heading names again, or the first mode that takes the command.
        // the kind of device its heading suggests, for the name it has without one
        const Platform platform = m_break == Break::Hard ? platformOf(m_headingName) : Platform::Unknown;
        if (m_break == Break::Hard && m_named.contains(m_headingName)) {
            const DeviceState resumed = m_named.value(m_headingName);
            if (Cli::of(resumed.vendor).startsCommand(word)) {
                startSession(line, resumed.vendor, m_headingName);
                m_state = resumed;
                bare(line, from);
                return true;
            }
        }
        Vendor preferred = Vendor::Cisco;
        for (auto it = m_out.m_sessions.rbegin(); it != m_out.m_sessions.rend(); ++it)
            if (it->vendor == Vendor::Cisco || it->vendor == Vendor::Huawei) {
                preferred = it->vendor;
                break;
            }
        const Vendor other = preferred == Vendor::Cisco ? Vendor::Huawei : Vendor::Cisco;
        for (Vendor v : {preferred, other}) {
            const Cli &cli = Cli::of(v);
            if (!cli.startsCommand(word))
                continue;
            const Mode mode = cli.startingMode(command, Platform::Unknown);
            if (mode == Mode::None)
                continue;
            startSession(line, v, m_break == Break::Hard ? m_headingName : QString());
            m_state = {.vendor = v, .mode = mode, .name = defaultName(v, platform)};
            bare(line, from);
            return true;
        }
        for (Vendor v : {preferred, other}) {
            const Cli &cli = Cli::of(v);
            if (cli.startsCommand(word) || cli.misspellsCommand(word.toString().toLower(), cli.configMode())) {
                startSession(line, v, m_break == Break::Hard ? m_headingName : QString());
                m_state = {.vendor = v, .mode = cli.configMode(), .name = defaultName(v, platform)};
                bare(line, from);
                return true;
            }
        }
        return false;
    }

    void bare(SessionLine &line, qsizetype from)
    {
        line.kind = LineKind::BareCommand;
        m_break = Break::None;
        belong(line);
        takeCommand(line, from, m_state);
        execute(line);
        m_output = false; // a list of commands shows no output
        m_lastLineKind = line.kind;
    }

    // An indented line that completes the command above it.
    bool continues(SessionLine &line, qsizetype from, QStringView command)
    {
        if (m_break != Break::None || m_lastCommand != line.number - 1 || from == 0)
            return false;
        SessionLine &above = m_out.m_lines[std::size_t(m_lastCommand - 1)];
        if (!above.isCommand() || above.commentStart >= 0)
            return false;
        const QString joined = above.command + u' ' + command.toString();
        const Cli &cli = Cli::of(above.before.vendor);
        const Parse p = cli.parse(above.before, joined);
        if (!p.ok())
            return false;
        above.command = joined;
        above.parse = p;
        above.after = cli.after(above.before, p);
        m_state = above.after;
        qsizetype end = 0, comment = -1;
        splitComment(line.text, from, false, end, comment);
        line.kind = LineKind::Continuation;
        line.commandStart = from;
        line.commandLength = end - from;
        line.commentStart = comment;
        line.command = command.toString();
        line.before = above.before;
        line.after = above.after;
        line.parse = p;
        belong(line);
        m_lastLineKind = line.kind;
        return true;
    }

    SessionText &m_out;
    int m_session = -1;
    DeviceState m_state;
    Break m_break = Break::Hard;
    bool m_output = false;
    QString m_heading, m_headingName, m_sessionName;
    QHash<QString, DeviceState> m_named;
    int m_lastCommand = -1;
    LineKind m_lastLineKind = LineKind::Blank;
};

SessionText::SessionText(QStringView text)
{
    SessionReader(*this).read(text);
}

const Session *SessionText::sessionOf(int lineNumber) const
{
    if (lineNumber < 1 || lineNumber > int(m_lines.size()))
        return nullptr;
    const int s = line(lineNumber).session;
    return s < 0 ? nullptr : &m_sessions[std::size_t(s)];
}

const Session *SessionText::sessionNear(int lineNumber) const
{
    if (const Session *s = sessionOf(lineNumber))
        return s;
    for (const Session &s : m_sessions)
        if (s.firstLine > lineNumber)
            return &s;
    return m_sessions.empty() ? nullptr : &m_sessions.back();
}

SessionLine readLine(const DeviceState &state, QStringView text)
{
    SessionLine line;
    line.number = 1;
    line.text = text.toString();
    line.before = line.after = line.device = state;
    const Lexed x = lex(text);
    qsizetype from = skipBlanks(text, 0);
    if (x.prompt == Lexed::Prompt::Device || x.prompt == Lexed::Prompt::Nameless) {
        line.promptStart = x.promptStart;
        line.promptLength = x.promptLength;
        from = x.rest;
        const QString expected = state.prompt();
        if (x.malformed) {
            line.fault = Fault::PromptMalformed;
            line.problem = promptProblem(line.fault, x.written, expected);
        } else if (x.written != expected) {
            line.fault = Fault::PromptDoesNotFollow;
            line.problem = promptProblem(line.fault, x.written, expected);
        }
    }
    line.kind = x.prompt == Lexed::Prompt::None ? LineKind::BareCommand : LineKind::Command;
    qsizetype end = 0, comment = -1;
    splitComment(text, from, false, end, comment);
    line.commandStart = from;
    line.commandLength = end - from;
    line.commentStart = comment;
    line.command = text.sliced(from, end - from).toString();
    if (state.vendor != Vendor::Cisco && state.vendor != Vendor::Huawei)
        return line;
    const Cli &cli = Cli::of(state.vendor);
    line.parse = cli.parse(state, line.command);
    if (line.parse.accepted())
        line.after = cli.after(state, line.parse);
    if (line.fault != Fault::None)
        return line;
    if (line.parse.status == Parse::Status::Ineffective) {
        line.fault = Fault::Ineffective;
        line.problem = QStringLiteral("\"%1\": taken, but %2").arg(line.command, line.parse.note);
    } else if (line.parse.stub) {
        line.fault = Fault::NotDescribed;
        line.problem = QStringLiteral("\"%1\": a command the grammar tables do not describe").arg(line.command);
    } else if (!line.parse.ok()) {
        line.fault = Fault::Rejected;
        line.problem = rejection(cli, line.parse, line.command);
    }
    return line;
}

Attempt attempt(const SessionLine &step, QStringView typed)
{
    Attempt a;
    a.after = step.before;
    const DeviceState &state = step.before;
    if (state.vendor != Vendor::Cisco && state.vendor != Vendor::Huawei) {
        const auto words = [](QStringView s) { return s.toString().simplified(); };
        a.match = words(typed) == words(step.command) ? Attempt::Match::Same : Attempt::Match::Other;
        return a;
    }
    const Cli &cli = Cli::of(state.vendor);
    a.parse = cli.parse(state, typed);
    if (!a.parse.ok()) {
        a.match = Attempt::Match::Invalid;
        a.message = cli.errorMessage(a.parse, state.prompt().size());
        return a;
    }
    a.after = cli.after(state, a.parse);
    const bool same = step.parse.ok() ? a.parse.canonical() == step.parse.canonical()
                                      : typed.toString().simplified() == step.command.simplified();
    a.match = same ? Attempt::Match::Same : Attempt::Match::Other;
    return a;
}

} // namespace labguide
