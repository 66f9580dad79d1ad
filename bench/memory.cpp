// labguide-bench-memory: the program's memory with every window open at once, whether
// closing them gives it back, and whether opening and closing pages over and over makes it
// grow.
//
// 0. The floor of an idle program: labguide-bare (a bare Qt window shaped like the main
//    window) started on the same platform, its resident set 1 s after it was shown.
// 1. The process starts as the program does (main window shown and painted, then the
//    idle-time preparation run to its end) and idles: its resident set then is "idle".
// 2. Every page of the registry is opened (each painted once) and left open: the resident
//    set against its floor, after every tenth page and with all open. The floor is the bare
//    window's resident set plus what the open windows cannot do without: their backing
//    stores (client width x height x 4 bytes each) and their decoded pictures.
// 3. Every page is closed again, the main window left open: the resident set against idle.
// 4. --cycles times every page is opened, painted and closed; the resident set and the heap
//    in use then, against idle (the growth is counted from before the first opening).
//
//   labguide-bench-memory [--cycles N]    (or LABGUIDE_BENCH_CYCLES; default 1000)
//
// Exit status 0 when every target is met: resident set <= 1.15 x the floor at every page
// count, <= idle + 2 MiB with every page closed, and <= idle + 2 MiB after the cycles.
#include "pages/pages.h"
#include "bench/benchutil.h"

#include "core/pageregistry.h"
#include "app/idlepreparation.h"
#include "app/windowmanager.h"
#include "ui/pagewindow.h"
#include "ui/toolkit.h"

#include <QApplication>
#include <QProcess>

#include <cstdio>
#include <map>
#include <sstream>

using namespace labguide;
using namespace labguide::bench;

namespace {
double fileMiB() { return double(statusKiB("RssFile")) / 1024; }   // mapped files: fonts, the program
double shmemMiB() { return double(statusKiB("RssShmem")) / 1024; } // on X11: the windows' MIT-SHM backing stores

// The resident set of each mapped file and kind of anonymous memory ([heap], [anon], ...),
// in KiB, from /proc/self/smaps.
std::map<std::string, long> residentByMapping()
{
    std::map<std::string, long> result;
    std::ifstream in("/proc/self/smaps");
    std::string line, name;
    while (std::getline(in, line)) {
        if (!line.empty() && std::isxdigit(static_cast<unsigned char>(line[0])) && line.find('-') < line.find(' ')) {
            // address perms offset dev inode [path]
            std::istringstream fields(line);
            std::string skip;
            for (int i = 0; i < 5; ++i)
                fields >> skip;
            std::getline(fields >> std::ws, name);
            if (name.empty())
                name = "[anon]";
        } else if (line.rfind("Rss:", 0) == 0) {
            result[name] += std::strtol(line.c_str() + 4, nullptr, 10);
        }
    }
    return result;
}

// The mappings whose resident set grew most since before.
void printGrowth(const std::map<std::string, long> &before, const std::map<std::string, long> &after)
{
    std::vector<std::pair<long, std::string>> grown;
    for (const auto &[name, kib] : after) {
        const auto b = before.find(name);
        const long d = kib - (b == before.end() ? 0 : b->second);
        if (d > 0)
            grown.emplace_back(d, name);
    }
    std::sort(grown.rbegin(), grown.rend());
    for (std::size_t i = 0; i < grown.size() && i < 6; ++i)
        std::printf("    %+7.2f MiB  %s\n", double(grown[i].first) / 1024, grown[i].second.c_str());
}

// The bare window's resident set, on this process's platform; -1 if it cannot be run.
double bareWindowMiB()
{
    QProcess bare;
    bare.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    bare.start(QCoreApplication::applicationDirPath() + QStringLiteral("/labguide-bare"),
               {QStringLiteral("--print-rss-after"), QStringLiteral("1000")});
    if (!bare.waitForFinished(30000))
        return -1;
    const QByteArray out = bare.readAllStandardOutput();
    const qsizetype at = out.indexOf("VmRSS:");
    return at < 0 ? -1 : out.mid(at + 6).trimmed().split(' ').value(0).toDouble() / 1024;
}
} // namespace

int main(int argc, char *argv[])
{
    useOffscreenUnlessTold();
    const long cycles = std::max(1L, option(argc, argv, "--cycles", "LABGUIDE_BENCH_CYCLES", 1000));
    constexpr double floorRatioTarget = 1.15, keptTargetMiB = 2;

    QApplication app(argc, argv);
    setUpToolkit(app);
    const PageRegistry registry = pages::guide();
    WindowManager manager(registry);
    PaintWatch watch(&app);

    auto settle = [] {
        for (int i = 0; i < 10; ++i)
            QCoreApplication::processEvents();
        deleteClosedWindows();
        for (int i = 0; i < 10; ++i)
            QCoreApplication::processEvents();
    };
    auto openPainted = [&](const PageDef &page) {
        manager.open(page.name);
        watch.arm(manager.window(page.name));
        processUntilPainted(watch);
    };
    auto closeNow = [&](const PageDef &page) {
        if (PageWindow *w = manager.window(page.name))
            manager.close(*w);
        deleteClosedWindows();
        QCoreApplication::processEvents(); // what the window manager does once it is gone
    };
    auto pictureBytes = [](const PageDef &page) {
        double bytes = page.background.empty() ? 0 : double(decodePicture(page.background).sizeInBytes());
        for (const ControlDef &c : page.controls)
            if (c.kind == ControlKind::Picture)
                bytes += double(decodePicture(c.picture).sizeInBytes());
        return bytes;
    };
    std::vector<const PageDef *> pages; // every page but the main window
    const PageDef *mainPage = nullptr;
    for (const PageDef *page : registry.pages())
        (page->menu.empty() ? pages.push_back(page) : void(mainPage = page));
    // The decoded sizes first: decoding them later would count in the figures.
    std::vector<double> pagePictureBytes;
    for (const PageDef *page : pages)
        pagePictureBytes.push_back(pictureBytes(*page));
    malloc_trim(0); // as if this had not been done: the program starts with nothing freed

    const double bare = bareWindowMiB();
    IdlePreparation preparation(registry); // what the program does before and after it shows its window
    preparation.setUpFontEngines();
    manager.open(mainPage->name);
    preparation.startAfterFirstPaintOf(manager.window(mainPage->name));
    watch.arm(manager.window(mainPage->name));
    processUntilPainted(watch);
    while (!preparation.finished())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    settle();
    const auto idleMappings = residentByMapping(); // first: the benchmark's own list is no growth
    const double idle = rssMiB(), idleHeap = heapInUseMiB();
    std::printf("platform %s, %zu pages\n", qPrintable(QGuiApplication::platformName()), registry.pages().size());
    std::printf("bare window (labguide-bare):    RSS %7.2f MiB\n", bare);
    std::printf("idle, main window open:         RSS %7.2f MiB = %.3f x the bare window   (mapped files %.2f MiB; heap "
                "in use %.2f MiB)\n",
                idle, idle / bare, fileMiB(), idleHeap);
    double floorMiB = bare, worstRatio = 0;
    double oldFloorMiB = idle, worstOldRatio = 0; // the floor as it was: from the program idle
    int count = 0;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        const PageDef &page = *pages[i];
        const double windowBytes = double(toPixels(page.clientWidth)) * toPixels(page.clientHeight) * 4;
        floorMiB += (windowBytes + pagePictureBytes[i]) / (1024.0 * 1024.0);
        oldFloorMiB += (windowBytes + pagePictureBytes[i]) / (1024.0 * 1024.0);
        openPainted(page);
        ++count;
        if (count % 10 == 0 || i + 1 == pages.size()) {
            for (int p = 0; p < 10; ++p)
                QCoreApplication::processEvents();
            const double rss = rssMiB();
            worstRatio = std::max(worstRatio, rss / floorMiB);
            worstOldRatio = std::max(worstOldRatio, rss / oldFloorMiB);
            std::printf("%2d pages open:                 RSS %7.2f MiB, floor %7.2f MiB, ratio %.3f   (mapped files "
                        "%.2f MiB, shared memory %.2f MiB; heap in use %.2f MiB)\n",
                        count, rss, floorMiB, rss / floorMiB, fileMiB(), shmemMiB(), heapInUseMiB());
        }
    }
    const bool floorMet = bare > 0 && worstRatio <= floorRatioTarget;
    std::printf("all %2d pages open: peak RSS %7.2f MiB; highest ratio to the floor (the bare window + backing stores + "
                "pictures) %.3f (target <= %.2f at every count: %s)\n",
                count, peakRssMiB(), worstRatio, floorRatioTarget, verdict(floorMet));
    std::printf("  (against the old floor, from the program idle rather than the bare window: highest ratio %.3f; it "
                "flattered by counting the program's own start as a floor)\n",
                worstOldRatio);

    for (const PageDef *page : pages)
        closeNow(*page);
    settle();
    const double closed = rssMiB();
    const bool closedMet = closed - idle <= keptTargetMiB;
    std::printf("every page closed again:        RSS %7.2f MiB, heap in use %.2f MiB: idle %+.2f MiB (target <= +%.0f: "
                "%s)\n",
                closed, heapInUseMiB(), closed - idle, keptTargetMiB, verdict(closedMet));
    std::printf("  grown most since idle:\n");
    printGrowth(idleMappings, residentByMapping());

    for (long c = 0; c < cycles; ++c)
        for (const PageDef *page : pages) {
            openPainted(*page);
            closeNow(*page);
        }
    settle();
    const double rssN = rssMiB(), heapN = heapInUseMiB();
    const bool growthMet = rssN - idle <= keptTargetMiB;
    std::printf("after %ld cycles of %zu pages:  RSS %7.2f MiB, heap in use %.2f MiB: growth from idle, before the first "
                "opening: RSS %+.2f MiB (target <= +%.0f: %s), heap %+.3f MiB\n",
                cycles, pages.size(), rssN, heapN, rssN - idle, keptTargetMiB, verdict(growthMet), heapN - idleHeap);
    return floorMet && closedMet && growthMet ? 0 : 1;
}
