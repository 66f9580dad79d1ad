// Lab series: comprehensive labs.
#include "pages/pages.h"

namespace labguide::pages {

std::span<const PageDef> labComprehensive() { return {}; }

} // namespace labguide::pages
