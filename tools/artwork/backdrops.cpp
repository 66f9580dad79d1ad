// Backgrounds: plain, cream, drawing grids, and the procedural violet textures. The
// textures are smooth on purpose: fine noise would cost JPEG bytes and hurt the labels.
#include "shapes.h"

#include <QLinearGradient>

#include <cmath>
#include <cstdint>
#include <numbers>

namespace labguide::artwork {
namespace {

double hash(int x, int y, int seed)
{
    std::uint32_t h = std::uint32_t(x) * 374761393u + std::uint32_t(y) * 668265263u + std::uint32_t(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return double(h & 0xffffff) / double(0xffffff);
}

double smooth(double t) { return t * t * (3 - 2 * t); }

// Value noise in 0..1 with smooth interpolation between lattice points.
double noise(double x, double y, int seed)
{
    const int ix = int(std::floor(x)), iy = int(std::floor(y));
    const double fx = smooth(x - ix), fy = smooth(y - iy);
    const double a = hash(ix, iy, seed), b = hash(ix + 1, iy, seed);
    const double c = hash(ix, iy + 1, seed), d = hash(ix + 1, iy + 1, seed);
    return (a + (b - a) * fx) * (1 - fy) + (c + (d - c) * fx) * fy;
}

double fbm(double x, double y, int seed)
{
    double sum = 0, amplitude = 0.5, total = 0;
    for (int octave = 0; octave < 4; ++octave) {
        sum += amplitude * noise(x, y, seed + octave * 17);
        total += amplitude;
        x *= 2.03;
        y *= 2.03;
        amplitude *= 0.5;
    }
    return sum / total;
}

QColor mix(const QColor &a, const QColor &b, double t)
{
    t = std::clamp(t, 0.0, 1.0);
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t), float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t));
}

void grid(QPainter &p, const QRectF &rect, const QColor &paper, double step, const QColor &minor, int every, const QColor &major)
{
    p.fillRect(rect, paper);
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 0; i * step <= rect.width(); ++i) {
            const bool isMajor = every > 0 && i % every == 0;
            if (isMajor != (pass == 1))
                continue;
            p.setPen(QPen(isMajor ? major : minor, 1));
            p.drawLine(QPointF(rect.left() + i * step + 0.5, rect.top()), QPointF(rect.left() + i * step + 0.5, rect.bottom()));
        }
        for (int i = 0; i * step <= rect.height(); ++i) {
            const bool isMajor = every > 0 && i % every == 0;
            if (isMajor != (pass == 1))
                continue;
            p.setPen(QPen(isMajor ? major : minor, 1));
            p.drawLine(QPointF(rect.left(), rect.top() + i * step + 0.5), QPointF(rect.right(), rect.top() + i * step + 0.5));
        }
    }
    p.restore();
}

QImage wavyStripes(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    const QColor deep(0x9b, 0x86, 0xcf), light(0xcb, 0xbd, 0xea);
    constexpr double tau = 2 * std::numbers::pi;
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            const double wave = 5 * std::sin(tau * y / 90.0) + 2 * std::sin(tau * (y + 3 * x) / 170.0);
            const double s = 0.5 + 0.5 * std::sin(tau * (x + wave) / 18.0);
            image.setPixel(x, y, mix(deep, light, 0.25 + 0.75 * s).rgb());
        }
    return image;
}

} // namespace

QImage wateryTexture(QSize size, int seed)
{
    QImage image(size, QImage::Format_RGB32);
    const QColor deep(0xa5, 0x8e, 0xd6), mid(0xc4, 0xb3, 0xe8), light(0xe6, 0xde, 0xf6);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            const double px = x / 150.0, py = y / 120.0;
            // Domain warping gives the slow, flowing shapes of water.
            const double qx = fbm(px, py, seed), qy = fbm(px + 5.2, py + 1.3, seed);
            const double v = fbm(px + 1.8 * qx, py + 1.8 * qy, seed + 101);
            // Bright ridges where a second field crosses its middle: light on ripples.
            const double r = fbm(px * 1.6 + 2 * qy, py * 1.6 + 2 * qx, seed + 202);
            const double ridge = std::pow(1 - std::abs(2 * r - 1), 8);
            QColor c = v < 0.5 ? mix(deep, mid, v * 2) : mix(mid, light, (v - 0.5) * 2);
            c = mix(c, QColor(0xf6, 0xf2, 0xfc), 0.4 * ridge);
            image.setPixel(x, y, c.rgb());
        }
    return image;
}

void drawBackdrop(QPainter &p, Backdrop backdrop, const QRectF &rect)
{
    switch (backdrop) {
    case Backdrop::White:
        p.fillRect(rect, Qt::white);
        break;
    case Backdrop::Cream:
        p.fillRect(rect, QColor(0xf8, 0xf2, 0xdf));
        break;
    case Backdrop::DrawingGrid:
        grid(p, rect, QColor(0xfd, 0xfd, 0xfe), 12, QColor(0xee, 0xf1, 0xf5), 5, QColor(0xdf, 0xe5, 0xec));
        break;
    case Backdrop::BlueGrid:
        grid(p, rect, QColor(0xf3, 0xf8, 0xfe), 16, QColor(0xbf, 0xd9, 0xf2), 0, QColor());
        break;
    case Backdrop::Watery:
        p.drawImage(rect.topLeft(), wateryTexture(rect.size().toSize()));
        break;
    case Backdrop::WavyStripes:
        p.drawImage(rect.topLeft(), wavyStripes(rect.size().toSize()));
        break;
    case Backdrop::Desktop: {
        QLinearGradient g(rect.topLeft(), rect.bottomLeft());
        g.setColorAt(0, QColor(0x2a, 0x55, 0x9c));
        g.setColorAt(1, QColor(0x16, 0x33, 0x6e));
        p.fillRect(rect, g);
        break;
    }
    }
}

} // namespace labguide::artwork
