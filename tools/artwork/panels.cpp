// Device front panels: two grey router faces and the dark teal face of the S3026
// switch. Port positions are fractions of the panel, so panels scale with their width.
#include "layout.h"
#include "shapes.h"

#include <QLinearGradient>

#include <vector>

namespace labguide::artwork {
namespace {

enum class Socket { Serial, Rj45 };

struct PortSpec {
    const char *name;
    Socket socket;
    double u, v;        // centre of the socket
    bool below = false; // name printed under the socket, where the names above would crowd
};

struct PanelSpec {
    double aspect; // height / width
    QColor face, faceLow, rim, print, socketLabel;
    const char *model;
    std::vector<PortSpec> ports;
};

const PanelSpec &specOf(PanelKind kind)
{
    static const PanelSpec router2811{
        0.34, QColor(0xdc, 0xde, 0xe1), QColor(0xa9, 0xad, 0xb2), QColor(0x5f, 0x63, 0x69), QColor(0x2b, 0x2f, 0x35),
        QColor(0x2b, 0x2f, 0x35), "2811",
        {{"S0/0", Socket::Serial, 0.45, 0.34}, {"S0/1", Socket::Serial, 0.64, 0.34},
         {"E0/0", Socket::Rj45, 0.39, 0.77}, {"E0/1", Socket::Rj45, 0.52, 0.77},
         {"Aux", Socket::Rj45, 0.655, 0.77}, {"console", Socket::Rj45, 0.81, 0.77}}};
    static const PanelSpec router2621{
        0.34, QColor(0xd6, 0xd8, 0xdb), QColor(0xa2, 0xa7, 0xad), QColor(0x5f, 0x63, 0x69), QColor(0x2b, 0x2f, 0x35),
        QColor(0x2b, 0x2f, 0x35), "2621",
        {{"S0", Socket::Serial, 0.45, 0.34}, {"S1", Socket::Serial, 0.64, 0.34},
         {"E0", Socket::Rj45, 0.39, 0.77}, {"E1", Socket::Rj45, 0.52, 0.77},
         {"Aux", Socket::Rj45, 0.655, 0.77}, {"console", Socket::Rj45, 0.81, 0.77}}};
    // The switch's eight ports stand close together: odd names above the row, even below.
    static const PanelSpec switch3026{
        0.25, QColor(0x2a, 0x6e, 0x72), QColor(0x17, 0x45, 0x49), QColor(0x0c, 0x2b, 0x2e), QColor(0xdc, 0xf3, 0xf1),
        QColor(0x10, 0x2c, 0x2e), "S3026",
        {{"E0/1", Socket::Rj45, 0.33, 0.41}, {"E0/2", Socket::Rj45, 0.41, 0.41, true}, {"E0/3", Socket::Rj45, 0.49, 0.41},
         {"E0/4", Socket::Rj45, 0.57, 0.41, true}, {"E0/5", Socket::Rj45, 0.65, 0.41}, {"E0/6", Socket::Rj45, 0.73, 0.41, true},
         {"E0/7", Socket::Rj45, 0.81, 0.41}, {"E0/8", Socket::Rj45, 0.89, 0.41, true}}};
    switch (kind) {
    case PanelKind::Router2811: return router2811;
    case PanelKind::Router2621: return router2621;
    case PanelKind::Switch3026: return switch3026;
    }
    return router2811;
}

QRectF socketRect(const PortSpec &port, const QRectF &box)
{
    const double w = box.width();
    const QPointF c(box.left() + port.u * w, box.top() + port.v * box.height());
    const QSizeF s = port.socket == Socket::Serial ? QSizeF(w * 0.11, w * 0.05) : QSizeF(w * 0.048, w * 0.044);
    return QRectF(c - QPointF(s.width() / 2, s.height() / 2), s);
}

void drawSocket(QPainter &p, const PortSpec &port, const QRectF &r, bool darkFace)
{
    p.setPen(QPen(darkFace ? QColor(0x06, 0x1c, 0x1e) : QColor(0x3a, 0x3e, 0x44), 0.8));
    p.setBrush(QColor(0x1b, 0x1d, 0x21));
    if (port.socket == Socket::Serial) {
        // A D-shaped serial socket: wider at the top.
        const double cut = r.width() * 0.1;
        p.drawPolygon(QPolygonF({r.topLeft(), r.topRight(), QPointF(r.right() - cut, r.bottom()), QPointF(r.left() + cut, r.bottom())}));
        p.setPen(QPen(QColor(0x8a, 0x90, 0x98), 0.6));
        p.drawLine(QPointF(r.left() + cut * 1.6, r.center().y()), QPointF(r.right() - cut * 1.6, r.center().y()));
    } else {
        // An RJ-45 socket with the latch notch at the bottom.
        const double nw = r.width() * 0.36, nh = r.height() * 0.22;
        p.drawPolygon(QPolygonF({r.topLeft(), r.topRight(), r.bottomRight(), QPointF(r.center().x() + nw / 2, r.bottom()),
                                 QPointF(r.center().x() + nw / 2, r.bottom() - nh), QPointF(r.center().x() - nw / 2, r.bottom() - nh),
                                 QPointF(r.center().x() - nw / 2, r.bottom()), r.bottomLeft()}));
        p.setPen(QPen(QColor(0xc9, 0xa4, 0x3a), 0.5)); // contacts
        for (int i = 1; i < 5; ++i) {
            const double x = r.left() + r.width() * i / 5.0;
            p.drawLine(QPointF(x, r.top() + r.height() * 0.18), QPointF(x, r.top() + r.height() * 0.4));
        }
    }
}

// A plugged connector: a coloured shell over the socket and its boot hanging below.
void drawPlug(QPainter &p, const QRectF &r, const QColor &colour)
{
    const QRectF shell = r.adjusted(-r.width() * 0.12, -r.height() * 0.12, r.width() * 0.12, r.height() * 0.12);
    const QRectF boot(shell.center().x() - shell.width() * 0.3, shell.bottom() - 0.5, shell.width() * 0.6, shell.height() * 0.6);
    p.setPen(QPen(colour.darker(170), 0.8));
    p.setBrush(colour.darker(125));
    p.drawRect(boot);
    QLinearGradient g(shell.topLeft(), shell.bottomLeft());
    g.setColorAt(0, colour.lighter(125));
    g.setColorAt(1, colour);
    p.setBrush(g);
    p.drawRoundedRect(shell, 1, 1);
}

} // namespace

QSizeF panelSize(PanelKind kind, double width)
{
    return {width, width * specOf(kind).aspect};
}

QStringList panelPorts(PanelKind kind)
{
    QStringList names;
    for (const PortSpec &port : specOf(kind).ports)
        names << QString::fromLatin1(port.name);
    return names;
}

std::optional<QPointF> panelPort(PanelKind kind, const QRectF &box, const QString &port)
{
    for (const PortSpec &spec : specOf(kind).ports)
        if (port.compare(QLatin1String(spec.name), Qt::CaseInsensitive) == 0)
            return socketRect(spec, box).center();
    return std::nullopt;
}

QRectF drawRackChassis(QPainter &p, const QRectF &box, const QColor &face, const QColor &faceLow, const QColor &rim,
                       double ear, double screw)
{
    p.setPen(QPen(rim, 1));
    p.setBrush(faceLow);
    p.drawRoundedRect(box, 2, 2);
    const QRectF front = box.adjusted(ear, 1.5, -ear, -1.5);
    QLinearGradient g(front.topLeft(), front.bottomLeft());
    g.setColorAt(0, face.lighter(106));
    g.setColorAt(1, face.darker(108));
    p.setBrush(g);
    p.drawRect(front);
    p.setPen(Qt::NoPen);
    p.setBrush(face.darker(150));
    for (double sx : {box.left() + ear / 2, box.right() - ear / 2})
        for (double sy : {box.top() + box.height() * 0.25, box.bottom() - box.height() * 0.25})
            p.drawEllipse(QPointF(sx, sy), screw, screw);
    QPainterPath body;
    body.addRoundedRect(box, 2, 2);
    recordBody(p, body);
    return front;
}

void drawPanel(QPainter &p, PanelKind kind, const QRectF &box, const QStringList &plugged, const QColor &plug)
{
    const PanelSpec &spec = specOf(kind);
    const bool dark = kind == PanelKind::Switch3026;
    const double w = box.width(), h = box.height();
    p.save();
    p.setRenderHint(QPainter::Antialiasing);

    const double ear = w * 0.045;
    const QRectF face = drawRackChassis(p, box, spec.face, spec.faceLow, spec.rim, ear, ear * 0.22);

    // Model number and status lights: the model as large as fits, never below the
    // smallest label size.
    QFont model;
    model.setFamily(QStringLiteral("DejaVu Sans"));
    model.setBold(!dark); // the switch's "S" reads as a "5" when bold and small
    const QRectF modelRect(face.left() + w * 0.02, face.top(), w * 0.2, face.height() * 0.62);
    for (int px = int(std::max(minLabelPx, h * (dark ? 0.3 : 0.22))); px >= minLabelPx; --px) {
        model.setPixelSize(px);
        if (QFontMetricsF(model).horizontalAdvance(QString::fromLatin1(spec.model)) <= modelRect.width())
            break;
    }
    drawFontText(p, modelRect, Qt::AlignCenter, QString::fromLatin1(spec.model), model, spec.print);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 3; ++i) {
        p.setBrush(i == 0 ? QColor(0x38, 0xd0, 0x5a) : QColor(0x9c, 0xa3, 0x8c));
        p.drawEllipse(QPointF(modelRect.left() + w * (0.05 + i * 0.05), face.top() + face.height() * 0.8), w * 0.009, w * 0.009);
    }

    // Port names: the standard label size in the labels' sans family, every name of a
    // row on one baseline whether its port is plugged or not, and on a dark face on a
    // pale plate so that the text stays dark on light.
    const TextStyle names = sans(minLabelPx, spec.socketLabel);
    const QFont small = fontOf(names);
    const QFontMetricsF fm(small);
    for (const PortSpec &port : spec.ports) {
        const QRectF r = socketRect(port, box);
        drawSocket(p, port, r, dark);
        if (plugged.contains(QString::fromLatin1(port.name), Qt::CaseInsensitive))
            drawPlug(p, r, plug);
    }
    for (const PortSpec &port : spec.ports) {
        const QRectF r = socketRect(port, box);
        const QString name = QString::fromLatin1(port.name);
        const double tw = fm.horizontalAdvance(name), th = fm.height();
        // Clear of a plug's shell above the socket, or of its boot below it.
        const double top = port.below ? r.bottom() + r.height() * 0.87 + 3 : r.top() - r.height() * 0.12 - 3 - th;
        const QRectF textBox(r.center().x() - tw / 2, top, tw, th);
        if (dark) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0xe4, 0xf1, 0xf0));
            p.drawRoundedRect(textBox.adjusted(-2, 0, 2, 0), 2, 2);
        }
        drawFontText(p, textBox, Qt::AlignCenter, name, small, spec.socketLabel);
    }
    p.restore();
}

} // namespace labguide::artwork
