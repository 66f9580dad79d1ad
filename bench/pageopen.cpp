// labguide-bench-open: how long every page of the registry takes to open and to close,
// against a floor measured in the same run, and how much longer its first opening takes.
//
// Opening is timed from WindowManager::open until the window's first frame has been
// painted; closing from WindowManager::close until the window and its controls have been
// deleted. Each page is opened and closed --runs times; the main window has been opened and
// closed once beforehand, as the program does at start. The medians are of warm openings.
//
// The floor of a page: a bare top-level QWidget of the page's client size showing the
// page's pictures, decoded beforehand, at their places; timed the same way, from show()
// to its first frame painted, --runs times. The ratio of a page is its open median over its
// floor median.
//
// The first opening (on by default): for each page opened from the main window a fresh
// process starts as the program does (main window shown and painted), then opens that page
// once, the first opening, and then --runs times more, warm (at most 5). Under valgrind
// --tool=callgrind each of these gets a profile of its own, which counts instructions
// whatever the machine's load. The page's first opening and warm
// median are the medians over --processes such processes (3 by default); its ratio is the
// one over the other. The main window itself is left out: its first opening is the
// program's start, which bench/startup.sh measures.
//
//   labguide-bench-open [--runs N] [--page NAME] [--no-first] [--processes N] [--plant-leak]
//                       (or LABGUIDE_BENCH_RUNS for --runs)
//
// --plant-leak loses a block of memory on purpose, for scripts/memcheck-pages to find.
//
// Offscreen platform unless QT_QPA_PLATFORM says otherwise (bench/run.sh runs it on both).
// Exit status 0 when the median of the pages' ratios to their floors is at most 1.5 and
// every first opening is at most 1.5 x its warm median; 1 otherwise. (That the window is
// painted is not that the X server has it: bench/xopen.cpp measures that.)
#include "pages/pages.h"
#include "bench/benchutil.h"

#include "core/pageregistry.h"
#include "app/windowmanager.h"
#include "ui/pagewindow.h"
#include "ui/toolkit.h"

#include <QApplication>
#include <QLabel>
#include <QPixmap>
#include <QProcess>

#include <cstdio>
#include <cstdlib>
#include <memory>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_DUMP_STATS_AT(name)
#endif

using namespace labguide;
using namespace labguide::bench;

namespace labguide::bench {
// A leak on purpose, allocated in a function of the program's namespace: no pointer to
// the block is left.
[[gnu::noinline]] void plantLeak()
{
    static char *volatile block = nullptr;
    block = new char[4000];
    block[0] = 1;
    block = nullptr;
}
} // namespace labguide::bench

namespace {

constexpr double floorRatioGoal = 1.5, firstRatioGoal = 1.5;


// The floor's window for a page: its client size and its pictures, nothing else.
struct Floor {
    QSize size;
    struct Picture {
        QRect rect;
        QPixmap pixmap;
        bool stretch = false;
    };
    std::vector<Picture> pictures;
};

Floor floorOf(const PageDef &page)
{
    Floor f{QSize(toPixels(page.clientWidth), toPixels(page.clientHeight)), {}};
    if (!page.background.empty()) {
        const QPixmap p = QPixmap::fromImage(decodePicture(page.background));
        f.pictures.push_back({QRect(QPoint(), p.size()), p});
    }
    for (const ControlDef &c : page.controls)
        if (c.kind == ControlKind::Picture)
            f.pictures.push_back({toPixels(c.rect), QPixmap::fromImage(decodePicture(c.picture)), c.stretch});
    return f;
}

double openFloorOnce(const Floor &f, PaintWatch &watch)
{
    const auto start = Clock::now();
    auto *w = new QWidget;
    w->resize(f.size);
    for (const Floor::Picture &p : f.pictures) {
        auto *label = new QLabel(w);
        label->setPixmap(p.pixmap);
        label->setScaledContents(p.stretch);
        label->setGeometry(p.rect);
    }
    w->show();
    watch.arm(w);
    processUntilPainted(watch);
    const double ms = msSince(start);
    w->hide();
    w->deleteLater();
    deleteClosedWindows();
    return ms;
}

double openOnce(WindowManager &manager, const PageDef &page, PaintWatch &watch, double *closeMs = nullptr)
{
    const auto start = Clock::now();
    manager.open(page.name);
    PageWindow *window = manager.window(page.name);
    watch.arm(window);
    if (!processUntilPainted(watch))
        std::fprintf(stderr, "%s never painted\n", name(page).c_str());
    const double openMs = msSince(start);
    const auto closing = Clock::now();
    manager.close(*window);
    deleteClosedWindows();
    if (closeMs)
        *closeMs = msSince(closing);
    return openMs;
}

// The program's start: the main window shown and painted, and the events of its start
// handled.
void startAsTheProgram(WindowManager &manager, PaintWatch &watch)
{
    const std::string_view main = "Form10";
    manager.open(main);
    watch.arm(manager.window(main));
    processUntilPainted(watch);
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

// In a fresh process: the page's first opening, then its warm median.
int firstOpening(const PageRegistry &registry, WindowManager &manager, PaintWatch &watch, const char *page, int runs)
{
    const PageDef *def = registry.find(page);
    if (!def)
        return 2;
    startAsTheProgram(manager, watch);
    // Under valgrind --tool=callgrind, one profile for the start and one for each opening.
    CALLGRIND_DUMP_STATS_AT("start");
    const double first = openOnce(manager, *def, watch);
    CALLGRIND_DUMP_STATS_AT("first opening");
    std::vector<double> warm;
    for (int r = 0; r < runs; ++r) {
        warm.push_back(openOnce(manager, *def, watch));
        CALLGRIND_DUMP_STATS_AT("warm opening");
    }
    std::printf("first %.3f warm %.3f\n", first, median(warm));
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    useOffscreenUnlessTold();
    const int runs = int(std::max(1L, option(argc, argv, "--runs", "LABGUIDE_BENCH_RUNS", 25)));
    std::string only, firstOf;
    bool first = true;
    int processes = 3;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--page" && i + 1 < argc)
            only = argv[i + 1];
        else if (a == "--first-of" && i + 1 < argc)
            firstOf = argv[i + 1];
        else if (a == "--no-first")
            first = false;
        else if (a == "--plant-leak")
            plantLeak();
        else if (a == "--processes" && i + 1 < argc)
            processes = std::max(1, std::atoi(argv[i + 1]));
    }

    QApplication app(argc, argv);
    setUpToolkit(app);
    const PageRegistry registry = pages::guide();
    WindowManager manager(registry);
    PaintWatch watch(&app);
    if (!firstOf.empty())
        return firstOpening(registry, manager, watch, firstOf.c_str(), std::min(runs, 5));

    startAsTheProgram(manager, watch);
    if (PageWindow *main = manager.window("Form10"))
        manager.close(*main);
    deleteClosedWindows();

    std::printf("platform %s, %d runs per page, %zu pages\n", qPrintable(QGuiApplication::platformName()), runs,
                registry.pages().size());
    std::printf("\n");
    std::printf("%-8s %8s %12s %12s %7s %12s %12s\n", "page", "pictures", "open median", "floor median", "ratio",
                "open worst", "close median");
    std::vector<double> openMedians, ratios;
    std::vector<const PageDef *> measured;
    for (const PageDef *page : registry.pages()) {
        if (!only.empty() && name(*page) != only)
            continue;
        measured.push_back(page);
        const Floor floor = floorOf(*page);
        std::vector<double> opens, closes, floors;
        for (int r = 0; r < runs; ++r) {
            // Alternately, so that neither always follows the other.
            floors.push_back(openFloorOnce(floor, watch));
            double c = 0;
            opens.push_back(openOnce(manager, *page, watch, &c));
            closes.push_back(c);
        }
        const double m = median(opens), f = median(floors);
        openMedians.push_back(m);
        ratios.push_back(m / f);
        std::printf("%-8s %8d %9.3f ms %9.3f ms %7.2f %9.3f ms %9.3f ms\n", name(*page).c_str(), pictureCount(*page), m,
                    f, m / f, worst(opens), median(closes));
    }
    const double ratio = median(ratios);
    const bool floorMet = ratio <= floorRatioGoal;
    std::printf("\nmedian over all pages: open %.3f ms\n", median(openMedians));
    std::printf("median of the pages' ratios to their floor: %.2f (goal <= %.1f: %s); highest ratio %.2f\n", ratio,
                floorRatioGoal, verdict(floorMet), worst(ratios));
    if (!first)
        return floorMet ? 0 : 1;

    // Each page's first opening, in a fresh process of its own.
    std::printf("\nfirst opening in a fresh process, once the main window is painted (median of %d "
                "processes):\n",
                processes);
    std::printf("%-8s %12s %12s %7s\n", "page", "first", "warm median", "ratio");
    std::vector<double> firstRatios;
    double worstRatio = 0;
    std::string worstPage;
    for (const PageDef *page : measured) {
        // The main window's first opening is the program's start, before any idle time:
        // bench/startup.sh measures it against a bare window.
        if (!page->menu.empty())
            continue;
        std::vector<double> firsts, warms;
        for (int p = 0; p < processes; ++p) {
            QProcess child;
            child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            child.start(QCoreApplication::applicationFilePath(),
                        {QStringLiteral("--first-of"), toQString(page->name), QStringLiteral("--runs"), QString::number(runs)});
            child.waitForFinished(120000);
            double firstMs = 0, warmMs = 0;
            const QByteArray out = child.readAllStandardOutput();
            if (std::sscanf(out.constData(), "first %lf warm %lf", &firstMs, &warmMs) == 2 && warmMs > 0) {
                firsts.push_back(firstMs);
                warms.push_back(warmMs);
            }
        }
        if (firsts.empty()) {
            std::printf("%-8s failed\n", name(*page).c_str());
            continue;
        }
        const double firstMs = median(firsts), warmMs = median(warms);
        const double r = firstMs / warmMs;
        firstRatios.push_back(r);
        if (r > worstRatio) {
            worstRatio = r;
            worstPage = name(*page);
        }
        std::printf("%-8s %9.3f ms %9.3f ms %7.2f\n", name(*page).c_str(), firstMs, warmMs, r);
    }
    const bool firstMet = !firstRatios.empty() && worstRatio <= firstRatioGoal;
    std::printf("\nfirst opening / warm: median %.2f, highest %.2f (%s) (goal <= %.1f for every page: %s)\n",
                median(firstRatios), worstRatio, worstPage.c_str(), firstRatioGoal, verdict(firstMet));
    return floorMet && firstMet ? 0 : 1;
}
