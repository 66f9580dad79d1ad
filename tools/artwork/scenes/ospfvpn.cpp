// Pictures of the OSPF and VPN pages.
#include "scenes/scenes.h"


namespace labguide::artwork::scenes {
namespace {

using enum DeviceKind;

// Form20, upper: three Quidway 2621 routers in a staircase, their Ethernet ports cabled in
// a chain, a host under each end router. The faces are drawn here rather than with the
// shared 2621 panel so that the Aux and console sockets stand far enough apart for their
// names to read as two words.
constexpr QSize form20Size{512, 399};
constexpr double face2621W = 232, face2621H = 72;

struct Port2621 {
    const char *name;
    bool serial;
    double u, v; // socket centre, px from the face's top-left corner
};

const Port2621 ports2621[] = {
    {"S0", true, 112, 18}, {"S1", true, 160, 18},
    {"E0", false, 90, 54}, {"E1", false, 120, 54}, {"Aux", false, 156, 54}, {"console", false, 198, 54},
};

QRectF socket2621(QPointF face, const Port2621 &port)
{
    const QSizeF size = port.serial ? QSizeF(20, 9) : QSizeF(11, 10);
    return QRectF(face + QPointF(port.u, port.v) - QPointF(size.width() / 2, size.height() / 2), size);
}

// Where the cable of an Ethernet port hangs from its plug, just under the face.
QPointF plug2621(QPointF face, const char *name)
{
    for (const Port2621 &port : ports2621)
        if (qstrcmp(port.name, name) == 0)
            return {face.x() + port.u, face.y() + face2621H + 3};
    qFatal("no port %s on the 2621 face", name);
}

void draw2621(QPainter &p, QPointF at, const QStringList &plugged)
{
    const QRectF box(at, QSizeF(face2621W, face2621H));
    const QColor print(0x2b, 0x2f, 0x35);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    drawRackChassis(p, box, QColor(0xd6, 0xd8, 0xdb), QColor(0xa2, 0xa7, 0xad), QColor(0x5f, 0x63, 0x69), 9, 1.6);

    drawText(p, QStringLiteral("2621"), at + QPointF(16, 24), Place::Right, bold(sans(16, print)));
    for (int i = 0; i < 3; ++i) {
        p.setBrush(i == 0 ? QColor(0x38, 0xd0, 0x5a) : QColor(0x9c, 0xa3, 0x8c));
        p.drawEllipse(at + QPointF(24 + i * 11, 56), 2.2, 2.2);
    }

    const TextStyle names = sans(minLabelPx, print);
    for (const Port2621 &port : ports2621) {
        const QRectF r = socket2621(at, port);
        p.setPen(QPen(QColor(0x3a, 0x3e, 0x44), 0.8));
        p.setBrush(QColor(0x1b, 0x1d, 0x21));
        if (port.serial) {
            const double cut = r.width() * 0.1;
            p.drawPolygon(QPolygonF({r.topLeft(), r.topRight(), QPointF(r.right() - cut, r.bottom()), QPointF(r.left() + cut, r.bottom())}));
        } else {
            const double nw = r.width() * 0.36, nh = r.height() * 0.22;
            p.drawPolygon(QPolygonF({r.topLeft(), r.topRight(), r.bottomRight(), QPointF(r.center().x() + nw / 2, r.bottom()),
                                     QPointF(r.center().x() + nw / 2, r.bottom() - nh), QPointF(r.center().x() - nw / 2, r.bottom() - nh),
                                     QPointF(r.center().x() - nw / 2, r.bottom()), r.bottomLeft()}));
        }
        const QString name = QString::fromLatin1(port.name);
        if (plugged.contains(name)) {
            // The connector's shell over the socket, its boot down to the cable.
            const QRectF shell = r.adjusted(-1.5, -1.5, 1.5, 1.5);
            const double bw = shell.width() * 0.5;
            const QRectF boot(shell.center().x() - bw / 2, shell.bottom() - 0.5, bw, box.bottom() + 3 - shell.bottom() + 0.5);
            const QColor plug = palette::plugCyan;
            p.setPen(QPen(plug.darker(160), 0.8));
            p.setBrush(plug.darker(115));
            p.drawRect(boot);
            p.setBrush(plug);
            p.drawRoundedRect(shell, 1.2, 1.2);
        }
        if (port.serial)
            drawText(p, name, QPointF(r.left() - 3, r.center().y()), Place::Left, names);
        else
            drawText(p, name, QPointF(r.center().x(), r.top() - 3), Place::Above, names);
    }
    p.restore();
}

void form20Image1(QPainter &p)
{
    const double W = form20Size.width(), H = form20Size.height();
    drawBackdrop(p, Backdrop::Cream, QRectF(0, 0, W, H));
    const TextStyle title = bold(sans(13));
    const QPointF a(14, 28), b(140, 126), c(266, 224);

    // Cables hang from the plugs and run to the next router's port or to a host.
    const QPointF aE0 = plug2621(a, "E0"), aE1 = plug2621(a, "E1"), bE0 = plug2621(b, "E0"), bE1 = plug2621(b, "E1");
    const QPointF cE0 = plug2621(c, "E0"), cE1 = plug2621(c, "E1");
    const double hostW = 52, hostY = 346;
    const QSizeF hostSize = deviceSize(DeviceKind::DesktopPc, hostW);
    const QRectF hostA(QPointF(150 - hostSize.width() / 2, hostY - hostSize.height() / 2), hostSize);
    const QRectF hostB(QPointF(cE1.x() + hostW * 0.13 - hostSize.width() / 2, hostY - hostSize.height() / 2), hostSize);
    drawLink(p, LinkStyle::Cable, QPolygonF({aE1, {aE1.x(), 214}, {bE0.x(), 214}, bE0}));
    drawLink(p, LinkStyle::Cable, QPolygonF({bE1, {bE1.x(), 312}, {cE0.x(), 312}, cE0}));
    drawLink(p, LinkStyle::Cable, QPolygonF({aE0, {aE0.x(), hostY}, {hostA.left() + 1, hostY}}));
    drawLink(p, LinkStyle::Cable, QPolygonF({cE1, {cE1.x(), hostB.top() + 1}}));

    drawDevice(p, DeviceKind::DesktopPc, hostA, Tint::Cyan);
    drawDevice(p, DeviceKind::DesktopPc, hostB, Tint::Cyan);
    drawText(p, QStringLiteral("TFTP"), QPointF(hostA.center().x(), hostA.top() - 3), Place::Above, bold(sans(12, palette::olive)));
    drawText(p, QStringLiteral("Host A"), QPointF(hostA.center().x(), hostA.bottom() + 3), Place::Below, sans(12));
    drawText(p, QStringLiteral("Host B"), QPointF(hostB.center().x(), hostB.bottom() + 3), Place::Below, sans(12));

    for (QPointF at : {a, b, c})
        draw2621(p, at, {QStringLiteral("E0"), QStringLiteral("E1")});
    drawText(p, QStringLiteral("Router A"), a + QPointF(face2621W / 2, -4), Place::Above, title);
    drawText(p, QStringLiteral("Router B"), b + QPointF(face2621W / 2, -4), Place::Above, title);
    drawText(p, QStringLiteral("Router C"), c + QPointF(face2621W / 2, -4), Place::Above, title);
}

constexpr QStringView form20Image1Description =
    u"实验设备的前面板：三台Quidway 2621路由器Router A、Router B、Router C自左上向右下排成阶梯，下方有两台主机Host A和Host B。"
    u"网线把Router A的E1接到Router B的E0，把Router B的E1接到Router C的E0。"
    u"Router A的E0接Host A，Host A上标着TFTP，是TFTP服务器；Router C的E1接Host B。";

// Form20, lower: three routers on one Ethernet switch, each with a loopback.
Scene form20Image2()
{
    Scene s({413, 214}, Backdrop::White);
    s.labels = sans(11);
    s.device("sw", WorkgroupSwitch, {206, 166}).sized(64);
    s.device("a", Router, {72, 144}).sized(72).tinted(Tint::Teal).named("RouterA");
    s.device("b", Router, {206, 44}).sized(72).tinted(Tint::Teal).named("RouterB");
    s.device("c", Router, {341, 144}).sized(72).tinted(Tint::Teal).named("RouterC");
    s.link("a", "sw");
    s.link("b", "sw").label("b", "Fa0/0 192.168.1.2/24", Place::Right, 16);
    s.link("c", "sw");
    s.text("Lo0 192.168.31.22/32", {206, 22}, Place::Above);
    s.text("Lo0 192.168.31.11/32", {72, 122}, Place::Above);
    s.text("Lo0 192.168.31.33/32", {341, 122}, Place::Above);
    // The Ethernet ports of the side routers: a label below, an arrow up to the router.
    s.text("Fa0/0 192.168.1.1/24", {72, 192}, Place::Below);
    s.text("Fa0/0 192.168.1.3/24", {341, 192}, Place::Below);
    s.device("pa", Anchor, {72, 190});
    s.device("pc", Anchor, {341, 190});
    s.link("pa", "a", LinkStyle::Arrow);
    s.link("pc", "c", LinkStyle::Arrow);
    return s;
}

constexpr QStringView form20Image2Description =
    u"拓扑图：三台路由器RouterA、RouterB、RouterC都接在同一台以太网交换机上。"
    u"各路由器Fa0/0的地址：RouterA为192.168.1.1/24，RouterB为192.168.1.2/24，RouterC为192.168.1.3/24。"
    u"各路由器的环回接口Lo0：RouterA为192.168.31.11/32，RouterB为192.168.31.22/32，RouterC为192.168.31.33/32。";

// Form29: two routers on a serial link, a laptop behind each. The routers are named as
// both command pages name them; their addresses differ between the Cisco and the Huawei
// page, so none is written. On the close violet stripes the labels are bold.
Scene form29Image1()
{
    Scene s({341, 263}, Backdrop::WavyStripes);
    s.labels = bold(haloed(sans(12)));
    s.device("a", Router, {70, 60}).sized(66).tinted(Tint::Blue).marked().named("路由A", Place::Above);
    s.device("b", Router, {271, 60}).sized(66).tinted(Tint::Blue).marked().named("路由B", Place::Above);
    s.device("pa", Laptop, {70, 200}).sized(62).tinted(Tint::Pale).marked();
    s.device("pb", Laptop, {271, 200}).sized(62).tinted(Tint::Pale).marked();
    s.link("a", "b").port("a", "s0/0", Place::Above).port("b", "s0/0", Place::Above);
    s.link("a", "pa").port("a", "f0/0", Place::Right);
    s.link("b", "pb").port("b", "f0/0", Place::Left);
    return s;
}

constexpr QStringView form29Image1Description =
    u"拓扑图：两台路由器路由A和路由B左右并排，用一条串行链路连接两边的s0/0接口，VPN建在这两台路由器之间。"
    u"每台路由器的f0/0接口向下各接一台笔记本电脑，代表两端的内部网络。";

} // namespace

std::vector<Artwork> ospfAndVpnArtwork()
{
    return {
        {QStringLiteral("Form20/Image1.jpg"), form20Size, form20Image1, form20Image1Description.toString()},
        fromScene(QStringLiteral("Form20/Image2.jpg"), form20Image2, form20Image2Description),
        fromScene(QStringLiteral("Form29/Image1.jpg"), form29Image1, form29Image1Description),
    };
}

} // namespace labguide::artwork::scenes
