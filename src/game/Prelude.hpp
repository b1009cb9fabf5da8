#pragma once

#include "game/PerGame.hpp"
#include "runtime/core/Callback.hpp"
#include "runtime/core/Geometry.hpp"
#include "runtime/core/Object.hpp"
#include "runtime/core/Random.hpp"

namespace runtime::assets {
class AssetManager;
}
namespace runtime::core {
struct Bitmap;
}
namespace runtime::display {
class Event;
class Image;
class Node;
class Quad;
class Sprite;
class Sprite3D;
class Stage;
} // namespace runtime::display
namespace runtime::input {
class TouchEvent;
}
namespace runtime::motion {}
namespace runtime::render {
class Texture;
}
namespace runtime::text {
class TextField;
}

/// Inside the game, the runtime's everyday names need no prefix: `Ref`, `make`, `Callback`, `Sprite`, `tweenTo`,
/// `Ease`, `TextField` and so on. Each file still includes the headers of what it uses.
namespace game {

using namespace runtime::core;
using namespace runtime::display;
using namespace runtime::input;
using namespace runtime::motion;
using namespace runtime::text;

using runtime::assets::AssetManager;
using runtime::core::random;
using runtime::render::Texture;

class Config;
class Engine;
class Root;

} // namespace game
