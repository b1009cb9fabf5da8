/*
 * Draws the two looks of a switch and exchanges them at each trigger. The up state holds the
 * current look and the down state the opposite one, whichever the switch starts with. Finished
 * textures are kept in a cache per game, so toggles with the same look share one.
 */
#include "game/ui/buttondrawer/IconToggle.hpp"

#include "game/Config.hpp"
#include "game/PerGame.hpp"
#include "game/utils/DrawUtils.hpp"
#include "runtime/text/Canvas.hpp"

#include <map>
#include <tuple>

namespace game::ui::buttondrawer {

namespace {

using utils::DrawUtils;

Ref<Texture> drawState(const IconToggle::Description& description, bool on) {
    const Config* config = Config::getInstance();
    const Color color = on ? config->fontColor : config->fontColor_dark;
    // A glyph with its rim costs milliseconds to draw, so each look is drawn once a game.
    using Look = std::tuple<std::string, std::string, double, double, Color>;
    static auto& drawn = perGame<std::map<Look, Ref<Texture>>>();
    // A new look gets an empty entry here, and the reference lets the last line fill it in place.
    // The colour in the key keeps the two states apart where they share a glyph but not a colour.
    Ref<Texture>& texture = drawn[{on ? description.icon : description.iconDown, description.label, description.wid,
                                   description.hei, color}];
    if (texture)
        return texture;

    // At a height of 100 the glyph takes the top 46 pixels, and the label, at size 31, the 54
    // below.
    const double glyphSize = std::trunc(description.hei * 0.46);
    TextFormat glyphFormat = DrawUtils::iconFormat(glyphSize, color);
    glyphFormat.vAlign = VAlign::Top;
    TextFormat labelFormat = DrawUtils::titleFormat(std::trunc(description.hei * 0.31));
    labelFormat.color = color;
    labelFormat.bold = true;

    // The tray lets the picture through, so a dark rim keeps the switch readable on a bright one.
    const Glow rim{.alpha = 0.85, .blur = description.hei * 0.06, .strength = 4};
    runtime::text::Canvas canvas(static_cast<int>(description.wid), static_cast<int>(description.hei));
    canvas.drawText(on ? description.icon : description.iconDown, glyphFormat, {0, 0, description.wid, glyphSize}, rim);
    canvas.drawText(description.label, labelFormat, {0, glyphSize, description.wid, description.hei - glyphSize}, rim);
    return texture = make<Texture>(canvas.bitmap());
}

} // namespace

IconToggle::IconToggle(const Description& description)
    : SimpleButton(drawState(description, description.isOn), drawState(description, !description.isOn)),
      onSelected_(description.handler), id_(description.id), isOn_(description.isOn) {
    on(Event::triggered, {this, &IconToggle::toggle});
}

void IconToggle::toggle() {
    isOn_ = !isOn_;
    // Held here because the next line overwrites the up state.
    const Ref<Texture> previous = upState();
    setUpState(downState());
    setDownState(previous);
    // Comes last, so that a handler that asks for `isOn` or the textures finds the new state.
    onSelected_(id_, isOn_);
}

} // namespace game::ui::buttondrawer
