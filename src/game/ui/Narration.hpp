#pragma once

#include "game/Singleton.hpp"
#include "runtime/audio/Channel.hpp"

#include <optional>
#include <string>

namespace game::ui {

/// Plays the voice-overs of the selected art set, one at a time and never on the desktop. With the sound switched
/// off they run silently.
class Narration : public Singleton<Narration>, public runtime::core::Owner {
public:
    /// A narration has started and has neither ended nor been stopped; it may be paused.
    bool isPlaying = false;

    /// Without such a file nothing changes. Otherwise the narration that is playing goes on until it has loaded.
    void tryAndPlayIntro();
    void tryAndPlayLevel(int level);

    void pause();
    void resume();
    /// A narration that is still loading starts all the same.
    void stop();

private:
    friend Singleton;

    void init();
    void load(const std::string& fileName);
    void start(const runtime::audio::Sound& sound);
    void playFrom(int position);
    void applyVolume();

    runtime::audio::Sound sound_;
    runtime::core::Ref<runtime::audio::Channel> channel_;
    /// In milliseconds.
    std::optional<int> pausePosition_;
};

} // namespace game::ui
