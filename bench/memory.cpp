// labguide-bench-memory: the program's memory with every window open at once, and whether
// opening and closing pages over and over makes it grow.
//
// 1. Every page of the registry is opened (each painted once) and left open: the peak
//    resident set of the whole process then.
// 2. All are closed; then --cycles times every page is opened, painted and closed. The
//    resident set and the heap in use after the first cycle are compared with those after
//    the last one.
//
//   labguide-bench-memory [--cycles N]    (or LABGUIDE_BENCH_CYCLES; default 1000)
//
// Exit status 0 when both targets are met (all open <= 80 MiB, growth <= 1 MiB).
#include "bench/benchutil.h"

#include "app/pageregistry.h"
#include "app/windowmanager.h"
#include "ui/pagewindow.h"
#include "ui/toolkit.h"

#include <QApplication>

#include <cstdio>

using namespace labguide;
using namespace labguide::bench;

int main(int argc, char *argv[])
{
    useOffscreenUnlessTold();
    const long cycles = std::max(1L, option(argc, argv, "--cycles", "LABGUIDE_BENCH_CYCLES", 1000));
    constexpr double allOpenTargetMiB = 80, growthTargetMiB = 1;

    QApplication app(argc, argv);
    setUpToolkit(app);
    const PageRegistry registry;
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

    const double startRss = rssMiB();
    for (const PageDef *page : registry.pages())
        openPainted(*page);
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents();
    const double allOpenPeak = peakRssMiB();
    const double allOpenRss = rssMiB();
    std::printf("platform %s, %zu pages\n", qPrintable(QGuiApplication::platformName()), registry.pages().size());
    std::printf("before any window:        RSS %7.2f MiB\n", startRss);
    std::printf("all %2d windows open:      RSS %7.2f MiB, peak RSS %7.2f MiB = %.2f x the 80 MiB target: %s\n",
                manager.liveCount(), allOpenRss, allOpenPeak, allOpenPeak / allOpenTargetMiB,
                verdict(allOpenPeak <= allOpenTargetMiB));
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
    return allOpenPeak <= allOpenTargetMiB && growth <= growthTargetMiB ? 0 : 1;
}
