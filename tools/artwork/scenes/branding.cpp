// The main window's banner for 云帆学苑, 岚溪校区, and the application icon.
#include "scenes/scenes.h"
#include "shapes.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

namespace labguide::artwork::scenes {
namespace {

const QColor night(0x12, 0x2d, 0x57);
const QColor sea(0x23, 0x6f, 0xa8);
const QColor foam(0xe9, 0xf3, 0xfb);
const QColor gold(0xe6, 0xc2, 0x6a);

// A faint mesh of network nodes behind the lettering.
void mesh(QPainter &p)
{
    const QPointF nodes[] = {{250, 18}, {318, 40}, {392, 14}, {440, 58}, {366, 96}, {430, 130}, {300, 150}, {214, 170}, {400, 176}};
    const int edges[][2] = {{0, 1}, {1, 2}, {2, 3}, {1, 4}, {3, 4}, {4, 5}, {4, 6}, {6, 7}, {5, 8}, {6, 8}};
    p.setPen(QPen(QColor(255, 255, 255, 26), 1));
    for (const auto &e : edges)
        p.drawLine(nodes[e[0]], nodes[e[1]]);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 40));
    for (QPointF n : nodes)
        p.drawEllipse(n, 2.5, 2.5);
}

QPainterPath cloud(QPointF at, double scale)
{
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    path.addEllipse(at + QPointF(-10, 2) * scale, 9 * scale, 7 * scale);
    path.addEllipse(at + QPointF(0, -4) * scale, 10 * scale, 9 * scale);
    path.addEllipse(at + QPointF(11, 1) * scale, 9 * scale, 7.5 * scale);
    path.addRoundedRect(QRectF(at + QPointF(-18, 1) * scale, QSizeF(36, 8) * scale), 4 * scale, 4 * scale);
    return path.simplified();
}

// The emblem: a sailing boat under a cloud, inside a ring.
void emblem(QPainter &p, QPointF c, double r)
{
    QRadialGradient disc(c - QPointF(r, r) * 0.3, r * 1.5);
    disc.setColorAt(0, QColor(0x3a, 0x8c, 0xc8));
    disc.setColorAt(1, QColor(0x17, 0x45, 0x80));
    p.setPen(QPen(foam, 3));
    p.setBrush(disc);
    p.drawEllipse(c, r, r);
    p.setPen(QPen(gold, 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, r - 6, r - 6);

    p.save();
    QPainterPath inner;
    inner.addEllipse(c, r - 7, r - 7);
    p.setClipPath(inner);

    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 235));
    p.drawPath(cloud(c + QPointF(-22, -27), 0.85));
    p.setBrush(QColor(255, 255, 255, 120));
    p.drawPath(cloud(c + QPointF(24, -34), 0.5));

    // Main sail and jib, curved by the wind.
    const QPointF mastTop = c + QPointF(2, -38), mastFoot = c + QPointF(2, 18);
    QPainterPath main;
    main.moveTo(mastTop + QPointF(3, 0));
    main.quadTo(c + QPointF(30, -6), c + QPointF(32, 16));
    main.lineTo(mastFoot + QPointF(3, -2));
    main.closeSubpath();
    QPainterPath jib;
    jib.moveTo(mastTop + QPointF(-2, 8));
    jib.quadTo(c + QPointF(-20, -2), c + QPointF(-24, 14));
    jib.lineTo(mastFoot + QPointF(-2, -2));
    jib.closeSubpath();
    QLinearGradient sail(c + QPointF(-20, -30), c + QPointF(30, 20));
    sail.setColorAt(0, Qt::white);
    sail.setColorAt(1, QColor(0xd5, 0xe6, 0xf4));
    p.setBrush(sail);
    p.drawPath(main);
    p.drawPath(jib);
    p.setPen(QPen(foam, 1.6));
    p.drawLine(mastTop, mastFoot);

    QPainterPath hull;
    hull.moveTo(c + QPointF(-30, 20));
    hull.lineTo(c + QPointF(36, 20));
    hull.quadTo(c + QPointF(28, 31), c + QPointF(18, 31));
    hull.lineTo(c + QPointF(-16, 31));
    hull.quadTo(c + QPointF(-26, 29), c + QPointF(-30, 20));
    p.setPen(Qt::NoPen);
    p.setBrush(gold);
    p.drawPath(hull);

    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 2; ++i) {
        QPainterPath wave;
        const double y = c.y() + 38 + i * 8;
        wave.moveTo(c.x() - r, y);
        for (double x = c.x() - r; x < c.x() + r; x += 16)
            wave.cubicTo(x + 4, y - 4, x + 8, y - 4, x + 8, y), wave.cubicTo(x + 12, y + 4, x + 16, y + 4, x + 16, y);
        p.setPen(QPen(QColor(0xbf, 0xe3, 0xf7, 200 - i * 70), 2));
        p.drawPath(wave);
    }
    p.restore();
}

} // namespace

void drawBanner(QPainter &p)
{
    const QRectF all(QPointF(0, 0), bannerSize);
    QLinearGradient sky(all.topLeft(), all.bottomRight());
    sky.setColorAt(0, night);
    sky.setColorAt(1, sea);
    p.fillRect(all, sky);
    // A soft light band low on the horizon.
    QLinearGradient haze(0, 110, 0, 180);
    haze.setColorAt(0, QColor(255, 255, 255, 0));
    haze.setColorAt(1, QColor(255, 255, 255, 34));
    p.fillRect(QRectF(0, 110, all.width(), 70), haze);
    mesh(p);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 22));
    p.drawPath(cloud({300, 160}, 2.4));
    p.drawPath(cloud({420, 40}, 1.6));

    emblem(p, {86, 90}, 66);

    QFont name;
    name.setFamilies({QStringLiteral("AR PL UMing CN")});
    name.setPixelSize(54);
    name.setBold(true);
    name.setLetterSpacing(QFont::AbsoluteSpacing, 6);
    // The name's soft shadow is a shape under it, not a second text.
    QPainterPath shadow;
    shadow.addText(QPointF(178 + 1.5, 88 + 1.5), name, QStringLiteral("云帆学苑"));
    p.fillPath(shadow, QColor(0, 0, 0, 70));
    drawFontText(p, QPointF(178, 88), QStringLiteral("云帆学苑"), name, Qt::white);

    QFont campus = name;
    campus.setBold(false);
    campus.setPixelSize(24);
    campus.setLetterSpacing(QFont::AbsoluteSpacing, 14);
    drawFontText(p, QPointF(180, 124), QStringLiteral("岚溪校区"), campus, QColor(0xd6, 0xea, 0xf8));

    p.setPen(QPen(gold, 1));
    p.drawLine(QPointF(180, 138), QPointF(436, 138));

    QFont latin;
    latin.setFamily(QStringLiteral("DejaVu Sans"));
    latin.setPixelSize(11);
    latin.setLetterSpacing(QFont::AbsoluteSpacing, 1.6);
    // White rather than foam: the sky is at its lightest down here.
    drawFontText(p, QRectF(180, 142, 256, 18), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("YUNFAN ACADEMY · LANXI CAMPUS"),
                 latin, Qt::white);
}

QString bannerDescription()
{
    return QStringLiteral("云帆学苑岚溪校区的横幅。深蓝色的底上，左边是一枚圆形校徽，画着海浪上的一艘白色帆船；"
                          "右边是白色大字“云帆学苑”，下面是“岚溪校区”和英文YUNFAN ACADEMY · LANXI CAMPUS。");
}

// A router seen from above at a steeper angle than the pictures' routers, so that its
// four arrows stay visible at 32 and 16 px; a firm outline, since the mask is on or off.
void drawIcon(QPainter &p)
{
    p.setRenderHint(QPainter::Antialiasing);
    const QColor rim(0x0d, 0x25, 0x52), body(0x1d, 0x4f, 0xae), top(0x3f, 0x7f, 0xe0);
    const QRectF topEllipse(1.5, 3.5, 29, 20);
    const double drop = 7;

    QPainterPath cylinder;
    cylinder.moveTo(topEllipse.left(), topEllipse.center().y());
    cylinder.lineTo(topEllipse.left(), topEllipse.center().y() + drop);
    cylinder.arcTo(topEllipse.translated(0, drop), 180, 180);
    cylinder.lineTo(topEllipse.right(), topEllipse.center().y());
    cylinder.closeSubpath();
    QLinearGradient side(topEllipse.left(), 0, topEllipse.right(), 0);
    side.setColorAt(0, body.darker(130));
    side.setColorAt(0.35, body.lighter(120));
    side.setColorAt(1, body.darker(140));
    p.setPen(QPen(rim, 1.2));
    p.setBrush(side);
    p.drawPath(cylinder);
    p.setBrush(top);
    p.drawEllipse(topEllipse);

    // Two arrows in, two out, across the diagonals of the top.
    QTransform face;
    face.translate(topEllipse.left(), topEllipse.top());
    face.scale(topEllipse.width(), topEllipse.height());
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    for (int k = 0; k < 4; ++k) {
        const double a = std::numbers::pi / 4 + k * std::numbers::pi / 2;
        const QPointF d(std::cos(a), std::sin(a)), c(0.5, 0.5);
        const QPointF outer = c + d * 0.47, inner = c + d * 0.13;
        p.drawPolygon(face.map(k % 2 == 0 ? arrowPolygon(outer, inner, 0.1, 0.34, 0.22) : arrowPolygon(inner, outer, 0.1, 0.34, 0.22)));
    }
}

} // namespace labguide::artwork::scenes
