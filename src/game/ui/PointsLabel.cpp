/*
 * Draws a short text with a glow into a bitmap and keeps the result as a texture for the next
 * call.
 */
#include "game/ui/PointsLabel.hpp"

#include "game/Engine.hpp"
#include "game/utils/DrawUtils.hpp"
#include "runtime/text/Canvas.hpp"

namespace game::ui {
namespace {

constexpr double fontShare = 0.7;
/// In screen pixels.
constexpr double outlineBlur = 4;

} // namespace

Texture* PointsLabel::texture(const std::string& text, std::uint32_t color, int hei, double containerScale) {
    // Text and height alone decide on reuse; a different colour or container scale does not cause
    // a redraw.
    if (tex && tex->name() == text && hei_ == hei)
        return tex;

    TextFormat format = utils::DrawUtils::titleFormat(hei * fontShare);
    format.color = color;
    format.bold = true;
    Canvas canvas(2 * hei, hei);
    // Dividing the blur by the scale keeps the outline equally thick on the screen: at a scale of
    // 2 it is 2 units, or 4 pixels.
    canvas.drawText(text, format, Rect(0, 0, 2 * hei, hei),
                    Glow{.color = 0xFFFFFF, .blur = outlineBlur / containerScale, .strength = 10});
    tex = make<Texture>(canvas.bitmap(), 1, true);
    tex->setName(text);
    hei_ = hei;
    return tex;
}

} // namespace game::ui
