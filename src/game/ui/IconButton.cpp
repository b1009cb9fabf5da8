#include "game/ui/IconButton.hpp"

#include "game/Config.hpp"
#include "game/Engine.hpp"
#include "game/ui/SoundManager.hpp"
#include "game/utils/DrawUtils.hpp"
#include "game/utils/DrawnTextures.hpp"
#include "game/utils/Garbage.hpp"
#include "runtime/controls/SimpleButton.hpp"
#include "runtime/core/Bitmap.hpp"
#include "runtime/display/Quad.hpp"
#include "runtime/text/Canvas.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace game::ui {

namespace {

constexpr Color outlineColor = 0x000000;
constexpr double outlineStrength = 10;

using runtime::core::Bitmap;

/// The blanks beside the glyph make room for the outline, and give the button the size that layouts count with.
Bitmap drawGlyph(const std::string& glyph, double fontsize, Color color, Point shift) {
    using namespace runtime::text;
    const Layout layout = layOut({" " + glyph + " ", utils::DrawUtils::iconFormat(fontsize, color)},
                                 {.autoSize = AutoSize::BothDirections});
    const double outlineSize = std::trunc(3 * Engine::SCALE);
    Canvas canvas(static_cast<int>(layout.width), static_cast<int>(layout.height + outlineSize));
    canvas.drawText(layout, shift, Glow{.color = outlineColor, .blur = outlineSize, .strength = outlineStrength});
    return canvas.bitmap();
}

/// The smallest rectangle that holds every pixel of either picture that is not wholly clear. The two are alike in size.
Rect shownPart(const Bitmap& one, const Bitmap& other) {
    int left = one.width;
    int top = one.height;
    int right = 0;
    int bottom = 0;
    for (int y = 0; y < one.height; ++y)
        for (int x = 0; x < one.width; ++x)
            if (one.at(x, y)[3] != 0 || other.at(x, y)[3] != 0) {
                left = std::min(left, x);
                top = std::min(top, y);
                right = std::max(right, x + 1);
                bottom = std::max(bottom, y + 1);
            }
    return right > left ? Rect(left, top, right - left, bottom - top) : Rect(0, 0, one.width, one.height);
}

Ref<Texture> cut(const Bitmap& picture, const Rect& part) {
    Bitmap piece(static_cast<int>(part.width), static_cast<int>(part.height));
    for (int y = 0; y < piece.height; ++y)
        std::copy_n(picture.at(static_cast<int>(part.x), static_cast<int>(part.y) + y), 4 * piece.width,
                    piece.at(0, y));
    return make<Texture>(std::move(piece));
}

/// A button's pictures, cut to what shows of them, and the room that they lie in.
struct Look {
    Ref<Texture> up;
    Ref<Texture> down;
    Rect part;
    Point room;
};

const Look& lookOf(const std::string& label, double fontsize) {
    const Config* config = Config::getInstance();
    const auto draw = [&] {
        const double shadowOffsetX = std::trunc(1 * Engine::SCALE);
        const double shadowOffsetY = std::trunc(2 * Engine::SCALE);
        const Bitmap up = drawGlyph(label, fontsize, config->fontColor, {});
        const Bitmap down = drawGlyph(label, fontsize, config->fontColor_dark, {shadowOffsetX, shadowOffsetY});
        // The button is only what shows, so that it neither runs past an edge nor lies over a neighbour in its blanks.
        // A finger has the touch area of the button kit.
        const Rect part = shownPart(up, down);
        return Look{cut(up, part), cut(down, part), part, Point(up.width, up.height)};
    };
    return utils::drawnOnce<Look>(
        fmt::format("{} {} {} {} {}", label, fontsize, config->fontColor, config->fontColor_dark, Engine::SCALE), draw);
}

} // namespace

IconButton::IconButton(double fontsize, const std::string& label, Callback<> onSelected, bool add2GC)
    : onSelected_(std::move(onSelected)) {
    const Look& look = lookOf(label, fontsize);
    if (add2GC)
        utils::Garbage::add(look.up.get(), look.down.get());

    const auto room = add<Quad>(look.room.x, look.room.y);
    room->setVisible(false);
    button_ = add<runtime::controls::SimpleButton>(look.up, look.down);
    button_->setPosition(look.part.x, look.part.y);
    button_->on(Event::triggered, {this, &IconButton::onTriggered});
}

void IconButton::destroy() {
    button_->setUpState(nullptr);
    button_->setDownState(nullptr);
}

void IconButton::onTriggered() {
    if (!enabled)
        return;
    SoundManager::getInstance()->playClick();
    onSelected_();
}

} // namespace game::ui
