// Every picture of the program, by its path under content/pictures.
#include "artwork.h"
#include "scenes/scenes.h"

namespace labguide::artwork {

Artwork scenes::fromScene(const QString &path, Scene (*build)())
{
    const Scene scene = build();
    return {path, scene.size, [build](QPainter &p) { renderScene(p, build()); }};
}

const std::vector<Artwork> &catalogue()
{
    using namespace scenes;
    static const std::vector<Artwork> all = [] {
        std::vector<Artwork> pictures{
            {QStringLiteral("banner.jpg"), bannerSize, drawBanner},
            {QStringLiteral("labguide.ico"), iconSize, drawIcon},
            fromScene(QStringLiteral("Form7/Image1.jpg"), form7Image1),
            fromScene(QStringLiteral("Form3/Image1.jpg"), form3Image1),
            fromScene(QStringLiteral("Form23/Image1.jpg"), form23Image1),
            fromScene(QStringLiteral("Form5/Image1.jpg"), form5Image1),
            fromScene(QStringLiteral("Form11/Image1.jpg"), form11Image1),
            fromScene(QStringLiteral("Form11/Image2.jpg"), form11Image2),
            fromScene(QStringLiteral("Form8/Image1.jpg"), form8Image1),
        };
        for (auto group : {stpAndSwitchingArtwork, frameRelayAndPppArtwork, aclAndNatArtwork, ospfAndVpnArtwork,
                           labVtpStpArtwork, labSwitchingArtwork, labWanArtwork, labOspfArtwork,
                           labHsrpAclNatVpnArtwork, labIpv6Artwork, labComprehensiveArtwork})
            for (Artwork &art : group())
                pictures.push_back(std::move(art));
        return pictures;
    }();
    return all;
}

} // namespace labguide::artwork
