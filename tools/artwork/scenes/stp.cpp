// Pictures of the spanning-tree, EtherChannel and layer-3 switching pages.
#include "scenes/scenes.h"

#include <QLinearGradient>

namespace labguide::artwork::scenes {
namespace {

using enum DeviceKind;

// Form24 draws its own S3026 faces: the shared panel letters its ports too small for a
// picture of this size, and here the lower switch needs its port names under the
// sockets so that the cables coming down from the upper switch cross none of them.
constexpr QSize form24Size{331, 217};
constexpr double faceWidth = 315;
constexpr double faceAspect = 0.21;

struct Face {
    QRectF box;
    bool namesAbove; // port names above the sockets (else below)
};

QRectF socketOf(const Face &face, int port) // port 1..8
{
    const double w = face.box.width(), h = face.box.height();
    const double u = 0.275 + (port - 1) * (0.63 / 7);
    const double v = face.namesAbove ? 0.66 : 0.34;
    const QSizeF size(w * 0.048, w * 0.044);
    const QPointF c(face.box.left() + u * w, face.box.top() + v * h);
    return QRectF(c - QPointF(size.width() / 2, size.height() / 2), size);
}

// The cyan connector over a used socket and its boot, on the cable's side.
QRectF plugShell(const QRectF &socket) { return socket.adjusted(-2, -2, 2, 2); }
constexpr double bootLength = 7;

QPointF cableEnd(const Face &face, int port)
{
    const QRectF shell = plugShell(socketOf(face, port));
    return face.namesAbove ? QPointF(shell.center().x(), shell.bottom() + bootLength)
                           : QPointF(shell.center().x(), shell.top() - bootLength);
}

void drawS3026(QPainter &p, const Face &face, const QList<int> &used)
{
    const QRectF box = face.box;
    const double w = box.width(), h = box.height();
    const QColor faceColour(0x2a, 0x6e, 0x72), low(0x17, 0x45, 0x49), rim(0x0c, 0x2b, 0x2e), print(0xe4, 0xf6, 0xf4);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);

    // Rack ears and the face between them.
    const QRectF front = drawRackChassis(p, box, faceColour, low, rim, w * 0.035, 1.6);

    // Model and status lights.
    const QRectF model(front.left() + 5, front.top() + 4, 58, h * 0.5);
    drawText(p, QStringLiteral("S3026"), model.center(), Place::Centre, sans(16, print));
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 3; ++i) {
        p.setBrush(i == 0 ? QColor(0x38, 0xd0, 0x5a) : QColor(0x9c, 0xa3, 0x8c));
        p.drawEllipse(QPointF(model.left() + 8 + i * 12, front.bottom() - h * 0.2), 2.4, 2.4);
    }

    const TextStyle portName = sans(11, print);
    for (int port = 1; port <= 8; ++port) {
        const QRectF r = socketOf(face, port);
        // An RJ-45 socket, latch notch at the bottom.
        p.setPen(QPen(QColor(0x06, 0x1c, 0x1e), 0.8));
        p.setBrush(QColor(0x1b, 0x1d, 0x21));
        const double nw = r.width() * 0.36, nh = r.height() * 0.22;
        p.drawPolygon(QPolygonF({r.topLeft(), r.topRight(), r.bottomRight(), QPointF(r.center().x() + nw / 2, r.bottom()),
                                 QPointF(r.center().x() + nw / 2, r.bottom() - nh), QPointF(r.center().x() - nw / 2, r.bottom() - nh),
                                 QPointF(r.center().x() - nw / 2, r.bottom()), r.bottomLeft()}));
        const bool plugged = used.contains(port);
        const QRectF shell = plugShell(r);
        if (plugged) {
            const QColor plug = palette::plugCyan;
            p.setPen(QPen(plug.darker(160), 0.9));
            p.setBrush(plug);
            const double bw = shell.width() * 0.5;
            const QRectF boot = face.namesAbove
                                    ? QRectF(shell.center().x() - bw / 2, shell.bottom() - 1, bw, bootLength + 1)
                                    : QRectF(shell.center().x() - bw / 2, shell.top() - bootLength, bw, bootLength + 1);
            p.drawRect(boot);
            p.drawRoundedRect(shell, 1.5, 1.5);
        }
        const QString name = QStringLiteral("E0/%1").arg(port);
        if (face.namesAbove)
            drawText(p, name, QPointF(r.center().x(), shell.top() - 1), Place::Above, portName);
        else
            drawText(p, name, QPointF(r.center().x(), shell.bottom() + 1), Place::Below, portName);
    }
    p.restore();
}

// Form24: switches A and B joined by E0/7 and E0/8, the links to be bundled.
void form24Image1(QPainter &p)
{
    const double W = form24Size.width(), H = form24Size.height();
    p.fillRect(QRectF(0, 0, W, H), Qt::white);
    const double left = (W - faceWidth) / 2, height = faceWidth * faceAspect;
    const TextStyle title = bold(sans(13));
    const Face a{QRectF(left, 27, faceWidth, height), true};
    const Face b{QRectF(left, H - 27 - height, faceWidth, height), false};
    drawText(p, QStringLiteral("Switch A"), QPointF(W / 2, a.box.top() - 2), Place::Above, title);
    drawText(p, QStringLiteral("Switch B"), QPointF(W / 2, b.box.bottom() + 2), Place::Below, title);
    drawS3026(p, a, {7, 8});
    drawS3026(p, b, {7, 8});
    for (int port : {7, 8})
        drawLink(p, LinkStyle::Cable, QPolygonF({cableEnd(a, port), cableEnd(b, port)}));
}

constexpr QStringView form24Image1Description =
    u"两台S3026交换机的前面板：上方是Switch A，下方是Switch B，每台都有E0/1到E0/8八个端口。"
    u"两根红色网线把Switch A的E0/7和E0/8分别接到Switch B的E0/7和E0/8，两台交换机之间是两条并行的链路。";

// Form2: two switches joined by the two links of one EtherChannel.
Scene form2Image1()
{
    Scene s({393, 118}, Backdrop::DrawingGrid);
    const double size = 80, cy = 59, ax = 62, bx = 331;
    // The links run between points inside the cubes, which are drawn over their ends.
    s.device("a1", Anchor, {ax, cy - 11});
    s.device("b1", Anchor, {bx, cy - 11});
    s.device("a2", Anchor, {ax, cy + 11});
    s.device("b2", Anchor, {bx, cy + 11});
    s.link("a1", "b1");
    s.link("a2", "b2");
    s.device("A", SwitchCube, {ax, cy}).sized(size).named("k507A", Place::Below);
    s.device("B", SwitchCube, {bx, cy}).sized(size).named("k507B", Place::Below);
    const double aRight = ax + size / 2 + 4, bLeft = bx - size / 2 - 4;
    s.text("f0/1", {aRight, cy - 13}, Place::AboveRight);
    s.text("f0/1", {bLeft, cy - 13}, Place::AboveLeft);
    s.text("f0/2", {aRight, cy + 13}, Place::BelowRight);
    s.text("f0/2", {bLeft, cy + 13}, Place::BelowLeft);
    return s;
}

constexpr QStringView form2Image1Description =
    u"拓扑图：交换机k507A和k507B左右并排，用两条平行链路相连，两条链路组成一个以太通道。"
    u"上面一条连接两边的f0/1端口，下面一条连接两边的f0/2端口。";

// Form74: a layer-3 switch routes between VLANs 2 and 3 of the layer-2 switch under it.
// The page shows both pictures squeezed into narrower rectangles, so each is drawn for
// the size it is shown at and widened to its stored size: on the page the letters and
// symbols come back to their true proportions.
struct LayerThreeLab {
    QString title;
    QString uplink, left, right; // port names
    QString core, access;        // the switches' names in the commands, if they have their own
};

QString layerThreeDescription(const LayerThreeLab &lab)
{
    const QString core = lab.core.isEmpty() ? QString() : QStringLiteral("%1，").arg(lab.core);
    const QString access = lab.access.isEmpty() ? QString() : QStringLiteral("%1，").arg(lab.access);
    return QStringLiteral("拓扑图：%1。上方一台三层交换机（%5vlan 2的地址为192.168.10.1，vlan 3的地址为192.168.20.1），"
                          "它的%2端口连到下方二层交换机（%6）的%2端口。"
                          "二层交换机的%3端口接一台电脑，属于vlan 2，IP为192.168.10.2；"
                          "%4端口接另一台电脑，属于vlan 3，IP为192.168.20.2。三层交换机在两个vlan之间路由。")
        .arg(lab.title, lab.uplink, lab.left, lab.right, core, access.isEmpty() ? QStringLiteral("二层交换") : access.chopped(1));
}

Scene layerThree(QSize shown, const LayerThreeLab &lab)
{
    Scene s(shown, Backdrop::DrawingGrid);
    s.labels = sans(13);
    const double cx = shown.width() / 2.0;
    const TextStyle magenta = sans(15, palette::magenta);

    TextStyle title = bold(sans(20, palette::magenta));
    title.spacing = 16;
    s.text(lab.title, {cx + title.spacing / 2, 5}, Place::Below, title);
    s.text(QStringLiteral("三层交换"), {cx, 36}, Place::Below, bold(sans(15, palette::red)));

    Device &core = s.device("l3", SwitchCube, {cx, 100}).sized(64).marked();
    if (!lab.core.isEmpty())
        core.named(lab.core, Place::Left);
    s.caption("l3", QStringLiteral("vlan 2: 192.168.10.1\nvlan 3: 192.168.20.1"), Place::Right);
    s.device("l2", WorkgroupSwitch, {cx, 216}).sized(96).marked();
    s.link("l3", "l2").port("l3", lab.uplink, Place::Right).port("l2", lab.uplink, Place::Right, bold(sans(18)));
    s.text(lab.access.isEmpty() ? QStringLiteral("二层交换") : QStringLiteral("二层交换 ") + lab.access, {cx - 58, 220}, Place::Left,
           magenta);

    const double pcY = 298, spread = shown.width() * 0.25;
    s.device("pc1", DesktopPc, {cx - spread, pcY}).sized(56).marked();
    s.device("pc2", DesktopPc, {cx + spread, pcY}).sized(56).marked();
    s.link("l2", "pc1").port("l2", lab.left, Place::Right);
    s.link("l2", "pc2").port("l2", lab.right, Place::Left);
    const TextStyle caption = sans(13, palette::magenta);
    s.text(QStringLiteral("vlan 2\nip:192.168.10.2"), {cx - spread, pcY + 31}, Place::Below, caption);
    s.text(QStringLiteral("vlan 3\nip:192.168.20.2"), {cx + spread, pcY + 31}, Place::Below, caption);
    return s;
}

Artwork widened(const QString &path, QSize stored, QSize shown, const LayerThreeLab &lab)
{
    Artwork art{path, stored,
                [=](QPainter &p) {
                    p.save();
                    p.scale(double(stored.width()) / shown.width(), double(stored.height()) / shown.height());
                    renderScene(p, layerThree(shown, lab));
                    p.restore();
                },
                layerThreeDescription(lab)};
    art.shown = shown;
    return art;
}

} // namespace

std::vector<Artwork> stpAndSwitchingArtwork()
{
    return {
        {QStringLiteral("Form24/Image1.jpg"), form24Size, form24Image1, form24Image1Description.toString()},
        fromScene(QStringLiteral("Form2/Image1.jpg"), form2Image1, form2Image1Description),
        widened(QStringLiteral("Form74/Image1.jpg"), {525, 378}, {437, 377},
                {QStringLiteral("思科三层交换配置"), QStringLiteral("f0/0"), QStringLiteral("f0/1"), QStringLiteral("f0/2")}),
        widened(QStringLiteral("Form74/Image2.jpg"), {546, 449}, {433, 377},
                {QStringLiteral("华为三层交换配置"), QStringLiteral("e0/0"), QStringLiteral("e0/1"), QStringLiteral("e0/2"),
                 QStringLiteral("sw-3L"), QStringLiteral("sw-2L")}),
    };
}

} // namespace labguide::artwork::scenes
