// Pictures of the router-on-a-stick and static routing pages.
#include "scenes/scenes.h"

namespace labguide::artwork::scenes {

using enum DeviceKind;

// Form11, left: one router port carries VLANs 2 and 3 as two subinterfaces.
Scene form11Image1()
{
    Scene s({359, 405}, Backdrop::Watery);
    s.labels = haloed(sans(12));
    s.device("r", Router, {180, 50}).sized(74).marked();
    s.text("f0/0.1 192.168.1.1/24\nf0/0.2 192.168.2.1/24", {186, 86}, Place::BelowRight);
    s.device("sw", WorkgroupSwitch, {180, 216}).sized(92).marked();
    s.link("r", "sw").port("sw", "f0/0", Place::Left);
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

// Form8: three routers on serial links, a host at each end. Each interface label
// stands at its own router: the serial addresses in a row over the routers (the middle
// router's two over the ends of the links it serves, flush towards it), the Ethernet
// addresses under the edge routers beside the links to the hosts.
Scene form8Image1()
{
    Scene s({506, 310}, Backdrop::Watery);
    s.labels = haloed(sans(12));
    s.device("a", Router, {64, 108}).sized(58);
    s.device("b", Router, {253, 108}).sized(58);
    s.device("c", Router, {442, 108}).sized(58);
    s.link("a", "b", LinkStyle::Serial);
    s.link("b", "c", LinkStyle::Serial);
    s.caption("a", "s0/0\n192.168.2.1/24", Place::Above);
    s.text("s0/0\n192.168.2.2/24", {237, 90}, Place::AboveLeft);
    s.text("s0/1\n192.168.3.1/24", {269, 90}, Place::AboveRight);
    s.caption("c", "s0/0\n192.168.3.2/24", Place::Above);

    s.device("pca", Laptop, {64, 246}).sized(62);
    s.device("pcc", Laptop, {442, 246}).sized(62);
    s.link("a", "pca").port("a", "f0/1\n192.168.1.1/24", Place::Right);
    s.link("c", "pcc").port("c", "f0/1\n192.168.4.1/24", Place::Left);
    s.caption("pca", "192.168.1.2/24");
    s.caption("pcc", "192.168.4.2/24");
    return s;
}

} // namespace labguide::artwork::scenes
