#include "game/ui/PowerUp.hpp"

#include "game/ui/PointsLabel.hpp"
#include "runtime/display/Image.hpp"
#include "runtime/motion/Tween.hpp"

namespace game::ui {
namespace {

PointsLabel& sharedLabel = perGame<PointsLabel>();

} // namespace

PowerUp::PowerUp(Sprite* container, int value, const Node* target, int itemSize) {
    const int size = static_cast<int>(itemSize / containerScale);
    const bool gain = value > 0;
    const std::string text = (gain ? "+" : "") + std::to_string(value);
    add<Image>(sharedLabel.texture(text, gain ? 0x00FF00 : 0xFF0000, size, containerScale))
        ->setSmoothing(Smoothing::Trilinear);

    const double yPos = std::trunc(target->y() - size);
    setPosition(std::trunc(target->x() - size), yPos - 0.7 * size);
    setTouchable(false);
    container->addChild(this);
    tweenTo(this, 3).y(yPos - 1.8 * size).alpha(0).ease(Ease::QuintOut).onComplete({this, [this] {
                                                                                        removeFromParent();
                                                                                    }});
}

} // namespace game::ui
