#pragma once

#include "art/picture/Atlas.hpp"

/// The groups of named textures. Each is drawn in the source file of the same name.
namespace art::interface {

void addSkins(picture::Atlas& atlas);
void addBadges(picture::Atlas& atlas);
void addMenuIcons(picture::Atlas& atlas);
void addMapPieces(picture::Atlas& atlas);
void addLevelIslet(picture::Atlas& atlas);
/// Drawn beside the level's islet, whose parts they share.
void addSkyProps(picture::Atlas& atlas);
void addCaves(picture::Atlas& atlas);
void addAvatars(picture::Atlas& atlas);
void addMatchThreeBoard(picture::Atlas& atlas);
void addPartnerBrand(picture::Atlas& atlas);
void addPartnerPrizes(picture::Atlas& atlas);

} // namespace art::interface
