#include "shapes.h"

#include <QLineF>
#include <QLinearGradient>

#include <cmath>

namespace labguide::artwork {

Tone toneOf(Tint tint)
{
    switch (tint) {
    case Tint::Cyan:
        return {QColor(0x6c, 0xcd, 0xf0), QColor(0x24, 0xa6, 0xda), QColor(0x15, 0x7f, 0xb0), QColor(0x0b, 0x4f, 0x73), Qt::white};
    case Tint::Blue:
        return {QColor(0x86, 0xa9, 0xea), QColor(0x2f, 0x62, 0xc4), QColor(0x23, 0x4a, 0x9a), QColor(0x14, 0x2d, 0x63), Qt::white};
    case Tint::Teal:
        return {QColor(0x62, 0xb8, 0xac), QColor(0x13, 0x6a, 0x62), QColor(0x0e, 0x50, 0x49), QColor(0x08, 0x36, 0x32), Qt::white};
    case Tint::Black:
        return {QColor(0x6a, 0x6d, 0x72), QColor(0x2a, 0x2c, 0x30), QColor(0x1b, 0x1c, 0x1f), QColor(0x05, 0x05, 0x06), Qt::white};
    case Tint::Slate:
        return {QColor(0xa3, 0xb3, 0xd3), QColor(0x53, 0x68, 0x94), QColor(0x42, 0x53, 0x79), QColor(0x25, 0x30, 0x4b), Qt::white};
    case Tint::Pale:
        return {QColor(0xfb, 0xfb, 0xfc), QColor(0xe2, 0xe5, 0xe9), QColor(0xc3, 0xc8, 0xce), QColor(0x5d, 0x63, 0x6b), QColor(0x5d, 0x63, 0x6b)};
    }
    return toneOf(Tint::Cyan);
}

QPolygonF arrowPolygon(QPointF from, QPointF to, double shaft, double headWidth, double headLength)
{
    const QLineF line(from, to);
    const double length = line.length();
    if (length <= 0)
        return {};
    const QPointF d = (to - from) / length;
    const QPointF n(-d.y(), d.x());
    const double head = std::min(headLength, length * 0.7);
    const QPointF neck = to - d * head;
    const double s = shaft / 2, h = headWidth / 2;
    return QPolygonF({from + n * s, neck + n * s, neck + n * h, to, neck - n * h, neck - n * s, from - n * s});
}

void fillMapped(QPainter &p, const QTransform &face, const QPolygonF &polygon, const QColor &fill, const QPen &pen)
{
    p.save();
    p.setPen(pen);
    p.setBrush(fill);
    p.drawPolygon(face.map(polygon));
    p.restore();
}

BoxFaces boxFaces(const QRectF &front, QPointF depth)
{
    BoxFaces b;
    b.front = front;
    const QPointF tl = front.topLeft(), tr = front.topRight(), br = front.bottomRight();
    b.top = QPolygonF({tl, tr, tr + depth, tl + depth});
    b.side = QPolygonF({tr, tr + depth, br + depth, br});
    // Affine maps of the unit square onto the faces: (u, v) -> origin + u*U + v*V.
    b.topFace = QTransform(front.width(), 0, depth.x(), depth.y(), tl.x(), tl.y());
    b.frontFace = QTransform(front.width(), 0, 0, front.height(), tl.x(), tl.y());
    return b;
}

void paintBox(QPainter &p, const BoxFaces &box, const Tone &tone)
{
    p.save();
    const QPen outline(tone.outline, 1.1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(outline);

    QLinearGradient frontShade(box.front.topLeft(), box.front.bottomLeft());
    frontShade.setColorAt(0, tone.front.lighter(112));
    frontShade.setColorAt(1, tone.front.darker(108));
    p.setBrush(frontShade);
    p.drawRect(box.front);

    p.setBrush(tone.side);
    p.drawPolygon(box.side);

    QLinearGradient topShade(box.top[0], box.top[3]);
    topShade.setColorAt(0, tone.top);
    topShade.setColorAt(1, tone.top.lighter(108));
    p.setBrush(topShade);
    p.drawPolygon(box.top);
    p.restore();
}

} // namespace labguide::artwork
