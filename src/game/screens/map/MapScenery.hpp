#pragma once

#include "game/Prelude.hpp"

namespace game::screens::map {

/// The tiled ground that stands still behind the map, for a view of that size.
Ref<Sprite> createBackground(int viewWidth, int viewHeight);
/// The frame along the inside of the view's edges.
Ref<Sprite> createBorder(int viewWidth, int viewHeight);

} // namespace game::screens::map
