// Pictures of the lab series: comprehensive labs pages.
#include "scenes/scenes.h"

namespace labguide::artwork::scenes {

std::vector<Artwork> labComprehensiveArtwork() { return {}; }

} // namespace labguide::artwork::scenes
