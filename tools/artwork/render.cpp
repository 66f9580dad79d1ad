// Turns a Scene into drawing calls of the vocabulary, back to front: background, areas,
// links, devices, panels, cables, marks, then every text on top.
#include "scene.h"

#include <QLineF>

#include <algorithm>

namespace labguide::artwork {
namespace {

struct End {
    QPointF centre;
    QPainterPath shape; // empty for panel ports and anchors: the link runs to the point
};

const Device *findDevice(const Scene &scene, const QString &id)
{
    for (const Device &d : scene.devices)
        if (d.id == id)
            return &d;
    return nullptr;
}

End resolve(const Scene &scene, const QString &ref)
{
    const qsizetype colon = ref.indexOf(QLatin1Char(':'));
    if (colon >= 0) {
        const QString id = ref.left(colon), port = ref.mid(colon + 1);
        for (const Panel &panel : scene.panels)
            if (panel.id == id) {
                const QRectF box(panel.at, panelSize(panel.kind, panel.width));
                if (const auto at = panelPort(panel.kind, box, port))
                    return {*at, {}};
            }
        qFatal("unknown panel port %s", qPrintable(ref));
    }
    const Device *device = findDevice(scene, ref);
    if (!device)
        qFatal("unknown device %s", qPrintable(ref));
    const QRectF box = deviceBox(*device);
    return {box.center(), deviceShape(device->kind, box)};
}

// The point where the segment from `inside` towards `outside` leaves `shape`.
QPointF exitPoint(const QPainterPath &shape, QPointF inside, QPointF outside)
{
    if (shape.isEmpty() || !shape.contains(inside))
        return inside;
    double lo = 0, hi = 1;
    for (int i = 0; i < 24; ++i) {
        const double mid = (lo + hi) / 2;
        (shape.contains(inside + (outside - inside) * mid) ? lo : hi) = mid;
    }
    return inside + (outside - inside) * hi;
}

QPolygonF route(const Scene &scene, const Link &link)
{
    const End a = resolve(scene, link.from), b = resolve(scene, link.to);
    QPolygonF path;
    path << a.centre;
    for (QPointF bend : link.via)
        path << bend;
    path << b.centre;
    path.first() = exitPoint(a.shape, path[0], path[1]);
    path.last() = exitPoint(b.shape, path.last(), path[path.size() - 2]);
    return path;
}

void drawEndLabels(QPainter &p, const Scene &scene, const Link &link, const QPolygonF &path)
{
    for (const EndLabel &label : link.labels) {
        const bool atStart = label.end == link.from;
        if (!atStart && label.end != link.to)
            qFatal("label end %s is not an end of link %s-%s", qPrintable(label.end), qPrintable(link.from), qPrintable(link.to));
        const QPointF end = atStart ? path.first() : path.last();
        const QPointF next = atStart ? path[1] : path[path.size() - 2];
        const QLineF towards(end, next);
        const QPointF base = towards.length() > 0 ? towards.pointAt(std::min(1.0, label.along / towards.length())) : end;
        drawText(p, label.text, base, label.place, label.style.value_or(scene.labels));
    }
}

// The point at fraction `t` of the polyline's length.
QPointF pointAlong(const QPolygonF &path, double t)
{
    double total = 0;
    for (qsizetype i = 1; i < path.size(); ++i)
        total += QLineF(path[i - 1], path[i]).length();
    double left = total * std::clamp(t, 0.0, 1.0);
    for (qsizetype i = 1; i < path.size(); ++i) {
        const QLineF segment(path[i - 1], path[i]);
        if (left <= segment.length() && segment.length() > 0)
            return segment.pointAt(left / segment.length());
        left -= segment.length();
    }
    return path.last();
}

void drawNotes(QPainter &p, const Scene &scene, const Link &link, const QPolygonF &path)
{
    for (const Note &note : link.notes)
        drawText(p, note.text, pointAlong(path, note.at), note.place, note.style.value_or(scene.labels));
}

void drawBorder(QPainter &p, const Scene &scene)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(Qt::black, 1));
    const int w = scene.size.width() - 1, h = scene.size.height() - 1;
    if (scene.border & Qt::TopEdge)
        p.drawLine(0, 0, w, 0);
    if (scene.border & Qt::BottomEdge)
        p.drawLine(0, h, w, h);
    if (scene.border & Qt::LeftEdge)
        p.drawLine(0, 0, 0, h);
    if (scene.border & Qt::RightEdge)
        p.drawLine(w, 0, w, h);
    p.restore();
}

} // namespace

QRectF deviceBox(const Device &device)
{
    const QSizeF size = deviceSize(device.kind, device.width);
    return QRectF(device.at - QPointF(size.width() / 2, size.height() / 2), size);
}

void renderScene(QPainter &p, const Scene &scene)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    drawBackdrop(p, scene.backdrop, QRectF(QPointF(0, 0), scene.size));

    for (const Area &area : scene.areas)
        drawArea(p, area.shape, area.rect, area.fill, area.outline);

    std::vector<QPolygonF> routes;
    for (const Link &link : scene.links)
        routes.push_back(route(scene, link));
    for (std::size_t i = 0; i < scene.links.size(); ++i)
        if (scene.links[i].style != LinkStyle::Cable)
            drawLink(p, scene.links[i].style, routes[i]);
    for (const Bundle &bundle : scene.bundles)
        drawBundle(p, bundle.rect, bundle.fill);

    for (const Device &device : scene.devices)
        drawDevice(p, device.kind, deviceBox(device), device.tint, device.name);
    for (const Panel &panel : scene.panels)
        drawPanel(p, panel.kind, QRectF(panel.at, panelSize(panel.kind, panel.width)), panel.plugged, panel.plugColour);
    for (std::size_t i = 0; i < scene.links.size(); ++i)
        if (scene.links[i].style == LinkStyle::Cable)
            drawLink(p, LinkStyle::Cable, routes[i]);

    for (const Device &device : scene.devices)
        if (device.marks) {
            const QRectF box = deviceBox(device).adjusted(-3, -3, 3, 3);
            for (QPointF corner : {box.topLeft(), box.topRight(), box.bottomLeft(), box.bottomRight()})
                drawCross(p, corner);
        }
    for (QPointF mark : scene.marks)
        drawCross(p, mark);

    for (std::size_t i = 0; i < scene.links.size(); ++i) {
        drawEndLabels(p, scene, scene.links[i], routes[i]);
        drawNotes(p, scene, scene.links[i], routes[i]);
    }
    for (const Text &text : scene.texts)
        drawText(p, text.text, text.at, text.place, text.style);
    drawBorder(p, scene);
    p.restore();
}

} // namespace labguide::artwork
