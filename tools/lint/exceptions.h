// The reviewed exceptions of labguide-lint: lines of the guide's texts that a device
// would reject or whose prompt does not follow, kept on purpose, each with its reason.
#pragma once

#include <span>
#include <string_view>

namespace labguide::lint {

struct Exception {
    std::string_view text;   // "Form16/Text1"
    std::string_view line;   // the line as written
    std::string_view reason; // why the text keeps it
};

std::span<const Exception> exceptions();

} // namespace labguide::lint
