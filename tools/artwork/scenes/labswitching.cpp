// Pictures of the lab series: layer-3 switching pages. The DHCP lab shows its two variants
// side by side (the switch as DHCP server, the switch relaying to a server PC); the
// VTP/STP lab shows two core switches over four access switches and their laptops.
#include "scenes/scenes.h"

namespace labguide::artwork::scenes {
namespace {

using enum DeviceKind;

// Form36, left: the switch is the DHCP server of both VLANs; the PCs are bridged
// virtual machines on its ports f0/1 (VLAN 20) and f0/8 (VLAN 30).
Scene form36Image1()
{
    Scene s({341, 337}, Backdrop::BlueGrid);
    const TextStyle oval = framed(sans(12), TextStyle::Oval);
    const TextStyle box = framed(sans(12), TextStyle::Box);
    s.device("sw", Layer3Switch, {170, 84}).sized(84).tinted(Tint::Blue).marked();
    s.caption("sw", "DHCP", Place::Above, bold(sans(13)));
    s.caption("sw", "vlan20 20.0.0.1\nvlan30 30.0.0.1", Place::Left);
    s.device("pc20", DesktopPc, {66, 244}).sized(58).marked();
    s.device("pc30", DesktopPc, {275, 244}).sized(58).marked();
    s.link("sw", "pc20").port("sw", "f0/1", Place::Left).note("vlan 20", Place::Centre, 0.5, oval);
    s.link("sw", "pc30").port("sw", "f0/8", Place::Right).note("vlan 30", Place::Centre, 0.5, oval);
    s.caption("pc20", "桥接PC", Place::Below, box, {0, 4});
    s.caption("pc30", "桥接PC", Place::Below, box, {0, 4});
    return s;
}

constexpr QStringView form36Image1Description =
    u"拓扑图：交换机作DHCP服务器。上方一台三层交换机，标着DHCP，vlan20的地址为20.0.0.1，vlan30的地址为30.0.0.1，下接两台电脑。"
    u"左边的电脑接在f0/1，在vlan 20；右边的接在f0/8，在vlan 30；两台都标为桥接PC。";

// Form36, right: the switch relays the DHCP requests of VLAN 20 to the server PC in
// VLAN 30, which hands out addresses from one pool per VLAN.
Scene form36Image2()
{
    Scene s({526, 338}, Backdrop::BlueGrid);
    const TextStyle oval = framed(sans(12), TextStyle::Oval);
    s.device("sw", Layer3Switch, {166, 96}).sized(84).tinted(Tint::Blue).marked();
    s.caption("sw", "vlan20 20.0.0.1\nvlan30 30.0.0.1", Place::Above);
    s.device("client", DesktopPc, {70, 250}).sized(58).marked();
    s.device("server", DesktopPc, {300, 250}).sized(58).marked();
    s.link("sw", "client").port("sw", "f0/1", Place::Left);
    s.link("sw", "server").port("sw", "f0/8", Place::Right).note("DHCP服务器", Place::Centre, 0.7, oval);
    s.caption("client", "自动获取");
    s.caption("server", "30.0.0.2");
    s.text("dhcp地址池", {360, 228}, Place::Right, bold(sans(12)));
    s.text("20.0.0.66-20.0.0.118\n30.0.0.66-30.0.0.118", {360, 240}, Place::BelowRight);
    return s;
}

constexpr QStringView form36Image2Description =
    u"拓扑图：DHCP中继。上方一台三层交换机，vlan20的地址为20.0.0.1，vlan30的地址为30.0.0.1，下接两台电脑。"
    u"左边是客户机，接在f0/1（vlan20），地址标为自动获取；右边是DHCP服务器，接在f0/8（vlan30），地址为30.0.0.2。"
    u"服务器旁列出dhcp地址池：20.0.0.66-20.0.0.118和30.0.0.66-30.0.0.118。";

// Form39: SW1 and SW2 share the root bridges of VLANs 2 to 5, route between them and
// run RIP with R1; SW3 to SW6 hang on both of them. Links to the core switches start at
// points spread along the bottom of their bodies (the bodies are drawn over the start),
// so that the port labels of the mesh below them stay apart.
Scene form39Image1()
{
    Scene s({552, 510}, Backdrop::White);
    // A crowded picture: its labels are a size smaller and a shade softer than black so
    // that it stays within the size of the program's pictures.
    s.labels.px = 11;
    s.labels.colour = QColor(0x30, 0x30, 0x30);
    s.text("SW1为VLAN 2、3的根桥，VLAN 4、5的备份根桥\nSW2为VLAN 2、3的备份根桥，VLAN 4、5的根桥", {10, 8}, Place::BelowRight,
           bold(sans(12)));

    constexpr double coreY = 186, core1 = 171, core2 = 381;
    s.device("sw1", Layer3Core, {core1, coreY}).sized(76).tinted(Tint::Blue).named("SW1", Place::Above, {-6, 0});
    s.device("sw2", Layer3Core, {core2, coreY}).sized(76).tinted(Tint::Blue).named("SW2", Place::Above, {24, 0});
    // The two links of the channel leave the bodies' facing sides one above the other.
    for (int k = 0; k < 2; ++k) {
        const QString port = QStringLiteral("f0/%1").arg(k + 1);
        const Place side = k == 0 ? Place::Above : Place::Below;
        const double dy = -4 + 14 * k;
        s.link("sw1", "sw2").leaving({10, dy}).arriving({-10, dy}).port("sw1", port, side).port("sw2", port, side);
    }
    s.caption("sw1", "vlan 2:192.168.1.1/24\nvlan 3:192.168.2.1/24\nvlan 4:192.168.3.1/24\nvlan 5:192.168.4.1/24", Place::Left,
              {0, -18});
    s.caption("sw2", "vlan 2:192.168.1.2/24\nvlan 3:192.168.2.2/24\nvlan 4:192.168.3.2/24\nvlan 5:192.168.4.2/24", Place::Right,
              {0, -18});

    s.device("r1", Router, {core2, coreY - 112}).sized(56).named("R1", Place::Left);
    s.link("r1", "sw2")
        .port("r1", "f0/0\n192.168.5.2", Place::Left)
        .port("sw2", "f0/0\n192.168.5.1", Place::Left)
        .note("192.168.5.0/24", Place::Right, 0.5);
    s.device("pc9", Laptop, {528, coreY - 112}).sized(46);
    s.caption("pc9", "PC9", Place::Below);
    s.link("r1", "pc9").port("r1", "f0/1\n192.168.6.1", Place::Above).note("192.168.6.0/24", Place::Below, 0.5);

    // Each access switch has an uplink to both core switches, leaving them from points
    // spread along their bottoms and arriving at its top from its own side, the labels
    // of both ends beside their lines.
    const double access[] = {72, 208, 344, 480};
    const double from1[] = {-30, -10, 10, 30};
    const double from2[] = {-30, -10, 10, 30};
    const Place side1[] = {Place::Left, Place::Left, Place::Left, Place::Right};
    const Place side2[] = {Place::Left, Place::Right, Place::Right, Place::Right};
    for (int i = 0; i < 4; ++i) {
        const QString sw = QStringLiteral("sw%1").arg(i + 3);
        const double x = access[i];
        s.device(sw, WorkgroupSwitch, {x, 350}).sized(72).tinted(Tint::Blue).named(QStringLiteral("SW%1").arg(i + 3));
        const QString up1 = QStringLiteral("f0/%1").arg(i + 3), up2 = QStringLiteral("f0/%1").arg(i + 7);
        s.link("sw1", sw).leaving({from1[i], 18}).arriving({-12, 0}).port("sw1", up1, side1[i]).port(sw, up1, Place::Left);
        s.link("sw2", sw).leaving({from2[i], 18}).arriving({12, 0}).port("sw2", up2, side2[i]).port(sw, up2, Place::Right);
        for (int k = 0; k < 2; ++k) {
            const int n = 2 * i + k + 1;
            const QString pc = QStringLiteral("pc%1").arg(n);
            const double px = x + (k == 0 ? -34 : 34);
            s.device(pc, Laptop, {px, 434}).sized(42);
            s.link(sw, pc)
                .leaving({k == 0 ? -12.0 : 12.0, 4})
                .port(sw, QStringLiteral("f0/%1").arg(k + 1), k == 0 ? Place::Left : Place::Right);
            s.caption(pc, QStringLiteral("PC%1").arg(n), Place::Below);
        }
    }
    struct Group {
        const char *vlan;
        double left, right;
    };
    for (const Group &g : {Group{"vlan 2", 10, 204}, Group{"vlan 3", 212, 340}, Group{"vlan 4", 348, 476}, Group{"vlan 5", 484, 542}}) {
        s.area(AreaShape::Rectangle, {g.left, 404, g.right - g.left, 98});
        s.text(QString::fromLatin1(g.vlan), {(g.left + g.right) / 2, 500}, Place::Above);
    }
    return s;
}

constexpr QStringView form39Image1Description =
    u"拓扑图：两台三层核心交换机SW1和SW2用f0/1、f0/2两条链路相连；SW1为VLAN 2、3的根桥，VLAN 4、5的备份根桥，SW2为VLAN 2、3的备份根桥，VLAN 4、5的根桥。"
    u"SW1上vlan 2到vlan 5的地址为192.168.1.1/24到192.168.4.1/24，SW2上为192.168.1.2/24到192.168.4.2/24。"
    u"SW2的f0/0接路由器R1的f0/0（192.168.5.0/24网段），R1的f0/1接PC9（192.168.6.0/24网段）。"
    u"下面四台接入交换机SW3到SW6，各有两条上行链路：SW3、SW4、SW5、SW6的f0/3、f0/4、f0/5、f0/6接SW1的同名端口，f0/7、f0/8、f0/9、f0/10接SW2的同名端口。"
    u"每台接入交换机的f0/1、f0/2各接一台笔记本电脑PC1到PC8：PC1到PC3在vlan 2，PC4、PC5在vlan 3，PC6、PC7在vlan 4，PC8在vlan 5。";

} // namespace

std::vector<Artwork> labSwitchingArtwork()
{
    return {
        fromScene(QStringLiteral("Form36/Image1.jpg"), form36Image1, form36Image1Description),
        fromScene(QStringLiteral("Form36/Image2.jpg"), form36Image2, form36Image2Description),
        fromScene(QStringLiteral("Form39/Image1.jpg"), form39Image1, form39Image1Description),
    };
}

} // namespace labguide::artwork::scenes
