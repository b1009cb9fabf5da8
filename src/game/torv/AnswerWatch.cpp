/*
 * Keeps one attempt open with a flag and a timer; `end` and `onTimeUp` both clear the flag, so
 * whichever comes first closes the attempt.
 */
#include "game/torv/AnswerWatch.hpp"

#include "game/utils/log.hpp"
#include "runtime/motion/Timers.hpp"

namespace game::torv {

void AnswerWatch::start(Callback<> onNoAnswer) {
    timer_.cancel();
    waiting_ = true;
    onNoAnswer_ = std::move(onNoAnswer);
    // The watch lives as long as the one it calls.
    timer_ = startTimeout(seconds_, {onNoAnswer_.lifetime(), [this] { onTimeUp(); }});
}

bool AnswerWatch::end() {
    timer_.cancel();
    onNoAnswer_ = nullptr;
    if (std::exchange(waiting_, false))
        return true;
    log("TorvWrapper | the late answer to a " + what_ + " that has already ended is dropped");
    return false;
}

void AnswerWatch::onTimeUp() {
    waiting_ = false;
    // The member is emptied before the call, so a callback that starts a new attempt keeps its new
    // handler.
    std::exchange(onNoAnswer_, nullptr)();
}

} // namespace game::torv
