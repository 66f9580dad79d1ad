// Giving memory back once the windows that used it are gone. Freed memory otherwise stays
// with the process: the allocator keeps the pages it got for the windows' widgets,
// documents and decoded pictures for later use, and Qt's pixmap cache keeps the pieces the
// style drew for them.
#pragma once

namespace labguide {

// Drops the pixmap cache (the windows still open redraw what they need of it), drops the
// pages of font files mapped in for glyphs (read-only: they stay in the system's page
// cache), and returns the allocator's free pages to the system.
void releaseUnusedMemory();

} // namespace labguide
