// Lab series: VTP and STP.
#include "pages/pages.h"

namespace labguide::pages {

std::span<const PageDef> labVtpStp() { return {}; }

} // namespace labguide::pages
