// The scene of every picture, one function each, grouped by the pages they belong to.
#pragma once

#include "artwork.h"
#include "scene.h"

#include <vector>

namespace labguide::artwork::scenes {

// A picture drawn from a scene, for the catalogue, with what it shows in words (see
// Artwork::description).
Artwork fromScene(const QString &path, Scene (*build)(), QStringView description = {});

// A scene drawn on white and laid on light-blue graph paper: the paper shows wherever the
// scene left the white untouched. Finer or darker squares would not fit the pictures
// into a small JPEG.
Artwork onGraphPaper(const QString &path, Scene (*build)(), QStringView description = {});

// The pictures of each subject, each group listed by its own file.
std::vector<Artwork> switchBasicsArtwork();
std::vector<Artwork> vlanArtwork();
std::vector<Artwork> routingArtwork();
std::vector<Artwork> stpAndSwitchingArtwork();
std::vector<Artwork> frameRelayAndPppArtwork();
std::vector<Artwork> aclAndNatArtwork();
std::vector<Artwork> ospfAndVpnArtwork();
std::vector<Artwork> labVtpStpArtwork();
std::vector<Artwork> labSwitchingArtwork();
std::vector<Artwork> labWanArtwork();
std::vector<Artwork> labOspfArtwork();
std::vector<Artwork> labHsrpAclNatVpnArtwork();
std::vector<Artwork> labIpv6Artwork();
std::vector<Artwork> labComprehensiveArtwork();

// The main window's banner and the application icon: free drawings, not scenes.
inline constexpr QSize bannerSize{453, 180};
void drawBanner(QPainter &p);
QString bannerDescription();
inline constexpr QSize iconSize{32, 32};
void drawIcon(QPainter &p);

} // namespace labguide::artwork::scenes
