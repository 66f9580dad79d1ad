#include "palette.h"

#include <algorithm>
#include <array>
#include <climits>
#include <unordered_map>

namespace labguide::artwork {
namespace {

struct ColourCount {
    QRgb rgb;
    quint32 count;
};

int channel(QRgb c, int axis)
{
    return axis == 0 ? qRed(c) : axis == 1 ? qGreen(c) : qBlue(c);
}

// One box of the median cut: a contiguous run of the colour list.
struct Box {
    std::size_t begin;
    std::size_t end;
    int axis = 0;       // the channel with the widest range
    int range = 0;      // that range
    quint64 weight = 0; // pixels covered

    void measure(const std::vector<ColourCount> &colours)
    {
        std::array<int, 3> lo{255, 255, 255}, hi{0, 0, 0};
        weight = 0;
        for (std::size_t i = begin; i < end; ++i) {
            for (int a = 0; a < 3; ++a) {
                lo[a] = std::min(lo[a], channel(colours[i].rgb, a));
                hi[a] = std::max(hi[a], channel(colours[i].rgb, a));
            }
            weight += colours[i].count;
        }
        axis = 0;
        for (int a = 1; a < 3; ++a)
            if (hi[a] - lo[a] > hi[axis] - lo[axis])
                axis = a;
        range = hi[axis] - lo[axis];
    }
};

QRgb average(const std::vector<ColourCount> &colours, const Box &box)
{
    quint64 r = 0, g = 0, b = 0, n = 0;
    for (std::size_t i = box.begin; i < box.end; ++i) {
        const quint64 c = colours[i].count;
        r += c * quint64(qRed(colours[i].rgb));
        g += c * quint64(qGreen(colours[i].rgb));
        b += c * quint64(qBlue(colours[i].rgb));
        n += c;
    }
    return qRgb(int((r + n / 2) / n), int((g + n / 2) / n), int((b + n / 2) / n));
}

QList<QRgb> medianCut(std::vector<ColourCount> colours, int maxColours)
{
    std::vector<Box> boxes{{0, colours.size()}};
    boxes.front().measure(colours);
    while (int(boxes.size()) < maxColours) {
        // Split the box whose spread matters most: wide range over many pixels.
        auto worst = std::max_element(boxes.begin(), boxes.end(), [](const Box &a, const Box &b) {
            return double(a.range) * double(a.weight) < double(b.range) * double(b.weight);
        });
        if (worst->range == 0 || worst->end - worst->begin < 2)
            break;
        Box box = *worst;
        const int axis = box.axis;
        std::sort(colours.begin() + std::ptrdiff_t(box.begin), colours.begin() + std::ptrdiff_t(box.end),
                  [axis](const ColourCount &a, const ColourCount &b) { return channel(a.rgb, axis) < channel(b.rgb, axis); });
        // Cut at the weighted median, keeping at least one colour on each side.
        quint64 half = box.weight / 2, seen = 0;
        std::size_t cut = box.begin + 1;
        for (std::size_t i = box.begin; i + 1 < box.end; ++i) {
            seen += colours[i].count;
            cut = i + 1;
            if (seen >= half)
                break;
        }
        Box lower{box.begin, cut}, upper{cut, box.end};
        lower.measure(colours);
        upper.measure(colours);
        *worst = lower;
        boxes.push_back(upper);
    }
    QList<QRgb> palette;
    for (const Box &box : boxes)
        palette.append(average(colours, box));
    return palette;
}

int nearest(const QList<QRgb> &palette, QRgb c)
{
    int best = 0;
    int bestDistance = INT_MAX;
    for (int i = 0; i < palette.size(); ++i) {
        const int dr = qRed(c) - qRed(palette[i]);
        const int dg = qGreen(c) - qGreen(palette[i]);
        const int db = qBlue(c) - qBlue(palette[i]);
        const int d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return best;
}

} // namespace

IndexedImage quantise(const QImage &image, int maxColours)
{
    Q_ASSERT(maxColours >= 1 && maxColours <= 256);
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    IndexedImage out{rgb.width(), rgb.height(), {}, {}};
    out.indices.resize(std::size_t(out.width) * std::size_t(out.height));

    std::unordered_map<QRgb, quint32> histogram;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x)
            ++histogram[line[x] | 0xff000000u];
    }
    std::vector<ColourCount> colours;
    colours.reserve(histogram.size());
    for (const auto &[c, n] : histogram)
        colours.push_back({c, n});
    // A stable order keeps the output the same from run to run.
    std::sort(colours.begin(), colours.end(), [](const ColourCount &a, const ColourCount &b) { return a.rgb < b.rgb; });

    if (int(colours.size()) <= maxColours) {
        for (const ColourCount &c : colours)
            out.palette.append(c.rgb);
    } else {
        out.palette = medianCut(colours, maxColours);
    }

    std::unordered_map<QRgb, quint8> lookup;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            const QRgb c = line[x] | 0xff000000u;
            auto it = lookup.find(c);
            if (it == lookup.end())
                it = lookup.emplace(c, quint8(nearest(out.palette, c))).first;
            out.indices[std::size_t(y) * std::size_t(out.width) + std::size_t(x)] = it->second;
        }
    }
    return out;
}

} // namespace labguide::artwork
