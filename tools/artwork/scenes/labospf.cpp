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

Device &router(Scene &s, const QString &id, QPointF at, double width = 60)
{
    return s.device(id, Router, at).sized(width).tinted(Tint::Blue).named(id.toUpper());
}

Device &laptop(Scene &s, const QString &id, QPointF at)
{
    return s.device(id, Laptop, at).sized(50).tinted(Tint::Pale);
}

// The devices each area ellipse of a scene is drawn around, in the order of its areas.
using Members = std::vector<QStringList>;

// A scene with areas, each drawn around the devices of its entry in `members`.
Artwork withAreas(const QString &path, Scene (*build)(), Members members, QStringView description)
{
    const QSize size = build().size;
    return {path, size,
            [build, members](QPainter &p) {
                Scene scene = build();
                for (std::size_t i = 0; i < scene.areas.size() && i < members.size(); ++i)
                    scene.areas[i].members = members[i];
                renderScene(p, scene);
            },
            description.toString()};
}

// Form47: three routers in one area, a laptop under each end router.
Scene form47Image1()
{
    Scene s({553, 298}, Backdrop::White);
    s.labels = labelStyle;
    const double y = 104;
    router(s, "r1", {88, y});
    router(s, "r2", {276, y});
    router(s, "r3", {465, y});
    s.caption("r1", "loopback 0 IP:1.1.1.1/32\nf0/0 IP:192.168.2.1/24", Place::Above, {0, -3});
    s.caption("r2", "loopback 0 IP:2.2.2.2/32\nf0/0 IP:192.168.2.2/24\nf0/1 IP:192.168.3.1/24", Place::Above, {0, -3});
    s.caption("r3", "loopback 0 IP:3.3.3.3/32\nf0/1 IP:192.168.3.2/24", Place::Above, {0, -3});
    s.link("r1", "r2");
    s.link("r2", "r3");

    laptop(s, "pc1", {88, 210});
    laptop(s, "pc2", {465, 210});
    s.link("r1", "pc1").port("r1", "f0/1\nip:192.168.1.1/24", Place::Right);
    s.link("r3", "pc2").port("r3", "f0/0\nip:192.168.4.1/24", Place::Left);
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
    router(s, "r1", {x[0], y}, w);
    router(s, "r2", {x[1], y}, w);
    router(s, "r3", {x[2], y}, w);
    router(s, "r4", {x[3], y}, w);
    router(s, "r5", {x[3], 292}, w);
    const QString labels[3][2] = {{"f1/0\n2.1/24", "f1/0\n2.2/24"},
                                  {"f0/0\n3.1/24", "f0/0\n3.2/24"},
                                  {"f1/0\n4.1/24", "f1/0\n4.2/24"}};
    Gap gaps[3];
    for (int i = 0; i < 3; ++i)
        gaps[i] = gapBetween(x[i], x[i + 1], w, labels[i][0], labels[i][1], s.labels);
    const double ry = 100, inset = 4;
    const auto span = [&](double left, double right) {
        s.area(AreaShape::Ellipse, {left, y - ry, right - left, 2 * ry});
    };
    span(x[0] - w / 2 - 14, gaps[1].to - inset);
    span(gaps[0].from + inset, gaps[2].to - inset);
    span(gaps[1].from + inset, x[3] + w / 2 + 18);
    // RIP: a tall ellipse around R4 and R5 whose left side passes the last gap at the
    // labels' height.
    const double cx = x[3] - 20, cy = 218, rry = 152, labelY = y - 18;
    const double rrx = (cx - (gaps[2].from + gaps[2].to) / 2) / std::sqrt(1 - std::pow((labelY - cy) / rry, 2));
    s.area(AreaShape::Ellipse, {cx - rrx, cy - rry, 2 * rrx, 2 * rry});
    for (int i = 0; i < 3; ++i)
        s.link(QStringLiteral("r%1").arg(i + 1), QStringLiteral("r%1").arg(i + 2))
            .port(QStringLiteral("r%1").arg(i + 1), labels[i][0], Place::Above)
            .port(QStringLiteral("r%1").arg(i + 2), labels[i][1], Place::Above);
    s.link("r4", "r5").port("r4", "f0/0\n5.1/24", Place::Left).port("r5", "f0/0\n5.2/24", Place::Left);
    s.text("area 1\nstub", {x[0] + d / 2 - 22, y + 58}, Place::Centre);
    s.text("area 0", {x[1] + d / 2 - 3, y + 76}, Place::Centre);
    s.text("area 2\nnssa", {413, 74}, Place::Centre);
    s.text("RIP", {cx + 42, 252}, Place::Centre);

    laptop(s, "pc1", {x[0], 318});
    s.link("r1", "pc1").port("r1", "f0/0\n1.1/24", Place::Right);
    s.caption("pc1", "PC1:192.168.1.2/24", Place::Below, {16, 0});
    laptop(s, "pc2", {x[3] - 130, 352});
    s.link("r5", "pc2").port("r5", "f1/0\n6.1/24", Place::Below);
    s.caption("pc2", "PC2:192.168.6.2/24");
    return s;
}

constexpr QStringView form49Image1Description =
    u"拓扑图：OSPF多区域实验，五台路由器，R1到R4在上方排成一行，R5在R4下方。"
    u"端口地址只标出最后两段，如2.1/24即192.168.2.1/24：R1的f1/0（2.1/24）接R2的f1/0（2.2/24），R2的f0/0（3.1/24）接R3的f0/0（3.2/24），R3的f1/0（4.1/24）接R4的f1/0（4.2/24），R4的f0/0（5.1/24）向下接R5的f0/0（5.2/24）。"
    u"椭圆标出区域：R1和R2在area 1（stub），R2和R3在area 0，R3和R4在area 2（nssa），R4和R5在RIP路由域。"
    u"R1的f0/0（1.1/24）向下接笔记本PC1（192.168.1.2/24），R5的f1/0（6.1/24）接左下方的笔记本PC2（192.168.6.2/24）。";

// Form55: four routers in a row; area 2 and area 0 at the ends reach area 0 only through
// the transit area 1 in the middle, drawn taller so that its network fits above them.
Scene form55Image1()
{
    Scene s({551, 191}, Backdrop::White);
    s.labels = serif(11);
    const double y = 95, d = 124, w = 44, x0 = 275.5 - 1.5 * d;
    const double x[] = {x0, x0 + d, x0 + 2 * d, x0 + 3 * d};
    for (int i = 0; i < 4; ++i)
        router(s, QStringLiteral("r%1").arg(i + 1), {x[i], y}, w);
    const QString ports[3][2] = {{"f0/0", "f0/0"}, {"f0/1", "f0/1"}, {"f0/0", "f0/0"}};
    Gap gaps[3];
    for (int i = 0; i < 3; ++i)
        gaps[i] = gapBetween(x[i], x[i + 1], w, ports[i][0], ports[i][1], s.labels);
    const double inset = 4, rySide = 68, ryMiddle = 90;
    s.area(AreaShape::Ellipse, {x[0] - w / 2 - 44, y - rySide, gaps[1].to - inset - (x[0] - w / 2 - 44), 2 * rySide});
    s.area(AreaShape::Ellipse, {gaps[0].from + inset, y - ryMiddle, gaps[2].to - gaps[0].from - 2 * inset, 2 * ryMiddle});
    s.area(AreaShape::Ellipse, {gaps[1].from + inset, y - rySide, x[3] + w / 2 + 44 - gaps[1].from - inset, 2 * rySide});
    for (int i = 0; i < 3; ++i)
        s.link(QStringLiteral("r%1").arg(i + 1), QStringLiteral("r%1").arg(i + 2))
            .port(QStringLiteral("r%1").arg(i + 1), ports[i][0], Place::Below)
            .port(QStringLiteral("r%1").arg(i + 2), ports[i][1], Place::Below);
    s.text("192.168.1.0/24", {x[0] + 18, y - 40}, Place::Centre);
    s.text("192.168.2.0/24", {(x[1] + x[2]) / 2, y - 72}, Place::Centre);
    s.text("192.168.3.0/24", {x[3] - 18, y - 40}, Place::Centre);
    s.text("area 2", {x[0] + 22, y + 44}, Place::Centre);
    s.text("area 1", {(x[1] + x[2]) / 2, y + 74}, Place::Centre);
    s.text("area 0", {x[3] - 22, y + 44}, Place::Centre);
    return s;
}

constexpr QStringView form55Image1Description =
    u"拓扑图：OSPF虚链路实验，四台路由器R1到R4从左到右排成一行。"
    u"R1的f0/0接R2的f0/0，网段192.168.1.0/24；R2的f0/1接R3的f0/1，网段192.168.2.0/24；R3的f0/0接R4的f0/0，网段192.168.3.0/24。"
    u"三个圆圈标出区域：R1和R2在area 2，R2和R3在area 1，R3和R4在area 0，area 2与area 0之间隔着area 1。";

// Form51: the stub and NSSA areas of the multi-area lab again, with R4's f0/0 carrying
// a second, secondary network to a RIP router behind a switch. Each link is labelled at
// one end with the port and the third octet of its network.
Scene form51Image1()
{
    Scene s({576, 543}, Backdrop::White);
    s.labels = serif(11);
    const double y = 280, w = 44;
    const double x[] = {50, 146, 246, 356, 480}; // R1 R2 R3 R4 SW1
    router(s, "r1", {x[0], y}, w);
    router(s, "r2", {x[1], y}, w);
    router(s, "r3", {x[2], y}, w);
    router(s, "r4", {x[3], y}, w);
    s.device("sw1", WorkgroupSwitch, {x[4], y}).sized(56).tinted(Tint::Blue).named("SW1");
    const double y5 = 160, y6 = 400;
    router(s, "r5", {x[4], y5}, w);
    router(s, "r6", {x[4], y6}, w);

    const QString row[3] = {"f1/0\n2.0", "f0/0\n3.0", "f1/0\n4.0"};
    Gap gaps[3];
    for (int i = 0; i < 3; ++i)
        gaps[i] = gapBetween(x[i], x[i + 1], w, row[i], {}, s.labels);
    for (int i = 0; i < 3; ++i)
        s.link(QStringLiteral("r%1").arg(i + 1), QStringLiteral("r%1").arg(i + 2))
            .port(QStringLiteral("r%1").arg(i + 1), row[i], Place::Above);

    // Areas 1 and 0 around the row; area 2 reaches up to take in R5 and stops short of R6.
    const double inset = 4, ry = 92;
    const double a1Left = x[0] - w / 2 - 16;
    s.area(AreaShape::Ellipse, {a1Left, y - ry, gaps[1].to - inset - a1Left, 2 * ry});
    s.area(AreaShape::Ellipse, {gaps[0].from + inset, y - ry, gaps[2].to - gaps[0].from - 2 * inset, 2 * ry});
    // Its left end lies in the gap of the R2-R3 link, clear of R2's label, and it is as
    // wide as the two other areas together are to the left, so the drawing stays centred.
    const double cy = 220, ry2 = 155, left = gaps[1].from + inset, right = 576 - a1Left;
    const double cx = (left + right) / 2;
    s.area(AreaShape::Ellipse, {left, cy - ry2, right - left, 2 * ry2});
    // RIP: R6 alone, with its two port labels.
    s.area(AreaShape::Ellipse, {x[4] - 70, y6 - 62, 138, 124});

    s.link("r4", "sw1")
        .port("r4", "f0/0", Place::Above)
        .note("OSPF\n5.0", Place::Above, 0.58)
        .note("7.0\nRIP", Place::Below, 0.58);
    s.link("sw1", "r5").port("r5", "f1/0\n5.0", Place::Right);
    s.link("sw1", "r6").port("r6", "f1/0\n7.0", Place::Right);

    laptop(s, "pc1", {x[0], 446});
    s.link("r1", "pc1").port("r1", "f0/0\n1.0", Place::Right);
    s.caption("pc1", "PC1\nIP：192.168.1.2/24", Place::Below, {20, 0});
    laptop(s, "pc2", {x[4], 46});
    s.link("r5", "pc2").port("r5", "f0/0\n6.0", Place::Right);
    s.caption("pc2", "PC2\n192.168.6.2/24", Place::Left);
    laptop(s, "pc3", {x[4], 496});
    s.link("r6", "pc3").port("r6", "f0/0\n8.0", Place::Right);
    s.caption("pc3", "PC3\n192.168.8.2/24", Place::Left);

    s.text("完全末梢\narea 1", {x[0] + 40, y - 52}, Place::Centre);
    s.text("area 0", {x[2] - 8, y + 64}, Place::Centre);
    s.text("area 2\nnssa", {cx - 40, cy - 90}, Place::Centre);
    s.text("RIP", {x[4] - 44, y6}, Place::Centre);
    s.mark({288, 4});
    s.mark({288, 539});
    return s;
}

constexpr QStringView form51Image1Description =
    u"拓扑图：OSPF辅助地址实验，六台路由器和一台交换机SW1。"
    u"R1到R4在中间从左到右排成一行，网段只标出第三段，如2.0即192.168.2.0：R1的f1/0接R2（2.0），R2的f0/0接R3（3.0），R3的f1/0接R4（4.0）。"
    u"R4的f0/0接右边的交换机SW1，这条链路上同时有OSPF网段5.0和RIP网段7.0；SW1向上接R5的f1/0（5.0），向下接R6的f1/0（7.0）。"
    u"椭圆标出区域：R1和R2在area 1（完全末梢），R2和R3在area 0，R3、R4、SW1和R5在area 2（nssa），R6单独在RIP路由域。"
    u"R1的f0/0（1.0）向下接笔记本PC1（IP：192.168.1.2/24），R5的f0/0（6.0）向上接笔记本PC2（192.168.6.2/24），R6的f0/0（8.0）向下接笔记本PC3（192.168.8.2/24）。";

// Form53: RIP, area 0 and area 1 along a row of four routers, R2 and R3 summarising the
// loopback networks of R1 and R4. The full port addresses are too long for the links, so
// each router carries its ports above it; the ellipses are centred on that row of texts,
// where they are widest, so that their ends pass between them, and the loopback lists
// stand under R1 and R4 below the ellipses.
Scene form53Image1()
{
    Scene s({547, 228}, Backdrop::White);
    s.labels = serif(11);
    const QString captions[4] = {"F0/0\n192.168.1.1/24", "F0/0 192.168.1.2/24\nF0/1 192.168.2.1/24",
                                 "F0/1 192.168.2.2/24\nF0/0 192.168.3.1/24", "F0/0\n192.168.3.2/24"};
    const QString loopbacks[2] = {"loopback\n200.0.63.0/24\n200.0.64.0/24\n200.0.65.0/24\n200.0.66.0/24",
                                  "loopback\n172.16.1.0/24\n172.16.2.0/24\n172.16.3.0/24\n172.16.4.0/24"};
    const double w = 44, ry = 66, margin = 10, inset = 24;
    const double captionHeight = textRect(captions[1], {}, Place::Centre, s.labels).height();
    const QSizeF list = textRect(loopbacks[0], {}, Place::Centre, s.labels).size();
    const double routerHeight = deviceSize(Router, w).height();

    // The captions side by side with equal gaps, the outer ones set in from the outer ends
    // far enough for R1 and R4 to lie inside their ellipses.
    double widths = 0;
    for (const QString &c : captions)
        widths += widthOf(c, s.labels);
    const double gap = (547 - 2 * inset - widths) / 3;
    double x[4], gapMiddle[3], left = inset;
    for (int i = 0; i < 4; ++i) {
        const double cw = widthOf(captions[i], s.labels);
        x[i] = left + cw / 2;
        left += cw + gap;
        if (i < 3)
            gapMiddle[i] = left - gap / 2;
    }

    // RIP spans R1 and R2, area 0 R2 and R3, area 1 R3 and R4; in the middle gap the ends of
    // RIP and area 1 pass each other, each near the far side of it.
    const double reach = gap / 2 - minClearance - 1;
    const QRectF spans[3] = {{margin, 0, gapMiddle[1] + reach - margin, 0},
                             {gapMiddle[0], 0, gapMiddle[2] - gapMiddle[0], 0},
                             {gapMiddle[1] - reach, 0, 547 - margin - (gapMiddle[1] - reach), 0}};
    // The loopback lists start under the outline of the outer areas, at their lowest over
    // the list; the whole drawing, from the top of the ellipses to the foot of the lists,
    // is centred.
    const auto below = [&](const QRectF &span, double at) { // the outline's depth under the centre
        const double rx = span.width() / 2, cx = span.center().x();
        double lowest = 0;
        for (double px = at - list.width() / 2; px <= at + list.width() / 2; px += 1)
            lowest = std::max(lowest, ry * std::sqrt(std::max(0.0, 1 - std::pow((px - cx) / rx, 2))));
        return lowest;
    };
    const double listTop = below(spans[0], x[0]) + minClearance;
    const double cy = (228 - listTop - list.height() + ry) / 2;
    const double y = cy + captionHeight / 2 + minClearance + routerHeight / 2;
    for (const QRectF &span : spans)
        s.area(AreaShape::Ellipse, {span.left(), cy - ry, span.width(), 2 * ry});

    for (int i = 0; i < 4; ++i) {
        const QString id = QStringLiteral("r%1").arg(i + 1);
        router(s, id, {x[i], y}, w);
        s.caption(id, captions[i], Place::Above);
    }
    for (int i = 0; i < 3; ++i)
        s.link(QStringLiteral("r%1").arg(i + 1), QStringLiteral("r%1").arg(i + 2));
    s.text(loopbacks[0], {x[0], cy + listTop}, Place::Below);
    s.text(loopbacks[1], {x[3], cy + listTop}, Place::Below);

    // The names above the captions; area 0's where the ends of the two others part.
    const double names = cy - 52;
    s.text("RIP", {x[0] + 46, names}, Place::Centre);
    s.text("area 0", {gapMiddle[1], names}, Place::Centre);
    s.text("area 1", {x[3] - 46, names}, Place::Centre);
    s.mark({273.5, 4});
    s.mark({273.5, 224});
    return s;
}

constexpr QStringView form53Image1Description =
    u"拓扑图：OSPF地址汇总实验，四台路由器R1到R4从左到右排成一行。"
    u"R1的F0/0（192.168.1.1/24）接R2的F0/0（192.168.1.2/24），R2的F0/1（192.168.2.1/24）接R3的F0/1（192.168.2.2/24），R3的F0/0（192.168.3.1/24）接R4的F0/0（192.168.3.2/24）。"
    u"三个椭圆标出路由域：R1和R2在RIP，R2和R3在area 0，R3和R4在area 1。"
    u"R1下方列出它的环回口网段200.0.63.0/24、200.0.64.0/24、200.0.65.0/24和200.0.66.0/24，R4下方列出172.16.1.0/24到172.16.4.0/24，图中没有PC。";

} // namespace

std::vector<Artwork> labOspfArtwork()
{
    return {
        fromScene(QStringLiteral("Form47/Image1.jpg"), form47Image1, form47Image1Description),
        withAreas(QStringLiteral("Form55/Image1.jpg"), form55Image1, {{"r1", "r2"}, {"r2", "r3"}, {"r3", "r4"}},
                  form55Image1Description),
        withAreas(QStringLiteral("Form49/Image1.jpg"), form49Image1,
                  {{"r1", "r2"}, {"r2", "r3"}, {"r3", "r4"}, {"r4", "r5"}}, form49Image1Description),
        withAreas(QStringLiteral("Form51/Image1.jpg"), form51Image1,
                  {{"r1", "r2"}, {"r2", "r3"}, {"r3", "r4", "sw1", "r5"}, {"r6"}}, form51Image1Description),
        withAreas(QStringLiteral("Form53/Image1.jpg"), form53Image1, {{"r1", "r2"}, {"r2", "r3"}, {"r3", "r4"}},
                  form53Image1Description),
    };
}

} // namespace labguide::artwork::scenes
