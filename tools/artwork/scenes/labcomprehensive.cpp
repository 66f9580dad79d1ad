// Pictures of the lab series: the three comprehensive labs. A campus core of two
// layer-3 switches with two access switches below them, and the headquarters router
// with its two branches in their OSPF areas; the third lab draws both together.
#include "scenes/scenes.h"

#include <QPainterPath>

namespace labguide::artwork::scenes {
namespace {

using enum DeviceKind;

// Watery areas softened towards white and a pale blue drawing grid around them, under a
// scene drawn on white. The softer water and the sparse grid keep the large pictures of
// these labs within the JPEG size of the program's pictures; the scene's own backdrop
// and area fills are not drawn. The lines and texts of the scene are laid over the paper
// by multiplication, so their anti-aliased edges blend into it; device bodies, channel
// ellipses and framed notes are laid over it as drawn.
QImage paper(const QPainter &on, const Scene &scene, bool grid, int whiten)
{
    QImage image = canvasFor(on, scene.size);
    image.fill(grid ? QColor(0xfa, 0xfc, 0xff) : QColor(Qt::white));
    QPainter p(&image);
    if (grid) {
        p.setPen(QPen(QColor(0xe2, 0xeb, 0xf7), 1));
        constexpr int step = 24;
        for (int x = step; x < scene.size.width(); x += step)
            p.drawLine(x, 0, x, scene.size.height());
        for (int y = step; y < scene.size.height(); y += step)
            p.drawLine(0, y, scene.size.width(), y);
    }
    p.setRenderHint(QPainter::Antialiasing);
    for (const Area &area : scene.areas) {
        QImage water = wateryTexture(area.rect.size().toSize() + QSize(2, 2), 7);
        QPainter(&water).fillRect(water.rect(), QColor(255, 255, 255, whiten));
        QBrush brush(water);
        brush.setTransform(QTransform::fromTranslate(area.rect.left(), area.rect.top()));
        p.setBrush(brush);
        p.setPen(Qt::NoPen);
        p.drawEllipse(area.rect);
    }
    return image;
}

Artwork onPaper(const QString &path, Scene (*build)(), bool grid, int whiten, QStringView description)
{
    const QSize size = build().size;
    return {path, size, [build, grid, whiten](QPainter &p) {
                const Scene scene = build();
                Scene bare = scene;
                bare.areas.clear();
                bare.backdrop = Backdrop::White;
                // Drawn at the pixel density of the painter, so that a larger copy is as sharp.
                QImage ink = canvasFor(p, scene.size);
                {
                    QPainter q(&ink);
                    renderScene(q, bare);
                }
                QPainterPath solid;
                solid.setFillRule(Qt::WindingFill);
                for (const Device &device : scene.devices)
                    solid.addPath(deviceShape(device.kind, deviceBox(device)));
                for (const Bundle &bundle : scene.bundles)
                    solid.addEllipse(bundle.rect.adjusted(-1, -1, 1, 1));
                for (const Text &text : scene.texts)
                    if (text.of.isEmpty() && text.style.frame == TextStyle::Box)
                        solid.addRect(textRect(text.text, text.at, text.place, text.style).adjusted(-5, -3, 5, 3));

                QImage image = paper(p, scene, grid, whiten);
                QPainter q(&image);
                q.setCompositionMode(QPainter::CompositionMode_Multiply);
                q.drawImage(0, 0, ink);
                q.setCompositionMode(QPainter::CompositionMode_SourceOver);
                q.setClipPath(solid);
                q.drawImage(0, 0, ink);
                q.end();
                p.drawImage(0, 0, image);
            },
            description.toString()};
}

// The second and third pictures show no connection marks: their devices are many, and
// the marks would crowd them.
void withoutMarks(Scene &s)
{
    for (Device &device : s.devices)
        device.marks = false;
}

Device &coreSwitch(Scene &s, const QString &id, QPointF at)
{
    return s.device(id, SwitchCube, at).sized(58).tinted(Tint::Blue).marked();
}

Device &accessSwitch(Scene &s, const QString &id, QPointF at, double width = 74)
{
    return s.device(id, WorkgroupSwitch, at).sized(width).tinted(Tint::Blue).marked();
}

Device &laptop(Scene &s, const QString &id, QPointF at)
{
    return s.device(id, Laptop, at).sized(50).marked();
}

Device &router(Scene &s, const QString &id, QPointF at)
{
    return s.device(id, Router, at).sized(58).marked();
}

Device &layer3(Scene &s, const QString &id, QPointF at)
{
    return s.device(id, Layer3Switch, at).sized(62).marked();
}

// The routed part of the second and third labs: the headquarters router BJ-R-1 in the
// middle, the ISP's laptop above it, the branches GZ-R-1 and SH-R-1 left and right over
// serial links in their areas, and the core switch pair below it in area 0. Every link
// end carries its port and its host part on the link's network (".10" on
// 192.168.128.8/30 is 192.168.128.10), the networks written beside the links.
struct Headquarters {
    double y;
    QRectF area1, area2, area0;
    double laptopY, branchLaptopY, coreY, spread;
    double plateAt; // where the networks of the core links stand, as a fraction of the links
    bool campus;    // access switches hang below the core pair
    QString vlans1, vlans2; // the core switches' VLAN addresses
    bool namedRouter = true; // BJ-R-1's name beside it (else the caller points at it)
};

void drawHeadquarters(Scene &s, const Headquarters &h, double centre)
{
    s.area(AreaShape::Ellipse, h.area1, AreaFill::Watery).around({"gz"});
    s.area(AreaShape::Ellipse, h.area2, AreaFill::Watery).around({"sh"});
    s.area(AreaShape::Ellipse, h.area0, AreaFill::Watery).around({"rs1", "rs2"});

    const double gzX = h.area1.center().x(), shX = h.area2.center().x();
    Device &bj = router(s, "bj", {centre, h.y});
    if (h.namedRouter)
        bj.named("BJ-R-1", Place::Below, {0, 44}); // between its links down to the core pair
    // How far from the router's centre the texts beside it keep clear of its marks.
    const double clear = markedBox(bj).width() / 2 + 2 * minClearance;
    router(s, "gz", {gzX, h.y}).named("GZ-R-1", Place::Above);
    router(s, "sh", {shX, h.y}).named("SH-R-1", Place::Above);

    laptop(s, "isp", {centre, h.laptopY}).named("ISP", Place::Left);
    s.caption("isp", "192.168.128.18", Place::Right);
    s.link("bj", "isp").port("bj", "f3/0 .17", Place::Left).note("192.168.128.16/30", Place::Left, 0.7);

    s.link("bj", "gz", LinkStyle::Serial).port("bj", "s2/0 .10", Place::Above).port("gz", "s1/0 .9", Place::Above);
    s.link("bj", "sh", LinkStyle::Serial).port("bj", "s2/1 .14", Place::Above).port("sh", "s1/0 .13", Place::Above);
    // The serial networks under the zig-zags, which fill the middle of the links.
    s.text("192.168.128.8/30", {(h.area1.right() + minClearance + centre - clear) / 2, h.y + 40}, Place::Below);
    s.text("192.168.128.12/30", {(h.area2.left() - minClearance + centre + clear) / 2, h.y + 40}, Place::Below);

    laptop(s, "gzpc", {gzX, h.branchLaptopY});
    laptop(s, "shpc", {shX, h.branchLaptopY});
    s.link("gz", "gzpc").port("gz", "f0/0 .1", Place::Right);
    s.link("sh", "shpc").port("sh", "f0/0 .1", Place::Left);
    s.caption("gzpc", "192.168.129.0/24", Place::Below);
    s.caption("shpc", "192.168.130.0/24", Place::Below);

    // The core pair in area 0. The networks of the two links stand on white plates across
    // their lines, where the disc leaves no room beside them.
    const TextStyle plate = framed(s.labels, TextStyle::Box);
    // The switches' names under them, or, where uplinks leave them downwards, above them
    // on the outer side.
    const Place namePlace = h.campus ? Place::Above : Place::Below;
    const QPointF outwards(h.campus ? -26 : 0, 0);
    layer3(s, "rs1", {centre - h.spread, h.coreY}).named("BJ-RS-1", namePlace, outwards);
    layer3(s, "rs2", {centre + h.spread, h.coreY}).named("BJ-RS-2", namePlace, -outwards);
    s.link("bj", "rs1").port("bj", "f0/0 .2", Place::Left).port("rs1", "f0/0 .1", Place::Right);
    s.link("bj", "rs2").port("bj", "f1/0 .6", Place::Right).port("rs2", "f0/0 .5", Place::Left);
    const double t = h.plateAt;
    s.text("192.168.128.0/30", {centre - t * h.spread, h.y + t * (h.coreY - h.y)}, Place::Centre, plate);
    s.text("192.168.128.4/30", {centre + t * h.spread, h.y + t * (h.coreY - h.y)}, Place::Centre, plate);

    // The two links between the switches, gathered into one channel.
    s.link("rs1", "rs2").leaving({0, -4}).arriving({0, -4}).port("rs1", "f0/1", Place::Above).port("rs2", "f0/1", Place::Above);
    s.link("rs1", "rs2").leaving({0, 8}).arriving({0, 8}).port("rs1", "f0/2", Place::Below).port("rs2", "f0/2", Place::Below);
    s.bundle({centre - 9, h.coreY - 12, 18, 28}, h.campus ? AreaFill::Green : AreaFill::White);
    s.caption("rs1", h.vlans1, Place::Left);
    s.caption("rs2", h.vlans2, Place::Right);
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

    // The two core links, one above the other, leaving the cubes' facing sides.
    s.link("sw31", "sw32").leaving({20, -6}).arriving({-20, -6}).port("sw31", "f0/1", Place::Above).port("sw32", "f0/1", Place::Above);
    s.link("sw31", "sw32").leaving({20, 10}).arriving({-20, 10}).port("sw31", "f0/2", Place::Below).port("sw32", "f0/2", Place::Below);
    // The VLAN interfaces of the core switches: VLAN n has n0.0.0.1 on 3-SW1 and n0.0.0.2 on
    // 3-SW2; the PCs' gateway is the HSRP address n0.0.0.100, under each PC.
    s.caption("sw31", "vlan 2-5：20/30/40/50.0.0.1", Place::Above, {0, -4});
    s.caption("sw32", "vlan 2-5：20/30/40/50.0.0.2", Place::Above, {0, -4});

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
        {"pc2", "sw21", "f0/2", "vlan2\n20.0.0.0/8\n网关 20.0.0.100", 66, Place::Left},
        {"pc3", "sw21", "f0/3", "vlan3\n30.0.0.0/8\n网关 30.0.0.100", 196, Place::Right},
        {"pc4", "sw22", "f0/4", "vlan4\n40.0.0.0/8\n网关 40.0.0.100", 329, Place::Left},
        {"pc5", "sw22", "f0/5", "vlan5\n50.0.0.0/8\n网关 50.0.0.100", 459, Place::Right},
    };
    for (const Host &h : hosts) {
        const QString id = QString::fromLatin1(h.id);
        laptop(s, id, {h.x, bottom});
        s.link(QString::fromLatin1(h.sw), id).port(QString::fromLatin1(h.sw), QString::fromLatin1(h.port), h.side);
        s.caption(id, QString::fromUtf8(h.caption));
    }
    return s;
}

constexpr QStringView form68Image1Description =
    u"拓扑图：综合实验一的园区网，四台交换机和四台笔记本电脑。"
    u"上方两台三层交换机3-SW1（左）和3-SW2（右）由f0/1接f0/1、f0/2接f0/2两条平行链路相连。"
    u"下方两台接入交换机2-SW1（左）和2-SW2（右）：3-SW1的f0/11竖直向下接2-SW1的f0/11，3-SW2的f0/11接2-SW2的f0/11；两条交叉的斜线把3-SW1的f0/12接到2-SW2的f0/12，3-SW2的f0/12接到2-SW1的f0/12。"
    u"3-SW1上vlan 2到vlan 5的地址为20.0.0.1、30.0.0.1、40.0.0.1、50.0.0.1，3-SW2上为20.0.0.2到50.0.0.2。"
    u"2-SW1的f0/2和f0/3接vlan2（20.0.0.0/8）和vlan3（30.0.0.0/8）的笔记本，2-SW2的f0/4和f0/5接vlan4（40.0.0.0/8）和vlan5（50.0.0.0/8）的笔记本；各笔记本的网关是HSRP的虚拟地址20.0.0.100到50.0.0.100。"
    u"底色是淡蓝色网格，每台设备四周有蓝色小叉标出连接点。";

// Form70: the second lab. The headquarters router joins the two branches over PPP and
// the core switch pair in area 0, and reaches the ISP through its f3/0.
Scene form70Image1()
{
    Scene s({619, 492}, Backdrop::White);
    const double centre = 309.5;
    drawHeadquarters(s, {.y = 150, .area1 = {12, 70, 136, 350}, .area2 = {471, 70, 136, 350},
                         .area0 = {154.5, 202, 310, 286}, .laptopY = 36, .branchLaptopY = 286, .coreY = 392,
                         .spread = 100, .plateAt = 0.72, .campus = false,
                         .vlans1 = "vlan 2-5：\n20/30/40/50.0.0.1", .vlans2 = "vlan 2-5：\n20/30/40/50.0.0.2"}, centre);
    s.text("AREA1", {80, 84}, Place::Below);
    s.text("AREA2", {539, 84}, Place::Below);
    s.text("AREA0", {centre, 468}, Place::Centre);
    s.text("注：端口后的 .n 是它在所连网段中的主机号", {10, 488}, Place::AboveRight);
    withoutMarks(s);
    return s;
}

constexpr QStringView form70Image1Description =
    u"拓扑图：综合实验二，中间的总部路由器BJ-R-1连接两个分部和两台三层交换机。每个端口旁标出它在所连网段中的主机号，如s2/0 .10即192.168.128.10。"
    u"BJ-R-1的f3/0（.17）向上接ISP的笔记本192.168.128.18，网段192.168.128.16/30；s2/0（.10）经串行线（192.168.128.8/30）接左边GZ-R-1的s1/0（.9），s2/1（.14）经串行线（192.168.128.12/30）接右边SH-R-1的s1/0（.13）。"
    u"GZ-R-1在椭圆AREA1中，SH-R-1在椭圆AREA2中，它们的f0/0（.1）各向下接一台笔记本，网段分别为192.168.129.0/24和192.168.130.0/24。"
    u"下方的大圆AREA0里，BJ-R-1的f0/0（.2）接三层交换机BJ-RS-1的f0/0（.1），网段192.168.128.0/30；f1/0（.6）接BJ-RS-2的f0/0（.5），网段192.168.128.4/30。"
    u"两台三层交换机之间f0/1接f0/1、f0/2接f0/2，由一个白色小椭圆圈在一起；BJ-RS-1上vlan 2到5的地址为20.0.0.1到50.0.0.1，BJ-RS-2上为20.0.0.2到50.0.0.2。";

// Form72: the third lab, the second lab's routing part above the first lab's campus, the
// routers named as the commands name them. The page lays its button over the picture's
// lower right corner, which stays empty. Its many symbols are drawn smaller and its labels
// at the smallest size, so that the picture stays within the JPEG size of the program's
// pictures.
Scene form72Image1()
{
    Scene s({657, 705}, Backdrop::White);
    s.labels = sans(minLabelPx);
    const double centre = 328.5, spread = 92, top = 36, accessY = top + 470;
    drawHeadquarters(s, {.y = top + 96, .area1 = {12, top + 28, 136, 280}, .area2 = {509, top + 28, 136, 280},
                         .area0 = {168.5, top + 146, 320, 300}, .laptopY = top + 14, .branchLaptopY = top + 216,
                         .coreY = top + 332, .spread = spread, .plateAt = 0.62, .campus = true,
                         .vlans1 = "vlan V：192.168.V.1", .vlans2 = "vlan V：192.168.V.2", .namedRouter = false},
                     centre);
    s.text("AREA1", {80, top + 40}, Place::Below);
    s.text("AREA2", {577, top + 40}, Place::Below);
    s.text("AREA0", {centre, top + 206}, Place::Centre);

    // The router's name at the upper right, pointing at it.
    s.device("name", Anchor, {420, top + 56});
    s.text("BJ-R-1", {420, top + 56}, Place::AboveRight);
    s.link("name", "bj", LinkStyle::Arrow);

    // The campus under the core pair, cabled as in the first lab. The lines to the hosts
    // leave BJ-S-1 from points along its front, so that each port label has room beside
    // its own line.
    // The access switches keep their full size, for their names on their fronts.
    accessSwitch(s, "s1", {centre - spread, accessY}, 84).named("BJ-S-1");
    accessSwitch(s, "s2", {centre + spread, accessY}, 84).named("BJ-S-2");
    // The straight uplinks from the outer parts of the bodies, the crossing ones from the
    // inner parts, so that the lines part where they leave.
    s.link("rs1", "s1").leaving({-10, 6}).arriving({-10, 0}).port("rs1", "f0/11", Place::Left).port("s1", "f0/11", Place::Left);
    s.link("rs2", "s2").leaving({10, 6}).arriving({10, 0}).port("rs2", "f0/11", Place::Right).port("s2", "f0/11", Place::Right);
    s.link("rs1", "s2").leaving({12, 6}).arriving({-22, 0}).port("rs1", "f0/12", Place::Above).port("s2", "f0/12", Place::Below);
    s.link("rs2", "s1").leaving({-12, 6}).arriving({22, 0}).port("rs2", "f0/12", Place::Above).port("s1", "f0/12", Place::Below);

    struct Host {
        const char *id, *port, *caption;
        double x, leave;
        Place side;
    };
    const Host hosts[] = {
        {"pc2", "f0/2", "vlan2\n192.168.2.0/24", 72, -30, Place::Left},
        {"pc3", "f0/3", "vlan3\n192.168.3.0/24", 172, -10, Place::Right},
        {"pc4", "f0/4", "vlan4\n192.168.4.0/24", 272, 10, Place::Right},
        {"pc5", "f0/5", "vlan5\n192.168.5.0/24", 372, 30, Place::Right},
    };
    for (const Host &h : hosts) {
        const QString id = QString::fromLatin1(h.id);
        laptop(s, id, {h.x, accessY + 112});
        s.link("s1", id).leaving({h.leave, 4}).port("s1", QString::fromLatin1(h.port), h.side);
        s.caption(id, QString::fromUtf8(h.caption));
    }
    s.device("server", TowerServer, {500, accessY + 102}).sized(30);
    s.link("s2", "server").port("s2", "f0/1", Place::Right);
    s.caption("server", "vlan127\n192.168.127.0/24");
    s.text("注：端口后的 .n 是它在所连网段中的主机号；\nV 为vlan号，各vlan的网关（HSRP）为192.168.V.100", {10, 700}, Place::AboveRight);
    withoutMarks(s);
    for (Device &device : s.devices)
        if (device.id != QLatin1String("s1") && device.id != QLatin1String("s2"))
            device.width *= 0.72;
    return s;
}

constexpr QStringView form72Image1Description =
    u"拓扑图：综合实验三，上半部是总部和两个分部的路由，下半部是园区网。每个端口旁标出它在所连网段中的主机号，如s2/0 .10即192.168.128.10。"
    u"中间的路由器BJ-R-1（右上方的标签用箭头指着它）的f3/0（.17）向上接ISP的笔记本192.168.128.18（192.168.128.16/30），s2/0（.10）经串行线（192.168.128.8/30）接椭圆AREA1中GZ-R-1的s1/0（.9），s2/1（.14）经串行线（192.168.128.12/30）接椭圆AREA2中SH-R-1的s1/0（.13）；两台分部路由器的f0/0（.1）各向下接一台笔记本，网段为192.168.129.0/24和192.168.130.0/24。"
    u"大圆AREA0里，BJ-R-1的f0/0（.2）接三层交换机BJ-RS-1的f0/0（.1，192.168.128.0/30），f1/0（.6）接BJ-RS-2的f0/0（.5，192.168.128.4/30）；两台三层交换机之间f0/1接f0/1、f0/2接f0/2，由一个绿色小椭圆圈在一起。"
    u"BJ-RS-1上vlan V的地址为192.168.V.1，BJ-RS-2上为192.168.V.2，各vlan的网关（HSRP）为192.168.V.100。"
    u"下方的接入交换机BJ-S-1和BJ-S-2与三层交换机相连：f0/11竖直接f0/11，f0/12交叉接到对面一台。"
    u"BJ-S-1的f0/2到f0/5接四台笔记本，分别在vlan2到vlan5（192.168.2.0/24到192.168.5.0/24）；BJ-S-2的f0/1接一台服务器，在vlan127（192.168.127.0/24）。";

} // namespace

std::vector<Artwork> labComprehensiveArtwork()
{
    Artwork form72 = onPaper(QStringLiteral("Form72/Image1.jpg"), form72Image1, false, 150, form72Image1Description);
    form72.overlays = {{576, 672, 81, 33}}; // the page's button "配置命令"
    // Its many labels and plates do not fit the program's largest JPEG at quality 90; 85
    // is the highest that does.
    form72.quality = 85;
    return {
        fromScene(QStringLiteral("Form68/Image1.jpg"), form68Image1, form68Image1Description),
        onPaper(QStringLiteral("Form70/Image1.jpg"), form70Image1, true, 100, form70Image1Description),
        form72,
    };
}

} // namespace labguide::artwork::scenes
