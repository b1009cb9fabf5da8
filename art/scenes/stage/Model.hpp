#pragma once

#include "art/scenes/stage/Air.hpp"
#include "art/scenes/stage/Camera.hpp"
#include "art/scenes/stage/Mesh.hpp"
#include "art/scenes/stage/Mood.hpp"

#include <set>
#include <string>

namespace art::scenes {

struct Lamp {
    Vec3 position, colour;
    /// Softens the shadows; nothing within it casts one.
    float radius;
    /// How much the air around it glows.
    float halo;
};

/// Something soft that is painted over the traced picture. Sizes are in metres.
struct Sprite {
    enum class Kind { Puff, Spark, Flame };
    Kind kind;
    Vec3 position, colour;
    float size;
    float strength;
};

struct Airbrush;
/// Paints over the traced light. A colour divided by `exposure` looks the same in every place.
using Veil = std::function<void(const Airbrush&, float exposure)>;

/// How an item keeps to its spot.
enum class Rest { Standing, Lying, Hanging, Floating, Clinging };

/// A hiding spot that the place's author chose, possibly for one item.
struct Nook {
    Vec3 position;
    Rest rest;
    std::string item;
};

/// A rectangle of the picture, in pixels.
struct Area {
    float left = 0, top = 0, right = sceneWidth, bottom = sceneHeight;

    bool contains(float x, float y) const { return x >= left && x < right && y >= top && y < bottom; }
};

/// A place built in a mood, in world coordinates: everything that rendering and hiding need.
struct Model {
    Mood mood;
    Camera camera;
    Air air;
    Mesh solid, foliage, glowing, foreground;
    std::vector<Lamp> lamps;
    std::vector<Sprite> sprites;
    std::vector<Veil> veils;
    std::vector<Nook> nooks;
    std::vector<Area> clearAreas;
    /// Names of items that the scenery could be taken for.
    std::set<std::string> lookalikes;

    bool isIndoors(Vec3 point) const { return point.z < air.roomDepth; }
};

} // namespace art::scenes
