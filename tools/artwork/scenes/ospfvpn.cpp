// Pictures of the OSPF and VPN pages.
#include "scenes/scenes.h"

namespace labguide::artwork::scenes {
namespace {

using enum DeviceKind;

// Form20, upper: three Quidway 2621 routers in a staircase, their Ethernet ports cabled in
// a chain, a host under each end router.
Scene form20Image1()
{
    Scene s({512, 399}, Backdrop::Cream);
    const TextStyle title = bold(serif(13));
    const double w = 224;
    const QPointF a(14, 28), b(144, 126), c(274, 224);
    s.text("Router A", a + QPointF(w / 2, -4), Place::Above, title);
    s.text("Router B", b + QPointF(w / 2, -4), Place::Above, title);
    s.text("Router C", c + QPointF(w / 2, -4), Place::Above, title);
    s.panel("ra", PanelKind::Router2621, a, w).plug({"E0", "E1"});
    s.panel("rb", PanelKind::Router2621, b, w).plug({"E0", "E1"});
    s.panel("rc", PanelKind::Router2621, c, w).plug({"E0", "E1"});

    // Ports lie at fixed fractions of the panel: E0 at 0.39 and E1 at 0.52 of its width.
    const auto port = [w](QPointF panel, double u) { return panel.x() + u * w; };
    s.device("ha", DesktopPc, {150, 346}).sized(52);
    s.device("hb", DesktopPc, {port(c, 0.52), 346}).sized(52);
    s.text("TFTP", {150, 314}, Place::Above, bold(sans(11, palette::olive)));
    s.text("Host A", {150, 372}, Place::Below, serif(12));
    s.text("Host B", {port(c, 0.52), 372}, Place::Below, serif(12));

    // Cables leave a port downwards, as they hang from the plug.
    s.link("ra:E1", "rb:E0", LinkStyle::Cable).through({port(a, 0.52), 214}).through({port(b, 0.39), 214});
    s.link("rb:E1", "rc:E0", LinkStyle::Cable).through({port(b, 0.52), 312}).through({port(c, 0.39), 312});
    s.link("ra:E0", "ha", LinkStyle::Cable).through({port(a, 0.39), 346});
    s.link("rc:E1", "hb", LinkStyle::Cable);
    return s;
}

// Form20, lower: three routers on one Ethernet switch, each with a loopback.
Scene form20Image2()
{
    Scene s({413, 214}, Backdrop::White);
    s.labels = sans(11);
    s.device("sw", WorkgroupSwitch, {206, 170}).sized(64);
    s.device("a", Router, {72, 148}).sized(72).tinted(Tint::Teal).named("RouterA");
    s.device("b", Router, {206, 48}).sized(72).tinted(Tint::Teal).named("RouterB");
    s.device("c", Router, {341, 148}).sized(72).tinted(Tint::Teal).named("RouterC");
    s.link("a", "sw");
    s.link("b", "sw").label("b", "Fa0/0 192.168.1.2/24", Place::Right, 16);
    s.link("c", "sw");
    s.text("Lo0 192.168.31.22/32", {206, 26}, Place::Above);
    s.text("Lo0 192.168.31.11/32", {72, 126}, Place::Above);
    s.text("Lo0 192.168.31.33/32", {341, 126}, Place::Above);
    // The Ethernet ports of the side routers: a label below, an arrow up to the router.
    s.text("Fa0/0 192.168.1.1/24", {72, 196}, Place::Below);
    s.text("Fa0/0 192.168.1.3/24", {341, 196}, Place::Below);
    s.device("pa", Anchor, {72, 194});
    s.device("pc", Anchor, {341, 194});
    s.link("pa", "a", LinkStyle::Arrow);
    s.link("pc", "c", LinkStyle::Arrow);
    return s;
}

// Form29: two routers on a serial link, a laptop behind each.
Scene form29Image1()
{
    Scene s({341, 263}, Backdrop::WavyStripes);
    s.labels = haloed(sans(12));
    s.device("a", Router, {70, 60}).sized(66).tinted(Tint::Blue).marked();
    s.device("b", Router, {271, 60}).sized(66).tinted(Tint::Blue).marked();
    s.device("pa", Laptop, {70, 200}).sized(62).tinted(Tint::Pale).marked();
    s.device("pb", Laptop, {271, 200}).sized(62).tinted(Tint::Pale).marked();
    s.link("a", "b").label("a", "s0/0", Place::Above, 10).label("b", "s0/0", Place::Above, 10);
    s.link("a", "pa").label("a", "f0/0", Place::Right, 24);
    s.link("b", "pb").label("b", "f0/0", Place::Left, 24);
    return s;
}

} // namespace

std::vector<Artwork> ospfAndVpnArtwork()
{
    return {
        fromScene(QStringLiteral("Form20/Image1.jpg"), form20Image1),
        fromScene(QStringLiteral("Form20/Image2.jpg"), form20Image2),
        fromScene(QStringLiteral("Form29/Image1.jpg"), form29Image1),
    };
}

} // namespace labguide::artwork::scenes
