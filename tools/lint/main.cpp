// labguide-lint [FILE...]: holds the guide's device sessions to their devices. Every text of
// the registry (or the given UTF-8 files, in the guide's form) is read through the session
// model; each device line its device would reject, or whose prompt does not follow from
// the session so far, is printed as
//     FormN/TextM:LINE: what is wrong (vendor, mode)
// then a last line "N lines checked, M commands, K rejected, E excepted". Lines of the
// reviewed exception table (exceptions.cpp) are counted as excepted. Exit status 1 when
// anything is rejected.
#include "pages/pages.h"
#include "core/pageregistry.h"
#include "core/session.h"
#include "core/text.h"
#include "tools/lint/exceptions.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>

#include <cstdio>

using namespace labguide;

namespace {

struct Totals {
    int lines = 0, commands = 0, rejected = 0, excepted = 0;
};

bool excepted(const QString &name, const SessionLine &line)
{
    for (const lint::Exception &e : lint::exceptions())
        if (name == toQString(e.text) && line.text == toQString(e.line))
            return true;
    return false;
}

void check(const QString &name, const QString &text, Totals &totals)
{
    const SessionText session(text);
    for (const SessionLine &line : session.lines()) {
        ++totals.lines;
        if (line.isCommand() && (line.before.vendor == Vendor::Cisco || line.before.vendor == Vendor::Huawei))
            ++totals.commands;
        if (line.fault == Fault::None)
            continue;
        if (excepted(name, line)) {
            ++totals.excepted;
            continue;
        }
        ++totals.rejected;
        std::printf("%s:%d: %s (%s, %s)\n", qPrintable(name), line.number, qPrintable(line.problem),
                    vendorName(line.device.vendor), modeName(line.device.mode));
    }
}

// "content/texts/Form9/Text1.txt" is Form9/Text1; another file keeps its path.
QString nameOf(const QString &path)
{
    static const QRegularExpression form(QStringLiteral("(Form\\d+)/(Text\\d+)\\.txt$"));
    const auto m = form.match(path);
    return m.hasMatch() ? m.captured(1) + u'/' + m.captured(2) : path;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    Totals totals;
    const QStringList files = app.arguments().mid(1);
    if (files.isEmpty()) {
        const PageRegistry guide = pages::guide();
        for (const PageDef *page : guide.pages())
            for (const ControlDef &c : page->controls)
                if (c.kind == ControlKind::TextBox)
                    check(toQString(page->name) + u'/' + toQString(c.name), loadText(c.text), totals);
    } else {
        for (const QString &path : files) {
            QFile f(path);
            if (!f.open(QIODevice::ReadOnly)) {
                std::fprintf(stderr, "%s: cannot be read\n", qPrintable(path));
                return 2;
            }
            check(nameOf(path), QString::fromUtf8(f.readAll()), totals);
        }
    }
    std::printf("%d lines checked, %d commands, %d rejected, %d excepted\n", totals.lines, totals.commands,
                totals.rejected, totals.excepted);
    return totals.rejected > 0 ? 1 : 0;
}
