// labguide-bench-startup: starts programs on an X display and times each until its first
// top-level window is mapped; also their whole-process peak memory.
//
//   labguide-bench-startup [--pairs N] [--settle-ms M] PROGRAM FLOOR
//
// Runs PROGRAM and FLOOR alternately, N pairs (default 15). Each run is timed from the
// spawn to the MapNotify of its first top-level window, as seen by this X client watching
// the root window; the display must have no window manager (a window manager would
// reparent the window and map it later, adding its own delay). After the map the program is
// left running for --settle-ms (default 400) so that its first paint is done, then it is
// ended with SIGTERM; its peak resident set is the ru_maxrss the kernel reports for it.
// bench/startup.sh starts a private Xvfb and runs this.
#include <xcb/xcb.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace {

using Clock = std::chrono::steady_clock;

struct Run {
    double mapMs = -1;   // -1: never mapped
    double peakMiB = 0;
};

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n == 0 ? 0 : n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

void drain(xcb_connection_t *c)
{
    while (xcb_generic_event_t *e = xcb_poll_for_event(c))
        free(e);
}

Run runOnce(xcb_connection_t *c, const char *program, int settleMs)
{
    drain(c);
    Run run;
    char *const argv[] = {const_cast<char *>(program), nullptr};
    pid_t pid = 0;
    const auto start = Clock::now();
    // The programs' own messages would be mixed into the table.
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    const int spawned = posix_spawn(&pid, program, &quiet, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&quiet);
    if (spawned != 0) {
        std::fprintf(stderr, "cannot start %s: %s\n", program, std::strerror(errno));
        std::exit(2);
    }
    const int fd = xcb_get_file_descriptor(c);
    const auto deadline = start + std::chrono::seconds(20);
    while (run.mapMs < 0 && Clock::now() < deadline) {
        pollfd p{fd, POLLIN, 0};
        poll(&p, 1, 50);
        while (xcb_generic_event_t *e = xcb_poll_for_event(c)) {
            if ((e->response_type & 0x7f) == XCB_MAP_NOTIFY && run.mapMs < 0) {
                auto *map = reinterpret_cast<xcb_map_notify_event_t *>(e);
                if (!map->override_redirect)
                    run.mapMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            }
            free(e);
        }
        if (xcb_connection_has_error(c)) {
            std::fprintf(stderr, "lost the X connection\n");
            std::exit(2);
        }
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) {
            std::fprintf(stderr, "%s ended before mapping a window\n", program);
            std::exit(2);
        }
    }
    usleep(useconds_t(settleMs) * 1000);
    kill(pid, SIGTERM);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    run.peakMiB = double(usage.ru_maxrss) / 1024;
    return run;
}

} // namespace

int main(int argc, char *argv[])
{
    int pairs = 15, settleMs = 400;
    std::vector<const char *> programs;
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
    xcb_connection_t *c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "cannot connect to the X display \"%s\"\n", std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "");
        return 2;
    }
    xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, screen->root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(c);

    // One unmeasured run of each fills the page cache and the font caches.
    runOnce(c, programs[0], 0);
    runOnce(c, programs[1], 0);

    std::printf("%-5s %14s %14s %8s %16s %16s\n", "pair", "program (ms)", "floor (ms)", "ratio", "program peak MiB",
                "floor peak MiB");
    std::vector<double> mapP, mapF, ratios, peakP, peakF;
    for (int i = 0; i < pairs; ++i) {
        // Alternate which one goes first, so neither always follows the other.
        Run p, f;
        if (i % 2 == 0) {
            p = runOnce(c, programs[0], settleMs);
            f = runOnce(c, programs[1], settleMs);
        } else {
            f = runOnce(c, programs[1], settleMs);
            p = runOnce(c, programs[0], settleMs);
        }
        if (p.mapMs < 0 || f.mapMs < 0) {
            std::fprintf(stderr, "pair %d: no window was mapped within 20 s\n", i + 1);
            return 2;
        }
        mapP.push_back(p.mapMs);
        mapF.push_back(f.mapMs);
        ratios.push_back(p.mapMs / f.mapMs);
        peakP.push_back(p.peakMiB);
        peakF.push_back(f.peakMiB);
        std::printf("%-5d %14.1f %14.1f %8.3f %16.1f %16.1f\n", i + 1, p.mapMs, f.mapMs, p.mapMs / f.mapMs, p.peakMiB,
                    f.peakMiB);
    }
    const double ratio = median(ratios);
    std::printf("\nmedian of %d pairs: program %.1f ms, floor %.1f ms\n", pairs, median(mapP), median(mapF));
    std::printf("start-up ratio program / floor (median of the pairs' ratios): %.3f (target <= 1.10: %s)\n", ratio,
                ratio <= 1.10 ? "met" : "MISSED");
    std::printf("whole-process peak RSS (median): program %.1f MiB, floor %.1f MiB, ratio %.3f\n", median(peakP),
                median(peakF), median(peakP) / median(peakF));
    xcb_disconnect(c);
    return ratio <= 1.10 ? 0 : 1;
}
