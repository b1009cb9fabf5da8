/*
 * Shows a named texture as a button and, when triggered, plays the click and hands the stored
 * address to the host system.
 */
#include "game/ui/buttondrawer/LinkButton.hpp"

#include "game/Engine.hpp"
#include "game/ui/SoundManager.hpp"
#include "runtime/assets/AssetManager.hpp"
#include "runtime/host/System.hpp"

namespace game::ui::buttondrawer {

LinkButton::LinkButton(const std::string& textureName, std::string url, double width, double height)
    : SimpleButton(Engine::inst->assets->getTexture(textureName)), _url(std::move(url)) {
    // Sets both sides outright, so the picture keeps its proportions only if the caller's numbers
    // do.
    setSize(width, height);
    on(Event::triggered, {this, &LinkButton::onTriggered});
}

void LinkButton::onTriggered() {
    SoundManager::getInstance()->playClick();
    runtime::host::System::current().openUrl(_url);
}

} // namespace game::ui::buttondrawer
