#include "icowriter.h"

#include "palette.h"

namespace labguide::artwork {
namespace {

void put16(QByteArray &out, int v)
{
    out.append(char(v & 0xff));
    out.append(char((v >> 8) & 0xff));
}

void put32(QByteArray &out, int v)
{
    put16(out, v & 0xffff);
    put16(out, (v >> 16) & 0xffff);
}

int stride(int bytes) { return (bytes + 3) & ~3; } // bitmap rows are padded to 4 bytes

} // namespace

QByteArray encodeIco(const QImage &image)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    const int w = argb.width();
    const int h = argb.height();
    Q_ASSERT(w > 0 && h > 0 && w <= 256 && h <= 256);

    // Transparent pixels are painted black before quantising, so they share the black
    // entry (or add one) instead of taking palette space of their own.
    QImage opaque(w, h, QImage::Format_RGB32);
    bool anyTransparent = false;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const QRgb c = argb.pixel(x, y);
            const bool clear = qAlpha(c) < 128;
            anyTransparent |= clear;
            opaque.setPixel(x, y, clear ? qRgb(0, 0, 0) : (c | 0xff000000u));
        }
    const IndexedImage indexed = quantise(opaque, anyTransparent ? 255 : 256);
    QList<QRgb> palette = indexed.palette;
    int black = int(palette.indexOf(qRgb(0, 0, 0)));
    if (anyTransparent && black < 0) {
        black = int(palette.size());
        palette.append(qRgb(0, 0, 0));
    }

    const int xorStride = stride(w);
    const int andStride = stride((w + 7) / 8);
    const int bitmapSize = 40 + 256 * 4 + (xorStride + andStride) * h;

    QByteArray out;
    // ICONDIR and its one ICONDIRENTRY.
    put16(out, 0);
    put16(out, 1); // icon
    put16(out, 1); // one image
    out.append(char(w == 256 ? 0 : w));
    out.append(char(h == 256 ? 0 : h));
    out.append('\0'); // 0 means 256 palette colours
    out.append('\0');
    put16(out, 1);    // planes
    put16(out, 8);    // bits per pixel
    put32(out, bitmapSize);
    put32(out, 6 + 16);

    // BITMAPINFOHEADER: the height counts the XOR and AND bitmaps together.
    put32(out, 40);
    put32(out, w);
    put32(out, 2 * h);
    put16(out, 1);
    put16(out, 8);
    put32(out, 0); // BI_RGB
    put32(out, (xorStride + andStride) * h);
    put32(out, 0);
    put32(out, 0);
    put32(out, 256);
    put32(out, 0);

    for (int i = 0; i < 256; ++i) {
        const QRgb c = i < palette.size() ? palette[i] : qRgb(0, 0, 0);
        out.append(char(qBlue(c)));
        out.append(char(qGreen(c)));
        out.append(char(qRed(c)));
        out.append('\0');
    }

    // XOR bitmap, bottom row first.
    for (int y = h - 1; y >= 0; --y) {
        QByteArray row(xorStride, '\0');
        for (int x = 0; x < w; ++x) {
            const bool clear = qAlpha(argb.pixel(x, y)) < 128;
            row[x] = char(clear ? black : indexed.indices[std::size_t(y) * std::size_t(w) + std::size_t(x)]);
        }
        out.append(row);
    }
    // AND mask, bottom row first: a set bit lets the background show through.
    for (int y = h - 1; y >= 0; --y) {
        QByteArray row(andStride, '\0');
        for (int x = 0; x < w; ++x)
            if (qAlpha(argb.pixel(x, y)) < 128)
                row[x / 8] = char(row[x / 8] | (0x80 >> (x % 8)));
        out.append(row);
    }
    Q_ASSERT(out.size() == 22 + bitmapSize);
    return out;
}

} // namespace labguide::artwork
