// The drawing vocabulary of the program's pictures: device symbols, front panels, links,
// areas, backgrounds, connection marks and text. Every routine draws in one flat,
// lightly shaded style with dark outlines, so that symbols stay legible at 40 px.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <optional>

namespace labguide::artwork {

// Colour families of the device symbols.
enum class Tint { Cyan, Blue, Teal, Black, Slate, Pale };

enum class DeviceKind {
    Router,           // flat cylinder, four crossing arrows on top
    WorkgroupSwitch,  // flat box, four arrows on top
    SwitchCube,       // cube, eight white arrows radiating from a red disc
    Layer3Switch,     // block, arrows on top, red "Si" disc in front
    Layer3Core,       // the layer-3 block with a red module stacked on it
    FrameRelaySwitch, // cube with four crossing arrows in front
    Laptop,
    DesktopPc,
    TowerServer,
    Cloud,
    Segment,          // a short horizontal bar: a shared network segment
    Anchor,           // invisible: a named point for links to start or end
};

enum class PanelKind { Router2811, Router2621, Switch3026 };

enum class Backdrop { White, Cream, DrawingGrid, BlueGrid, Watery, WavyStripes, Desktop };

enum class LinkStyle {
    Line,          // plain black line
    DoubleArrow,   // line with an arrow head at both ends
    Serial,        // lightning zig-zag, filled dark
    SerialOutline, // lightning zig-zag, white with a dark outline
    Cable,         // red patch cable between front panels
    Arrow,         // thin pointer from a label to a device, head at the far end
};

enum class AreaShape { Ellipse, Rectangle };
enum class AreaFill { None, Watery, White, Green };

// Where a text lies relative to its anchor point.
enum class Place { Centre, Above, Below, Left, Right, AboveLeft, AboveRight, BelowLeft, BelowRight };

struct TextStyle {
    QStringList families{QStringLiteral("DejaVu Sans"), QStringLiteral("AR PL UMing CN")};
    double px = 12;
    bool bold = false;
    QColor colour = Qt::black;
    double spacing = 0;  // extra space between letters, in px
    bool halo = false;   // a soft light rim around the glyphs
    enum Frame { Plain, Oval, Box } frame = Plain; // a white oval or box behind the text: a plate
    bool faint = false;  // a faint mark that is no part of the drawing (a watermark)
};

// Layout rules every picture keeps (see README.md): no text smaller than minLabelPx,
// nothing condensed, and at least minClearance px between marks, lines and texts.
inline constexpr double minLabelPx = 11;
inline constexpr double minClearance = 3;
inline constexpr double crossRadius = 2.6; // half the size of a connection mark

// Styles below minLabelPx are drawn at minLabelPx; negative letter spacing is ignored.
TextStyle sans(double px = 12, QColor colour = Qt::black);
TextStyle serif(double px = 12, QColor colour = Qt::black);
TextStyle bold(TextStyle style);
TextStyle haloed(TextStyle style);
TextStyle framed(TextStyle style, TextStyle::Frame frame);

// The few named colours the pictures share.
namespace palette {
inline const QColor red{0xd4, 0x1f, 0x1f};
inline const QColor magenta{0xc0, 0x1c, 0x9c};
inline const QColor olive{0x6a, 0x6a, 0x0e};
inline const QColor darkRed{0x9a, 0x16, 0x16};
inline const QColor markBlue{0x1f, 0x4f, 0xd8};
inline const QColor plugCyan{0x1c, 0xb5, 0xe0};
inline const QColor plugGrey{0x58, 0x60, 0x6a};
} // namespace palette

// Devices: every symbol is drawn centred in a box whose size follows from its width.
double defaultWidth(DeviceKind kind);
QSizeF deviceSize(DeviceKind kind, double width);
QPainterPath deviceShape(DeviceKind kind, const QRectF &box); // the drawn body: where links stop
void drawDevice(QPainter &p, DeviceKind kind, const QRectF &box, Tint tint, const QString &name = {});

// Front panels: drawn into a box of the panel's proportions; used ports show a plug.
QSizeF panelSize(PanelKind kind, double width);
QStringList panelPorts(PanelKind kind);
void drawPanel(QPainter &p, PanelKind kind, const QRectF &box, const QStringList &plugged, const QColor &plug);
std::optional<QPointF> panelPort(PanelKind kind, const QRectF &box, const QString &port);
// A rack device's chassis: rack ears `ear` wide at both ends with two screws of radius
// `screw` each, the shaded face between them, which it returns. Leaves the pen off and the
// screws' brush set.
QRectF drawRackChassis(QPainter &p, const QRectF &box, const QColor &face, const QColor &faceLow, const QColor &rim,
                       double ear, double screw);

// Backgrounds and the violet water texture of areas.
void drawBackdrop(QPainter &p, Backdrop backdrop, const QRectF &rect);
QImage wateryTexture(QSize size, int seed = 1);

// Links along a polyline whose ends are already clipped to the devices.
void drawLink(QPainter &p, LinkStyle style, const QPolygonF &path, const QColor &colour = Qt::black);
// The area a link covers as drawn: what texts keep clear of.
QPainterPath linkArea(LinkStyle style, const QPolygonF &path);

void drawArea(QPainter &p, AreaShape shape, const QRectF &rect, AreaFill fill, bool outline);
void drawBundle(QPainter &p, const QRectF &rect, AreaFill fill);
void drawCross(QPainter &p, QPointF at);

// Every text of a picture is drawn by drawText or drawFontText, which record it for the
// layout check (layout.h).
QFont fontOf(const TextStyle &style);
QRectF textRect(const QString &text, QPointF at, Place place, const TextStyle &style);
void drawText(QPainter &p, const QString &text, QPointF at, Place place, const TextStyle &style);
// A text in a font of its own, as QPainter::drawText(rect, flags, text) sets it.
void drawFontText(QPainter &p, const QRectF &rect, int flags, const QString &text, const QFont &font, const QColor &colour);
// A single line with its baseline starting at `origin`.
void drawFontText(QPainter &p, QPointF origin, const QString &text, const QFont &font, const QColor &colour);

// Parts of a classic desktop dialog, for the one picture that shows dialogs: drawn in
// the manner of a Chinese-language desktop of the 2000s, not copied from one.
struct ListItem {
    QString text;
    bool checked = false;
    bool selected = false;
    bool box = true; // show a check box before the text
};
QRectF dialogClient(const QRectF &outer);
void drawDialogFrame(QPainter &p, const QRectF &outer, const QString &title, bool active = true);
void drawTabs(QPainter &p, const QRectF &page, const QStringList &tabs, int current);
void drawList(QPainter &p, const QRectF &rect, const QList<ListItem> &items);
void drawButton(QPainter &p, const QRectF &rect, const QString &text, bool isDefault = false);
void drawCheckBox(QPainter &p, QPointF topLeft, const QString &text, bool checked);

} // namespace labguide::artwork
