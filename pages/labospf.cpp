// Lab series: OSPF.
#include "pages/pages.h"

namespace labguide::pages {

std::span<const PageDef> labOspf() { return {}; }

} // namespace labguide::pages
