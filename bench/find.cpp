// labguide-bench-find: the "查找" window's search, one keystroke at a time.
//
// Builds the search index over every page of the registry (timed once: the first use),
// then types each query of a set a character at a time, as a student would, and times the
// search over all texts after every keystroke (--runs N times each, default 200; the
// median of each keystroke, then the median and worst over all keystrokes).
//
// Then the whole keystroke in the shown window, as the student waits for it: the key event
// to the query line, the search, the list refilled and the window's next frame painted
// and handed to the platform (on xcb: put into the X window). Each query is typed into the
// window runs/20 times (at least once); and once into a fresh window each, of which the
// very first keystroke of the process is reported on its own.
//
//   labguide-bench-find [--runs N]   (or LABGUIDE_BENCH_FIND_RUNS)
//
// Exit status 0 when every keystroke's search takes at most 2 ms and every whole keystroke
// in the window at most 16 ms, one frame (medians of their runs; the very first keystroke
// of the process is held to it too).
#include "pages/pages.h"
#include "bench/benchutil.h"

#include "core/pageregistry.h"
#include "core/textsearch.h"
#include "ui/findwindow.h"
#include "ui/toolkit.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>

#include <cstdio>
#include <memory>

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

    // The whole keystroke in the shown window, until its next frame is painted.
    PaintWatch watch(&app);
    const auto typeInto = [&watch](FindWindow &window, QChar c) {
        QWidget *query = window.findChild<QLineEdit *>(QStringLiteral("query"));
        const auto start = Clock::now();
        watch.arm(&window);
        QKeyEvent press(QEvent::KeyPress, c.isLetter() && c.unicode() < 0x80 ? Qt::Key_A + (c.toUpper().unicode() - 'A') : Qt::Key_unknown,
                        Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(query, &press);
        QKeyEvent release(QEvent::KeyRelease, press.key(), Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(query, &release);
        processUntilPainted(watch);
        return msSince(start);
    };
    const auto showFresh = [&](std::unique_ptr<FindWindow> &window) {
        window = std::make_unique<FindWindow>(registry, search, [](int, int, int) {}, [](FindWindow &) {});
        watch.arm(window.get());
        window->show();
        processUntilPainted(watch);
        // The student types once the window is up: its expose, activation and focus
        // handled, as they come from the window system after the first frame.
        QElapsedTimer settling;
        settling.start();
        while (settling.elapsed() < 300)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    };

    std::unique_ptr<FindWindow> window;
    std::vector<double> firstKeys;
    double veryFirst = 0;
    for (const QString &query : queries) {
        showFresh(window);
        firstKeys.push_back(typeInto(*window, query.front()));
        if (firstKeys.size() == 1)
            veryFirst = firstKeys.front();
    }
    const long windowRuns = std::max(1L, runs / 20);
    std::vector<double> windowKeys;
    std::printf("\nwhole keystroke in the shown window (%ld runs)\n%-24s %12s %12s %12s\n", windowRuns, "query",
                "first key", "median", "worst key");
    for (std::size_t q = 0; q < std::size_t(queries.size()); ++q) {
        const QString &query = queries[qsizetype(q)];
        std::vector<std::vector<double>> times(std::size_t(query.size()));
        for (long r = 0; r < windowRuns; ++r) {
            window->setQuery(QString());
            watch.arm(window.get());
            processUntilPainted(watch);
            for (qsizetype n = 0; n < query.size(); ++n)
                times[std::size_t(n)].push_back(typeInto(*window, query.at(n)));
        }
        std::vector<double> perKey;
        for (const auto &t : times)
            perKey.push_back(median(t));
        windowKeys.insert(windowKeys.end(), perKey.begin(), perKey.end());
        std::printf("%-24s %9.3f ms %9.3f ms %9.3f ms\n", qPrintable(query), firstKeys[q], median(perKey), worst(perKey));
    }
    const double windowWorst = std::max({worst(windowKeys), worst(firstKeys)});
    std::printf("\nwhole keystroke, platform %s: median %.3f ms, slowest %.3f ms; first key in a fresh window: median "
                "%.3f ms, slowest %.3f ms; the process's very first %.3f ms\n  slowest of all = %.2f x the 16 ms "
                "target (one frame): %s\n",
                qPrintable(QGuiApplication::platformName()), median(windowKeys), worst(windowKeys), median(firstKeys),
                worst(firstKeys), veryFirst, windowWorst / 16.0, verdict(windowWorst <= 16.0));
    return sink > 0 && slowest <= 2.0 && windowWorst <= 16.0 ? 0 : 1;
}
