// The page definitions, one group for each subject of the course, and the registry of them all.
#pragma once

#include "core/pagedef.h"
#include "core/pageregistry.h"

#include <span>

namespace labguide::pages {

// Every page of the program: the main window Form10 and the 78 pages of the subjects.
PageRegistry guide();

const PageDef &mainPage(); // Form10, with the menu table

std::span<const PageDef> switchBasics(); // Form1, Form7
std::span<const PageDef> vlans();        // Form3, Form4, Form5, Form6, Form23
std::span<const PageDef> routing();      // Form8, Form9, Form11, Form12, Form13
std::span<const PageDef> stpAndSwitching();           // Form2, Form24, Form25, Form74, Form75, Form76
std::span<const PageDef> frameRelayAndPpp();          // Form14, Form15, Form16, Form26, Form27, Form28
std::span<const PageDef> aclAndNat();                 // Form17, Form18, Form19, Form77, Form78, Form79
std::span<const PageDef> ospfAndVpn();                // Form20, Form21, Form22, Form29, Form30, Form31
std::span<const PageDef> labVtpStp();                 // Form32, Form33, Form34, Form35
std::span<const PageDef> labSwitching();              // Form36 to Form40
std::span<const PageDef> labWan();                    // Form41 to Form46
std::span<const PageDef> labOspf();                   // Form47 to Form56
std::span<const PageDef> labHsrpAclNatVpn();          // Form57 to Form64
std::span<const PageDef> labIpv6();                   // Form65, Form66, Form67
std::span<const PageDef> labComprehensive();          // Form68 to Form73

} // namespace labguide::pages
