// The artwork tool's own encoders: GIF89a and palette ICO, checked by decoding their
// output with Qt's readers and by reading the header fields the program relies on.
#include "gifwriter.h"
#include "icowriter.h"

#include <QBuffer>
#include <QImageReader>
#include <QRandomGenerator>
#include <QTest>

using namespace labguide::artwork;

namespace {

quint16 le16(const QByteArray &b, int at) { return quint16(quint8(b[at]) | quint8(b[at + 1]) << 8); }
quint32 le32(const QByteArray &b, int at) { return quint32(le16(b, at)) | quint32(le16(b, at + 2)) << 16; }

QImage decode(const QByteArray &data, const char *format, int *frames = nullptr)
{
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    if (frames)
        *frames = reader.imageCount();
    QImage image = reader.read();
    if (image.isNull())
        qWarning() << "decode failed:" << reader.errorString();
    return image.convertToFormat(QImage::Format_ARGB32);
}

int distinctColours(const QImage &image)
{
    QSet<QRgb> seen;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            seen.insert(image.pixel(x, y));
    return int(seen.size());
}

int channelError(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

// Test images. Every one is asymmetric, so a flipped or shifted decode shows.
QImage bands(int w, int h, int colours)
{
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int i = (x + 3 * y) % colours;
            image.setPixel(x, y, qRgb(i * 37 % 256, i * 11 % 256, (i * 5 + y) % 256 / 64 * 64));
        }
    return image;
}

QImage exactPalette(int w, int h, int colours)
{
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int i = (x * 7 + y * 13) % colours;
            image.setPixel(x, y, qRgb(i, 255 - i, (i * 3) % 256));
        }
    return image;
}

QImage noise(int w, int h, int colours)
{
    QRandomGenerator random(20240607);
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int i = int(random.bounded(colours));
            image.setPixel(x, y, qRgb(i, (i * 7) % 256, 200));
        }
    return image;
}

QImage gradient(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, qRgb(x * 255 / (w - 1), y * 255 / (h - 1), 128));
    return image;
}

} // namespace

class TestCodecs : public QObject {
    Q_OBJECT

private slots:
    void gifRoundTrip_data();
    void gifRoundTrip();
    void gifHeader();
    void icoRoundTrip_data();
    void icoRoundTrip();
    void icoHeader();
};

void TestCodecs::gifRoundTrip_data()
{
    QTest::addColumn<QImage>("image");
    QTest::addColumn<int>("tolerance"); // largest channel error allowed

    QTest::newRow("single pixel") << bands(1, 1, 1) << 0;
    QTest::newRow("two colours") << bands(17, 9, 2) << 0;
    QTest::newRow("255 colours, the most kept exactly") << exactPalette(64, 40, 255) << 0;
    // Random pixels fill the 4096-entry code table many times over.
    QTest::newRow("noise past the code table") << noise(300, 120, 200) << 0;
    QTest::newRow("odd width, one row") << bands(257, 1, 50) << 0;
    QTest::newRow("gradient of 4096 colours") << gradient(64, 64) << 12;
}

void TestCodecs::gifRoundTrip()
{
    QFETCH(QImage, image);
    QFETCH(int, tolerance);

    int frames = 0;
    const QImage decoded = decode(encodeGif(image), "gif", &frames);
    QCOMPARE(decoded.size(), image.size());
    QCOMPARE(frames, 1);
    int worst = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb got = decoded.pixel(x, y);
            // The declared transparent index must never be used by a pixel.
            QCOMPARE(qAlpha(got), 255);
            worst = std::max(worst, channelError(got, image.pixel(x, y)));
        }
    QVERIFY2(worst <= tolerance, qPrintable(QString("channel error %1").arg(worst)));
    if (tolerance > 0)
        QVERIFY(distinctColours(decoded) <= 255);
}

void TestCodecs::gifHeader()
{
    const QImage image = gradient(40, 30);
    const QByteArray gif = encodeGif(image);

    QCOMPARE(gif.left(6), QByteArray("GIF89a"));
    QCOMPARE(le16(gif, 6), quint16(40));
    QCOMPARE(le16(gif, 8), quint16(30));
    const quint8 screenFlags = quint8(gif[10]);
    QVERIFY(screenFlags & 0x80);             // global palette
    QCOMPARE(screenFlags & 0x07, 7);         // of 2^(7+1) = 256 entries

    int at = 13 + 256 * 3;
    QCOMPARE(quint8(gif[at]), quint8(0x21)); // Graphic Control Extension
    QCOMPARE(quint8(gif[at + 1]), quint8(0xf9));
    QVERIFY(quint8(gif[at + 3]) & 0x01);     // transparent colour present
    const int transparent = quint8(gif[at + 6]);
    at += 8;

    QCOMPARE(quint8(gif[at]), quint8(0x2c)); // the one image descriptor
    QCOMPARE(le16(gif, at + 5), quint16(40));
    QCOMPARE(le16(gif, at + 7), quint16(30));
    const quint8 imageFlags = quint8(gif[at + 9]);
    QCOMPARE(imageFlags & 0x40, 0);          // not interlaced
    QCOMPARE(imageFlags & 0x80, 0);          // no local palette
    QCOMPARE(quint8(gif[at + 10]), quint8(8));
    QCOMPARE(quint8(gif.back()), quint8(0x3b));

    // No pixel decodes to the transparent entry's slot: Qt shows it with alpha 0.
    const QImage decoded = decode(gif, "gif");
    for (int y = 0; y < decoded.height(); ++y)
        for (int x = 0; x < decoded.width(); ++x)
            QCOMPARE(qAlpha(decoded.pixel(x, y)), 255);
    QVERIFY(transparent >= 0 && transparent < 256);
}

void TestCodecs::icoRoundTrip_data()
{
    QTest::addColumn<QImage>("image");
    QTest::addColumn<int>("tolerance");

    QImage clearCorner = bands(32, 32, 20).convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 6; ++x)
            clearCorner.setPixel(x, y, qRgba(0, 0, 0, 0));

    QImage ring(32, 32, QImage::Format_ARGB32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const int d = (x - 20) * (x - 20) + (y - 12) * (y - 12);
            ring.setPixel(x, y, d < 100 ? qRgba(200, 40, x * 8, 255) : d < 140 ? qRgba(10, 10, 10, 90) : qRgba(255, 255, 255, 0));
        }

    QTest::newRow("opaque, few colours") << bands(32, 32, 7).convertToFormat(QImage::Format_ARGB32) << 0;
    QTest::newRow("opaque, 256 colours kept exactly") << exactPalette(32, 32, 256).convertToFormat(QImage::Format_ARGB32) << 0;
    QTest::newRow("transparent top-left corner") << clearCorner << 0;
    QTest::newRow("disc with half-transparent rim") << ring << 0;
    QTest::newRow("opaque, 1024 colours") << gradient(32, 32).convertToFormat(QImage::Format_ARGB32) << 12;
}

void TestCodecs::icoRoundTrip()
{
    QFETCH(QImage, image);
    QFETCH(int, tolerance);

    const QImage decoded = decode(encodeIco(image), "ico");
    QCOMPARE(decoded.size(), QSize(32, 32));
    int worst = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const QRgb want = image.pixel(x, y);
            const QRgb got = decoded.pixel(x, y);
            const bool clear = qAlpha(want) < 128;
            QCOMPARE(qAlpha(got), clear ? 0 : 255);
            if (!clear)
                worst = std::max(worst, channelError(got, want));
        }
    QVERIFY2(worst <= tolerance, qPrintable(QString("channel error %1").arg(worst)));
}

void TestCodecs::icoHeader()
{
    QImage image = bands(32, 32, 9).convertToFormat(QImage::Format_ARGB32);
    image.setPixel(0, 0, qRgba(0, 0, 0, 0)); // only the top-left pixel is transparent
    const QByteArray ico = encodeIco(image);

    QCOMPARE(le16(ico, 0), quint16(0));
    QCOMPARE(le16(ico, 2), quint16(1));      // an icon, not a cursor
    QCOMPARE(le16(ico, 4), quint16(1));      // one image
    QCOMPARE(quint8(ico[6]), quint8(32));
    QCOMPARE(quint8(ico[7]), quint8(32));
    QCOMPARE(le16(ico, 12), quint16(8));
    const quint32 size = le32(ico, 14);
    const quint32 offset = le32(ico, 18);
    QCOMPARE(offset, quint32(22));
    QCOMPARE(quint32(ico.size()), offset + size);

    const int bih = int(offset);
    QCOMPARE(le32(ico, bih), quint32(40));
    QCOMPARE(le32(ico, bih + 4), quint32(32));
    QCOMPARE(le32(ico, bih + 8), quint32(64)); // XOR and AND bitmaps together
    QCOMPARE(le16(ico, bih + 14), quint16(8));
    QCOMPARE(le32(ico, bih + 16), quint32(0)); // uncompressed
    QCOMPARE(le32(ico, bih + 32), quint32(256));

    // 256 palette entries, 32 rows of 32 index bytes, then 32 rows of 4 mask bytes.
    const int mask = bih + 40 + 256 * 4 + 32 * 32;
    QCOMPARE(ico.size(), mask + 32 * 4);
    // Rows are stored bottom-up: the top row's mask is the last one.
    QCOMPARE(quint8(ico[mask + 31 * 4]), quint8(0x80));
    for (int i = 0; i < 31 * 4; ++i)
        QCOMPARE(quint8(ico[mask + i]), quint8(0));
    // The transparent pixel indexes a black entry.
    const int index = quint8(ico[bih + 40 + 256 * 4 + 31 * 32]);
    QCOMPARE(le32(ico, bih + 40 + index * 4) & 0xffffffu, 0u);
}

QTEST_GUILESS_MAIN(TestCodecs)
#include "tst_codecs.moc"
