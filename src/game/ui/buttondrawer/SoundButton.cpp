/*
 * Fills in the toggle's description for the sound effects and passes each new state on to `Root`.
 */
#include "game/ui/buttondrawer/SoundButton.hpp"

#include "game/Root.hpp"
#include "game/ui/Icons.hpp"
#include "game/ui/SoundManager.hpp"

namespace game::ui::buttondrawer {

namespace {

void onToggled(const std::string& /*id*/, bool isOn) {
    // Goes before the click, so that the new state has been handed over by the time the click is
    // requested.
    Root::inst->toggleSoundFX(isOn);
    SoundManager::getInstance()->playClick();
}

} // namespace

SoundButton::SoundButton(double width, double height)
    : IconToggle({.wid = width,
                  .hei = height,
                  .label = "Sound",
                  .icon = icons::speaker,
                  .iconDown = icons::mutedSpeaker,
                  .handler = {Root::inst, onToggled},
                  .id = "sfx",
                  .isOn = SoundManager::getInstance()->SOUND_ON}) {}

} // namespace game::ui::buttondrawer
