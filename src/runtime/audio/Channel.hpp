#pragma once

#include "runtime/audio/Sound.hpp"
#include "runtime/core/Object.hpp"
#include "runtime/core/Signal.hpp"

struct Mix_Chunk;

namespace runtime::audio {

/// One playing of a sound, from `Mixer::play`. It plays on when the last reference to it is dropped. Its position and
/// its end follow the clock, so they are the same with and without a sound device.
class Channel : public core::Object {
public:
    Channel(Sound sound, double start, int plays, double volume);
    ~Channel() override;

    /// The sound has played to its end; not raised by `stop`.
    core::Signal<> completed;

    const std::string& soundName() const { return sound_.name(); }
    bool playing() const { return playing_; }
    /// Milliseconds into the sound.
    double position() const;

    double volume() const { return volume_; }
    /// From 0 to 1; anything above counts as 1.
    void setVolume(double volume);

    void stop();

private:
    friend class Mixer;

    bool streamed() const;
    double played() const;
    bool reachedEnd() const;
    /// Sends the sound to the device, on the mixer's voice of that number unless it is streamed.
    void output(int voice);

    Sound sound_;
    double start_;
    int plays_;
    double volume_ = 1;
    double startedAt_;
    double stoppedAt_ = 0;
    bool playing_ = true;
    bool audible_ = false;
    int voice_ = -1;
    Mix_Chunk* remainder_ = nullptr;
};

} // namespace runtime::audio
