// The catalogue of every picture the program shows, and how each is written to disk.
#pragma once

#include <QImage>
#include <QPainter>
#include <QSize>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace labguide::artwork {

struct Artwork {
    QString path; // under content/pictures; the extension picks the format (jpg, gif, ico)
    QSize size;
    std::function<void(QPainter &)> draw;
    // What the picture shows, in a few sentences for a student who cannot see it (read out
    // by a screen reader): written beside the picture as NAME.txt, UTF-8. Empty for none.
    QString description;
    // The JPEG quality of the picture and of its 2x JPEG. A picture whose detail will not
    // fit the program's largest JPEG at the usual quality takes a lower one here.
    int quality = 90;
    // How the layout rules apply (layout.h): the size a page stretches the picture to
    // (empty: its own size), the controls a page lays over it, in the picture's pixels, and
    // whether it is a diagram (a banner or a collage of dialogs keeps only the rules of
    // text size and legibility).
    QSize shown;
    std::vector<QRectF> overlays;
    bool diagram = true;
};

const std::vector<Artwork> &catalogue();

// Draws one picture into an image of its size times `scale` (transparent where it draws
// nothing). The drawing works in the picture's own pixels at every scale: the image
// carries the scale as its device-pixel ratio, and the painter maps it.
QImage renderArtwork(const Artwork &artwork, int scale = 1);

// The picture drawn at its own size, and the breaches of the layout rules in it: a
// picture with any is refused.
struct CheckedPicture {
    QImage image;
    QStringList breaches;
};
CheckedPicture renderChecked(const Artwork &artwork);

// An image for a drawing that paints into a picture of its own before it reaches `p`
// (to post-process its pixels): `size` in the picture's pixels, at the resolution `p`
// paints at, so that the picture drawn at twice its size stays sharp. Its
// devicePixelRatio() is that scale; a painter opened on it works in the picture's pixels.
QImage canvasFor(const QPainter &p, QSize size, QImage::Format format = QImage::Format_RGB32);

// Encodes the image in the format of the file name (a JPEG at `quality`). Returns an
// empty string or the error.
QString writeArtwork(const QImage &image, const QString &file, int quality = 90);

// The picture drawn at twice its size, for screens of device-pixel ratio 2, is written
// beside `file` (the 1x picture's name) as NAME@2x.png or NAME@2x.jpg, whichever is
// smaller: a PNG is lossless, so it wins whenever it is no larger than the JPEG of the
// 1x picture's quality. A GIF's 2x picture keeps the GIF's palette of at most 255
// colours, as a palette PNG; an icon's is a PNG with its transparency. The file of the
// other format, left by an earlier run, is removed. Returns the file written, or sets
// `error`.
QString writeHighDensity(const QImage &image, const QString &file, int quality, QString *error);

} // namespace labguide::artwork
