// labguide-bench-memory: the program's memory with every window open at once, and whether
// opening and closing pages over and over makes it grow.
//
// 1. Every page of the registry is opened (each painted once) and left open: the resident
//    set against its floor, after every tenth page and with all open. The floor is the
//    program started and idle with no page open, plus what the open windows cannot do without: their
//    backing stores (client width x height x 4 bytes each) and their decoded pictures.
// 2. All are closed; then --cycles times every page is opened, painted and closed. The
//    resident set and the heap in use after the first cycle are compared with those after
//    the last one.
//
//   labguide-bench-memory [--cycles N]    (or LABGUIDE_BENCH_CYCLES; default 1000)
//
// Exit status 0 when both targets are met (resident set <= 1.15 x the floor at every page
// count, growth <= 1 MiB).
#include "pages/pages.h"
#include "bench/benchutil.h"

#include "core/pageregistry.h"
#include "app/idlepreparation.h"
#include "app/windowmanager.h"
#include "ui/pagewindow.h"
#include "ui/toolkit.h"

#include <QApplication>

#include <cstdio>

using namespace labguide;
using namespace labguide::bench;

namespace {
double fileMiB() { return double(statusKiB("RssFile")) / 1024; }   // mapped files: fonts, the program
double shmemMiB() { return double(statusKiB("RssShmem")) / 1024; } // on X11: the windows' MIT-SHM backing stores
} // namespace

int main(int argc, char *argv[])
{
    useOffscreenUnlessTold();
    const long cycles = std::max(1L, option(argc, argv, "--cycles", "LABGUIDE_BENCH_CYCLES", 1000));
    constexpr double floorRatioTarget = 1.15, growthTargetMiB = 1;

    QApplication app(argc, argv);
    setUpToolkit(app);
    const PageRegistry registry = pages::guide();
    WindowManager manager(registry);
    PaintWatch watch(&app);

    auto openPainted = [&](const PageDef &page) {
        manager.open(page.name);
        watch.arm(manager.window(page.name));
        processUntilPainted(watch);
    };
    auto closeNow = [&](const PageDef &page) {
        if (PageWindow *w = manager.window(page.name))
            manager.close(*w);
        deleteClosedWindows();
    };
    auto pictureBytes = [](const PageDef &page) {
        double bytes = page.background.empty() ? 0 : double(decodePicture(page.background).sizeInBytes());
        for (const ControlDef &c : page.controls)
            if (c.kind == ControlKind::Picture)
                bytes += double(decodePicture(c.picture).sizeInBytes());
        return bytes;
    };

    // The process as the program is once started and idle, with no page open: the main
    // window has been shown and painted, the work the program does in idle time after it
    // (font engines loaded and their glyphs drawn, decoders ready) is done, and the main
    // window is closed again; the allocator's free pages are returned.
    for (const PageDef *page : registry.pages())
        if (!page->menu.empty()) {
            openPainted(*page);
            break;
        }
    manager.preparation().start();
    for (int i = 0; i < 100000 && !manager.preparation().finished(); ++i)
        QCoreApplication::processEvents();
    for (const PageDef *page : registry.pages())
        closeNow(*page);
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents();
    malloc_trim(0);
    const double startRss = rssMiB();
    std::printf("platform %s, %zu pages\n", qPrintable(QGuiApplication::platformName()), registry.pages().size());
    std::printf("no page open:             RSS %7.2f MiB   (mapped files %.2f MiB; heap in use %.2f MiB)\n", startRss,
                fileMiB(), heapInUseMiB());
    double floorMiB = startRss, worstRatio = 0;
    int count = 0;
    for (const PageDef *page : registry.pages()) {
        const double windowBytes = double(toPixels(page->clientWidth)) * toPixels(page->clientHeight) * 4;
        floorMiB += (windowBytes + pictureBytes(*page)) / (1024.0 * 1024.0);
        openPainted(*page);
        ++count;
        if (count % 10 == 0 || count == int(registry.pages().size())) {
            for (int i = 0; i < 10; ++i)
                QCoreApplication::processEvents();
            const double rss = rssMiB();
            worstRatio = std::max(worstRatio, rss / floorMiB);
            std::printf("%2d windows open:          RSS %7.2f MiB, floor %7.2f MiB, ratio %.3f   (mapped files %.2f MiB, "
                        "shared memory %.2f MiB; heap in use %.2f MiB)\n",
                        count, rss, floorMiB, rss / floorMiB, fileMiB(), shmemMiB(),
                        heapInUseMiB());
        }
    }
    const bool floorMet = worstRatio <= floorRatioTarget;
    std::printf("all %2d windows open: peak RSS %7.2f MiB; highest ratio to the floor %.3f (target <= %.2f at every "
                "count: %s)\n",
                manager.liveCount(), peakRssMiB(), worstRatio, floorRatioTarget, verdict(floorMet));
    for (const PageDef *page : registry.pages())
        closeNow(*page);

    auto cycle = [&] {
        for (const PageDef *page : registry.pages()) {
            openPainted(*page);
            closeNow(*page);
        }
        QCoreApplication::processEvents();
    };

    cycle();
    const double rss1 = rssMiB(), heap1 = heapInUseMiB();
    for (long c = 1; c < cycles; ++c)
        cycle();
    const double rssN = rssMiB(), heapN = heapInUseMiB();
    const double growth = rssN - rss1;
    std::printf("after cycle 1:            RSS %7.2f MiB, heap in use %7.2f MiB\n", rss1, heap1);
    std::printf("after cycle %-5ld         RSS %7.2f MiB, heap in use %7.2f MiB\n", cycles, rssN, heapN);
    std::printf("growth over %ld cycles of %zu pages: RSS %+.2f MiB (= %.2f x the 1 MiB target: %s), heap %+.3f MiB\n",
                cycles - 1, registry.pages().size(), growth, growth / growthTargetMiB,
                verdict(growth <= growthTargetMiB), heapN - heap1);
    return floorMet && growth <= growthTargetMiB ? 0 : 1;
}
