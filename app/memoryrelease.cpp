#include "app/memoryrelease.h"

#include "ui/toolkit.h"

#include <QPixmapCache>
#include <QtGlobal>

#if defined(__GLIBC__)
#include <malloc.h>
#endif
#if defined(Q_OS_LINUX)
#include <cstdio>
#include <cstring>
#include <sys/mman.h>
#endif

namespace labguide {

// The pages of font files that FreeType read while drawing glyphs stay mapped into the
// process. They are read-only file pages: dropping them from the process loses nothing
// (they stay in the system's page cache, and a later glyph maps the page it needs again).
// Only mappings that are read-only and of a font file's name are touched.
std::vector<MappedRange> mappedFontFiles()
{
    std::vector<MappedRange> ranges;
#if defined(Q_OS_LINUX)
    FILE *maps = std::fopen("/proc/self/maps", "re");
    if (!maps)
        return ranges;
    char line[4096];
    while (std::fgets(line, sizeof line, maps)) {
        // The name first, at the end of the line: most lines are of other files, and are
        // passed over without being read further.
        std::size_t n = std::strlen(line);
        while (n > 0 && (line[n - 1] == '\n' || line[n - 1] == ' '))
            --n;
        auto endsWith = [&line, n](const char *suffix) {
            const std::size_t s = std::strlen(suffix);
            return n >= s && strncasecmp(line + n - s, suffix, s) == 0;
        };
        if (!(endsWith(".ttf") || endsWith(".ttc") || endsWith(".otf") || endsWith(".otc")))
            continue;
        unsigned long start = 0, end = 0;
        char perms[5] = {};
        if (std::sscanf(line, "%lx-%lx %4s", &start, &end, perms) == 3 && perms[0] == 'r' && perms[1] == '-'
            && perms[2] == '-')
            ranges.push_back({reinterpret_cast<void *>(start), end - start});
    }
    std::fclose(maps);
#endif
    return ranges;
}

void dropPages(const std::vector<MappedRange> &ranges)
{
#if defined(Q_OS_LINUX)
    for (const MappedRange &r : ranges)
        madvise(r.start, r.length, MADV_DONTNEED);
#else
    Q_UNUSED(ranges);
#endif
}

void dropMappedFontPages() { dropPages(mappedFontFiles()); }

void releaseUnusedMemory()
{
    QPixmapCache::clear();
    dropWindowSystemRecords();
    dropMappedFontPages();
#if defined(__GLIBC__)
    malloc_trim(0); // every arena, the free pages inside the heap too, not only its top
#endif
}

} // namespace labguide
