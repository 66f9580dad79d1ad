// TextSearch: every title, caption and text line of the registry's pages, searched as the
// user types in the "查找" window. A query is a plain substring; Latin letters match
// without regard to case, every other character exactly.
//
// Built once, the first time the user searches: every text is read from the resources
// then, folded and kept in one string, so that a search is a scan of that string.
#pragma once

#include "core/cli.h"
#include "core/pageregistry.h"

#include <QString>
#include <QStringView>

#include <limits>
#include <vector>

namespace labguide {

// One searchable line: a window title, a label's or button's caption, or a text box's line.
struct SearchEntry {
    int page = 0;     // position in the registry
    QString control;  // the control's name; empty for the window title
    QString place;    // what the user sees as its place: the box's heading, its vendor or "文本"; "标题", "按钮", "标签"
    int line = 0;     // a text box's line, from 1; 0 for a title or caption
    QString text;     // the line without its line break
    QString device;   // a command line: the device it is typed on, as the session model reads it
    Vendor vendor = Vendor::Unknown; // a command line: that device's vendor
};

class TextSearch {
public:
    explicit TextSearch(const PageRegistry &registry);

    // The entries holding the query, one per entry, in the order of the registry's pages,
    // and within a page: the title, then the controls in tab order, a text box line by line.
    // Stops after limit entries. An empty query finds nothing.
    std::vector<int> find(QStringView query, std::size_t limit = std::numeric_limits<std::size_t>::max()) const;

    const SearchEntry &entry(int i) const { return m_entries[std::size_t(i)]; }
    int size() const { return int(m_entries.size()); }

    // Where the query occurs in text, as the search matches it: the start of every
    // occurrence, left to right, not overlapping.
    static std::vector<qsizetype> occurrences(QStringView text, QStringView query);

private:
    void add(SearchEntry entry);

    std::vector<SearchEntry> m_entries;
    QString m_folded;                // every entry's text, folded, each followed by a line break
    std::vector<qsizetype> m_starts; // where each entry starts in m_folded
};

} // namespace labguide
