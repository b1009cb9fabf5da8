/*
 * Builds the row in the constructor, each star inside a holder that its own tween scales up, with
 * starts at 1, 1.2 and 1.4 seconds.
 */
#include "game/ui/ThreeStarsRatingGFX.hpp"

#include "game/Root.hpp"
#include "runtime/assets/AssetManager.hpp"
#include "runtime/display/Image.hpp"
#include "runtime/motion/Tween.hpp"

namespace game::ui {
namespace {

constexpr std::array filledStars = {"star_0", "star_1", "star_2"};
constexpr double firstDelay = 1;
constexpr double delayBetween = 0.2;

} // namespace

ThreeStarsRatingGFX::ThreeStarsRatingGFX(int wid, int hei, int numStars) {
    const int margin = static_cast<int>(0.05 * hei);
    for (int index = 0; index < std::ssize(filledStars); ++index) {
        const auto holder = add<Sprite>();
        const auto star =
            holder->add<Image>(Root::assets->getTexture(index < numStars ? filledStars[index] : "star_empty"));
        star->scaleToHeight(hei);
        const int side = static_cast<int>(star->width());
        const int half = side / 2;
        // The holder's origin becomes the star's centre, so the star grows from its middle.
        star->setPosition(-half, -half);

        // With a width of 400 and square stars of 100, the margin is 5 and this gives 70. The
        // centres then lie at 70, 200 and 330, even about the middle.
        const int first = static_cast<int>((wid - 3 * side - 2 * margin + half) / 2.0);
        holder->setPosition(first + index * (side + margin + half / 2), half);
        // Without this the small star would show during the delay.
        holder->setAlpha(0);
        holder->setScale(0.2);
        tweenTo(holder, 0.5)
            .delay(firstDelay + index * delayBetween)
            .scale(1)
            .ease(Ease::BackOut)
            .onStart({this, [holder = holder.get()] { holder->setAlpha(1); }});
    }
}

} // namespace game::ui
