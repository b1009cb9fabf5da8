#pragma once

#include "game/Singleton.hpp"
#include "runtime/audio/Channel.hpp"

#include <string>

namespace game::ui {

/// Plays the effects, the three long loops and the menu music. A name that the shared assets lack plays nothing.
class SoundManager : public Singleton<SoundManager>, public runtime::core::Owner {
public:
    using ChannelRef = runtime::core::Ref<runtime::audio::Channel>;

    static constexpr double highVolume = 0.7;
    static constexpr double mediumVolume = 0.5;
    static constexpr double lowVolume = 0.3;
    static constexpr double menuMusicVolume = 0.4;

    /// Effects and loops may start; what is already playing goes on.
    bool SOUND_ON = true;
    bool MUSIC_ON = true;
    /// Once started, the music never stops: it is only faded in or silenced.
    ChannelRef menuMusic;

    /// Starts the music unless it runs; with `force`, starts the tune that was loaded last in its place.
    void playMenuMusic(bool force = false);
    /// Fades the music in.
    void playMenuSound();
    /// Silences the music at once.
    void stopMenuSound();

    void playSFX(const std::string& id, double volume = 1);
    void playClick() { playSFX("click", mediumVolume); }
    void playGameOverFail() { playSFX("gameOverFail", mediumVolume); }
    void playGameOverWon() { playSFX("gameOverWon", mediumVolume); }
    void playPickupSFX() { playSFX("pickup", lowVolume); }
    void playPickupWrongSFX() { playSFX("pickupWrong", lowVolume); }
    void playBlink() { playSFX("blink", lowVolume); }

    void playTicTac(double volume = 1);
    void stopTicTac();
    void playWheelRotation();
    void stopWheelRotationSFX();
    void playWinningLoop();
    void stopWinningLoop();

private:
    void startLoop(ChannelRef& channel, const std::string& id, int plays, double volume);

    ChannelRef ticTac_;
    ChannelRef wheelRotation_;
    ChannelRef winningLoop_;
};

} // namespace game::ui
