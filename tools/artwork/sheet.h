// The review sheet: every item of the drawing vocabulary and every picture, at natural
// size with its name, on one PNG for looking over the artwork as a whole.
#pragma once

#include "artwork.h"

namespace labguide::artwork {

QImage contactSheet(const std::vector<Artwork> &pictures);

} // namespace labguide::artwork
