// Lab series: frame relay and PPP authentication.
#include "pages/pages.h"

namespace labguide::pages {

std::span<const PageDef> labWan() { return {}; }

} // namespace labguide::pages
