// labguide-artwork: renders the program's pictures into content/pictures.
//
//   labguide-artwork --out content/pictures          every picture
//   labguide-artwork --out DIR --only Form7/Image1   pictures whose path starts so
//   labguide-artwork --sheet contact-sheet.png       the review sheet
//   labguide-artwork --check                         check the layout rules, write nothing
//
// A picture that breaks a layout rule (layout.h, README.md) is refused: the breaches are
// listed on stderr, the picture is not written and the tool exits with 1.
//
// Every picture is written twice from the same drawing: at its own size (Image1.jpg) and
// at twice its size for high-density screens, beside it (Image1@2x.png or Image1@2x.jpg).
// A picture's description for screen readers goes beside it too, as Image1.txt.
#include "artwork.h"
#include "sheet.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>

#include <cstdio>

using namespace labguide::artwork;

namespace {
// The program's largest JPEG: no picture of it is larger.
constexpr qint64 maxJpegBytes = 68070;
// A 2x picture has four times the pixels, and room to match.
constexpr qint64 maxDenseBytes = 280000;
}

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
    const QCommandLineOption check(QStringLiteral("check"), QStringLiteral("Check the layout rules of the pictures, write nothing."));
    parser.addOptions({out, only, sheet, check});
    parser.process(app);
    if (!parser.isSet(out) && !parser.isSet(sheet) && !parser.isSet(check)) {
        std::fputs("nothing to do: give --out, --sheet and/or --check\n", stderr);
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
    // Each picture drawn at its own size and checked; one that breaks a rule is refused.
    std::vector<Artwork> accepted;
    std::vector<QImage> pictures;
    for (const Artwork &art : parser.isSet(out) || parser.isSet(check) ? chosen : std::vector<Artwork>{}) {
        CheckedPicture picture = renderChecked(art);
        for (const QString &breach : picture.breaches)
            std::fprintf(stderr, "%s: %s\n", qPrintable(art.path), qPrintable(breach));
        if (!picture.breaches.isEmpty()) {
            std::fprintf(stderr, "%s: refused, %lld breaches of the layout rules\n", qPrintable(art.path),
                         static_cast<long long>(picture.breaches.size()));
            ++failures;
            continue;
        }
        accepted.push_back(art);
        pictures.push_back(std::move(picture.image));
    }

    if (parser.isSet(out)) {
        const QDir dir(parser.value(out));
        for (std::size_t i = 0; i < accepted.size(); ++i) {
            const Artwork &art = accepted[i];
            const QString file = dir.filePath(art.path);
            QDir().mkpath(QFileInfo(file).path());
            const QString error = writeArtwork(pictures[i], file, art.quality);
            if (!error.isEmpty()) {
                std::fprintf(stderr, "%s: %s\n", qPrintable(file), qPrintable(error));
                ++failures;
                continue;
            }
            const qint64 bytes = QFileInfo(file).size();
            const bool tooLarge = art.path.endsWith(QLatin1String(".jpg")) && bytes > maxJpegBytes;
            std::printf("%-22s %4d x %-4d %7lld bytes%s\n", qPrintable(art.path), art.size.width(), art.size.height(),
                        static_cast<long long>(bytes), tooLarge ? "  TOO LARGE" : "");
            failures += tooLarge;

            if (!art.description.isEmpty()) {
                QFile text(QFileInfo(file).dir().filePath(QFileInfo(file).completeBaseName() + QLatin1String(".txt")));
                if (!text.open(QIODevice::WriteOnly | QIODevice::Truncate)
                    || text.write(art.description.toUtf8() + '\n') < 0) {
                    std::fprintf(stderr, "%s: %s\n", qPrintable(text.fileName()), qPrintable(text.errorString()));
                    ++failures;
                }
            }
        }
        // The 2x pictures after every 1x one: drawing at twice the size leaves the font
        // engine's glyph caches otherwise than the 1x pictures alone would, and the 1x
        // files must come out as they do without them.
        for (const Artwork &art : accepted) {
            const QString file = dir.filePath(art.path);
            QString error;
            const QString denseFile = writeHighDensity(renderArtwork(art, 2), file, art.quality, &error);
            if (denseFile.isEmpty()) {
                std::fprintf(stderr, "%s at 2x: %s\n", qPrintable(file), qPrintable(error));
                ++failures;
                continue;
            }
            const qint64 denseBytes = QFileInfo(denseFile).size();
            const bool denseTooLarge = denseBytes > maxDenseBytes;
            std::printf("%-22s %4d x %-4d %7lld bytes%s\n", qPrintable(dir.relativeFilePath(denseFile)), 2 * art.size.width(),
                        2 * art.size.height(), static_cast<long long>(denseBytes), denseTooLarge ? "  TOO LARGE" : "");
            failures += denseTooLarge;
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
