#pragma once

#include "art/scenes/core/Image.hpp"
#include "art/scenes/stage/Camera.hpp"

namespace art::scenes {

/// Lays soft shapes over the picture at a depth.
struct Airbrush {
    Image& light;
    const Grid<float>& depth;

    /// The depth at a scene pixel.
    float depthAt(Vec3 pixel) const {
        const float scale = float(depth.width) / sceneWidth;
        return depth(int(pixel.x * scale), int(pixel.y * scale));
    }

    /// Calls `change(pixel, colour)` for the whole picture, with the scene pixel and its depth.
    void wash(auto change) const {
        const float scale = float(sceneWidth) / float(light.width);
        light.each([&](int x, int y, Pixel& pixel) { change(Vec3{x * scale, y * scale, depth(x, y)}, pixel.colour); });
    }

    /// `shape` gets positions from -1 to 1, y up, within `radii` pixels of `centre` (a pixel and a depth). A shape
    /// with no alpha adds light.
    void spray(Vec3 centre, Vec3 radii, auto shape, float softness = 0.02F) const {
        const float scale = float(light.width) / sceneWidth;
        const Vec3 middle = centre * scale, reach = radii * scale;
        const int left = std::max(0, int(middle.x - reach.x)),
                  right = std::min(light.width - 1, int(middle.x + reach.x));
        const int top = std::max(0, int(middle.y - reach.y)),
                  bottom = std::min(light.height - 1, int(middle.y + reach.y));
        for (int y = top; y <= bottom; ++y)
            for (int x = left; x <= right; ++x)
                if (const float shown = ramp(-softness, softness, depth(x, y) - centre.z); shown > 0) {
                    const Vec3 at{(x + 0.5F - middle.x) / reach.x, (middle.y - y - 0.5F) / reach.y, 0};
                    light(x, y) = over(shape(at) * shown, light(x, y));
                }
    }

    void spark(Vec3 centre, float radius, Vec3 colour) const {
        spray(centre, radius * 5, [&](Vec3 at) {
            return Pixel{colour *
                         (saturate(1 - dot(at, at)) / square(1 + dot(at, at) * 40) + 0.04F * ramp(1, 0, length(at)))};
        });
    }

    /// An ellipse turned by an angle; a `slimness` of 1 is a disc.
    void fleck(Vec3 centre, float radius, float slimness, float angle, Pixel paint) const {
        const Vec3 axis{std::sin(angle), std::cos(angle), 0}, across{axis.y, -axis.x, 0};
        spray(centre, radius,
              [&](Vec3 at) { return paint * ramp(1, 0.55F, std::hypot(dot(at, axis), dot(at, across) * slimness)); });
    }
};

} // namespace art::scenes
