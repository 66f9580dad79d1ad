// Pictures of the access lists and NAT pages.
#include "scenes/scenes.h"

namespace labguide::artwork::scenes {

std::vector<Artwork> aclAndNatArtwork() { return {}; }

} // namespace labguide::artwork::scenes
