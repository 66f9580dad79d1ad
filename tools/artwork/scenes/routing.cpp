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
    s.link("r", "sw").label("sw", "f0/0", Place::Left, 10);
    s.device("pc2", Laptop, {80, 332}).sized(62).marked();
    s.device("pc3", Laptop, {280, 332}).sized(62).marked();
    s.link("sw", "pc2").label("sw", "f0/1", Place::Left, 26);
    s.link("sw", "pc3").label("sw", "f0/2", Place::Right, 26);
    s.text("vlan2", {66, 304}, Place::Above);
    s.text("vlan3", {294, 304}, Place::Above);
    s.text("ip192.168.1.2/24", {80, 360}, Place::Below);
    s.text("ip192.168.2.2/24", {280, 360}, Place::Below);
    return s;
}

// Form11, right: the lab devices themselves, as their front panels.
Scene form11Image2()
{
    Scene s({300, 267}, Backdrop::Cream);
    const TextStyle title = bold(serif(13));
    s.text("Router A", {150, 3}, Place::Below, title);
    s.panel("ra", PanelKind::Router2811, {30, 22}, 240).plug({"E0/0"});
    s.text("Switch A", {150, 108}, Place::Below, title);
    s.panel("swa", PanelKind::Switch3026, {30, 127}, 240).plug({"E0/1", "E0/2", "E0/8"});
    s.device("ha", DesktopPc, {95, 222}).sized(50);
    s.device("hb", DesktopPc, {205, 222}).sized(50);
    s.text("TFTP", {95, 198}, Place::Above, bold(sans(11, palette::olive)));
    s.text("Host A", {95, 244}, Place::Below, serif(12));
    s.text("Host B", {205, 244}, Place::Below, serif(12));
    return s;
}

// Form8: three routers on serial links, a host at each end.
Scene form8Image1()
{
    Scene s({506, 310}, Backdrop::Watery);
    s.labels = haloed(sans(12));
    s.device("a", Router, {70, 108}).sized(62);
    s.device("b", Router, {253, 108}).sized(62);
    s.device("c", Router, {436, 108}).sized(62);
    s.link("a", "b", LinkStyle::Serial);
    s.link("b", "c", LinkStyle::Serial);
    s.text("s0/0\n192.168.2.1/24", {72, 86}, Place::Above);
    s.text("s0/0 192.168.2.2/24", {220, 121}, Place::BelowLeft);
    s.text("s0/1 192.168.3.1/24", {344, 91}, Place::Above);
    s.text("s0/0 192.168.3.2/24", {436, 71}, Place::Above);

    s.device("pca", Laptop, {70, 246}).sized(62);
    s.device("pcc", Laptop, {436, 246}).sized(62);
    s.link("a", "pca");
    s.link("c", "pcc");
    s.text("f0/1\n192.168.1.1/24", {74, 142}, Place::BelowRight);
    s.text("f0/1\n192.168.4.1/24", {432, 142}, Place::BelowLeft);
    s.text("192.168.1.2/24", {70, 274}, Place::Below);
    s.text("192.168.4.2/24", {436, 274}, Place::Below);
    return s;
}

} // namespace labguide::artwork::scenes
