// The characters each of the program's texts shows, each once (blanks left out), found by
// the build from the texts themselves (tools/charset). The idle-time preparation draws
// them, so that a page's first opening need not.
#pragma once

#include <span>
#include <string_view>

namespace labguide {

struct TextCharacters {
    std::string_view resource;     // ":/texts/FormN/TextM.txt", as a text box names it
    std::u16string_view characters;
};

std::span<const TextCharacters> textCharacters();

} // namespace labguide
