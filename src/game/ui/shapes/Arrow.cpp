/*
 * Draws an upward arrow as a polygon in the given colour and shows it as an image.
 */
#include "game/ui/shapes/Arrow.hpp"

#include "runtime/text/Canvas.hpp"

namespace game::ui::shapes {
namespace {

constexpr Point outline[] = {{131.5, 210.5}, {64.5, 210.5}, {64.5, 95},  {5.6, 95},  {4.7, 94.1},
                             {98, 0.75},     {191.3, 94.1}, {190.4, 95}, {131.5, 95}};

Ref<Texture> drawArrow(Color color) {
    Canvas canvas(196, 211);
    canvas.fillPolygon(outline, {color});
    return make<Texture>(canvas.bitmap(), 1, true);
}

} // namespace

Arrow::Arrow(Color color) : Image(drawArrow(color)) {
    setSmoothing(Smoothing::Trilinear);
}

} // namespace game::ui::shapes
