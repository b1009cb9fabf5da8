/*
 * The fixture draws a small stage through a real renderer and compares chosen pixels with expected
 * colours. Tests build their scene from textures made by row() and images placed by addImage(),
 * then pass probes to shows(), which captures the stage anew at each call.
 */
#pragma once

#include "runtime/display/Image.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/host/Display.hpp"
#include "runtime/render/Renderer.hpp"

#include <fmt/core.h>
#include <gtest/gtest.h>

namespace runtime::render {

constexpr std::uint32_t black = 0x000000, white = 0xFFFFFF, red = 0xFF0000, green = 0x00FF00, blue = 0x0000FF;

/// A black stage of 100 by 100 whose pixels can be read back.
struct Drawing : testing::Test {
    struct Probe {
        int x;
        int y;
        std::uint32_t color;
    };

    // The nodes and their textures are let go here, while the window and the renderer still exist.
    ~Drawing() override {
        stage = nullptr;
        core::Object::collect();
    }

    /// A texture one pixel high, of premultiplied 0xAARRGGBB.
    static core::Ref<Texture> row(std::initializer_list<std::uint32_t> pixels) {
        core::Bitmap bitmap(pixels.size(), 1);
        std::uint8_t* channel = bitmap.at(0, 0);
        // The shifts write each pixel as red, green, blue and alpha, the byte order of the bitmap.
        for (const std::uint32_t argb : pixels)
            for (const int shift : {16, 8, 0, 24})
                *channel++ = argb >> shift;
        return core::make<Texture>(std::move(bitmap));
    }

    static core::Ref<display::Image> addImage(display::Sprite* parent, Texture* texture, const core::Rect& place) {
        const auto image = parent->add<display::Image>(texture);
        image->setSmoothing(Smoothing::None);
        image->setPosition(place.x, place.y);
        image->setSize(place.width, place.height);
        return image;
    }

    /// Draws the stage, and expects these colours, opaque, give or take a rounding.
    testing::AssertionResult shows(std::initializer_list<Probe> probes) {
        // Alpha is compared too, against 0xFF, so a hole in the picture fails even where its
        // colour is right. Each channel may be off by 2.
        const core::Bitmap shot = renderer.capture(*stage);
        for (const auto& [x, y, color] : probes)
            for (const int shift : {0, 8, 16, 24})
                if (std::abs(int(shot.argb(x, y) >> shift & 0xFF) - int((0xFF000000 | color) >> shift & 0xFF)) > 2)
                    return testing::AssertionFailure()
                           << fmt::format("({}, {}) is {:08X}, not {:06X}", x, y, shot.argb(x, y), color);
        return testing::AssertionSuccess();
    }

    // The window comes first because the renderer and the textures need its graphics context;
    // members are destroyed in the reverse order.
    host::Display window{host::Display::Hidden, 100, 100};
    Renderer renderer;
    core::Ref<display::Stage> stage = core::make<display::Stage>(100, 100);
};

} // namespace runtime::render
