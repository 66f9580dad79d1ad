// Pictures of the lab series: VTP with router-on-a-stick and RIP, and per-VLAN spanning tree.
#include "scenes/scenes.h"

namespace labguide::artwork::scenes {
namespace {

using enum DeviceKind;

// Form32: R1 routes VLANs 2 and 3 over one trunk to SW1; SW1 and SW2 share the VLANs by
// VTP; RIP reaches R2 and the PC behind it.
Scene form32Image1()
{
    Scene s({551, 352}, Backdrop::White);
    s.device("r1", Router, {174, 62}).sized(56);
    s.device("r2", Router, {372, 62}).sized(56);
    s.device("pc9", DesktopPc, {506, 62}).sized(48);
    s.text("f0/0.1 IP:20.0.0.1\nf0/0.2 IP:30.0.0.1", {146, 42}, Place::AboveLeft);
    s.text("R1", {146, 62}, Place::Left);
    s.text("R2", {372, 44}, Place::Above);
    s.text("PC9\nIP:40.0.0.2", {506, 84}, Place::Below);
    // The two ends' labels of the short router link stand on opposite sides of it.
    s.link("r1", "r2").label("r1", "f1/0\nIP:10.0.0.1", Place::AboveRight, 2).label("r2", "f1/0\nIP:10.0.0.2", Place::BelowLeft, 2);
    s.link("r2", "pc9").label("r2", "f0/0\nIP:40.0.0.1", Place::AboveRight, 2);

    s.device("sw1", WorkgroupSwitch, {174, 164}).sized(72);
    s.device("sw2", WorkgroupSwitch, {420, 164}).sized(72);
    s.text("SW1", {136, 164}, Place::Left);
    s.text("SW2", {458, 164}, Place::Right);
    s.link("r1", "sw1").label("r1", "f0/0", Place::Right, 8).label("sw1", "f0/0", Place::Right, 8);
    s.link("sw1", "sw2").label("sw1", "f0/5", Place::AboveRight, 4).label("sw2", "f0/5", Place::AboveLeft, 4);

    struct Pc {
        const char *id, *sw, *port;
        double x;
        Place place; // of the port label: outside the fan of links where it has room
        double along = 0; // on a link too short for a label beside it: this far from the switch
    };
    const Pc pcs[] = {
        {"pc1", "sw1", "f0/1", 48, Place::Left},
        {"pc2", "sw1", "f0/2", 122, Place::Right},
        {"pc3", "sw1", "f0/3", 240, Place::Right, 26},
        {"pc4", "sw2", "f0/1", 372, Place::Left},
        {"pc5", "sw2", "f0/2", 490, Place::Right},
    };
    for (const Pc &pc : pcs) {
        s.device(QString::fromLatin1(pc.id), DesktopPc, {pc.x, 258}).sized(44);
        Link &link = s.link(QString::fromLatin1(pc.sw), QString::fromLatin1(pc.id));
        if (pc.along > 0)
            link.label(QString::fromLatin1(pc.sw), pc.port, pc.place, pc.along);
        else
            link.port(QString::fromLatin1(pc.sw), pc.port, pc.place);
    }
    const auto vlan = [&s](double left, double right, const QString &name) {
        s.area(AreaShape::Rectangle, {left, 228, right - left, 84});
        s.text(name, {(left + right) / 2, 296});
    };
    vlan(16, 154, QStringLiteral("VLAN 2"));
    vlan(200, 280, QStringLiteral("VLAN 3"));
    vlan(332, 412, QStringLiteral("VLAN 2"));
    vlan(450, 530, QStringLiteral("VLAN 3"));
    s.text("PC1-IP:20.0.0.2\nPC2-IP:20.0.0.3", {85, 314}, Place::Below);
    s.text("PC3-IP:30.0.0.2", {240, 314}, Place::Below);
    s.text("PC4-IP:20.0.0.4", {372, 314}, Place::Below);
    s.text("PC5-IP:30.0.0.3", {490, 314}, Place::Below);
    return s;
}

constexpr QStringView form32Image1Description =
    u"拓扑图：两台路由器R1、R2，两台交换机SW1、SW2，六台电脑。"
    u"R1的f0/0接SW1的f0/0，做单臂路由：子接口f0/0.1为20.0.0.1，f0/0.2为30.0.0.1；R1的f1/0（10.0.0.1）接R2的f1/0（10.0.0.2），R2的f0/0（40.0.0.1）接PC9（40.0.0.2）。"
    u"SW1和SW2通过各自的f0/5相连。SW1的f0/1、f0/2接VLAN 2的PC1（20.0.0.2）和PC2（20.0.0.3），f0/3接VLAN 3的PC3（30.0.0.2）。"
    u"SW2的f0/1接VLAN 2的PC4（20.0.0.4），f0/2接VLAN 3的PC5（30.0.0.3）。";

// Form34: per-VLAN spanning tree over four switches. The core pair A and B bundle their
// two links and share the root bridges; the access switches C and D each have an
// uplink to both.
Scene form34Image1()
{
    Scene s({565, 299}, Backdrop::White);
    const double left = 180, right = 385, top = 80, bottom = 204, spread = 14;
    s.device("C", WorkgroupSwitch, {left, top}).sized(72).named("C");
    s.device("D", WorkgroupSwitch, {right, top}).sized(72).named("D");
    s.device("A", WorkgroupSwitch, {left, bottom}).sized(72).named("A");
    s.device("B", WorkgroupSwitch, {right, bottom}).sized(72).named("B");
    s.text("VLAN 1-4", {left, top - 20}, Place::Above);
    s.text("VLAN 1-4", {right, top - 20}, Place::Above);

    s.device("pc1", DesktopPc, {52, top}).sized(48);
    s.device("pc2", DesktopPc, {513, top}).sized(48);
    s.text("PC1", {52, top + 22}, Place::Below);
    s.text("PC2", {513, top + 22}, Place::Below);
    s.link("C", "pc1").label("C", "f0/1", Place::AboveLeft, 2);
    s.link("D", "pc2").label("D", "f0/1", Place::AboveRight, 2);

    // Uplinks start and end inside the bodies, which are drawn over them.
    const auto point = [&s](const QString &id, QPointF at) { s.device(id, Anchor, at); };
    point("cA", {left - spread, top});
    point("cB", {left + spread, top});
    point("dA", {right - spread, top});
    point("dB", {right + spread, top});
    point("aC", {left - spread, bottom});
    point("aD", {left + spread, bottom});
    point("bC", {right - spread, bottom});
    point("bD", {right + spread, bottom});
    s.link("cA", "aC").label("cA", "f0/15", Place::Left, 24).label("aC", "f0/15", Place::Left, 24);
    s.link("dB", "bD").label("dB", "f0/15", Place::Right, 24).label("bD", "f0/15", Place::Right, 24);
    s.link("cB", "bC").label("cB", "f0/14", Place::AboveRight, 36).label("bC", "f0/14", Place::AboveRight, 52);
    s.link("dA", "aD").label("dA", "f0/14", Place::AboveLeft, 36).label("aD", "f0/14", Place::AboveLeft, 52);

    // The EtherChannel: two parallel links, ringed in the middle.
    point("a1", {left + 20, bottom - 3});
    point("b1", {right - 20, bottom - 3});
    point("a2", {left + 20, bottom + 9});
    point("b2", {right - 20, bottom + 9});
    s.link("a1", "b1").label("a1", "f0/1", Place::AboveRight, 30).label("b1", "f0/1", Place::AboveLeft, 30);
    s.link("a2", "b2").label("a2", "f0/2", Place::BelowRight, 30).label("b2", "f0/2", Place::BelowLeft, 30);
    s.bundle({(left + right) / 2 - 24, bottom - 15, 48, 36});

    s.text("VLAN 1-2的根网桥", {left, bottom + 24}, Place::Below);
    s.text("VLAN 3-4的根网桥", {right, bottom + 24}, Place::Below);
    s.text("PVST实验拓扑图", {282.5, 292}, Place::Above);
    return s;
}

constexpr QStringView form34Image1Description =
    u"PVST实验拓扑图：四台交换机，上排C和D（都有VLAN 1-4），下排A和B。"
    u"A和B之间有两条链路，f0/1接f0/1，f0/2接f0/2，捆绑成一个以太通道；A是VLAN 1-2的根网桥，B是VLAN 3-4的根网桥。"
    u"C的f0/15接A的f0/15，f0/14接B的f0/14；D的f0/15接B的f0/15，f0/14接A的f0/14。"
    u"C的f0/1接PC1，D的f0/1接PC2。";

} // namespace

std::vector<Artwork> labVtpStpArtwork()
{
    return {
        fromScene(QStringLiteral("Form32/Image1.jpg"), form32Image1, form32Image1Description),
        fromScene(QStringLiteral("Form34/Image1.jpg"), form34Image1, form34Image1Description),
    };
}

} // namespace labguide::artwork::scenes
