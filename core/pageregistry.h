// PageRegistry: a table of page definitions by name, ordered by page number. The program's
// own table is pages::guide().
#pragma once

#include "core/pagedef.h"

#include <span>
#include <string_view>
#include <vector>

namespace labguide {

class PageRegistry {
public:
    explicit PageRegistry(std::vector<const PageDef *> pages);

    // Null when no page of that name is defined.
    const PageDef *find(std::string_view name) const;
    // The position of a page in the table, or -1.
    int indexOf(std::string_view name) const;
    const std::vector<const PageDef *> &pages() const { return m_pages; }

private:
    std::vector<const PageDef *> m_pages; // ordered by page number
};

} // namespace labguide
