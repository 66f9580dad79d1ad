// labguide-icons: draws the application icon for the desktop's icon theme, from the same
// drawing as the program's own 32 px icon, at the theme's sizes and, where Qt SVG is
// available, as a scalable SVG.
//
//   labguide-icons DIR     writes DIR/labguide-32.png, -64.png, -128.png and labguide.svg
#include "scenes/scenes.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#ifdef LABGUIDE_HAVE_SVG
#include <QSvgGenerator>
#endif

#include <cstdio>

using labguide::artwork::scenes::drawIcon;
using labguide::artwork::scenes::iconSize;

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fputs("usage: labguide-icons DIR\n", stderr);
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(dir.path())) {
        std::fprintf(stderr, "%s: cannot create\n", argv[1]);
        return 1;
    }

    int failures = 0;
    for (const int side : {32, 64, 128}) {
        QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter p(&image);
            p.scale(double(side) / iconSize.width(), double(side) / iconSize.height());
            drawIcon(p);
        }
        const QString file = dir.filePath(QStringLiteral("labguide-%1.png").arg(side));
        if (!image.save(file)) {
            std::fprintf(stderr, "%s: cannot write\n", qPrintable(file));
            ++failures;
        }
    }
#ifdef LABGUIDE_HAVE_SVG
    QSvgGenerator svg;
    svg.setFileName(dir.filePath(QStringLiteral("labguide.svg")));
    svg.setSize(iconSize);
    svg.setViewBox(QRect(QPoint(), iconSize));
    svg.setTitle(QStringLiteral("labguide"));
    {
        QPainter p(&svg);
        drawIcon(p);
    }
#else
    std::fputs("built without Qt SVG: no labguide.svg written\n", stderr);
#endif
    return failures ? 1 : 0;
}
