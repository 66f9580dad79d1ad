// Pictures of the lab series: VTP and STP pages.
#include "scenes/scenes.h"

namespace labguide::artwork::scenes {

std::vector<Artwork> labVtpStpArtwork() { return {}; }

} // namespace labguide::artwork::scenes
