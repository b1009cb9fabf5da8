/*
 * Follows one finger from press to release and calls back only when an unclaimed touch ends inside
 * the picture's area.
 */
#include "game/ui/listenForPresses.hpp"

#include "game/ui/SoundManager.hpp"
#include "runtime/display/Sprite.hpp"
#include "runtime/input/TouchEvent.hpp"

namespace game::ui {

namespace {

Rect touchAreaOf(const Node& picture) {
    const auto* sprite = dynamic_cast<const Sprite*>(&picture);
    // A sprite states its own touch area; other nodes are measured by their bounds on the stage.
    return sprite ? sprite->touchArea() : picture.stageBounds();
}

} // namespace

void listenForPresses(Node* picture, Callback<> onPressed) {
    constexpr double pressedAlpha = 0.8;
    if (auto* sprite = dynamic_cast<Sprite*>(picture))
        sprite->setReachable(true);
    const auto follow = [picture, onPressed, finger = std::optional<int>()](TouchEvent& event) mutable {
        const Touch& touch = event.changed();
        // A second finger is ignored while the first is down.
        if (touch.phase == TouchPhase::Began && !finger) {
            finger = touch.id;
            picture->setAlpha(pressedAlpha);
        }
        // With no finger held, the empty optional equals no id, so a touch that began elsewhere
        // stops here too.
        if (finger != touch.id || !(touch.finished() || touch.claimed))
            return;

        finger.reset();
        picture->setAlpha(1);
        if (touch.phase == TouchPhase::Ended && !touch.claimed && touchAreaOf(*picture).contains(touch.position)) {
            SoundManager::getInstance()->playClick();
            onPressed();
        }
    };
    listenForTouches(picture, {picture, follow});
}

} // namespace game::ui
