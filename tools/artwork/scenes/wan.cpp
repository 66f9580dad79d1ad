// Pictures of the frame relay and PPP pages.
#include "scenes/scenes.h"

namespace labguide::artwork::scenes {
namespace {

using enum DeviceKind;

// Form14, top: the Cisco lab, R1 and R2 behind one frame relay switch, a DLCI on each side.
// Each router's address stands under its own end of its link; the red lines over the
// links name the ports at both ends.
Scene form14Image1()
{
    Scene s({512, 162}, Backdrop::White);
    const TextStyle red = sans(12, palette::red);
    const double y = 78;
    s.device("r1", Router, {58, y}).sized(64).named("R1", Place::Above);
    s.device("fr", FrameRelaySwitch, {256, y}).sized(56).named("FrameSW", Place::Below);
    s.device("r2", Router, {454, y}).sized(64).named("R2", Place::Above);
    s.link("r1", "fr").port("r1", "IP:192.168.50.1", Place::Below);
    s.link("fr", "r2").port("r2", "IP:192.168.50.2", Place::Below);
    s.text("DLCI 100", {159, y - 20}, Place::Above, sans(13));
    s.text("s0/0---frsw s0/0", {159, y - 4}, Place::Above, red);
    s.text("DLCI 200", {353, y - 20}, Place::Above, sans(13));
    s.text("frsw s1/0---s0/0", {353, y - 4}, Place::Above, red);
    return s;
}

constexpr QStringView form14Image1Description =
    u"拓扑图：Cisco帧中继实验，路由器R1和R2分别接在中间的帧中继交换机FrameSW两侧。"
    u"R1的s0/0接FrameSW的s0/0，DLCI为100，R1的IP为192.168.50.1。"
    u"R2的s0/0接FrameSW的s1/0，DLCI为200，R2的IP为192.168.50.2。";

// Form14, bottom: the Huawei lab, Router A and Router B on one DLCI.
Scene form14Image2()
{
    Scene s({418, 149}, Backdrop::White);
    const double top = 38, bottom = 135, left = 72, right = 346;
    s.device("a", Router, {left, top}).sized(96).tinted(Tint::Black).named("Router A");
    s.device("b", Router, {right, top}).sized(96).tinted(Tint::Black).named("Router B");
    s.link("a", "b").through({left, bottom}).through({right, bottom});
    s.text("IP:202.38.163.251", {left + 6, top + 34}, Place::BelowRight);
    s.text("IP:202.38.163.252", {right - 6, top + 34}, Place::BelowLeft);
    s.text("DLCI=100", {(left + right) / 2, bottom - 4}, Place::Above);
    return s;
}

constexpr QStringView form14Image2Description =
    u"拓扑图：华为帧中继实验，路由器Router A和Router B由一条帧中继链路相连，DLCI为100。"
    u"Router A的IP为202.38.163.251，Router B的IP为202.38.163.252。";

// Form26: two routers on a serial link, the PPP lab.
Scene form26Image1()
{
    Scene s({544, 331}, Backdrop::White);
    const double y = 104;
    s.device("r1", Router, {140, y}).sized(84);
    s.device("r2", Router, {404, y}).sized(84);
    s.text("router1", {140, y - 34}, Place::Above);
    s.text("router2", {404, y - 34}, Place::Above);
    s.link("r1", "r2", LinkStyle::SerialOutline);
    s.text("s0/0", {186, y - 6}, Place::AboveRight);
    s.text("s0/0", {358, y - 6}, Place::AboveLeft);
    s.text("ip 10.10.10.1", {140, y + 34}, Place::Below);
    s.text("ip 10.10.10.100", {404, y + 34}, Place::Below);
    return s;
}

constexpr QStringView form26Image1Description =
    u"拓扑图：PPP实验，路由器router1和router2用一条串行链路相连，两端都是s0/0接口。"
    u"router1的IP为10.10.10.1，router2的IP为10.10.10.100。";

} // namespace

std::vector<Artwork> frameRelayAndPppArtwork()
{
    return {
        fromScene(QStringLiteral("Form14/Image1.jpg"), form14Image1, form14Image1Description),
        fromScene(QStringLiteral("Form14/Image2.jpg"), form14Image2, form14Image2Description),
        fromScene(QStringLiteral("Form26/Image1.gif"), form26Image1, form26Image1Description),
    };
}

} // namespace labguide::artwork::scenes
