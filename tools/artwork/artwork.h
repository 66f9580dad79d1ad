// The catalogue of every picture the program shows, and how each is written to disk.
#pragma once

#include <QImage>
#include <QPainter>
#include <QSize>
#include <QString>

#include <functional>
#include <vector>

namespace labguide::artwork {

struct Artwork {
    QString path; // under content/pictures; the extension picks the format (jpg, gif, ico)
    QSize size;
    std::function<void(QPainter &)> draw;
};

const std::vector<Artwork> &catalogue();

// Draws one picture into an image of its size (transparent where it draws nothing).
QImage renderArtwork(const Artwork &artwork);

// Encodes the image in the format of the file name. Returns an empty string or the error.
QString writeArtwork(const QImage &image, const QString &file);

} // namespace labguide::artwork
