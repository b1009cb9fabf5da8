/*
 * Times one playing of a sound by the clock and passes it to SDL_mixer only once `output` is
 * called. `playing_` governs the clock side and `audible_` the device side, and `stop` ends both.
 */
#include "runtime/audio/Channel.hpp"

#include "runtime/audio/Samples.hpp"
#include "runtime/core/Clock.hpp"

#include <algorithm>
#include <cmath>

namespace runtime::audio {
namespace {

double now() {
    return core::Clock::current().elapsed() * 1000;
}

} // namespace

Channel::Channel(Sound sound, double start, int plays, double volume)
    : sound_(std::move(sound)), start_(std::clamp(start, 0.0, sound_.length())), plays_(std::max(plays, 1)),
      startedAt_(now()) {
    setVolume(volume);
}

Channel::~Channel() {
    // Halts a voice that still plays this chunk, before `sound_` lets go of the samples that the
    // chunk points into.
    Mix_FreeChunk(remainder_);
}

double Channel::position() const {
    const double span = sound_.length() - start_;
    // With a sound of 1000 ms, a start of 400 and two plays, 700 ms of playing gives 400 + 100 =
    // 500, and the end comes at 1200. Testing for the end first also keeps an empty span out of
    // `fmod`.
    return reachedEnd() ? sound_.length() : start_ + std::fmod(played(), span);
}

void Channel::setVolume(double volume) {
    volume_ = std::clamp(volume, 0.0, 1.0);
    if (!audible_)
        return;
    const int level = static_cast<int>(std::lround(volume_ * MIX_MAX_VOLUME));
    if (streamed())
        Mix_VolumeMusic(level);
    else
        Mix_Volume(voice_, level);
}

void Channel::stop() {
    if (std::exchange(playing_, false))
        stoppedAt_ = now();
    // The device is halted just once, so a later call cannot silence another sound that has since
    // been given the same voice.
    if (!std::exchange(audible_, false))
        return;
    if (streamed())
        Mix_HaltMusic();
    else
        Mix_HaltChannel(voice_);
}

bool Channel::streamed() const {
    return sound_.samples_->stream != nullptr;
}

double Channel::played() const {
    return (playing_ ? now() : stoppedAt_) - startedAt_;
}

bool Channel::reachedEnd() const {
    return played() >= (sound_.length() - start_) * plays_;
}

void Channel::output(int voice) {
    voice_ = voice;
    audible_ = true;
    // Passes on the volume that was stored while the channel was inaudible, so `audible_` must be
    // set first.
    setVolume(volume_);
    if (streamed()) {
        Mix_FadeInMusicPos(sound_.samples_->stream.get(), plays_, 0, start_ / 1000);
        return;
    }
    const Mix_Chunk& whole = *sound_.samples_->decoded;
    // The cast drops part frames before the multiplication, so the offset stays a multiple of 4:
    // 500 ms gives 22050 frames or 88200 bytes.
    const auto skipped = std::min(whole.alen, static_cast<Uint32>(start_ * sampleRate / 1000) * bytesPerFrame);
    remainder_ = Mix_QuickLoad_RAW(whole.abuf + skipped, whole.alen - skipped);
    // This count is of repeats after the first playing, unlike the one for music.
    Mix_PlayChannel(voice_, remainder_, plays_ - 1);
}

} // namespace runtime::audio
