// Turns a Scene into drawing calls of the vocabulary, back to front: background, areas,
// links, devices, panels, cables, marks, then every text on top.
#include "layout.h"
#include "scene.h"

#include <QLineF>
#include <QPainterPathStroker>

#include <algorithm>
#include <cmath>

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

End resolve(const Scene &scene, const QString &ref, QPointF shift)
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
    return {box.center() + shift, deviceShape(device->kind, box)};
}

// Where the segment from `inside` towards `outside` meets `shape`, coming from outside:
// the outer edge of a composite or concave symbol, not a gap inside it. The point lies
// 1 px under the outline; the device is drawn over the link, so the join shows no gap.
QPointF exitPoint(const QPainterPath &shape, QPointF inside, QPointF outside)
{
    const double length = QLineF(inside, outside).length();
    if (shape.isEmpty() || !shape.contains(inside) || length <= 0)
        return inside;
    const auto at = [&](double t) { return inside + (outside - inside) * t; };
    const double step = 0.5 / length;
    double t = 1;
    while (t > 0 && !shape.contains(at(t)))
        t -= step;
    double lo = std::max(0.0, t), hi = std::min(1.0, t + step);
    for (int i = 0; i < 20; ++i) {
        const double mid = (lo + hi) / 2;
        (shape.contains(at(mid)) ? lo : hi) = mid;
    }
    return at(std::max(0.0, hi - 1.0 / length));
}

QPolygonF route(const Scene &scene, const Link &link)
{
    const End a = resolve(scene, link.from, link.fromShift), b = resolve(scene, link.to, link.toShift);
    QPolygonF path;
    path << a.centre;
    for (QPointF bend : link.via)
        path << bend;
    path << b.centre;
    path.first() = exitPoint(a.shape, path[0], path[1]);
    path.last() = exitPoint(b.shape, path.last(), path[path.size() - 2]);
    return path;
}

// The connection marks of the scene, as small squares.
std::vector<QRectF> markSquares(const Scene &scene)
{
    std::vector<QRectF> squares;
    const double reach = crossRadius + 0.6; // with half the pen's width
    const QSizeF size(2 * reach, 2 * reach);
    const auto add = [&](QPointF at) { squares.emplace_back(at - QPointF(reach, reach), size); };
    for (const Device &device : scene.devices)
        if (device.marks) {
            const QRectF box = deviceBox(device).adjusted(-3, -3, 3, 3);
            for (QPointF corner : {box.topLeft(), box.topRight(), box.bottomLeft(), box.bottomRight()})
                add(corner);
        }
    for (QPointF mark : scene.marks)
        add(mark);
    return squares;
}

double routeLength(const QPolygonF &path)
{
    double total = 0;
    for (qsizetype i = 1; i < path.size(); ++i)
        total += QLineF(path[i - 1], path[i]).length();
    return total;
}

// Which of the two perpendiculars of direction `u` lies on `side`; Above and Below turn
// into Right and Left on a steep link, Left and Right into Above and Below on a flat one.
QPointF besideNormal(QPointF u, Place side)
{
    const QPointF n(-u.y(), u.x());
    if (std::abs(n.y()) < 0.25 && (side == Place::Above || side == Place::Below))
        side = side == Place::Above ? Place::Right : Place::Left;
    if (std::abs(n.x()) < 0.25 && (side == Place::Left || side == Place::Right))
        side = side == Place::Left ? Place::Above : Place::Below;
    switch (side) {
    case Place::Above: return n.y() < 0 ? n : -n;
    case Place::Below: return n.y() > 0 ? n : -n;
    case Place::Left: return n.x() < 0 ? n : -n;
    default: return n.x() > 0 ? n : -n;
    }
}

// What the labels placed by the renderer keep clear of: the connection marks, the links
// as drawn (a serial link's zig-zag too) and the labels placed before.
struct Obstacles {
    std::vector<QRectF> marks;
    std::vector<QPainterPath> links;
    std::vector<QPolygonF> routes; // the links' centre lines, by link
    std::vector<QRectF> labels;
    QSizeF clearance; // the clearance in the scene's pixels, across and down

    QRectF room(const QRectF &rect) const
    {
        return rect.adjusted(-clearance.width(), -clearance.height(), clearance.width(), clearance.height());
    }

    // Whether a label of link `own` may stand at `rect`: clear of everything, and nearer
    // its own link than any other, so that it cannot be read as another's.
    bool clear(const QRectF &rect, std::size_t own) const
    {
        const QRectF around = room(rect);
        if (std::any_of(marks.begin(), marks.end(), [&](const QRectF &m) { return m.intersects(around); })
            || std::any_of(links.begin(), links.end(), [&](const QPainterPath &l) { return l.intersects(around); })
            || std::any_of(labels.begin(), labels.end(), [&](const QRectF &r) { return r.intersects(around); }))
            return false;
        const double near = distanceTo(rect, routes[own]);
        for (std::size_t i = 0; i < routes.size(); ++i)
            if (i != own && distanceTo(rect, routes[i]) < near)
                return false;
        return true;
    }
};

// An interface label beside the link at its own device's end: off the line by the
// clearance, pushed along the link until it is clear of the device's body, of every
// connection mark, of the other links and of the labels placed before it. A label too long for its half of the link that way keeps its far end
// at the middle and is lifted off the line until it clears the device: it then stands
// over or beside its device, still on its own half.
QRectF besideRect(const Scene &scene, const Link &link, std::size_t index, const QPolygonF &path, const EndLabel &label,
                  bool atStart, const TextStyle &style, const Obstacles &obstacles)
{
    const QPointF end = atStart ? path.first() : path.last();
    const QPointF next = atStart ? path[1] : path[path.size() - 2];
    const double length = QLineF(end, next).length();
    const double half = routeLength(path) / 2;
    const QPointF u = length > 0 ? (next - end) / length : QPointF(1, 0);
    const QPointF n = besideNormal(u, label.place);
    const QSizeF size = textRect(label.text, {}, Place::Centre, style).size();
    const auto extent = [&](QPointF v) { return (size.width() * std::abs(v.x()) + size.height() * std::abs(v.y())) / 2; };
    const double lineHalf = link.style == LinkStyle::Serial || link.style == LinkStyle::SerialOutline ? 3.0 : 1.0;
    // The clearance is kept square around the label (as the check measures it), which on a
    // slanting line reaches further towards it.
    const double off = lineHalf + extent(n) + obstacles.clearance.width() * std::abs(n.x())
                       + obstacles.clearance.height() * std::abs(n.y()) + 0.1;

    QPainterPath body;
    if (!label.end.contains(QLatin1Char(':')))
        if (const Device *device = findDevice(scene, label.end))
            body = deviceShape(device->kind, deviceBox(*device));
    const auto at = [&](double t, double lift) {
        const QPointF c = end + u * t + n * (off + lift);
        return QRectF(c - QPointF(size.width() / 2, size.height() / 2), size);
    };
    const auto clear = [&](const QRectF &rect) {
        return (body.isEmpty() || !body.intersects(obstacles.room(rect))) && obstacles.clear(rect, index);
    };
    for (double t = extent(u); t + extent(u) <= half; t += 0.5)
        if (clear(at(t, 0)))
            return at(t, 0);
    const double t = half - extent(u) - 0.5;
    for (double lift = 0; lift < 80; lift += 0.5)
        if (clear(at(t, lift)))
            return at(t, lift);
    return at(extent(u), 0);
}

void drawEndLabels(QPainter &p, const Scene &scene, std::size_t index, const QPolygonF &path, Obstacles &obstacles)
{
    const Link &link = scene.links[index];
    for (const EndLabel &label : link.labels) {
        const bool atStart = label.end == link.from;
        if (!atStart && label.end != link.to)
            qFatal("label end %s is not an end of link %s-%s", qPrintable(label.end), qPrintable(link.from), qPrintable(link.to));
        const TextStyle style = label.style.value_or(scene.labels);
        const QPolygonF own = atStart ? path : QPolygonF(QList<QPointF>(path.rbegin(), path.rend()));
        const QPointF end = own[0], next = own[1];
        if (label.beside) {
            const QRectF rect = besideRect(scene, link, index, path, label, atStart, style, obstacles);
            obstacles.labels.push_back(rect);
            // Lines of a label flush towards its own device when the link runs sideways.
            const double dx = next.x() - end.x(), length = QLineF(end, next).length();
            if (length > 0 && dx > 0.3 * length)
                drawText(p, label.text, QPointF(rect.left() - minClearance, rect.center().y()), Place::Right, style);
            else if (length > 0 && dx < -0.3 * length)
                drawText(p, label.text, QPointF(rect.right() + minClearance, rect.center().y()), Place::Left, style);
            else
                drawText(p, label.text, rect.center(), Place::Centre, style);
        } else {
            const QLineF towards(end, next);
            const QPointF base = towards.length() > 0 ? towards.pointAt(std::min(1.0, label.along / towards.length())) : end;
            drawText(p, label.text, base, label.place, style);
        }
        recordInterfaceLabel(p, own, label.end);
    }
}

// The point beside a device's symbol, clear of its marks, that a caption on side `place` hangs from.
QPointF besideDevice(const Device &device, Place place)
{
    const QRectF box = markedBox(device);
    switch (place) {
    case Place::Below: return QPointF(box.center().x(), box.bottom());
    case Place::Above: return QPointF(box.center().x(), box.top());
    case Place::Left: return QPointF(box.left(), box.center().y());
    case Place::Right: return QPointF(box.right(), box.center().y());
    default: qFatal("caption of %s: place it Below, Above, Left or Right", qPrintable(device.id));
    }
}

// Where a text is anchored: its own point, or beside its device, clear of the marks.
QPointF anchorOf(const Scene &scene, const Text &text)
{
    if (text.of.isEmpty())
        return text.at;
    const Device *device = findDevice(scene, text.of);
    if (!device)
        qFatal("caption of unknown device %s", qPrintable(text.of));
    return besideDevice(*device, text.place) + text.at;
}

// The devices an area is drawn around lie inside it, and no other device touches it.
void checkMembers(const Scene &scene, const Area &area)
{
    if (area.members.isEmpty())
        return;
    QPainterPath inside;
    if (area.shape == AreaShape::Ellipse)
        inside.addEllipse(area.rect);
    else
        inside.addRect(area.rect);
    const QPainterPath outline = QPainterPathStroker(QPen(Qt::black, 1.2)).createStroke(inside);
    for (const QString &id : area.members)
        if (!findDevice(scene, id))
            qFatal("area around unknown device %s", qPrintable(id));
    for (const Device &device : scene.devices) {
        if (device.kind == DeviceKind::Anchor)
            continue;
        const QRectF box = deviceBox(device);
        const bool member = area.members.contains(device.id);
        if (member && !inside.contains(box))
            recordBreach(QStringLiteral("the area around %1 does not hold all of %2").arg(area.members.join(QLatin1Char(',')), device.id));
        if (!member && outline.intersects(box.adjusted(-minClearance, -minClearance, minClearance, minClearance)))
            recordBreach(QStringLiteral("the area around %1 touches %2, which is not one of its devices")
                             .arg(area.members.join(QLatin1Char(',')), device.id));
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
    // Strips one picture pixel wide, filled rather than stroked, so that they cover whole
    // pixels at every scale the picture is drawn at.
    const double w = scene.size.width(), h = scene.size.height();
    const LayoutName name(QStringLiteral("the picture's border"));
    const auto strip = [&p](const QRectF &r) {
        p.fillRect(r, Qt::black);
        QPainterPath area;
        area.addRect(r);
        recordStroke(p, area);
    };
    if (scene.border & Qt::TopEdge)
        strip(QRectF(0, 0, w, 1));
    if (scene.border & Qt::BottomEdge)
        strip(QRectF(0, h - 1, w, 1));
    if (scene.border & Qt::LeftEdge)
        strip(QRectF(0, 0, 1, h));
    if (scene.border & Qt::RightEdge)
        strip(QRectF(w - 1, 0, 1, h));
}

} // namespace

QRectF deviceBox(const Device &device)
{
    const QSizeF size = deviceSize(device.kind, device.width);
    return QRectF(device.at - QPointF(size.width() / 2, size.height() / 2), size);
}

QRectF markedBox(const Device &device)
{
    const double reach = device.marks ? 3 + crossRadius : 0;
    return deviceBox(device).adjusted(-reach, -reach, reach, reach);
}

void renderScene(QPainter &p, const Scene &scene)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    drawBackdrop(p, scene.backdrop, QRectF(QPointF(0, 0), scene.size));

    for (const Area &area : scene.areas) {
        const LayoutName name(area.members.isEmpty() ? QString() : QStringLiteral("the outline of the area around ") + area.members.join(QLatin1Char(',')));
        drawArea(p, area.shape, area.rect, area.fill, area.outline);
        checkMembers(scene, area);
    }

    std::vector<QPolygonF> routes;
    for (const Link &link : scene.links)
        routes.push_back(route(scene, link));
    const auto linkName = [](const Link &link) { return QStringLiteral("link %1-%2").arg(link.from, link.to); };
    for (std::size_t i = 0; i < scene.links.size(); ++i)
        if (scene.links[i].style != LinkStyle::Cable) {
            const LayoutName name(linkName(scene.links[i]));
            drawLink(p, scene.links[i].style, routes[i]);
        }
    for (const Bundle &bundle : scene.bundles)
        drawBundle(p, bundle.rect, bundle.fill);

    for (const Device &device : scene.devices) {
        const LayoutName name(device.id);
        drawDevice(p, device.kind, deviceBox(device), device.tint, device.namePlace == Place::Centre ? device.name : QString());
    }
    for (const Panel &panel : scene.panels) {
        const LayoutName name(panel.id);
        drawPanel(p, panel.kind, QRectF(panel.at, panelSize(panel.kind, panel.width)), panel.plugged, panel.plugColour);
    }
    for (std::size_t i = 0; i < scene.links.size(); ++i)
        if (scene.links[i].style == LinkStyle::Cable) {
            const LayoutName name(linkName(scene.links[i]));
            drawLink(p, LinkStyle::Cable, routes[i]);
        }

    for (const Device &device : scene.devices)
        if (device.marks) {
            const LayoutName name(QStringLiteral("a connection mark of ") + device.id);
            const QRectF box = deviceBox(device).adjusted(-3, -3, 3, 3);
            for (QPointF corner : {box.topLeft(), box.topRight(), box.bottomLeft(), box.bottomRight()})
                drawCross(p, corner);
        }
    {
        const LayoutName name(QStringLiteral("a connection mark"));
        for (QPointF mark : scene.marks)
            drawCross(p, mark);
    }

    // The clearance holds at the size the page shows the picture at.
    const QSizeF shown = scene.shown.isEmpty() ? QSizeF(scene.size) : QSizeF(scene.shown);
    Obstacles obstacles{markSquares(scene), {}, routes, {},
                        {minClearance * scene.size.width() / shown.width() + 0.05, minClearance * scene.size.height() / shown.height() + 0.05}};
    for (std::size_t i = 0; i < scene.links.size(); ++i)
        obstacles.links.push_back(linkArea(scene.links[i].style, routes[i]));
    for (std::size_t i = 0; i < scene.links.size(); ++i) {
        drawEndLabels(p, scene, i, routes[i], obstacles);
        drawNotes(p, scene, scene.links[i], routes[i]);
    }
    for (const Device &device : scene.devices)
        if (!device.name.isEmpty() && device.namePlace != Place::Centre) {
            const LayoutName name(device.id);
            drawText(p, device.name, besideDevice(device, device.namePlace) + device.nameShift, device.namePlace, bold(scene.labels));
        }
    for (const Text &text : scene.texts) {
        const LayoutName name(text.of);
        drawText(p, text.text, anchorOf(scene, text), text.place, text.style);
    }
    drawBorder(p, scene);
    p.restore();
}

} // namespace labguide::artwork
