// labguide-bench-handout: writing a lab's handout as a PDF file.
//
// For every page a menu item opens (the topic pages, each with the command pages its
// buttons open), writes the lab's PDF to a temporary file --runs times (default 5) and
// prints the median, with the lab's size: pages, text lines, pictures, sheets' bytes. The
// first export of the process is timed apart: it loads the fonts, as the one export of
// `labguide --export-pdf` does.
//
//   labguide-bench-handout [--runs N]   (or LABGUIDE_BENCH_HANDOUT_RUNS)
//
// Exit status 0 when every lab, the largest among them, is written in under a second.
#include "bench/benchutil.h"
#include "core/handout.h"
#include "core/text.h"
#include "pages/pages.h"
#include "ui/handout.h"
#include "ui/toolkit.h"

#include <QApplication>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>

using namespace labguide;
using namespace labguide::bench;

namespace {

struct Lab {
    const PageDef *page;
    Handout handout;
    int lines = 0, pictures = 0;
};

} // namespace

int main(int argc, char *argv[])
{
    useOffscreenUnlessTold();
    const long runs = std::max(1L, option(argc, argv, "--runs", "LABGUIDE_BENCH_HANDOUT_RUNS", 5));
    QApplication app(argc, argv);
    setUpToolkit(app);
    const PageRegistry registry = pages::guide();
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("lab.pdf"));

    std::vector<Lab> labs;
    for (const MenuDef &item : pages::mainPage().menu)
        if (const PageDef *page = registry.find(item.action.target);
            page && item.action.kind == PageAction::Kind::OpenPage) {
            Lab lab{page, labHandout(registry, *page)};
            for (const HandoutSection &s : lab.handout.sections)
                for (const HandoutItem &i : s.items) {
                    lab.pictures += i.control->kind == ControlKind::Picture;
                    if (i.control->kind == ControlKind::TextBox)
                        lab.lines += int(loadText(i.control->text).count(QLatin1String("\r\n")));
                }
            labs.push_back(std::move(lab));
        }

    const auto cold = Clock::now();
    writeHandoutPdf(labs.front().handout, file);
    std::printf("first export of the process (%s, fonts loaded): %.1f ms\n\n", name(*labs.front().page).c_str(),
                msSince(cold));

    std::printf("%-8s %5s %6s %8s %9s %10s\n", "lab", "pages", "lines", "pictures", "PDF KiB", "median");
    double slowest = 0, largestMs = 0;
    qint64 largestBytes = 0;
    std::string largest;
    for (const Lab &lab : labs) {
        std::vector<double> times;
        for (long r = 0; r < runs; ++r) {
            const auto start = Clock::now();
            if (!writeHandoutPdf(lab.handout, file)) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
                return 2;
            }
            times.push_back(msSince(start));
        }
        const qint64 bytes = QFileInfo(file).size();
        const double ms = median(times);
        std::printf("%-8s %5zu %6d %8d %9.0f %7.1f ms\n", name(*lab.page).c_str(), lab.handout.sections.size(),
                    lab.lines, lab.pictures, double(bytes) / 1024, ms);
        slowest = std::max(slowest, ms);
        if (bytes > largestBytes) {
            largestBytes = bytes;
            largestMs = ms;
            largest = name(*lab.page);
        }
    }
    std::printf("\nlargest lab %s (%.0f KiB): %.1f ms = %.2f x the 1 s target; slowest lab %.1f ms: %s\n",
                largest.c_str(), double(largestBytes) / 1024, largestMs, largestMs / 1000, slowest,
                verdict(slowest < 1000));
    return slowest < 1000 ? 0 : 1;
}
