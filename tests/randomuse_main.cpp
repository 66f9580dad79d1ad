// labguide-random: the long random-use run, replayable from its seed.
//
//   labguide-random [--seed N] [--events N] [--trace]
//   LABGUIDE_RANDOM_SEED=N LABGUIDE_RANDOM_EVENTS=N labguide-random
//
// Defaults: seed 1, 100000 events, offscreen platform. --trace prints every event as it is
// played. Prints a summary; on a broken rule prints it with the last events and exits 1.
#include "pages/pages.h"
#include "tests/randomuse.h"
#include "tests/offscreen.h"

#include "core/pageregistry.h"
#include "ui/toolkit.h"

#include <QApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <cstdlib>
#include <cstring>

using namespace labguide;

namespace {

std::uint64_t number(int argc, char **argv, const char *flag, const char *env, std::uint64_t fallback)
{
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], flag) == 0)
            return std::strtoull(argv[i + 1], nullptr, 10);
    if (const char *v = std::getenv(env); v && *v)
        return std::strtoull(v, nullptr, 10);
    return fallback;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    quietOffscreenRaiseWarnings();
    std::setvbuf(stdout, nullptr, _IOLBF, 0); // lines reach a log even if the process is killed
    bool trace = false;
    for (int i = 1; i < argc; ++i)
        trace = trace || std::strcmp(argv[i], "--trace") == 0;

    // The same seed plays the same events in any build, at any speed: with Qt's GLib event
    // dispatcher, whether a pass of the event loop delivers the window system's queued
    // events (a window's activation, say) before or after the driver's next zero-delay step
    // depends on the clock, so a slower build (a sanitizer's) sends some keys to other
    // windows. Qt's own dispatcher delivers, in every pass, posted events, then due timers,
    // then the window system's events.
    qputenv("QT_NO_GLIB", "1");
    useOnlyRunningSessionBus();
    QApplication app(argc, argv);
    setUpToolkit(app);
    const PageRegistry registry = pages::guide();
    randomuse::Options options;
    options.seed = number(argc, argv, "--seed", "LABGUIDE_RANDOM_SEED", 1);
    options.events = std::int64_t(number(argc, argv, "--events", "LABGUIDE_RANDOM_EVENTS", 100000));
    if (trace)
        options.trace = [](const QString &e) { std::printf("%s\n", qPrintable(e)); };

    QElapsedTimer clock;
    clock.start();
    const randomuse::Report report = randomuse::play(registry, options);
    std::printf("seed %llu: %lld events over %zu pages, %d runs of the event loop, %d windows built, %d popups, "
                "fingerprint %016llx, %.1f s\n",
                static_cast<unsigned long long>(options.seed), static_cast<long long>(report.played),
                registry.pages().size(), report.runs, report.opened, report.popups,
                static_cast<unsigned long long>(report.fingerprint), double(clock.elapsed()) / 1000);
    if (!report.ok()) {
        std::printf("FAILED %s\nlast events:\n%s\nreplay: labguide-random --seed %llu --events %lld --trace\n",
                    qPrintable(report.failure), qPrintable(report.recent.join(QLatin1Char('\n'))),
                    static_cast<unsigned long long>(options.seed), static_cast<long long>(options.events));
        return 1;
    }
    std::printf("every rule held\n");
    return 0;
}
