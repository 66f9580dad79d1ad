// Pictures of the sTP, EtherChannel and layer-3 switching pages.
#include "scenes/scenes.h"

namespace labguide::artwork::scenes {

std::vector<Artwork> stpAndSwitchingArtwork() { return {}; }

} // namespace labguide::artwork::scenes
