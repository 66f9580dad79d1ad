// labguide-artwork: renders the program's pictures into content/pictures.
//
//   labguide-artwork --out content/pictures          every picture
//   labguide-artwork --out DIR --only Form7/Image1   pictures whose path starts so
//   labguide-artwork --sheet contact-sheet.png       the review sheet
#include "artwork.h"
#include "sheet.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

#include <cstdio>

using namespace labguide::artwork;

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Renders the lab guide's pictures."));
    parser.addHelpOption();
    const QCommandLineOption out(QStringLiteral("out"), QStringLiteral("Write the pictures under <dir>."), QStringLiteral("dir"));
    const QCommandLineOption only(QStringLiteral("only"), QStringLiteral("Only pictures whose path starts with <prefix>."),
                                  QStringLiteral("prefix"));
    const QCommandLineOption sheet(QStringLiteral("sheet"), QStringLiteral("Write the review sheet to <png>."), QStringLiteral("png"));
    parser.addOptions({out, only, sheet});
    parser.process(app);
    if (!parser.isSet(out) && !parser.isSet(sheet)) {
        std::fputs("nothing to do: give --out and/or --sheet\n", stderr);
        return 2;
    }

    std::vector<Artwork> chosen;
    for (const Artwork &art : catalogue())
        if (!parser.isSet(only) || art.path.startsWith(parser.value(only)))
            chosen.push_back(art);
    if (chosen.empty()) {
        std::fputs("no picture matches --only\n", stderr);
        return 2;
    }

    int failures = 0;
    if (parser.isSet(out)) {
        const QDir dir(parser.value(out));
        for (const Artwork &art : chosen) {
            const QString file = dir.filePath(art.path);
            QDir().mkpath(QFileInfo(file).path());
            const QString error = writeArtwork(renderArtwork(art), file);
            if (!error.isEmpty()) {
                std::fprintf(stderr, "%s: %s\n", qPrintable(file), qPrintable(error));
                ++failures;
                continue;
            }
            const qint64 bytes = QFileInfo(file).size();
            // The program's pictures stay small: no JPEG of it is larger than this.
            const bool tooLarge = art.path.endsWith(QLatin1String(".jpg")) && bytes > 70000;
            std::printf("%-22s %4d x %-4d %7lld bytes%s\n", qPrintable(art.path), art.size.width(), art.size.height(),
                        static_cast<long long>(bytes), tooLarge ? "  TOO LARGE" : "");
            failures += tooLarge;
        }
    }
    if (parser.isSet(sheet)) {
        const QString file = parser.value(sheet);
        if (!contactSheet(chosen).save(file)) {
            std::fprintf(stderr, "%s: cannot write\n", qPrintable(file));
            ++failures;
        }
    }
    return failures ? 1 : 0;
}
