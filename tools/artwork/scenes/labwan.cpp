// Pictures of the lab series: frame relay and PPP authentication pages.
#include "scenes/scenes.h"

namespace labguide::artwork::scenes {

std::vector<Artwork> labWanArtwork() { return {}; }

} // namespace labguide::artwork::scenes
