// Links, areas, bundles, connection marks and text.
#include "layout.h"
#include "shapes.h"

#include <QFontMetricsF>
#include <QLineF>
#include <QPainterPathStroker>

#include <algorithm>

namespace labguide::artwork {
namespace {

constexpr double lineWidth = 1.3;
constexpr double textGap = minClearance; // between an anchor point and the text placed beside it

// The lightning zig-zag of a serial link: straight to near the middle, a sharp jog
// across and back, straight on to the end.
QPolygonF zigzag(QPointF a, QPointF b)
{
    const QLineF line(a, b);
    const double length = line.length();
    if (length < 1)
        return QPolygonF({a, b});
    const QPointF d = (b - a) / length, n(-d.y(), d.x());
    const double jog = std::clamp(length * 0.1, 5.0, 11.0);
    const auto at = [&](double t, double side) { return a + d * (length * 0.5 + t * jog * 1.6) + n * side * jog; };
    return QPolygonF({a, at(-0.9, 0), at(0.45, -1), at(-0.45, 1), at(0.9, 0), b});
}

void arrowHead(QPainter &p, QPointF tip, QPointF from, const QColor &colour)
{
    const QLineF back(tip, from);
    if (back.length() < 1)
        return;
    const QPointF d = (from - tip) / back.length(), n(-d.y(), d.x());
    const double length = 9, half = 3.8;
    const QPolygonF head({tip, tip + d * length + n * half, tip + d * length * 0.8, tip + d * length - n * half});
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPolygon(head);
    QPainterPath area;
    area.addPolygon(head);
    area.closeSubpath();
    recordStroke(p, area);
}

// The area a pen of `width` covers along `path`.
QPainterPath covered(const QPainterPath &path, double width, Qt::PenCapStyle cap = Qt::FlatCap,
                     Qt::PenJoinStyle join = Qt::RoundJoin)
{
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(cap);
    stroker.setJoinStyle(join);
    stroker.setMiterLimit(5);
    return stroker.createStroke(path);
}

QPainterPath polyline(const QPolygonF &points)
{
    QPainterPath path;
    path.addPolygon(points);
    return path;
}

const QColor haloColour(0xf7, 0xf4, 0xfc, 150);


} // namespace

TextStyle sans(double px, QColor colour)
{
    TextStyle s;
    s.px = std::max(px, minLabelPx);
    s.colour = colour;
    return s;
}

TextStyle serif(double px, QColor colour)
{
    TextStyle s = sans(px, colour);
    s.families = {QStringLiteral("DejaVu Serif"), QStringLiteral("AR PL UMing CN")};
    return s;
}

TextStyle bold(TextStyle style)
{
    style.bold = true;
    return style;
}

TextStyle haloed(TextStyle style)
{
    style.halo = true;
    return style;
}

TextStyle framed(TextStyle style, TextStyle::Frame frame)
{
    style.frame = frame;
    return style;
}

QPainterPath linkArea(LinkStyle style, const QPolygonF &path)
{
    if (path.size() < 2)
        return {};
    const auto head = [](QPointF tip, QPointF from) { // the area of an arrow head, a little generously
        QPainterPath area;
        const QLineF back(tip, from);
        if (back.length() >= 1)
            area.addPolygon(QPolygonF({tip, back.pointAt(std::min(1.0, 9.5 / back.length()))}));
        return covered(area, 7.8);
    };
    switch (style) {
    case LinkStyle::Line: return covered(polyline(path), lineWidth);
    case LinkStyle::DoubleArrow:
        return covered(polyline(path), lineWidth).united(head(path[0], path[1])).united(head(path.last(), path[path.size() - 2]));
    case LinkStyle::Serial:
    case LinkStyle::SerialOutline: {
        QPainterPath bolt;
        bolt.addPolygon(zigzag(path.first(), path.last()));
        return covered(bolt, 4.4 + 0.9, Qt::FlatCap, Qt::MiterJoin);
    }
    case LinkStyle::Cable: return covered(polyline(path), 2.0, Qt::RoundCap);
    case LinkStyle::Arrow: return covered(polyline(path), 1.1).united(head(path.last(), path[path.size() - 2]));
    }
    return {};
}

void drawLink(QPainter &p, LinkStyle style, const QPolygonF &path, const QColor &colour)
{
    if (path.size() < 2)
        return;
    if (style != LinkStyle::Arrow)
        recordRoute(p, path);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    switch (style) {
    case LinkStyle::Line:
    case LinkStyle::DoubleArrow: {
        QPolygonF line = path;
        if (style == LinkStyle::DoubleArrow) {
            // Stop the line inside the heads so its end does not show past their tips.
            const auto pull = [](QPointF tip, QPointF from) {
                const QLineF l(tip, from);
                return l.length() > 8 ? l.pointAt(7 / l.length()) : tip;
            };
            line.first() = pull(path[0], path[1]);
            line.last() = pull(path.last(), path[path.size() - 2]);
        }
        p.setPen(QPen(colour, lineWidth, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPolyline(line);
        recordStroke(p, covered(polyline(line), lineWidth));
        if (style == LinkStyle::DoubleArrow) {
            arrowHead(p, path[0], path[1], colour);
            arrowHead(p, path.last(), path[path.size() - 2], colour);
        }
        break;
    }
    case LinkStyle::Serial:
    case LinkStyle::SerialOutline: {
        QPainterPath bolt;
        bolt.addPolygon(zigzag(path.first(), path.last()));
        QPainterPathStroker stroker;
        stroker.setWidth(4.4);
        stroker.setJoinStyle(Qt::MiterJoin);
        stroker.setMiterLimit(5);
        stroker.setCapStyle(Qt::FlatCap);
        const QPainterPath band = stroker.createStroke(bolt).simplified();
        p.setPen(QPen(colour, 0.9, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        p.setBrush(style == LinkStyle::Serial ? QColor(0x2b, 0x2f, 0x36) : QColor(Qt::white));
        p.drawPath(band);
        recordStroke(p, covered(bolt, 4.4 + 0.9, Qt::FlatCap, Qt::MiterJoin));
        break;
    }
    case LinkStyle::Cable:
        p.setPen(QPen(palette::red, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPolyline(path);
        recordStroke(p, covered(polyline(path), 2.0, Qt::RoundCap));
        break;
    case LinkStyle::Arrow: {
        QPolygonF line = path;
        const QLineF last(path.last(), path[path.size() - 2]);
        if (last.length() > 8)
            line.last() = last.pointAt(7 / last.length());
        p.setPen(QPen(colour, 1.1, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPolyline(line);
        recordStroke(p, covered(polyline(line), 1.1));
        arrowHead(p, path.last(), path[path.size() - 2], colour);
        break;
    }
    }
    p.restore();
}

void drawArea(QPainter &p, AreaShape shape, const QRectF &rect, AreaFill fill, bool outline)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QBrush brush(Qt::NoBrush);
    switch (fill) {
    case AreaFill::None: break;
    case AreaFill::Watery: {
        brush = QBrush(wateryTexture(rect.size().toSize() + QSize(2, 2), 7));
        brush.setTransform(QTransform::fromTranslate(rect.left(), rect.top()));
        break;
    }
    case AreaFill::White: brush = QBrush(Qt::white); break;
    case AreaFill::Green: brush = QBrush(QColor(0xb4, 0xe6, 0xae)); break;
    }
    p.setBrush(brush);
    p.setPen(outline ? QPen(Qt::black, 1.2) : QPen(Qt::NoPen));
    QPainterPath edge;
    if (shape == AreaShape::Ellipse)
        edge.addEllipse(rect);
    else
        edge.addRect(rect);
    p.drawPath(edge);
    if (outline)
        recordStroke(p, covered(edge, 1.2));
    p.restore();
}

void drawBundle(QPainter &p, const QRectF &rect, AreaFill fill)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1.1));
    p.setBrush(fill == AreaFill::White ? QBrush(QColor(255, 255, 255, 200))
               : fill == AreaFill::Green ? QBrush(QColor(0x8f, 0xd8, 0x86, 190))
                                         : QBrush(Qt::NoBrush));
    p.drawEllipse(rect);
    QPainterPath edge;
    edge.addEllipse(rect);
    recordStroke(p, covered(edge, 1.1));
    p.restore();
}

void drawCross(QPainter &p, QPointF at)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(palette::markBlue, 1.2, Qt::SolidLine, Qt::FlatCap));
    const double r = crossRadius;
    p.drawLine(at + QPointF(-r, -r), at + QPointF(r, r));
    p.drawLine(at + QPointF(-r, r), at + QPointF(r, -r));
    QPainterPath mark;
    mark.addRect(QRectF(at - QPointF(r + 0.6, r + 0.6), QSizeF(2 * r + 1.2, 2 * r + 1.2)));
    recordStroke(p, mark);
    p.restore();
}

QFont fontOf(const TextStyle &style)
{
    QFont font;
    font.setFamilies(style.families);
    font.setPixelSize(int(std::lround(std::max(style.px, minLabelPx))));
    font.setBold(style.bold);
    if (style.spacing > 0)
        font.setLetterSpacing(QFont::AbsoluteSpacing, style.spacing);
    font.setHintingPreference(QFont::PreferVerticalHinting);
    return font;
}

QRectF textRect(const QString &text, QPointF at, Place place, const TextStyle &style)
{
    const QFontMetricsF fm(fontOf(style));
    double width = 0;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (const QString &line : lines)
        width = std::max(width, fm.horizontalAdvance(line));
    const QSizeF size(width, fm.height() * double(lines.size()));
    const double g = textGap;
    QPointF topLeft;
    switch (place) {
    case Place::Centre: topLeft = at - QPointF(size.width() / 2, size.height() / 2); break;
    case Place::Above: topLeft = at - QPointF(size.width() / 2, size.height() + g); break;
    case Place::Below: topLeft = at + QPointF(-size.width() / 2, g); break;
    case Place::Left: topLeft = at - QPointF(size.width() + g, size.height() / 2); break;
    case Place::Right: topLeft = at + QPointF(g, -size.height() / 2); break;
    case Place::AboveLeft: topLeft = at - QPointF(size.width() + g, size.height() + g); break;
    case Place::AboveRight: topLeft = at + QPointF(g, -size.height() - g); break;
    case Place::BelowLeft: topLeft = at + QPointF(-size.width() - g, g); break;
    case Place::BelowRight: topLeft = at + QPointF(g, g); break;
    }
    return QRectF(topLeft, size);
}

void drawText(QPainter &p, const QString &text, QPointF at, Place place, const TextStyle &style)
{
    const QFont font = fontOf(style);
    const QFontMetricsF fm(font);
    const QRectF rect = textRect(text, at, place, style);
    const bool alignLeft = place == Place::Right || place == Place::AboveRight || place == Place::BelowRight;
    const bool alignRight = place == Place::Left || place == Place::AboveLeft || place == Place::BelowLeft;

    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(font);
    LaidText laid{text, {}, double(font.pixelSize()), style.colour, style.bold};
    laid.faint = style.faint;
    if (style.halo)
        laid.halo = haloColour;
    // The plate belongs to the ground: it is drawn also when the texts are not.
    if (style.frame != TextStyle::Plain) {
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(Qt::white);
        const QRectF plate = style.frame == TextStyle::Oval ? rect.adjusted(-rect.height() * 0.7, -3, rect.height() * 0.7, 3)
                                                            : rect.adjusted(-4, -2, 4, 2);
        if (style.frame == TextStyle::Oval)
            p.drawEllipse(plate);
        else
            p.drawRect(plate);
        laid.plate = plate.adjusted(-0.5, -0.5, 0.5, 0.5);
    }
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        const double advance = fm.horizontalAdvance(lines[i]);
        const double x = alignLeft ? rect.left() : alignRight ? rect.right() - advance : rect.center().x() - advance / 2;
        const QPointF baseline(x, rect.top() + i * fm.height() + fm.ascent());
        if (!lines[i].trimmed().isEmpty())
            laid.ink << inkOf(lines[i], font, baseline);
        if (!textsDrawn())
            continue;
        if (style.halo) {
            QPainterPath path;
            path.addText(baseline, font, lines[i]);
            p.setPen(QPen(haloColour, 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.setBrush(Qt::NoBrush);
            p.drawPath(path);
        }
        p.setPen(style.colour);
        p.drawText(baseline, lines[i]);
    }
    recordText(p, std::move(laid));
    p.restore();
}

void drawFontText(QPainter &p, const QRectF &rect, int flags, const QString &text, const QFont &font, const QColor &colour)
{
    const QFontMetricsF fm(font);
    const QRectF box = fm.boundingRect(rect, flags, text);
    LaidText laid{text, {}, double(font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * 96 / 72), colour, font.bold()};
    if (text.contains(QLatin1Char('\n')) || (flags & Qt::TextWordWrap))
        laid.ink << box;
    else if (!text.trimmed().isEmpty())
        laid.ink << inkOf(text, font, QPointF(box.left(), box.top() + fm.ascent()));
    recordText(p, std::move(laid));
    if (!textsDrawn())
        return;
    p.save();
    p.setFont(font);
    p.setPen(colour);
    p.drawText(rect, flags, text);
    p.restore();
}

void drawFontText(QPainter &p, QPointF origin, const QString &text, const QFont &font, const QColor &colour)
{
    LaidText laid{text, {}, double(font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * 96 / 72), colour, font.bold()};
    if (!text.trimmed().isEmpty())
        laid.ink << inkOf(text, font, origin);
    recordText(p, std::move(laid));
    if (!textsDrawn())
        return;
    p.save();
    p.setFont(font);
    p.setPen(colour);
    p.drawText(origin, text);
    p.restore();
}

} // namespace labguide::artwork
