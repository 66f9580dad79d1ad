// Lab series: IPv6.
#include "pages/pages.h"

namespace labguide::pages {

std::span<const PageDef> labIpv6() { return {}; }

} // namespace labguide::pages
