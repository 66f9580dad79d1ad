// labguide                          the lab guide, from its main window
// labguide --export-pdf FormN FILE  writes the lab of page FormN to FILE as a PDF handout
//                                   and ends, showing no window (no display needed)
#include "pages/pages.h"
#include "core/handout.h"
#include "core/pageregistry.h"
#include "app/windowmanager.h"
#include "ui/handout.h"
#include "ui/toolkit.h"

#include <QApplication>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string_view>

namespace {

constexpr char exportOption[] = "--export-pdf";

// The handout of one page, for a teacher's batch of files. 0 when written; 2 for a wrong
// command line or an unknown page; 1 when the file cannot be written.
int exportHandout(const labguide::PageRegistry &registry, const QStringList &arguments)
{
    const qsizetype at = arguments.indexOf(QLatin1String(exportOption));
    if (at < 1 || arguments.size() != at + 3) {
        std::fprintf(stderr, "usage: labguide %s FormN FILE\n", exportOption);
        return 2;
    }
    const QString name = arguments[at + 1], file = arguments[at + 2];
    const labguide::PageDef *page = registry.find(name.toStdString());
    if (!page || !page->menu.empty()) {
        const auto &pages = registry.pages();
        const auto text = [](std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); };
        std::fprintf(stderr,
                     "labguide: %s is not a page with a lab; the pages are %s to %s, the main window %s aside\n",
                     qPrintable(name), qPrintable(text(pages.front()->name)), qPrintable(text(pages.back()->name)),
                     qPrintable(text(labguide::pages::mainPage().name)));
        return 2;
    }
    if (QString error; !labguide::writeHandoutPdf(labguide::labHandout(registry, *page), file, &error)) {
        std::fprintf(stderr, "labguide: cannot write %s: %s\n", qPrintable(file), qPrintable(error));
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    labguide::useOnlyRunningSessionBus();
    const bool exporting =
        std::any_of(argv + 1, argv + argc, [](const char *a) { return std::strcmp(a, exportOption) == 0; });
    if (exporting)
        qputenv("QT_QPA_PLATFORM", "offscreen"); // no window, so no display either
    QApplication app(argc, argv);
    labguide::setUpToolkit(app);
    const labguide::PageRegistry registry = labguide::pages::guide();
    if (exporting)
        return exportHandout(registry, QApplication::arguments());
    labguide::WindowManager manager(registry);
    return manager.run();
}
