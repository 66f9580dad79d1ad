// Pictures of the lab series: the three comprehensive labs. A campus core of two
// layer-3 switches with two access switches below them, and the headquarters router
// with its two branches in their OSPF areas; the third lab draws both together.
#include "scenes/scenes.h"

namespace labguide::artwork::scenes {
namespace {

using enum DeviceKind;

Device &coreSwitch(Scene &s, const QString &id, QPointF at)
{
    return s.device(id, SwitchCube, at).sized(58).tinted(Tint::Blue).marked();
}

Device &accessSwitch(Scene &s, const QString &id, QPointF at)
{
    return s.device(id, WorkgroupSwitch, at).sized(74).tinted(Tint::Blue).marked();
}

Device &laptop(Scene &s, const QString &id, QPointF at)
{
    return s.device(id, Laptop, at).sized(50).marked();
}

// Form68: the campus of the first lab. The core pair joined by two links, each access
// switch cabled straight up to one core switch (f0/11) and across to the other (f0/12),
// two laptops in their VLANs under each access switch.
Scene form68Image1()
{
    Scene s({525, 455}, Backdrop::DrawingGrid);
    const double left = 128, right = 397, top = 90, middle = 242, bottom = 364;
    coreSwitch(s, "sw31", {left, top});
    coreSwitch(s, "sw32", {right, top});
    accessSwitch(s, "sw21", {left, middle});
    accessSwitch(s, "sw22", {right, middle});
    s.caption("sw31", "3-SW1", Place::Left);
    s.caption("sw32", "3-SW2", Place::Right);
    s.caption("sw21", "2-SW1", Place::Left);
    s.caption("sw22", "2-SW2", Place::Right);

    // The two core links, one above the other; they start inside the cubes, which are
    // drawn over them, and their labels stand clear of the cubes' marks.
    const auto point = [&s](const QString &id, QPointF at) { s.device(id, Anchor, at); };
    const double reach = 44;
    point("c1a", {left, top - 6});
    point("c2a", {right, top - 6});
    point("c1b", {left, top + 10});
    point("c2b", {right, top + 10});
    s.link("c1a", "c2a").label("c1a", "f0/1", Place::AboveRight, reach).label("c2a", "f0/1", Place::AboveLeft, reach);
    s.link("c1b", "c2b").label("c1b", "f0/2", Place::BelowRight, reach).label("c2b", "f0/2", Place::BelowLeft, reach);

    // Uplinks: straight down, and crossing over to the other core switch.
    s.link("sw31", "sw21").port("sw31", "f0/11", Place::Left).port("sw21", "f0/11", Place::Left);
    s.link("sw32", "sw22").port("sw32", "f0/11", Place::Right).port("sw22", "f0/11", Place::Right);
    s.link("sw31", "sw22").port("sw31", "f0/12", Place::Below).port("sw22", "f0/12", Place::Below);
    s.link("sw32", "sw21").port("sw32", "f0/12", Place::Below).port("sw21", "f0/12", Place::Below);

    struct Host {
        const char *id, *sw, *port, *caption;
        double x;
        Place side;
    };
    const Host hosts[] = {
        {"pc2", "sw21", "f0/2", "vlan2\n20.0.0.0/8", 66, Place::Left},
        {"pc3", "sw21", "f0/3", "vlan3\n30.0.0.0/8", 196, Place::Right},
        {"pc4", "sw22", "f0/4", "vlan4\n40.0.0.0/8", 329, Place::Left},
        {"pc5", "sw22", "f0/5", "vlan5\n50.0.0.0/8", 459, Place::Right},
    };
    for (const Host &h : hosts) {
        const QString id = QString::fromLatin1(h.id);
        laptop(s, id, {h.x, bottom});
        s.link(QString::fromLatin1(h.sw), id).port(QString::fromLatin1(h.sw), QString::fromLatin1(h.port), h.side);
        s.caption(id, QString::fromLatin1(h.caption));
    }
    return s;
}

} // namespace

std::vector<Artwork> labComprehensiveArtwork()
{
    return {
        fromScene(QStringLiteral("Form68/Image1.jpg"), form68Image1),
    };
}

} // namespace labguide::artwork::scenes
