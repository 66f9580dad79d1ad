#include "sheet.h"

#include "scene.h"

#include <functional>

namespace labguide::artwork {
namespace {

constexpr int sheetWidth = 1480;
constexpr int margin = 16;
constexpr int captionHeight = 18;

struct Cell {
    QString name;
    QSize size;
    std::function<void(QPainter &, const QRectF &)> draw;
};

// Lays cells out in rows, left to right, and returns the height used.
int flow(QPainter *p, int top, const std::vector<Cell> &cells)
{
    int x = margin, y = top, rowHeight = 0;
    for (const Cell &cell : cells) {
        if (x + cell.size.width() > sheetWidth - margin && x > margin) {
            x = margin;
            y += rowHeight + margin;
            rowHeight = 0;
        }
        if (p) {
            const QRectF frame(x, y + captionHeight, cell.size.width(), cell.size.height());
            p->setPen(QColor(0x9a, 0xa0, 0xa8));
            p->setBrush(Qt::NoBrush);
            p->drawRect(frame.adjusted(-0.5, -0.5, 0.5, 0.5));
            drawText(*p, cell.name, {double(x), double(y)}, Place::BelowRight, sans(11, QColor(0x30, 0x36, 0x40)));
            p->save();
            p->setClipRect(frame);
            cell.draw(*p, frame);
            p->restore();
        }
        x += cell.size.width() + margin;
        rowHeight = std::max(rowHeight, cell.size.height() + captionHeight);
    }
    return y + rowHeight + margin - top;
}

Cell deviceCell(const QString &name, DeviceKind kind, Tint tint, const QString &lettering = {}, double width = 0)
{
    return {name, {150, 110}, [=](QPainter &p, const QRectF &r) {
                p.fillRect(r, Qt::white);
                const double w = width > 0 ? width : defaultWidth(kind);
                const QSizeF s = deviceSize(kind, w);
                const QRectF box(r.center() - QPointF(s.width() / 2, s.height() / 2), s);
                drawDevice(p, kind, box, tint, lettering);
            }};
}

Cell panelCell(const QString &name, PanelKind kind, const QStringList &plugged)
{
    return {name, {260, 100}, [=](QPainter &p, const QRectF &r) {
                p.fillRect(r, QColor(0xf8, 0xf2, 0xdf));
                const QSizeF s = panelSize(kind, 240);
                drawPanel(p, kind, QRectF(r.center() - QPointF(s.width() / 2, s.height() / 2), s), plugged, palette::plugCyan);
            }};
}

Cell linkCell(const QString &name, LinkStyle style)
{
    return {name, {150, 60}, [=](QPainter &p, const QRectF &r) {
                p.fillRect(r, Qt::white);
                drawLink(p, style, QPolygonF({r.center() - QPointF(60, 0), r.center() + QPointF(60, 0)}));
            }};
}

Cell sceneCell(const QString &name, QSize size, std::function<void(Scene &)> build)
{
    return {name, size, [=](QPainter &p, const QRectF &r) {
                Scene s(size, Backdrop::White);
                build(s);
                p.save();
                p.translate(r.topLeft());
                renderScene(p, s);
                p.restore();
            }};
}

std::vector<Cell> vocabulary()
{
    using enum DeviceKind;
    std::vector<Cell> cells{
        deviceCell("router, cyan", Router, Tint::Cyan),
        deviceCell("router, blue", Router, Tint::Blue),
        deviceCell("router, teal, named", Router, Tint::Teal, "RouterA", 80),
        deviceCell("router, black, named", Router, Tint::Black, "Router A", 84),
        deviceCell("workgroup switch", WorkgroupSwitch, Tint::Cyan),
        deviceCell("switch, slate", WorkgroupSwitch, Tint::Slate, "SWITCH", 100),
        deviceCell("switch, lettered", WorkgroupSwitch, Tint::Blue, "C"),
        deviceCell("switch cube", SwitchCube, Tint::Cyan),
        deviceCell("layer-3 switch", Layer3Switch, Tint::Blue),
        deviceCell("layer-3, named", Layer3Switch, Tint::Blue, "sw1"),
        deviceCell("layer-3 core", Layer3Core, Tint::Blue),
        deviceCell("frame relay switch", FrameRelaySwitch, Tint::Cyan),
        deviceCell("laptop", Laptop, Tint::Cyan),
        deviceCell("laptop, white", Laptop, Tint::Pale),
        deviceCell("desktop PC", DesktopPc, Tint::Cyan),
        deviceCell("tower server", TowerServer, Tint::Pale),
        deviceCell("cloud", Cloud, Tint::Cyan),
        deviceCell("segment", Segment, Tint::Cyan),
        panelCell("2811 panel, E0/0 and S0/0 plugged", PanelKind::Router2811, {"E0/0", "S0/0"}),
        panelCell("2621 panel, E1 plugged", PanelKind::Router2621, {"E1"}),
        panelCell("S3026 panel, E0/1, E0/2, E0/8 plugged", PanelKind::Switch3026, {"E0/1", "E0/2", "E0/8"}),
        linkCell("line", LinkStyle::Line),
        linkCell("double arrow", LinkStyle::DoubleArrow),
        linkCell("serial", LinkStyle::Serial),
        linkCell("serial, outlined", LinkStyle::SerialOutline),
        linkCell("panel cable", LinkStyle::Cable),
        linkCell("pointer", LinkStyle::Arrow),
        sceneCell("bundle, port labels, marks", {220, 110}, [](Scene &s) {
            s.device("a", SwitchCube, {40, 55}).sized(50).marked();
            s.device("b", SwitchCube, {180, 55}).sized(50).marked();
            s.device("pa", Anchor, {40, 48});
            s.device("pb", Anchor, {180, 48});
            s.device("qa", Anchor, {40, 64});
            s.device("qb", Anchor, {180, 64});
            s.link("pa", "pb").label("pa", "f0/1", Place::AboveRight, 26);
            s.link("qa", "qb").label("qb", "f0/2", Place::BelowLeft, 26);
            s.bundle({100, 40, 20, 32}, AreaFill::Green);
        }),
        sceneCell("network note, ovals, boxes", {300, 120}, [](Scene &s) {
            s.device("r", Router, {40, 40}).sized(50);
            s.device("pc", DesktopPc, {250, 70}).sized(44);
            s.link("r", "pc").note("192.168.5.0/24", Place::Above, 0.45).note("vlan 20", Place::Centre, 0.75,
                                                                                    framed(sans(11), TextStyle::Oval));
            s.text("桥接PC", {60, 100}, Place::Centre, framed(sans(12), TextStyle::Box));
        }),
        sceneCell("areas: ellipse, watery", {300, 120}, [](Scene &s) {
            s.area(AreaShape::Ellipse, {8, 10, 140, 100});
            s.text("area 0", {78, 30});
            s.area(AreaShape::Ellipse, {158, 10, 134, 100}, AreaFill::Watery);
            s.text("AREA1", {225, 60}, Place::Centre, haloed(sans(12)));
        }),
        sceneCell("area: VLAN rectangle", {160, 120}, [](Scene &s) {
            s.area(AreaShape::Rectangle, {14, 14, 132, 92});
            s.device("pc", Laptop, {80, 52});
            s.text("vlan 2", {80, 104}, Place::Above);
        }),
        sceneCell("text styles", {330, 120}, [](Scene &s) {
            s.text("f0/1 192.168.1.1/24 (sans)", {8, 14}, Place::Right);
            s.text("Host A (serif)", {8, 32}, Place::Right, serif(12));
            s.text("Router A (title)", {8, 52}, Place::Right, bold(serif(13)));
            s.text("Internet", {170, 32}, Place::Right, sans(12, palette::red));
            s.text("三层交换", {250, 32}, Place::Right, bold(sans(13, palette::red)));
            s.text("TFTP", {170, 52}, Place::Right, bold(sans(11, palette::olive)));
            s.text("192.168.3.2", {220, 52}, Place::Right, sans(12, palette::darkRed));
            TextStyle wide = sans(16, palette::magenta);
            wide.spacing = 8;
            s.text("思科三层交换配置", {8, 80}, Place::Right, wide);
            s.text("公共外部路由器 实验路由器", {8, 104}, Place::Right, sans(12));
        }),
    };
    cells.push_back({"dialog parts", {420, 260}, [](QPainter &p, const QRectF &r) {
                         drawBackdrop(p, Backdrop::Desktop, r);
                         const QRectF outer = r.adjusted(10, 10, -10, -10);
                         drawDialogFrame(p, outer, QStringLiteral("选择网络协议"));
                         const QRectF client = dialogClient(outer);
                         drawTabs(p, QRectF(client.left() + 6, client.top() + 26, 230, 140), {"常规", "验证", "高级"}, 0);
                         drawList(p, QRectF(client.left() + 14, client.top() + 36, 214, 72),
                                  {{"文件和打印机共享", true}, {"网络监视器驱动程序", true},
                                   {"Internet 协议 (TCP/IP)", true, true}, {"Microsoft TCP/IP 版本 6", false, false, false}});
                         drawCheckBox(p, {client.left() + 14, client.top() + 118}, QStringLiteral("连接后在通知区域显示图标"), true);
                         drawButton(p, QRectF(client.right() - 150, client.bottom() - 30, 66, 22), QStringLiteral("确定"), true);
                         drawButton(p, QRectF(client.right() - 78, client.bottom() - 30, 66, 22), QStringLiteral("取消"));
                     }});
    for (Backdrop b : {Backdrop::White, Backdrop::Cream, Backdrop::DrawingGrid, Backdrop::BlueGrid, Backdrop::Watery,
                       Backdrop::WavyStripes, Backdrop::Desktop}) {
        const char *names[] = {"white", "cream", "drawing grid", "blue squared grid", "violet water", "violet wavy stripes", "desktop"};
        cells.push_back({QStringLiteral("background: ") + names[int(b)], {170, 90},
                         [b](QPainter &p, const QRectF &r) { drawBackdrop(p, b, r); }});
    }
    return cells;
}

std::vector<Cell> pictureCells(const std::vector<Artwork> &pictures)
{
    std::vector<Cell> cells;
    for (const Artwork &art : pictures) {
        const QImage image = renderArtwork(art);
        const QString label = QStringLiteral("%1 (%2 × %3)").arg(art.path).arg(art.size.width()).arg(art.size.height());
        if (art.path.endsWith(QLatin1String(".ico"))) {
            // The icon on light and dark grounds, at 32 px and scaled to 16 px.
            cells.push_back({label, {120, 48}, [image](QPainter &p, const QRectF &r) {
                                 p.fillRect(r.adjusted(0, 0, -60, 0), QColor(0xec, 0xe9, 0xd8));
                                 p.fillRect(r.adjusted(60, 0, 0, 0), QColor(0x24, 0x2a, 0x33));
                                 for (int dark = 0; dark < 2; ++dark) {
                                     const double x = r.left() + 6 + dark * 60;
                                     p.drawImage(QPointF(x, r.top() + 8), image);
                                     p.drawImage(QRectF(x + 38, r.top() + 16, 16, 16), image);
                                 }
                             }});
            continue;
        }
        cells.push_back({label, art.size, [image](QPainter &p, const QRectF &r) { p.drawImage(r.topLeft(), image); }});
    }
    return cells;
}

} // namespace

QImage contactSheet(const std::vector<Artwork> &pictures)
{
    const std::vector<Cell> words = vocabulary();
    const std::vector<Cell> pics = pictureCells(pictures);
    const int heading = 30;
    const int vocabHeight = flow(nullptr, 0, words);
    const int picHeight = flow(nullptr, 0, pics);

    QImage sheet(sheetWidth, heading + vocabHeight + heading + picHeight + margin, QImage::Format_RGB32);
    sheet.fill(QColor(0xe4, 0xe7, 0xeb));
    QPainter p(&sheet);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    const TextStyle head = bold(sans(16, QColor(0x20, 0x26, 0x30)));
    drawText(p, "Drawing vocabulary", {double(margin), 6}, Place::BelowRight, head);
    flow(&p, heading, words);
    const double picturesTop = heading + vocabHeight;
    drawText(p, "Pictures", {double(margin), picturesTop + 6}, Place::BelowRight, head);
    flow(&p, int(picturesTop) + heading, pics);
    return sheet;
}

} // namespace labguide::artwork
