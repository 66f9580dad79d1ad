// labguide-bench-practice: the "练习" window against opening a page.
//
// The process starts as the program does (main window painted, idle-time preparation
// done). Then, in --runs rounds (default 5), so that the machine's load weighs on all alike:
//  - every page is opened with WindowManager::open until its first frame is painted and
//    closed; the median over pages of each page's median is the yardstick, as
//    labguide-bench-open measures it;
//  - for every text box with a device session, the page is opened, the caret put on the
//    text's first line (where it stands when the page opens) and the practice window opened
//    as Ctrl+Shift+L opens it (WindowManager::openPractice: the text read into sessions as
//    far as the session goes, the window built) until its first frame is painted; the
//    median over texts of each text's median, and the slowest text; then the same with
//    the caret on the text's last line, where the whole text is read;
//  - in the practice windows of Form12 (its first session) and Form73 (the longest text,
//    its last session), one keystroke of each kind, from the key event sent to the command
//    line until the window has painted what changed: a letter, Tab, '?', Enter on a
//    misspelt command (the device's answer), Enter on the step's command (the next
//    prompt), F1; --runs x 5 times each.
//
//   labguide-bench-practice [--runs N]   (or LABGUIDE_BENCH_RUNS)
//
// Each is timed twice: on the clock, and in the process's CPU time, which the load of
// other programs on the machine does not change; the verdict is on CPU time. Offscreen
// platform unless QT_QPA_PLATFORM says otherwise. Exit status 0 when the practice window's
// opening at the first line (median over texts) and every kind of keystroke (median) take
// at most the page opening's median over pages; 1 otherwise.
#include "pages/pages.h"
#include "bench/benchutil.h"

#include "app/idlepreparation.h"
#include "app/windowmanager.h"
#include "core/pageregistry.h"
#include "core/text.h"
#include "ui/pagewindow.h"
#include "ui/practicewindow.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTextBlock>
#include <QTextEdit>

#include <cstdio>
#include <ctime>
#include <map>
#include <string>

using namespace labguide;
using namespace labguide::bench;

namespace {

// A span of time on the clock and in the process's CPU time, in ms.
struct Timing {
    double wall = 0, cpu = 0;
};

double cpuNowMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

class Span {
public:
    Timing stop() const { return {msSince(m_wall), cpuNowMs() - m_cpu}; }

private:
    Clock::time_point m_wall = Clock::now();
    double m_cpu = cpuNowMs();
};

Timing medianOf(const std::vector<Timing> &v)
{
    std::vector<double> wall, cpu;
    for (const Timing &t : v) {
        wall.push_back(t.wall);
        cpu.push_back(t.cpu);
    }
    return {median(wall), median(cpu)};
}

Timing openPage(WindowManager &manager, const char *page, PaintWatch &watch)
{
    const Span span;
    manager.open(page);
    watch.arm(manager.window(page));
    processUntilPainted(watch);
    return span.stop();
}

void closePage(WindowManager &manager, const char *page)
{
    manager.close(*manager.window(page));
    deleteClosedWindows();
}

// Opens the page (not timed), puts the caret of its text box on the line (from 1; 0 for the
// last) and times the practice window's opening; the window is left open.
Timing openPractice(WindowManager &manager, const char *page, const std::string &textBox, int line, PaintWatch &watch)
{
    manager.open(page);
    PageWindow *window = manager.window(page);
    auto *box = window->findChild<QTextEdit *>(QString::fromStdString(textBox));
    const QTextBlock block = line > 0 ? box->document()->findBlockByNumber(line - 1) : box->document()->lastBlock();
    box->setTextCursor(QTextCursor(block));
    watch.arm(window);
    processUntilPainted(watch);
    const Span span;
    manager.openPractice(*window, *box);
    watch.arm(manager.practiceWindows().back());
    processUntilPainted(watch);
    return span.stop();
}

void closePractice(WindowManager &manager, const char *page)
{
    while (!manager.practiceWindows().empty())
        manager.closePractice(*manager.practiceWindows().back());
    closePage(manager, page);
}

Timing key(PracticeWindow &window, PaintWatch &watch, int key, const QString &text = {})
{
    QLineEdit *line = window.findChild<QLineEdit *>(QStringLiteral("command"));
    const Span span;
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(line, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(line, &release);
    watch.arm(&window);
    processUntilPainted(watch);
    return span.stop();
}

} // namespace

int main(int argc, char *argv[])
{
    useOffscreenUnlessTold();
    const int runs = int(std::max(1L, option(argc, argv, "--runs", "LABGUIDE_BENCH_RUNS", 5)));
    QApplication app(argc, argv);
    setUpToolkit(app);
    const PageRegistry registry = pages::guide();
    WindowManager manager(registry);
    PaintWatch watch(&app);

    manager.open("Form10");
    watch.arm(manager.window("Form10"));
    processUntilPainted(watch);
    manager.close(*manager.window("Form10"));
    deleteClosedWindows();
    std::printf("platform %s, %d runs\n\n", qPrintable(QGuiApplication::platformName()), runs);

    // Rounds, each opening every page once and every text's practice window once at its
    // first and at its last line, so that the machine's load weighs on all alike.
    struct Text {
        std::string page, box;
    };
    std::vector<Text> texts;
    for (const PageDef *p : registry.pages())
        for (const ControlDef &c : p->controls)
            if (c.kind == ControlKind::TextBox && canPractise(loadText(c.text)))
                texts.push_back({name(*p), std::string(c.name)});
    std::map<std::string, std::vector<Timing>> pageRuns;
    std::vector<std::vector<Timing>> firstRuns(texts.size()), lastRuns(texts.size());
    for (int r = 0; r < runs; ++r) {
        for (const PageDef *p : registry.pages()) {
            const std::string n = name(*p);
            pageRuns[n].push_back(openPage(manager, n.c_str(), watch));
            closePage(manager, n.c_str());
        }
        for (std::size_t t = 0; t < texts.size(); ++t) {
            firstRuns[t].push_back(openPractice(manager, texts[t].page.c_str(), texts[t].box, 1, watch));
            closePractice(manager, texts[t].page.c_str());
            lastRuns[t].push_back(openPractice(manager, texts[t].page.c_str(), texts[t].box, 0, watch));
            closePractice(manager, texts[t].page.c_str());
        }
    }
    std::vector<Timing> pageMedians;
    std::map<std::string, Timing> pageOf;
    for (const auto &[n, v] : pageRuns)
        pageMedians.push_back(pageOf[n] = medianOf(v));
    const Timing page = medianOf(pageMedians);
    std::printf("page opening, median over %zu pages: %.2f ms, CPU %.2f ms\n", pageMedians.size(), page.wall, page.cpu);

    bool met = true;
    for (const auto &[where, runsOf] : {std::pair{"at the text's first line", &firstRuns}, std::pair{"at its last line", &lastRuns}}) {
        std::vector<Timing> medians;
        std::size_t slowest = 0;
        for (std::size_t t = 0; t < texts.size(); ++t) {
            medians.push_back(medianOf((*runsOf)[t]));
            if (medians.back().cpu > medians[slowest].cpu)
                slowest = t;
        }
        const Timing practice = medianOf(medians);
        const bool judged = runsOf == &firstRuns;
        if (judged)
            met = practice.cpu <= page.cpu;
        std::printf("practice window opening %s, median over %zu texts: %.2f ms, CPU %.2f ms = %.2f x the page's %s\n",
                    where, medians.size(), practice.wall, practice.cpu, practice.cpu / page.cpu, judged ? verdict(met) : "");
        const Text &t = texts[slowest];
        std::printf("  slowest: %s.%s, %.2f ms, CPU %.2f ms (its page: %.2f ms, CPU %.2f ms)\n", t.page.c_str(),
                    t.box.c_str(), medians[slowest].wall, medians[slowest].cpu, pageOf[t.page].wall, pageOf[t.page].cpu);
    }
    std::printf("\n");

    std::printf("%-46s %12s %12s %8s\n", "keystroke in the practice window (medians)", "clock", "CPU", "x page");
    for (const auto &[name, line] : {std::pair{"Form12", 1}, std::pair{"Form73", 0}}) {
        std::vector<std::pair<std::string, std::vector<Timing>>> keys{
            {"letter", {}}, {"Tab", {}}, {"'?'", {}}, {"Enter, misspelt: the device's answer", {}},
            {"Enter, the step's command: the next prompt", {}}, {"F1", {}}};
        openPractice(manager, name, "Text1", line, watch);
        for (int r = 0; r < runs * 5; ++r) {
            PracticeWindow &w = *manager.practiceWindows().back();
            if (w.practice().finished())
                key(w, watch, Qt::Key_Return); // starts again
            QLineEdit *command = w.findChild<QLineEdit *>(QStringLiteral("command"));
            const QString step = w.practice().step().command;
            const QString first = step.section(u' ', 0, 0);
            command->setText(first.chopped(1));
            keys[0].second.push_back(key(w, watch, first.back().toUpper().unicode(), first.right(1)));
            keys[1].second.push_back(key(w, watch, Qt::Key_Tab));
            keys[2].second.push_back(key(w, watch, Qt::Key_Question, QStringLiteral("?")));
            command->setText(QStringLiteral("xq") + step);
            keys[3].second.push_back(key(w, watch, Qt::Key_Return));
            keys[5].second.push_back(key(w, watch, Qt::Key_F1));
            command->setText(step);
            keys[4].second.push_back(key(w, watch, Qt::Key_Return));
        }
        closePractice(manager, name);
        std::printf("%s\n", name);
        for (const auto &[what, v] : keys) {
            const Timing m = medianOf(v);
            std::printf("  %-44s %9.3f ms %9.3f ms %8.3f %s\n", what.c_str(), m.wall, m.cpu, m.cpu / page.cpu,
                        verdict(m.cpu <= page.cpu));
            met = met && m.cpu <= page.cpu;
        }
    }
    std::printf("\npractice window and keystrokes within a page's opening time (CPU): %s\n", verdict(met));
    return met ? 0 : 1;
}
