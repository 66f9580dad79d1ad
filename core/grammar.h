// The form of a vendor's grammar tables, read by Cli (cli.cpp). Each vendor fills them in
// its own file: iosgrammar.cpp, vrpgrammar.cpp.
//
// A command's pattern is its words separated by blanks:
//   keyword            typed as is or abbreviated to a unique prefix, in any case
//   <type>             an argument: ip mask wild len (mask or prefix length) num word line
//                      if ifrange ports vlans area ipv6 ipv6prefix port host
//   <num:1-4094>       a number in a range
//   <type@name>        an argument (or {alternatives}@name) captured under a name, for the
//                      view a command enters ("ospf-{pid|1}") or for a rename
//   [ ... ]            optional words
//   { a | b c | d }    one of several sequences
//   $macro             a piece of pattern shared by several commands
#pragma once

#include "core/cli.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace labguide::grammar {

using ModeSet = std::uint64_t;
static_assert(std::size_t(Mode::Count) <= 64);

constexpr ModeSet in(Mode m) { return ModeSet(1) << unsigned(m); }
template <class... M>
constexpr ModeSet in(Mode first, M... rest)
{
    return (in(first) | ... | in(rest));
}

enum class Effect : std::uint8_t {
    Stay,
    Enter,     // into CommandDef::enters, its view made from CommandDef::view
    Exit,      // to the mode's ModeDef::exitTo; from the top mode, the session ends
    End,       // to privileged EXEC (Cisco) or user view (Huawei)
    Rename,    // the device takes the argument captured as "name"
    Do,        // Cisco "do": the rest is a privileged EXEC command
};

struct CommandDef {
    ModeSet modes;
    std::string_view pattern;
    Effect effect = Effect::Stay;
    Mode enters = Mode::None;
    std::string_view view = {}; // "{name}" a capture, "{name|default}", "{-name}" a dash and the capture when given
    bool output = false;        // the device prints something after it
    Platform platform = Platform::Unknown; // on this kind of device only
    bool stub = false;          // a command of the device the tables do not describe beyond its keyword
};

struct ModeDef {
    Mode mode;
    std::string_view prompt; // Cisco: the word in parentheses, empty for EXEC; Huawei: the prompt's
                             // view pattern ("{if}", "vlan{n}", "ui-{ui}", "ospf-{n}-area-{area}")
    Mode exitTo;             // where "exit" / "quit" leads; None: the session ends
    Mode parent;             // where a command unknown here is tried next; None: nowhere
    bool negation;           // "no" / "undo" forms accepted
    const char *name;        // for messages: "interface configuration"
};

struct InterfaceType {
    std::string_view name;   // as the device shows it: "FastEthernet", "Vlan-interface"
    bool slotted;            // takes slot/port numbers ("0/1"), else a single number ("Loopback0")
};

struct Macro {
    std::string_view name;     // without the '$'
    std::string_view pattern;
};

struct VendorTables {
    Vendor vendor;
    std::span<const ModeDef> modes;
    std::span<const CommandDef> commands;
    std::span<const Macro> macros;
    std::span<const InterfaceType> interfaces;
    std::string_view negation; // "no" / "undo"
};

const VendorTables &iosTables();
const VendorTables &vrpTables();

} // namespace labguide::grammar
