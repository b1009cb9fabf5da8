/*
 * Defines the scene's measures, its sprites' starting state and its atlas, so that different loops
 * can draw the same thing. Both functions compute their result from constants alone and give equal
 * data at every call.
 */
#pragma once

#include "runtime/core/Bitmap.hpp"

#include <vector>

/// Ten thousand small tinted sprites from one atlas, which drift, spin and bounce off the edges.
namespace bench::sprites {

constexpr int stageWidth = 480;
constexpr int stageHeight = 800;
constexpr int spriteCount = 10000;
constexpr float spriteSize = 4;
constexpr int atlasSize = 256;
constexpr int cellSize = 32;
constexpr int atlasColumns = atlasSize / cellSize;

struct Mover {
    float x, y, speedX, speedY, degrees, spin;
    std::uint8_t red, green, blue;
    int cell;
};

inline std::vector<Mover> makeMovers() {
    std::uint64_t seed = 1;
    // The product stays far below 64 bits, and the seed never becomes 0, which would repeat for
    // ever, because the modulus is prime.
    const auto next = [&] { return static_cast<float>((seed = seed * 16807 % 2147483647) / 2147483647.0); };
    const auto tint = [&] { return static_cast<std::uint8_t>(64 + next() * 191); };
    std::vector<Mover> movers;
    movers.reserve(spriteCount);
    // Braces evaluate their items from left to right, so reordering them changes the scene.
    for (int index = 0; index < spriteCount; ++index)
        movers.push_back({next() * stageWidth, next() * stageHeight, next() * 2 - 1, next() * 2 - 1, next() * 360,
                          next() * 6 - 3, tint(), tint(), tint(), index % (atlasColumns * atlasColumns)});
    return movers;
}

inline runtime::core::Bitmap makeAtlas(bool premultiplied) {
    constexpr int alpha = 204;
    runtime::core::Bitmap atlas(atlasSize, atlasSize);
    for (int y = 0; y < atlasSize; ++y) {
        for (int x = 0; x < atlasSize; ++x) {
            std::uint8_t* channel = atlas.at(x, y);
            // Premultiplying turns level 100 into 100 * 204 / 255 = 80. After three levels the
            // pointer stands at alpha.
            for (const int level : {x, y, 255})
                *channel++ = premultiplied ? level * alpha / 255 : level;
            *channel = alpha;
        }
    }
    return atlas;
}

} // namespace bench::sprites
