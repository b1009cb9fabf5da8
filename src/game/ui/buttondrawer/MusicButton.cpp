/*
 * Fills in the toggle's description for the music and passes each new state on to `Root`, followed
 * by a click.
 */
#include "game/ui/buttondrawer/MusicButton.hpp"

#include "game/Root.hpp"
#include "game/ui/Icons.hpp"
#include "game/ui/SoundManager.hpp"

namespace game::ui::buttondrawer {

namespace {

void onToggled(const std::string& /*id*/, bool isOn) {
    Root::inst->toggleMusic(isOn);
    SoundManager::getInstance()->playClick();
}

} // namespace

// The setting is read once, as the button is built; a later change made elsewhere does not turn
// this switch.
MusicButton::MusicButton(double width, double height)
    : IconToggle({.wid = width,
                  .hei = height,
                  .label = "Music",
                  .icon = icons::note,
                  .iconDown = icons::cross,
                  .handler = {Root::inst, onToggled},
                  .id = "music",
                  .isOn = SoundManager::getInstance()->MUSIC_ON}) {}

} // namespace game::ui::buttondrawer
