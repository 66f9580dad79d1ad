// Geometry and colour helpers shared by the vocabulary's source files.
#pragma once

#include "vocabulary.h"

#include <QTransform>

namespace labguide::artwork {

// The colours of one tint: lit top face, front face, shaded side, outline, arrows.
struct Tone {
    QColor top;
    QColor front;
    QColor side;
    QColor outline;
    QColor arrow;
};

Tone toneOf(Tint tint);

// An arrow as a closed polygon from `from` to `to`, the head at `to`.
QPolygonF arrowPolygon(QPointF from, QPointF to, double shaft, double headWidth, double headLength);

// Paints `polygon` (given in the unit coordinates of a face) through `face`.
void fillMapped(QPainter &p, const QTransform &face, const QPolygonF &polygon, const QColor &fill, const QPen &pen);

// A box seen from the front and a little from above and the right. `front` is the
// front face; `depth` the offset of the back edges (positive x, negative y).
struct BoxFaces {
    QPolygonF top;
    QPolygonF side;
    QRectF front;
    QTransform topFace;   // unit square -> top face, u to the right, v to the back
    QTransform frontFace; // unit square -> front face
};
BoxFaces boxFaces(const QRectF &front, QPointF depth);
void paintBox(QPainter &p, const BoxFaces &box, const Tone &tone);

} // namespace labguide::artwork
