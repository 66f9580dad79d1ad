// The command line of a device: its modes, the prompt each mode shows, and its command
// grammar, for Cisco IOS 12.x and Huawei (Quidway) VRP 3.x/5.x, with the few forms of the
// older VRP releases the guide's Huawei router texts use. A grammar is data (the tables
// in iosgrammar.cpp and vrpgrammar.cpp): each command is a pattern of keywords and typed
// arguments, valid in a set of modes, with the mode it enters. Cli compiles a vendor's
// tables once into one keyword tree per mode and reads typed input the way that vendor's
// parser does: keywords abbreviated to any unique prefix, in any case, blanks between
// words of any length; a command of a parent mode accepted in a sub-mode (and the device
// then in the parent mode); "no" / "undo" before a configuration command.
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace labguide {

enum class Vendor : std::uint8_t {
    Unknown,
    Cisco,  // IOS 12.x
    Huawei, // VRP 3.x/5.x; its older configuration mode "Quidway(config)#" too
    Host,   // a computer's shell (Linux, Windows netsh): read, never checked
};

// The modes (Cisco) and views (Huawei) the guide's sessions use. Several modes may show
// the same prompt: a router's RIP and OSPF configuration both show (config-router)#.
enum class Mode : std::uint8_t {
    None,
    // Cisco IOS
    UserExec,
    PrivExec,
    VlanDatabase,
    Config,
    Interface,
    Subinterface,
    InterfaceRange,
    Line,
    RouterRip,
    RouterOspf,
    Ipv6RouterRip,
    VlanConfig,
    Isakmp,
    TransformSet,
    CryptoMap,
    DhcpPool,
    StandardAcl,
    ExtendedAcl,
    // Huawei VRP
    UserView,
    SystemView,
    InterfaceView,
    VlanView,
    UserInterfaceView,
    OspfView,
    OspfAreaView,
    OspfLegacyView, // "ospf enable": [Quidway-ospf]
    RipView,
    AclBasicView,
    AclAdvancedView,
    AclLegacyView, // "acl 100": [Router-acl-100]
    IpsecProposalView,
    IpsecPolicyView,
    IkePeerView,
    LocalUserView,
    LegacyConfig,          // the older VRP's Cisco-like "Quidway(config)#"
    LegacyInterfaceConfig, // "Quidway(config-if-serial1)#"
    // a host
    Shell,
    Count
};

// What a device is, where a command exists on one kind only ("show vlan-switch" on a
// router's switch module, "show vlan" on a Catalyst switch).
enum class Platform : std::uint8_t { Unknown, Router, Switch };

// A device at a moment of its session: what its prompt shows.
struct DeviceState {
    Vendor vendor = Vendor::Unknown;
    Mode mode = Mode::None;
    QString name;     // the host name / sysname in force
    QString view;     // the part of a Huawei view's prompt after the name ("Ethernet0/1", "vlan2",
                      // "ospf-1-area-0.0.0.0"); for Cisco, what the mode configures ("ospf 1")
    Platform platform = Platform::Unknown;
    // What the session has shown of the device so far: its interfaces (canonical names) and
    // its addresses, so that a command naming an interface it cannot have, a static route
    // through no network of its own or an OSPF network statement covering none of its
    // addresses can be told.
    QStringList interfaces;
    std::vector<std::pair<quint32, quint32>> addresses; // address, mask

    QString prompt() const;
    bool operator==(const DeviceState &) const = default;
};

// What a device makes of one typed command.
struct Parse {
    enum class Status : std::uint8_t {
        Ok,
        Invalid,        // a word the device does not know there
        Incomplete,     // the command needs more words
        Ambiguous,      // an abbreviation of several keywords
        WrongParameter, // Huawei: an argument of the wrong form
        TooMany,        // Huawei: words after a complete command
        UnknownHost,    // Cisco EXEC: one unknown word, taken for a host to connect to
        NoSuchInterface,// an interface the device does not have (numbered otherwise than its own)
        Ineffective,    // taken, but to no effect: a next hop or an OSPF network on none of its networks
    };
    Status status = Status::Invalid;
    qsizetype column = 0;  // where the device puts its '^': the first wrong character, or the input's end
    QString ambiguousWord; // for Ambiguous
    QStringList words;     // Ok: the command with keywords in full and arguments in their usual form
    QStringList arguments; // Ok: the arguments alone, in order
    Mode matchedIn = Mode::None; // Ok: the mode whose command it is (the current one or a parent)
    bool negated = false;        // Ok: "no" / "undo" form
    bool stub = false;           // Ok: a command the tables know by its first word only
    QString note;                // Ineffective: why
    std::vector<std::pair<QString, qsizetype>> interfaces; // the interfaces named, with their columns
    int command = -1;            // Ok: index of the command in its vendor's table
    std::vector<std::pair<QString, QString>> captures; // Ok: arguments captured by name in the tables
    bool ok() const { return status == Status::Ok; }
    bool accepted() const { return status == Status::Ok || status == Status::Ineffective; } // the device takes it
    QString canonical() const { return words.join(u' '); }
};

// One vendor's command line.
class Cli {
public:
    static const Cli &of(Vendor vendor); // Cisco or Huawei
    ~Cli();

    Vendor vendor() const;

    // How the device reads input (a command without prompt or comment) in a state.
    Parse parse(const DeviceState &state, QStringView input) const;
    // The state after a command the device accepted in state.
    DeviceState after(const DeviceState &state, const Parse &parse) const;
    // True when the device prints something after the command (display, show, ping...);
    // for a command it rejects, when its first word is that of such a command.
    bool printsOutput(const Parse &parse) const;
    bool printsOutput(QStringView input) const;
    // The device's own message for a rejected command, one or two lines: the '^' marker
    // line (indented by promptWidth, the prompt's length) and the error line.
    QString errorMessage(const Parse &parse, qsizetype promptWidth) const;

    // '?': what the device accepts after the input typed so far. When the input ends in a
    // blank, the next words ("<cr>" when the command may end there); otherwise the keywords
    // the last word may abbreviate.
    QStringList help(const DeviceState &state, QStringView input) const;
    // Tab: the input with its last word completed, or the input unchanged when that word
    // abbreviates no keyword or several.
    QString complete(const DeviceState &state, QStringView input) const;

    // The prompt a device in state shows.
    QString prompt(const DeviceState &state) const;
    // The state a prompt shows, matched against this vendor's prompt forms; vendor Unknown
    // when it is not one. known names the device's name in force (for Huawei names with
    // blanks or dashes, "[sw-2L-vlan2]").
    DeviceState stateOfPrompt(QStringView prompt, QStringView known = {}) const;
    // The first mode of a session that shows no prompt: user EXEC / user view, else the
    // first of privileged EXEC and configuration / system view that accepts the command.
    Mode startingMode(QStringView firstCommand, Platform platform) const;
    // True when the word is, or abbreviates, a keyword that starts a command in some mode.
    bool startsCommand(QStringView word) const;
    // True when the word is a near miss (a letter dropped, doubled, changed or two swapped)
    // of a keyword that starts a command in mode.
    bool misspellsCommand(QStringView word, Mode mode) const;
    // True when a command unknown in mode `sub` is tried in `outer` (a parent mode, or its parent).
    bool isWithin(Mode sub, Mode outer) const;
    // The mode a user-level session starts in, and the configuration mode.
    Mode userMode() const;
    Mode configMode() const;

    struct Grammar;

private:
    explicit Cli(Vendor vendor);
    Parse checked(const DeviceState &state, Parse p) const;
    std::unique_ptr<Grammar> d;
};

Vendor vendorOf(Mode mode);
const char *vendorName(Vendor vendor); // "Cisco", "Huawei", "host"
const char *modeName(Mode mode);       // "global configuration", "system view"...

} // namespace labguide
