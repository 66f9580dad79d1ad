#include "gifwriter.h"

#include "palette.h"

#include <unordered_map>

namespace labguide::artwork {
namespace {

constexpr int paletteSize = 256;
constexpr int transparentIndex = paletteSize - 1;
constexpr int minCodeSize = 8;     // 8-bit pixel indices
constexpr int maxCode = 4096;      // 12-bit codes

void put16(QByteArray &out, int v)
{
    out.append(char(v & 0xff));
    out.append(char((v >> 8) & 0xff));
}

// Packs variable-width codes least significant bit first into 255-byte sub-blocks.
class CodeWriter {
public:
    explicit CodeWriter(QByteArray &out) : out_(out) {}

    void write(int code, int width)
    {
        bits_ |= quint32(code) << count_;
        count_ += width;
        while (count_ >= 8) {
            byte(quint8(bits_ & 0xff));
            bits_ >>= 8;
            count_ -= 8;
        }
    }

    void finish()
    {
        if (count_ > 0)
            byte(quint8(bits_ & 0xff));
        flushBlock();
        out_.append('\0'); // block terminator
    }

private:
    void byte(quint8 b)
    {
        block_.append(char(b));
        if (block_.size() == 255)
            flushBlock();
    }

    void flushBlock()
    {
        if (block_.isEmpty())
            return;
        out_.append(char(block_.size()));
        out_.append(block_);
        block_.clear();
    }

    QByteArray &out_;
    QByteArray block_;
    quint32 bits_ = 0;
    int count_ = 0;
};

void compress(QByteArray &out, const std::vector<quint8> &pixels)
{
    const int clear = 1 << minCodeSize;
    const int end = clear + 1;
    out.append(char(minCodeSize));
    CodeWriter writer(out);

    std::unordered_map<quint32, int> table; // (prefix code << 8 | next byte) -> code
    int next = end + 1;
    int width = minCodeSize + 1;
    writer.write(clear, width);

    int prefix = -1;
    for (quint8 pixel : pixels) {
        if (prefix < 0) {
            prefix = pixel;
            continue;
        }
        const quint32 key = quint32(prefix) << 8 | pixel;
        if (auto it = table.find(key); it != table.end()) {
            prefix = it->second;
            continue;
        }
        writer.write(prefix, width);
        // The decoder adds each entry one code later than we do, so the width grows
        // once the entry just added no longer fits the current width.
        const int added = next++;
        table.emplace(key, added);
        if (added == (1 << width) && width < 12)
            ++width;
        if (next == maxCode) {
            writer.write(clear, width);
            table.clear();
            next = end + 1;
            width = minCodeSize + 1;
        }
        prefix = pixel;
    }
    if (prefix >= 0)
        writer.write(prefix, width);
    writer.write(end, width);
    writer.finish();
}

} // namespace

QByteArray encodeGif(const QImage &image)
{
    const IndexedImage indexed = quantise(image, paletteSize - 1);

    QByteArray out("GIF89a");
    put16(out, indexed.width);
    put16(out, indexed.height);
    out.append(char(0xf7)); // global palette present, 8-bit colour resolution, 256 entries
    out.append('\0');       // background colour index
    out.append('\0');       // no aspect ratio
    for (int i = 0; i < paletteSize; ++i) {
        const QRgb c = i < indexed.palette.size() ? indexed.palette[i] : qRgb(255, 255, 255);
        out.append(char(qRed(c)));
        out.append(char(qGreen(c)));
        out.append(char(qBlue(c)));
    }

    // Graphic Control Extension: no disposal, no delay, transparent colour present.
    out.append("\x21\xf9\x04\x01", 4);
    put16(out, 0);
    out.append(char(transparentIndex));
    out.append('\0');

    out.append(char(0x2c)); // image descriptor
    put16(out, 0);
    put16(out, 0);
    put16(out, indexed.width);
    put16(out, indexed.height);
    out.append('\0');       // no local palette, not interlaced

    compress(out, indexed.indices);
    out.append(char(0x3b)); // trailer
    return out;
}

} // namespace labguide::artwork
