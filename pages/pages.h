// The page definitions, one group for each subject of the course.
#pragma once

#include "ui/pagedef.h"

#include <span>

namespace labguide::pages {

std::span<const PageDef> switchBasics(); // Form1, Form7
std::span<const PageDef> vlans();        // Form3, Form4, Form5, Form6, Form23
std::span<const PageDef> routing();      // Form8, Form9, Form11, Form12, Form13

} // namespace labguide::pages
