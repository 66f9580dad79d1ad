// Pictures of the VLAN pages: a trunk between two switches, GVRP between two S9500s,
// and the isolate-user-vlan lab.
#include "scenes/scenes.h"

namespace labguide::artwork::scenes {

using enum DeviceKind;

// Form3: switches A and B, a trunk between them and a VLAN 2 segment under each. The
// page lays the letters "A" and "B" over the picture, left of the left switch and
// right of the right one, so those spots stay clear.
Scene form3Image1()
{
    Scene s({542, 267}, Backdrop::DrawingGrid);
    s.device("A", SwitchCube, {141, 80}).sized(78);
    s.device("B", SwitchCube, {401, 80}).sized(78);
    s.link("A", "B").port("A", "f0/1").port("B", "f0/1");

    for (const auto &[sw, x] : {std::pair{QStringLiteral("A"), 141.0}, std::pair{QStringLiteral("B"), 401.0}}) {
        s.area(AreaShape::Ellipse, {x - 105, 186, 210, 58}, AreaFill::Watery);
        s.device(sw + "lan", Segment, {x, 204}).sized(84);
        s.link(sw, sw + "lan").port(sw, "f0/2", Place::Right);
        s.text("vlan2", {x, 226});
    }
    return s;
}

// Form23: GVRP between two S9500 switches.
Scene form23Image1()
{
    Scene s({475, 116}, Backdrop::White);
    s.device("A", WorkgroupSwitch, {78, 44}).sized(104).tinted(Tint::Slate).named("SWITCH");
    s.device("B", WorkgroupSwitch, {397, 44}).sized(104).tinted(Tint::Slate).named("SWITCH");
    s.link("A", "B").port("A", "E3/1/1").port("B", "E4/1/1");
    s.caption("A", "S9500A");
    s.caption("B", "S9500B");
    s.text("lab.example.com", {471, 114}, Place::AboveLeft, sans(11, QColor(0, 0, 0, 38)));
    return s;
}

// Form5: primary VLANs 5 and 4 with secondary VLANs 2 and 3 on two Huawei switches.
Scene form5Image1()
{
    Scene s({676, 312}, Backdrop::White);
    s.border = Qt::TopEdge | Qt::RightEdge;
    s.device("L", WorkgroupSwitch, {248, 64}).sized(100).marked();
    s.device("R", WorkgroupSwitch, {428, 64}).sized(100).marked();
    s.link("L", "R").label("L", "f0/1", Place::AboveRight, 6).label("R", "f0/1", Place::AboveLeft, 6);

    struct Host {
        const char *sw, *port, *vlan, *ip;
        double x;
        Place place; // of the port label, seen from the switch
    };
    const Host hosts[] = {
        {"L", "f0/2", "vlan5", "10.65.1.1", 70, Place::AboveLeft},
        {"L", "f0/3", "vlan2", "10.65.1.2", 180, Place::Left},
        {"L", "f0/4", "vlan3", "10.65.1.3", 290, Place::Right},
        {"R", "f0/2", "vlan4", "10.65.1.4", 386, Place::Left},
        {"R", "f0/3", "vlan2", "10.65.1.5", 496, Place::Right},
        {"R", "f0/4", "vlan3", "10.65.1.6", 606, Place::AboveRight},
    };
    for (const Host &h : hosts) {
        const QString pc = QString::fromLatin1(h.sw) + h.port;
        s.device(pc, Laptop, {h.x, 222}).sized(64).marked();
        s.link(h.sw, pc).label(h.sw, h.port, h.place, 48);
        s.caption(pc, QStringLiteral("%1\n%2").arg(h.vlan, h.ip));
    }
    return s;
}

} // namespace labguide::artwork::scenes
