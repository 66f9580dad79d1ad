// Pictures of the lab series: OSPF pages.
#include "scenes/scenes.h"

namespace labguide::artwork::scenes {

std::vector<Artwork> labOspfArtwork() { return {}; }

} // namespace labguide::artwork::scenes
