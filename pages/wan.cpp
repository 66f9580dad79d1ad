// Frame relay and PPP.
#include "pages/pages.h"

namespace labguide::pages {

std::span<const PageDef> frameRelayAndPpp() { return {}; }

} // namespace labguide::pages
