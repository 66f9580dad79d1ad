// Pictures of the lab series: OSPF pages. Blue routers lettered with their names,
// laptops for the hosts, serif labels, and thin ellipses around the routers of each
// area or routing domain, overlapping at the border routers.
#include "scenes/scenes.h"

#include <QPainterPath>

#include <cmath>

namespace labguide::artwork::scenes {
namespace {

using enum DeviceKind;

const TextStyle labelStyle = serif(12);

// A router named on its symbol where the name fits there at the smallest label size,
// else beside it on side `namePlace`.
Device &router(Scene &s, const QString &id, QPointF at, double width = 60, Place namePlace = Place::Centre, QPointF shift = {})
{
    return s.device(id, Router, at).sized(width).tinted(Tint::Blue).named(id.toUpper(), namePlace, shift);
}

Device &laptop(Scene &s, const QString &id, QPointF at)
{
    return s.device(id, Laptop, at).sized(50).tinted(Tint::Pale);
}

// Form47: three routers in one area, a laptop at each lower corner. The routers are wide
// enough for their names on them. Every address stands at its own end of its link: the
// links are too short for the labels beside them, so each stands over or under its router
// with its far end at the link's middle, the two ends of a link on opposite sides; the
// loopbacks go over the routers, above any label there.
Scene form47Image1()
{
    Scene s({553, 298}, Backdrop::White);
    s.labels = serif(11);
    const double y = 116, w = 72;
    router(s, "r1", {150, y}, w);
    router(s, "r2", {276.5, y}, w);
    router(s, "r3", {403, y}, w);
    s.link("r1", "r2").port("r1", "f0/0\nIP:192.168.2.1/24", Place::Above).port("r2", "f0/0\nIP:192.168.2.2/24", Place::Below);
    s.link("r2", "r3").port("r2", "f0/1\nIP:192.168.3.1/24", Place::Below).port("r3", "f0/1\nIP:192.168.3.2/24", Place::Above);
    s.caption("r1", "loopback 0\nIP:1.1.1.1/32", Place::Above, {0, -33});
    s.caption("r2", "loopback 0\nIP:2.2.2.2/32", Place::Above);
    s.caption("r3", "loopback 0\nIP:3.3.3.3/32", Place::Above, {0, -33});

    laptop(s, "pc1", {62, 238});
    laptop(s, "pc2", {491, 238});
    s.link("r1", "pc1").port("r1", "f0/1\nip:192.168.1.1/24", Place::Left);
    s.link("r3", "pc2").port("r3", "f0/0\nip:192.168.4.1/24", Place::Right);
    s.caption("pc1", "PC1\nIP:192.168.1.2/24");
    s.caption("pc2", "PC2\nIP:192.168.4.2/24");
    s.mark({276, 4});
    s.mark({276, 294});
    return s;
}

constexpr QStringView form47Image1Description =
    u"拓扑图：OSPF单区域实验，三台路由器从左到右排成一行。"
    u"R1的f0/0（192.168.2.1/24）接R2的f0/0（192.168.2.2/24），R2的f0/1（192.168.3.1/24）接R3的f0/1（192.168.3.2/24）。"
    u"三台路由器的环回口loopback 0分别为1.1.1.1/32、2.2.2.2/32和3.3.3.3/32，标在各自上方。"
    u"R1的f0/1（192.168.1.1/24）向下接笔记本PC1（192.168.1.2/24），R3的f0/0（192.168.4.1/24）向下接笔记本PC2（192.168.4.2/24）。";

// Where an area's outline may cross the flat link from a router at `left` to one at
// `right` (centres, symbols `width` wide): the free stretch between the two port labels
// under the link, each as wide as its longest line.
struct Gap {
    double from, to;
};

double widthOf(const QString &text, const TextStyle &style)
{
    return textRect(text, {}, Place::Centre, style).width();
}

Gap gapBetween(double left, double right, double width, const QString &leftLabel, const QString &rightLabel,
               const TextStyle &style)
{
    return {left + width / 2 + minClearance + widthOf(leftLabel, style) + minClearance,
            right - width / 2 - minClearance - widthOf(rightLabel, style) - minClearance};
}

// Form49: areas 1 (stub), 0 and 2 (NSSA) along a row of four routers, RIP between R4
// and R5. The ends of the area ellipses cross the links between the port labels.
Scene form49Image1()
{
    Scene s({555, 401}, Backdrop::White);
    s.labels = serif(11);
    const double y = 150, d = 150, x0 = 50, w = 44;
    const double x[] = {x0, x0 + d, x0 + 2 * d, x0 + 3 * d};
    // The names under the routers, beside the lines that leave them downwards.
    router(s, "r1", {x[0], y}, w, Place::Below, {-16, 0});
    router(s, "r2", {x[1], y}, w, Place::Below);
    router(s, "r3", {x[2], y}, w, Place::Below);
    router(s, "r4", {x[3], y}, w, Place::Below, {16, 0});
    router(s, "r5", {x[3], 292}, w, Place::Below, {16, 0});
    const QString labels[3][2] = {{"f1/0\n2.1/24", "f1/0\n2.2/24"},
                                  {"f0/0\n3.1/24", "f0/0\n3.2/24"},
                                  {"f1/0\n4.1/24", "f1/0\n4.2/24"}};
    Gap gaps[3];
    for (int i = 0; i < 3; ++i)
        gaps[i] = gapBetween(x[i], x[i + 1], w, labels[i][0], labels[i][1], s.labels);
    const double ry = 100, inset = 4;
    const auto span = [&](double left, double right) -> Area & {
        return s.area(AreaShape::Ellipse, {left, y - ry, right - left, 2 * ry});
    };
    span(x[0] - w / 2 - 14, gaps[1].to - inset).around({"r1", "r2"});
    span(gaps[0].from + inset, gaps[2].to - inset).around({"r2", "r3"});
    span(gaps[1].from + inset, x[3] + w / 2 + 18).around({"r3", "r4"});
    // RIP: a tall ellipse around R4 and R5 whose left side passes the last gap at the
    // labels' height.
    const double cx = x[3] - 20, cy = 218, rry = 152, labelY = y - 18;
    const double rrx = (cx - (gaps[2].from + gaps[2].to) / 2) / std::sqrt(1 - std::pow((labelY - cy) / rry, 2));
    s.area(AreaShape::Ellipse, {cx - rrx, cy - rry, 2 * rrx, 2 * rry}).around({"r4", "r5"});
    for (int i = 0; i < 3; ++i)
        s.link(QStringLiteral("r%1").arg(i + 1), QStringLiteral("r%1").arg(i + 2))
            .port(QStringLiteral("r%1").arg(i + 1), labels[i][0], Place::Above)
            .port(QStringLiteral("r%1").arg(i + 2), labels[i][1], Place::Above);
    s.link("r4", "r5").port("r4", "f0/0\n5.1/24", Place::Left).port("r5", "f0/0\n5.2/24", Place::Left);
    s.text("area 1\nstub", {x[0] + d / 2 - 22, y + 58}, Place::Centre);
    s.text("area 0", {x[1] + d / 2 - 3, y + 76}, Place::Centre);
    s.text("area 2\nnssa", {420, 76}, Place::Centre);
    s.text("RIP", {cx + 42, 252}, Place::Centre);

    laptop(s, "pc1", {x[0], 318});
    s.link("r1", "pc1").port("r1", "f0/0\n1.1/24", Place::Right);
    s.caption("pc1", "PC1:192.168.1.2/24", Place::Below, {16, 0});
    laptop(s, "pc2", {x[3] - 130, 352});
    s.link("r5", "pc2").port("r5", "f1/0\n6.1/24", Place::Below);
    s.caption("pc2", "PC2:192.168.6.2/24");
    // The shorthand of the port labels.
    s.text("注：2.1/24 即 192.168.2.1/24", {6, 6}, Place::BelowRight);
    return s;
}

constexpr QStringView form49Image1Description =
    u"拓扑图：OSPF多区域实验，五台路由器，R1到R4在上方排成一行，R5在R4下方。"
    u"端口地址只标出最后两段，如2.1/24即192.168.2.1/24：R1的f1/0（2.1/24）接R2的f1/0（2.2/24），R2的f0/0（3.1/24）接R3的f0/0（3.2/24），R3的f1/0（4.1/24）接R4的f1/0（4.2/24），R4的f0/0（5.1/24）向下接R5的f0/0（5.2/24）。"
    u"椭圆标出区域：R1和R2在area 1（stub），R2和R3在area 0，R3和R4在area 2（nssa），R4和R5在RIP路由域。"
    u"R1的f0/0（1.1/24）向下接笔记本PC1（192.168.1.2/24），R5的f1/0（6.1/24）接左下方的笔记本PC2（192.168.6.2/24）。";

// Form55: four routers in a row; area 2 and area 0 at the ends reach area 0 only through
// the transit area 1 in the middle, drawn taller so that its network fits above them. Over
// each router its router ID, which the virtual link names; under it its name. Each port
// label gives the host part of the router's address on the network written over the link.
Scene form55Image1()
{
    Scene s({551, 191}, Backdrop::White);
    s.labels = serif(11);
    const double y = 95, d = 124, w = 44, x0 = 275.5 - 1.5 * d;
    const double x[] = {x0, x0 + d, x0 + 2 * d, x0 + 3 * d};
    for (int i = 0; i < 4; ++i) {
        const QString id = QStringLiteral("r%1").arg(i + 1);
        router(s, id, {x[i], y}, w, Place::Below);
        s.caption(id, QStringLiteral("ID %1.%1.%1.%1").arg(i + 1), Place::Above);
    }
    const QString ports[3][2] = {{"f0/0\n.1", "f0/0\n.2"}, {"f0/1\n.1", "f0/1\n.2"}, {"f0/0\n.1", "f0/0\n.2"}};
    Gap gaps[3];
    for (int i = 0; i < 3; ++i)
        gaps[i] = gapBetween(x[i], x[i + 1], w, QStringLiteral("f0/0"), QStringLiteral("f0/0"), s.labels);
    const double inset = 4, rySide = 76, ryMiddle = 90;
    s.area(AreaShape::Ellipse, {x[0] - w / 2 - 44, y - rySide, gaps[1].to - inset - (x[0] - w / 2 - 44), 2 * rySide})
        .around({"r1", "r2"});
    s.area(AreaShape::Ellipse, {gaps[0].from + inset, y - ryMiddle, gaps[2].to - gaps[0].from - 2 * inset, 2 * ryMiddle})
        .around({"r2", "r3"});
    s.area(AreaShape::Ellipse, {gaps[1].from + inset, y - rySide, x[3] + w / 2 + 44 - gaps[1].from - inset, 2 * rySide})
        .around({"r3", "r4"});
    for (int i = 0; i < 3; ++i)
        s.link(QStringLiteral("r%1").arg(i + 1), QStringLiteral("r%1").arg(i + 2))
            .port(QStringLiteral("r%1").arg(i + 1), ports[i][0], Place::Below)
            .port(QStringLiteral("r%1").arg(i + 2), ports[i][1], Place::Below);
    s.text("192.168.1.0/24", {x[0] + 16, y - 42}, Place::Centre);
    s.text("192.168.2.0/24", {(x[1] + x[2]) / 2, y - 72}, Place::Centre);
    s.text("192.168.3.0/24", {x[3] - 16, y - 42}, Place::Centre);
    s.text("area 2", {x[0] + 22, y + 48}, Place::Centre);
    s.text("area 1", {(x[1] + x[2]) / 2, y + 74}, Place::Centre);
    s.text("area 0", {x[3] - 22, y + 48}, Place::Centre);
    return s;
}

constexpr QStringView form55Image1Description =
    u"拓扑图：OSPF虚链路实验，四台路由器R1到R4从左到右排成一行。"
    u"R1的f0/0（.1）接R2的f0/0（.2），网段192.168.1.0/24；R2的f0/1（.1）接R3的f0/1（.2），网段192.168.2.0/24；R3的f0/0（.1）接R4的f0/0（.2），网段192.168.3.0/24。"
    u"四台路由器的Router ID依次为1.1.1.1、2.2.2.2、3.3.3.3和4.4.4.4，写在各自上方，虚链路建在R2（2.2.2.2）和R3（3.3.3.3）之间。"
    u"三个圆圈标出区域：R1和R2在area 2，R2和R3在area 1，R3和R4在area 0，area 2与area 0之间隔着area 1。";

// Form51: the stub and NSSA areas of the multi-area lab again, with R4's f0/0 carrying
// a second, secondary network to a RIP router behind the switch SW1. Both ends of every
// link carry their port and the last two octets of their address ("2.1" for
// 192.168.2.1), which a note explains; the link from R4 to the switch names its two
// networks, the OSPF one above it and the RIP one below.
Scene form51Image1()
{
    Scene s({576, 543}, Backdrop::White);
    s.labels = serif(11);
    const double y = 280, w = 44;
    const double x[] = {40, 151, 262, 373, 510}; // R1 R2 R3 R4 SW1
    router(s, "r1", {x[0], y}, w, Place::Below, {-15, 0});
    router(s, "r2", {x[1], y}, w, Place::Below);
    router(s, "r3", {x[2], y}, w, Place::Below);
    router(s, "r4", {x[3], y}, w, Place::Below);
    s.device("sw1", WorkgroupSwitch, {x[4], y}).sized(72).tinted(Tint::Blue).named("SW1");
    const double y5 = 160, y6 = 400;
    router(s, "r5", {x[4], y5}, w, Place::Left);
    router(s, "r6", {x[4], y6}, w, Place::Left);

    const QString row[3][2] = {{"f1/0\n2.1", "f1/0\n2.2"}, {"f0/0\n3.1", "f0/0\n3.2"}, {"f1/0\n4.1", "f1/0\n4.2"}};
    Gap gaps[3];
    for (int i = 0; i < 3; ++i)
        gaps[i] = gapBetween(x[i], x[i + 1], w, row[i][0], row[i][1], s.labels);
    for (int i = 0; i < 3; ++i)
        s.link(QStringLiteral("r%1").arg(i + 1), QStringLiteral("r%1").arg(i + 2))
            .port(QStringLiteral("r%1").arg(i + 1), row[i][0], Place::Above)
            .port(QStringLiteral("r%1").arg(i + 2), row[i][1], Place::Above);

    // Areas 1 and 0 around the row; area 2 reaches up to take in R5 and stops short of R6.
    const double inset = 4, ry = 92;
    const double a1Left = x[0] - w / 2 - 16;
    s.area(AreaShape::Ellipse, {a1Left, y - ry, gaps[1].to - inset - a1Left, 2 * ry}).around({"r1", "r2"});
    s.area(AreaShape::Ellipse, {gaps[0].from + inset, y - ry, gaps[2].to - gaps[0].from - 2 * inset, 2 * ry})
        .around({"r2", "r3"});
    // Its left end lies in the gap of the R2-R3 link, clear of R2's label, and it is as
    // wide as the two other areas together are to the left, so the drawing stays centred.
    const double cy = 228, ry2 = 150, left = gaps[1].from + inset, right = 576 - a1Left;
    const double cx = (left + right) / 2;
    s.area(AreaShape::Ellipse, {left, cy - ry2, right - left, 2 * ry2}).around({"r3", "r4", "sw1", "r5"});
    // RIP: R6 alone, with its port labels.
    s.area(AreaShape::Ellipse, {x[4] - 70, y6 - 62, 134, 124}).around({"r6"});

    s.link("r4", "sw1")
        .port("r4", "f0/0\n5.1\n7.1", Place::Above)
        .port("sw1", "f0/1", Place::Below)
        .note("OSPF\n5.0", Place::Above, 0.7)
        .note("7.0\nRIP", Place::Below, 0.35);
    s.link("sw1", "r5").port("sw1", "f0/2", Place::Right).port("r5", "f1/0\n5.2", Place::Right);
    s.link("sw1", "r6").port("sw1", "f0/3", Place::Right).port("r6", "f1/0\n7.2", Place::Right);

    laptop(s, "pc1", {x[0], 446});
    s.link("r1", "pc1").port("r1", "f0/0\n1.1", Place::Right);
    s.caption("pc1", "PC1\nIP：192.168.1.2/24", Place::Below, {20, 0});
    laptop(s, "pc2", {x[4], 46});
    s.link("r5", "pc2").port("r5", "f0/0\n6.1", Place::Left);
    s.caption("pc2", "PC2\n192.168.6.2/24", Place::Left);
    laptop(s, "pc3", {x[4], 496});
    s.link("r6", "pc3").port("r6", "f0/0\n8.1", Place::Right);
    s.caption("pc3", "PC3\n192.168.8.2/24", Place::Left);

    s.text("完全末梢\narea 1", {x[0] + 40, y - 52}, Place::Centre);
    s.text("area 0", {x[2] - 24, y + 62}, Place::Centre);
    s.text("area 2\nnssa", {cx - 40, cy - 90}, Place::Centre);
    s.text("RIP", {x[4] - 44, y6 + 26}, Place::Centre);
    // The shorthand of the labels.
    s.text("注：2.1 即 192.168.2.1，\n5.0 即网段 192.168.5.0/24", {6, 6}, Place::BelowRight);
    s.mark({288, 4});
    s.mark({288, 539});
    return s;
}

constexpr QStringView form51Image1Description =
    u"拓扑图：OSPF辅助地址实验，六台路由器和一台交换机SW1。地址只标出最后两段，如2.1即192.168.2.1，5.0即网段192.168.5.0/24。"
    u"R1到R4在中间从左到右排成一行：R1的f1/0（2.1）接R2的f1/0（2.2），R2的f0/0（3.1）接R3的f0/0（3.2），R3的f1/0（4.1）接R4的f1/0（4.2）。"
    u"R4的f0/0（5.1，辅助地址7.1）接右边交换机SW1的f0/1，这条链路上同时有OSPF网段5.0和RIP网段7.0；SW1的f0/2向上接R5的f1/0（5.2），f0/3向下接R6的f1/0（7.2）。"
    u"椭圆标出区域：R1和R2在area 1（完全末梢），R2和R3在area 0，R3、R4、SW1和R5在area 2（nssa），R6单独在RIP路由域。"
    u"R1的f0/0（1.1）向下接笔记本PC1（IP：192.168.1.2/24），R5的f0/0（6.1）向上接笔记本PC2（192.168.6.2/24），R6的f0/0（8.1）向下接笔记本PC3（192.168.8.2/24）。";

// Form53: RIP, area 0 and area 1 along a row of four routers, R2 and R3 summarising the
// loopback networks of R1 and R4. Each link end carries its port and the last two octets
// of its address ("1.1/24" for 192.168.1.1/24, as a note says), short enough to stand
// beside the link at its own router; the ends of the ellipses cross the links between
// them, and the loopback lists stand under R1 and R4 below the ellipses.
Scene form53Image1()
{
    Scene s({547, 228}, Backdrop::White);
    s.labels = serif(11);
    const double y = 84, w = 44, ry = 64;
    const double x[] = {56, 201, 346, 491};
    router(s, "r1", {x[0], y}, w, Place::Above);
    router(s, "r2", {x[1], y}, w, Place::Below);
    router(s, "r3", {x[2], y}, w, Place::Below);
    router(s, "r4", {x[3], y}, w, Place::Above);
    const QString labels[3][2] = {{"F0/0\n1.1/24", "F0/0\n1.2/24"},
                                  {"F0/1\n2.1/24", "F0/1\n2.2/24"},
                                  {"F0/0\n3.1/24", "F0/0\n3.2/24"}};
    Gap gaps[3];
    for (int i = 0; i < 3; ++i) {
        gaps[i] = gapBetween(x[i], x[i + 1], w, labels[i][0], labels[i][1], s.labels);
        s.link(QStringLiteral("r%1").arg(i + 1), QStringLiteral("r%1").arg(i + 2))
            .port(QStringLiteral("r%1").arg(i + 1), labels[i][0], Place::Above)
            .port(QStringLiteral("r%1").arg(i + 2), labels[i][1], Place::Above);
    }
    // RIP spans R1 and R2, area 0 R2 and R3, area 1 R3 and R4; in the middle gap the ends of
    // RIP and area 1 pass each other.
    const double inset = 4, middle = (gaps[1].from + gaps[1].to) / 2;
    s.area(AreaShape::Ellipse, {8, y - ry, middle + 6 - 8, 2 * ry}).around({"r1", "r2"});
    s.area(AreaShape::Ellipse, {gaps[0].from + inset, y - ry, gaps[2].to - gaps[0].from - 2 * inset, 2 * ry}).around({"r2", "r3"});
    s.area(AreaShape::Ellipse, {middle - 6, y - ry, 539 - (middle - 6), 2 * ry}).around({"r3", "r4"});
    s.text("RIP", {x[0] + 56, y - 44}, Place::Centre);
    s.text("area 0", {middle, y - 50}, Place::Centre);
    s.text("area 1", {x[3] - 56, y - 44}, Place::Centre);

    s.text("loopback\n200.0.63.0/24\n200.0.64.0/24\n200.0.65.0/24\n200.0.66.0/24", {x[0] + 8, y + ry + 2}, Place::Below);
    s.text("loopback\n172.16.1.0/24\n172.16.2.0/24\n172.16.3.0/24\n172.16.4.0/24", {x[3] - 8, y + ry + 2}, Place::Below);
    s.text("注：1.1/24 即\n192.168.1.1/24", {middle, 214}, Place::Above);
    s.mark({273.5, 4});
    s.mark({273.5, 224});
    return s;
}

constexpr QStringView form53Image1Description =
    u"拓扑图：OSPF地址汇总实验，四台路由器R1到R4从左到右排成一行。端口地址只标出最后两段，如1.1/24即192.168.1.1/24。"
    u"R1的F0/0（192.168.1.1/24）接R2的F0/0（192.168.1.2/24），R2的F0/1（192.168.2.1/24）接R3的F0/1（192.168.2.2/24），R3的F0/0（192.168.3.1/24）接R4的F0/0（192.168.3.2/24）。"
    u"三个椭圆标出路由域：R1和R2在RIP，R2和R3在area 0，R3和R4在area 1。"
    u"R1下方列出它的环回口网段200.0.63.0/24、200.0.64.0/24、200.0.65.0/24和200.0.66.0/24，R4下方列出172.16.1.0/24到172.16.4.0/24，图中没有PC。";

} // namespace

std::vector<Artwork> labOspfArtwork()
{
    return {
        fromScene(QStringLiteral("Form47/Image1.jpg"), form47Image1, form47Image1Description),
        fromScene(QStringLiteral("Form55/Image1.jpg"), form55Image1, form55Image1Description),
        fromScene(QStringLiteral("Form49/Image1.jpg"), form49Image1, form49Image1Description),
        fromScene(QStringLiteral("Form51/Image1.jpg"), form51Image1, form51Image1Description),
        fromScene(QStringLiteral("Form53/Image1.jpg"), form53Image1, form53Image1Description),
    };
}

} // namespace labguide::artwork::scenes
