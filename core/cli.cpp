#include "core/cli.h"

#include "core/grammar.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <optional>

namespace labguide {

using namespace grammar;

namespace {

bool isBlank(QChar c) { return c == u' ' || c == u'\t'; }
bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }
bool isLetter(QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }
bool allDigits(QStringView s) { return !s.isEmpty() && std::all_of(s.begin(), s.end(), isDigit); }

QString lower(QStringView s) { return s.toString().toLower(); }

bool startsWithNoCase(QStringView word, QStringView prefix)
{
    return word.size() >= prefix.size() && word.first(prefix.size()).compare(prefix, Qt::CaseInsensitive) == 0;
}

qsizetype commonPrefix(QStringView a, QStringView b)
{
    qsizetype n = 0;
    while (n < a.size() && n < b.size() && a[n].toLower() == b[n].toLower())
        ++n;
    return n;
}

std::optional<quint32> parseIp(QStringView s)
{
    quint32 value = 0;
    int parts = 0;
    for (QStringView part : s.tokenize(u'.')) {
        if (part.isEmpty() || part.size() > 3 || !allDigits(part) || ++parts > 4)
            return std::nullopt;
        const uint n = part.toUInt();
        if (n > 255)
            return std::nullopt;
        value = value << 8 | n;
    }
    if (parts != 4 || s.endsWith(u'.'))
        return std::nullopt;
    return value;
}

QString ipText(quint32 v)
{
    return QStringLiteral("%1.%2.%3.%4").arg(v >> 24).arg(v >> 16 & 255).arg(v >> 8 & 255).arg(v & 255);
}

bool isMask(quint32 v) { return (~v & (~v + 1)) == 0; } // ones, then zeros

std::optional<qint64> parseNumber(QStringView s)
{
    if (!allDigits(s) || s.size() > 10)
        return std::nullopt;
    return s.toLongLong();
}

bool isIpv6(QStringView s)
{
    if (s.isEmpty() || s.count(QStringLiteral("::")) > 1)
        return false;
    int groups = 0;
    for (QStringView g : s.split(u':')) {
        if (g.size() > 4)
            return false;
        for (QChar c : g)
            if (!isDigit(c) && !((c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F')))
                return false;
        if (!g.isEmpty())
            ++groups;
    }
    return s.contains(u':') && groups <= 8 && (groups == 8 || s.contains(QStringLiteral("::")));
}

// Well-known TCP/UDP port names and their numbers.
constexpr std::pair<std::string_view, int> portNames[] = {
    {"bgp", 179}, {"bootpc", 68}, {"bootps", 67}, {"domain", 53}, {"echo", 7},  {"ftp", 21},
    {"ftp-data", 20}, {"pop3", 110}, {"rip", 520}, {"smtp", 25}, {"snmp", 161}, {"telnet", 23},
    {"tftp", 69}, {"www", 80},
};

enum class ArgType : std::uint8_t {
    Ip, Mask, Wild, Len, Num, Word, Line, If, IfRange, Ports, Vlans, Area, Ipv6, Ipv6Prefix, Port, Host
};

constexpr std::pair<std::string_view, ArgType> argTypes[] = {
    {"ip", ArgType::Ip},         {"mask", ArgType::Mask},   {"wild", ArgType::Wild},
    {"len", ArgType::Len},       {"num", ArgType::Num},     {"word", ArgType::Word},
    {"line", ArgType::Line},     {"if", ArgType::If},       {"ifrange", ArgType::IfRange},
    {"ports", ArgType::Ports},   {"vlans", ArgType::Vlans}, {"area", ArgType::Area},
    {"ipv6", ArgType::Ipv6},     {"ipv6prefix", ArgType::Ipv6Prefix},
    {"port", ArgType::Port},     {"host", ArgType::Host},
};

struct Element {
    bool keyword = true;
    QString word; // keyword in lower case
    ArgType type = ArgType::Word;
    qint64 lo = 0, hi = -1;
    QString capture;
    bool operator==(const Element &) const = default;
};

struct Edge {
    Element element;
    int to;
    bool epsilon = false; // taken without a word: past an optional part, out of an alternative
};

// A node of a command's pattern graph.
struct Node {
    std::vector<Edge> edges;
    int command = -1;    // the command it belongs to; -1 for a mode's root
    bool accept = false; // the command may end here
};

std::uint8_t platformBit(Platform p) { return std::uint8_t(1u << unsigned(p)); }

struct Token {
    QStringView text;
    qsizetype pos;
};

std::vector<Token> tokenize(QStringView input)
{
    std::vector<Token> tokens;
    qsizetype i = 0;
    while (i < input.size()) {
        while (i < input.size() && isBlank(input[i]))
            ++i;
        const qsizetype start = i;
        while (i < input.size() && !isBlank(input[i]))
            ++i;
        if (i > start)
            tokens.push_back({input.sliced(start, i - start), start});
    }
    return tokens;
}

// A pattern compiled into a graph of nodes: words on edges, optional parts and
// alternatives joined by edges taken without a word.
class PatternCompiler {
public:
    PatternCompiler(std::string_view pattern, std::span<const Macro> macros)
    {
        QString text = QString::fromLatin1(pattern.data(), qsizetype(pattern.size()));
        for (int round = 0; round < 4 && text.contains(u'$'); ++round)
            for (const Macro &m : macros)
                text.replace(u'$' + QString::fromLatin1(m.name.data(), qsizetype(m.name.size())),
                             QString::fromLatin1(m.pattern.data(), qsizetype(m.pattern.size())));
        Q_ASSERT(!text.contains(u'$'));
        for (QChar c : QStringLiteral("[]{}|"))
            text.replace(c, QString(u' ') + c + u' ');
        text.replace(QStringLiteral("} @"), QStringLiteral("}@"));
        m_tokens = text.split(u' ', Qt::SkipEmptyParts);
    }

    // Adds the pattern's nodes; returns its first node.
    int compile(std::vector<Node> &nodes, int command)
    {
        m_nodes = &nodes;
        m_command = command;
        const int start = newNode();
        const int end = sequence(start);
        Q_ASSERT(m_at == m_tokens.size());
        nodes[std::size_t(end)].accept = true;
        return start;
    }

private:
    int newNode()
    {
        m_nodes->push_back({});
        m_nodes->back().command = m_command;
        return int(m_nodes->size() - 1);
    }

    void link(int from, int to, Element e = {}, bool epsilon = false)
    {
        (*m_nodes)[std::size_t(from)].edges.push_back({std::move(e), to, epsilon});
    }

    int sequence(int at)
    {
        while (m_at < m_tokens.size()) {
            const QString t = m_tokens[m_at];
            if (t == u"]" || t == u"}" || t == u"|" || t.startsWith(u"}@"))
                break;
            ++m_at;
            if (t == u"[") {
                const int inner = sequence(at);
                Q_ASSERT(m_tokens[m_at] == u"]");
                ++m_at;
                const int join = newNode();
                link(at, join, {}, true);
                link(inner, join, {}, true);
                at = join;
            } else if (t == u"{") {
                const int join = newNode();
                const std::size_t first = (*m_nodes)[std::size_t(at)].edges.size();
                for (;;) {
                    link(sequence(at), join, {}, true);
                    const QString end = m_tokens[m_at++];
                    if (end == u"|")
                        continue;
                    if (end.startsWith(u"}@")) // a captured choice of keywords
                        for (std::size_t e = first; e < (*m_nodes)[std::size_t(at)].edges.size(); ++e)
                            if (!(*m_nodes)[std::size_t(at)].edges[e].epsilon)
                                (*m_nodes)[std::size_t(at)].edges[e].element.capture = end.mid(2);
                    break;
                }
                at = join;
            } else {
                const int next = newNode();
                link(at, next, element(t));
                at = next;
            }
        }
        return at;
    }

    static Element element(const QString &t)
    {
        Element e;
        if (!t.startsWith(u'<')) {
            e.word = t.toLower();
            return e;
        }
        e.keyword = false;
        QString body = t.mid(1, t.size() - 2);
        if (const qsizetype at = body.indexOf(u'@'); at >= 0) {
            e.capture = body.mid(at + 1);
            body.truncate(at);
        }
        if (const qsizetype colon = body.indexOf(u':'); colon >= 0) {
            const QString range = body.mid(colon + 1);
            body.truncate(colon);
            const qsizetype dash = range.indexOf(u'-');
            e.lo = range.first(dash).toLongLong();
            e.hi = range.mid(dash + 1).toLongLong();
        }
        bool known = false;
        for (const auto &[name, type] : argTypes)
            if (body == QLatin1StringView(name.data(), qsizetype(name.size()))) {
                e.type = type;
                known = true;
            }
        Q_ASSERT_X(known, "grammar", qPrintable(t));
        return e;
    }

    QStringList m_tokens;
    qsizetype m_at = 0;
    std::vector<Node> *m_nodes = nullptr;
    int m_command = -1;
};

struct ViewCapture {
    QString name, value;
};

} // namespace

struct Cli::Grammar {
    const VendorTables &tables;
    std::vector<Node> nodes;
    std::array<int, std::size_t(Mode::Count)> roots{};
    std::array<const ModeDef *, std::size_t(Mode::Count)> modes{};

    explicit Grammar(const VendorTables &t) : tables(t)
    {
        roots.fill(-1);
        for (const ModeDef &m : tables.modes) {
            modes[std::size_t(m.mode)] = &m;
            nodes.push_back({});
            roots[std::size_t(m.mode)] = int(nodes.size() - 1);
        }
        for (std::size_t c = 0; c < tables.commands.size(); ++c) {
            const CommandDef &def = tables.commands[c];
            const int start = PatternCompiler(def.pattern, tables.macros).compile(nodes, int(c));
            for (const ModeDef &m : tables.modes)
                if (def.modes & in(m.mode))
                    nodes[std::size_t(roots[std::size_t(m.mode)])].edges.push_back({{}, start, true});
        }
    }

    const ModeDef *mode(Mode m) const { return modes[std::size_t(m)]; }
    QStringList firstKeywords(Mode m) const; // the keywords a command of the mode may start with
    const CommandDef &command(int c) const { return tables.commands[std::size_t(c)]; }
    bool cisco() const { return tables.vendor == Vendor::Cisco; }

    // Interfaces: a type (a unique prefix of a known one) and a number, in one word or two.
    const InterfaceType *interfaceType(QStringView typed) const
    {
        const InterfaceType *found = nullptr;
        int matches = 0;
        for (const InterfaceType &t : tables.interfaces) {
            const QString name = QString::fromLatin1(t.name.data(), qsizetype(t.name.size()));
            if (name.compare(typed, Qt::CaseInsensitive) == 0)
                return &t;
            if (startsWithNoCase(name, typed)) {
                found = &t;
                ++matches;
            }
        }
        return matches == 1 ? found : nullptr;
    }

    static bool validInterfaceNumber(QStringView n, bool slotted)
    {
        if (!slotted)
            return allDigits(n);
        QStringView main = n;
        if (const qsizetype dot = n.indexOf(u'.'); dot >= 0) {
            if (!allDigits(n.sliced(dot + 1)))
                return false;
            main = n.first(dot);
        }
        for (QStringView part : main.tokenize(u'/'))
            if (!allDigits(part))
                return false;
        return !main.isEmpty() && !main.endsWith(u'/') && !main.startsWith(u'/');
    }

    // The interface at tokens[i]: end token index and canonical name, or end -1.
    std::pair<int, QString> matchInterface(const std::vector<Token> &tokens, int i) const
    {
        if (i >= int(tokens.size()))
            return {-1, {}};
        QStringView t = tokens[std::size_t(i)].text;
        qsizetype split = 0;
        while (split < t.size() && (isLetter(t[split]) || (t[split] == u'-' && split > 0)))
            ++split;
        if (split == 0)
            return {-1, {}};
        const InterfaceType *type = interfaceType(t.first(split));
        if (!type)
            return {-1, {}};
        QString number = t.sliced(split).toString();
        int end = i + 1;
        if (number.isEmpty()) {
            if (end >= int(tokens.size()) || !isDigit(tokens[std::size_t(end)].text.front()))
                return {-1, {}};
            number = tokens[std::size_t(end++)].text.toString();
        }
        // Huawei reads "ethernet 0/ 8" as Ethernet0/8.
        if (!cisco() && number.endsWith(u'/') && end < int(tokens.size()) && allDigits(tokens[std::size_t(end)].text))
            number += tokens[std::size_t(end++)].text;
        if (!validInterfaceNumber(number, type->slotted))
            return {-1, {}};
        return {end, QString::fromLatin1(type->name.data(), qsizetype(type->name.size())) + number};
    }

    // Every way an argument can take words from tokens[i]: (end, canonical form).
    std::vector<std::pair<int, QString>> matchArgument(const Element &e, const std::vector<Token> &tokens, int i,
                                                       QStringView input) const
    {
        std::vector<std::pair<int, QString>> out;
        const QStringView t = tokens[std::size_t(i)].text;
        auto one = [&](QString canonical) { out.push_back({i + 1, std::move(canonical)}); };
        switch (e.type) {
        case ArgType::Ip:
        case ArgType::Wild:
            if (auto ip = parseIp(t))
                one(ipText(*ip));
            break;
        case ArgType::Mask:
            if (auto ip = parseIp(t); ip && isMask(*ip))
                one(ipText(*ip));
            break;
        case ArgType::Len:
            if (auto ip = parseIp(t); ip && isMask(*ip))
                one(ipText(*ip));
            else if (auto n = parseNumber(t); n && *n <= 32)
                one(ipText(*n == 0 ? 0 : quint32(0xFFFFFFFFu << (32 - *n))));
            break;
        case ArgType::Num:
            if (auto n = parseNumber(t); n && *n >= e.lo && (e.hi < 0 || *n <= e.hi))
                one(QString::number(*n));
            break;
        case ArgType::Port:
            if (auto n = parseNumber(t); n && *n <= 65535)
                one(QString::number(*n));
            else
                for (const auto &[name, number] : portNames)
                    if (t.compare(QLatin1StringView(name.data(), qsizetype(name.size())), Qt::CaseInsensitive) == 0)
                        one(QString::number(number));
            break;
        case ArgType::Area:
            if (auto n = parseNumber(t); n && *n <= 0xFFFFFFFFLL)
                one(ipText(quint32(*n)));
            else if (auto ip = parseIp(t))
                one(ipText(*ip));
            break;
        case ArgType::Word:
            one(t.toString());
            break;
        case ArgType::Host:
            if (auto ip = parseIp(t))
                one(ipText(*ip));
            else if (isLetter(t.front()))
                one(t.toString());
            break;
        case ArgType::Line:
            out.push_back({int(tokens.size()), input.sliced(tokens[std::size_t(i)].pos).trimmed().toString()});
            break;
        case ArgType::Ipv6:
            if (isIpv6(t))
                one(lower(t));
            break;
        case ArgType::Ipv6Prefix:
            if (const qsizetype slash = t.indexOf(u'/'); slash > 0) {
                const auto len = parseNumber(t.sliced(slash + 1));
                if ((isIpv6(t.first(slash)) || t.first(slash) == u"::") && len && *len <= 128)
                    one(lower(t));
            }
            break;
        case ArgType::If:
            if (auto [end, name] = matchInterface(tokens, i); end > 0)
                out.push_back({end, name});
            break;
        case ArgType::IfRange: {
            QStringList items;
            int at = i;
            for (;;) {
                auto [end, name] = matchInterface(tokens, at);
                if (end < 0)
                    return out;
                at = end;
                const qsizetype slash = std::max(name.lastIndexOf(u'/'), qsizetype(0));
                const qint64 first = QStringView(name).sliced(slash + (name[slash] == u'/')).toLongLong();
                if (at + 1 < int(tokens.size()) && tokens[std::size_t(at)].text == u"-") {
                    auto last = parseNumber(tokens[std::size_t(at + 1)].text);
                    if (!last || *last < first)
                        return out;
                    name += QStringLiteral(" - ") + QString::number(*last);
                    at += 2;
                } else if (at < int(tokens.size()) && tokens[std::size_t(at)].text.startsWith(u'-')) {
                    auto last = parseNumber(tokens[std::size_t(at)].text.sliced(1));
                    if (!last || *last < first)
                        return out;
                    name += QStringLiteral(" - ") + QString::number(*last);
                    at += 1;
                }
                items << name;
                if (at < int(tokens.size()) && tokens[std::size_t(at)].text == u",") {
                    ++at;
                    continue;
                }
                break;
            }
            out.push_back({at, items.join(QStringLiteral(" , "))});
            break;
        }
        case ArgType::Ports:
        case ArgType::Vlans: {
            QStringList items;
            int at = i;
            auto item = [&](int from) -> std::pair<int, QString> {
                if (e.type == ArgType::Ports)
                    return matchInterface(tokens, from);
                if (from < int(tokens.size()))
                    if (auto n = parseNumber(tokens[std::size_t(from)].text); n && *n >= 1 && *n <= 4094)
                        return {from + 1, QString::number(*n)};
                return {-1, {}};
            };
            while (items.size() < 10) {
                auto [end, name] = item(at);
                if (end < 0)
                    break;
                at = end;
                if (at < int(tokens.size()) && startsWithNoCase(u"to", tokens[std::size_t(at)].text)) {
                    auto [end2, name2] = item(at + 1);
                    if (end2 < 0)
                        break;
                    name += QStringLiteral(" to ") + name2;
                    at = end2;
                }
                items << name;
                out.push_back({at, items.join(u' ')});
            }
            std::reverse(out.begin(), out.end()); // the longest list first
            break;
        }
        }
        return out;
    }
};

namespace {

struct Failure {
    Parse::Status status = Parse::Status::Invalid;
    qsizetype column = -1;
    QString word;
};

// Reads typed words against one mode's commands, word by word, as the device does: at
// each word every keyword possible there, in any command, counts for abbreviations (an
// exact keyword wins; else a prefix of exactly one); arguments are read by their type.
// The first command in table order that the whole input completes wins; without one,
// the failure that got furthest.
class Walker {
public:
    Walker(const Cli::Grammar &g, Mode mode, Platform platform, QStringView input)
        : m_g(g), m_mode(mode), m_root(g.roots[std::size_t(mode)]), m_input(input), m_tokens(tokenize(input)),
          m_platforms(platform == Platform::Unknown
                          ? std::uint8_t(0xFF)
                          : std::uint8_t(platformBit(Platform::Unknown) | platformBit(platform))),
          m_negation(QString::fromLatin1(g.tables.negation.data(), qsizetype(g.tables.negation.size()))),
          m_negatable(g.mode(mode)->negation)
    {
    }

    // Reads the first `limit` words (all when -1); true when the input is a whole command.
    bool run(int limit = -1)
    {
        const int n = int(m_tokens.size());
        m_at.assign(std::size_t(n + 1), {});
        m_states.clear();
        add({m_root, false, -1, {}, false, {}, {}}, 0);
        const int last = limit < 0 ? n : limit;
        for (int ti = 0; ti < last; ++ti)
            if (!m_at[std::size_t(ti)].empty())
                advance(ti);
        if (limit >= 0)
            return false;
        if (n == 0) {
            fail(Parse::Status::Incomplete, m_input.size());
            return false;
        }
        // the first command in table order that may end here
        int bestState = -1, bestNode = -1, bestCommand = -1;
        for (const auto &[node, state] : closure(n)) {
            const Node &nd = m_g.nodes[std::size_t(node)];
            const bool negated = m_states[std::size_t(state)].negated;
            const bool argumentNext = std::any_of(nd.edges.begin(), nd.edges.end(),
                                                  [](const Edge &e) { return !e.epsilon && !e.element.keyword; });
            const bool ends = nd.accept || (negated && node != m_root && nd.command >= 0 && argumentNext);
            if (ends && (bestCommand < 0 || nd.command < bestCommand)) {
                bestState = state;
                bestNode = node;
                bestCommand = nd.command;
            }
        }
        if (bestCommand < 0) {
            if (!m_at[std::size_t(n)].empty())
                fail(Parse::Status::Incomplete, m_input.size());
            return false;
        }
        succeed(bestState, bestNode);
        return true;
    }

    // After run(limit): the nodes reached, and whether by a "no" / "undo" form.
    std::vector<std::pair<int, bool>> reached(int limit) const
    {
        std::vector<std::pair<int, bool>> out;
        for (const auto &[node, state] : closure(limit))
            out.push_back({node, m_states[std::size_t(state)].negated});
        return out;
    }

    const Failure &failure() const { return m_failure; }
    const Parse &result() const { return m_result; }
    int tokenCount() const { return int(m_tokens.size()); }

private:
    struct State {
        int node;
        bool negated;
        int parent; // index in m_states, -1 for the first
        QString word;
        bool argument;
        QString capture;
        std::vector<std::pair<QString, qsizetype>> interfaces;
    };

    bool allowed(int node) const
    {
        const int c = m_g.nodes[std::size_t(node)].command;
        return c < 0 || (platformBit(m_g.command(c).platform) & m_platforms);
    }

    void add(State s, int ti)
    {
        for (int i : m_at[std::size_t(ti)])
            if (m_states[std::size_t(i)].node == s.node && m_states[std::size_t(i)].negated == s.negated)
                return;
        m_states.push_back(std::move(s));
        m_at[std::size_t(ti)].push_back(int(m_states.size() - 1));
    }

    // The nodes reachable from the states at word ti without a word: (node, state).
    std::vector<std::pair<int, int>> closure(int ti) const
    {
        std::vector<std::pair<int, int>> out;
        std::vector<std::pair<int, bool>> seen;
        for (int state : m_at[std::size_t(ti)]) {
            const bool negated = m_states[std::size_t(state)].negated;
            std::vector<int> stack{m_states[std::size_t(state)].node};
            while (!stack.empty()) {
                const int node = stack.back();
                stack.pop_back();
                if (!allowed(node) || std::find(seen.begin(), seen.end(), std::pair(node, negated)) != seen.end())
                    continue;
                seen.push_back({node, negated});
                out.push_back({node, state});
                const auto &edges = m_g.nodes[std::size_t(node)].edges;
                for (auto e = edges.rbegin(); e != edges.rend(); ++e)
                    if (e->epsilon)
                        stack.push_back(e->to);
            }
        }
        return out;
    }

    void advance(int ti)
    {
        const auto reach = closure(ti);
        const Token &token = m_tokens[std::size_t(ti)];
        const QStringView t = token.text;
        QStringList exact, prefix;
        bool negationHere = false;
        for (const auto &[node, state] : reach) {
            if (node == m_root && m_negatable && !m_states[std::size_t(state)].negated) {
                negationHere = true;
                if (m_negation.compare(t, Qt::CaseInsensitive) == 0)
                    exact << m_negation;
                else if (startsWithNoCase(m_negation, t) && !prefix.contains(m_negation))
                    prefix << m_negation;
            }
            for (const Edge &e : m_g.nodes[std::size_t(node)].edges) {
                if (e.epsilon || !e.element.keyword)
                    continue;
                if (e.element.word.compare(t, Qt::CaseInsensitive) == 0)
                    exact << e.element.word;
                else if (startsWithNoCase(e.element.word, t) && !prefix.contains(e.element.word))
                    prefix << e.element.word;
            }
        }
        QString chosen;
        const bool ambiguous = exact.isEmpty() && prefix.size() > 1;
        if (!exact.isEmpty())
            chosen = exact.front();
        else if (prefix.size() == 1)
            chosen = prefix.front();
        bool produced = false;
        for (const auto &[node, state] : reach) {
            const bool negated = m_states[std::size_t(state)].negated;
            if (!chosen.isEmpty() && chosen == m_negation && node == m_root && !negated) {
                add({m_root, true, state, m_negation, false, {}, {}}, ti + 1);
                produced = true;
            }
            for (const Edge &e : m_g.nodes[std::size_t(node)].edges) {
                if (e.epsilon || !allowed(e.to))
                    continue;
                if (e.element.keyword) {
                    if (!chosen.isEmpty() && e.element.word == chosen) {
                        add({e.to, negated, state, e.element.word, false, e.element.capture, {}}, ti + 1);
                        produced = true;
                    }
                    continue;
                }
                for (auto &[end, canonical] : m_g.matchArgument(e.element, m_tokens, ti, m_input)) {
                    std::vector<std::pair<QString, qsizetype>> interfaces;
                    const ArgType type = e.element.type;
                    if (type == ArgType::If || type == ArgType::IfRange || type == ArgType::Ports)
                        for (int k = ti; k < end; ++k) // each interface named: a type and a number
                            if (auto [ifEnd, ifName] = m_g.matchInterface(m_tokens, k); ifEnd > 0) {
                                interfaces.push_back({ifName, m_tokens[std::size_t(k)].pos});
                                k = ifEnd - 1;
                            }
                    add({e.to, negated, state, canonical, true, e.element.capture, std::move(interfaces)}, end);
                    produced = true;
                }
            }
        }
        if (produced)
            return;
        if (ambiguous) {
            fail(Parse::Status::Ambiguous, token.pos, t.toString());
            return;
        }
        // The first wrong character: after the longest start of a keyword possible here.
        qsizetype longest = 0;
        bool argumentHere = false, endHere = false;
        for (const auto &[node, state] : reach) {
            const Node &nd = m_g.nodes[std::size_t(node)];
            endHere = endHere || nd.accept;
            for (const Edge &e : nd.edges) {
                if (e.epsilon)
                    continue;
                if (e.element.keyword)
                    longest = std::max(longest, commonPrefix(t, e.element.word));
                else
                    argumentHere = true;
            }
        }
        if (negationHere)
            longest = std::max(longest, commonPrefix(t, m_negation));
        Parse::Status status = Parse::Status::Invalid;
        if (longest == 0 && argumentHere)
            status = Parse::Status::WrongParameter;
        else if (longest == 0 && endHere)
            status = Parse::Status::TooMany;
        fail(status, token.pos + longest);
    }

    void fail(Parse::Status status, qsizetype column, QString word = {})
    {
        if (column > m_failure.column)
            m_failure = {status, column, std::move(word)};
    }

    void succeed(int state, int node)
    {
        m_result = {};
        m_result.status = Parse::Status::Ok;
        m_result.command = m_g.nodes[std::size_t(node)].command;
        m_result.negated = m_states[std::size_t(state)].negated;
        m_result.matchedIn = m_mode;
        m_result.column = m_input.size();
        std::vector<const State *> path;
        for (int i = state; i >= 0 && m_states[std::size_t(i)].parent >= 0; i = m_states[std::size_t(i)].parent)
            path.push_back(&m_states[std::size_t(i)]);
        for (auto it = path.rbegin(); it != path.rend(); ++it) {
            const State &st = **it;
            m_result.words << st.word;
            if (st.argument)
                m_result.arguments << st.word;
            if (!st.capture.isEmpty())
                m_result.captures.push_back({st.capture, st.word});
            m_result.interfaces.insert(m_result.interfaces.end(), st.interfaces.begin(), st.interfaces.end());
        }
    }

    const Cli::Grammar &m_g;
    Mode m_mode;
    int m_root;
    QStringView m_input;
    std::vector<Token> m_tokens;
    std::uint8_t m_platforms;
    QString m_negation;
    bool m_negatable;
    std::vector<State> m_states;
    std::vector<std::vector<int>> m_at; // the states at each word
    Parse m_result;
    Failure m_failure;
};

QString render(QStringView pattern, const std::vector<std::pair<QString, QString>> &captures, QStringView view)
{
    auto value = [&](QStringView name) -> QString {
        if (name == u"view")
            return view.toString();
        for (auto it = captures.rbegin(); it != captures.rend(); ++it)
            if (it->first == name)
                return it->second;
        return {};
    };
    QString out;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        if (pattern[i] != u'{') {
            out += pattern[i];
            continue;
        }
        const qsizetype close = pattern.indexOf(u'}', i);
        QStringView body = pattern.sliced(i + 1, close - i - 1);
        i = close;
        const bool dash = body.startsWith(u'-');
        if (dash)
            body = body.sliced(1);
        QStringView fallback;
        if (const qsizetype bar = body.indexOf(u'|'); bar >= 0) {
            fallback = body.sliced(bar + 1);
            body = body.first(bar);
        }
        QString v = value(body);
        if (v.isEmpty())
            v = fallback.toString();
        if (!v.isEmpty() && dash)
            out += u'-';
        out += v;
    }
    return out;
}

const char *const modeNames[] = {
    "none",
    "user EXEC", "privileged EXEC", "VLAN database", "global configuration", "interface configuration",
    "subinterface configuration", "interface range configuration", "line configuration", "RIP configuration",
    "OSPF configuration", "IPv6 RIP configuration", "VLAN configuration", "ISAKMP policy configuration",
    "transform-set configuration", "crypto map configuration", "DHCP pool configuration",
    "standard access-list configuration", "extended access-list configuration",
    "user view", "system view", "interface view", "VLAN view", "user-interface view", "OSPF view",
    "OSPF area view", "OSPF view", "RIP view", "basic ACL view", "advanced ACL view", "ACL view",
    "IPsec proposal view", "IPsec policy view", "IKE peer view", "local user view",
    "configuration mode", "interface configuration mode",
    "shell",
};
static_assert(std::size(modeNames) == std::size_t(Mode::Count));

} // namespace

Vendor vendorOf(Mode mode)
{
    if (mode == Mode::None)
        return Vendor::Unknown;
    if (mode < Mode::UserView)
        return Vendor::Cisco;
    if (mode < Mode::Shell)
        return Vendor::Huawei;
    return Vendor::Host;
}

const char *vendorName(Vendor vendor)
{
    switch (vendor) {
    case Vendor::Cisco: return "Cisco";
    case Vendor::Huawei: return "Huawei";
    case Vendor::Host: return "host";
    case Vendor::Unknown: break;
    }
    return "unknown";
}

const char *modeName(Mode mode) { return modeNames[std::size_t(mode)]; }

QString DeviceState::prompt() const
{
    if (vendor == Vendor::Cisco || vendor == Vendor::Huawei)
        return Cli::of(vendor).prompt(*this);
    return name;
}

QString Cli::prompt(const DeviceState &state) const
{
    const QString &name = state.name;
    if (d->cisco()) {
        const ModeDef *m = d->mode(state.mode);
        if (!m)
            return name + u'#';
        QString p = name;
        if (!m->prompt.empty())
            p += u'(' + QString::fromLatin1(m->prompt.data(), qsizetype(m->prompt.size())) + u')';
        return p + (state.mode == Mode::UserExec ? u'>' : u'#');
    }
    switch (state.mode) {
    case Mode::UserView: return u'<' + name + u'>';
    case Mode::SystemView: return u'[' + name + u']';
    case Mode::LegacyConfig: return name + QStringLiteral("(config)#");
    case Mode::LegacyInterfaceConfig: return name + QStringLiteral("(config-if-") + state.view + QStringLiteral(")#");
    default: return u'[' + name + u'-' + state.view + u']';
    }
}

const Cli &Cli::of(Vendor vendor)
{
    static const Cli cisco(Vendor::Cisco);
    static const Cli huawei(Vendor::Huawei);
    return vendor == Vendor::Huawei ? huawei : cisco;
}

Cli::Cli(Vendor vendor)
    : d(std::make_unique<Grammar>(vendor == Vendor::Huawei ? vrpTables() : iosTables()))
{
}

Cli::~Cli() = default;

Vendor Cli::vendor() const { return d->tables.vendor; }

bool Cli::isWithin(Mode sub, Mode outer) const
{
    for (const ModeDef *m = d->mode(sub); m && m->parent != Mode::None; m = d->mode(m->parent))
        if (m->parent == outer)
            return true;
    return false;
}

Mode Cli::userMode() const { return d->cisco() ? Mode::UserExec : Mode::UserView; }
Mode Cli::configMode() const { return d->cisco() ? Mode::Config : Mode::SystemView; }

Parse Cli::parse(const DeviceState &state, QStringView input) const
{
    Parse out;
    const ModeDef *mode = d->mode(state.mode);
    if (!mode) {
        out.status = Parse::Status::Invalid;
        return out;
    }
    Failure best;
    int tokens = 0;
    for (const ModeDef *m = mode; m; m = m->parent == Mode::None ? nullptr : d->mode(m->parent)) {
        Walker walker(*d, m->mode, state.platform, input);
        tokens = walker.tokenCount();
        if (walker.run()) {
            Parse p = walker.result();
            p.stub = d->command(p.command).stub;
            if (p.stub && m != mode)
                continue; // a parent's command known by its first word only proves nothing
            if (d->command(p.command).effect == Effect::Do) {
                // the rest is a privileged EXEC command
                const qsizetype rest = input.indexOf(p.arguments.value(0));
                Parse exec = parse({.vendor = state.vendor, .mode = Mode::PrivExec, .name = state.name,
                                    .platform = state.platform}, input.sliced(std::max(rest, qsizetype(0))));
                if (!exec.ok()) {
                    exec.column += std::max(rest, qsizetype(0));
                    if (exec.status == Parse::Status::UnknownHost)
                        exec.status = Parse::Status::Invalid;
                    return exec;
                }
            }
            return checked(state, std::move(p));
        }
        if (walker.failure().column > best.column)
            best = walker.failure();
    }
    out.status = best.status;
    out.column = std::max(best.column, qsizetype(0));
    out.ambiguousWord = best.word;
    // A Cisco EXEC mode takes one unknown word for the name of a host to connect to.
    if (d->cisco() && (state.mode == Mode::UserExec || state.mode == Mode::PrivExec) && tokens == 1
        && out.status == Parse::Status::Invalid)
        out.status = Parse::Status::UnknownHost;
    return out;
}

namespace {

QString captured(const Parse &p, QStringView name)
{
    for (const auto &[n, v] : p.captures)
        if (n == name)
            return v;
    return {};
}

// "FastEthernet0/1.2": its type, and how many numbers its slot/port has (2).
std::pair<QStringView, qsizetype> interfaceShape(QStringView name)
{
    qsizetype i = 0;
    while (i < name.size() && (isLetter(name[i]) || name[i] == u'-'))
        ++i;
    QStringView number = name.sliced(i);
    if (const qsizetype dot = number.indexOf(u'.'); dot >= 0)
        number = number.first(dot);
    return {name.first(i), number.count(u'/') + 1};
}

// "ospf-1" of an OSPF area view's "ospf-1-area-0.0.0.0".
QString ospfPart(const QString &view)
{
    return view.first(std::max(view.indexOf(QStringLiteral("-area-")), qsizetype(0)));
}

} // namespace

// A command the grammar accepts, held against what the session has shown of the device.
Parse Cli::checked(const DeviceState &state, Parse p) const
{
    if (p.negated)
        return p;
    QStringList known = state.interfaces;
    if (state.mode == Mode::Interface || state.mode == Mode::Subinterface || state.mode == Mode::InterfaceView)
        known << state.view;
    for (const auto &[name, column] : p.interfaces) {
        const auto [type, depth] = interfaceShape(name);
        for (const QString &k : known) {
            const auto [knownType, knownDepth] = interfaceShape(k);
            if (knownType.compare(type, Qt::CaseInsensitive) == 0 && knownDepth != depth) {
                Parse bad;
                bad.status = Parse::Status::NoSuchInterface;
                bad.column = column;
                bad.note = QStringLiteral("the device's %1 interfaces are numbered like %2").arg(type, k);
                return bad;
            }
        }
    }
    if (state.addresses.empty())
        return p;
    auto covers = [&](quint32 ip, quint32 wildcard) {
        return std::any_of(state.addresses.begin(), state.addresses.end(),
                           [&](const auto &a) { return (a.first & ~wildcard) == (ip & ~wildcard); });
    };
    if (const QString via = captured(p, u"via"); !via.isEmpty()) {
        const quint32 hop = *parseIp(via);
        const bool connected = std::any_of(state.addresses.begin(), state.addresses.end(), [&](const auto &a) {
            return (a.first & a.second) == (hop & a.second) && a.first != hop;
        });
        if (!connected) {
            p.status = Parse::Status::Ineffective;
            p.note = QStringLiteral("the next hop %1 is on none of the device's networks: the route is never used")
                         .arg(via);
        }
    }
    if (const QString net = captured(p, u"net"), wild = captured(p, u"wild"); !net.isEmpty() && !wild.isEmpty()) {
        if (!covers(*parseIp(net), *parseIp(wild))) {
            p.status = Parse::Status::Ineffective;
            p.note =
                QStringLiteral("%1 %2 covers none of the device's addresses: no interface takes part").arg(net, wild);
        }
    }
    return p;
}

DeviceState Cli::after(const DeviceState &state, const Parse &p) const
{
    DeviceState s = state;
    if (!p.accepted())
        return s;
    for (const auto &[name, column] : p.interfaces)
        if (!s.interfaces.contains(name))
            s.interfaces << name;
    const QString addr = captured(p, u"addr"), mask = captured(p, u"mask");
    if (!p.negated && !addr.isEmpty() && !mask.isEmpty())
        s.addresses.push_back({*parseIp(addr), *parseIp(mask)});
    if (p.matchedIn != state.mode) {
        s.mode = p.matchedIn;
        s.view = p.matchedIn == Mode::OspfView ? ospfPart(state.view) : QString();
    }
    if (p.negated)
        return s;
    const CommandDef &c = d->command(p.command);
    switch (c.effect) {
    case Effect::Stay:
    case Effect::Do: break;
    case Effect::Enter:
        s.view = render(QString::fromLatin1(c.view.data(), qsizetype(c.view.size())), p.captures, s.view);
        s.mode = c.enters;
        if (s.mode == Mode::Interface && s.view.contains(u'.'))
            s.mode = Mode::Subinterface;
        break;
    case Effect::Exit: {
        const Mode to = d->mode(s.mode)->exitTo;
        s.view = to == Mode::OspfView ? ospfPart(s.view) : QString();
        s.mode = to;
        break;
    }
    case Effect::End:
        s.mode = d->cisco() ? Mode::PrivExec : Mode::UserView;
        s.view.clear();
        break;
    case Effect::Rename:
        for (const auto &[name, value] : p.captures)
            if (name == u"name")
                s.name = value;
        break;
    }
    return s;
}

bool Cli::printsOutput(const Parse &p) const { return p.accepted() && d->command(p.command).output; }

bool Cli::printsOutput(QStringView input) const
{
    const std::vector<Token> tokens = tokenize(input);
    if (tokens.empty())
        return false;
    for (const CommandDef &c : d->tables.commands) {
        const std::string_view first = c.pattern.substr(0, c.pattern.find(' '));
        if (c.output && first.find_first_of("{[<$") == std::string_view::npos
            && startsWithNoCase(QString::fromLatin1(first.data(), qsizetype(first.size())), tokens.front().text))
            return true;
    }
    return false;
}

QString Cli::errorMessage(const Parse &p, qsizetype promptWidth) const
{
    using S = Parse::Status;
    const QString marker = QString(promptWidth + p.column, u' ') + QStringLiteral("^\n");
    if (d->cisco()) {
        switch (p.status) {
        case S::Ok: return {};
        case S::Incomplete: return QStringLiteral("% Incomplete command.");
        case S::Ineffective: return QStringLiteral("% Accepted, but ") + p.note + u'.';
        case S::NoSuchInterface: return marker + QStringLiteral("% Invalid input detected at '^' marker.");
        case S::Ambiguous: return QStringLiteral("% Ambiguous command:  \"%1\"").arg(p.ambiguousWord);
        case S::UnknownHost:
            return QStringLiteral("% Unknown command or computer name, or unable to find computer address");
        case S::Invalid:
        case S::WrongParameter:
        case S::TooMany: return marker + QStringLiteral("% Invalid input detected at '^' marker.");
        }
    }
    switch (p.status) {
    case S::Ok: return {};
    case S::Incomplete: return marker + QStringLiteral("% Incomplete command found at '^' position.");
    case S::Ineffective: return QStringLiteral("% Accepted, but ") + p.note + u'.';
    case S::NoSuchInterface: return marker + QStringLiteral("% Wrong parameter found at '^' position.");
    case S::Ambiguous: return marker + QStringLiteral("% Ambiguous command found at '^' position.");
    case S::WrongParameter: return marker + QStringLiteral("% Wrong parameter found at '^' position.");
    case S::TooMany: return marker + QStringLiteral("% Too many parameters found at '^' position.");
    case S::Invalid:
    case S::UnknownHost: break;
    }
    return marker + QStringLiteral("% Unrecognized command found at '^' position.");
}

namespace {

QString placeholder(const Element &e, bool cisco)
{
    auto range = [&](const char *ciscoDefault, const char *huaweiWord) {
        if (e.hi >= 0)
            return cisco ? QStringLiteral("<%1-%2>").arg(e.lo).arg(e.hi)
                         : QStringLiteral("INTEGER<%1-%2>").arg(e.lo).arg(e.hi);
        return QString::fromLatin1(cisco ? ciscoDefault : huaweiWord);
    };
    switch (e.type) {
    case ArgType::Ip:
    case ArgType::Mask:
    case ArgType::Wild: return cisco ? QStringLiteral("A.B.C.D") : QStringLiteral("X.X.X.X");
    case ArgType::Len: return QStringLiteral("X.X.X.X|INTEGER<0-32>");
    case ArgType::Num: return range("<0-4294967295>", "INTEGER");
    case ArgType::Port: return cisco ? QStringLiteral("<0-65535>") : QStringLiteral("INTEGER<0-65535>");
    case ArgType::Area:
        return cisco ? QStringLiteral("<0-4294967295>|A.B.C.D") : QStringLiteral("INTEGER<0-4294967295>|X.X.X.X");
    case ArgType::Word:
    case ArgType::Host: return cisco ? QStringLiteral("WORD") : QStringLiteral("STRING");
    case ArgType::Line: return cisco ? QStringLiteral("LINE") : QStringLiteral("TEXT");
    case ArgType::If:
    case ArgType::IfRange:
        return cisco ? QStringLiteral("<interface>") : QStringLiteral("interface-type interface-number");
    case ArgType::Ports: return QStringLiteral("interface-list");
    case ArgType::Vlans: return QStringLiteral("vlan-list");
    case ArgType::Ipv6: return QStringLiteral("X:X:X:X::X");
    case ArgType::Ipv6Prefix: return QStringLiteral("X:X:X:X::X/<0-128>");
    }
    return {};
}

} // namespace

QStringList Cli::help(const DeviceState &state, QStringView input) const
{
    QStringList out;
    if (!d->mode(state.mode))
        return out;
    const std::vector<Token> tokens = tokenize(input);
    const bool next = input.isEmpty() || isBlank(input.back());
    const int complete = int(tokens.size()) - (next ? 0 : 1);
    const QString partial = next ? QString() : tokens.back().text.toString();
    const QString negation = QString::fromLatin1(d->tables.negation.data(), qsizetype(d->tables.negation.size()));
    // The mode's own commands; once words are typed, those of the first mode, up its parents,
    // that takes them (as the device reads a parent's command in a sub-mode).
    for (const ModeDef *m = d->mode(state.mode); m && out.isEmpty();
         m = (complete == 0 && partial.isEmpty()) || m->parent == Mode::None ? nullptr : d->mode(m->parent)) {
        Walker walker(*d, m->mode, state.platform, input);
        walker.run(complete);
        const int root = d->roots[std::size_t(m->mode)];
        bool cr = false;
        for (auto [n, negated] : walker.reached(complete)) {
            const Node &node = d->nodes[std::size_t(n)];
            if (n == root && !negated && m->negation && startsWithNoCase(negation, partial) && !out.contains(negation))
                out << negation;
            for (const Edge &e : node.edges) {
                if (e.epsilon || (e.element.keyword ? !startsWithNoCase(e.element.word, partial) : !next))
                    continue;
                const QString word = e.element.keyword ? e.element.word : placeholder(e.element, d->cisco());
                if (!out.contains(word))
                    out << word;
            }
            if (next && complete > 0 && node.accept)
                cr = true;
        }
        std::sort(out.begin(), out.end());
        if (cr)
            out << QStringLiteral("<cr>");
    }
    return out;
}

QString Cli::complete(const DeviceState &state, QStringView input) const
{
    if (input.isEmpty() || isBlank(input.back()))
        return input.toString();
    QStringList keywords;
    for (const QString &w : help(state, input))
        if (!w.startsWith(u'<') && w.front().isLower())
            keywords << w;
    const std::vector<Token> tokens = tokenize(input);
    const Token &last = tokens.back();
    for (const QString &k : keywords)
        if (k.compare(last.text, Qt::CaseInsensitive) == 0)
            keywords = QStringList{k};
    if (keywords.size() != 1)
        return input.toString();
    return input.first(last.pos).toString() + keywords.front() + u' ';
}

namespace {

// Matches a Huawei view against a view pattern of the tables ("ospf-{n}-area-{area}").
bool matchView(const Cli::Grammar &g, QStringView pattern, QStringView view)
{
    if (pattern.isEmpty())
        return view.isEmpty();
    if (pattern.front() != u'{') {
        return !view.isEmpty() && view.front().toLower() == pattern.front().toLower()
               && matchView(g, pattern.sliced(1), view.sliced(1));
    }
    const qsizetype close = pattern.indexOf(u'}');
    const QStringView kind = pattern.sliced(1, close - 1);
    const QStringView rest = pattern.sliced(close + 1);
    for (qsizetype end = view.size(); end >= 1; --end) {
        const QStringView part = view.first(end);
        bool ok = false;
        if (kind == u"n")
            ok = allDigits(part);
        else if (kind == u"area")
            ok = parseIp(part).has_value();
        else if (kind == u"w")
            ok = true;
        else if (kind == u"ui") {
            qsizetype i = 0;
            while (i < part.size() && isLetter(part[i]))
                ++i;
            ok = i > 0 && i < part.size();
            for (QStringView number : part.sliced(i).split(u'-'))
                ok = ok && allDigits(number);
        } else if (kind == u"if") {
            std::vector<Token> one{{part, 0}};
            auto [e, name] = g.matchInterface(one, 0);
            ok = e == 1 && name.compare(part, Qt::CaseInsensitive) == 0;
        }
        if (ok && matchView(g, rest, view.sliced(end)))
            return true;
    }
    return false;
}

} // namespace

DeviceState Cli::stateOfPrompt(QStringView prompt, QStringView known) const
{
    DeviceState s;
    if (prompt.isEmpty())
        return s;
    auto modeWithPrompt = [&](QStringView word, bool huaweiLegacy) -> Mode {
        for (const ModeDef &m : d->tables.modes) {
            const bool legacy = m.mode == Mode::LegacyConfig || m.mode == Mode::LegacyInterfaceConfig;
            if (legacy != huaweiLegacy)
                continue;
            if (QLatin1StringView(m.prompt.data(), qsizetype(m.prompt.size())) == word)
                return m.mode;
        }
        return Mode::None;
    };
    const QChar last = prompt.back();
    if (d->cisco() || !(prompt.front() == u'[' || prompt.front() == u'<')) {
        // name, "(mode)", then '#' or '>'
        if (last != u'#' && last != u'>')
            return s;
        QStringView body = prompt.chopped(1);
        QString word;
        if (body.endsWith(u')')) {
            const qsizetype open = body.indexOf(u'(');
            if (open <= 0)
                return s;
            word = body.sliced(open + 1, body.size() - open - 2).toString();
            body = body.first(open);
        }
        if (!body.isEmpty() && !isLetter(body.front()))
            return s;
        for (QChar c : body)
            if (!(isLetter(c) || isDigit(c) || c == u'-' || c == u'_' || c == u'.'))
                return s;
        s.name = body.toString();
        if (d->cisco()) {
            s.mode = word.isEmpty() ? (last == u'>' ? Mode::UserExec : Mode::PrivExec) : modeWithPrompt(word, false);
            if (last == u'>' && !word.isEmpty())
                s.mode = Mode::None;
        } else if (last == u'#') {
            if (word == u"config")
                s.mode = Mode::LegacyConfig;
            else if (word.startsWith(QStringLiteral("config-if-"))) {
                s.mode = Mode::LegacyInterfaceConfig;
                s.view = word.mid(10);
            }
        }
        if (s.mode != Mode::None)
            s.vendor = vendor();
        return s;
    }
    // Huawei: <name>, [name], [name-view]
    const QChar open = prompt.front();
    if ((open == u'<' && last != u'>') || (open == u'[' && last != u']') || prompt.size() < 3)
        return s;
    const QStringView inner = prompt.sliced(1, prompt.size() - 2);
    s.vendor = vendor();
    if (open == u'<') {
        s.mode = Mode::UserView;
        s.name = inner.toString();
        return s;
    }
    if (!known.isEmpty() && inner == known) {
        s.mode = Mode::SystemView;
        s.name = inner.toString();
        return s;
    }
    std::optional<DeviceState> first;
    for (qsizetype dash = inner.indexOf(u'-'); dash > 0; dash = inner.indexOf(u'-', dash + 1)) {
        const QStringView name = inner.first(dash), view = inner.sliced(dash + 1);
        for (const ModeDef &m : d->tables.modes) {
            if (m.prompt.empty() || m.mode == Mode::LegacyConfig || m.mode == Mode::LegacyInterfaceConfig)
                continue;
            if (!matchView(*d, QString::fromLatin1(m.prompt.data(), qsizetype(m.prompt.size())), view))
                continue;
            DeviceState candidate = s;
            candidate.mode = m.mode;
            candidate.name = name.toString();
            candidate.view = view.toString();
            if (!known.isEmpty() && name == known)
                return candidate;
            if (!first)
                first = candidate;
            break;
        }
    }
    if (first)
        return *first;
    s.mode = Mode::SystemView;
    s.name = inner.toString();
    return s;
}

Mode Cli::startingMode(QStringView firstCommand, Platform platform) const
{
    auto takes = [&](Mode m) {
        const DeviceState s{.vendor = vendor(), .mode = m, .platform = platform};
        const Parse p = parse(s, firstCommand);
        return p.ok() && !p.stub ? std::optional(after(s, p)) : std::nullopt;
    };
    if (d->cisco()) {
        // a student at work is in privileged EXEC, unless the command is the "enable" that gets there
        if (auto user = takes(Mode::UserExec); user && user->mode == Mode::PrivExec)
            return Mode::UserExec;
        for (Mode m : {Mode::PrivExec, Mode::UserExec, Mode::Config})
            if (takes(m))
                return m;
        return Mode::None;
    }
    for (Mode m : {Mode::UserView, Mode::SystemView})
        if (takes(m))
            return m;
    return Mode::None;
}

QStringList Cli::Grammar::firstKeywords(Mode m) const
{
    QStringList words;
    std::vector<int> stack{roots[std::size_t(m)]}, seen;
    while (!stack.empty()) {
        const int n = stack.back();
        stack.pop_back();
        if (std::find(seen.begin(), seen.end(), n) != seen.end())
            continue;
        seen.push_back(n);
        for (const Edge &e : nodes[std::size_t(n)].edges) {
            if (e.epsilon)
                stack.push_back(e.to);
            else if (e.element.keyword && !words.contains(e.element.word))
                words << e.element.word;
        }
    }
    return words;
}

bool Cli::startsCommand(QStringView word) const
{
    if (word.isEmpty())
        return false;
    for (const ModeDef &m : d->tables.modes)
        for (const QString &k : d->firstKeywords(m.mode))
            if (startsWithNoCase(k, word))
                return true;
    const QString negation = QString::fromLatin1(d->tables.negation.data(), qsizetype(d->tables.negation.size()));
    return word.compare(negation, Qt::CaseInsensitive) == 0;
}

namespace {

// Damerau-Levenshtein distance (a letter dropped, added, changed, or two swapped), at most
// 2; 3 stands for "more".
int distance(QStringView a, QStringView b)
{
    if (std::abs(a.size() - b.size()) > 2)
        return 3;
    const qsizetype width = b.size() + 1;
    std::vector<int> d(std::size_t((a.size() + 1) * width));
    auto at = [&](qsizetype i, qsizetype j) -> int & { return d[std::size_t(i * width + j)]; };
    for (qsizetype i = 0; i <= a.size(); ++i)
        at(i, 0) = int(i);
    for (qsizetype j = 0; j <= b.size(); ++j)
        at(0, j) = int(j);
    for (qsizetype i = 1; i <= a.size(); ++i)
        for (qsizetype j = 1; j <= b.size(); ++j) {
            const int cost = a[i - 1] == b[j - 1] ? 0 : 1;
            int v = std::min({at(i - 1, j) + 1, at(i, j - 1) + 1, at(i - 1, j - 1) + cost});
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                v = std::min(v, at(i - 2, j - 2) + 1);
            at(i, j) = v;
        }
    return std::min(at(a.size(), b.size()), 3);
}

} // namespace

bool Cli::misspellsCommand(QStringView word, Mode mode) const
{
    if (word.size() < 4)
        return false;
    for (QChar c : word)
        if (!((c >= u'a' && c <= u'z') || c == u'-'))
            return false;
    for (const ModeDef *m = d->mode(mode); m; m = m->parent == Mode::None ? nullptr : d->mode(m->parent))
        for (const QString &k : d->firstKeywords(m->mode))
            if (k.size() >= 4 && distance(word, k) <= (word.size() >= 8 ? 2 : 1))
                return true;
    return false;
}

} // namespace labguide
