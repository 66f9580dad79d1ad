// Pictures of the lab series: frame relay, and PPP between two routers.
#include "scenes/scenes.h"

namespace labguide::artwork::scenes {
namespace {

using enum DeviceKind;

// Form41: R1 and R2 reach each other through a frame relay switch; each end of the
// switch carries the DLCI of its router's link. Every label stands at its own end of its
// link: ports and DLCIs above the links, the routers' addresses below them.
Scene form41Image1()
{
    Scene s({570, 128}, Backdrop::White);
    const double y = 58;
    s.device("r1", Router, {64, y}).sized(56).named("R1", Place::Left);
    s.device("fr", Layer3Switch, {285, y}).sized(64).tinted(Tint::Blue).named("帧中继交换机", Place::Below);
    s.device("r2", Router, {506, y}).sized(56).named("R2", Place::Right);
    s.link("r1", "fr")
        .port("r1", "s0/0", Place::Above)
        .port("r1", "ip:192.168.1.1/24", Place::Below)
        .port("fr", "DLCI 102\ns0/0", Place::Above);
    s.link("fr", "r2")
        .port("fr", "DLCI 201\ns1/0", Place::Above)
        .port("r2", "s0/0", Place::Above)
        .port("r2", "ip:192.168.1.2/24", Place::Below);
    return s;
}

constexpr QStringView form41Image1Description =
    u"拓扑图：路由器R1和R2分别接在中间的帧中继交换机两侧。"
    u"R1的s0/0（ip 192.168.1.1/24）接帧中继交换机的s0/0，DLCI为102；帧中继交换机的s1/0接R2的s0/0（ip 192.168.1.2/24），DLCI为201。";

// Form43 and Form46: PPP on the serial link between R1 and R2.
Scene pppImage()
{
    Scene s({523, 139}, Backdrop::White);
    const double y = 62;
    s.device("r1", Router, {110, y}).sized(64).named("R1", Place::Below);
    s.device("r2", Router, {413, y}).sized(64).named("R2", Place::Below);
    s.link("r1", "r2", LinkStyle::Serial).port("r1", "S0/0", Place::Above).port("r2", "S0/0", Place::Above);
    return s;
}

constexpr QStringView pppImageDescription =
    u"拓扑图：路由器R1和R2用一条串行链路相连，两端都是S0/0接口，链路上运行PPP。";

} // namespace

std::vector<Artwork> labWanArtwork()
{
    return {
        fromScene(QStringLiteral("Form41/Image1.jpg"), form41Image1, form41Image1Description),
        fromScene(QStringLiteral("Form43/Image1.jpg"), pppImage, pppImageDescription),
    };
}

} // namespace labguide::artwork::scenes
