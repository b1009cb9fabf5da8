#include "game/ui/PowerUp.hpp"

#include "game/ScreenFit.hpp"
#include "game/ui/PointsLabel.hpp"
#include "runtime/display/Image.hpp"
#include "runtime/motion/Tween.hpp"

namespace game::ui {
namespace {

PointsLabel& sharedLabel = perGame<PointsLabel>();
/// How far above the item the label ends, in its heights.
constexpr double rise = 1.8;

} // namespace

PowerUp::PowerUp(Sprite* container, int value, const Node* target, int itemSize) {
    const int size = static_cast<int>(itemSize / containerScale);
    const bool gain = value > 0;
    const std::string text = (gain ? "+" : "") + std::to_string(value);
    add<Image>(sharedLabel.texture(text, gain ? 0x00FF00 : 0xFF0000, size, containerScale))
        ->setSmoothing(Smoothing::Trilinear);

    // It rises from above the item, and stays on the screen however near an edge the item lies.
    const Rect room = ScreenFit::safeRoom();
    const Point topLeft = container->globalToLocal({room.x, room.y});
    const Point bottomRight = container->globalToLocal({room.right(), room.bottom()});
    const double highest = std::trunc(target->y() - size) - rise * size;
    const double lowered = std::max(0.0, std::ceil(topLeft.y) - highest);
    const double yPos = std::trunc(target->y() - size) + lowered;
    const double x = std::trunc(target->x() - size);
    setPosition(std::max(std::ceil(topLeft.x), std::min(x, std::trunc(bottomRight.x) - 2.0 * size)), yPos - 0.7 * size);
    setTouchable(false);
    container->addChild(this);
    tweenTo(this, 3).y(yPos - rise * size).alpha(0).ease(Ease::QuintOut).onComplete({this, [this] {
                                                                                         removeFromParent();
                                                                                     }});
}

} // namespace game::ui
