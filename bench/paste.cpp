// labguide-bench-paste: pasting a very large text into a page's text box.
//
// For each shape of text (many lines of lab commands; one line without a break) of --mib
// MiB (default 10), on the first page of the registry that has a text box:
//   open the page, put the text on the clipboard, press Ctrl+V in the text box, let the
//   window paint and the text arrive, press Ctrl+End (the caret and the view go to the end), paint, type a
//   character there, paint, then close the window.
// Each step is timed as the time the program is busy with it (the user's next input waits
// that long); the resident set is read before the page opens, after the paste, and after
// the window is closed (also after returning the allocator's free pages to the system,
// which separates memory kept by the program from memory kept by malloc).
//
//   labguide-bench-paste [--mib N] [--shape 1|2]   (or LABGUIDE_BENCH_PASTE_MIB)
//
// Exit status 0 when no step took more than one second and closing gave the memory back
// (within 2 MiB of before the opening, once malloc's free pages are returned).
#include "pages/pages.h"
#include "bench/benchutil.h"

#include "core/pageregistry.h"
#include "app/windowmanager.h"
#include "ui/pagewindow.h"
#include "ui/toolkit.h"

#include <QApplication>
#include <QClipboard>
#include <QTextEdit>
#include <QTest>

#include <cstdio>

using namespace labguide;
using namespace labguide::bench;

namespace {

QString bigText(const QString &sample, qsizetype bytes, bool oneLine)
{
    QString unit = sample;
    if (oneLine)
        unit.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    QString text;
    const qsizetype unitBytes = std::max<qsizetype>(1, unit.toUtf8().size());
    text.reserve((bytes / unitBytes + 1) * unit.size());
    for (qsizetype n = 0; n < bytes; n += unitBytes)
        text += unit;
    return text;
}

} // namespace

int main(int argc, char *argv[])
{
    useOffscreenUnlessTold();
    const long mib = std::max(1L, option(argc, argv, "--mib", "LABGUIDE_BENCH_PASTE_MIB", 10));

    QApplication app(argc, argv);
    setUpToolkit(app);
    const PageRegistry registry = pages::guide();
    WindowManager manager(registry);
    PaintWatch watch(&app);

    const PageDef *page = nullptr;
    const ControlDef *box = nullptr;
    for (const PageDef *p : registry.pages())
        for (const ControlDef &c : p->controls)
            if (!page && c.kind == ControlKind::TextBox) {
                page = p;
                box = &c;
            }
    if (!page) {
        std::fprintf(stderr, "no page has a text box\n");
        return 2;
    }
    QString sample = loadText(box->text);
    if (sample.isEmpty())
        sample = QStringLiteral("interface FastEthernet0/1\r\n switchport mode access\r\n");

    auto openPage = [&]() -> QTextEdit * {
        manager.open(page->name);
        PageWindow *w = manager.window(page->name);
        watch.arm(w);
        processUntilPainted(watch);
        auto *edit = w->findChild<QTextEdit *>(toQString(box->name));
        if (!edit) {
            std::fprintf(stderr, "%s is not a text editor\n", std::string(box->name).c_str());
            std::exit(2);
        }
        edit->setFocus();
        QCoreApplication::processEvents();
        return edit;
    };
    auto closePage = [&] {
        manager.close(*manager.window(page->name));
        deleteClosedWindows();
        QCoreApplication::processEvents();
    };
    // Busy time of one step plus the paint it causes.
    auto step = [&](QTextEdit *edit, auto &&input) {
        const auto start = Clock::now();
        input();
        const double handled = msSince(start);
        watch.arm(edit->window());
        edit->viewport()->update();
        const auto painting = Clock::now();
        processUntilPainted(watch);
        return std::pair(handled, msSince(painting));
    };

    std::printf("platform %s; %s.%s; %ld MiB of text\n\n", qPrintable(QGuiApplication::platformName()),
                name(*page).c_str(), std::string(box->name).c_str(), mib);
    bool ok = true;
    // --shape 1: lines only, 2: one line only (for profiling one of them)
    const long shape = option(argc, argv, "--shape", "LABGUIDE_BENCH_PASTE_SHAPE", 0);
    for (bool oneLine : {false, true}) {
        if ((shape == 1 && oneLine) || (shape == 2 && !oneLine))
            continue;
        // Warm: the first opening loads fonts that stay for the program's life.
        openPage();
        closePage();
        malloc_trim(0);
        const double before = rssMiB();
        // The text lives on the clipboard only, as it would after a copy in another program.
        qsizetype pasted = 0, breaks = 0;
        double textMiB = 0;
        {
            const QString text = bigText(sample, mib * 1024 * 1024, oneLine);
            pasted = text.size();
            breaks = text.count(QLatin1Char('\r'));
            textMiB = double(text.toUtf8().size()) / (1024 * 1024);
            QGuiApplication::clipboard()->setText(text);
        }
        const double withClipboard = rssMiB();

        QTextEdit *edit = openPage();
        // The text box keeps one paragraph separator where the text had CR LF. A text box
        // may take a large paste in pieces over several passes of the event loop: the
        // freeze is the longest of those passes (the key press included).
        const qsizetype expected = edit->document()->characterCount() + pasted - breaks;
        double pasteLongest = 0;
        const auto pasting = Clock::now();
        const auto paste = step(edit, [&] { QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier); });
        pasteLongest = paste.first + paste.second;
        while (edit->document()->characterCount() < expected && msSince(pasting) < 120000) {
            const auto pass = Clock::now();
            QCoreApplication::processEvents();
            pasteLongest = std::max(pasteLongest, msSince(pass));
        }
        const double pasteComplete = msSince(pasting);
        const bool arrived = edit->document()->characterCount() >= expected;
        QGuiApplication::clipboard()->clear(); // what the clipboard holds is not the window's
        const double afterPaste = rssMiB();
        const auto end = step(edit, [&] { QTest::keyClick(edit, Qt::Key_End, Qt::ControlModifier); });
        const auto type = step(edit, [&] { QTest::keyClick(edit, Qt::Key_X); });
        const auto closing = Clock::now();
        closePage();
        const double closeMs = msSince(closing);
        const double afterClose = rssMiB();
        malloc_trim(0);
        const double afterTrim = rssMiB();

        std::printf("%s (%.1f MiB, %lld characters)%s\n", oneLine ? "one line" : "lines", textMiB,
                    static_cast<long long>(pasted), arrived ? "" : "  THE TEXT DID NOT ARRIVE");
        std::printf("  Ctrl+V    %9.1f ms, then paint %7.1f ms; longest pass %.1f ms, all text in after %.1f ms\n",
                    paste.first, paste.second, pasteLongest, pasteComplete);
        std::printf("  Ctrl+End  %9.1f ms, then paint %7.1f ms\n", end.first, end.second);
        std::printf("  type a key%9.1f ms, then paint %7.1f ms\n", type.first, type.second);
        std::printf("  close     %9.1f ms\n", closeMs);
        std::printf("  RSS: before %.1f, text on clipboard %.1f, after paste %.1f, after close %.1f, after malloc_trim "
                    "%.1f MiB\n",
                    before, withClipboard, afterPaste, afterClose, afterTrim);
        const double longest = std::max({pasteLongest, end.first + end.second,
                                         type.first + type.second, closeMs});
        const double kept = afterTrim - before;
        std::printf("  longest freeze %.1f ms (target <= 1000: %s); kept after close %+.1f MiB (target <= 2: %s)\n\n",
                    longest, verdict(longest <= 1000), kept, verdict(kept <= 2));
        ok = ok && arrived && longest <= 1000 && kept <= 2;
    }
    return ok ? 0 : 1;
}
