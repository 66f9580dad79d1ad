// Pictures of the lab series: layer-3 switching pages. The DHCP lab shows its two variants
// side by side (the switch as DHCP server, the switch relaying to a server PC); the
// VTP/STP lab shows two core switches over four access switches and their laptops.
#include "scenes/scenes.h"

namespace labguide::artwork::scenes {
namespace {

using enum DeviceKind;

// Form36, left: the switch is the DHCP server of both VLANs; the PCs are bridged
// virtual machines.
Scene form36Image1()
{
    Scene s({341, 337}, Backdrop::BlueGrid);
    const TextStyle oval = framed(sans(12), TextStyle::Oval);
    const TextStyle box = framed(sans(12), TextStyle::Box);
    s.device("sw", Layer3Switch, {170, 84}).sized(84).tinted(Tint::Blue).marked();
    s.caption("sw", "DHCP", Place::Above, bold(sans(13)));
    s.device("pc20", DesktopPc, {66, 244}).sized(58).marked();
    s.device("pc30", DesktopPc, {275, 244}).sized(58).marked();
    s.link("sw", "pc20").note("vlan 20", Place::Centre, 0.5, oval);
    s.link("sw", "pc30").note("vlan 30", Place::Centre, 0.5, oval);
    s.caption("pc20", "桥接PC", Place::Below, box, {0, 4});
    s.caption("pc30", "桥接PC", Place::Below, box, {0, 4});
    return s;
}

constexpr QStringView form36Image1Description =
    u"拓扑图：交换机作DHCP服务器。上方一台三层交换机，标着DHCP，下接两台电脑。"
    u"左边的电脑在vlan 20，右边的在vlan 30，两台都标为桥接PC。";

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
    s.link("sw", "client");
    s.link("sw", "server").note("DHCP服务器", Place::Centre, 0.7, oval);
    s.caption("client", "自动获取");
    s.caption("server", "30.0.0.2");
    s.text("dhcp地址池", {360, 228}, Place::Right, bold(sans(12)));
    s.text("20.0.0.66-20.0.0.118\n30.0.0.66-30.0.0.118", {360, 240}, Place::BelowRight);
    return s;
}

constexpr QStringView form36Image2Description =
    u"拓扑图：DHCP中继。上方一台三层交换机，vlan20的地址为20.0.0.1，vlan30的地址为30.0.0.1，下接两台电脑。"
    u"左边是客户机，地址标为自动获取；右边是DHCP服务器，地址为30.0.0.2。"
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

    constexpr double coreY = 186, core1 = 200, core2 = 352;
    s.device("sw1", Layer3Core, {core1, coreY}).sized(64).tinted(Tint::Blue);
    s.device("sw2", Layer3Core, {core2, coreY}).sized(64).tinted(Tint::Blue);
    s.text("SW1", {core1 - 6, coreY - 30}, Place::Above);
    s.text("SW2", {core2 + 6, coreY - 30}, Place::AboveRight);
    for (int k = 0; k < 2; ++k) {
        const QString a = QStringLiteral("c1p%1").arg(k), b = QStringLiteral("c2p%1").arg(k);
        const double y = coreY - 6 + 22 * k;
        s.device(a, Anchor, {core1 + 10, y});
        s.device(b, Anchor, {core2 - 10, y});
        const QString port = QStringLiteral("f0/%1").arg(k + 1);
        s.link(a, b).label(a, port, Place::Above, 38).label(b, port, Place::Above, 38);
    }
    s.text("vlan 2:192.168.1.1/24\nvlan 3:192.168.2.1/24\nvlan 4:192.168.3.1/24\nvlan 5:192.168.4.1/24", {158, coreY - 10},
           Place::Left);
    s.text("vlan 2:192.168.1.2/24\nvlan 3:192.168.2.2/24\nvlan 4:192.168.3.2/24\nvlan 5:192.168.4.2/24", {396, coreY - 10},
           Place::Right);

    s.device("r1", Router, {core2, coreY - 104}).sized(56);
    s.text("R1", {core2 - 32, coreY - 104}, Place::Left);
    s.link("r1", "sw2").port("r1", "f0/0", Place::Left).port("sw2", "f0/0", Place::Left)
        .note("192.168.5.0/24", Place::Right, 0.5);
    s.device("pc9", Laptop, {500, coreY - 108}).sized(46);
    s.text("PC9", {500, coreY - 86}, Place::Below);
    s.link("r1", "pc9").port("r1", "f0/1", Place::Below).note("192.168.6.0/24", Place::Above, 0.55);

    // Where each access switch's uplinks leave the core bodies, and where their labels go:
    // the two ranges mirror each other about the middle of the picture.
    const double access[] = {72, 208, 344, 480};
    const double from1[] = {core1 - 26, core1 - 10, core1 + 4, core1 + 18};
    const double from2[] = {core2 - 18, core2 - 4, core2 + 10, core2 + 22};
    const Place side1[] = {Place::Left, Place::Left, Place::Left, Place::Below};
    const Place side2[] = {Place::Below, Place::Right, Place::Right, Place::Right};
    const double along1[] = {16, 26, 24, 28};
    const double along2[] = {28, 24, 26, 16};
    for (int i = 0; i < 4; ++i) {
        const QString sw = QStringLiteral("sw%1").arg(i + 3);
        const double x = access[i];
        s.device(sw, WorkgroupSwitch, {x, 350}).sized(58);
        s.text(QStringLiteral("SW%1").arg(i + 3), {x + 33, 354}, Place::Right);
        const QString up1 = QStringLiteral("f0/%1").arg(i + 3), up2 = QStringLiteral("f0/%1").arg(i + 7);
        const QString a = QStringLiteral("c1u%1").arg(i), b = QStringLiteral("c2u%1").arg(i);
        s.device(a, Anchor, {from1[i], coreY + 16});
        s.device(b, Anchor, {from2[i], coreY + 16});
        s.link(a, sw).label(a, up1, side1[i], along1[i]).label(sw, up1, Place::Left, 12);
        s.link(b, sw).label(b, up2, side2[i], along2[i]).label(sw, up2, Place::Right, 12);
        for (int k = 0; k < 2; ++k) {
            const int n = 2 * i + k + 1;
            const QString pc = QStringLiteral("pc%1").arg(n);
            const double px = x + (k == 0 ? -34 : 34);
            s.device(pc, Laptop, {px, 434}).sized(42);
            s.link(sw, pc).label(sw, QStringLiteral("f0/%1").arg(k + 1), k == 0 ? Place::Left : Place::Right, 8);
            s.text(QStringLiteral("PC%1").arg(n), {px, 453}, Place::Below);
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
