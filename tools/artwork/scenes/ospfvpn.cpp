// Pictures of the oSPF and VPN pages.
#include "scenes/scenes.h"

namespace labguide::artwork::scenes {

std::vector<Artwork> ospfAndVpnArtwork() { return {}; }

} // namespace labguide::artwork::scenes
