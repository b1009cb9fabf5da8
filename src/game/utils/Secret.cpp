/*
 * Collects taps as a string of L and R and acts once the whole string equals a code. The layer
 * listens to the stage from when it is added until it is removed. Each tap goes through
 * `onTouchBegan`, which drops letters that are too old, and then to `obey`.
 */
#include "game/utils/Secret.hpp"

#include "game/hub/NavigationEvents.hpp"
#include "game/ui/SoundManager.hpp"
#include "game/utils/LocalStorage.hpp"
#include "runtime/core/Clock.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/input/TouchEvent.hpp"

namespace game::utils {

Secret::Secret(Callback<> runDebug) : runDebug_(std::move(runDebug)), lastTap_(Clock::current().elapsed()) {
    const auto listen = [this] {
        listening_ = listenForTouches(stage(), TouchPhase::Began, {this, &Secret::onTouchBegan});
    };
    on(Event::addedToStage, {this, listen});
    on(Event::removedFromStage, {this, [this] { listening_.cancel(); }});
}

void Secret::onTouchBegan(const Touch& touch) {
    const double now = Clock::current().elapsed();
    // The exchange makes this tap the one that the next is measured from. Taps at 0, 0.3 and 0.9
    // seconds leave just the last letter, since its gap is 600 ms.
    if (std::lround((now - std::exchange(lastTap_, now)) * 1000) > maxTimeMs)
        code.clear();
    code += touch.position.x < stage()->stageWidth() / 2.0 ? 'L' : 'R';
    // Letters that match nothing stay, so after a wrong tap no code fits until a pause clears
    // them.
    if (obey(code))
        code.clear();
}

// No code may begin with another: the shorter one would match first and clear the taps.
bool Secret::obey(const std::string& taps) {
    if (taps == "RLRR") {
        dispatchEventWith(navigation::complete, true);
    } else if (taps == "RRRLRRRLRR") {
        LocalStorage::getInstance()->resetSavedData();
        ui::SoundManager::getInstance()->playGameOverWon();
    } else if (taps == "RLRLLR") {
        runDebug_();
    } else if (taps == "LRLLLR" || taps == "RRLRR") {
        cheat = true;
        ui::SoundManager::getInstance()->playGameOverWon();
    } else {
        return false;
    }
    return true;
}

} // namespace game::utils
