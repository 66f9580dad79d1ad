#include "artwork.h"

#include "gifwriter.h"
#include "icowriter.h"
#include "layout.h"
#include "palette.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QSet>

namespace labguide::artwork {
namespace {

// The JPEG settings of every picture: baseline sequential JFIF with 2x2 chroma
// subsampling, as every decoder reads it, and Huffman tables fitted to the picture
// (optimised coding: the same pixels in fewer bytes, still baseline).
bool encodeJpeg(const QImage &image, int quality, QIODevice *out, QString *error)
{
    QImageWriter writer(out, "jpeg");
    writer.setQuality(quality);
    writer.setOptimizedWrite(true);
    writer.setProgressiveScanWrite(false);
    QImage opaque(image.size(), QImage::Format_RGB32);
    opaque.fill(Qt::white);
    QPainter(&opaque).drawImage(0, 0, image);
    if (writer.write(opaque))
        return true;
    *error = writer.errorString();
    return false;
}

QByteArray encodePng(const QImage &image)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    writer.setQuality(0); // the strongest compression: the file is written once, read often
    return writer.write(image) ? data : QByteArray();
}

QImage indexed(const IndexedImage &from)
{
    QImage image(from.width, from.height, QImage::Format_Indexed8);
    image.setColorTable(from.palette);
    for (int y = 0; y < from.height; ++y)
        std::copy_n(from.indices.begin() + qsizetype(y) * from.width, from.width, image.scanLine(y));
    return image;
}

// The lossless PNG of an opaque picture: with a palette where it has no more than 256
// colours, true colour otherwise.
QByteArray losslessPng(const QImage &image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    QSet<QRgb> colours;
    for (int y = 0; y < rgb.height() && colours.size() <= 256; ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width() && colours.size() <= 256; ++x)
            colours.insert(row[x]);
    }
    return encodePng(colours.size() <= 256 ? indexed(quantise(rgb, 256)) : rgb);
}

bool writeFile(const QString &file, const QByteArray &data, QString *error)
{
    QFile out(file);
    if (out.open(QIODevice::WriteOnly) && out.write(data) == data.size())
        return true;
    *error = out.errorString();
    return false;
}

} // namespace

QImage renderArtwork(const Artwork &artwork, int scale)
{
    QImage image(artwork.size * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    artwork.draw(p);
    p.end();
    // From here on the picture is its pixels, whatever scale drew them.
    image.setDevicePixelRatio(1);
    return image;
}

CheckedPicture renderChecked(const Artwork &artwork)
{
    Layout groundLayout, layout;
    QImage ground;
    {
        const LayoutRecorder recorder(groundLayout, false);
        ground = renderArtwork(artwork);
    }
    CheckedPicture picture;
    {
        const LayoutRecorder recorder(layout);
        picture.image = renderArtwork(artwork);
    }
    picture.breaches = checkLayout(layout, {artwork.size, artwork.shown, artwork.overlays, artwork.diagram}, ground);
    return picture;
}

QImage canvasFor(const QPainter &p, QSize size, QImage::Format format)
{
    const qreal scale = p.device() ? p.device()->devicePixelRatio() : 1;
    QImage image(size * scale, format);
    image.setDevicePixelRatio(scale);
    return image;
}

QString writeArtwork(const QImage &image, const QString &file, int quality)
{
    QString error;
    if (file.endsWith(QLatin1String(".jpg"))) {
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly))
            return out.errorString();
        encodeJpeg(image, quality, &out, &error);
        return error;
    }
    QByteArray data;
    if (file.endsWith(QLatin1String(".gif")))
        data = encodeGif(image);
    else if (file.endsWith(QLatin1String(".ico")))
        data = encodeIco(image);
    else
        return QStringLiteral("unknown picture format");
    writeFile(file, data, &error);
    return error;
}

QString writeHighDensity(const QImage &image, const QString &file, int quality, QString *error)
{
    const QFileInfo one(file);
    const QString stem = one.path() + QLatin1Char('/') + one.completeBaseName() + QStringLiteral("@2x.");
    const QString png = stem + QStringLiteral("png"), jpg = stem + QStringLiteral("jpg");

    QByteArray data;
    bool asPng = true;
    if (file.endsWith(QLatin1String(".gif"))) {
        data = encodePng(indexed(quantise(image, 255)));
    } else if (file.endsWith(QLatin1String(".ico"))) {
        data = encodePng(image.convertToFormat(QImage::Format_ARGB32));
    } else if (file.endsWith(QLatin1String(".jpg"))) {
        data = losslessPng(image);
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        if (!encodeJpeg(image, quality, &buffer, error))
            return {};
        if (data.isEmpty() || jpeg.size() < data.size()) {
            data = jpeg;
            asPng = false;
        }
    } else {
        *error = QStringLiteral("unknown picture format");
        return {};
    }
    if (data.isEmpty()) {
        *error = QStringLiteral("cannot encode the picture");
        return {};
    }
    const QString target = asPng ? png : jpg;
    if (!writeFile(target, data, error))
        return {};
    QFile::remove(asPng ? jpg : png);
    return target;
}

} // namespace labguide::artwork
