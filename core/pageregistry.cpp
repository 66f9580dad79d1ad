#include "core/pageregistry.h"


#include <algorithm>
#include <charconv>

namespace labguide {
namespace {

int pageNumber(std::string_view name)
{
    int n = 0;
    if (name.starts_with("Form"))
        std::from_chars(name.data() + 4, name.data() + name.size(), n);
    return n;
}

} // namespace

PageRegistry::PageRegistry(std::vector<const PageDef *> pages)
    : m_pages(std::move(pages))
{
    std::stable_sort(m_pages.begin(), m_pages.end(),
                     [](const PageDef *a, const PageDef *b) { return pageNumber(a->name) < pageNumber(b->name); });
}

int PageRegistry::indexOf(std::string_view name) const
{
    const auto it = std::find_if(m_pages.begin(), m_pages.end(), [name](const PageDef *p) { return p->name == name; });
    return it == m_pages.end() ? -1 : int(it - m_pages.begin());
}

const PageDef *PageRegistry::find(std::string_view name) const
{
    const int i = indexOf(name);
    return i < 0 ? nullptr : m_pages[std::size_t(i)];
}

} // namespace labguide
