#include "app/memoryrelease.h"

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

namespace {

// The pages of font files that FreeType read while drawing the closed windows' glyphs stay
// mapped into the process. They are read-only file pages: dropping them from the process
// loses nothing (they stay in the system's page cache, and a later glyph maps the page it
// needs again). Only mappings that are read-only and of a font file's name are touched.
void dropMappedFontPages()
{
#if defined(Q_OS_LINUX)
    FILE *maps = std::fopen("/proc/self/maps", "re");
    if (!maps)
        return;
    char line[4096];
    while (std::fgets(line, sizeof line, maps)) {
        unsigned long start = 0, end = 0;
        char perms[5] = {};
        int pathAt = 0;
        if (std::sscanf(line, "%lx-%lx %4s %*s %*s %*s %n", &start, &end, perms, &pathAt) != 3 || pathAt == 0)
            continue;
        const char *path = line + pathAt;
        const std::size_t n = std::strcspn(path, "\n");
        auto endsWith = [path, n](const char *suffix) {
            const std::size_t s = std::strlen(suffix);
            return n >= s && strncasecmp(path + n - s, suffix, s) == 0;
        };
        const bool font = endsWith(".ttf") || endsWith(".ttc") || endsWith(".otf") || endsWith(".otc");
        if (font && perms[0] == 'r' && perms[1] == '-' && perms[2] == '-')
            madvise(reinterpret_cast<void *>(start), end - start, MADV_DONTNEED);
    }
    std::fclose(maps);
#endif
}

} // namespace

void releaseUnusedMemory()
{
    QPixmapCache::clear();
    dropMappedFontPages();
#if defined(__GLIBC__)
    malloc_trim(0); // every arena, the free pages inside the heap too, not only its top
#endif
}

} // namespace labguide
