// Lab series: layer-3 switching.
#include "pages/pages.h"

namespace labguide::pages {

std::span<const PageDef> labSwitching() { return {}; }

} // namespace labguide::pages
