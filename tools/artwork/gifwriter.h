// A GIF89a encoder for single still pictures; Qt can read GIF but not write it.
#pragma once

#include <QByteArray>
#include <QImage>

namespace labguide::artwork {

// Encodes `image` as GIF89a: one frame, not interlaced, a 256-entry global palette
// holding at most 255 colours of the picture, and a Graphic Control Extension that
// names the one remaining entry as transparent. No pixel uses that entry, so the
// picture shows fully opaque while still declaring a transparent colour.
QByteArray encodeGif(const QImage &image);

} // namespace labguide::artwork
