// Pictures of the lab series: HSRP between two layer-3 switches, an access list on a row
// of four routers, NAT on graph paper, and an IPsec tunnel across a public network.
#include "scenes/scenes.h"

namespace labguide::artwork::scenes {
namespace {

using enum DeviceKind;

// Form57: R1 above two layer-3 switches that share the VLAN gateways, two access
// switches with crossing uplinks below them, and the hosts of each VLAN at the bottom.
// The page shows this picture squeezed to 87 % of its height, so its labels are a size
// larger than usual to stay readable there.
Scene form57Image1()
{
    Scene s({555, 623}, Backdrop::White);
    s.shown = {555, 543}; // the page squeezes it to 87 % of its height
    s.labels = sans(13);
    const double mid = 277.5, left = 140, right = 415;
    const double top = 62, core = 248, access = 414, hosts = 534;

    s.device("r1", Router, {mid, top}).sized(64).tinted(Tint::Blue).named("R1", Place::Left);
    s.device("pc5", Laptop, {484, top}).sized(54).tinted(Tint::Pale);
    s.caption("pc5", "PC5", Place::Above);
    s.link("r1", "pc5").port("r1", "f0/2\n192.168.6.1", Place::Above);

    s.device("sw1", Layer3Switch, {left, core}).sized(70).tinted(Tint::Blue).named("sw1");
    s.device("sw2", Layer3Switch, {right, core}).sized(70).tinted(Tint::Blue).named("sw2");
    // The two links of the channel, one above the other across the switches' facing sides.
    const double face = 70.0 / 2 - 4; // where the channel leaves the switches, from their centres
    s.link("sw1", "sw2").leaving({face, -1}).arriving({-face, -1}).port("sw1", "f0/2", Place::Above).port("sw2", "f0/2", Place::Above);
    s.link("sw1", "sw2").leaving({face, 9}).arriving({-face, 9}).port("sw1", "f0/3", Place::Below).port("sw2", "f0/3", Place::Below);
    s.link("r1", "sw1").port("r1", "f0/1\n192.168.4.2", Place::Left).port("sw1", "f0/1\n192.168.4.1", Place::Left);
    s.link("r1", "sw2").port("r1", "f0/0\n192.168.5.2", Place::Right).port("sw2", "f0/0\n192.168.5.1", Place::Right);
    // The switches' VLAN interfaces; the virtual gateways HSRP keeps for the PCs stand in
    // the VLANs' boxes.
    s.text("sw1的vlan 1-3：\n192.168.1.254\n192.168.2.254\n192.168.3.254", {8, 92}, Place::BelowRight);
    s.text("sw2的vlan 1-3：\n192.168.1.253\n192.168.2.253\n192.168.3.253", {547, 92}, Place::BelowLeft);

    const auto point = [&s](const QString &id, QPointF at) { s.device(id, Anchor, at); };

    s.device("sw3", WorkgroupSwitch, {left, access}).sized(88).tinted(Tint::Blue).named("sw3");
    s.device("sw4", WorkgroupSwitch, {right, access}).sized(88).tinted(Tint::Blue).named("sw4");
    s.link("sw1", "sw3").port("sw1", "f0/4", Place::Left).port("sw3", "f0/4", Place::Left);
    s.link("sw2", "sw4").port("sw2", "f0/4", Place::Right).port("sw4", "f0/4", Place::Right);
    // The crossing pair leaves through the switches' bottom faces, below the EtherChannel,
    // with its port names in the angle between the crossing and the straight uplinks.
    point("x1", {left + 16, core + 16});
    point("x2", {right - 16, core + 16});
    s.link("x1", "sw4").label("x1", "f0/5", Place::BelowLeft, 26).port("sw4", "f0/5", Place::Left);
    s.link("x2", "sw3").label("x2", "f0/5", Place::BelowRight, 26).port("sw3", "f0/5", Place::Right);

    struct Host {
        const char *id, *sw, *port, *name;
        double x;
    };
    const Host hostList[] = {
        {"pc1", "sw3", "f0/1", "PC1", 62},
        {"pc2", "sw3", "f0/2", "PC2", 214},
        {"pc3", "sw4", "f0/1", "PC3", 341},
        {"pc4", "sw4", "f0/2", "PC4", 493},
    };
    for (const Host &h : hostList) {
        const QString id = QString::fromLatin1(h.id);
        s.device(id, Laptop, {h.x, hosts}).sized(54).tinted(Tint::Pale);
        s.caption(id, QString::fromLatin1(h.name), Place::Below);
        const Place side = h.x < (QString::fromLatin1(h.sw) == QLatin1String("sw3") ? left : right) ? Place::Left : Place::Right;
        s.link(QString::fromLatin1(h.sw), id).port(QString::fromLatin1(h.sw), QString::fromLatin1(h.port), side);
    }
    const auto vlan = [&s](double x0, double x1, const QString &name) {
        s.area(AreaShape::Rectangle, {x0, 494, x1 - x0, 124});
        s.text(name, {(x0 + x1) / 2, 613}, Place::Above);
    };
    vlan(4, 124, QStringLiteral("vlan 1\n网关 192.168.1.1"));
    vlan(168, 388, QStringLiteral("vlan 2\n网关 192.168.2.1"));
    vlan(431, 551, QStringLiteral("vlan 3\n网关 192.168.3.1"));
    return s;
}

constexpr QStringView form57Image1Description =
    u"拓扑图：HSRP实验，一台路由器R1，两台三层交换机sw1、sw2，两台接入交换机sw3、sw4，五台笔记本电脑。"
    u"R1在最上方，f0/2（192.168.6.1）接PC5，f0/1（192.168.4.2）接sw1的f0/1（192.168.4.1），f0/0（192.168.5.2）接sw2的f0/0（192.168.5.1）。"
    u"sw1的vlan 1到vlan 3地址为192.168.1.254到192.168.3.254，sw2的为192.168.1.253到192.168.3.253；HSRP的虚拟IP 192.168.1.1、192.168.2.1、192.168.3.1是各vlan中PC的网关，标在vlan的方框里。"
    u"sw1和sw2之间有f0/2接f0/2、f0/3接f0/3两条链路，组成以太通道。"
    u"下面两台接入交换机：sw3的f0/4接sw1的f0/4，f0/5接sw2的f0/5；sw4的f0/4接sw2的f0/4，f0/5接sw1的f0/5。"
    u"sw3的f0/1接PC1，f0/2接PC2；sw4的f0/1接PC3，f0/2接PC4。PC1在vlan 1，PC2和PC3在vlan 2，PC4在vlan 3。";

// Form59: four routers in a row, in a strip too low for labels beside the links. Each
// address stands at its own router on its own half of the link: over or under the router,
// reaching to the link's middle, the two ends of a link on opposite sides, so that which
// router is .1 reads at a glance.
Scene form59Image1()
{
    Scene s({555, 85}, Backdrop::White);
    const double y = 41, width = 64;
    const double xs[] = {61.5, 205.5, 349.5, 493.5};
    for (int i = 0; i < 4; ++i) {
        const QString id = QStringLiteral("r%1").arg(i + 1);
        s.device(id, Router, {xs[i], y}).sized(width).tinted(Tint::Blue).named(QStringLiteral("R%1").arg(i + 1));
    }
    s.link("r1", "r2").port("r1", "f0/0 192.168.1.2/24", Place::Below).port("r2", "f0/0 192.168.1.1/24", Place::Above);
    s.link("r2", "r3").port("r2", "f1/0 192.168.2.1/24", Place::Below).port("r3", "f1/0 192.168.2.2/24", Place::Above);
    s.link("r3", "r4").port("r3", "f0/0 192.168.3.1/24", Place::Below).port("r4", "f0/0 192.168.3.2/24", Place::Above);
    return s;
}

constexpr QStringView form59Image1Description =
    u"拓扑图：四台路由器R1、R2、R3、R4从左到右连成一排。"
    u"R1的f0/0（192.168.1.2/24）接R2的f0/0（192.168.1.1/24）；R2的f1/0（192.168.2.1/24）接R3的f1/0（192.168.2.2/24）；R3的f0/0（192.168.3.1/24）接R4的f0/0（192.168.3.2/24）。";

// Form61: NAT on graph paper, the devices named as the commands name them (s1, r1 to r4),
// with blue connection marks; the lower right of the sheet stays empty. One line leaves
// the switch downwards and forks at once towards the two lower routers, so that the
// switch's port labels stand at the switch.
Scene form61Image1()
{
    Scene s({550, 363}, Backdrop::White);
    const double top = 86, bottom = 278, split = 122;
    const double sx = 96, r3x = 293, r4x = 490, r1x = 60, r2x = 240;
    s.device("s1", WorkgroupSwitch, {sx, top}).sized(80).marked().named("s1", Place::Left);
    s.device("r3", Router, {r3x, top}).sized(62).marked().named("r3", Place::Above);
    s.device("r4", Router, {r4x, top}).sized(62).marked().named("r4", Place::Below);
    s.link("s1", "r3").port("s1", "f0/0", Place::Above).port("r3", "f0/0", Place::Above).port("r3", "202.0.0.1/24", Place::Below);
    s.link("r3", "r4").port("r3", "f0/1", Place::Above).port("r3", "20.0.0.1/24", Place::Below).port("r4", "f0/0", Place::Above);
    s.caption("r4", "20.0.0.2/24", Place::Above);

    s.device("fork", Anchor, {sx, split});
    s.device("r1", Router, {r1x, bottom}).sized(62).marked().named("r1", Place::Left);
    s.device("r2", Router, {r2x, bottom}).sized(62).marked().named("r2", Place::Right);
    s.link("s1", "fork");
    s.link("fork", "r1").port("fork", "f0/1", Place::Left).port("r1", "f0/0", Place::Right);
    s.link("fork", "r2").port("fork", "f0/2", Place::Right).port("r2", "f0/0", Place::Left);
    s.text("202.0.0.0/24", {sx + 36, split + 96}, Place::Centre);
    s.caption("r1", "202.0.0.2/24", Place::Below);
    s.caption("r2", "202.0.0.3/24", Place::Below);
    return s;
}

constexpr QStringView form61Image1Description =
    u"拓扑图：NAT实验，一台交换机s1和四台路由器r1到r4。"
    u"交换机s1在左上方，它的f0/0接右边路由器r3的f0/0，r3的这个地址为202.0.0.1/24；r3的f0/1（20.0.0.1/24）接最右边路由器r4的f0/0（20.0.0.2/24）。"
    u"s1的f0/1和f0/2向下分别接路由器r1和r2的f0/0，地址为202.0.0.2/24和202.0.0.3/24，它们与r3的f0/0同在202.0.0.0/24网段。";

// Form63: the public network of three routers in a frame, and a LAN hanging from each
// end router far below it.
Scene form63Image1()
{
    Scene s({593, 525}, Backdrop::White);
    const double y = 118, pcy = 448;
    const double xs[] = {120, 296.5, 473};
    for (int i = 0; i < 3; ++i) {
        const QString id = QStringLiteral("r%1").arg(i + 1);
        s.device(id, Router, {xs[i], y}).sized(64).tinted(Tint::Blue);
        s.caption(id, QStringLiteral("R%1").arg(i + 1), Place::Above);
    }
    s.area(AreaShape::Rectangle, {40, 36, 513, 150});
    s.text("公网", {52, 46}, Place::BelowRight, bold(sans(14)));
    // Each end of the links in the frame gives its host part on the network under the link.
    s.link("r1", "r2").port("r1", "f1/0 .1", Place::Above).port("r2", "f1/0 .2", Place::Above).note("200.1.1.0/24", Place::Below);
    s.link("r2", "r3").port("r2", "f0/0 .1", Place::Above).port("r3", "f0/0 .2", Place::Above).note("100.1.1.0/24", Place::Below);

    s.device("pc1", Laptop, {xs[0], pcy}).sized(58).tinted(Tint::Pale);
    s.device("pc2", Laptop, {xs[2], pcy}).sized(58).tinted(Tint::Pale);
    s.link("r1", "pc1").port("r1", "f0/0\n192.168.50.1", Place::Right).note("192.168.50.0/24", Place::Right, 0.62);
    s.link("r3", "pc2").port("r3", "f1/0\n192.168.60.1", Place::Left).note("192.168.60.0/24", Place::Left, 0.62);
    s.caption("pc1", "PC1:192.168.50.2/24");
    s.caption("pc2", "PC2:192.168.60.2/24");
    return s;
}

constexpr QStringView form63Image1Description =
    u"拓扑图：VPN实验，方框标为公网，框内三台路由器R1、R2、R3从左到右相连。"
    u"R1的f1/0（200.1.1.1）接R2的f1/0（200.1.1.2），网段200.1.1.0/24；R2的f0/0（100.1.1.1）接R3的f0/0（100.1.1.2），网段100.1.1.0/24。"
    u"R1的f0/0（192.168.50.1）向下接PC1（192.168.50.2/24，网段192.168.50.0/24）；R3的f1/0（192.168.60.1）向下接PC2（192.168.60.2/24，网段192.168.60.0/24）。";

} // namespace

std::vector<Artwork> labHsrpAclNatVpnArtwork()
{
    return {
        fromScene(QStringLiteral("Form57/Image1.jpg"), form57Image1, form57Image1Description),
        fromScene(QStringLiteral("Form59/Image1.jpg"), form59Image1, form59Image1Description),
        onGraphPaper(QStringLiteral("Form61/Image1.jpg"), form61Image1, form61Image1Description),
        fromScene(QStringLiteral("Form63/Image1.jpg"), form63Image1, form63Image1Description),
    };
}

} // namespace labguide::artwork::scenes
