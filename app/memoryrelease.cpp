#include "app/memoryrelease.h"

#include <QPixmapCache>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace labguide {

void releaseUnusedMemory()
{
    QPixmapCache::clear();
#if defined(__GLIBC__)
    malloc_trim(0); // every arena, the free pages inside the heap too, not only its top
#endif
}

} // namespace labguide
