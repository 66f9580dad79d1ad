// Pictures of the frame relay and PPP pages.
#include "scenes/scenes.h"

namespace labguide::artwork::scenes {

std::vector<Artwork> frameRelayAndPppArtwork() { return {}; }

} // namespace labguide::artwork::scenes
