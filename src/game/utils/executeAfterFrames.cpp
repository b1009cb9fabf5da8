/*
 * Counts frames down in a listener on the native frame signal, which cancels itself just before it
 * calls back.
 */
#include "game/utils/executeAfterFrames.hpp"

#include "runtime/core/Lifecycle.hpp"

namespace game {

void executeAfterFrames(Callback<> callback, int numTimes) {
    // Shared, because the listener needs its own handle to cancel, and that handle exists only
    // once `connect` has returned.
    const auto listening = std::make_shared<Handle>();
    const auto countFrame = [callback, listening, framesLeft = numTimes]() mutable {
        if (framesLeft-- > 0)
            return;
        listening->cancel();
        callback();
    };
    *listening = Lifecycle::current().nativeFrame.connect({callback.lifetime(), countFrame});
}

} // namespace game
