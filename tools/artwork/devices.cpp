// Device symbols. Each is drawn into a box from deviceSize(); boxes are seen a little
// from above and from the right, the light coming from the upper left.
#include "layout.h"
#include "shapes.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

namespace labguide::artwork {
namespace {

constexpr double pi = std::numbers::pi;

// Proportions, as fractions of the symbol's width.
constexpr double routerTop = 0.40;     // height of the router's top ellipse
constexpr double routerHeight = 0.62;
constexpr double cubeFront = 0.74;     // switch cube and frame relay switch
constexpr double cubeDepth = 0.20;
constexpr double blockFront = 0.80;    // layer-3 block
constexpr double blockHeight = 0.38;
constexpr double blockDepth = 0.20;
constexpr double moduleHeight = 0.16;
constexpr double flatFront = 0.84;     // workgroup switch
constexpr double flatHeight = 0.20;
constexpr double flatDepth = 0.26;

QPen outlinePen(const QColor &c, double width = 1.1)
{
    return QPen(c, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

QPen arrowPen(const Tone &tone)
{
    QColor c = tone.outline;
    c.setAlpha(150);
    return QPen(c, 0.6);
}

// Name lettering on a face: white bold, as large as fits up to `maxPx`. A name that does
// not fit at the smallest label size is refused: it belongs beside the symbol.
void letter(QPainter &p, const QRectF &rect, const QString &text, const QColor &colour, double maxPx)
{
    if (text.isEmpty())
        return;
    QFont font;
    font.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("AR PL UMing CN")});
    font.setBold(true);
    double px = std::floor(maxPx);
    for (; px >= minLabelPx; px -= 1) {
        font.setPixelSize(int(px));
        const QFontMetricsF fm(font);
        if (fm.horizontalAdvance(text) <= rect.width() && fm.tightBoundingRect(text).height() <= rect.height())
            break;
    }
    if (px < minLabelPx) {
        recordBreach(QStringLiteral("the name \"%1\" does not fit on its symbol at %2 px: write it beside the symbol")
                         .arg(text)
                         .arg(minLabelPx));
        font.setPixelSize(int(minLabelPx));
    }
    drawFontText(p, rect, Qt::AlignCenter, text, font, colour);
}

// The "Si" on the red disc of the layer-3 symbols: part of the symbol, its glyphs filled
// as a shape at whatever size the disc has, not a text to read.
void siMark(QPainter &p, QPointF centre, double radius)
{
    QFont font;
    font.setFamilies({QStringLiteral("DejaVu Sans")});
    font.setBold(true);
    font.setPixelSize(100);
    QPainterPath glyphs;
    glyphs.addText(0, 0, font, QStringLiteral("Si"));
    const QRectF box = glyphs.boundingRect();
    const double scale = std::min(1.3 * radius / box.width(), 1.1 * radius / box.height());
    QTransform fit;
    fit.translate(centre.x(), centre.y());
    fit.scale(scale, scale);
    fit.translate(-box.center().x(), -box.center().y());
    p.fillPath(fit.map(glyphs), Qt::white);
}

// Four arrows crossing at the centre of a unit face: one diagonal pair pointing in,
// the other pointing out.
QList<QPolygonF> crossingArrows(double reach, double shaft, double head, double headLength)
{
    QList<QPolygonF> arrows;
    const QPointF c(0.5, 0.5);
    for (int k = 0; k < 4; ++k) {
        const double a = pi / 4 + k * pi / 2;
        const QPointF d(std::cos(a), std::sin(a));
        const QPointF outer = c + d * reach, inner = c + d * 0.07;
        arrows << (k % 2 == 0 ? arrowPolygon(outer, inner, shaft, head, headLength)
                              : arrowPolygon(inner + d * 0.05, outer, shaft, head, headLength));
    }
    return arrows;
}

// Four arrows on a top face in two lanes: the front lane points outwards from the
// middle, the back lane inwards, like the crossing arrows of the router.
QList<QPolygonF> laneArrows()
{
    const double front = 0.3, back = 0.7, shaft = 0.13, head = 0.36, headLength = 0.1;
    return {arrowPolygon({0.45, front}, {0.07, front}, shaft, head, headLength),
            arrowPolygon({0.55, front}, {0.93, front}, shaft, head, headLength),
            arrowPolygon({0.07, back}, {0.45, back}, shaft, head, headLength),
            arrowPolygon({0.93, back}, {0.55, back}, shaft, head, headLength)};
}

void drawRouter(QPainter &p, const QRectF &box, const Tone &t, const QString &name)
{
    const double w = box.width(), e = w * routerTop, x = box.left(), y = box.top();
    const double drop = box.height() - e; // from the top ellipse down to the bottom one
    const QRectF topEllipse(x, y, w, e), bottomEllipse(x, y + drop, w, e);

    QPainterPath body;
    body.moveTo(x, y + e / 2);
    body.lineTo(x, y + drop + e / 2);
    body.arcTo(bottomEllipse, 180, 180);
    body.lineTo(x + w, y + e / 2);
    body.closeSubpath();
    QLinearGradient shade(x, 0, x + w, 0);
    shade.setColorAt(0, t.side);
    shade.setColorAt(0.3, t.front.lighter(118));
    shade.setColorAt(0.7, t.front);
    shade.setColorAt(1, t.side.darker(112));
    p.setPen(outlinePen(t.outline));
    p.setBrush(shade);
    p.drawPath(body);

    QLinearGradient lit(x, y, x + w * 0.4, y + e);
    lit.setColorAt(0, t.top.lighter(112));
    lit.setColorAt(1, t.top);
    p.setBrush(lit);
    p.drawEllipse(topEllipse);

    QTransform face;
    face.translate(x, y);
    face.scale(w, e);
    for (const QPolygonF &a : crossingArrows(0.43, 0.1, 0.27, 0.2))
        fillMapped(p, face, a, t.arrow, arrowPen(t));

    // On the side band, where it stays inside the body's outline at the band's ends too.
    letter(p, QRectF(x + w * 0.1, y + e, w * 0.8, drop - 0.2 * e), name, Qt::white, drop * 0.82);
}

void drawFlatSwitch(QPainter &p, const QRectF &box, const Tone &t, const QString &name)
{
    const double w = box.width();
    const QRectF front(box.left(), box.top() + w * flatDepth, w * flatFront, w * flatHeight);
    const BoxFaces faces = boxFaces(front, {w * (1 - flatFront), -w * flatDepth});
    paintBox(p, faces, t);
    for (const QPolygonF &a : laneArrows())
        fillMapped(p, faces.topFace, a, t.arrow, arrowPen(t));
    // A little above the middle, clear of links that leave the front downwards.
    letter(p, front.adjusted(2, -1, -2, -3), name, Qt::white, front.height() * 0.8);
}

// The red disc of layer-3 and cube symbols, with a thin light rim.
void redDisc(QPainter &p, QPointF centre, double radius)
{
    QRadialGradient g(centre - QPointF(radius, radius) * 0.35, radius * 1.4);
    g.setColorAt(0, QColor(0xf2, 0x5a, 0x4e));
    g.setColorAt(1, QColor(0xb8, 0x14, 0x14));
    p.setPen(QPen(QColor(255, 255, 255, 210), std::max(0.8, radius * 0.12)));
    p.setBrush(g);
    p.drawEllipse(centre, radius, radius);
}

void drawSwitchCube(QPainter &p, const QRectF &box, const Tone &t, const QString &name)
{
    const double w = box.width(), fw = w * cubeFront;
    const QRectF front(box.left(), box.top() + w * cubeDepth, fw, box.height() - w * cubeDepth);
    const BoxFaces faces = boxFaces(front, {w - fw, -w * cubeDepth});
    paintBox(p, faces, t);

    const QPointF c = front.center();
    const double r = std::min(front.width(), front.height()) / 2;
    for (int k = 0; k < 8; ++k) {
        const double a = k * pi / 4;
        const QPointF d(std::cos(a), std::sin(a));
        const double reach = (k % 2 ? 0.98 : 0.9) * r;
        p.setPen(arrowPen(t));
        p.setBrush(t.arrow);
        p.drawPolygon(arrowPolygon(c + d * r * 0.36, c + d * reach, r * 0.11, r * 0.3, r * 0.24));
    }
    redDisc(p, c, r * 0.3);
    letter(p, QRectF(front.left(), front.bottom() - r * 0.5, front.width(), r * 0.5), name, Qt::white, r * 0.45);
}

void drawFrameRelaySwitch(QPainter &p, const QRectF &box, const Tone &t, const QString &name)
{
    const double w = box.width(), fw = w * cubeFront;
    const QRectF front(box.left(), box.top() + w * cubeDepth, fw, box.height() - w * cubeDepth);
    const BoxFaces faces = boxFaces(front, {w - fw, -w * cubeDepth});
    paintBox(p, faces, t);
    for (const QPolygonF &a : crossingArrows(0.44, 0.09, 0.24, 0.18))
        fillMapped(p, faces.frontFace, a, t.arrow, arrowPen(t));
    letter(p, front, name, Qt::white, front.height() * 0.3);
}

// Layer-3 block: arrows on top, "Si" disc in front; `module` stacks a red card on it.
void drawLayer3(QPainter &p, const QRectF &box, const Tone &t, const QString &name, bool module)
{
    const double w = box.width(), fw = w * blockFront;
    const QPointF depth(w - fw, -w * blockDepth);
    const double moduleH = module ? w * moduleHeight : 0;
    const QRectF front(box.left(), box.top() + w * blockDepth + moduleH, fw, w * blockHeight);
    const BoxFaces faces = boxFaces(front, depth);
    paintBox(p, faces, t);

    QTransform top = faces.topFace;
    if (module) {
        const Tone red{QColor(0xf0, 0x7a, 0x72), QColor(0xd3, 0x2a, 0x22), QColor(0xa8, 0x1c, 0x16), QColor(0x5e, 0x0c, 0x09), Qt::white};
        const QRectF card(front.left(), front.top() - moduleH, fw, moduleH);
        const BoxFaces cardFaces = boxFaces(card, depth);
        paintBox(p, cardFaces, red);
        p.setPen(QPen(QColor(255, 255, 255, 170), 1));
        p.drawLine(QPointF(card.left() + fw * 0.12, card.center().y()), QPointF(card.right() - fw * 0.12, card.center().y()));
        top = cardFaces.topFace;
    }
    for (const QPolygonF &a : laneArrows())
        fillMapped(p, top, a, t.arrow, arrowPen(t));

    const double r = front.height() * 0.33;
    QPointF disc = front.center();
    if (!name.isEmpty()) {
        disc.setX(front.right() - r * 1.5);
        letter(p, QRectF(front.left() + 4, front.top(), disc.x() - r - front.left() - 5, front.height()), name, Qt::white,
               front.height() * 0.55);
    }
    redDisc(p, disc, r);
    siMark(p, disc, r);
}

void drawLaptop(QPainter &p, const QRectF &box, bool pale)
{
    const double w = box.width(), x = box.left(), y = box.top(), cx = box.center().x();
    const QColor line(pale ? QColor(0x70, 0x76, 0x7e) : QColor(0x3a, 0x41, 0x4b));
    const double sw = w * 0.72, sh = w * 0.5, lean = w * 0.03;

    // The lid, leaning back a little.
    const QPolygonF lid({QPointF(cx - sw / 2 + lean, y), QPointF(cx + sw / 2 - lean, y), QPointF(cx + sw / 2, y + sh),
                         QPointF(cx - sw / 2, y + sh)});
    p.setPen(outlinePen(line));
    p.setBrush(pale ? QColor(0xf4, 0xf5, 0xf6) : QColor(0x33, 0x39, 0x43));
    p.drawPolygon(lid);
    const double m = w * 0.055;
    const QPolygonF screen({QPointF(cx - sw / 2 + lean + m, y + m), QPointF(cx + sw / 2 - lean - m, y + m),
                            QPointF(cx + sw / 2 - m, y + sh - m * 0.8), QPointF(cx - sw / 2 + m, y + sh - m * 0.8)});
    QLinearGradient glass(screen[0], screen[2]);
    glass.setColorAt(0, pale ? QColor(0xe3, 0xe8, 0xee) : QColor(0x86, 0xc3, 0xf2));
    glass.setColorAt(1, pale ? QColor(0xa9, 0xb3, 0xbe) : QColor(0x25, 0x5d, 0xa6));
    p.setPen(Qt::NoPen);
    p.setBrush(glass);
    p.drawPolygon(screen);

    // The base with its keyboard, seen from above the front edge.
    const double by = y + sh, bh = box.height() - sh, edge = bh * 0.22;
    const QPolygonF base({QPointF(cx - sw / 2 - w * 0.02, by), QPointF(cx + sw / 2 + w * 0.02, by), QPointF(x + w, by + bh - edge),
                          QPointF(x, by + bh - edge)});
    QLinearGradient metal(0, by, 0, by + bh);
    metal.setColorAt(0, pale ? Qt::white : QColor(0xf1, 0xf3, 0xf5));
    metal.setColorAt(1, pale ? QColor(0xdc, 0xdc, 0xdc) : QColor(0xbc, 0xc3, 0xcb));
    p.setPen(outlinePen(line));
    p.setBrush(metal);
    p.drawPolygon(base);
    p.setBrush(pale ? QColor(0xc6, 0xc9, 0xcd) : QColor(0x8f, 0x97, 0xa1));
    p.drawRect(QRectF(x, by + bh - edge, w, edge));

    const double kh = (bh - edge) * 0.58;
    const auto along = [&](double t, double side) { // a point on the base: t down, side -1..1 across
        const double half = (sw / 2 + w * 0.02) + (w / 2 - sw / 2 - w * 0.02) * t;
        return QPointF(cx + side * half, by + t * (bh - edge));
    };
    const QPolygonF keys({along(0.14, -0.8), along(0.14, 0.8), along(0.14 + kh / (bh - edge), 0.82),
                          along(0.14 + kh / (bh - edge), -0.82)});
    p.setPen(Qt::NoPen);
    p.setBrush(pale ? QColor(0xa8, 0xad, 0xb3) : QColor(0x5a, 0x62, 0x6d));
    p.drawPolygon(keys);
    p.setPen(QPen(pale ? QColor(0xe8, 0xea, 0xec) : QColor(0xb6, 0xbd, 0xc5), 0.6));
    for (double t : {0.36, 0.62})
        p.drawLine(QLineF(keys[0] + (keys[3] - keys[0]) * t, keys[1] + (keys[2] - keys[1]) * t));
    const QPointF pad = along(0.86, 0);
    p.setPen(outlinePen(line, 0.6));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(pad.x() - w * 0.08, pad.y() - (bh - edge) * 0.14, w * 0.16, (bh - edge) * 0.13));
}

void drawDesktopPc(QPainter &p, const QRectF &box)
{
    const double w = box.width(), x = box.left(), y = box.top();
    const QColor line(0x3d, 0x44, 0x4e), shell(0xe6, 0xe9, 0xed);
    p.setPen(outlinePen(line));

    // Tower case behind the monitor, to its right.
    const QRectF tower(x + w * 0.7, y + w * 0.1, w * 0.28, w * 0.74);
    QLinearGradient g(tower.topLeft(), tower.topRight());
    g.setColorAt(0, QColor(0xd9, 0xdd, 0xe2));
    g.setColorAt(1, QColor(0xa9, 0xb1, 0xba));
    p.setBrush(g);
    p.drawRoundedRect(tower, 1.5, 1.5);
    p.setPen(QPen(line, 0.7));
    for (double f : {0.14, 0.24})
        p.drawLine(QPointF(tower.left() + w * 0.05, tower.top() + tower.height() * f),
                   QPointF(tower.right() - w * 0.05, tower.top() + tower.height() * f));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x2f, 0xc0, 0x4f));
    p.drawEllipse(QPointF(tower.center().x(), tower.top() + tower.height() * 0.8), w * 0.025, w * 0.025);

    // Monitor on its foot.
    const QRectF monitor(x, y, w * 0.74, w * 0.56);
    p.setPen(outlinePen(line));
    p.setBrush(shell);
    p.drawPolygon(QPolygonF({QPointF(x + w * 0.31, monitor.bottom()), QPointF(x + w * 0.43, monitor.bottom()),
                             QPointF(x + w * 0.47, y + w * 0.68), QPointF(x + w * 0.27, y + w * 0.68)}));
    p.drawRoundedRect(QRectF(x + w * 0.19, y + w * 0.66, w * 0.36, w * 0.06), 1.5, 1.5);
    p.drawRoundedRect(monitor, 2, 2);
    const QRectF glassRect = monitor.adjusted(w * 0.05, w * 0.05, -w * 0.05, -w * 0.08);
    QLinearGradient glass(glassRect.topLeft(), glassRect.bottomRight());
    glass.setColorAt(0, QColor(0x86, 0xc3, 0xf2));
    glass.setColorAt(1, QColor(0x25, 0x5d, 0xa6));
    p.setBrush(glass);
    p.setPen(QPen(line, 0.7));
    p.drawRect(glassRect);

    // Keyboard in front.
    p.setPen(outlinePen(line));
    p.setBrush(QColor(0xcf, 0xd4, 0xda));
    const double ky = y + w * 0.78;
    p.drawPolygon(QPolygonF({QPointF(x + w * 0.08, ky), QPointF(x + w * 0.66, ky), QPointF(x + w * 0.72, box.bottom()),
                             QPointF(x + w * 0.02, box.bottom())}));
}

void drawTowerServer(QPainter &p, const QRectF &box)
{
    const double w = box.width();
    const Tone grey{QColor(0xe4, 0xe7, 0xeb), QColor(0xcf, 0xd4, 0xda), QColor(0x9c, 0xa4, 0xae), QColor(0x3d, 0x44, 0x4e), Qt::white};
    const QRectF front(box.left(), box.top() + w * 0.16, w * 0.76, box.height() - w * 0.16);
    paintBox(p, boxFaces(front, {w * 0.24, -w * 0.16}), grey);
    p.setPen(QPen(grey.outline, 0.8));
    p.setBrush(QColor(0x9a, 0xa2, 0xac));
    for (int i = 0; i < 3; ++i)
        p.drawRect(QRectF(front.left() + w * 0.1, front.top() + w * (0.12 + i * 0.16), front.width() - w * 0.2, w * 0.1));
    p.setPen(QPen(grey.outline, 0.6));
    for (int i = 0; i < 4; ++i) {
        const double vy = front.bottom() - w * (0.18 + i * 0.1);
        p.drawLine(QPointF(front.left() + w * 0.14, vy), QPointF(front.right() - w * 0.14, vy));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x2f, 0xc0, 0x4f));
    p.drawEllipse(QPointF(front.left() + w * 0.16, front.top() + w * 0.62), w * 0.04, w * 0.04);
}

QPainterPath cloudPath(const QRectF &box)
{
    // Overlapping puffs, placed in fractions of the box.
    const double puffs[][3] = {{0.2, 0.62, 0.19}, {0.36, 0.38, 0.22}, {0.6, 0.3, 0.25}, {0.82, 0.54, 0.18}, {0.62, 0.7, 0.2}, {0.4, 0.72, 0.19}};
    QPainterPath cloud;
    cloud.setFillRule(Qt::WindingFill);
    for (const auto &puff : puffs) {
        const QPointF c(box.left() + puff[0] * box.width(), box.top() + puff[1] * box.height());
        const double rx = puff[2] * box.width(), ry = puff[2] * box.width() * 0.85;
        cloud.addEllipse(c, rx, std::min(ry, box.height() * 0.34));
    }
    return cloud.simplified();
}

void drawCloud(QPainter &p, const QRectF &box)
{
    QLinearGradient g(box.topLeft(), box.bottomLeft());
    g.setColorAt(0, Qt::white);
    g.setColorAt(1, QColor(0xd6, 0xe6, 0xf7));
    p.setPen(outlinePen(QColor(0x46, 0x68, 0x93), 1.4));
    p.setBrush(g);
    p.drawPath(cloudPath(box));
}

void drawSegment(QPainter &p, const QRectF &box)
{
    QLinearGradient g(box.topLeft(), box.bottomLeft());
    g.setColorAt(0, QColor(0x5d, 0x65, 0x70));
    g.setColorAt(1, QColor(0x24, 0x28, 0x2e));
    p.setPen(outlinePen(QColor(0x10, 0x12, 0x15), 0.8));
    p.setBrush(g);
    p.drawRoundedRect(box, box.height() / 2, box.height() / 2);
}

} // namespace

double defaultWidth(DeviceKind kind)
{
    switch (kind) {
    case DeviceKind::Router: return 64;
    case DeviceKind::WorkgroupSwitch: return 84;
    case DeviceKind::SwitchCube: return 62;
    case DeviceKind::Layer3Switch:
    case DeviceKind::Layer3Core: return 70;
    case DeviceKind::FrameRelaySwitch: return 56;
    case DeviceKind::Laptop: return 58;
    case DeviceKind::DesktopPc: return 56;
    case DeviceKind::TowerServer: return 40;
    case DeviceKind::Cloud: return 120;
    case DeviceKind::Segment: return 56;
    case DeviceKind::Anchor: return 0;
    }
    return 60;
}

QSizeF deviceSize(DeviceKind kind, double w)
{
    switch (kind) {
    case DeviceKind::Router: return {w, w * routerHeight};
    case DeviceKind::WorkgroupSwitch: return {w, w * (flatDepth + flatHeight)};
    case DeviceKind::SwitchCube:
    case DeviceKind::FrameRelaySwitch: return {w, w * (cubeDepth + cubeFront * 0.86)};
    case DeviceKind::Layer3Switch: return {w, w * (blockDepth + blockHeight)};
    case DeviceKind::Layer3Core: return {w, w * (blockDepth + blockHeight + moduleHeight)};
    case DeviceKind::Laptop: return {w, w * 0.8};
    case DeviceKind::DesktopPc: return {w, w * 0.86};
    case DeviceKind::TowerServer: return {w, w * 1.8};
    case DeviceKind::Cloud: return {w, w * 0.6};
    case DeviceKind::Segment: return {w, std::max(5.0, w * 0.12)};
    case DeviceKind::Anchor: return {0, 0};
    }
    return {w, w};
}

QPainterPath deviceShape(DeviceKind kind, const QRectF &box)
{
    QPainterPath shape;
    const double w = box.width();
    switch (kind) {
    case DeviceKind::Router: {
        const double e = w * routerTop;
        shape.addRoundedRect(box, w / 2, e / 2);
        break;
    }
    case DeviceKind::WorkgroupSwitch:
    case DeviceKind::SwitchCube:
    case DeviceKind::FrameRelaySwitch:
    case DeviceKind::Layer3Switch:
    case DeviceKind::Layer3Core:
    case DeviceKind::TowerServer: {
        // The outline of front, top and side together (the depth is the box's corner cut).
        const double fw = kind == DeviceKind::WorkgroupSwitch ? flatFront
                          : kind == DeviceKind::TowerServer   ? 0.76
                          : kind == DeviceKind::Layer3Switch || kind == DeviceKind::Layer3Core ? blockFront
                                                                                              : cubeFront;
        const double dy = kind == DeviceKind::WorkgroupSwitch ? flatDepth : kind == DeviceKind::TowerServer ? 0.16 : cubeDepth;
        shape.addPolygon(QPolygonF({QPointF(box.left(), box.top() + w * dy), QPointF(box.left() + w * (1 - fw), box.top()),
                                    box.topRight(), QPointF(box.right(), box.bottom() - w * dy),
                                    QPointF(box.left() + w * fw, box.bottom()), box.bottomLeft()}));
        shape.closeSubpath();
        break;
    }
    case DeviceKind::Cloud:
        shape = cloudPath(box);
        break;
    case DeviceKind::Laptop: {
        // Lid, keyboard base and front edge as drawLaptop draws them: the box's upper
        // corners are empty, and a link stopping there would end short of the laptop.
        const double x = box.left(), y = box.top(), cx = box.center().x();
        const double sw = w * 0.72, sh = w * 0.5, lean = w * 0.03;
        const double by = y + sh, bh = box.height() - sh, edge = bh * 0.22;
        shape.addPolygon(QPolygonF({QPointF(cx - sw / 2 + lean, y), QPointF(cx + sw / 2 - lean, y), QPointF(cx + sw / 2, by),
                                    QPointF(cx + sw / 2 + w * 0.02, by), QPointF(x + w, by + bh - edge), box.bottomRight(),
                                    box.bottomLeft(), QPointF(x, by + bh - edge), QPointF(cx - sw / 2 - w * 0.02, by),
                                    QPointF(cx - sw / 2, by)}));
        shape.closeSubpath();
        break;
    }
    case DeviceKind::DesktopPc: {
        // Monitor with its foot, the tower behind it and the keyboard, as drawDesktopPc draws them.
        const double x = box.left(), y = box.top();
        shape.setFillRule(Qt::WindingFill);
        shape.addRect(QRectF(x, y, w * 0.74, w * 0.56));
        shape.addRect(QRectF(x + w * 0.7, y + w * 0.1, w * 0.28, w * 0.74));
        shape.addRect(QRectF(x + w * 0.27, y + w * 0.56, w * 0.2, w * 0.16));
        const double ky = y + w * 0.78;
        shape.addPolygon(QPolygonF({QPointF(x + w * 0.08, ky), QPointF(x + w * 0.66, ky), QPointF(x + w * 0.72, box.bottom()),
                                    QPointF(x + w * 0.02, box.bottom())}));
        shape = shape.simplified();
        break;
    }
    case DeviceKind::Anchor:
        break;
    default:
        shape.addRect(box);
        break;
    }
    return shape;
}

void drawDevice(QPainter &p, DeviceKind kind, const QRectF &box, Tint tint, const QString &name)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const Tone t = toneOf(tint);
    switch (kind) {
    case DeviceKind::Router: drawRouter(p, box, t, name); break;
    case DeviceKind::WorkgroupSwitch: drawFlatSwitch(p, box, t, name); break;
    case DeviceKind::SwitchCube: drawSwitchCube(p, box, t, name); break;
    case DeviceKind::Layer3Switch: drawLayer3(p, box, t, name, false); break;
    case DeviceKind::Layer3Core: drawLayer3(p, box, t, name, true); break;
    case DeviceKind::FrameRelaySwitch: drawFrameRelaySwitch(p, box, t, name); break;
    case DeviceKind::Laptop: drawLaptop(p, box, tint == Tint::Pale); break;
    case DeviceKind::DesktopPc: drawDesktopPc(p, box); break;
    case DeviceKind::TowerServer: drawTowerServer(p, box); break;
    case DeviceKind::Cloud: drawCloud(p, box); break;
    case DeviceKind::Segment: drawSegment(p, box); break;
    case DeviceKind::Anchor: break;
    }
    recordBody(p, deviceShape(kind, box));
    p.restore();
}

} // namespace labguide::artwork
