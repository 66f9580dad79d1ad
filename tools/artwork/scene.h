// A picture described as data: devices at positions, links between them, areas, panels
// and labels over a background. Scenes are written with the small builder below, one
// statement per thing drawn, so moving a device or changing a label is a one-line edit.
//
//     Scene s({334, 496}, Backdrop::DrawingGrid);
//     s.device("sw", DeviceKind::WorkgroupSwitch, {167, 150}).marked();
//     s.device("pc", DeviceKind::Laptop, {167, 360});
//     s.link("sw", "pc").label("sw", "f0/3", Place::Right);
//     s.text("vlan2 192.168.1.2", {167, 400}, Place::Below);
//
// Coordinates are pixels of the picture. A device's position is the centre of its
// symbol. Links run between device centres and are cut where they meet the symbols'
// drawn bodies, so a link always touches both devices; a link end "id:port" starts at a
// port of a front panel instead.
//
// Prefer the placing helpers to fixed coordinates, they keep the layout rules of
// README.md by construction:
//     s.link("a", "b").port("a", "s0/0 192.168.2.1/24").port("b", "s0/0 192.168.2.2/24");
//     s.caption("pc", "192.168.1.2/24");   // under the laptop, clear of its marks
#pragma once

#include "vocabulary.h"

#include <optional>
#include <vector>

namespace labguide::artwork {

struct Device {
    QString id;
    DeviceKind kind;
    QPointF at;
    double width;
    Tint tint = Tint::Cyan;
    QString name;               // the device's name
    Place namePlace = Place::Centre; // lettered on the symbol, or beside it (Below, Above, Left, Right)
    QPointF nameShift;          // beside it: moved by this much
    bool marks = false;         // blue connection marks at the symbol's corners

    Device &tinted(Tint t) { tint = t; return *this; }
    // A name lettered on the symbol must fit there at the smallest label size; a longer one,
    // or one on a small symbol, stands beside it as a caption in bold.
    Device &named(const QString &n, Place place = Place::Centre, QPointF shift = {})
    {
        name = n;
        namePlace = place;
        nameShift = shift;
        return *this;
    }
    Device &marked(bool on = true) { marks = on; return *this; }
    Device &sized(double w) { width = w; return *this; }
};

struct Panel {
    QString id;
    PanelKind kind;
    QPointF at; // top-left corner
    double width;
    QStringList plugged;
    QColor plugColour = palette::plugCyan;

    Panel &plug(const QStringList &ports, const QColor &colour = palette::plugCyan)
    {
        plugged = ports;
        plugColour = colour;
        return *this;
    }
};

// A label beside one end of a link: `along` pixels from where the link leaves the
// device, on the side given by `place`.
//
// With `beside` set, the label is an interface label placed by the renderer: beside the
// link on the side `place` names (Above/Below, or Left/Right for a steep link), starting
// just clear of its own device's body and marks, so that it reads as that device's port.
struct EndLabel {
    QString end;
    QString text;
    Place place;
    double along;
    std::optional<TextStyle> style;
    bool beside = false;
};

// A label along a link, such as the network it carries: at fraction `at` of its length.
struct Note {
    QString text;
    Place place;
    double at;
    std::optional<TextStyle> style;
};

struct Link {
    QString from;
    QString to;
    LinkStyle style = LinkStyle::Line;
    QList<QPointF> via; // bends, in order from `from` to `to`
    std::vector<EndLabel> labels;
    std::vector<Note> notes;
    // Where the link starts and ends inside its devices, from their centres: links that
    // leave one device apart from each other start at points spread over its body.
    QPointF fromShift, toShift;

    Link &through(QPointF bend) { via << bend; return *this; }
    Link &leaving(QPointF shift) { fromShift = shift; return *this; }
    Link &arriving(QPointF shift) { toShift = shift; return *this; }
    Link &label(const QString &end, const QString &text, Place place, double along = 12)
    {
        labels.push_back({end, text, place, along, std::nullopt});
        return *this;
    }
    Link &label(const QString &end, const QString &text, Place place, double along, const TextStyle &textStyle)
    {
        labels.push_back({end, text, place, along, textStyle});
        return *this;
    }
    // An interface label at `end`'s end of the link, on side `side` of the line. Give
    // every port label of a picture the same side where the links allow.
    Link &port(const QString &end, const QString &text, Place side = Place::Above)
    {
        labels.push_back({end, text, side, 0, std::nullopt, true});
        return *this;
    }
    Link &port(const QString &end, const QString &text, Place side, const TextStyle &textStyle)
    {
        labels.push_back({end, text, side, 0, textStyle, true});
        return *this;
    }
    Link &note(const QString &text, Place place, double at = 0.5)
    {
        notes.push_back({text, place, at, std::nullopt});
        return *this;
    }
    Link &note(const QString &text, Place place, double at, const TextStyle &textStyle)
    {
        notes.push_back({text, place, at, textStyle});
        return *this;
    }
};

struct Area {
    AreaShape shape;
    QRectF rect;
    AreaFill fill;
    bool outline;
    QStringList members; // the devices it is drawn around: they lie inside it, no other touches it

    Area &around(const QStringList &ids) { members = ids; return *this; }
};

struct Bundle {
    QRectF rect;
    AreaFill fill;
};

// A text at a point; or, with `of` set, a caption of that device: beside its symbol on
// side `place`, clear of its connection marks (`at` is then an extra offset).
struct Text {
    QString text;
    QPointF at;
    Place place;
    TextStyle style;
    QString of;
};

struct Scene {
    QSize size;
    QSize shown; // the size a page stretches the picture to, if it does: the rules hold there
    Backdrop backdrop = Backdrop::White;
    Qt::Edges border;              // thin black lines along these picture edges
    TextStyle labels = sans(12);   // the style of texts and link labels given none

    std::vector<Area> areas;
    std::vector<Link> links;
    std::vector<Bundle> bundles;
    std::vector<Device> devices;
    std::vector<Panel> panels;
    std::vector<QPointF> marks;
    std::vector<Text> texts;

    Scene(QSize s, Backdrop b) : size(s), backdrop(b) {}

    Device &device(const QString &id, DeviceKind kind, QPointF at)
    {
        return devices.emplace_back(Device{id, kind, at, defaultWidth(kind)});
    }
    Panel &panel(const QString &id, PanelKind kind, QPointF topLeft, double width)
    {
        return panels.emplace_back(Panel{id, kind, topLeft, width, {}});
    }
    Link &link(const QString &from, const QString &to, LinkStyle style = LinkStyle::Line)
    {
        return links.emplace_back(Link{from, to, style, {}, {}, {}, {}, {}});
    }
    Area &area(AreaShape shape, const QRectF &rect, AreaFill fill = AreaFill::None, bool outline = true)
    {
        return areas.emplace_back(Area{shape, rect, fill, outline, {}});
    }
    void bundle(const QRectF &rect, AreaFill fill = AreaFill::None) { bundles.push_back({rect, fill}); }
    void mark(QPointF at) { marks.push_back(at); }
    void text(const QString &t, QPointF at, Place place = Place::Centre) { texts.push_back({t, at, place, labels}); }
    void text(const QString &t, QPointF at, Place place, const TextStyle &style) { texts.push_back({t, at, place, style}); }
    // A device's caption, e.g. its address under a laptop: `place` is Below, Above, Left or Right.
    void caption(const QString &deviceId, const QString &t, Place place = Place::Below, QPointF shift = {})
    {
        texts.push_back({t, shift, place, labels, deviceId});
    }
    void caption(const QString &deviceId, const QString &t, Place place, const TextStyle &style, QPointF shift = {})
    {
        texts.push_back({t, shift, place, style, deviceId});
    }
};

// Draws `scene` onto `p`, whose device must be at least scene.size.
void renderScene(QPainter &p, const Scene &scene);

// Where the symbol of a device lies, as drawn by renderScene.
QRectF deviceBox(const Device &device);

// The box of a device with its connection marks, if it carries them.
QRectF markedBox(const Device &device);

} // namespace labguide::artwork
