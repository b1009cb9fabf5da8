#pragma once

#include "runtime/audio/Channel.hpp"
#include "runtime/core/Service.hpp"

#include <vector>

namespace runtime::audio {

/// Plays sounds. Without a sound device everything behaves the same, in silence.
class Mixer : public core::Service<Mixer> {
public:
    enum class Output { Device, None };

    explicit Mixer(Output output);
    ~Mixer();

    /// Carries the name of each sound that starts.
    core::Signal<const std::string&> started;

    /// Plays from `start` milliseconds, `plays` times in all (0 counts as 1). An empty sound gives no channel.
    core::Ref<Channel> play(const Sound& sound, double start = 0, int plays = 0, double volume = 1);

    const std::vector<core::Ref<Channel>>& channels() const { return channels_; }

    /// Ends the channels whose time is up. The host calls it every frame.
    void update();

private:
    bool audible_ = false;
    std::vector<core::Ref<Channel>> channels_;
};

} // namespace runtime::audio
