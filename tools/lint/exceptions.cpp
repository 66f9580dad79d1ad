#include "tools/lint/exceptions.h"

#include <array>

namespace labguide::lint {

namespace {

constexpr std::array<Exception, 0> table{};

} // namespace

std::span<const Exception> exceptions() { return table; }

} // namespace labguide::lint
