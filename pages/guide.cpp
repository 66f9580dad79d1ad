#include "pages/pages.h"

namespace labguide::pages {

PageRegistry guide()
{
    std::vector<const PageDef *> all{&mainPage()};
    for (std::span<const PageDef> group : {switchBasics(), vlans(), routing(), stpAndSwitching(), frameRelayAndPpp(),
                                           aclAndNat(), ospfAndVpn(), labVtpStp(), labSwitching(), labWan(), labOspf(),
                                           labHsrpAclNatVpn(), labIpv6(), labComprehensive()})
        for (const PageDef &page : group)
            all.push_back(&page);
    return PageRegistry(std::move(all));
}

} // namespace labguide::pages
