// Pictures of the VLAN pages: a trunk between two switches, GVRP between two S9500s,
// and the isolate-user-vlan lab.
#include "scenes/scenes.h"

namespace labguide::artwork::scenes {
namespace {

using enum DeviceKind;

// Form3: switches A and B (k507A and k507B in the commands), a trunk between them and a
// VLAN 2 segment under each. The page lays the letters "A" and "B" over the picture, left
// of the left switch and right of the right one, so those spots stay clear.
Scene form3Image1()
{
    Scene s({542, 267}, Backdrop::DrawingGrid);
    s.device("A", SwitchCube, {141, 80}).sized(78).named("k507A", Place::Above);
    s.device("B", SwitchCube, {401, 80}).sized(78).named("k507B", Place::Above);
    s.link("A", "B").port("A", "f0/1").port("B", "f0/1");

    for (const auto &[sw, x] : {std::pair{QStringLiteral("A"), 141.0}, std::pair{QStringLiteral("B"), 401.0}}) {
        s.area(AreaShape::Ellipse, {x - 105, 186, 210, 58}, AreaFill::Watery);
        s.device(sw + "lan", Segment, {x, 204}).sized(84);
        s.link(sw, sw + "lan").port(sw, "f0/2", Place::Right);
        s.text("vlan2", {x, 226});
    }
    return s;
}

constexpr QStringView form3Image1Description =
    u"拓扑图：交换机A（k507A）和交换机B（k507B）左右并排，通过各自的f0/1端口相连。"
    u"每台交换机的f0/2端口向下连接一个网段，两个网段都标为vlan2。";

// Form23: GVRP between two S9500 switches.
Scene form23Image1()
{
    Scene s({475, 116}, Backdrop::White);
    s.device("A", WorkgroupSwitch, {78, 44}).sized(104).tinted(Tint::Slate).named("SWITCH");
    s.device("B", WorkgroupSwitch, {397, 44}).sized(104).tinted(Tint::Slate).named("SWITCH");
    s.link("A", "B").port("A", "E3/1/1").port("B", "E4/1/1");
    s.caption("A", "S9500A");
    s.caption("B", "S9500B");
    TextStyle watermark = sans(11, QColor(0, 0, 0, 38));
    watermark.faint = true;
    s.text("lab.example.com", {468, 111}, Place::AboveLeft, watermark);
    return s;
}

constexpr QStringView form23Image1Description =
    u"拓扑图：两台S9500交换机，左边是S9500A，右边是S9500B。"
    u"S9500A的E3/1/1端口与S9500B的E4/1/1端口用一条链路相连，GVRP在这条链路上传播VLAN注册信息。";

// Form5: primary VLANs 5 and 4 with secondary VLANs 2 and 3 on the two Huawei switches
// corvoA and corvoB. Each port label stands beside its own line, on the side away from the
// neighbouring lines of the fan.
Scene form5Image1()
{
    Scene s({676, 312}, Backdrop::White);
    s.border = Qt::TopEdge | Qt::RightEdge;
    s.device("L", WorkgroupSwitch, {248, 64}).sized(100).marked().named("corvoA", Place::Left);
    s.device("R", WorkgroupSwitch, {428, 64}).sized(100).marked().named("corvoB", Place::Right);
    s.link("L", "R").port("L", "f0/1", Place::Above).port("R", "f0/1", Place::Above);

    // The three lines of a switch leave it from points spread along its front, so that the
    // fan opens from the start and each label has room beside its own line.
    struct Host {
        const char *sw, *port, *vlan, *ip;
        double x, leave;
        Place side; // of the port label, beside its line
    };
    const Host hosts[] = {
        {"L", "f0/2", "vlan5", "10.65.1.1", 70, -30, Place::Left},
        {"L", "f0/3", "vlan2", "10.65.1.2", 180, -8, Place::Left},
        {"L", "f0/4", "vlan3", "10.65.1.3", 290, 14, Place::Right},
        {"R", "f0/2", "vlan4", "10.65.1.4", 386, -22, Place::Left},
        {"R", "f0/3", "vlan2", "10.65.1.5", 496, 0, Place::Right},
        {"R", "f0/4", "vlan3", "10.65.1.6", 606, 22, Place::Right},
    };
    for (const Host &h : hosts) {
        const QString pc = QString::fromLatin1(h.sw) + h.port;
        s.device(pc, Laptop, {h.x, 222}).sized(64).marked();
        s.link(h.sw, pc).leaving({h.leave, 10}).port(h.sw, h.port, h.side);
        s.caption(pc, QStringLiteral("%1\n%2").arg(h.vlan, h.ip));
    }
    return s;
}

constexpr QStringView form5Image1Description =
    u"拓扑图：两台交换机corvoA和corvoB相连，各接三台笔记本电脑，六台电脑同在10.65.1.0网段。"
    u"两台交换机通过各自的f0/1端口相连，每台交换机的f0/2、f0/3、f0/4端口各接一台电脑。"
    u"左边交换机corvoA：f0/2接vlan5的10.65.1.1，f0/3接vlan2的10.65.1.2，f0/4接vlan3的10.65.1.3。"
    u"右边交换机corvoB：f0/2接vlan4的10.65.1.4，f0/3接vlan2的10.65.1.5，f0/4接vlan3的10.65.1.6。"
    u"vlan5和vlan4是主vlan，vlan2和vlan3是子vlan。";

} // namespace

std::vector<Artwork> vlanArtwork()
{
    Artwork form3 = fromScene(QStringLiteral("Form3/Image1.jpg"), form3Image1, form3Image1Description);
    form3.overlays = {{56, 48, 49, 41}, {464, 56, 73, 49}}; // the page's letters "A" and "B"
    return {
        form3,
        fromScene(QStringLiteral("Form23/Image1.jpg"), form23Image1, form23Image1Description),
        fromScene(QStringLiteral("Form5/Image1.jpg"), form5Image1, form5Image1Description),
    };
}

} // namespace labguide::artwork::scenes
