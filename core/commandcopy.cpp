#include "core/commandcopy.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace labguide {
namespace {

// First words of the commands the guide's texts show without a prompt: Cisco IOS and
// Huawei VRP, user, privileged, configuration and sub-modes. Sorted, lower case; a line
// starting with any other word (a device name, "Enter", a note) is not a command.
constexpr auto commandWords = std::to_array<std::string_view>({
    "aaa", "access-list", "acl", "address", "area", "arp", "authentication", "authentication-mode",
    "auto-summary", "bandwidth", "banner", "baudrate", "boot", "cdp", "channel-group", "clear", "clock",
    "conf", "config", "configure", "copy", "crypto", "debug", "default", "default-information",
    "default-router", "delete", "description", "dhcp", "dialer", "dis", "display", "dns-server",
    "domain-name", "duplex", "en", "enable", "encapsulation", "encapsulation-mode", "end", "erase",
    "esp", "esp-new", "exec-timeout", "exit", "firewall", "fr", "frame-relay", "gvrp", "hash",
    "hostname", "ike", "import-route", "int", "inter", "interface", "ip", "ipsec", "ipv6", "isakmp",
    "isolate-user-vlan", "l2tp", "lease", "line", "link-aggregation", "link-protocol", "local-user",
    "logging", "login", "mac-address", "match", "mls", "nat", "neighbor", "network", "no", "ospf",
    "passive-interface", "password", "peer", "ping", "port", "port-security", "ppp", "preempt",
    "proposal", "quit", "reboot", "redistribute", "reload", "remark", "reset", "return", "rip",
    "router", "router-id", "rule", "save", "security", "service", "set", "sh", "show", "shut",
    "shutdown", "silent-interface", "spanning-tree", "speed", "standby", "stp", "summary",
    "summary-address", "super", "switchport", "sys", "sysname", "system", "system-view", "telnet",
    "terminal", "traceroute", "tracert", "tunnel", "undo", "user", "user-interface", "username",
    "version", "vlan", "vlan-type", "vrrp", "vtp", "wr", "write",
});

static_assert(std::is_sorted(commandWords.begin(), commandWords.end()));

// Commands whose output follows them in a text: lines after one are output, not commands.
constexpr auto displayWords = std::to_array<std::string_view>({
    "debug", "dis", "display", "ping", "sh", "show", "traceroute", "tracert",
});

// Commands whose last argument is free text, which may be Chinese.
constexpr auto freeTextWords = std::to_array<std::string_view>({"description", "remark"});
static_assert(std::is_sorted(displayWords.begin(), displayWords.end()));

template <std::size_t N>
bool isOneOf(QStringView word, const std::array<std::string_view, N> &words)
{
    if (word.isEmpty() || word.size() > 32)
        return false;
    char latin[33];
    for (qsizetype i = 0; i < word.size(); ++i) {
        const char16_t c = word[i].unicode();
        if (c > 0x7F)
            return false;
        latin[i] = char(c);
    }
    const std::string_view w(latin, std::size_t(word.size()));
    return std::binary_search(words.begin(), words.end(), w);
}

bool isBlank(QChar c) { return c == u' ' || c == u'\t' || c == u'\u3000'; }
bool isLetter(QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }
bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }
bool isNameChar(QChar c) { return isLetter(c) || isDigit(c) || c == u'-' || c == u'_' || c == u'.' || c == u'@' || c == u'~'; }

QStringView skipBlanks(QStringView s)
{
    qsizetype i = 0;
    while (i < s.size() && isBlank(s[i]))
        ++i;
    return s.sliced(i);
}

QStringView firstWord(QStringView s)
{
    qsizetype i = 0;
    while (i < s.size() && !isBlank(s[i]))
        ++i;
    return s.first(i);
}

// The length of a Huawei prompt "[name…]" or "<name…>" at the start of s, or 0: a name
// starting with a letter, printable ASCII inside, blanks allowed ("[Router A-Ethernet0/0]").
qsizetype bracketPrompt(QStringView s)
{
    if (s.size() < 3 || (s[0] != u'[' && s[0] != u'<'))
        return 0;
    const QChar close = s[0] == u'[' ? u']' : u'>';
    if (!isLetter(s[1]))
        return 0;
    for (qsizetype i = 2; i < s.size() && i < 80; ++i) {
        const QChar c = s[i];
        if (c == close)
            return i + 1;
        if (c.unicode() < 0x20 || c.unicode() > 0x7E || c == s[0])
            return 0;
    }
    return 0;
}

// The length of a Cisco-style prompt at the start of s, or 0: a name starting with a
// letter, optionally more blank-separated words ("netsh interface>"), optionally a mode in
// parentheses, then '#' or '>' ("R1(config-if)#", "Switch>").
qsizetype namedPrompt(QStringView s)
{
    qsizetype i = 0;
    for (;;) {
        if (i >= s.size() || !isLetter(s[i]))
            return 0;
        while (i < s.size() && isNameChar(s[i]))
            ++i;
        if (i + 1 < s.size() && s[i] == u' ' && isLetter(s[i + 1]))
            ++i; // another word of the name
        else
            break;
    }
    if (i < s.size() && s[i] == u'(') {
        const qsizetype open = i++;
        while (i < s.size() && (isNameChar(s[i]) || s[i] == u'/'))
            ++i;
        if (i >= s.size() || s[i] != u')' || i == open + 1)
            return 0;
        ++i;
    }
    if (i < s.size() && (s[i] == u'#' || s[i] == u'>'))
        return i + 1;
    return 0;
}

// Removes every prompt at the start of a line (blanks around them too); prompted is set
// when there was one. A bare '#', '>' or '$' counts as a prompt only when a letter follows
// it directly ("#show frame map") or when it follows another prompt ("[root@PC ~]# ping").
QStringView stripPrompts(QStringView line, bool &prompted)
{
    prompted = false;
    QStringView s = skipBlanks(line);
    for (;;) {
        qsizetype n = bracketPrompt(s);
        if (!n)
            n = namedPrompt(s);
        if (!n && !s.isEmpty() && (s[0] == u'#' || s[0] == u'>' || s[0] == u'$')
            && (prompted || (s.size() > 1 && isLetter(s[1]))))
            n = 1;
        if (!n)
            return s;
        prompted = true;
        s = skipBlanks(s.sliced(n));
    }
}

// The command with its comment cut off and trailing blanks removed.
QString withoutComment(QStringView command)
{
    const bool freeText = keepsFreeText(command);
    qsizetype end = command.size();
    for (qsizetype i = 0; i < command.size(); ++i) {
        const QChar c = command[i];
        const bool afterBlank = i == 0 || isBlank(command[i - 1]);
        if ((c == u'/' && i + 1 < command.size() && command[i + 1] == u'/' && !(i > 0 && command[i - 1] == u':'))
            || (c == u'!' && afterBlank) || (c == u'\'' && (afterBlank || !freeText))
            || (!freeText && c.unicode() > 0x7F)) {
            end = i;
            break;
        }
    }
    QStringView kept = command.first(end);
    // A note in parentheses after the command: "velmo(名字)", "metric 1   (路由重分发)".
    for (;;) {
        while (!kept.isEmpty() && isBlank(kept.back()))
            kept.chop(1);
        if (end < command.size() && !kept.isEmpty() && kept.back() == u'(')
            kept.chop(1);
        else
            break;
    }
    return kept.toString();
}

} // namespace

bool keepsFreeText(QStringView command)
{
    return isOneOf(firstWord(skipBlanks(command)), freeTextWords);
}

QStringList bareCommands(QStringView lines)
{
    QStringList commands;
    bool inOutput = false;    // after a prompted display command, until a blank or prompted line
    bool lastWasCommand = false;
    for (QStringView line : lines.tokenize(u'\n')) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        bool prompted = false;
        const QStringView rest = stripPrompts(line, prompted);
        const QStringView word = firstWord(rest);
        const bool commandWord = isOneOf(word, commandWords);
        if (rest.isEmpty())
            inOutput = false;
        bool command = false;
        if (prompted)
            command = !rest.isEmpty() && isLetter(rest[0]);
        else if (commandWord)
            command = !inOutput || isOneOf(word, displayWords);
        if (command) {
            QString bare = withoutComment(rest);
            if (bare.isEmpty()) {
                lastWasCommand = false;
                continue;
            }
            // A session shows a display command's output after it, up to the next prompt
            // or blank line; a list of bare commands shows none.
            inOutput = prompted && isOneOf(firstWord(bare), displayWords);
            commands.append(bare);
            lastWasCommand = true;
            continue;
        }
        // A long command broken onto an indented second line continues it.
        if (lastWasCommand && !inOutput && !prompted && !rest.isEmpty() && isLetter(rest[0])
            && line.size() > rest.size() && isBlank(line[0])) {
            const QString more = withoutComment(rest);
            if (!more.isEmpty()) {
                commands.back() += u' ' + more;
                continue;
            }
        }
        lastWasCommand = false;
    }
    return commands;
}

} // namespace labguide
