#pragma once

#include "art/scenes/render/Brushwork.hpp"
#include "art/scenes/render/Lighting.hpp"

namespace art::scenes {

struct Quality {
    /// Rays across one scene pixel.
    float sampling;
    /// The width of the result in pixels.
    int width = sceneWidth;
};

constexpr Quality finalQuality{1.5F};

/// The size of the dabs that a scene and its items are painted in, in scene pixels.
constexpr float brushRadius = 2.3F;
/// What the outline of every prop and item is darkened by.
constexpr Vec3 ink{0.42, 0.33, 0.36};
constexpr Quality draftQuality{0.6F};

/// A place without its items, in display colours.
struct Painting {
    Image background;
    Image foreground;
    /// The depth of every ray, at the sampling resolution.
    Grid<float> depth;
    Grade grade;

    /// The depth at a scene pixel.
    float depthAt(float x, float y) const {
        const float scale = float(depth.width) / sceneWidth;
        return depth(int(x * scale), int(y * scale));
    }

    /// The background with the foreground over it.
    Image flattened() const;
    /// Nearness at half the scene's size, smooth enough to displace the picture by, with its median at mid-grey.
    Image depthMap() const;
};

Painting paint(const Lighting& lighting, Quality quality);

} // namespace art::scenes
