// Giving memory back once the windows that used it are gone. Freed memory otherwise stays
// with the process: the allocator keeps the pages it got for the windows' widgets,
// documents and decoded pictures for later use, and Qt's pixmap cache keeps the pieces the
// style drew for them.
#pragma once

#include <cstddef>
#include <vector>

namespace labguide {

// Drops the pixmap cache (the windows still open redraw what they need of it), lets Xlib
// drop its records of past requests (ui/toolkit.h), drops the pages of font files mapped in
// for glyphs (read-only: they stay in the system's page cache), and returns the allocator's
// free pages to the system, those of its per-thread cache of small blocks too.
void releaseUnusedMemory();

// Drops from the process the pages of font files that FreeType mapped in to read glyphs
// (read-only file pages: they stay in the system's page cache, and a glyph read later maps
// in what it needs again).
void dropMappedFontPages();

// The same in two halves, for a caller that drops them often: where the font files are
// mapped (read from the kernel's list of mappings), and dropping their pages.
struct MappedRange {
    void *start = nullptr;
    std::size_t length = 0;
};
std::vector<MappedRange> mappedFontFiles();
void dropPages(const std::vector<MappedRange> &ranges);

} // namespace labguide
