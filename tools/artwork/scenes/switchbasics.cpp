// Pictures of the switch basics and virtual terminal pages.
#include "scenes/scenes.h"

namespace labguide::artwork::scenes {
namespace {

using enum DeviceKind;

// Form7: the Huawei switch corvo and the laptop PCA that logs in to it over VLAN 2. The
// switch is named as its commands name it, with the address of its VLAN 1 interface.
Scene form7Image1()
{
    Scene s({334, 496}, Backdrop::DrawingGrid);
    s.labels = haloed(sans(13));
    s.area(AreaShape::Ellipse, {9, 8, 316, 480}, AreaFill::Watery);
    s.device("sw", WorkgroupSwitch, {167, 168}).sized(112).marked().named("corvo", Place::Above);
    s.caption("sw", "vlan1 192.168.1.1", Place::Above, {0, -18});
    s.device("pc", Laptop, {167, 338}).sized(80).marked().named("PCA", Place::Left);
    s.link("sw", "pc").port("sw", "f0/3", Place::Right);
    s.caption("pc", "vlan2 192.168.1.2");
    return s;
}

constexpr QStringView form7Image1Description =
    u"拓扑图：一台交换机corvo和一台笔记本电脑PCA。交换机的vlan1接口地址为192.168.1.1。"
    u"笔记本电脑接在交换机的f0/3端口上，属于vlan2，IP地址为192.168.1.2，从它登录交换机的虚拟终端。";

} // namespace

std::vector<Artwork> switchBasicsArtwork()
{
    return {fromScene(QStringLiteral("Form7/Image1.jpg"), form7Image1, form7Image1Description)};
}

} // namespace labguide::artwork::scenes
