// Small helpers shared by the in-process benchmarks: clocks, statistics, the process's
// memory figures and the offscreen application every benchmark runs in.
#pragma once

#include "core/pageregistry.h"
#include "tests/offscreen.h"
#include "core/pagedef.h"
#include "ui/toolkit.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <malloc.h>
#include <string>
#include <vector>

namespace labguide::bench {

// Qt reads the platform before the application exists; the benchmarks default to the
// offscreen one so that they run the same everywhere, with no display.
inline void useOffscreenUnlessTold()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    quietOffscreenRaiseWarnings();
    useOnlyRunningSessionBus(); // as the program does
}

using Clock = std::chrono::steady_clock;

inline double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

inline double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

inline double worst(const std::vector<double> &v) { return v.empty() ? 0 : *std::max_element(v.begin(), v.end()); }

// A field of /proc/self/status in KiB ("VmRSS", "VmHWM"), or -1.
inline long statusKiB(const char *field)
{
    std::ifstream in("/proc/self/status");
    std::string line;
    const std::string key = std::string(field) + ":";
    while (std::getline(in, line))
        if (line.rfind(key, 0) == 0)
            return std::strtol(line.c_str() + key.size(), nullptr, 10);
    return -1;
}

inline double rssMiB() { return double(statusKiB("VmRSS")) / 1024; }
inline double peakRssMiB() { return double(statusKiB("VmHWM")) / 1024; }
// Bytes handed out by malloc and not yet freed: a leak shows here even where the
// allocator keeps freed pages and the RSS hides it.
inline double heapInUseMiB()
{
    const struct mallinfo2 m = mallinfo2();
    return double(m.uordblks + m.hblkhd) / (1024.0 * 1024.0);
}

inline int pictureCount(const PageDef &page)
{
    int n = page.background.empty() ? 0 : 1;
    for (const ControlDef &c : page.controls)
        n += c.kind == ControlKind::Picture;
    return n;
}

inline std::string name(const PageDef &page) { return std::string(page.name); }

// Watches for the first paint of any widget of one top-level window.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(QObject *app) { app->installEventFilter(this); }
    void arm(const QWidget *window)
    {
        m_window = window;
        m_painted = false;
    }
    bool painted() const { return m_painted; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && m_window && !m_painted && watched->isWidgetType()
            && static_cast<QWidget *>(watched)->window() == m_window)
            m_painted = true;
        return false;
    }

private:
    const QWidget *m_window = nullptr;
    bool m_painted = false;
};

// Dispatches events until the armed window has painted (its whole first frame is drawn in
// the same pass), or until the limit of passes; false when it never painted.
inline bool processUntilPainted(const PaintWatch &watch, int passes = 10000)
{
    for (int i = 0; i < passes && !watch.painted(); ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    return watch.painted();
}

inline void deleteClosedWindows() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// Reads "--name value" from the command line, else the environment variable, else the default.
inline long option(int argc, char **argv, const char *flag, const char *env, long fallback)
{
    for (int i = 1; i + 1 < argc; ++i)
        if (std::string(argv[i]) == flag)
            return std::strtol(argv[i + 1], nullptr, 10);
    if (const char *v = std::getenv(env); v && *v)
        return std::strtol(v, nullptr, 10);
    return fallback;
}

inline const char *verdict(bool met) { return met ? "met" : "MISSED"; }

} // namespace labguide::bench
