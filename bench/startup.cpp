// labguide-bench-startup: starts programs on an X display and times each as the X server
// sees it: until its first top-level window is mapped, and until that window is fully
// drawn; also the CPU time and the peak memory of its whole start.
//
//   labguide-bench-startup [--pairs N] [--settle-ms M] PROGRAM FLOOR
//
// Runs PROGRAM and FLOOR alternately, N pairs (default 15). Each run is timed from the
// spawn to the MapNotify of its first top-level window and to the moment the DAMAGE
// reports of that window cover it whole (see bench/xwatch.h); the display must have no
// window manager. After that the program is left running for --settle-ms (default 1500:
// whatever it does in idle time after its start is done by then), its CPU time is read, and
// it is ended with SIGTERM; its peak resident set is the ru_maxrss the kernel reports.
// bench/startup.sh starts a private Xvfb and runs this.
//
// Exit status 0 when the median of the pairs' ratios "fully drawn" is at most 1.10, the
// program's median peak resident set at most 1.10 x the floor's, and its CPU time after
// the window is drawn (its idle-time work) at most 50 ms.
#include "bench/xwatch.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

using namespace labguide::xbench;

namespace {

struct Run {
    double mapMs = -1, drawnMs = -1; // -1: never
    double cpuAtDrawnMs = 0, cpuMs = 0, peakMiB = 0;
};

Run runOnce(Display &x, const std::string &program, int settleMs)
{
    x.forget();
    x.pump(0, {});
    x.forget();
    Run run;
    Child child(program);
    const TopLevel *first = nullptr;
    auto drawn = [&] {
        if (!first) {
            const auto shown = x.shown();
            first = shown.empty() ? nullptr : shown.front();
        }
        return first && first->isDrawn;
    };
    if (!x.pump(20000, [&] { return drawn() || !child.running(); }) || !first) {
        std::fprintf(stderr, "%s drew no window within 20 s\n", program.c_str());
        std::exit(2);
    }
    run.mapMs = msBetween(child.started, first->mapped);
    run.drawnMs = msBetween(child.started, first->fullyDrawn);
    run.cpuAtDrawnMs = child.onCpuMs();
    x.pump(settleMs, {});
    run.cpuMs = child.onCpuMs();
    run.peakMiB = child.end();
    return run;
}

} // namespace

int main(int argc, char *argv[])
{
    int pairs = 15, settleMs = 1500;
    std::vector<std::string> programs;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--pairs" && i + 1 < argc)
            pairs = std::max(1, std::atoi(argv[++i]));
        else if (a == "--settle-ms" && i + 1 < argc)
            settleMs = std::max(0, std::atoi(argv[++i]));
        else
            programs.push_back(argv[i]);
    }
    if (programs.size() != 2) {
        std::fprintf(stderr, "usage: %s [--pairs N] [--settle-ms M] PROGRAM FLOOR\n", argv[0]);
        return 2;
    }
    Display x;

    // One unmeasured run of each fills the page cache and the font caches.
    runOnce(x, programs[0], 0);
    runOnce(x, programs[1], 0);

    std::printf("%-5s %22s %22s %15s %19s %17s\n", "", "mapped (ms)", "fully drawn (ms)", "ratio", "CPU ms (idle work)",
                "peak RSS MiB");
    std::printf("%-5s %11s %10s %11s %10s %7s %7s %19s %8s %8s\n", "pair", "program", "floor", "program", "floor", "mapped",
                "drawn", "program", "program", "floor");
    std::vector<double> mapP, mapF, drawnP, drawnF, mapRatios, drawnRatios, peakP, peakF, cpuP, cpuF, idleP;
    for (int i = 0; i < pairs; ++i) {
        // Alternate which one goes first, so neither always follows the other.
        Run p, f;
        if (i % 2 == 0) {
            p = runOnce(x, programs[0], settleMs);
            f = runOnce(x, programs[1], settleMs);
        } else {
            f = runOnce(x, programs[1], settleMs);
            p = runOnce(x, programs[0], settleMs);
        }
        mapP.push_back(p.mapMs);
        mapF.push_back(f.mapMs);
        drawnP.push_back(p.drawnMs);
        drawnF.push_back(f.drawnMs);
        mapRatios.push_back(p.mapMs / f.mapMs);
        drawnRatios.push_back(p.drawnMs / f.drawnMs);
        peakP.push_back(p.peakMiB);
        peakF.push_back(f.peakMiB);
        cpuP.push_back(p.cpuMs);
        cpuF.push_back(f.cpuMs);
        idleP.push_back(p.cpuMs - p.cpuAtDrawnMs);
        std::printf("%-5d %11.1f %10.1f %11.1f %10.1f %7.3f %7.3f %10.0f (%4.0f) %8.1f %8.1f\n", i + 1, p.mapMs, f.mapMs,
                    p.drawnMs, f.drawnMs, p.mapMs / f.mapMs, p.drawnMs / f.drawnMs, p.cpuMs, p.cpuMs - p.cpuAtDrawnMs,
                    p.peakMiB, f.peakMiB);
    }
    const double mapRatio = median(mapRatios), drawnRatio = median(drawnRatios);
    const double peakRatio = median(peakP) / median(peakF), idleCpu = median(idleP);
    auto verdict = [](bool met) { return met ? "met" : "MISSED"; };
    std::printf("\nmedians of %d pairs: mapped: program %.1f ms, floor %.1f ms; fully drawn: program %.1f ms, floor %.1f ms\n",
                pairs, median(mapP), median(mapF), median(drawnP), median(drawnF));
    std::printf("start-up to the window mapped, program / floor (median of the pairs' ratios): %.3f (was the measure; "
                "flatters: nothing is drawn yet)\n",
                mapRatio);
    std::printf("start-up to the window fully drawn, program / floor: %.3f (target <= 1.10: %s)\n", drawnRatio,
                verdict(drawnRatio <= 1.10));
    std::printf("CPU time of the whole start (median; %d ms after the window is drawn): program %.0f ms, floor %.0f ms; "
                "the program's after its window was drawn: %.0f ms (target <= 50: %s)\n",
                settleMs, median(cpuP), median(cpuF), idleCpu, verdict(idleCpu <= 50));
    std::printf("whole-process peak RSS (median): program %.1f MiB, floor %.1f MiB, ratio %.3f (target <= 1.10: %s)\n",
                median(peakP), median(peakF), peakRatio, verdict(peakRatio <= 1.10));

    return drawnRatio <= 1.10 && peakRatio <= 1.10 && idleCpu <= 50 ? 0 : 1;
}
