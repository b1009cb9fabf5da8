/*
 * Starts sounds by name from the engine's assets and keeps the channels that must be reached
 * later. Effects are started and let go, while each loop has one channel, which a new start
 * replaces. The menu music is ruled by its volume alone: its channel starts silent, is faded in
 * and is set back to 0. `MUSIC_ON` is tested only in `playMenuMusic`, so other callers of
 * `playMenuSound` must test it themselves.
 */
#include "game/ui/SoundManager.hpp"

#include "game/Engine.hpp"
#include "runtime/assets/AssetManager.hpp"
#include "runtime/motion/Tween.hpp"

namespace game::ui {
namespace {

constexpr int musicPlays = 99999;
constexpr int ticTacPlays = 999;
constexpr int wheelRotationPlays = 30;
constexpr int winningLoopPlays = 2;
constexpr double fadeSeconds = 2;

SoundManager::ChannelRef play(const std::string& id, int plays, double volume) {
    return Engine::inst->assets->playSound(id, 0, plays, volume);
}

void stop(SoundManager::ChannelRef& channel) {
    if (channel)
        channel->stop();
    // Forgetting the channel makes a second stop do nothing.
    channel = nullptr;
}

} // namespace

void SoundManager::playMenuMusic(bool force) {
    if (menuMusic && !force)
        return;
    // This also ends a fade on the old channel, which would otherwise outlive its replacement.
    stopMenuSound();
    stop(menuMusic);
    // The channel is started even when music is off, so that `playMenuSound` has something to fade
    // in later.
    menuMusic = play("menuLoop", musicPlays, 0);
    if (MUSIC_ON)
        playMenuSound();
}

void SoundManager::playMenuSound() {
    if (!menuMusic)
        return;
    // The new fade starts from the present volume, so a repeated call makes no jump.
    stopTweensOf(menuMusic);
    // Screens stop every tween when they leave, which must not leave the music half faded.
    tweenTo(menuMusic, fadeSeconds)
        .value(menuMusic->volume(), menuMusicVolume, {menuMusic.get(), &runtime::audio::Channel::setVolume})
        .survivesStopAll();
}

void SoundManager::stopMenuSound() {
    if (!menuMusic)
        return;
    stopTweensOf(menuMusic);
    menuMusic->setVolume(0);
}

void SoundManager::playSFX(const std::string& id, double volume) {
    if (SOUND_ON)
        play(id, 0, volume);
}

void SoundManager::playTicTac(double volume) {
    startLoop(ticTac_, "tictac", ticTacPlays, volume);
}

void SoundManager::stopTicTac() {
    stop(ticTac_);
}

void SoundManager::playWheelRotation() {
    startLoop(wheelRotation_, "wheelRotation_sfx", wheelRotationPlays, 1);
}

void SoundManager::stopWheelRotationSFX() {
    stop(wheelRotation_);
}

void SoundManager::playWinningLoop() {
    startLoop(winningLoop_, "winning_loop", winningLoopPlays, highVolume);
}

void SoundManager::stopWinningLoop() {
    stop(winningLoop_);
}

void SoundManager::startLoop(ChannelRef& channel, const std::string& id, int plays, double volume) {
    if (!SOUND_ON)
        return;
    stop(channel); // once replaced, it could never be stopped
    channel = play(id, plays, volume);
}

} // namespace game::ui
