#pragma once

#include "art/scenes/sets/ArtSet.hpp"

/// The sets to download: each is a season, twelve places, and a tale that leads through them.
namespace art::scenes::tales {

ArtSet firstSnow();
ArtSet amberAutumn();
ArtSet moonlight();
ArtSet blossomTime();
ArtSet gentleRain();
ArtSet lanternFestival();
ArtSet dawnMist();
ArtSet highSummer();

} // namespace art::scenes::tales
