// The session model: lines each vendor's device rejects in its mode (the forms the texts
// once had, and each vendor's classic errors), lines it accepts (abbreviations among
// them) with the mode they lead to, the reading of texts into sessions, and what a
// practice window asks of a step: the same command or another, the device's message and
// '^', '?' and Tab.
#include "core/session.h"
#include "core/text.h"

#include <QTest>

using namespace labguide;

Q_DECLARE_METATYPE(labguide::DeviceState)

namespace {

using enum Mode;

DeviceState cisco(Mode mode, const char *name, Platform platform = Platform::Unknown)
{
    return {.vendor = Vendor::Cisco, .mode = mode, .name = QString::fromLatin1(name), .platform = platform};
}

DeviceState huawei(Mode mode, const char *name, const char *view = "")
{
    return {.vendor = Vendor::Huawei, .mode = mode, .name = QString::fromLatin1(name), .view = QString::fromLatin1(view)};
}

quint32 ip(const char *dotted)
{
    quint32 v = 0;
    for (const QString &part : QString::fromLatin1(dotted).split(u'.'))
        v = v << 8 | part.toUInt();
    return v;
}

DeviceState withAddresses(DeviceState s, std::initializer_list<std::pair<const char *, const char *>> addresses)
{
    for (const auto &[address, mask] : addresses)
        s.addresses.push_back({ip(address), ip(mask)});
    return s;
}

} // namespace

class SessionTest : public QObject {
    Q_OBJECT

private slots:
    void rejected_data();
    void rejected();
    void accepted_data();
    void accepted();
    void promptsReadBack_data();
    void promptsReadBack();
    void faultsInAText_data();
    void faultsInAText();
    void readsTheGuide_data();
    void readsTheGuide();
    void attemptAtAStep_data();
    void attemptAtAStep();
    void helpAndCompletion_data();
    void helpAndCompletion();
};

void SessionTest::rejected_data()
{
    QTest::addColumn<DeviceState>("state");
    QTest::addColumn<QString>("line");

    // The device lines among the forms the texts once had, before their review: as quoted, or
    // completed where the quote is a piece of a line ("sw1", "<vlan>").
    const DeviceState k507ui = huawei(UserInterfaceView, "k507", "ui-vty0-4");
    QTest::addRow("VTY view named after the switch model") << k507ui << "[S3026-ui-vty0-4]";
    QTest::addRow("set authentication-mode") << k507ui << "set authentication-mode password simple";
    QTest::addRow("saved-configuration") << huawei(SystemView, "k507") << "saved-configuration";
    QTest::addRow("currect-configuration") << huawei(SystemView, "k507") << "display currect-configuration";
    QTest::addRow("enable at the privileged prompt") << cisco(UserExec, "Switch") << "Switch#en   '进入特权模式";
    QTest::addRow("link-aggreagation") << huawei(SystemView, "k507") << "link-aggreagation ethernet0/1 to ethernet0/2 both";
    QTest::addRow("lin-aggregation") << huawei(SystemView, "k507") << "display lin-aggregation ethernet0/1";
    QTest::addRow("display link-type") << huawei(SystemView, "k507") << "display link-type";
    QTest::addRow("VLAN database prompt in angle brackets") << cisco(VlanDatabase, "k507A") << "k507A<vlan>#";
    QTest::addRow("configuration prompt in angle brackets") << cisco(Config, "k507A") << "k507A<config>interface f0/1";
    QTest::addRow("show vlan-switch on a Catalyst") << cisco(PrivExec, "k507B", Platform::Switch) << "show vlan-switch brief";
    QTest::addRow("VLAN list with a comma, switch A") << huawei(SystemView, "corvoA") << "isolate-user-vlan 5 secondary 2,3";
    QTest::addRow("VLAN list with a comma, switch B") << huawei(SystemView, "corvoB") << "isolate-user-vlan 4 secondary 2,3";
    QTest::addRow("set authentication-mode, Form7") << huawei(UserInterfaceView, "corvo", "ui-vty0-4")
                                                    << "set authentication-mode password simple";
    QTest::addRow("ine for int") << huawei(SystemView, "Switch") << "[Switch]ine e0/8";
    QTest::addRow("prompt of another port") << huawei(InterfaceView, "Switch", "Ethernet0/8") << "[Switch-Ethernet0/1]";
    QTest::addRow("trunk encapsulation on an S3026") << huawei(InterfaceView, "Switch", "Ethernet0/8") << "port trunk encap dot1q";
    QTest::addRow("currect-configuration on the switch") << huawei(SystemView, "Switch") << "[Switch]display currect-configuration";
    QTest::addRow("router prompt named Quidway") << huawei(SystemView, "Router") << "[Quidway]int e0/0";
    QTest::addRow("encapsulation dot1q on a Quidway") << huawei(InterfaceView, "Router", "Ethernet0/0.1") << "encapsulation dot1q 2";
    QTest::addRow("Ethernet0 on a router of Ethernet0/0") << huawei(InterfaceView, "Router", "Ethernet0/0.1") << "int e0.2";
    QTest::addRow("encapsulation dot1q 3") << huawei(InterfaceView, "Router", "Ethernet0/0.2") << "encapsulation dot1q 3";
    QTest::addRow("currect-configuration on the router") << huawei(SystemView, "Router") << "[Router]display currect-configuration";
    QTest::addRow("debug frame packer") << cisco(PrivExec, "") << "#debug frame  packer";
    QTest::addRow("set authentication-mode, Form19") << huawei(UserInterfaceView, "ceshi", "ui-vty0-4")
                                                     << "set authentication-mode password simple";
    QTest::addRow("display ip route") << huawei(SystemView, "shiyan") << "display ip route";
    QTest::addRow("clock rate on a Quidway, pc1") << huawei(InterfaceView, "pc1", "Serial0/0") << "clock rate 64000";
    QTest::addRow("ip routing on a Quidway router") << huawei(SystemView, "Quidway") << "ip routing";
    QTest::addRow("ospf enable router id") << huawei(SystemView, "Quidway") << "ospf enable router id";
    QTest::addRow("network in the old OSPF view") << huawei(OspfLegacyView, "Quidway", "ospf") << "network";
    QTest::addRow("router id for router-id") << huawei(SystemView, "Router A") << "ospf 1 router id";
    QTest::addRow("priotity, switch A") << huawei(SystemView, "SwitchA") << "[SwitchA]stp priotity 0";
    QTest::addRow("priotity, switch B") << huawei(SystemView, "SwitchB") << "[SwitchB]stp priotity 4096";
    QTest::addRow("clock rate on a Quidway, PPP") << huawei(InterfaceView, "Quidway", "Serial0/0") << "clock rate 64000";
    QTest::addRow("dispaly") << huawei(SystemView, "Quidway") << "dispaly curr";
    QTest::addRow("Router>#") << cisco(UserExec, "Router") << "Router>#enable";
    QTest::addRow("next hop on neither serial end's network")
        << withAddresses(cisco(Config, "Router"), {{"50.50.50.50", "255.255.255.0"}, {"10.10.10.1", "255.255.255.0"}})
        << "ip route 0.0.0.0 0.0.0.0 20.20.20.1";
    QTest::addRow("sw1 among Sw1") << cisco(Config, "Sw1") << "sw1(config)#interface range f0/0 -15";
    QTest::addRow("VLAN database prompt in angle brackets, Sw1") << cisco(VlanDatabase, "Sw1") << "Sw1<vlan>#vlan 2";
    QTest::addRow("VLAN database prompt in angle brackets, SW1") << cisco(VlanDatabase, "SW1") << "SW1<vlan>#vlan 2";
    QTest::addRow("configuration prompt for privileged EXEC") << cisco(PrivExec, "R") << "R(config)#";
    QTest::addRow("ping in configuration mode") << cisco(Config, "R") << "R(config)#ping ip source loopback 0";
    QTest::addRow("unicast-routing alone") << cisco(Config, "R1") << "R1(config)#unicast-routing";
    QTest::addRow("R among R1") << cisco(Config, "R1") << "R(config)#ipv6  router  rip  velmo(名字)";
    QTest::addRow("blank in a prompt") << cisco(Interface, "R1") << "R (config-if)#";
    QTest::addRow("OSPF network on no interface")
        << withAddresses(cisco(RouterOspf, "GZ-R-1"),
                         {{"1.1.1.1", "255.255.255.255"}, {"192.168.129.1", "255.255.255.0"}, {"192.168.128.9", "255.255.255.252"}})
        << "network 192.168.129.9 0.0.0.0 area 1";
    QTest::addRow("swithcport") << cisco(InterfaceRange, "BJ-RS-1") << "swithcport mode trunk";
    QTest::addRow("swichport") << cisco(InterfaceRange, "Switch") << "swichport mode trunk ";
    QTest::addRow("vtp prunning") << cisco(VlanDatabase, "Switch") << "vtp prunning";
    QTest::addRow("router opsf") << cisco(Config, "GZ-R-1") << "router opsf 1";
    QTest::addRow("extended list without protocol")
        << cisco(Config, "GZ-R-1") << "access-list 166 deny 192.168.129.0 0.0.0.255 192.168.2.0 0.0.0.255";
    QTest::addRow("access-lsit") << cisco(Config, "GZ-R-1") << "access-lsit";
    QTest::addRow("(config-vlan) for an interface") << cisco(Interface, "Sw") << "Sw(config-vlan)#";
    QTest::addRow("prompt without #") << cisco(Config, "Sw") << "Sw(config)inter range f0/1 - 2";
    QTest::addRow("interface in lower case") << huawei(InterfaceView, "sw-2L", "Ethernet0/0") << "[sw-2L-ethernet0/0]";
    QTest::addRow("ip routing on a Quidway L3 switch") << huawei(SystemView, "sw-3L") << "ip routing";
    QTest::addRow("blank in a VLAN view prompt") << huawei(VlanView, "sw-3L", "vlan3") << "[sw-3L-vlan 3]";

    // Each vendor's classic errors: the other vendor's command, the wrong mode, a misspelt
    // keyword, a missing argument, a prompt of the wrong mode or name.
    QTest::addRow("Cisco: debug in configuration mode") << cisco(Config, "R") << "R(config)#debug ppp authentication";
    QTest::addRow("Cisco: undo shutdown") << cisco(Interface, "R1") << "undo shutdown";
    QTest::addRow("Cisco: display") << cisco(PrivExec, "R1") << "display current-configuration";
    QTest::addRow("Cisco: sysname") << cisco(Config, "R1") << "sysname R2";
    QTest::addRow("Cisco: port link-type") << cisco(Interface, "S1") << "port link-type trunk";
    QTest::addRow("Cisco: ip route-static") << cisco(Config, "R1") << "ip route-static 0.0.0.0 0.0.0.0 10.0.0.1";
    QTest::addRow("Cisco: configuration command in EXEC") << cisco(PrivExec, "R1") << "hostname R2";
    QTest::addRow("Cisco: interface command in global mode") << cisco(Config, "R1") << "ip address 10.0.0.1 255.0.0.0";
    QTest::addRow("Cisco: show in configuration mode") << cisco(Config, "R1") << "show running-config";
    QTest::addRow("Cisco: show running-config in user EXEC") << cisco(UserExec, "R1") << "show running-config";
    QTest::addRow("Cisco: vlan database in configuration mode") << cisco(Config, "S1") << "vlan database";
    QTest::addRow("Cisco: encapsulation dot1q on a main interface") << cisco(Interface, "R1") << "encapsulation dot1q 2";
    QTest::addRow("Cisco: shutdwon") << cisco(Interface, "R1") << "no shutdwon";
    QTest::addRow("Cisco: missing mask") << cisco(Interface, "R1") << "ip address 10.0.0.1";
    QTest::addRow("Cisco: a mask that is no mask") << cisco(Interface, "R1") << "ip address 10.0.0.1 255.0.255.0";
    QTest::addRow("Cisco: address out of range") << cisco(Interface, "R1") << "ip address 10.0.0.256 255.0.0.0";
    QTest::addRow("Cisco: VLAN out of range") << cisco(Interface, "S1") << "switchport access vlan 4095";
    QTest::addRow("Cisco: missing area") << cisco(RouterOspf, "R1") << "network 10.0.0.0 0.255.255.255";
    QTest::addRow("Cisco: ambiguous abbreviation") << cisco(PrivExec, "R1") << "s";
    QTest::addRow("Cisco: standard list with a protocol") << cisco(Config, "R1") << "access-list 1 permit ip any any";
    QTest::addRow("Cisco: prompt of the wrong mode") << cisco(Interface, "R1") << "R1(config)#ip address 10.0.0.1 255.0.0.0";
    QTest::addRow("Cisco: prompt of the wrong name") << cisco(Config, "R1") << "R2(config)#hostname R3";
    QTest::addRow("Huawei: no shutdown") << huawei(InterfaceView, "RTA", "Ethernet0/0") << "no shutdown";
    QTest::addRow("Huawei: show") << huawei(SystemView, "RTA") << "show running-config";
    QTest::addRow("Huawei: hostname") << huawei(SystemView, "RTA") << "hostname RTB";
    QTest::addRow("Huawei: switchport") << huawei(InterfaceView, "S1", "Ethernet0/1") << "switchport mode trunk";
    QTest::addRow("Huawei: encapsulation ppp") << huawei(InterfaceView, "RTA", "Serial0/0") << "encapsulation ppp";
    QTest::addRow("Huawei: conf t") << huawei(UserView, "RTA") << "conf t";
    QTest::addRow("Huawei: system view command in user view") << huawei(UserView, "RTA") << "sysname RTB";
    QTest::addRow("Huawei: interface command in system view") << huawei(SystemView, "RTA") << "link-protocol ppp";
    QTest::addRow("Huawei: basic rule with a protocol") << huawei(AclBasicView, "RTA", "acl-basic-2001") << "rule deny ip source any";
    QTest::addRow("Huawei: advanced rule without one") << huawei(AclAdvancedView, "RTA", "acl-adv-3001")
                                                       << "rule deny source 10.0.0.0 0.255.255.255";
    QTest::addRow("Huawei: network outside an area") << huawei(OspfView, "RTA", "ospf-1") << "network 10.0.0.0 0.255.255.255";
    QTest::addRow("Huawei: undo shutdonw") << huawei(InterfaceView, "RTA", "Ethernet0/0") << "undo shutdonw";
    QTest::addRow("Huawei: missing address") << huawei(InterfaceView, "RTA", "Ethernet0/0") << "ip address";
    QTest::addRow("Huawei: too many words") << huawei(InterfaceView, "S1", "Ethernet0/1") << "port link-type trunk all";
    QTest::addRow("Huawei: prompt of the wrong view") << huawei(InterfaceView, "RTA", "Ethernet0/0") << "[RTA]ip address 10.0.0.1 8";
    QTest::addRow("Huawei: prompt of the wrong name") << huawei(SystemView, "RTA") << "[RTB]sysname RTC";
    QTest::addRow("Huawei: user view for system view") << huawei(SystemView, "RTA") << "<RTA>sysname RTC";
}

void SessionTest::rejected()
{
    QFETCH(DeviceState, state);
    QFETCH(QString, line);
    const SessionLine read = readLine(state, line);
    QVERIFY2(read.fault != Fault::None, qPrintable(read.parse.canonical()));
    QVERIFY(!read.problem.isEmpty());
}

void SessionTest::accepted_data()
{
    QTest::addColumn<DeviceState>("state");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("command");    // as the device reads it
    QTest::addColumn<QString>("nextPrompt"); // the prompt after it

    const DeviceState router = cisco(UserExec, "Router");
    QTest::addRow("en") << router << "Router>en" << "enable" << "Router#";
    QTest::addRow("conf t") << cisco(PrivExec, "Router") << "Router#conf t" << "configure terminal" << "Router(config)#";
    QTest::addRow("config terminal") << cisco(PrivExec, "Router") << "config terminal" << "configure terminal" << "Router(config)#";
    QTest::addRow("sh run") << cisco(PrivExec, "R1") << "sh run" << "show running-config" << "R1#";
    QTest::addRow("hostname") << cisco(Config, "Router") << "hostname k507   '全局模式" << "hostname k507" << "k507(config)#";
    QTest::addRow("int f0/1") << cisco(Config, "R1") << "int f0/1" << "interface FastEthernet0/1" << "R1(config-if)#";
    QTest::addRow("a subinterface") << cisco(Config, "R1") << "interface f0/0.1" << "interface FastEthernet0/0.1"
                                    << "R1(config-subif)#";
    QTest::addRow("interface type and number apart") << cisco(Config, "R1") << "interface  loopback 0"
                                                     << "interface Loopback0" << "R1(config-if)#";
    QTest::addRow("a range") << cisco(Config, "Sw1") << "interface range f0/0 -15" << "interface range FastEthernet0/0 - 15"
                             << "Sw1(config-if-range)#";
    QTest::addRow("a list of ranges") << cisco(Config, "Sw1") << "interface range f0/0 , f0/5"
                                      << "interface range FastEthernet0/0 , FastEthernet0/5" << "Sw1(config-if-range)#";
    QTest::addRow("no shut") << cisco(Interface, "R1") << "no shut" << "no shutdown" << "R1(config-if)#";
    QTest::addRow("global command in interface mode") << cisco(Interface, "R1") << "ip route 0.0.0.0 0.0.0.0 s0/0"
                                                      << "ip route 0.0.0.0 0.0.0.0 Serial0/0" << "R1(config)#";
    QTest::addRow("ip routing from an interface") << cisco(Interface, "Sw") << "ip routing" << "ip routing" << "Sw(config)#";
    QTest::addRow("another interface from a range") << cisco(InterfaceRange, "Sw1") << "interface f0/3"
                                                    << "interface FastEthernet0/3" << "Sw1(config-if)#";
    QTest::addRow("vlan dat") << cisco(PrivExec, "Sw") << "Sw#vlan dat" << "vlan database" << "Sw(vlan)#";
    QTest::addRow("exit from the VLAN database") << cisco(VlanDatabase, "Sw") << "exit" << "exit" << "Sw#";
    QTest::addRow("end") << cisco(RouterOspf, "R1") << "end" << "end" << "R1#";
    QTest::addRow("router ospf") << cisco(Config, "R1") << "router ospf 1" << "router ospf 1" << "R1(config-router)#";
    QTest::addRow("ipv6 router rip") << cisco(Config, "R1") << "R1(config)#ipv6  router  rip  velmo(名字)"
                                     << "ipv6 router rip velmo" << "R1(config-rtr)#";
    QTest::addRow("password type 0") << cisco(Config, "BJ-R-1") << "username r1 password 0 6k" << "username r1 password 0 6k"
                                     << "BJ-R-1(config)#";
    QTest::addRow("extended list") << cisco(Config, "R2")
                                   << "access-list 100 permit tcp 192.168.1.0 0.0.0.255 192.168.3.0 0.0.0.255 eq 23"
                                   << "access-list 100 permit tcp 192.168.1.0 0.0.0.255 192.168.3.0 0.0.0.255 eq 23"
                                   << "R2(config)#";
    QTest::addRow("transform set") << cisco(Config, "Router") << "crypto ipsec transform-set vpn ah-md5-hmac esp-des"
                                   << "crypto ipsec transform-set vpn ah-md5-hmac esp-des" << "Router(cfg-crypto-trans)#";
    QTest::addRow("do") << cisco(Interface, "R1") << "do show ip route" << "do show ip route" << "R1(config-if)#";
    QTest::addRow("show vlan-s on a router") << cisco(PrivExec, "R1", Platform::Router) << "show vlan-s brief"
                                             << "show vlan-switch brief" << "R1#";
    QTest::addRow("nameless privileged prompt") << cisco(PrivExec, "") << "#show frame  map" << "show frame-relay map" << "#";

    QTest::addRow("system") << huawei(UserView, "Quidway") << "<Quidway>system" << "system-view" << "[Quidway]";
    QTest::addRow("sys") << huawei(UserView, "Quidway") << "<Quidway>sys" << "system-view" << "[Quidway]";
    QTest::addRow("sysname") << huawei(SystemView, "Quidway") << "[Quidway]sysname k507" << "sysname k507" << "[k507]";
    QTest::addRow("sysname with a blank") << huawei(SystemView, "Quidway") << "sysname Router A" << "sysname Router A"
                                          << "[Router A]";
    QTest::addRow("dis cu") << huawei(InterfaceView, "k507", "Ethernet0/8") << "dis cu" << "display current-configuration"
                            << "[k507-Ethernet0/8]";
    QTest::addRow("int e0/8") << huawei(SystemView, "Switch") << "[Switch]int e0/8" << "interface Ethernet0/8"
                              << "[Switch-Ethernet0/8]";
    QTest::addRow("interface vlan") << huawei(SystemView, "corvo") << "interface vlan 1" << "interface Vlan-interface1"
                                    << "[corvo-Vlan-interface1]";
    QTest::addRow("blank before the port") << huawei(SystemView, "k507") << "[k507]interface ethernet 0/ 8"
                                           << "interface Ethernet0/8" << "[k507-Ethernet0/8]";
    QTest::addRow("loopback") << huawei(SystemView, "Router A") << "[Router A] interface loopback 0" << "interface LoopBack0"
                              << "[Router A-LoopBack0]";
    QTest::addRow("undo shut") << huawei(InterfaceView, "Router", "Ethernet0/0.1") << "undo shut" << "undo shutdown"
                               << "[Router-Ethernet0/0.1]";
    QTest::addRow("ip add") << huawei(InterfaceView, "Quidway", "Ethernet0") << "ip add 10.1.1.1 255.0.0.0"
                            << "ip address 10.1.1.1 255.0.0.0" << "[Quidway-Ethernet0]";
    QTest::addRow("interface from a VLAN view") << huawei(VlanView, "k507", "vlan1") << "interface ethernet0/2"
                                                << "interface Ethernet0/2" << "[k507-Ethernet0/2]";
    QTest::addRow("port list") << huawei(VlanView, "k507", "vlan1") << "[k507-vlan1]port ethernet0/2 to ethernet0/6"
                               << "port Ethernet0/2 to Ethernet0/6" << "[k507-vlan1]";
    QTest::addRow("user-interface") << huawei(SystemView, "k507") << "[k507]user-interface vty 0 4 '虚拟终端"
                                    << "user-interface vty 0 4" << "[k507-ui-vty0-4]";
    QTest::addRow("ospf with router ID") << huawei(SystemView, "Router A") << "[Router A] ospf 1 router-id 192.168.1.1\t//手工配置Router-ID"
                                         << "ospf 1 router-id 192.168.1.1" << "[Router A-ospf-1]";
    QTest::addRow("area") << huawei(OspfView, "Router A", "ospf-1") << "[Router A-ospf-1] area 0" << "area 0.0.0.0"
                          << "[Router A-ospf-1-area-0.0.0.0]";
    QTest::addRow("basic ACL") << huawei(SystemView, "shiyan") << "acl number 2001" << "acl number 2001" << "[shiyan-acl-basic-2001]";
    QTest::addRow("advanced rule") << huawei(AclAdvancedView, "shiyan", "acl-adv-3001")
                                   << "rule deny tcp source 10.10.2.0 0.0.0.255 destination 172.16.1.0 0.0.0.255"
                                   << "rule deny tcp source 10.10.2.0 0.0.0.255 destination 172.16.1.0 0.0.0.255"
                                   << "[shiyan-acl-adv-3001]";
    QTest::addRow("ipsec policy from a proposal view") << huawei(IpsecProposalView, "Router", "ipsec-proposal-l2tptrans")
                                                       << "ipsec policy l2tpmap 10 isakmp" << "ipsec policy l2tpmap 10 isakmp"
                                                       << "[Router-ipsec-policy-l2tpmap-10]";
    QTest::addRow("static route through an interface") << huawei(InterfaceView, "Router", "Serial0")
                                                       << "ip route-static 0.0.0.0 0.0.0.0 serial 0"
                                                       << "ip route-static 0.0.0.0 0.0.0.0 Serial0" << "[Router]";
    QTest::addRow("return") << huawei(OspfAreaView, "R", "ospf-1-area-0.0.0.0") << "return" << "return" << "<R>";
    QTest::addRow("quit from an area") << huawei(OspfAreaView, "R", "ospf-1-area-0.0.0.1") << "quit" << "quit" << "[R-ospf-1]";
    QTest::addRow("older configuration mode") << huawei(LegacyConfig, "Quidway") << "Quidway(config)# interface serial 1"
                                              << "interface serial 1" << "Quidway(config-if-serial1)#";
}

void SessionTest::accepted()
{
    QFETCH(DeviceState, state);
    QFETCH(QString, line);
    QFETCH(QString, command);
    QFETCH(QString, nextPrompt);
    const SessionLine read = readLine(state, line);
    QVERIFY2(read.fault == Fault::None, qPrintable(read.problem));
    QCOMPARE(read.parse.canonical(), command);
    QCOMPARE(read.after.prompt(), nextPrompt);
}

void SessionTest::promptsReadBack_data()
{
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<int>("vendor");
    QTest::addColumn<int>("mode");
    for (const char *p : {"Router>", "k507#", "BJ-R-1(config)#", "Sw1(config-if-range)#", "SW1(vlan)#", "R1(config-rtr)#",
                          "Router(cfg-crypto-trans)#", "sw1(dhcp-config)#"})
        QTest::addRow("%s", p) << QString::fromLatin1(p) << int(Vendor::Cisco) << -1;
    QTest::addRow("user view") << "<Quidway>" << int(Vendor::Huawei) << int(UserView);
    QTest::addRow("name with a blank") << "[Router A-LoopBack0]" << int(Vendor::Huawei) << int(InterfaceView);
    QTest::addRow("name with dashes") << "[sw-2L-vlan2]" << int(Vendor::Huawei) << int(VlanView);
    QTest::addRow("subinterface") << "[Router-Ethernet0/0.1]" << int(Vendor::Huawei) << int(InterfaceView);
    QTest::addRow("VLAN interface") << "[corvo-Vlan-interface1]" << int(Vendor::Huawei) << int(InterfaceView);
    QTest::addRow("area") << "[Router A-ospf-1-area-0.0.0.0]" << int(Vendor::Huawei) << int(OspfAreaView);
    QTest::addRow("old OSPF view") << "[Quidway-ospf]" << int(Vendor::Huawei) << int(OspfLegacyView);
    QTest::addRow("ACL") << "[Router-acl-100]" << int(Vendor::Huawei) << int(AclLegacyView);
    QTest::addRow("IPsec policy") << "[Router-ipsec-policy-l2tpmap-10]" << int(Vendor::Huawei) << int(IpsecPolicyView);
    QTest::addRow("user interface") << "[k507-ui-vty0-4]" << int(Vendor::Huawei) << int(UserInterfaceView);
    QTest::addRow("system view") << "[S9500 A]" << int(Vendor::Huawei) << int(SystemView);
}

void SessionTest::promptsReadBack()
{
    QFETCH(QString, prompt);
    QFETCH(int, vendor);
    QFETCH(int, mode);
    const DeviceState s = Cli::of(Vendor(vendor)).stateOfPrompt(prompt);
    QCOMPARE(s.vendor, Vendor(vendor));
    if (mode >= 0)
        QCOMPARE(s.mode, Mode(mode));
    QCOMPARE(s.prompt(), prompt);
}

void SessionTest::faultsInAText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("line");  // the line at fault, from 1; 0 for none
    QTest::addColumn<int>("fault");
    // The prompt of the mode a command belongs to, while the device is within it: taken as the
    // textbooks write it; not so for a command of another mode, or a mode the device is not within.
    QTest::addRow("a parent view's prompt for its command") << "[Switch]vlan 2\n[Switch-vlan2]port e0/1\n[Switch]vlan 3" << 0
                                                            << int(Fault::None);
    QTest::addRow("a parent mode's prompt for its command")
        << "pc1(config)#interface f0/0\npc1(config-if)#no shut\npc1(config)#ip route 0.0.0.0 0.0.0.0 10.10.1.1" << 0
        << int(Fault::None);
    QTest::addRow("a parent view's prompt for another command") << "[Switch]vlan 2\n[Switch-vlan2]port e0/1\n[Switch]port e0/2"
                                                                << 3 << int(Fault::PromptDoesNotFollow);
    QTest::addRow("an exit left out of the VLAN database")
        << "k507A#vlan database\nk507A(vlan)#vlan 2\nk507A(config)#interface f0/1" << 3 << int(Fault::PromptDoesNotFollow);
    QTest::addRow("an end left out") << "SW1(config)#interface range f0/1 -6\nSW1(config-if-range)#switchport mode trunk\nSW1#vlan database"
                                     << 3 << int(Fault::PromptDoesNotFollow);
    QTest::addRow("a parent's prompt on its own") << "Sw(config)#inter f0/2\nSw(config-if)#switchport access vlan 3\nSw(config)#"
                                                  << 3 << int(Fault::PromptDoesNotFollow);
    QTest::addRow("a step heading between") << "R1(config)#interface f0/0\nR1(config-if)#no shutdown\n②配置OSPF\nR1(config)#router ospf 1"
                                             << 0 << int(Fault::None);
    QTest::addRow("a blank line between") << "k507A(config-if)#no shut\n\nk507A#show vlan brief" << 0 << int(Fault::None);
    QTest::addRow("one switch, two names") << "[k507]user-interface vty 0 4\n[S3026-ui-vty0-4]authentication-mode password"
                                           << 2 << int(Fault::PromptDoesNotFollow);
    QTest::addRow("another device at its own prompt") << "<pc1>ping 172.16.1.10\n<pc2>ping 172.16.1.10" << 0 << int(Fault::None);
    QTest::addRow("the other vendor's command") << "[RouterA]interface s0/0\n[RouterA-Serial0/0]clock rate 64000" << 2
                                                << int(Fault::Rejected);
    QTest::addRow("a misspelt command without prompt") << "BJ-RS-1配置\nen\nconf t\ninterface range f0/1 - 2\nswithcport mode trunk"
                                                       << 5 << int(Fault::Rejected);
    QTest::addRow("commands without prompt, device taken up again")
        << "r3\nen\nconf t\ninterface f0/0\nr4\nen\nr3\nexit\naccess-list 1 permit 202.0.0.0 0.0.0.255" << 0 << int(Fault::None);
    QTest::addRow("a prompt written wrong") << "Router>#enable" << 1 << int(Fault::PromptMalformed);
    QTest::addRow("a route the router cannot use")
        << "Router(config)#interface s0/0\nRouter(config-if)#ip address 10.10.10.1 255.255.255.0\nRouter(config-if)#exit\n"
           "Router(config)#ip route 0.0.0.0 0.0.0.0 20.20.20.1"
        << 4 << int(Fault::Ineffective);
}

void SessionTest::faultsInAText()
{
    QFETCH(QString, text);
    QFETCH(int, line);
    QFETCH(int, fault);
    const SessionText read(text);
    for (const SessionLine &l : read.lines()) {
        if (l.number == line)
            QCOMPARE(int(l.fault), fault);
        else
            QVERIFY2(l.fault == Fault::None, qPrintable(QString::number(l.number) + u' ' + l.problem));
    }
}

void SessionTest::readsTheGuide_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("prompt");  // the prompt the step expects
    QTest::addColumn<QString>("command"); // as written, without its comment
    QTest::addColumn<int>("firstLineOfSession");
    const auto command = int(LineKind::Command), bare = int(LineKind::BareCommand);
    QTest::addRow("Form28: router B's session starts at its heading")
        << ":/texts/Form28/Text1.txt" << 15 << bare << "Router>" << "enable" << 15;
    QTest::addRow("Form28: router B's prompts follow") << ":/texts/Form28/Text1.txt" << 21 << command << "Router(config-if)#"
                                                       << "ppp pap sent-username userb password 123" << 15;
    QTest::addRow("Form30: a comment under a command")
        << ":/texts/Form30/Text1.txt" << 3 << int(LineKind::Comment) << "" << "" << 2;
    QTest::addRow("Form30: a rule without prompt in its ACL view")
        << ":/texts/Form30/Text1.txt" << 5 << bare << "[Router-acl-100]"
        << "rule normal permit ip source 172.16.0.0 0.0.255.255 destination 172.17.0.0 0.0.255.255" << 2;
    QTest::addRow("Form7: output of system") << ":/texts/Form7/Text1.txt" << 2 << int(LineKind::Output) << "" << "" << 1;
    QTest::addRow("Form7: the Cisco lines after the note") << ":/texts/Form7/Text1.txt" << 38 << bare << "Router(config-line)#"
                                                           << "password 456" << 37;
    QTest::addRow("Form62: r3 taken up again") << ":/texts/Form62/Text1.txt" << 37 << bare << "Router(config-if)#" << "exit" << 37;
    QTest::addRow("Form73: a heading naming a device") << ":/texts/Form73/Text1.txt" << 104 << bare << "BJ-RS-1(config)#"
                                                       << "ip routing" << 102;
    QTest::addRow("Form21: display output") << ":/texts/Form21/Text1.txt" << 43 << int(LineKind::Output) << "" << "" << 41;
    QTest::addRow("Form22: blank in the name") << ":/texts/Form22/Text1.txt" << 9 << command << "[Router A-LoopBack0]"
                                               << "ip address 192.168.31.11 255.255.255.255" << 4;
    QTest::addRow("Form78: placeholders, no session") << ":/texts/Form78/Text1.txt" << 5 << int(LineKind::Text) << "" << "" << 0;
}

void SessionTest::readsTheGuide()
{
    QFETCH(QString, text);
    QFETCH(int, line);
    QFETCH(int, kind);
    QFETCH(QString, prompt);
    QFETCH(QString, command);
    QFETCH(int, firstLineOfSession);
    const SessionText read(loadText(text.toStdString()));
    const SessionLine &l = read.line(line);
    QCOMPARE(int(l.kind), kind);
    if (l.isCommand()) {
        QCOMPARE(l.before.prompt(), prompt);
        QCOMPARE(l.command, command);
    }
    const Session *s = read.sessionOf(line);
    QCOMPARE(s ? s->firstLine : 0, firstLineOfSession);
}

void SessionTest::attemptAtAStep_data()
{
    QTest::addColumn<QString>("step");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("match");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("prompt"); // after the typed command
    const auto same = int(Attempt::Match::Same), other = int(Attempt::Match::Other), invalid = int(Attempt::Match::Invalid);
    const QString router = QStringLiteral("Router>enable\nRouter#configure terminal\nRouter(config)#interface f0/1\n");
    QTest::addRow("abbreviated, other case, more blanks") << router + "Router(config-if)#ip address 10.0.0.1 255.0.0.0"
                                                          << "IP  add 10.0.0.1   255.0.0.0" << same << "" << "Router(config-if)#";
    QTest::addRow("another valid command") << router + "Router(config-if)#no shutdown" << "shutdown" << other << ""
                                           << "Router(config-if)#";
    QTest::addRow("a parent mode's command") << router + "Router(config-if)#no shutdown" << "router rip" << other << ""
                                             << "Router(config-router)#";
    QTest::addRow("Cisco: invalid input") << router + "Router(config-if)#no shutdown" << "no shutdwon" << invalid
                                          << "                          ^\n% Invalid input detected at '^' marker."
                                          << "Router(config-if)#";
    QTest::addRow("Cisco: incomplete") << router + "Router(config-if)#no shutdown" << "ip address" << invalid
                                       << "% Incomplete command." << "Router(config-if)#";
    QTest::addRow("Cisco: ambiguous") << "Router>enable\nRouter#configure terminal" << "con" << invalid
                                      << "% Ambiguous command:  \"con\"" << "Router#";
    QTest::addRow("Cisco: one unknown word in EXEC") << "Router>enable" << "enalbe" << invalid
                                                     << "% Unknown command or computer name, or unable to find computer address"
                                                     << "Router>";
    const QString quidway = QStringLiteral("<Quidway>system-view\n");
    QTest::addRow("Huawei: same") << quidway + "[Quidway]display current-configuration" << "dis cu" << same << "" << "[Quidway]";
    QTest::addRow("Huawei: unrecognized") << quidway + "[Quidway]sysname RTA" << "sysnmae RTA" << invalid
                                          << "             ^\n% Unrecognized command found at '^' position." << "[Quidway]";
    QTest::addRow("Huawei: incomplete") << quidway + "[Quidway]sysname RTA" << "sysname" << invalid
                                        << "                ^\n% Incomplete command found at '^' position." << "[Quidway]";
    QTest::addRow("Huawei: wrong parameter") << quidway + "[Quidway]ip route-static 0.0.0.0 0.0.0.0 10.0.0.1"
                                             << "ip route-static 0.0.0.0 0.0.0.0 10.0.0" << invalid
                                             << "                                         ^\n% Wrong parameter found at '^' position."
                                             << "[Quidway]";
    QTest::addRow("Huawei: too many parameters") << quidway + "[Quidway]sysname RTA" << "vlan 2 3" << invalid
                                                 << "                ^\n% Too many parameters found at '^' position." << "[Quidway]";
}

void SessionTest::attemptAtAStep()
{
    QFETCH(QString, step);
    QFETCH(QString, typed);
    QFETCH(int, match);
    QFETCH(QString, message);
    QFETCH(QString, prompt);
    const SessionText text(step);
    const SessionLine &last = text.lines().back();
    QVERIFY(last.isCommand());
    const Attempt a = attempt(last, typed);
    QCOMPARE(int(a.match), match);
    QCOMPARE(a.message, message);
    QCOMPARE(a.after.prompt(), prompt);
}

void SessionTest::helpAndCompletion_data()
{
    QTest::addColumn<DeviceState>("state");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("help");
    QTest::addColumn<QString>("completed");
    QTest::addRow("Cisco: what may follow")
        << cisco(Config, "R1") << "ip nat inside source list 1 " << QStringList{"interface", "pool"} << "ip nat inside source list 1 ";
    QTest::addRow("Cisco: a word to complete") << cisco(PrivExec, "R1") << "conf" << QStringList{"configure"} << "configure ";
    QTest::addRow("Cisco: ambiguous, nothing completed") << cisco(PrivExec, "R1") << "di"
                                                         << QStringList{"dir", "disable", "disconnect"} << "di";
    QTest::addRow("Cisco: the end of a command") << cisco(Interface, "R1") << "shutdown " << QStringList{"<cr>"} << "shutdown ";
    QTest::addRow("Cisco: an argument") << cisco(Interface, "R1") << "ip address " << QStringList{"A.B.C.D"} << "ip address ";
    QTest::addRow("Cisco: a parent mode's command in a sub-mode") << cisco(Interface, "R1") << "interface "
                                                                 << QStringList{"<interface>", "range"} << "interface ";
    QTest::addRow("Huawei: a word to complete") << huawei(UserView, "RTA") << "sys" << QStringList{"system-view"} << "system-view ";
    QTest::addRow("Huawei: the link types") << huawei(InterfaceView, "S1", "Ethernet0/1") << "port link-type "
                                            << QStringList{"access", "hybrid", "trunk"} << "port link-type ";
}

void SessionTest::helpAndCompletion()
{
    QFETCH(DeviceState, state);
    QFETCH(QString, typed);
    QFETCH(QStringList, help);
    QFETCH(QString, completed);
    const Cli &cli = Cli::of(state.vendor);
    QCOMPARE(cli.help(state, typed), help);
    QCOMPARE(cli.complete(state, typed), completed);
}

QTEST_GUILESS_MAIN(SessionTest)
#include "tst_session.moc"
