// Huawei (Quidway) VRP 3.x/5.x: the views and the commands of the guide's Huawei sessions
// (S3026/S9500 switches, AR/R-series routers), the forms of the older router releases
// the texts use ("ospf enable", "acl 100", "rule normal", "nat server global ... ftp tcp",
// "ike pre-shared-key"), and their Cisco-like configuration mode ("Quidway(config)#").
// display, ping, save, quit and return work in every view.
#include "core/grammar.h"

namespace labguide::grammar {
namespace {

using enum Mode;
using enum Effect;

constexpr ModeSet views = in(SystemView, InterfaceView, VlanView, UserInterfaceView, OspfView, OspfAreaView,
                             OspfLegacyView, RipView, AclBasicView, AclAdvancedView, AclLegacyView, IpsecProposalView,
                             IpsecPolicyView, IkePeerView, LocalUserView);
constexpr ModeSet anyView = in(UserView) | views;
constexpr ModeSet legacy = in(LegacyConfig, LegacyInterfaceConfig);

constexpr ModeDef modes[] = {
    {UserView, "", None, None, true, "user view"},
    {SystemView, "", UserView, None, true, "system view"},
    {InterfaceView, "{if}", SystemView, SystemView, true, "interface view"},
    {VlanView, "vlan{n}", SystemView, SystemView, true, "VLAN view"},
    {UserInterfaceView, "ui-{ui}", SystemView, SystemView, true, "user-interface view"},
    {OspfView, "ospf-{n}", SystemView, SystemView, true, "OSPF view"},
    {OspfAreaView, "ospf-{n}-area-{area}", OspfView, OspfView, true, "OSPF area view"},
    {OspfLegacyView, "ospf", SystemView, SystemView, true, "OSPF view"},
    {RipView, "rip", SystemView, SystemView, true, "RIP view"},
    {AclBasicView, "acl-basic-{n}", SystemView, SystemView, true, "basic ACL view"},
    {AclAdvancedView, "acl-adv-{n}", SystemView, SystemView, true, "advanced ACL view"},
    {AclLegacyView, "acl-{n}", SystemView, SystemView, true, "ACL view"},
    {IpsecProposalView, "ipsec-proposal-{w}", SystemView, SystemView, true, "IPsec proposal view"},
    {IpsecPolicyView, "ipsec-policy-{w}-{n}", SystemView, SystemView, true, "IPsec policy view"},
    {IkePeerView, "ike-peer-{w}", SystemView, SystemView, true, "IKE peer view"},
    {LocalUserView, "luser-{w}", SystemView, SystemView, true, "local user view"},
    {LegacyConfig, "config", None, None, false, "configuration mode"},
    {LegacyInterfaceConfig, "config-if-", LegacyConfig, LegacyConfig, false, "interface configuration mode"},
};

constexpr Macro macros[] = {
    {"address", "{<ip> {<wild>|0}|any}"},
    {"portop", "{eq <port>|neq <port>|gt <port>|lt <port>|range <port> <port>}"},
    {"advanced", "[source $address] [source-port $portop] [destination $address] [destination-port $portop]"
                 " [icmp-type {echo|echo-reply|<num:0-255>}] [established] [logging]"},
    {"protocol", "{ip|tcp|udp|icmp|gre|ospf|<num:0-255>}"},
    {"shown", "{current-configuration|saved-configuration|this|version|clock|users|history-command|debugging"
              "|cpu-usage|memory|device|interface [{brief|<if>}]|ip {routing-table [<ip>]|interface [brief]}"
              "|vlan [{all|<num:1-4094>}]|acl {all|<num:1-3999>}|link-aggregation [{summary|verbose|<if>}]"
              "|gvrp {statistics|status}|stp [brief]|ospf [<num:1-65535>] [{peer|brief|lsdb|routing|interface}]"
              "|rip|nat {all|address-group|outbound|server|session}|ike {sa|peer|proposal}"
              "|ipsec {sa|policy|proposal}|fr {map-info|pvc-info|interface|lmi-info}|isolate-user-vlan"
              "|mac-address|arp|firewall-statistics all|local-user|port {trunk|hybrid}}"},
};

constexpr InterfaceType interfaceTypes[] = {
    {"Aux", false},      {"Async", true},          {"Atm", true},           {"Bri", true},
    {"Dialer", false},   {"Ethernet", true},       {"GigabitEthernet", true}, {"LoopBack", false},
    {"NULL", false},     {"Serial", true},         {"Tunnel", false},       {"Virtual-Ethernet", true},
    {"Virtual-Template", false}, {"Vlan-interface", false},
};

constexpr CommandDef commands[] = {
    // every view
    {anyView, "display $shown", Stay, None, {}, true},
    {anyView, "ping [-c <num:1-4294967295>] [-a <ip>] <host>", Stay, None, {}, true},
    {anyView, "tracert <host>", Stay, None, {}, true},
    {anyView, "save [<word>]"},
    {anyView, "quit", Exit},
    {views, "return", End},

    // user view
    {in(UserView), "system-view", Enter, SystemView, {}, true},
    {in(UserView), "telnet <host> [<port>]", Stay, None, {}, true},
    {in(UserView), "super [<num:0-3>]"},
    {in(UserView), "reboot"},
    {in(UserView), "reset {saved-configuration|counters interface [<if>]}"},
    {in(UserView), "debugging {ppp {all|pap|chap|lcp}|fr {all|packet|lmi}|ip packet|ospf {event|packet}|rip packet"
                   "|ike {all|error}|ipsec {all|packet}|nat {packet|event}|all}"},
    {in(UserView), "terminal {debugging|monitor|logging}"},
    {in(UserView), "{language-mode {chinese|english}|clock datetime <line>}"},
    {in(UserView), "{cd|copy|delete|dir|format|free|lock|mkdir|more|move|pwd|rename|rmdir|schedule|send|startup"
                   "|tftp|ftp|undelete|upgrade} [<line>]", Stay, None, {}, false, {}, true},

    // system view
    {in(SystemView), "sysname <line@name>", Rename},
    {in(SystemView), "super password [level <num:0-3>] {simple|cipher} <word>"},
    {in(SystemView), "user-interface {vty|console|aux}@ui <num:0-15@a> [<num:0-15@b>]", Enter, UserInterfaceView,
     "ui-{ui}{a}{-b}"},
    {in(SystemView), "interface <if@if>", Enter, InterfaceView, "{if}"},
    {in(SystemView), "vlan <num:1-4094@n>", Enter, VlanView, "vlan{n}"},
    {in(SystemView), "ip route-static <ip> <len> {<ip@via>|<if> [<ip@via>]}"
                     " [preference <num:1-255>] [{reject|blackhole}]"},
    {in(SystemView), "router id <ip>"},
    {in(SystemView), "ospf [<num:1-65535@pid>] [router-id <ip>]", Enter, OspfView, "ospf-{pid|1}"},
    {in(SystemView), "ospf enable", Enter, OspfLegacyView, "ospf"},
    {in(SystemView), "rip", Enter, RipView, "rip"},
    {in(SystemView), "acl number <num:2000-2999@n> [match-order {auto|config}]", Enter, AclBasicView, "acl-basic-{n}"},
    {in(SystemView), "acl number <num:3000-3999@n> [match-order {auto|config}]", Enter, AclAdvancedView, "acl-adv-{n}"},
    {in(SystemView), "acl <num:1-199@n> [match-order {auto|config}]", Enter, AclLegacyView, "acl-{n}"},
    {in(SystemView), "firewall {enable|default {permit|deny}}"},
    {in(SystemView), "nat address-group {<num:0-31> <ip> <ip>|<ip> <ip> <word>}"},
    {in(SystemView), "ike pre-shared-key <word> remote <ip>"},
    {in(SystemView), "ike local-name <word>"},
    {in(SystemView), "ike peer <word@w>", Enter, IkePeerView, "ike-peer-{w}"},
    {in(SystemView), "ipsec proposal <word@w>", Enter, IpsecProposalView, "ipsec-proposal-{w}"},
    {in(SystemView), "ipsec policy <word@w> <num:1-10000@n> {isakmp|manual}", Enter, IpsecPolicyView,
     "ipsec-policy-{w}-{n}"},
    {in(SystemView), "local-user <word> password {simple|cipher} <word>"},
    {in(SystemView), "local-user <word@w>", Enter, LocalUserView, "luser-{w}"},
    {in(SystemView), "stp {enable|disable|priority <num:0-61440>|root {primary|secondary}|mode {stp|rstp|mstp}}"},
    {in(SystemView), "gvrp"},
    {in(SystemView), "link-aggregation <if> to <if> {both|ingress}"},
    {in(SystemView), "isolate-user-vlan <num:1-4094> secondary <vlans>"},
    {in(SystemView), "dhcp enable"},
    {in(SystemView), "clock {timezone|summer-time} <line>"},
    {in(SystemView), "fr switching"},
    {in(SystemView), "{aaa|arp|dns|domain|dot1x|ftp|header|hwtacacs|igmp|info-center|l2tp|lacp|mac-address"
                     "|mirror|ntp-service|port-group|qos|radius|route-policy|rsa|snmp-agent|ssh|time-range"
                     "|traffic|voice-vlan} [<line>]", Stay, None, {}, false, {}, true},

    // interfaces
    {in(InterfaceView), "ip address <ip@addr> <len@mask> [sub]"},
    {in(InterfaceView), "shutdown"},
    {in(InterfaceView), "description <line>"},
    {in(InterfaceView), "duplex {full|half|auto}"},
    {in(InterfaceView), "speed {10|100|1000|auto}"},
    {in(InterfaceView), "port link-type {access|trunk|hybrid}"},
    {in(InterfaceView), "port access vlan <num:1-4094>"},
    {in(InterfaceView), "port trunk permit vlan {all|<vlans>}"},
    {in(InterfaceView), "port trunk pvid vlan <num:1-4094>"},
    {in(InterfaceView), "gvrp"},
    {in(InterfaceView), "stp {enable|disable|edged-port {enable|disable}|cost <num:1-200000000>}"},
    {in(InterfaceView), "link-protocol {ppp|fr [{ietf|nonstandard}]|hdlc}"},
    {in(InterfaceView), "ppp authentication-mode {pap|chap} [{pap|chap}]"},
    {in(InterfaceView), "ppp pap local-user <word> password {simple|cipher} <word>"},
    {in(InterfaceView), "ppp chap {user <word>|password {simple|cipher} <word>}"},
    {in(InterfaceView), "{baudrate|virtualbaudrate} <num:300-4096000>"},
    {in(InterfaceView), "fr {interface-type {dce|dte|nni}|dlci <num:16-1007>"
                        "|map ip <ip> <num:16-1007> [broadcast]|inarp}"},
    {in(InterfaceView), "firewall packet-filter <num:1-3999> {inbound|outbound}"},
    {in(InterfaceView), "nat outbound <num:1-3999> [address-group <word>] [no-pat]"},
    {in(InterfaceView), "nat server {global <ip> inside <ip> [<port>] [{tcp|udp}]"
                        "|protocol {tcp|udp} global <ip> [<port>] inside <ip> [<port>]}"},
    {in(InterfaceView), "ipsec policy <word>"},
    {in(InterfaceView), "vlan-type dot1q vid <num:1-4094>"},
    {in(InterfaceView), "ospf {enable area <area>|cost <num:1-65535>|network-type {broadcast|p2p|nbma|p2mp}}"},
    {in(InterfaceView), "mtu <num:46-1560>"},

    // VLANs
    {in(VlanView), "port <ports>"},
    {in(VlanView), "isolate-user-vlan enable"},
    {in(VlanView), "description <line>"},

    // user interfaces
    {in(UserInterfaceView), "authentication-mode {password|scheme|none}"},
    {in(UserInterfaceView), "set authentication password {simple|cipher} <word>"},
    {in(UserInterfaceView), "user privilege level <num:0-3>"},
    {in(UserInterfaceView), "{idle-timeout <num:0-35791> [<num:0-59>]|protocol inbound {all|ssh|telnet}"
                            "|screen-length <num:0-512>|history-command max-size <num:0-256>}"},

    // routing protocols
    {in(OspfView), "area <area@area>", Enter, OspfAreaView, "{view}-area-{area}"},
    {in(OspfView, OspfLegacyView), "import-route {rip|static|direct|bgp} [cost <num:0-16777214>] [type <num:1-2>]"},
    {in(OspfView, OspfLegacyView), "{default-route-advertise [always]|silent-interface <if>}"},
    {in(OspfView), "asbr-summary <ip> <mask>"},
    {in(OspfAreaView), "network <ip@net> <wild@wild>"},
    {in(OspfAreaView), "{stub [no-summary]|nssa [no-summary]|abr-summary <ip> <mask>|vlink-peer <ip>"
                       "|authentication-mode {simple|md5}}"},
    {in(RipView), "{network <ip>|version <num:1-2>|summary|silent-interface <if>}"},
    {in(RipView), "import-route {ospf [<num:1-65535>]|static|direct}"},

    // access lists
    {in(AclBasicView), "rule [<num:0-65534>] {permit|deny} [source $address] [time-range <word>] [logging] [fragment]"},
    {in(AclAdvancedView), "rule [<num:0-65534>] {permit|deny} $protocol $advanced"},
    {in(AclLegacyView), "rule [{normal|special}] {permit|deny} [$protocol] $advanced"},
    {in(AclBasicView, AclAdvancedView, AclLegacyView), "{step <num:1-20>|description <line>}"},

    // IPsec
    {in(IpsecProposalView), "encapsulation-mode {tunnel|transport}"},
    {in(IpsecProposalView), "transform {esp|ah|ah-esp}"},
    {in(IpsecProposalView), "{esp-new|ah-new} authentication-algorithm {md5-hmac-96|sha1-hmac-96}"},
    {in(IpsecProposalView), "esp-new encryption-algorithm {des|3des|aes}"},
    {in(IpsecProposalView), "{esp|ah} authentication-algorithm {md5|sha1}"},
    {in(IpsecProposalView), "esp encryption-algorithm {des|3des|aes}"},
    {in(IpsecPolicyView), "security acl <num:1-3999>"},
    {in(IpsecPolicyView), "proposal <word> [<word>] [<word>]"},
    {in(IpsecPolicyView), "tunnel {remote|local} <ip>"},
    {in(IpsecPolicyView), "{ike-peer <word>|pfs {dh-group1|dh-group2}}"},
    {in(IkePeerView), "{pre-shared-key <word>|remote-address <ip>|local-address <ip>|exchange-mode {main|aggressive}}"},
    {in(LocalUserView), "{password {simple|cipher} <word>|service-type {ppp|telnet|terminal|ftp|ssh}|level <num:0-3>}"},

    // the older releases' configuration mode
    {legacy, "exit", Exit},
    {in(LegacyConfig), "interface {serial|ethernet}@t <num:0-31@n>", Enter, LegacyInterfaceConfig, "{t}{n}"},
    {in(LegacyInterfaceConfig), "ip address <ip@addr> <mask@mask>"},
    {in(LegacyInterfaceConfig), "encapsulation {frame-relay|ppp|hdlc}"},
    {in(LegacyInterfaceConfig), "frame-relay {intf-type {dce|dte|nni}|local-dlci <num:16-1007>|inverse-arp"
                                "|map ip <ip> <num:16-1007> [broadcast]}"},
    {in(LegacyInterfaceConfig), "shutdown"},
};

} // namespace

const VendorTables &vrpTables()
{
    static const VendorTables tables{Vendor::Huawei, modes, commands, macros, interfaceTypes, "undo"};
    return tables;
}

} // namespace labguide::grammar
