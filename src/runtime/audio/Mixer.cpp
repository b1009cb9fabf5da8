#include "runtime/audio/Mixer.hpp"

#include "runtime/audio/Samples.hpp"
#include "runtime/core/Diagnostics.hpp"

#include <SDL.h>

#include <algorithm>

namespace runtime::audio {
namespace {

constexpr int voiceCount = 32;
/// 46 ms. Half of it would wake the sound thread so often that an idle game took over 1 % of a core.
constexpr int bufferFrames = 2048;

/// A null driver lets SDL choose.
bool openAudio(const char* driver) {
    if (driver)
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
    const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (!started)
        return false;
    if (Mix_OpenAudioDevice(sampleRate, AUDIO_S16SYS, 2, bufferFrames, nullptr, 0) == 0)
        return true;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

} // namespace

Mixer::Mixer(Output output) {
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    audible_ = output == Output::Device && openAudio(nullptr);
    if (audible_) {
        Mix_AllocateChannels(voiceCount);
        return;
    }
    if (output == Output::Device)
        core::trace("Mixer | no sound device, playing silently");
    openAudio("dummy"); // decoding needs an open device
}

Mixer::~Mixer() {
    for (const auto& channel : channels_)
        channel->stop();
    channels_.clear();
    core::Object::collect(); // their sounds must go while the decoders are still there
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

core::Ref<Channel> Mixer::play(const Sound& sound, double start, int plays, double volume) {
    if (!sound)
        return nullptr;
    auto channel = core::make<Channel>(sound, start, plays, volume);
    const int voice = audible_ && !channel->streamed() ? Mix_GroupAvailable(-1) : -1;
    for (const auto& other : channels_) {
        if (channel->streamed() && other->streamed())
            other->stop();
        else if (voice >= 0 && other->voice_ == voice)
            other->audible_ = false; // the device finished it a moment before the clock did
    }
    if (audible_ && (channel->streamed() || voice >= 0))
        channel->output(voice);
    channels_.push_back(channel);
    started.emit(sound.name());
    return channel;
}

void Mixer::update() {
    // The device runs a buffer or two behind the clock, so a channel that has ended is kept until its voice is silent.
    const auto sounding = [](const Channel& channel) {
        return channel.audible_ && (channel.streamed() ? Mix_PlayingMusic() : Mix_Playing(channel.voice_)) != 0;
    };
    // NOLINTNEXTLINE(modernize-loop-convert): a listener may start more channels.
    for (std::size_t index = 0; index < channels_.size(); ++index) {
        Channel& channel = *channels_[index];
        if (channel.playing() && channel.reachedEnd() && !sounding(channel)) {
            channel.stop();
            channel.completed.emit();
        }
    }
    std::erase_if(channels_, [](const auto& channel) { return !channel->playing(); });
}

} // namespace runtime::audio
