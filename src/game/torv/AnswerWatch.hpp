#pragma once

#include "game/Prelude.hpp"
#include "runtime/core/Handle.hpp"

#include <string>

namespace game::torv {

/// Waits for the answer to one request of the partner service at a time. The service gives up on a request after its
/// own time-out and says so; an attempt that has heard nothing a while after that has failed, and the answer that
/// comes after all is dropped. The service tags no answer, so a new attempt takes whatever answer comes next.
///
/// Who ends an attempt: each answer to it calls `end` and acts only when that is true; when the time runs out first,
/// the watch ends the attempt itself and then calls `onNoAnswer`, which must not call `end` again.
class AnswerWatch {
public:
    /// `what` names the request in the log.
    AnswerWatch(std::string what, double seconds) : what_(std::move(what)), seconds_(seconds) {}

    /// Opens an attempt, in place of any that is still open.
    void start(Callback<> onNoAnswer);
    /// Ends the attempt. False, and logged, when it had ended already: the answer comes too late.
    bool end();
    bool waiting() const { return waiting_; }

private:
    void onTimeUp();

    std::string what_;
    double seconds_;
    bool waiting_ = false;
    Callback<> onNoAnswer_;
    Handle timer_;
};

} // namespace game::torv
