// Pictures of the lab series: IPv6 pages.
#include "scenes/scenes.h"

#include <QFontMetricsF>

namespace labguide::artwork::scenes {
namespace {

using enum DeviceKind;

// Form65: the host hangs under R1; R1 and R2 share the 2001:1002::/64 link, and R2's
// loopback runs off the picture on a serial-style zig-zag.
Scene form65Image1()
{
    Scene s({555, 331}, Backdrop::White);
    const double y = 80;
    s.device("r1", Router, {66, y}).sized(56).tinted(Tint::Blue);
    s.device("r2", Router, {404, y}).sized(56).tinted(Tint::Blue);
    s.device("lo", Anchor, {575, y});
    s.device("pc", Laptop, {66, 240}).sized(60);
    s.caption("r1", "R1", Place::Above);
    s.caption("r2", "R2", Place::Above);
    s.link("r1", "r2").port("r1", "f1/0\nip:2001:1002::1/64", Place::Above).port("r2", "f1/0\nip:2001:1002::2/64", Place::Below);
    s.link("r2", "lo", LinkStyle::Serial);
    s.text("loopback 0", {493, y - 19}, Place::Above);
    s.text("ip:2001::1/64", {493, y + 17}, Place::Below);
    s.link("r1", "pc").port("r1", "f0/0\nip:2001:1001::1/64", Place::Right);
    s.caption("pc", "真机(VM1)\nip:2001:1001::2");
    return s;
}

constexpr QStringView form65Image1Description =
    u"拓扑图：IPv6实验，路由器R1和R2左右相连，R1下方接一台笔记本电脑。"
    u"R1的f1/0（2001:1002::1/64）接R2的f1/0（2001:1002::2/64）；R2的环回接口loopback 0为2001::1/64。"
    u"R1的f0/0（2001:1001::1/64）接笔记本电脑，它是真机(VM1)，地址为2001:1001::2。";

// Form66: three dialogs of a Chinese desktop of the period, overlapping on the desktop,
// the steps of adding the IPv6 protocol to the host's virtual adapter.
const QColor ink(0x10, 0x10, 0x10);
const QColor groupLine(0xd0, 0xd0, 0xbf);
const QColor fieldEdge(0x7f, 0x9d, 0xb9);

QFont uiFont()
{
    QFont font;
    font.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("AR PL UMing CN")});
    font.setPixelSize(12);
    return font;
}

// A static text of the dialog, wrapped within `width`; returns the y under it.
double say(QPainter &p, const QString &text, QPointF topLeft, double width, const QColor &colour = ink, bool underline = false)
{
    QFont font = uiFont();
    font.setUnderline(underline);
    p.setFont(font);
    p.setPen(colour);
    const QRectF box(topLeft, QSizeF(width, 400));
    const QRectF used = p.boundingRect(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
    drawFontText(p, box, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text, font, colour);
    return used.bottom();
}

// A group box: an etched frame with its caption cut into the top line.
void group(QPainter &p, const QRectF &rect, const QString &caption)
{
    p.save();
    p.setFont(uiFont());
    const double w = QFontMetricsF(p.font()).horizontalAdvance(caption);
    p.setPen(QPen(groupLine, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(rect, 3, 3);
    p.fillRect(QRectF(rect.left() + 6, rect.top() - 7, w + 6, 14), QColor(0xec, 0xe9, 0xd8));
    drawFontText(p, QPointF(rect.left() + 9, rect.top() + 4), caption, uiFont(), ink);
    p.restore();
}

// A small network-card glyph: a green board with gold contacts.
void cardIcon(QPainter &p, QPointF topLeft)
{
    p.save();
    p.setPen(QPen(QColor(0x1e, 0x5a, 0x1e), 1));
    p.setBrush(QColor(0x3c, 0x9a, 0x3c));
    p.drawRect(QRectF(topLeft, QSizeF(14, 9)));
    p.setPen(QPen(QColor(0xd8, 0xb0, 0x30), 1));
    for (int i = 0; i < 4; ++i)
        p.drawLine(topLeft + QPointF(2 + 3 * i, 10), topLeft + QPointF(2 + 3 * i, 12));
    p.restore();
}

// The glyphs of the component types: a monitor, a hand with a card, and a network plug.
void componentIcon(QPainter &p, QPointF topLeft, int which)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    switch (which) {
    case 0: // client: a small monitor
        p.setPen(QPen(QColor(0x30, 0x30, 0x50), 1));
        p.setBrush(QColor(0x5a, 0x8c, 0xd8));
        p.drawRect(QRectF(topLeft + QPointF(1, 0), QSizeF(12, 9)));
        p.drawLine(topLeft + QPointF(7, 9), topLeft + QPointF(7, 12));
        p.drawLine(topLeft + QPointF(3, 12), topLeft + QPointF(11, 12));
        break;
    case 1: // service: a gear-like disc
        p.setPen(QPen(QColor(0x70, 0x50, 0x10), 1));
        p.setBrush(QColor(0xe8, 0xb8, 0x40));
        p.drawEllipse(QRectF(topLeft + QPointF(1, 0), QSizeF(12, 12)));
        p.setBrush(Qt::white);
        p.drawEllipse(QRectF(topLeft + QPointF(5, 4), QSizeF(4, 4)));
        break;
    default: // protocol: two linked plugs
        p.setPen(QPen(QColor(0x1e, 0x3c, 0x78), 1.4));
        p.setBrush(QColor(0x8c, 0xb4, 0xf0));
        p.drawRect(QRectF(topLeft + QPointF(0, 1), QSizeF(6, 5)));
        p.drawRect(QRectF(topLeft + QPointF(8, 6), QSizeF(6, 5)));
        p.drawLine(topLeft + QPointF(3, 6), topLeft + QPointF(11, 6));
        break;
    }
    p.restore();
}

// A list with a glyph before each item, the last item selected.
void iconList(QPainter &p, const QRectF &rect, const QStringList &items, int selected)
{
    QList<ListItem> rows;
    for (int i = 0; i < items.size(); ++i)
        rows.push_back({QStringLiteral("     ") + items[i], false, i == selected, false});
    drawList(p, rect, rows);
    for (int i = 0; i < items.size(); ++i)
        componentIcon(p, {rect.left() + 6, rect.top() + 4 + i * 17}, i);
}

// Back left: the adapter's properties sheet, tab 常规.
void adapterProperties(QPainter &p)
{
    const QRectF outer(4, 4, 340, 393);
    drawDialogFrame(p, outer, QStringLiteral("VMware Network Adapter VMnet1 属性"), false);
    const QRectF client = dialogClient(outer);
    const QRectF page(client.left() + 5, client.top() + 24, client.width() - 10, client.height() - 62);
    drawTabs(p, page, {QStringLiteral("常规"), QStringLiteral("验证"), QStringLiteral("高级")}, 0);

    const double x = page.left() + 8, w = page.width() - 16;
    say(p, QStringLiteral("连接时使用:"), {x, page.top() + 7}, w);
    const QRectF adapter(x, page.top() + 24, 264, 21);
    p.setPen(QPen(fieldEdge, 1));
    p.setBrush(Qt::white);
    p.drawRect(adapter);
    cardIcon(p, adapter.topLeft() + QPointF(5, 4));
    say(p, QStringLiteral("VMware Virtual Ethernet Adapter"), adapter.topLeft() + QPointF(24, 3), w - 26);

    const double listTop = adapter.bottom() + 32;
    say(p, QStringLiteral("此连接使用下列项目(O):"), {x, listTop - 18}, w);
    drawList(p, QRectF(x, listTop, 264, 56),
             {{QStringLiteral("Microsoft 网络的文件和打印机共享"), true},
              {QStringLiteral("Network Monitor Driver"), true},
              {QStringLiteral("Internet 协议 (TCP/IP)"), true}});
    const double buttons = listTop + 62;
    drawButton(p, QRectF(x, buttons, 68, 22), QStringLiteral("安装(N)..."));
    drawButton(p, QRectF(x + 72, buttons, 60, 22), QStringLiteral("卸载(U)"));
    drawButton(p, QRectF(x + 136, buttons, 60, 22), QStringLiteral("属性(R)"));

    const QRectF about(x, buttons + 36, 196, 70);
    group(p, about, QStringLiteral("说明"));
    say(p, QStringLiteral("TCP/IP 是默认的广域网协议，用于互连网络间的通讯。"), about.topLeft() + QPointF(10, 14),
        about.width() - 20);

    drawCheckBox(p, {x, about.bottom() + 10}, QStringLiteral("连接后在通知区域显示图标(W)"), false);
    drawCheckBox(p, {x, about.bottom() + 30}, QStringLiteral("此连接被限制或无连接时通知我(M)"), true);

    drawButton(p, QRectF(x + 138, client.bottom() - 29, 70, 23), QStringLiteral("确定"));
    drawButton(p, QRectF(x + 214, client.bottom() - 29, 70, 23), QStringLiteral("取消"));
}

// Upper middle: the kind of component to add.
void componentType(QPainter &p)
{
    const QRectF outer(295, 31, 256, 163);
    drawDialogFrame(p, outer, QStringLiteral("选择网络组件类型"), false);
    const QRectF client = dialogClient(outer);
    const double x = client.left() + 10, w = client.width() - 20;
    say(p, QStringLiteral("单击要安装的网络组件类型(C):"), {x, client.top() + 8}, w);
    iconList(p, QRectF(x, client.top() + 26, w, 56), {QStringLiteral("客户端"), QStringLiteral("服务"), QStringLiteral("协议")}, 2);
    const QRectF about(x, client.top() + 91, w, 42);
    group(p, about, QStringLiteral("描述"));
    say(p, QStringLiteral("协议是计算机之间用来通讯的语言。"), about.topLeft() + QPointF(10, 12), about.width() - 20);
}

// In front: the protocol to install, IPv6 selected.
void protocolChoice(QPainter &p)
{
    const QRectF outer(236, 196, 315, 201);
    drawDialogFrame(p, outer, QStringLiteral("选择网络协议"), true);
    const QRectF client = dialogClient(outer);
    const double x = client.left() + 8, w = client.width() - 16;
    const double below = say(p, QStringLiteral("单击要安装的网络协议，然后单击“确定”。如有安装磁盘，请单击“从磁盘安装”。"),
                             {x, client.top() + 4}, w);

    const double heads = below + 6;
    say(p, QStringLiteral("厂商"), {x, heads}, 80);
    say(p, QStringLiteral("网络协议:"), {x + 92, heads}, 120);
    drawList(p, QRectF(x, heads + 16, 86, 38), {{QStringLiteral("Microsoft"), false, true, false}});
    drawList(p, QRectF(x + 92, heads + 16, w - 92, 38),
             {{QStringLiteral("Microsoft TCP/IP 版本 6"), false, true, false},
              {QStringLiteral("NWLink IPX/SPX/NetBIOS Compatible Transport Protocol"), false, false, false}});

    const double sign = heads + 62;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x8a, 0x6a, 0x10), 1));
    p.setBrush(QColor(0xf0, 0xc8, 0x40));
    p.drawEllipse(QRectF(x, sign + 3, 11, 11));
    p.setPen(QPen(QColor(0x20, 0x70, 0x20), 1.5));
    p.drawPolyline(QPolygonF({QPointF(x + 2.5, sign + 8.5), QPointF(x + 5, sign + 11), QPointF(x + 8.5, sign + 5.5)}));
    p.restore();
    say(p, QStringLiteral("这个驱动程序已经过数字签名。"), {x + 16, sign + 1}, 190);
    say(p, QStringLiteral("告诉我为什么驱动程序签名很重要"), {x + 16, sign + 18}, 190, QColor(0x00, 0x33, 0xcc), true);
    drawButton(p, QRectF(client.right() - 98, sign + 4, 94, 23), QStringLiteral("从磁盘安装(H)..."));

    drawButton(p, QRectF(client.right() - 152, client.bottom() - 29, 70, 23), QStringLiteral("确定"), true);
    drawButton(p, QRectF(client.right() - 76, client.bottom() - 29, 70, 23), QStringLiteral("取消"));
}

constexpr QStringView form66Image1Description =
    u"截图：在主机的虚拟网卡上添加IPv6协议，桌面上叠着三个对话框。"
    u"最后面是“VMware Network Adapter VMnet1 属性”的常规页，连接时使用VMware Virtual Ethernet Adapter，项目列表有Microsoft 网络的文件和打印机共享、Network Monitor Driver和Internet 协议 (TCP/IP)。"
    u"右上是“选择网络组件类型”，在客户端、服务、协议中选中了协议。"
    u"最前面是“选择网络协议”，厂商Microsoft，选中了Microsoft TCP/IP 版本 6，然后单击“确定”。";

void form66Image1(QPainter &p)
{
    drawBackdrop(p, Backdrop::Desktop, QRectF(0, 0, 555, 401));
    adapterProperties(p);
    componentType(p);
    protocolChoice(p);
}

} // namespace

std::vector<Artwork> labIpv6Artwork()
{
    return {
        fromScene(QStringLiteral("Form65/Image1.jpg"), form65Image1, form65Image1Description),
        // The collage of dialogs is all fine text and edges: at quality 88, the highest at
        // which it fits the program's largest JPEG.
        {QStringLiteral("Form66/Image1.jpg"), {555, 401}, form66Image1, form66Image1Description.toString(), 88, {}, {}, false},
    };
}

} // namespace labguide::artwork::scenes
