/*
 * Builds the lettering for the board: italic text with a dark outline and a coloured shadow, which
 * lets touches through to what lies below.
 */
#include "game/minigames/match3/Caption.hpp"

#include "game/Config.hpp"
#include "runtime/display/DropShadowFilter.hpp"

namespace game::minigames::match3 {
namespace {

constexpr double shadowAngle = 0.7;
constexpr Color shadowColor = 0x03948C;
/// Sets the letters off from the gems.
constexpr Glow outline{.color = 0x012B29, .blur = 7, .strength = 6};

} // namespace

Ref<TextField> makeCaption(const std::string& text, const CaptionStyle& style, Point box) {
    const TextFormat format{
        .font = Config::inst->freeHandItalicFont, .size = style.size, .color = style.color, .italic = true};
    // A box of zero size lets the field grow with its text; any other box keeps its size, whatever
    // text is set later.
    const auto caption =
        make<TextField>(box.x, box.y, text, format, box == Point{} ? AutoSize::BothDirections : AutoSize::None);
    caption->setGlow(outline);
    caption->setFilter(make<DropShadowFilter>(style.shadowDistance, shadowAngle, shadowColor, 1, style.shadowBlur));
    caption->setTouchable(false);
    caption->alignPivot();
    return caption;
}

} // namespace game::minigames::match3
