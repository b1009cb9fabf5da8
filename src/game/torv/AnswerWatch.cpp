#include "game/torv/AnswerWatch.hpp"

#include "game/utils/log.hpp"
#include "runtime/motion/Timers.hpp"

namespace game::torv {

void AnswerWatch::start(Callback<> onNoAnswer) {
    timer_.cancel();
    waiting_ = true;
    timer_ = startTimeout(seconds_, std::move(onNoAnswer));
}

bool AnswerWatch::end() {
    timer_.cancel();
    if (std::exchange(waiting_, false))
        return true;
    log("TorvWrapper | the late answer to a " + what_ + " that has already ended is dropped");
    return false;
}

} // namespace game::torv
