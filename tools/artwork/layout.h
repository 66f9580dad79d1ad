// The layout rules of the pictures (README.md), as the renderer enforces them. While a
// LayoutRecorder lives, the drawing vocabulary records what it draws: every text with the
// box of its glyphs, every line, arrow, outline and mark as the area it covers, and every
// device symbol and front panel. checkLayout() then lists each breach of the rules; a
// picture with one is refused.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class QPainter;

namespace labguide::artwork {

// A text as drawn, in the picture's pixels.
struct LaidText {
    QString text;
    QList<QRectF> ink;           // the tight box of each line's glyphs
    double px = 0;               // the font's pixel size as drawn
    QColor colour;
    bool bold = false;
    std::optional<QColor> halo;  // the light rim around the glyphs
    std::optional<QRectF> plate; // the plate the text stands on
    bool faint = false;          // a faint mark that is no part of the drawing (a watermark)
    // An interface label: its link's route from its own device's end, which the label
    // must not reach past the middle of, and that device, for messages.
    QPolygonF ownLink;
    QString owner;
};

// Something drawn that texts keep clear of, and what it is, for messages.
struct LaidShape {
    QPainterPath area;
    QString what;
};

struct Layout {
    std::vector<LaidText> texts;
    std::vector<LaidShape> strokes; // lines, arrows, outlines and connection marks
    std::vector<LaidShape> bodies;  // device symbols and front panels
    std::vector<QPolygonF> routes;  // the centre lines of the links
    QStringList breaches;           // found while drawing
};

// Records the drawing of the vocabulary into `layout` while it lives. With `drawTexts`
// false the texts are recorded but not drawn: the picture is then its ground, on which
// the legibility of each text is judged.
class LayoutRecorder {
public:
    explicit LayoutRecorder(Layout &layout, bool drawTexts = true);
    ~LayoutRecorder();
    LayoutRecorder(const LayoutRecorder &) = delete;
    LayoutRecorder &operator=(const LayoutRecorder &) = delete;

private:
    Layout *previous;
    bool previousDraw;
};

// Names what the vocabulary draws while it lives ("link r1-r2"), for the messages.
class LayoutName {
public:
    explicit LayoutName(const QString &name);
    ~LayoutName();
    LayoutName(const LayoutName &) = delete;
    LayoutName &operator=(const LayoutName &) = delete;

private:
    QString previous;
};

// For the vocabulary: whether texts are drawn, and the records, all given in the
// painter's coordinates and stored in the picture's pixels. Without a recorder they do
// nothing.
bool textsDrawn();
void recordText(const QPainter &p, LaidText text);
// Marks the text recorded last as an interface label of the link `route` (from its own
// end), at device `owner`.
void recordInterfaceLabel(const QPainter &p, const QPolygonF &route, const QString &owner);
void recordStroke(const QPainter &p, const QPainterPath &area);
void recordRoute(const QPainter &p, const QPolygonF &route);
// A symbol or panel, drawn over the lines recorded before it: it hides what it covers.
void recordBody(const QPainter &p, const QPainterPath &body);
void recordBreach(const QString &breach);

// How far `rect` lies from the polyline `route`: 0 where they meet.
double distanceTo(const QRectF &rect, const QPolygonF &route);

// The glyph boxes of a line of text set in `font` with its baseline starting at `origin`.
QRectF inkOf(const QString &line, const QFont &font, QPointF origin);

// How a picture is checked. The rules hold at the size a page shows the picture at
// (`shown`, where a page stretches it) and keep its texts clear of the controls a page
// lays over it (`overlays`, in the picture's pixels). A picture that is not a diagram (a
// banner, a collage of dialogs) keeps only the rules of text size and legibility.
struct LayoutCheck {
    QSize size;
    QSize shown;
    std::vector<QRectF> overlays;
    bool diagram = true;
};

// The breaches of the layout rules in a recorded picture. `ground` is the picture drawn
// without its texts, at its own size.
QStringList checkLayout(const Layout &layout, const LayoutCheck &check, const QImage &ground);

} // namespace labguide::artwork
