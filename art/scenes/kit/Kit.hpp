#pragma once

// What every place builds with. A new group of props stays out of this list and is included by the places that use it,
// so that changing it rebakes only those.
#include "art/scenes/kit/Building.hpp"
#include "art/scenes/kit/Furniture.hpp"
#include "art/scenes/kit/Land.hpp"
#include "art/scenes/kit/Lights.hpp"
#include "art/scenes/sets/Moods.hpp"
#include "art/scenes/sets/Place.hpp"
