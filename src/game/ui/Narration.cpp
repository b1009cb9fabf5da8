/*
 * Finds a voice-over file for the intro or a level, loads it and plays it on one channel. `load`
 * hands the sound to `start`, which stops the previous narration before playing the new one.
 * `pausePosition_` holds a value just while a narration waits to be resumed, and `isPlaying` stays
 * true through a pause. Switching the sound off sets the volume to 0, so the story keeps running
 * and can be heard again midway.
 */
#include "game/ui/Narration.hpp"

#include "game/Engine.hpp"
#include "game/Root.hpp"
#include "game/bundles/BundlesManager.hpp"
#include "game/ui/SoundManager.hpp"
#include "runtime/audio/Mixer.hpp"
#include "runtime/core/Folders.hpp"
#include "runtime/core/Lifecycle.hpp"

namespace game::ui {
namespace {

double narrationVolume() {
    return SoundManager::getInstance()->SOUND_ON ? 1 : 0;
}

/// A downloaded art set has other stories, so it brings its own narration.
std::filesystem::path narrationsFolder() {
    const bool isShipped = bundles::BundlesManager::getInstance()->selectedBundle->isDefault;
    return (isShipped ? Folders::current().application : Engine::inst->gameFolder) / "narrations";
}

} // namespace

void Narration::init() {
    Root::inst->on(Root::MUTE_STATE_CHANGED, {this, &Narration::applyVolume});
}

void Narration::tryAndPlayIntro() {
    load("synopsis.mp3");
}

void Narration::tryAndPlayLevel(int level) {
    load("Scene" + std::to_string(level) + ".mp3");
}

void Narration::pause() {
    // A second pause ends here and leaves the stored position alone.
    if (!channel_ || !channel_->playing())
        return;
    pausePosition_ = static_cast<int>(channel_->position());
    channel_->stop();
}

void Narration::resume() {
    // Tests whether a position is stored, not its value, so a narration waiting at 0 is resumed
    // too.
    if (pausePosition_)
        playFrom(*pausePosition_);
}

void Narration::stop() {
    if (channel_)
        channel_->stop();
    isPlaying = false;
    pausePosition_.reset();
}

void Narration::load(const std::string& fileName) {
    const std::filesystem::path file = narrationsFolder() / fileName;
    // With the error code, `exists` does not throw; a check that fails counts as a missing file.
    if (std::error_code ignored; Engine::onDesktop || !std::filesystem::exists(file, ignored))
        return;
    // False while loading, even if the old narration is still heard. `start` sets the flag again
    // whether or not the load succeeds.
    isPlaying = false;
    runtime::audio::Sound::load(file, {this, &Narration::start});
}

void Narration::start(const runtime::audio::Sound& sound) {
    if (!sound) {
        // The load failed, so the old narration carries on: the flag is worked out again from
        // whether it is paused or playing.
        isPlaying = pausePosition_ || (channel_ && channel_->playing());
        return;
    }
    // Has to come before the new state is set, because `stop` clears both the flag and the pause
    // position.
    stop();
    sound_ = sound;
    isPlaying = true;
    // Loading may end while the app is in the background. Storing 0 makes the narration count as
    // paused at its beginning, and `resume` then starts it.
    if (Lifecycle::current().suspended())
        pausePosition_ = 0;
    else
        playFrom(0);
}

void Narration::playFrom(int position) {
    // Forgetting the position makes a second `resume` do nothing instead of starting the sound
    // twice.
    pausePosition_.reset();
    channel_ = runtime::audio::Mixer::current().play(sound_, position, 1, narrationVolume());
    // Reaching the end clears the state in the same way as an explicit stop.
    channel_->completed.connect({this, &Narration::stop});
}

void Narration::applyVolume() {
    if (channel_)
        channel_->setVolume(narrationVolume());
}

} // namespace game::ui
