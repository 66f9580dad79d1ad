#include "app/memoryrelease.h"

#include "ui/toolkit.h"

#include <QPixmapCache>
#include <QtGlobal>

#if defined(__GLIBC__)
#include <malloc.h>

#include <cstdlib>
#include <thread>
#include <vector>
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

namespace {

#if defined(__GLIBC__)
// glibc keeps up to seven freed blocks of each small size (up to 1 KiB) in a cache of each
// thread's own, which malloc_trim leaves alone. Once the windows are gone these are blocks
// from all over the heap, each keeping its page in use: half of what the heap held above its
// idle size after every page had been open once. They are taken out of the cache here, and
// freed by a thread that then ends, which empties its own cache into the heap as it ends: so
// they join the free space that malloc_trim gives back. (The blocks of a size whose cache
// was not full come from elsewhere in the heap, and go back there.)
void emptyThreadCache()
{
    constexpr int sizes = 64, perSize = 7; // glibc's defaults
    std::vector<void *> blocks;
    blocks.reserve(sizes * perSize);
    for (int size = 0; size < sizes; ++size)
        for (int i = 0; i < perSize; ++i)
            blocks.push_back(std::malloc(std::size_t(24 + 16 * size)));
    std::thread([&blocks] {
        for (void *block : blocks)
            std::free(block);
    }).join();
}
#endif

} // namespace

void releaseUnusedMemory()
{
    QPixmapCache::clear();
    dropWindowSystemRecords();
    dropMappedFontPages();
#if defined(__GLIBC__)
    emptyThreadCache();
    malloc_trim(0); // every arena, the free pages inside the heap too, not only its top
#endif
}

} // namespace labguide
