// Pictures of the router-on-a-stick and static routing pages.
#include "scenes/scenes.h"

namespace labguide::artwork::scenes {
namespace {

using enum DeviceKind;

// Form11, left: one router port carries VLANs 2 and 3 as two subinterfaces. The router
// and the switch are named as their prompts name them.
Scene form11Image1()
{
    Scene s({359, 405}, Backdrop::Watery);
    s.labels = haloed(sans(12));
    s.device("r", Router, {180, 50}).sized(74).marked().named("Router", Place::Left);
    s.device("sw", WorkgroupSwitch, {180, 216}).sized(92).marked().named("Switch", Place::Right);
    s.link("r", "sw").port("r", "f0/0.1 192.168.1.1/24\nf0/0.2 192.168.2.1/24", Place::Right).port("sw", "f0/0", Place::Left);
    s.device("pc2", Laptop, {70, 338}).sized(62).marked();
    s.device("pc3", Laptop, {290, 338}).sized(62).marked();
    s.link("sw", "pc2").port("sw", "f0/1", Place::Left);
    s.link("sw", "pc3").port("sw", "f0/2", Place::Right);
    s.caption("pc2", "vlan2", Place::Above);
    s.caption("pc3", "vlan3", Place::Above);
    s.caption("pc2", "ip192.168.1.2/24");
    s.caption("pc3", "ip192.168.2.2/24");
    return s;
}

constexpr QStringView form11Image1Description =
    u"拓扑图：单臂路由，上方一台路由器Router，中间一台交换机Switch，下方两台笔记本电脑。"
    u"路由器用一条链路接到交换机的f0/0端口，这个接口分成两个子接口：f0/0.1地址192.168.1.1/24，f0/0.2地址192.168.2.1/24。"
    u"交换机f0/1端口接vlan2的电脑，IP为192.168.1.2/24；f0/2端口接vlan3的电脑，IP为192.168.2.2/24。";

// Form11, right: the lab devices themselves, as their front panels. One sans family
// throughout; the panels print their port names at the standard label size.
Scene form11Image2()
{
    Scene s({300, 267}, Backdrop::Cream);
    const TextStyle title = bold(sans(13));
    s.text("Router A", {150, 1}, Place::Below, title);
    s.panel("ra", PanelKind::Router2811, {30, 22}, 240).plug({"E0/0"});
    s.text("Switch A", {150, 104}, Place::Below, title);
    s.panel("swa", PanelKind::Switch3026, {30, 125}, 240).plug({"E0/1", "E0/2", "E0/8"});
    s.device("ha", DesktopPc, {95, 224}).sized(44);
    s.device("hb", DesktopPc, {205, 224}).sized(44);
    s.caption("ha", "TFTP", Place::Above, bold(sans(11, palette::olive)));
    s.caption("ha", "Host A", Place::Below, sans(12));
    s.caption("hb", "Host B", Place::Below, sans(12));
    return s;
}

constexpr QStringView form11Image2Description =
    u"实验设备的前面板：上方是路由器Router A（2811），中间是交换机Switch A（S3026），下方是两台主机Host A和Host B。"
    u"Router A的E0/0口插着网线，Switch A的E0/1、E0/2和E0/8口插着网线，图中没有画出连线。"
    u"Host A上标着TFTP，它是TFTP服务器。";

// Form8: RouterA, RouterB and RouterC on serial links, a host at each end. Every
// interface label stands at its own router on its own half of the link: the end routers'
// serial labels above the links, the middle router's below them, so that the two ends of
// a link read apart.
Scene form8Image1()
{
    Scene s({506, 310}, Backdrop::Watery);
    s.labels = haloed(sans(11));
    const double y = 108, left = 46, right = 460;
    s.device("a", Router, {left, y}).sized(50).named("RouterA", Place::Above, {0, -32});
    s.device("b", Router, {253, y}).sized(50).named("RouterB", Place::Above);
    s.device("c", Router, {right, y}).sized(50).named("RouterC", Place::Above, {0, -32});
    s.link("a", "b", LinkStyle::Serial).port("a", "s0/0\n192.168.2.1/24", Place::Above).port("b", "s0/0\n192.168.2.2/24", Place::Below);
    s.link("b", "c", LinkStyle::Serial).port("b", "s0/1\n192.168.3.1/24", Place::Below).port("c", "s0/0\n192.168.3.2/24", Place::Above);

    s.device("pca", Laptop, {left, 246}).sized(62);
    s.device("pcc", Laptop, {right, 246}).sized(62);
    s.link("a", "pca").port("a", "f0/1\n192.168.1.1/24", Place::Right);
    s.link("c", "pcc").port("c", "f0/1\n192.168.4.1/24", Place::Left);
    s.caption("pca", "192.168.1.2/24");
    s.caption("pcc", "192.168.4.2/24");
    return s;
}

constexpr QStringView form8Image1Description =
    u"拓扑图：三台路由器RouterA、RouterB、RouterC从左到右用串行链路连成一排，两端的路由器下方各接一台笔记本电脑。"
    u"左路由器s0/0为192.168.2.1/24，与中间路由器的s0/0（192.168.2.2/24）相连；中间路由器的s0/1为192.168.3.1/24，与右路由器的s0/0（192.168.3.2/24）相连。"
    u"左路由器f0/1为192.168.1.1/24，下接电脑192.168.1.2/24；右路由器f0/1为192.168.4.1/24，下接电脑192.168.4.2/24。";

} // namespace

std::vector<Artwork> routingArtwork()
{
    return {
        fromScene(QStringLiteral("Form11/Image1.jpg"), form11Image1, form11Image1Description),
        fromScene(QStringLiteral("Form11/Image2.jpg"), form11Image2, form11Image2Description),
        fromScene(QStringLiteral("Form8/Image1.jpg"), form8Image1, form8Image1Description),
    };
}

} // namespace labguide::artwork::scenes
