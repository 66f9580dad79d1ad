// labguide-bench-find: the "查找" window's search, one keystroke at a time.
//
// Builds the search index over every page of the registry (timed once: the first use),
// then types each query of a set a character at a time, as a student would, and times the
// search over all texts after every keystroke (--runs N times each, default 200; the
// median of each keystroke, then the median and worst over all keystrokes). Also times
// the whole keystroke in the find window: the search and the refilled list.
//
//   labguide-bench-find [--runs N]   (or LABGUIDE_BENCH_FIND_RUNS)
//
// Exit status 0 when every keystroke's search takes at most 2 ms (median of its runs).
#include "pages/pages.h"
#include "bench/benchutil.h"

#include "core/pageregistry.h"
#include "core/textsearch.h"
#include "ui/findwindow.h"
#include "ui/toolkit.h"

#include <QApplication>

#include <cstdio>

using namespace labguide;
using namespace labguide::bench;

int main(int argc, char *argv[])
{
    useOffscreenUnlessTold();
    const long runs = std::max(1L, option(argc, argv, "--runs", "LABGUIDE_BENCH_FIND_RUNS", 200));
    QApplication app(argc, argv);
    setUpToolkit(app);
    const PageRegistry registry = pages::guide();

    const auto building = Clock::now();
    const TextSearch search(registry);
    const double buildMs = msSince(building);
    qsizetype characters = 0;
    for (int i = 0; i < search.size(); ++i)
        characters += search.entry(i).text.size() + 1;
    std::printf("index: %d lines and captions of %zu pages, %lld characters, built in %.2f ms\n\n", search.size(),
                registry.pages().size(), static_cast<long long>(characters), buildMs);

    const QStringList queries{QStringLiteral("interface f0/1"), QStringLiteral("IP ADDRESS 192.168"),
                              QStringLiteral("undo shutdown"), QStringLiteral("帧中继"), QStringLiteral("ospf 1 router-id"),
                              QStringLiteral("switchport mode trunk"), QStringLiteral("配置"), QStringLiteral("zzzz")};
    std::vector<double> keystrokes;
    std::printf("%-24s %6s %12s %12s\n", "query", "keys", "median", "worst key");
    std::size_t sink = 0;
    for (const QString &query : queries) {
        std::vector<double> perKey;
        for (qsizetype n = 1; n <= query.size(); ++n) {
            const QStringView typed = QStringView(query).first(n);
            std::vector<double> times;
            for (long r = 0; r < runs; ++r) {
                const auto start = Clock::now();
                sink += search.find(typed).size();
                times.push_back(msSince(start));
            }
            perKey.push_back(median(times));
        }
        keystrokes.insert(keystrokes.end(), perKey.begin(), perKey.end());
        std::printf("%-24s %6lld %9.3f ms %9.3f ms\n", qPrintable(query), static_cast<long long>(query.size()),
                    median(perKey), worst(perKey));
    }
    const double med = median(keystrokes), slowest = worst(keystrokes);
    std::printf("\nsearch per keystroke: median %.3f ms, slowest %.3f ms = %.2f x the 2 ms target: %s\n", med, slowest,
                slowest / 2.0, verdict(slowest <= 2.0));

    // The whole keystroke in the window: search, then the list refilled (at most its limit).
    FindWindow window(registry, search, [](int, int, int) {}, [](FindWindow &) {});
    std::vector<double> windowKeys;
    for (const QString &query : queries) {
        window.setQuery(QString());
        for (qsizetype n = 1; n <= query.size(); ++n) {
            const auto start = Clock::now();
            window.setQuery(query.first(n));
            windowKeys.push_back(msSince(start));
        }
    }
    std::printf("find window per keystroke (search and list): median %.3f ms, slowest %.3f ms\n", median(windowKeys),
                worst(windowKeys));
    return sink > 0 && slowest <= 2.0 ? 0 : 1;
}
