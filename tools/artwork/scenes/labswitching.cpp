// Pictures of the lab series: layer-3 switching pages.
#include "scenes/scenes.h"

namespace labguide::artwork::scenes {

std::vector<Artwork> labSwitchingArtwork() { return {}; }

} // namespace labguide::artwork::scenes
