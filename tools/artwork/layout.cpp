#include "layout.h"

#include "vocabulary.h"

#include <QFontMetricsF>
#include <QLineF>
#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace labguide::artwork {
namespace {

thread_local Layout *recording = nullptr;
thread_local bool drawingTexts = true;
thread_local QString currentName;

// What a text is, for messages: its first line and where it stands.
QString describe(const LaidText &text)
{
    QString name = QStringLiteral("\"%1\"").arg(text.text.section(QLatin1Char('\n'), 0, 0));
    if (text.text.contains(QLatin1Char('\n')))
        name.insert(name.size() - 1, QStringLiteral("..."));
    if (!text.owner.isEmpty())
        name += QStringLiteral(" of ") + text.owner;
    if (!text.ink.isEmpty()) {
        const QPointF at = text.ink.first().topLeft();
        name += QStringLiteral(" at (%1, %2)").arg(qRound(at.x())).arg(qRound(at.y()));
    }
    return name;
}

QString describe(const LaidShape &shape, const QString &kind)
{
    if (!shape.what.isEmpty())
        return shape.what;
    const QRectF r = shape.area.boundingRect();
    return QStringLiteral("%1 at (%2, %3)-(%4, %5)")
        .arg(kind)
        .arg(qRound(r.left()))
        .arg(qRound(r.top()))
        .arg(qRound(r.right()))
        .arg(qRound(r.bottom()));
}

// The shapes a text occupies for its neighbours: its plate, or the boxes of its lines.
QList<QRectF> footprint(const LaidText &text)
{
    return text.plate ? QList<QRectF>{*text.plate} : text.ink;
}

// Rectangles closer than the clearance (a hair's tolerance for rounding).
QRectF grown(const QRectF &r)
{
    const double m = minClearance - 0.05;
    return r.adjusted(-m, -m, m, m);
}

bool tooClose(const QList<QRectF> &a, const QList<QRectF> &b)
{
    for (const QRectF &x : a)
        for (const QRectF &y : b)
            if (grown(x).intersects(y))
                return true;
    return false;
}

bool tooClose(const QList<QRectF> &rects, const QPainterPath &area)
{
    return std::any_of(rects.begin(), rects.end(), [&](const QRectF &r) { return area.intersects(grown(r)); });
}

double channel(double c)
{
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// The relative luminance of a colour, 0 for black to 1 for white.
double luminance(const QColor &c)
{
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

double contrast(double a, double b)
{
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QColor over(const QColor &top, const QColor &under)
{
    const double a = top.alphaF();
    return QColor::fromRgbF(float(top.redF() * a + under.redF() * (1 - a)), float(top.greenF() * a + under.greenF() * (1 - a)),
                            float(top.blueF() * a + under.blueF() * (1 - a)));
}

// A textured ground: its lighter and darker fifths lie more than `texturedSpread` apart in
// luminance, and its darker fifth is a middle tone or darker. The close violet stripes are
// textured; graph paper's lines, a pale wash of water or the edge of a pale area are not.
constexpr double texturedSpread = 0.12;
constexpr double texturedDark = 0.6;
// The contrast a text keeps against all but the worst fifth of the ground under its
// glyphs; large text, from 24 px or bold from 18.5 px, needs less.
constexpr double minContrast = 4.5;
constexpr double minLargeContrast = 3;

// Whether a text reads on its ground: the ground under its glyphs, lightened by its halo,
// contrasts enough with its colour, and a textured ground carries only bold text or text
// on a plate.
QString legibility(const LaidText &text, const QImage &ground)
{
    if (text.faint)
        return {};
    std::vector<double> contrasts, grounds;
    for (const QRectF &r : text.ink) {
        const QRect area = r.toAlignedRect() & ground.rect();
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) {
                const QColor under = over(QColor::fromRgba(ground.pixel(x, y)), Qt::white);
                const QColor lit = text.halo ? over(*text.halo, under) : under;
                const QColor ink = over(text.colour, lit);
                contrasts.push_back(contrast(luminance(ink), luminance(lit)));
                grounds.push_back(luminance(under));
            }
    }
    if (contrasts.empty())
        return {};
    std::sort(contrasts.begin(), contrasts.end());
    std::sort(grounds.begin(), grounds.end());
    const double worst = contrasts[contrasts.size() / 5];
    const double dark = grounds[grounds.size() / 5], light = grounds[grounds.size() * 4 / 5];
    const bool textured = light - dark > texturedSpread && dark < texturedDark;
    const double needed = text.px >= 24 || (text.bold && text.px >= 18.5) ? minLargeContrast : minContrast;
    if (worst < needed)
        return QStringLiteral("%1 does not read on its ground: contrast %2:1, at least %3:1")
            .arg(describe(text))
            .arg(worst, 0, 'f', 1)
            .arg(needed, 0, 'f', 1);
    if (textured && !text.plate && !text.bold)
        return QStringLiteral("%1 stands on a textured ground in a thin weight: set it bold or on a plate").arg(describe(text));
    return {};
}

// Whether `rect` reaches, along the first stretch of `route` from its first point, past
// the middle of the route's length: a label there reads as the far device's.
bool pastMiddle(const QRectF &rect, const QPolygonF &route)
{
    if (route.size() < 2)
        return false;
    double length = 0;
    for (qsizetype i = 1; i < route.size(); ++i)
        length += QLineF(route[i - 1], route[i]).length();
    const QLineF first(route[0], route[1]);
    if (first.length() <= 0)
        return false;
    const QPointF u = (route[1] - route[0]) / first.length();
    double reach = -1e9;
    for (QPointF corner : {rect.topLeft(), rect.topRight(), rect.bottomLeft(), rect.bottomRight()})
        reach = std::max(reach, QPointF::dotProduct(corner - route[0], u));
    return reach > length / 2 + 0.05;
}

double distance(QPointF point, const QLineF &segment)
{
    const QPointF d = segment.p2() - segment.p1();
    const double length2 = QPointF::dotProduct(d, d);
    const double t = length2 > 0 ? std::clamp(QPointF::dotProduct(point - segment.p1(), d) / length2, 0.0, 1.0) : 0.0;
    return QLineF(point, segment.p1() + d * t).length();
}

double distance(const QRectF &rect, const QLineF &segment)
{
    if (rect.contains(segment.p1()) || rect.contains(segment.p2()))
        return 0;
    const QPointF corners[] = {rect.topLeft(), rect.topRight(), rect.bottomRight(), rect.bottomLeft()};
    double best = 1e9;
    for (int i = 0; i < 4; ++i) {
        if (QLineF(corners[i], corners[(i + 1) % 4]).intersects(segment, nullptr) == QLineF::BoundedIntersection)
            return 0;
        best = std::min(best, distance(corners[i], segment));
    }
    for (QPointF end : {segment.p1(), segment.p2()}) {
        const double dx = std::max({rect.left() - end.x(), 0.0, end.x() - rect.right()});
        const double dy = std::max({rect.top() - end.y(), 0.0, end.y() - rect.bottom()});
        best = std::min(best, std::hypot(dx, dy));
    }
    return best;
}

double distance(const QRectF &rect, const QPolygonF &route)
{
    double best = 1e9;
    for (qsizetype i = 1; i < route.size(); ++i)
        best = std::min(best, distance(rect, QLineF(route[i - 1], route[i])));
    return best;
}

bool sameRoute(const QPolygonF &a, const QPolygonF &b)
{
    if (a.size() != b.size())
        return false;
    const auto near = [](QPointF p, QPointF q) { return QLineF(p, q).length() < 0.01; };
    bool forward = true, backward = true;
    for (qsizetype i = 0; i < a.size(); ++i) {
        forward = forward && near(a[i], b[i]);
        backward = backward && near(a[i], b[b.size() - 1 - i]);
    }
    return forward || backward;
}

} // namespace

LayoutRecorder::LayoutRecorder(Layout &layout, bool drawTexts) : previous(recording), previousDraw(drawingTexts)
{
    recording = &layout;
    drawingTexts = drawTexts;
}

LayoutRecorder::~LayoutRecorder()
{
    recording = previous;
    drawingTexts = previousDraw;
}

LayoutName::LayoutName(const QString &name) : previous(currentName)
{
    currentName = name;
}

LayoutName::~LayoutName()
{
    currentName = previous;
}

bool textsDrawn()
{
    return drawingTexts;
}

void recordText(const QPainter &p, LaidText text)
{
    if (!recording)
        return;
    const QTransform t = p.combinedTransform();
    for (QRectF &r : text.ink)
        r = t.mapRect(r);
    if (text.plate)
        text.plate = t.mapRect(*text.plate);
    text.px *= QLineF(t.map(QPointF(0, 0)), t.map(QPointF(0, 1))).length();
    if (text.owner.isEmpty())
        text.owner = currentName;
    recording->texts.push_back(std::move(text));
}

void recordInterfaceLabel(const QPainter &p, const QPolygonF &route, const QString &owner)
{
    if (!recording || recording->texts.empty())
        return;
    recording->texts.back().ownLink = p.combinedTransform().map(route);
    recording->texts.back().owner = owner;
}

void recordStroke(const QPainter &p, const QPainterPath &area)
{
    if (recording)
        recording->strokes.push_back({p.combinedTransform().map(area), currentName});
}

void recordRoute(const QPainter &p, const QPolygonF &route)
{
    if (recording)
        recording->routes.push_back(p.combinedTransform().map(route));
}

void recordBody(const QPainter &p, const QPainterPath &body)
{
    if (!recording || body.isEmpty())
        return;
    // A symbol hides the lines drawn before it, such as links that start inside it.
    const QPainterPath drawn = p.combinedTransform().map(body);
    for (LaidShape &stroke : recording->strokes)
        if (stroke.area.intersects(drawn))
            stroke.area = stroke.area.subtracted(drawn);
    recording->bodies.push_back({drawn, currentName});
}

void recordBreach(const QString &breach)
{
    if (recording)
        recording->breaches << breach;
}

double distanceTo(const QRectF &rect, const QPolygonF &route)
{
    return distance(rect, route);
}

QRectF inkOf(const QString &line, const QFont &font, QPointF origin)
{
    QPainterPath glyphs;
    glyphs.addText(origin, font, line);
    return glyphs.boundingRect();
}

QStringList checkLayout(const Layout &layout, const LayoutCheck &check, const QImage &ground)
{
    QStringList breaches = layout.breaches;
    const QSize shown = check.shown.isEmpty() ? check.size : check.shown;
    const double sx = double(shown.width()) / check.size.width(), sy = double(shown.height()) / check.size.height();
    const QTransform toShown = QTransform::fromScale(sx, sy);

    // Everything in the pixels the page shows.
    std::vector<LaidText> texts = layout.texts;
    for (LaidText &text : texts) {
        for (QRectF &r : text.ink)
            r = toShown.mapRect(r);
        if (text.plate)
            text.plate = toShown.mapRect(*text.plate);
        text.ownLink = toShown.map(text.ownLink);
        text.px *= sy;
    }
    std::vector<LaidShape> strokes = layout.strokes, bodies = layout.bodies;
    for (LaidShape &s : strokes)
        s.area = toShown.map(s.area);
    for (LaidShape &b : bodies)
        b.area = toShown.map(b.area);
    std::vector<QRectF> overlays;
    for (const QRectF &o : check.overlays)
        overlays.push_back(toShown.mapRect(o));
    std::vector<QPolygonF> routes;
    for (const QPolygonF &r : layout.routes)
        routes.push_back(toShown.map(r));

    const QRectF inside = QRectF(QPointF(0, 0), QSizeF(shown)).adjusted(minClearance, minClearance, -minClearance, -minClearance);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const LaidText &text = texts[i];
        if (text.px < minLabelPx - 0.01)
            breaches << QStringLiteral("%1 is set at %2 px: at least %3 px").arg(describe(text)).arg(text.px, 0, 'f', 1).arg(minLabelPx);
        if (const QString problem = legibility(layout.texts[i], ground); !problem.isEmpty())
            breaches << problem;
        if (!check.diagram)
            continue;

        const QList<QRectF> own = footprint(text);
        for (const QRectF &r : own)
            if (!inside.contains(r)) {
                breaches << QStringLiteral("%1 comes within %2 px of the picture's edge").arg(describe(text)).arg(minClearance);
                break;
            }
        for (std::size_t j = i + 1; j < texts.size(); ++j)
            if (tooClose(own, footprint(texts[j])))
                breaches << QStringLiteral("%1 and %2 stand less than %3 px apart")
                                .arg(describe(text), describe(texts[j]))
                                .arg(minClearance);
        // A plate hides the lines it lies on; bare glyphs keep clear of every line.
        if (!text.plate)
            for (const LaidShape &stroke : strokes)
                if (tooClose(text.ink, stroke.area))
                    breaches << QStringLiteral("%1 comes within %2 px of %3")
                                    .arg(describe(text))
                                    .arg(minClearance)
                                    .arg(describe(stroke, QStringLiteral("a line")));
        // Lettering lies wholly on its own symbol; any other text keeps clear of symbols.
        for (const LaidShape &body : bodies) {
            const bool lettering = std::all_of(own.begin(), own.end(), [&](const QRectF &r) { return body.area.contains(r); });
            if (!lettering && tooClose(own, body.area))
                breaches << QStringLiteral("%1 comes within %2 px of %3")
                                .arg(describe(text))
                                .arg(minClearance)
                                .arg(describe(body, QStringLiteral("a device")));
        }
        for (const QRectF &overlay : overlays)
            if (tooClose(own, {overlay}))
                breaches << QStringLiteral("%1 lies under a control the page lays over the picture").arg(describe(text));
        if (!text.ownLink.isEmpty()) {
            for (const QRectF &r : text.ink)
                if (pastMiddle(r, text.ownLink)) {
                    breaches << QStringLiteral("%1 reaches past the middle of its link, where it reads as the far end's")
                                    .arg(describe(text));
                    break;
                }
            // An interface label stands nearer its own link than any other.
            QRectF box;
            for (const QRectF &r : text.ink)
                box |= r;
            const double ownDistance = distance(box, text.ownLink);
            for (const QPolygonF &route : routes)
                if (!sameRoute(route, text.ownLink) && distance(box, route) + 0.5 < ownDistance) {
                    breaches << QStringLiteral("%1 stands nearer another link than its own").arg(describe(text));
                    break;
                }
        }
    }
    return breaches;
}

} // namespace labguide::artwork
