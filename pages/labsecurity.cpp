// Lab series: HSRP, ACL, NAT and VPN.
#include "pages/pages.h"

namespace labguide::pages {

std::span<const PageDef> labHsrpAclNatVpn() { return {}; }

} // namespace labguide::pages
