// STP, EtherChannel and layer-3 switching.
#include "pages/pages.h"

namespace labguide::pages {

std::span<const PageDef> stpAndSwitching() { return {}; }

} // namespace labguide::pages
