#pragma once

#include "runtime/audio/Mixer.hpp"

#include <functional>
#include <memory>
#include <string_view>

namespace runtime::host {

struct Options;

/// Every service of a running application, and its frame. A host gives it time and input, and draws its stage. It
/// must be destroyed before the renderer that drew it.
class Application {
public:
    /// What differs between a window and a test.
    struct Surroundings {
        std::uint64_t seed = 0;
        /// Milliseconds since 1970.
        std::int64_t date = 0;
        audio::Mixer::Output sound = audio::Mixer::Output::None;
        std::function<void(std::string_view)> onTrace;
    };

    /// Throws `core::FatalError`.
    Application(const Options& options, const Surroundings& surroundings);
    ~Application();

    /// Moves the clock, delivers what has arrived and, unless the application is suspended, runs a frame.
    void advance(double seconds);

    /// Suspending cancels the touches that are down and writes the changes that wait in memory. Hosts suspend before
    /// they end.
    void setSuspended(bool suspended);

private:
    struct Services;

    void runFrame(double seconds);

    std::unique_ptr<Services> services_;
};

} // namespace runtime::host
