// OSPF and VPN.
#include "pages/pages.h"

namespace labguide::pages {

std::span<const PageDef> ospfAndVpn() { return {}; }

} // namespace labguide::pages
