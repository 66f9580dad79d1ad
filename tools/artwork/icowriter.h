// A Windows icon encoder for palette icons; Qt's ICO writer only writes true colour.
#pragma once

#include <QByteArray>
#include <QImage>

namespace labguide::artwork {

// Encodes `image` as an .ico file holding one image of the same size (at most 256 × 256):
// 8 bits per pixel with a 256-entry palette, and a 1-bit AND mask that makes every
// pixel with alpha below one half transparent. Transparent pixels point at a black
// palette entry, as the mask logic of the desktop expects.
QByteArray encodeIco(const QImage &image);

} // namespace labguide::artwork
