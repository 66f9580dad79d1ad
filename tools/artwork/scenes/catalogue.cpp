// Every picture of the program, by its path under content/pictures.
#include "artwork.h"
#include "scenes/scenes.h"

namespace labguide::artwork {

Artwork scenes::fromScene(const QString &path, Scene (*build)(), QStringView description)
{
    const Scene scene = build();
    return {path, scene.size, [build](QPainter &p) { renderScene(p, build()); }, description.toString()};
}

const std::vector<Artwork> &catalogue()
{
    using namespace scenes;
    static const std::vector<Artwork> all = [] {
        std::vector<Artwork> pictures{
            {QStringLiteral("banner.jpg"), bannerSize, drawBanner, bannerDescription()},
            {QStringLiteral("labguide.ico"), iconSize, drawIcon},
        };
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
