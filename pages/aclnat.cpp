// Access lists and NAT.
#include "pages/pages.h"

namespace labguide::pages {

std::span<const PageDef> aclAndNat() { return {}; }

} // namespace labguide::pages
