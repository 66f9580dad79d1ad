// Pictures of the switch basics and virtual terminal pages.
#include "scenes/scenes.h"

namespace labguide::artwork::scenes {

using enum DeviceKind;

// Form7: a Huawei switch and the laptop that logs in to it over VLAN 2.
Scene form7Image1()
{
    Scene s({334, 496}, Backdrop::DrawingGrid);
    s.labels = haloed(sans(13));
    s.area(AreaShape::Ellipse, {9, 8, 316, 480}, AreaFill::Watery);
    s.device("sw", WorkgroupSwitch, {167, 168}).sized(112).marked();
    s.device("pc", Laptop, {167, 338}).sized(80).marked();
    s.link("sw", "pc").port("sw", "f0/3", Place::Right);
    s.caption("pc", "vlan2 192.168.1.2");
    return s;
}

} // namespace labguide::artwork::scenes
