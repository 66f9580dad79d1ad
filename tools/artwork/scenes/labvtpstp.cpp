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
    s.device("r1", Router, {174, 62}).sized(56).named("R1", Place::Left);
    s.device("r2", Router, {372, 62}).sized(56).named("R2", Place::Below);
    s.device("pc9", DesktopPc, {506, 62}).sized(48);
    s.text("f0/0.1 IP:20.0.0.1\nf0/0.2 IP:30.0.0.1", {146, 42}, Place::AboveLeft);
    s.caption("pc9", "PC9\nIP:40.0.0.2", Place::Below);
    // The two ends' labels of the router link stand on opposite sides of it.
    s.link("r1", "r2").port("r1", "f1/0\nIP:10.0.0.1", Place::Above).port("r2", "f1/0\nIP:10.0.0.2", Place::Below);
    s.link("r2", "pc9").port("r2", "f0/0\nIP:40.0.0.1", Place::Above);

    s.device("sw1", WorkgroupSwitch, {174, 164}).sized(72).named("SW1", Place::Left, {0, -8});
    s.device("sw2", WorkgroupSwitch, {420, 164}).sized(72).named("SW2", Place::Right);
    s.link("r1", "sw1").port("r1", "f0/0", Place::Right).port("sw1", "f0/0", Place::Right);
    s.link("sw1", "sw2").port("sw1", "f0/5", Place::Above).port("sw2", "f0/5", Place::Above);

    // The lines to the PCs leave the switches from points along their fronts.
    struct Pc {
        const char *id, *sw, *port;
        double x, leave;
        Place side; // of the port label: outside the fan of links where it has room
    };
    const Pc pcs[] = {
        {"pc1", "sw1", "f0/1", 48, -18, Place::Left},
        {"pc2", "sw1", "f0/2", 122, -4, Place::Right},
        {"pc3", "sw1", "f0/3", 240, 14, Place::Right},
        {"pc4", "sw2", "f0/1", 372, -12, Place::Left},
        {"pc5", "sw2", "f0/2", 490, 12, Place::Right},
    };
    for (const Pc &pc : pcs) {
        s.device(QString::fromLatin1(pc.id), DesktopPc, {pc.x, 258}).sized(44);
        s.link(QString::fromLatin1(pc.sw), QString::fromLatin1(pc.id))
            .leaving({pc.leave, 6})
            .port(QString::fromLatin1(pc.sw), pc.port, pc.side);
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
// two links and share the root bridges; the access switches C and D each have an uplink
// to both. Each switch carries its letter in white on a blue face, where it reads; every
// uplink leaves its switch from its own point on the body, its labels beside it.
Scene form34Image1()
{
    Scene s({565, 299}, Backdrop::White);
    const double left = 180, right = 385, top = 80, bottom = 204, spread = 16;
    const auto sw = [&s](const QString &id, QPointF at) {
        s.device(id, WorkgroupSwitch, at).sized(72).tinted(Tint::Blue).named(id);
    };
    sw("C", {left, top});
    sw("D", {right, top});
    sw("A", {left, bottom});
    sw("B", {right, bottom});
    s.text("VLAN 1-4", {left, top - 20}, Place::Above);
    s.text("VLAN 1-4", {right, top - 20}, Place::Above);

    s.device("pc1", DesktopPc, {52, top}).sized(48);
    s.device("pc2", DesktopPc, {513, top}).sized(48);
    s.caption("pc1", "PC1", Place::Below);
    s.caption("pc2", "PC2", Place::Below);
    s.link("C", "pc1").port("C", "f0/1", Place::Above);
    s.link("D", "pc2").port("D", "f0/1", Place::Above);

    s.link("C", "A").leaving({-spread, 0}).arriving({-spread, 0}).port("C", "f0/15", Place::Left).port("A", "f0/15", Place::Left);
    s.link("D", "B").leaving({spread, 0}).arriving({spread, 0}).port("D", "f0/15", Place::Right).port("B", "f0/15", Place::Right);
    s.link("C", "B").leaving({spread, 0}).arriving({-spread, 0}).port("C", "f0/14", Place::Right).port("B", "f0/14", Place::Right);
    s.link("D", "A").leaving({-spread, 0}).arriving({spread, 0}).port("D", "f0/14", Place::Left).port("A", "f0/14", Place::Left);

    // The EtherChannel: two parallel links, ringed in the middle.
    s.link("A", "B").leaving({0, -3}).arriving({0, -3}).port("A", "f0/1", Place::Above).port("B", "f0/1", Place::Above);
    s.link("A", "B").leaving({0, 9}).arriving({0, 9}).port("A", "f0/2", Place::Below).port("B", "f0/2", Place::Below);
    s.bundle({(left + right) / 2 - 24, bottom - 15, 48, 36});

    s.text("VLAN 1-2的根网桥", {left, bottom + 32}, Place::Below);
    s.text("VLAN 3-4的根网桥", {right, bottom + 32}, Place::Below);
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
