// Pictures of the lab series: HSRP, ACL, NAT and VPN pages.
#include "scenes/scenes.h"

namespace labguide::artwork::scenes {

std::vector<Artwork> labHsrpAclNatVpnArtwork() { return {}; }

} // namespace labguide::artwork::scenes
