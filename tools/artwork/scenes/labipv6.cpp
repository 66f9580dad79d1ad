// Pictures of the lab series: IPv6 pages.
#include "scenes/scenes.h"

namespace labguide::artwork::scenes {

std::vector<Artwork> labIpv6Artwork() { return {}; }

} // namespace labguide::artwork::scenes
