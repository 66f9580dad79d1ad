#include "artwork.h"

#include "gifwriter.h"
#include "icowriter.h"

#include <QFile>
#include <QImageWriter>

namespace labguide::artwork {

QImage renderArtwork(const Artwork &artwork)
{
    QImage image(artwork.size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    artwork.draw(p);
    p.end();
    return image;
}

QString writeArtwork(const QImage &image, const QString &file)
{
    if (file.endsWith(QLatin1String(".jpg"))) {
        // Baseline JFIF with 2x2 chroma subsampling: Qt's defaults, kept explicit here.
        QImageWriter writer(file, "jpeg");
        writer.setQuality(90);
        writer.setOptimizedWrite(false);
        writer.setProgressiveScanWrite(false);
        QImage opaque(image.size(), QImage::Format_RGB32);
        opaque.fill(Qt::white);
        QPainter(&opaque).drawImage(0, 0, image);
        return writer.write(opaque) ? QString() : writer.errorString();
    }
    QByteArray data;
    if (file.endsWith(QLatin1String(".gif")))
        data = encodeGif(image);
    else if (file.endsWith(QLatin1String(".ico")))
        data = encodeIco(image);
    else
        return QStringLiteral("unknown picture format");
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(data) != data.size())
        return out.errorString();
    return {};
}

} // namespace labguide::artwork
