// Desktop dialog parts: frame with title bar, tabs, lists with check boxes, buttons.
#include "shapes.h"

#include <QLinearGradient>

namespace labguide::artwork {
namespace {

const QColor face(0xec, 0xe9, 0xd8);
const QColor edge(0x7f, 0x9d, 0xb9);
const QColor ink(0x10, 0x10, 0x10);
const QColor selection(0x31, 0x6a, 0xc5);
constexpr double titleHeight = 22;

QFont uiFont(double px = 12, bool isBold = false)
{
    QFont font;
    font.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("AR PL UMing CN")});
    font.setPixelSize(int(px));
    font.setBold(isBold);
    return font;
}

void box(QPainter &p, QPointF topLeft, bool checked)
{
    const QRectF r(topLeft, QSizeF(11, 11));
    p.setPen(QPen(QColor(0x1c, 0x51, 0x80), 1));
    p.setBrush(Qt::white);
    p.drawRect(r);
    if (checked) {
        p.setPen(QPen(QColor(0x21, 0xa1, 0x21), 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QPolygonF({r.topLeft() + QPointF(2.5, 5.5), r.topLeft() + QPointF(4.5, 8), r.topLeft() + QPointF(8.5, 3)}));
    }
}

} // namespace

QRectF dialogClient(const QRectF &outer)
{
    return outer.adjusted(4, titleHeight + 4, -4, -4);
}

void drawDialogFrame(QPainter &p, const QRectF &outer, const QString &title, bool active)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // Inactive a paler blue, still dark enough for the white title to read.
    const QColor frame = active ? QColor(0x00, 0x55, 0xe5) : QColor(0x4a, 0x68, 0xb8);
    p.setPen(QPen(frame.darker(150), 1));
    p.setBrush(frame);
    p.drawRoundedRect(outer, 6, 6);
    p.fillRect(outer.adjusted(3, titleHeight + 3, -3, -3), face);

    QLinearGradient bar(outer.topLeft(), outer.topLeft() + QPointF(0, titleHeight + 3));
    bar.setColorAt(0, frame.lighter(140));
    bar.setColorAt(0.3, frame);
    bar.setColorAt(1, frame.darker(115));
    QPainterPath top;
    top.addRoundedRect(QRectF(outer.left(), outer.top(), outer.width(), titleHeight + 3), 6, 6);
    p.fillPath(top, bar);
    drawFontText(p, QRectF(outer.left() + 8, outer.top(), outer.width() - 40, titleHeight + 3), Qt::AlignLeft | Qt::AlignVCenter,
                 title, uiFont(12, true), Qt::white);

    // Close button.
    const QRectF close(outer.right() - 24, outer.top() + 3, 19, 19);
    p.setPen(QPen(Qt::white, 1));
    p.setBrush(QColor(0xe0, 0x50, 0x30));
    p.drawRoundedRect(close, 3, 3);
    p.setPen(QPen(Qt::white, 2));
    p.drawLine(close.topLeft() + QPointF(5, 5), close.bottomRight() - QPointF(5, 5));
    p.drawLine(close.topRight() + QPointF(-5, 5), close.bottomLeft() + QPointF(5, -5));
    p.restore();
}

void drawTabs(QPainter &p, const QRectF &page, const QStringList &tabs, int current)
{
    p.save();
    p.setFont(uiFont());
    const QFontMetricsF fm(p.font());
    const double h = 20;
    p.setPen(QPen(edge, 1));
    p.setBrush(QColor(0xfc, 0xfc, 0xfe));
    p.drawRect(page);
    double x = page.left() + 2;
    for (int i = 0; i < tabs.size(); ++i) {
        const double w = fm.horizontalAdvance(tabs[i]) + 14;
        const bool on = i == current;
        const QRectF tab(x, page.top() - h + (on ? 0 : 2), w, h - (on ? 0 : 2) + (on ? 1 : 0));
        p.setPen(QPen(edge, 1));
        p.setBrush(on ? QColor(0xfc, 0xfc, 0xfe) : QColor(0xf2, 0xf1, 0xea));
        p.drawRect(tab);
        if (on) {
            p.setPen(QPen(QColor(0xff, 0xc8, 0x3c), 2));
            p.drawLine(tab.topLeft() + QPointF(1, 1), tab.topRight() + QPointF(-1, 1));
        }
        drawFontText(p, tab, Qt::AlignCenter, tabs[i], uiFont(), ink);
        x += w - 1;
    }
    p.restore();
}

void drawList(QPainter &p, const QRectF &rect, const QList<ListItem> &items)
{
    p.save();
    p.setPen(QPen(edge, 1));
    p.setBrush(Qt::white);
    p.drawRect(rect);
    p.setFont(uiFont());
    const double row = 17;
    for (int i = 0; i < items.size(); ++i) {
        const ListItem &item = items[i];
        const QRectF line(rect.left() + 2, rect.top() + 2 + i * row, rect.width() - 4, row);
        if (line.bottom() > rect.bottom())
            break;
        double x = line.left() + 3;
        if (item.box) {
            box(p, {x, line.top() + 3}, item.checked);
            x += 16;
        }
        const QRectF text(x, line.top(), line.right() - x, row);
        if (item.selected)
            p.fillRect(text.adjusted(-1, 1, 0, -1), selection);
        drawFontText(p, text.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, item.text, uiFont(),
                     item.selected ? QColor(Qt::white) : ink);
    }
    p.restore();
}

void drawButton(QPainter &p, const QRectF &rect, const QString &text, bool isDefault)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(rect.topLeft(), rect.bottomLeft());
    g.setColorAt(0, Qt::white);
    g.setColorAt(1, QColor(0xe3, 0xe1, 0xd4));
    p.setPen(QPen(QColor(0x00, 0x3c, 0x74), 1));
    p.setBrush(g);
    p.drawRoundedRect(rect, 3, 3);
    if (isDefault) {
        p.setPen(QPen(QColor(0x9a, 0xb9, 0xf0), 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(rect.adjusted(1.5, 1.5, -1.5, -1.5), 2, 2);
    }
    drawFontText(p, rect, Qt::AlignCenter, text, uiFont(), ink);
    p.restore();
}

void drawCheckBox(QPainter &p, QPointF topLeft, const QString &text, bool checked)
{
    p.save();
    box(p, topLeft, checked);
    drawFontText(p, QPointF(topLeft.x() + 16, topLeft.y() + 10), text, uiFont(), ink);
    p.restore();
}

} // namespace labguide::artwork
