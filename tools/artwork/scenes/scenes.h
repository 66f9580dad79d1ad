// The scene of every picture, one function each, grouped by the pages they belong to.
#pragma once

#include "artwork.h"
#include "scene.h"

#include <vector>

namespace labguide::artwork::scenes {

// Switch basics and virtual terminals.
Scene form7Image1();

// VLANs across switches.
Scene form3Image1();
Scene form23Image1();
Scene form5Image1();

// Router-on-a-stick and static routes.
Scene form11Image1();
Scene form11Image2();
Scene form8Image1();

// A picture drawn from a scene, for the catalogue.
Artwork fromScene(const QString &path, Scene (*build)());

// The pictures of the later subjects, each group listed by its own file.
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
inline constexpr QSize iconSize{32, 32};
void drawIcon(QPainter &p);

} // namespace labguide::artwork::scenes
