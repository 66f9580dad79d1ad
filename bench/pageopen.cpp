// labguide-bench-open: how long every page of the registry takes to open and to close.
//
// Opening is timed from WindowManager::open until the window's first frame has been
// painted; closing from WindowManager::close until the window and its controls have been
// deleted. Each page is opened and closed --runs times (the first, cold opening included,
// so "worst" is what a student meets the first time); the main window has been opened and
// closed once beforehand, as the program does at start. Offscreen platform unless
// QT_QPA_PLATFORM says otherwise.
//
//   labguide-bench-open [--runs N] [--page NAME]   (or LABGUIDE_BENCH_RUNS)
//
// --page measures that page only (for profiling it).
//
// Exit status 0 when every page opens in at most 3 ms median, 1 otherwise.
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
    const int runs = int(std::max(1L, option(argc, argv, "--runs", "LABGUIDE_BENCH_RUNS", 25)));
    constexpr double targetMs = 3.0;

    QApplication app(argc, argv);
    setUpToolkit(app);
    const PageRegistry registry;
    WindowManager manager(registry);
    PaintWatch watch(&app);

    auto openOnce = [&](const PageDef &page, double &openMs, double &closeMs) {
        const auto start = Clock::now();
        manager.open(page.name);
        PageWindow *window = manager.window(page.name);
        watch.arm(window);
        if (!processUntilPainted(watch))
            std::fprintf(stderr, "%s never painted\n", name(page).c_str());
        openMs = msSince(start);
        const auto closing = Clock::now();
        manager.close(*window);
        deleteClosedWindows();
        closeMs = msSince(closing);
    };

    double unused1 = 0, unused2 = 0;
    openOnce(*registry.find("Form10"), unused1, unused2);

    std::printf("platform %s, %d runs per page, %zu pages\n\n", qPrintable(QGuiApplication::platformName()), runs,
                registry.pages().size());
    std::printf("%-8s %8s %12s %12s %12s %12s\n", "page", "pictures", "open median", "open worst", "close median",
                "close worst");
    std::vector<double> openMedians;
    double slowestMedian = 0;
    std::string slowestPage;
    std::string only;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::string(argv[i]) == "--page")
            only = argv[i + 1];
    for (const PageDef *page : registry.pages()) {
        if (!only.empty() && name(*page) != only)
            continue;
        std::vector<double> opens, closes;
        for (int r = 0; r < runs; ++r) {
            double o = 0, c = 0;
            openOnce(*page, o, c);
            opens.push_back(o);
            closes.push_back(c);
        }
        const double m = median(opens);
        openMedians.push_back(m);
        if (m > slowestMedian) {
            slowestMedian = m;
            slowestPage = name(*page);
        }
        std::printf("%-8s %8d %9.3f ms %9.3f ms %9.3f ms %9.3f ms\n", name(*page).c_str(), pictureCount(*page), m,
                    worst(opens), median(closes), worst(closes));
    }
    const bool met = slowestMedian <= targetMs;
    std::printf("\nmedian over all pages: open %.3f ms\n", median(openMedians));
    std::printf("slowest page: %s, open median %.3f ms = %.2f x the 3 ms target: %s\n", slowestPage.c_str(),
                slowestMedian, slowestMedian / targetMs, verdict(met));
    return met ? 0 : 1;
}
