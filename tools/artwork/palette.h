// Reducing a true-colour image to a small palette, shared by the GIF and ICO encoders.
#pragma once

#include <QImage>
#include <QList>
#include <QRgb>

#include <vector>

namespace labguide::artwork {

struct IndexedImage {
    int width = 0;
    int height = 0;
    std::vector<quint8> indices;   // row by row, top row first
    QList<QRgb> palette;           // opaque colours, at most the size asked for
};

// Maps every pixel of `image` (alpha ignored) to one of at most `maxColours` colours
// (1..256). An image with no more distinct colours than that keeps them exactly;
// otherwise the colours are chosen by median cut, weighted by how often they occur.
IndexedImage quantise(const QImage &image, int maxColours);

} // namespace labguide::artwork
