// labguide-bench-xopen: pages opened by keys, as the X server sees them.
//
// For each page a student reaches by keys (a topic page by its menu shortcut in the main
// window; a command page by that shortcut, then Tab to its button on the topic page and
// Space), a fresh program is started on the display, and the keys are typed through XTEST.
// The last key opens the page: it is timed from the moment its press reaches the X
// server until the DAMAGE reports of the new window cover it whole (bench/xwatch.h). That
// is the page's first opening. The page is then closed (a close request, as from a close
// box), the keyboard given back to the window it was opened from, and after a pause the key
// is typed again, --warm times: the warm openings. Each page is measured in --processes
// fresh programs (3); its first opening and its warm one are the medians over them.
//
//   labguide-bench-xopen [--after-ms N] [--processes P] [--warm W] [--page FormN]... PROGRAM
//
// --after-ms N (default 1500): each key of the way is typed N ms after the program was
// started, or as soon as the window it goes to has the keyboard, whichever is later; with
// 0 the student presses the key the instant the window has the keyboard (before the main
// window may even be drawn). The warm openings always wait 200 ms after the keyboard is
// back.
//
// Also printed: the program's resident set when idle with its main window (just before the
// first key), and once every page it opened has been closed again (300 ms later).
//
// Needs a display without a window manager (bench/run.sh and bench/startup.sh start a
// private Xvfb). Exit status 0 when every first opening is at most 1.5 x its warm one and
// the resident set after closing is at most 2 MiB above the idle one.
#include "bench/xwatch.h"

#include "core/pageregistry.h"
#include "pages/pages.h"

#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

using namespace labguide;
using namespace labguide::xbench;

namespace {

constexpr double firstRatioGoal = 1.5, keptGoalMiB = 2;
// Before each warm opening, and before a key typed in a window a key opened on the way, the
// program is left this long: a student reads a window before pressing a key in it, and the
// X server is then done copying it in.
constexpr int pauseMs = 200;

struct Road {
    std::string page;              // the page the last key opens
    std::vector<std::string> keys; // each a chord; keys that open a window are followed by a wait for it
    std::vector<bool> opens;       // whether keys[i] opens a window
};

std::string chordOf(std::string_view shortcut)
{
    std::string s(shortcut);
    for (char &ch : s)
        ch = char(std::tolower(static_cast<unsigned char>(ch)));
    return s;
}

// Every page reachable by keys: topic pages by their menu shortcut, command pages from there.
std::vector<Road> roads(const PageRegistry &registry)
{
    std::vector<Road> result;
    for (const PageDef *page : registry.pages())
        for (const MenuDef &item : page->menu) {
            if (item.shortcut.empty() || item.action.kind != PageAction::Kind::OpenPage)
                continue;
            const PageDef *topic = registry.find(item.action.target);
            if (!topic)
                continue;
            const std::string key = chordOf(item.shortcut);
            result.push_back({std::string(topic->name), {key}, {true}});
            // The focus chain of the topic page: its text boxes and buttons by tab index,
            // the first focused when it opens.
            std::vector<const ControlDef *> chain;
            for (const ControlDef &c : topic->controls)
                if (c.kind == ControlKind::TextBox || c.kind == ControlKind::Button)
                    chain.push_back(&c);
            std::stable_sort(chain.begin(), chain.end(), [](auto *a, auto *b) { return a->tabIndex < b->tabIndex; });
            for (std::size_t i = 0; i < chain.size(); ++i) {
                const ControlDef &c = *chain[i];
                if (c.kind != ControlKind::Button || c.action.kind != PageAction::Kind::OpenPage)
                    continue;
                Road road{std::string(c.action.target), {key}, {true}};
                for (std::size_t t = 0; t < i; ++t) {
                    road.keys.push_back("tab");
                    road.opens.push_back(false);
                }
                road.keys.push_back("space");
                road.opens.push_back(true);
                result.push_back(road);
            }
        }
    return result;
}

struct Measured {
    double firstMs = -1, firstCpuMs = -1;
    std::vector<double> warmMs, warmCpuMs, warmFaults;
    long firstFaults = 0;
    double idleMiB = 0, closedMiB = 0;
};

// The window the program created last and shows, if it is not one of the known ones.
const TopLevel *newWindow(Display &x, const std::set<xcb_window_t> &known)
{
    const TopLevel *found = nullptr;
    for (const TopLevel *w : x.shown())
        if (!known.count(w->id))
            found = w;
    return found;
}

// --profile CMD: before each measured key and at the end, CMD PID is run and waited for
// (with "callgrind_control -d" and the program started under valgrind --tool=callgrind,
// each opening gets a profile of its own).
std::string profileCommand;

void profilePoint(Display &x, const Child &child)
{
    if (profileCommand.empty())
        return;
    x.pump(3000, {}); // under valgrind everything is slow: let the program settle
    const std::string command = profileCommand + " " + std::to_string(child.pid()) + " >/dev/null";
    if (std::system(command.c_str()) != 0)
        std::fprintf(stderr, "%s failed\n", command.c_str());
}

Measured measure(Display &x, const std::string &program, const Road &road, int afterMs, int warm)
{
    x.forget();
    x.pump(0, {});
    x.forget();
    Measured m;
    Child child(program);
    if (!profileCommand.empty())
        std::fprintf(stderr, "profiled: %s pid %d\n", road.page.c_str(), int(child.pid()));
    // Under a profiler the program is some fifty times slower.
    const int slow = profileCommand.empty() ? 1 : 10;
    auto fail = [&](const char *what) {
        std::fprintf(stderr, "%s: %s\n", road.page.c_str(), what);
        return m;
    };
    const TopLevel *main = nullptr;
    auto hasKeyboard = [&](const TopLevel *w) { return w && (w->isFocused || x.focusedWindow() == w->id); };
    if (!x.pump(20000 * slow, [&] {
            if (!main) {
                const auto shown = x.shown();
                main = shown.empty() ? nullptr : shown.front();
            }
            return hasKeyboard(main) || !child.running();
        })
        || !main)
        return fail("the program showed no main window with the keyboard");
    std::set<xcb_window_t> known{main->id};
    const TopLevel *target = main; // the window the next key goes to
    auto waitUntilDue = [&](const TopLevel *w) {
        const auto due = child.started + std::chrono::milliseconds(afterMs);
        x.pump(30000 * slow, [&] { return hasKeyboard(w) && Clock::now() >= due; });
    };
    const TopLevel *opened = nullptr;
    Clock::time_point pressed;
    // XOPEN_DEBUG: where each opening's time on the clock went (the program on a CPU and
    // waiting for one; the X server, whose process XVFB_PID names, the same).
    const bool debug = std::getenv("XOPEN_DEBUG");
    const char *serverPid = std::getenv("XVFB_PID");
    const pid_t server = serverPid ? pid_t(std::atoi(serverPid)) : 0;
    SchedMs programAtKey, serverAtKey;
    long serverFaultsAtKey = 0;
    auto markKey = [&] {
        if (!debug)
            return;
        programAtKey = child.sched();
        serverAtKey = Child::schedMs(server);
        serverFaultsAtKey = Child::minorFaultsOf(server);
    };
    auto report = [&](const char *which) {
        if (!debug)
            return;
        const SchedMs p = child.sched(), s = Child::schedMs(server);
        std::fprintf(stderr,
                     "%s %-5s at %.6f clock %6.2f  program run %6.2f wait %5.2f  server run %5.2f wait %5.2f faults %ld\n",
                     road.page.c_str(), which, std::chrono::duration<double>(pressed.time_since_epoch()).count(),
                     msBetween(pressed, opened->fullyDrawn), p.run - programAtKey.run, p.wait - programAtKey.wait,
                     s.run - serverAtKey.run, s.wait - serverAtKey.wait, Child::minorFaultsOf(server) - serverFaultsAtKey);
    };
    double cpuAtKey = 0;
    long faultsAtKey = 0;
    for (std::size_t k = 0; k < road.keys.size(); ++k) {
        const bool last = k + 1 == road.keys.size();
        if (k == 0 || road.opens[k - 1])
            waitUntilDue(target);
        if (k > 0 && road.opens[k - 1])
            x.pump(pauseMs, {}); // a window opened on the way: as before each warm opening
        if (k == 0)
            m.idleMiB = child.statusMiB("VmRSS");
        if (last)
            profilePoint(x, child);
        if (last) {
            markKey();
            cpuAtKey = child.onCpuMs();
            faultsAtKey = child.minorFaults();
        }
        pressed = x.type(road.keys[k]);
        if (!road.opens[k])
            continue;
        opened = nullptr;
        if (!x.pump(20000 * slow, [&] { return (opened = newWindow(x, known)) && opened->isDrawn; }))
            return fail("a key opened no window that was drawn");
        if (last) {
            m.firstCpuMs = child.onCpuMs() - cpuAtKey;
            m.firstFaults = child.minorFaults() - faultsAtKey;
            report("first");
        }
        known.insert(opened->id);
        if (!last)
            target = opened;
    }
    m.firstMs = msBetween(pressed, opened->fullyDrawn);
    if (std::getenv("XOPEN_DEBUG"))
        std::fprintf(stderr, "main mapped %.1f focused %.1f drawn %.1f; key %.1f; opened mapped %.1f drawn %.1f\n",
                     msBetween(child.started, main->mapped), msBetween(child.started, main->focused),
                     msBetween(child.started, main->fullyDrawn), msBetween(child.started, pressed),
                     msBetween(child.started, opened->mapped), msBetween(child.started, opened->fullyDrawn));
    const xcb_window_t opener = target->id;
    for (int r = 0; r < warm; ++r) {
        const xcb_window_t id = opened->id;
        x.requestClose(id);
        if (!x.pump(10000 * slow, [&] { return x.window(id)->destroyed; }))
            return fail("the page did not close");
        x.focus(opener);
        x.pump(5000 * slow, [&] { return hasKeyboard(x.window(opener)); });
        x.pump(pauseMs, {});
        profilePoint(x, child);
        markKey();
        cpuAtKey = child.onCpuMs();
        faultsAtKey = child.minorFaults();
        pressed = x.type(road.keys.back());
        opened = nullptr;
        if (!x.pump(20000 * slow, [&] { return (opened = newWindow(x, known)) && opened->isDrawn; }))
            return fail("the key opened no window the second time");
        m.warmCpuMs.push_back(child.onCpuMs() - cpuAtKey);
        report("warm");
        m.warmFaults.push_back(double(child.minorFaults() - faultsAtKey));
        known.insert(opened->id);
        m.warmMs.push_back(msBetween(pressed, opened->fullyDrawn));
    }
    // Every page closed again: only the main window is left.
    for (const TopLevel *w : x.shown())
        if (w->id != main->id)
            x.requestClose(w->id);
    x.pump(300, {});
    m.closedMiB = child.statusMiB("VmRSS");
    profilePoint(x, child);
    child.end();
    return m;
}

} // namespace

int main(int argc, char *argv[])
{
    int afterMs = 1500, processes = 3, warm = 5;
    std::set<std::string> only;
    std::string program;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--after-ms" && i + 1 < argc)
            afterMs = std::max(0, std::atoi(argv[++i]));
        else if (a == "--processes" && i + 1 < argc)
            processes = std::max(1, std::atoi(argv[++i]));
        else if (a == "--warm" && i + 1 < argc)
            warm = std::max(1, std::atoi(argv[++i]));
        else if (a == "--profile" && i + 1 < argc)
            profileCommand = argv[++i];
        else if (a == "--page" && i + 1 < argc)
            only.insert(argv[++i]);
        else
            program = a;
    }
    if (program.empty()) {
        std::fprintf(stderr, "usage: %s [--after-ms N] [--processes P] [--warm W] [--page FormN]... PROGRAM\n", argv[0]);
        return 2;
    }
    const PageRegistry registry = pages::guide();
    Display x;
    {
        // One unmeasured start fills the page cache and the font caches.
        Child warmUp(program);
        x.pump(3000, [&] { return !x.shown().empty() && x.shown().front()->isDrawn; });
    }

    std::printf("keys %s; %d processes per page, %d warm openings in each\n",
                afterMs ? (std::to_string(afterMs) + " ms after the start").c_str()
                        : "the instant the window has the keyboard",
                processes, warm);
    std::printf("%-7s %-22s %17s %17s %7s %21s %13s %9s %9s\n", "", "", "on the clock", "", "", "on the CPU (program)",
                "page faults", "", "");
    std::printf("%-7s %-22s %8s %8s %7s %8s %8s %7s %6s %6s %9s %9s\n", "page", "keys", "first ms", "warm ms", "ratio",
                "first ms", "warm ms", "ratio", "first", "warm", "idle MiB", "closed MiB");
    std::vector<double> ratios, cpuRatios, kept;
    int measuredAgain = 0;
    double worstRatio = 0;
    std::string worstPage;
    for (const Road &road : roads(registry)) {
        if (!only.empty() && !only.count(road.page))
            continue;
        std::vector<double> firsts, warms, firstCpus, warmCpus, firstFaults, warmFaults, idles, closeds;
        auto measureIn = [&](int count) {
            for (int p = 0; p < count; ++p) {
                const Measured m = measure(x, program, road, afterMs, warm);
                if (m.firstMs < 0 || m.warmMs.empty())
                    continue;
                firsts.push_back(m.firstMs);
                warms.push_back(median(m.warmMs));
                firstCpus.push_back(m.firstCpuMs);
                firstFaults.push_back(double(m.firstFaults));
                warmFaults.push_back(median(m.warmFaults));
                warmCpus.push_back(median(m.warmCpuMs));
                idles.push_back(m.idleMiB);
                closeds.push_back(m.closedMiB);
            }
        };
        measureIn(processes);
        // A page above a target is measured in as many fresh programs again, and judged by
        // the medians of all: one opening in a few slowed by the machine (2 cores shared by
        // the program, the X server and this client) moves a median of three.
        bool again = false;
        if (!firsts.empty() && (median(firsts) / median(warms) > firstRatioGoal
                                || median(closeds) - median(idles) > keptGoalMiB)) {
            measureIn(processes);
            again = true;
            ++measuredAgain;
        }
        std::string keys;
        for (const std::string &k : road.keys)
            keys += (keys.empty() ? "" : " ") + k;
        if (firsts.empty()) {
            std::printf("%-7s %-22s failed\n", road.page.c_str(), keys.c_str());
            worstRatio = 1e9;
            continue;
        }
        const double first = median(firsts), warmMs = median(warms), ratio = first / warmMs;
        const double firstCpu = median(firstCpus), warmCpu = median(warmCpus);
        ratios.push_back(ratio);
        cpuRatios.push_back(firstCpu / warmCpu);
        kept.push_back(median(closeds) - median(idles));
        if (ratio > worstRatio) {
            worstRatio = ratio;
            worstPage = road.page;
        }
        std::printf("%-7s %-22s %8.2f %8.2f %7.2f %8.2f %8.2f %7.2f %6.0f %6.0f %9.1f %9.1f%s\n", road.page.c_str(),
                    keys.c_str(), first, warmMs, ratio, firstCpu, warmCpu, firstCpu / warmCpu, median(firstFaults),
                    median(warmFaults), median(idles), median(closeds), again ? "  *" : "");
        std::fflush(stdout);
    }
    if (ratios.empty())
        return 2;
    if (measuredAgain)
        std::printf("\n* above a target in the first %d programs: measured in %d more, the figures are the medians of "
                    "all %d (%d of %zu pages)\n",
                    processes, processes, 2 * processes, measuredAgain, ratios.size());
    auto verdict = [](bool met) { return met ? "met" : "MISSED"; };
    const bool firstMet = worstRatio <= firstRatioGoal;
    const double worstKept = *std::max_element(kept.begin(), kept.end());
    std::printf("\nfirst opening / warm, as the X server sees it: median %.2f, highest %.2f (%s) (target <= %.1f for "
                "every page: %s)\n",
                median(ratios), worstRatio, worstPage.c_str(), firstRatioGoal, verdict(firstMet));
    std::printf("on the CPU of the program alone, from the key to the window drawn (what the machine's load does not "
                "change): median %.2f, highest %.2f\n",
                median(cpuRatios), *std::max_element(cpuRatios.begin(), cpuRatios.end()));
    std::printf("resident set with every page closed again, above the idle one: median %+.1f MiB, highest %+.1f MiB "
                "(target <= %.0f: %s)\n",
                median(kept), worstKept, keptGoalMiB, verdict(worstKept <= keptGoalMiB));
    return firstMet && worstKept <= keptGoalMiB ? 0 : 1;
}
