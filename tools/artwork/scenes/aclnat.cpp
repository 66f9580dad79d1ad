// Pictures of the access lists and NAT pages.
#include "scenes/scenes.h"

#include <QFontMetricsF>

namespace labguide::artwork::scenes {
namespace {

using enum DeviceKind;

// Form17, left: the Cisco ACL lab. Two hosts (played by routers) reach the test server
// through the public router and the experiment router, which filters on its f0/0. On the
// close violet stripes every label is bold and haloed, so that it reads; each interface
// label stands at its own end of its link.
Scene form17Image1()
{
    Scene s({445, 501}, Backdrop::WavyStripes);
    s.labels = bold(haloed(sans(12)));
    const double mid = 222;
    s.device("pc1", Router, {84, 78}).tinted(Tint::Blue).named("PC1", Place::Above);
    s.device("pc2", Router, {360, 78}).tinted(Tint::Blue).named("PC2", Place::Above);
    s.device("public", Router, {mid, 206}).tinted(Tint::Blue);
    s.device("shiyan", Router, {mid, 334}).tinted(Tint::Blue);
    s.device("ceshi", Router, {mid, 454}).tinted(Tint::Blue);
    // The Chinese names a size larger: the Ming face's strokes need it on the stripes.
    const TextStyle names = bold(haloed(sans(13)));
    s.caption("public", "公共外部路由器", Place::Right, names, {4, 30});
    s.caption("shiyan", "实验路由器", Place::Right, names, {6, 0});
    s.caption("ceshi", "测试服务器", Place::Right, names, {6, 0});

    s.link("pc1", "public").port("pc1", "f0/0\n10.10.1.10/24", Place::Above).port("public", "f1/0\n10.10.1.1/24", Place::Below);
    s.link("pc2", "public").port("pc2", "f0/0\n10.10.2.10/24", Place::Above).port("public", "f2/0\n10.10.2.1/24", Place::Below);
    s.link("public", "shiyan")
        .port("public", "f0/0 192.168.1.10/24", Place::Left)
        .port("shiyan", "f0/0 192.168.1.1/24", Place::Left);
    s.link("shiyan", "ceshi")
        .port("shiyan", "f1/0 172.16.1.1/24", Place::Left)
        .port("ceshi", "f0/0 172.16.1.10/24", Place::Left);
    return s;
}

constexpr QStringView form17Image1Description =
    u"拓扑图：Cisco访问控制列表实验，五台路由器，其中PC1和PC2两台路由器扮演主机。"
    u"PC1（f0/0 10.10.1.10/24）接公共外部路由器的f1/0（10.10.1.1/24），PC2（f0/0 10.10.2.10/24）接它的f2/0（10.10.2.1/24）。"
    u"公共外部路由器的f0/0（192.168.1.10/24）接实验路由器的f0/0（192.168.1.1/24）。"
    u"实验路由器的f1/0（172.16.1.1/24）接测试服务器的f0/0（172.16.1.10/24）。";

// Form17, right: the Huawei ACL lab as the routers' front panels. Every panel is the
// same 2811 face; serial cables leave their plugs upwards, Ethernet cables downwards,
// so that no cable crosses a panel, a port name or another cable.
constexpr QSize form17Image2Size{578, 365};
constexpr double faceW = 180, faceH = 60;

const QColor facePrint(0x2b, 0x2f, 0x35);

struct FacePort {
    const char *name;
    bool serial;
    double u, v;       // socket centre, px from the panel's top-left corner
    Place label;       // where the port name stands beside its socket
};

const FacePort facePorts[] = {
    {"S0/0", true, 100, 12, Place::Left},
    {"S0/1", true, 156, 12, Place::Left},
    {"E0/0", false, 28, 47, Place::Above},
    {"E0/1", false, 62, 47, Place::Above},
    {"Aux", false, 93, 47, Place::Above},
    {"console", false, 134, 47, Place::Above},
};

const FacePort &facePort(const QString &name)
{
    for (const FacePort &port : facePorts)
        if (name == QLatin1String(port.name))
            return port;
    qFatal("no port %s on the router face", qPrintable(name));
}

QRectF socketBox(QPointF panel, const FacePort &port)
{
    const QSizeF size = port.serial ? QSizeF(18, 9) : QSizeF(10, 9);
    const QPointF c = panel + QPointF(port.u, port.v);
    return QRectF(c - QPointF(size.width() / 2, size.height() / 2), size);
}

// Where a cable leaves the plug of `port`: above the panel for a serial port, below it
// for an Ethernet port.
QPointF cableEnd(QPointF panel, const QString &name)
{
    const FacePort &port = facePort(name);
    return port.serial ? QPointF(panel.x() + port.u, panel.y() - 3) : QPointF(panel.x() + port.u, panel.y() + faceH + 3);
}

void drawFace(QPainter &p, QPointF at, const QStringList &plugged)
{
    const QRectF box(at, QSizeF(faceW, faceH));
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    drawRackChassis(p, box, QColor(0xdc, 0xde, 0xe1), QColor(0xa9, 0xad, 0xb2), QColor(0x5f, 0x63, 0x69), 8, 1.6);

    drawText(p, QStringLiteral("2811"), at + QPointF(12, 12), Place::Right, bold(sans(13, facePrint)));

    for (const FacePort &port : facePorts) {
        const QRectF r = socketBox(at, port);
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
            // The connector's shell over the socket and its boot towards the cable.
            const QRectF shell = r.adjusted(-1.5, -1.5, 1.5, 1.5);
            const double bw = shell.width() * 0.5;
            const QRectF boot = port.serial ? QRectF(shell.center().x() - bw / 2, box.top() - 3, bw, shell.top() - box.top() + 3.5)
                                            : QRectF(shell.center().x() - bw / 2, shell.bottom() - 0.5, bw, box.bottom() + 3 - shell.bottom() + 0.5);
            const QColor plug = palette::plugGrey;
            p.setPen(QPen(plug.darker(160), 0.8));
            p.setBrush(plug.darker(115));
            p.drawRect(boot);
            p.setBrush(plug);
            p.drawRoundedRect(shell, 1.2, 1.2);
        }
        const TextStyle names = sans(minLabelPx, facePrint);
        if (port.label == Place::Left)
            drawText(p, name, QPointF(r.left() - 3, r.center().y()), Place::Left, names);
        else
            drawText(p, name, QPointF(r.center().x(), r.top() - 2), Place::Above, names);
    }
    p.restore();
}

void drawCable(QPainter &p, const QList<QPointF> &points)
{
    drawLink(p, LinkStyle::Cable, QPolygonF(points));
}

void form17Image2(QPainter &p)
{
    const double W = form17Image2Size.width(), H = form17Image2Size.height();
    drawBackdrop(p, Backdrop::Cream, QRectF(0, 0, W, H));
    const TextStyle title = bold(sans(13));

    const QPointF a(12, 24), b(W - 12 - faceW, 24);
    const double cx = (W - faceW) / 2;
    const QPointF c(cx, 92), d(cx, 186), e(cx, 284);

    // Cables first: the plugs' boots are drawn over their ends.
    const double top = 12;                   // where the serial cables cross over
    const double left = cx - 11;             // where the Ethernet cables pass the column
    const QPointF aS = cableEnd(a, "S0/0"), bS = cableEnd(b, "S0/0");
    const QPointF cS0 = cableEnd(c, "S0/0"), cS1 = cableEnd(c, "S0/1");
    drawCable(p, {aS, {aS.x(), top}, {cS0.x(), top}, cS0});
    drawCable(p, {bS, {bS.x(), top}, {cS1.x(), top}, cS1});
    const QPointF cE = cableEnd(c, "E0/0"), dE0 = cableEnd(d, "E0/0"), dE1 = cableEnd(d, "E0/1"), eE = cableEnd(e, "E0/1");
    drawCable(p, {cE, {cE.x(), cE.y() + 5}, {left, cE.y() + 5}, {left, dE0.y() + 5}, {dE0.x(), dE0.y() + 5}, dE0});
    drawCable(p, {dE1, {dE1.x(), dE1.y() + 11}, {left - 6, dE1.y() + 11}, {left - 6, eE.y() + 6}, {eE.x(), eE.y() + 6}, eE});

    // Host A under Router A, Host B under Router B.
    const double hostW = 50, hostY = 196;
    const QSizeF hostSize = deviceSize(DesktopPc, hostW);
    const QRectF hostA(QPointF(96 - hostSize.width() / 2, hostY - hostSize.height() / 2), hostSize);
    const QRectF hostB(QPointF(W - 96 - hostSize.width() / 2, hostY - hostSize.height() / 2), hostSize);
    const QPointF aE = cableEnd(a, "E0/0"), bE = cableEnd(b, "E0/0");
    drawCable(p, {aE, {aE.x(), hostY}, {hostA.left() + 1, hostY}});
    drawCable(p, {bE, {bE.x(), hostY}, {hostB.left() + 1, hostY}});
    drawDevice(p, DesktopPc, hostA, Tint::Cyan);
    drawDevice(p, DesktopPc, hostB, Tint::Cyan);
    drawText(p, QStringLiteral("TFTP"), QPointF(hostA.center().x(), hostA.top() - 3), Place::Above, bold(sans(12, palette::olive)));
    drawText(p, QStringLiteral("Host A"), QPointF(hostA.center().x(), hostA.bottom() + 3), Place::Below, sans(12));
    drawText(p, QStringLiteral("192.168.3.2"), QPointF(hostA.center().x(), hostA.bottom() + 19), Place::Below, sans(12, palette::darkRed));
    drawText(p, QStringLiteral("Host B"), QPointF(hostB.center().x(), hostB.bottom() + 3), Place::Below, sans(12));
    drawText(p, QStringLiteral("192.168.5.2"), QPointF(hostB.center().x(), hostB.bottom() + 19), Place::Below, sans(12, palette::darkRed));

    // The routers, each captioned over its left end (Router B over its right end, clear
    // of the cable that rises from its serial port).
    drawFace(p, a, {"S0/0", "E0/0"});
    drawFace(p, b, {"S0/0", "E0/0"});
    drawFace(p, c, {"S0/0", "S0/1", "E0/0"});
    drawFace(p, d, {"E0/0", "E0/1"});
    drawFace(p, e, {"E0/1"});
    drawText(p, QStringLiteral("Router A"), a + QPointF(0, -3), Place::AboveRight, title);
    drawText(p, QStringLiteral("Router B"), b + QPointF(faceW, -3), Place::AboveLeft, title);
    drawText(p, QStringLiteral("Router C"), c + QPointF(0, -3), Place::AboveRight, title);
    drawText(p, QStringLiteral("Router D"), d + QPointF(0, -3), Place::AboveRight, title);
    drawText(p, QStringLiteral("Router E"), e + QPointF(0, -3), Place::AboveRight, title);
    // The names the commands give the routers, in the free corner at the lower right.
    drawText(p, QStringLiteral("命令中的名称："), QPointF(W - 170, 260), Place::BelowRight, bold(sans(12)));
    drawText(p, QStringLiteral("Router A = pc1\nRouter B = pc2\nRouter C = public\nRouter D = shiyan\nRouter E = ceshi"),
             QPointF(W - 170, 278), Place::BelowRight, sans(12));
}

constexpr QStringView form17Image2Description =
    u"实验设备的前面板：五台2811路由器Router A到Router E和两台主机，命令中它们依次名为pc1、pc2、public、shiyan和ceshi。"
    u"串口线把Router A的S0/0和Router B的S0/0分别接到Router C的S0/0和S0/1。"
    u"网线把Router C的E0/0接到Router D的E0/0，把Router D的E0/1接到Router E的E0/1。"
    u"Router A的E0/0接Host A（TFTP服务器，192.168.3.2），Router B的E0/0接Host B（192.168.5.2）。";

// Form77: the two NAT drawings on graph paper. Both are shown shrunk to 425 px height,
// so their labels are a size larger than usual to stay readable there.
Scene form77Image1()
{
    Scene s({564, 473}, Backdrop::White);
    s.shown = {492, 425}; // shrunk on the page
    s.labels = sans(14);
    s.text("思科 NAT 转换", {282, 14}, Place::Below, bold(sans(24, palette::red)));

    const double x = 143;
    s.device("r", Router, {x, 130}).sized(72).marked();
    s.caption("r", "ROUTER", Place::Above, bold(sans(14)));
    s.device("net", Cloud, {363, 130}).sized(150);
    s.text("Internet", {363, 134}, Place::Centre, bold(sans(16, palette::red)));
    s.link("r", "net", LinkStyle::DoubleArrow).note("外部接口", Place::Above, 0.5);

    s.device("host", DesktopPc, {483, 300}).sized(64).marked();
    s.link("net", "host").through({483, 130});
    s.caption("host", "外网IP", Place::Below, sans(14, palette::red));

    s.device("sw", WorkgroupSwitch, {x, 292}).sized(96).marked();
    s.link("r", "sw", LinkStyle::DoubleArrow).port("r", "F0/0", Place::Right).port("sw", "F0/0", Place::Right);

    s.device("pc1", DesktopPc, {x - 62, 400}).sized(60).marked();
    s.device("pc2", DesktopPc, {x + 62, 400}).sized(60).marked();
    s.link("sw", "pc1");
    s.link("sw", "pc2");
    s.caption("pc1", "PC1");
    s.caption("pc2", "PC2");
    return s;
}

constexpr QStringView form77Image1Description =
    u"拓扑图：思科NAT转换。路由器ROUTER的外部接口连到Internet，Internet另一侧是一台外网主机，标为外网IP。"
    u"ROUTER的F0/0接交换机的F0/0，交换机下接内网的PC1和PC2。";

Scene form77Image2()
{
    Scene s({538, 481}, Backdrop::White);
    s.shown = {489, 425}; // shrunk on the page
    s.labels = sans(14);
    const TextStyle red = sans(14, palette::red);
    s.text("华为 NAT 转换", {269, 14}, Place::Below, bold(sans(24, palette::red)));

    const double x = 200;
    s.device("ra", Router, {x, 130}).sized(72).marked();
    s.caption("ra", "RA", Place::Above, bold(sans(14)));
    s.device("out", Router, {456, 130}).sized(72).marked();
    s.caption("out", "外网路由器", Place::Above, bold(sans(14, palette::red)));
    s.link("ra", "out")
        .port("ra", "s0/0", Place::Above)
        .port("ra", "133.0.0.7", Place::Below, red)
        .port("out", "s0/0", Place::Above)
        .port("out", "133.0.0.8", Place::Below, red);

    // The switch stands high enough that the steep lines to the PCs leave it through its
    // bottom, clear of its connection marks, from points spread along its front so that
    // each port name has room beside its own line.
    s.device("sw", WorkgroupSwitch, {x, 240}).sized(96).marked().named("交换机", Place::Left);
    s.link("ra", "sw").port("ra", "e0/0", Place::Left).port("ra", "10.10.1.9", Place::Right, red);

    const double xs[] = {60, 180, 340, 470};
    const double leave[] = {-36, -12, 12, 36};
    const Place sides[] = {Place::Left, Place::Left, Place::Left, Place::Right};
    const char *names[] = {"PC1\n10.10.1.1", "PC2\n10.10.1.2", "PC3\n10.10.1.3", "PC4\n10.20.1.1"};
    for (int i = 0; i < 4; ++i) {
        const QString id = QStringLiteral("pc%1").arg(i + 1);
        s.device(id, DesktopPc, {xs[i], 404}).sized(56).marked();
        s.link("sw", id).leaving({leave[i], 8}).port("sw", QStringLiteral("e0/%1").arg(i + 1), sides[i], red);
        s.caption(id, QString::fromLatin1(names[i]));
    }
    return s;
}

constexpr QStringView form77Image2Description =
    u"拓扑图：华为NAT转换。路由器RA的s0/0（133.0.0.7）接外网路由器的s0/0（133.0.0.8）。"
    u"RA的e0/0（10.10.1.9）接一台交换机，交换机的e0/1到e0/4分别接PC1（10.10.1.1）、PC2（10.10.1.2）、PC3（10.10.1.3）和PC4（10.20.1.1）。";

} // namespace

std::vector<Artwork> aclAndNatArtwork()
{
    return {
        fromScene(QStringLiteral("Form17/Image1.jpg"), form17Image1, form17Image1Description),
        {QStringLiteral("Form17/Image2.jpg"), form17Image2Size, form17Image2, form17Image2Description.toString()},
        onGraphPaper(QStringLiteral("Form77/Image1.jpg"), form77Image1, form77Image1Description),
        onGraphPaper(QStringLiteral("Form77/Image2.jpg"), form77Image2, form77Image2Description),
    };
}

} // namespace labguide::artwork::scenes
