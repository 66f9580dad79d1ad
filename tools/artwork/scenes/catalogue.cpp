// Every picture of the program, by its path under content/pictures.
#include "artwork.h"
#include "scenes/scenes.h"

namespace labguide::artwork {

Artwork scenes::fromScene(const QString &path, Scene (*build)(), QStringView description)
{
    const Scene scene = build();
    Artwork art{path, scene.size, [build](QPainter &p) { renderScene(p, build()); }, description.toString()};
    art.shown = scene.shown;
    return art;
}

Artwork scenes::onGraphPaper(const QString &path, Scene (*build)(), QStringView description)
{
    const QSize size = build().size;
    Artwork art{path, size, [build](QPainter &p) {
                const Scene scene = build();
                QImage image = canvasFor(p, scene.size);
                image.fill(Qt::white);
                {
                    QPainter q(&image);
                    renderScene(q, scene);
                }
                // A grid line every `step` pixels of the picture, one pixel of it wide, at
                // whatever scale the picture is drawn.
                const QRgb paper = qRgb(0xf3, 0xf8, 0xfe), line = qRgb(0xd2, 0xe4, 0xf6);
                const int scale = qRound(image.devicePixelRatio());
                const int step = 20 * scale;
                for (int y = 0; y < image.height(); ++y) {
                    auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
                    for (int x = 0; x < image.width(); ++x)
                        if (row[x] == qRgb(255, 255, 255))
                            row[x] = (x % step < scale || y % step < scale) ? line : paper;
                }
                p.drawImage(0, 0, image);
            },
            description.toString()};
    art.shown = build().shown;
    return art;
}

const std::vector<Artwork> &catalogue()
{
    using namespace scenes;
    static const std::vector<Artwork> all = [] {
        std::vector<Artwork> pictures{
            {QStringLiteral("banner.jpg"), bannerSize, drawBanner, bannerDescription()},
            {QStringLiteral("labguide.ico"), iconSize, drawIcon},
        };
        for (Artwork &art : pictures)
            art.diagram = false;
        for (auto group : {switchBasicsArtwork, vlanArtwork, routingArtwork, stpAndSwitchingArtwork,
                           frameRelayAndPppArtwork, aclAndNatArtwork, ospfAndVpnArtwork, labVtpStpArtwork,
                           labSwitchingArtwork, labWanArtwork, labOspfArtwork, labHsrpAclNatVpnArtwork,
                           labIpv6Artwork, labComprehensiveArtwork})
            for (Artwork &art : group())
                pictures.push_back(std::move(art));
        return pictures;
    }();
    return all;
}

} // namespace labguide::artwork
