// Cisco IOS 12.x: the modes and the commands of the guide's Cisco sessions (routers of the
// 2600/3600 series, Catalyst 2950/3550 switches and routers' EtherSwitch modules), with
// the other keywords of each mode's first word so that abbreviations are as unique, or
// as ambiguous, as on the device.
#include "core/grammar.h"

namespace labguide::grammar {
namespace {

using enum Mode;
using enum Effect;

constexpr ModeSet exec = in(UserExec, PrivExec);
constexpr ModeSet subModes = in(Interface, Subinterface, InterfaceRange, Line, RouterRip, RouterOspf, Ipv6RouterRip,
                                VlanConfig, Isakmp, TransformSet, CryptoMap, DhcpPool, StandardAcl, ExtendedAcl);
constexpr ModeSet config = in(Config) | subModes;
constexpr ModeSet interfaces = in(Interface, Subinterface, InterfaceRange);
constexpr ModeSet ports = in(Interface, InterfaceRange);

constexpr ModeDef modes[] = {
    {UserExec, "", None, None, false, "user EXEC"},
    {PrivExec, "", None, None, false, "privileged EXEC"},
    {VlanDatabase, "vlan", PrivExec, None, true, "VLAN database"},
    {Config, "config", PrivExec, None, true, "global configuration"},
    {Interface, "config-if", Config, Config, true, "interface configuration"},
    {Subinterface, "config-subif", Config, Config, true, "subinterface configuration"},
    {InterfaceRange, "config-if-range", Config, Config, true, "interface range configuration"},
    {Line, "config-line", Config, Config, true, "line configuration"},
    {RouterRip, "config-router", Config, Config, true, "RIP configuration"},
    {RouterOspf, "config-router", Config, Config, true, "OSPF configuration"},
    {Ipv6RouterRip, "config-rtr", Config, Config, true, "IPv6 RIP configuration"},
    {VlanConfig, "config-vlan", Config, Config, true, "VLAN configuration"},
    {Isakmp, "config-isakmp", Config, Config, true, "ISAKMP policy configuration"},
    {TransformSet, "cfg-crypto-trans", Config, Config, true, "transform-set configuration"},
    {CryptoMap, "config-crypto-map", Config, Config, true, "crypto map configuration"},
    {DhcpPool, "dhcp-config", Config, Config, true, "DHCP pool configuration"},
    {StandardAcl, "config-std-nacl", Config, Config, true, "standard access-list configuration"},
    {ExtendedAcl, "config-ext-nacl", Config, Config, true, "extended access-list configuration"},
};

constexpr Macro macros[] = {
    {"addr", "{any|host <ip>|<ip> <wild>}"},
    {"ports", "{eq <port>|neq <port>|gt <port>|lt <port>|range <port> <port>}"},
    {"icmptype", "{echo|echo-reply|unreachable|time-exceeded|redirect|<num:0-255>}"},
    {"protocol", "{ip|ahp|eigrp|esp|gre|igmp|ipinip|ospf|pim|<num:0-255>}"},
    {"transform", "{ah-md5-hmac|ah-sha-hmac|esp-des|esp-3des|esp-aes|esp-null|esp-md5-hmac|esp-sha-hmac|comp-lzs}"},
    {"rules", "{permit|deny} {$protocol $addr $addr [log]|icmp $addr $addr [$icmptype] [log]"
              "|{tcp|udp} $addr [$ports] $addr [$ports] [established] [log]}"},
    {"ipcmd", "{route [<ip>]|interface [{brief|<if>}]|protocols|ospf [{neighbor|database|interface [<if>]"
               "|border-routers|virtual-links}]|rip database|nat {translations|statistics}|cef|access-lists [<num>]"
               "|dhcp {binding|pool}|arp|eigrp neighbors}"},
    {"showcmd", "{version|clock|history|users|arp|flash:|debugging"
             "|line|protocols|hosts|controllers [<if>]|ip $ipcmd|adjacency [detail]|access-lists [<num>]"
             "|vtp {status|counters|password}|etherchannel [<num:1-64>] {summary|detail|port-channel}"
             "|spanning-tree [vlan <num:1-4094>] [{brief|summary|detail}]|standby [<if>] [<num:0-255>] [brief]"
             "|interfaces [<if>] [{trunk|switchport|status}]|frame-relay {pvc|map|lmi|route}"
             "|crypto {isakmp {sa|policy}|ipsec {sa|transform-set}|map}"
             "|ipv6 {route|interface [brief]|rip [database]|protocols}|cdp [{neighbors [detail]|interface}]"
             "|mac-address-table|ppp multilink}"},
    {"debug", "{ppp {authentication|packet|negotiation|error}|frame-relay {packet|lmi|events}"
              "|ip {rip [events]|ospf {events|adj|packet}|nat [detailed]|packet|routing|icmp}"
              "|crypto {isakmp|ipsec|engine}|standby [events]|spanning-tree events|ipv6 rip|all}"},
};

constexpr InterfaceType interfaceTypes[] = {
    {"Async", true},         {"ATM", true},          {"BRI", true},          {"BVI", false},
    {"CTunnel", false},      {"Dialer", false},      {"Ethernet", true},     {"FastEthernet", true},
    {"GigabitEthernet", true}, {"Group-Async", false}, {"Lex", false},       {"Loopback", false},
    {"MFR", false},          {"Multilink", false},   {"Null", false},        {"Port-channel", false},
    {"Serial", true},        {"Tunnel", false},      {"Vif", false},         {"Virtual-Template", false},
    {"Virtual-TokenRing", false}, {"Vlan", false},
};

constexpr CommandDef commands[] = {
    // EXEC
    {exec, "enable [<num:0-15>]", Enter, PrivExec},
    {in(PrivExec), "disable", Enter, UserExec},
    {exec, "{exit|logout}", Exit},
    {exec, "ping [{ip|ipv6}] {<host>|<ipv6>} [source {<if>|<ip>}]"
           " [repeat <num:1-2147483647>] [size <num:36-18024>]", Stay, None, {}, true},
    {in(PrivExec), "ping", Stay, None, {}, true},
    {exec, "traceroute [{ip|ipv6}] {<host>|<ipv6>}", Stay, None, {}, true},
    {exec, "telnet <host> [<port>]", Stay, None, {}, true},
    {exec, "show $showcmd", Stay, None, {}, true},
    {in(PrivExec), "show {running-config [interface <if>]|startup-config}", Stay, None, {}, true},
    {exec, "show vlan [{brief|id <num:1-4094>}]", Stay, None, {}, true, Platform::Switch},
    {exec, "show vlan-switch [brief]", Stay, None, {}, true, Platform::Router},
    {exec, "terminal {monitor|no monitor|length <num:0-512>}"},
    {in(PrivExec), "configure [terminal]", Enter, Config},
    {in(PrivExec), "configure {memory|network}"},
    {in(PrivExec), "copy {running-config|startup-config|flash:|tftp:} {running-config|startup-config|flash:|tftp:}"},
    {in(PrivExec), "write [{memory|terminal|erase}]", Stay, None, {}, true},
    {in(PrivExec), "erase {startup-config|nvram:}"},
    {in(PrivExec), "reload"},
    {in(PrivExec), "clock set <line>"},
    {in(PrivExec), "debug $debug", Stay, None, {}, true},
    {in(PrivExec), "{undebug|no debug} {all|$debug}"},
    {in(PrivExec), "clear {counters [<if>]|arp-cache|ip nat translation *|ip route *|frame-relay inarp|line <num>}"},
    {in(PrivExec), "vlan database", Enter, VlanDatabase},
    // the other first words of EXEC, for abbreviations
    {exec, "{access-enable|access-profile|connect|disconnect|lock|login|mrinfo|mstat|mtrace|name-connection|pad"
           "|ppp|resume|rlogin|send|slip|ssh|systat|tunnel|where|x28|x3}", Stay, None, {}, false, {}, true},
    {in(PrivExec), "{access-template|archive|calendar|cd|cns|delete|dir|format|fsck|mkdir|more|pwd|release|renew"
                   "|rmdir|setup|start-chat|test|undelete|verify}", Stay, None, {}, false, {}, true},

    // VLAN database
    {in(VlanDatabase), "vlan <num:1-1005> [name <word>]"},
    {in(VlanDatabase), "vtp {domain <word>|server|client|transparent|password <word>|pruning|v2-mode}"},
    {in(VlanDatabase), "{exit|abort}", Exit},
    {in(VlanDatabase), "{apply|reset}"},
    {in(VlanDatabase), "show [{changes|current|proposed}]", Stay, None, {}, true},

    // every configuration mode
    {config, "end", End},
    {config, "exit", Exit},
    {config, "do <line>", Do},

    // global configuration
    {in(Config), "hostname <word@name>", Rename},
    {in(Config), "enable {password|secret} [<num:0-7>] <word>"},
    {in(Config), "username <word> [privilege <num:0-15>] {password|secret} [<num:0-7>] <word>"},
    {in(Config), "line {vty <num:0-871> [<num:1-871>]|console <num:0-0>|aux <num:0-0>}", Enter, Line},
    {in(Config), "interface <if@if> [{point-to-point|multipoint}]", Enter, Interface, "{if}"},
    {in(Config), "interface range <ifrange>", Enter, InterfaceRange},
    {in(Config), "router rip", Enter, RouterRip, "rip"},
    {in(Config), "router ospf <num:1-65535@pid>", Enter, RouterOspf, "ospf {pid}"},
    {in(Config), "ipv6 router rip <word@tag>", Enter, Ipv6RouterRip, "rip {tag}"},
    {in(Config), "ipv6 unicast-routing"},
    {in(Config), "ip {routing|cef|classless|subnet-zero|domain-lookup|http server}"},
    {in(Config), "ip {domain-name <word>|host <word> <ip>|default-gateway <ip>|name-server <ip>}"},
    {in(Config), "ip route <ip> <mask> {<ip@via>|<if> [<ip@via>]} [<num:1-255>] [permanent]"},
    {in(Config), "ip nat inside source {list {<num:1-199>|<word>} {pool <word>|interface <if>} [overload]"
                 "|static <ip> <ip>}"},
    {in(Config), "ip nat outside source static <ip> <ip>"},
    {in(Config), "ip nat inside destination list {<num:1-199>|<word>} pool <word>"},
    {in(Config), "ip nat pool <word> <ip> <ip> {netmask <mask>|prefix-length <num:1-32>} [type {rotary|match-host}]"},
    {in(Config), "ip dhcp pool <word@pool>", Enter, DhcpPool, "{pool}"},
    {in(Config), "ip dhcp excluded-address <ip> [<ip>]"},
    {in(Config), "ip access-list standard {<num:1-99>|<word>}", Enter, StandardAcl},
    {in(Config), "ip access-list extended {<num:100-199>|<word>}", Enter, ExtendedAcl},
    {in(Config), "access-list <num:1-99> {permit|deny} {any|host <ip>|<ip> [<wild>]} [log]"},
    {in(Config), "access-list <num:100-199> $rules"},
    {in(Config), "access-list <num:1-199> remark <line>"},
    {in(Config), "vlan <num:1-4094@v>", Enter, VlanConfig, "{v}"},
    {in(Config), "vtp {domain <word>|mode {server|client|transparent}|password <word>|version <num:1-2>|pruning}"},
    {in(Config), "spanning-tree vlan <num:1-4094> {root {primary|secondary} [diameter <num:2-7>]|priority <num:0-61440>"
                 "|hello-time <num:1-10>|forward-time <num:4-30>|max-age <num:6-40>}"},
    {in(Config), "spanning-tree {uplinkfast|backbonefast|portfast default|mode {pvst|rapid-pvst|mst}}"},
    {in(Config), "crypto isakmp {enable|key <word> address <ip> [<mask>]|identity {address|hostname}}"},
    {in(Config), "crypto isakmp policy <num:1-10000>", Enter, Isakmp},
    {in(Config), "crypto ipsec transform-set <word> $transform [$transform] [$transform]", Enter, TransformSet},
    {in(Config), "crypto map <word> <num:1-65535> [{ipsec-isakmp|ipsec-manual}]", Enter, CryptoMap},
    {in(Config), "frame-relay switching"},
    {in(Config), "banner {motd|login|exec} <line>"},
    {in(Config), "service {password-encryption|timestamps}"},
    {in(Config), "cdp run"},
    {in(Config), "{aaa|alias|arp|boot|bridge|buffers|class-map|config-register|controller|default|dial-peer|dialer-list"
                 "|file|kron|logging|login|mac-address-table|map-class|monitor|ntp|policy-map|privilege|radius-server"
                 "|route-map|scheduler|snmp-server|tacacs-server} [<line>]", Stay, None, {}, false, {}, true},

    // interfaces
    {interfaces, "ip address <ip@addr> <mask@mask> [secondary]"},
    {interfaces, "shutdown"},
    {interfaces, "description <line>"},
    {interfaces, "ip access-group {<num:1-199>|<word>} {in|out}"},
    {interfaces, "ip nat {inside|outside}"},
    {interfaces, "ip helper-address <ip>"},
    {interfaces, "ip {directed-broadcast|proxy-arp|split-horizon|redirects|unreachables|route-cache|mroute-cache}"},
    {interfaces, "ip ospf {cost <num:1-65535>|priority <num:0-255>"
                 "|hello-interval <num:1-65535>|dead-interval <num:1-65535>"
                 "|authentication [message-digest]|message-digest-key <num:1-255> md5 <word>"
                 "|network {broadcast|point-to-point|non-broadcast}}"},
    {interfaces, "ip rip {send|receive} version <num:1-2> [<num:1-2>]"},
    {interfaces, "ip summary-address rip <ip> <mask>"},
    {interfaces, "crypto map <word>"},
    {interfaces, "standby [<num:0-255>] {ip [<ip> [secondary]]|priority <num:0-255>"
                 "|preempt [delay minimum <num:0-3600>]"
                 "|track <if> [<num:1-255>]|timers <num:1-254> <num:1-255>|authentication <word>}"},
    {interfaces, "ipv6 {address {<ipv6prefix> [{eui-64|anycast}]|<ipv6> link-local|autoconfig}|enable}"},
    {interfaces, "ipv6 rip <word> enable"},
    {interfaces, "ipv6 ospf <num:1-65535> area <area>"},
    {interfaces, "{bandwidth <num:1-10000000>|delay <num:1-16777215>|mtu <num:64-18000>"
                 "|keepalive [<num:0-32767>]|cdp enable}"},
    {in(Interface, Subinterface), "frame-relay {map ip <ip> <num:16-1007> [broadcast] [{ietf|cisco}]"
                                  "|intf-type {dce|dte|nni}"
                                  "|route <num:16-1007> interface <if> <num:16-1007>|interface-dlci <num:16-1007>"
                                  "|lmi-type {cisco|ansi|q933a}|inverse-arp}"},
    {in(Subinterface), "encapsulation {dot1q|isl} <num:1-4094> [native]"},
    {ports, "encapsulation {ppp|hdlc|frame-relay [{ietf|cisco}]}"},
    {ports, "clock rate <num:300-8000000>"},
    {ports, "duplex {auto|full|half}"},
    {ports, "speed {10|100|1000|auto}"},
    {ports, "switchport"},
    {ports, "switchport mode {access|trunk|dynamic {auto|desirable}}"},
    {ports, "switchport access vlan <num:1-4094>"},
    {ports, "switchport trunk {encapsulation {dot1q|isl|negotiate}|allowed vlan <word>|native vlan <num:1-4094>}"},
    {ports, "switchport nonegotiate"},
    {ports, "channel-group <num:1-64> mode {on|active|passive|auto|desirable}"},
    {ports, "spanning-tree {portfast [trunk]|bpduguard {enable|disable}|cost <num:1-200000000>"
            "|port-priority <num:0-240>"
            "|vlan <num:1-4094> {cost <num:1-200000000>|port-priority <num:0-240>}}"},
    {ports, "ppp authentication {pap|chap} [{pap|chap}] [callin]"},
    {ports, "ppp pap sent-username <word> password [<num:0-7>] <word>"},
    {ports, "ppp chap {hostname <word>|password [<num:0-7>] <word>}"},
    {ports, "ppp multilink"},

    // lines
    {in(Line), "password [<num:0-7>] <line>"},
    {in(Line), "login [local]"},
    {in(Line), "exec-timeout <num:0-35791> [<num:0-2147483>]"},
    {in(Line), "logging synchronous"},
    {in(Line), "transport input {telnet|ssh|all|none}"},
    {in(Line), "privilege level <num:0-15>"},
    {in(Line), "access-class <num:1-199> {in|out}"},

    // routing protocols
    {in(RouterRip), "version <num:1-2>"},
    {in(RouterRip), "network <ip>"},
    {in(RouterRip, RouterOspf), "auto-summary"},
    {in(RouterRip), "redistribute {static|connected|ospf <num:1-65535>} [metric <num:0-16>]"},
    {in(RouterRip), "{neighbor <ip>|distance <num:1-255>|timers basic <num> <num> <num> <num>}"},
    {in(RouterRip, RouterOspf), "passive-interface {default|<if>}"},
    {in(RouterRip), "default-information originate"},
    {in(RouterOspf), "network <ip@net> <wild@wild> area <area>"},
    {in(RouterOspf), "area <area> {stub [no-summary]|nssa [{no-summary|default-information-originate"
                     "|no-redistribution}]"
                     "|range <ip> <mask>|virtual-link <ip>|authentication [message-digest]"
                     "|default-cost <num:0-16777215>}"},
    {in(RouterOspf), "router-id <ip>"},
    {in(RouterOspf), "redistribute {rip|static|connected|eigrp <num:1-65535>} [metric <num:0-16777214>] "
                     "[metric-type <num:1-2>] [subnets]"},
    {in(RouterOspf), "summary-address <ip> <mask>"},
    {in(RouterOspf), "default-information originate [always] [metric <num:0-16777214>]"},
    {in(RouterOspf), "{auto-cost reference-bandwidth <num:1-4294967>|log-adjacency-changes|distance <num:1-255>}"},
    {in(Ipv6RouterRip), "{redistribute {connected|static}|split-horizon|poison-reverse|maximum-paths <num:1-16>}"},

    // VLAN configuration
    {in(VlanConfig), "{name <word>|state {active|suspend}}"},

    // IPsec
    {in(Isakmp), "hash {md5|sha}"},
    {in(Isakmp), "authentication {pre-share|rsa-sig|rsa-encr}"},
    {in(Isakmp), "encryption {des|3des|aes [<num:128-256>]}"},
    {in(Isakmp), "group <num:1-5>"},
    {in(Isakmp), "lifetime <num:60-86400>"},
    {in(TransformSet), "mode {tunnel|transport}"},
    {in(CryptoMap), "set {peer <ip>|transform-set <word> [<word>]|pfs [{group1|group2}]"
                    "|security-association lifetime seconds <num:120-86400>}"},
    {in(CryptoMap), "match address {<num:100-199>|<word>}"},
    {in(CryptoMap), "description <line>"},

    // DHCP pools
    {in(DhcpPool), "network <ip> [<mask>]"},
    {in(DhcpPool), "{default-router|dns-server|netbios-name-server} <ip> [<ip>]"},
    {in(DhcpPool), "domain-name <word>"},
    {in(DhcpPool), "lease {infinite|<num:0-365> [<num:0-23>] [<num:0-59>]}"},

    // named access lists
    {in(StandardAcl), "{permit|deny} {any|host <ip>|<ip> [<wild>]} [log]"},
    {in(ExtendedAcl), "$rules"},
    {in(StandardAcl, ExtendedAcl), "remark <line>"},
};

} // namespace

const VendorTables &iosTables()
{
    static const VendorTables tables{Vendor::Cisco, modes, commands, macros, interfaceTypes, "no"};
    return tables;
}

} // namespace labguide::grammar
