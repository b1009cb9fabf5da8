/*
 * Shows the coin balance on a plate, reports taps through the callback, and follows the balance:
 * the stage's coin event leads to `update`, which stops a running count-up and reads the amount
 * afresh from `Root`. Plate and counter are sized by the same `Engine::SCALE`, so the counter
 * keeps its place on the plate.
 */
#include "game/ui/TokensButton.hpp"

#include "game/Engine.hpp"
#include "game/Root.hpp"
#include "game/ui/CoinCounter.hpp"
#include "game/ui/CoinLook.hpp"
#include "game/ui/CoinPlate.hpp"
#include "game/ui/SoundManager.hpp"
#include "game/utils/Garbage.hpp"
#include "runtime/display/Image.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/input/Gestures.hpp"

namespace game::ui {

TokensButton::TokensButton(Callback<> onSelected) : onSelected_(std::move(onSelected)) {
    const Ref<Image> frame =
        makeCoinPlate(static_cast<int>(CoinPlateFit::width * Engine::SCALE),
                      static_cast<int>(CoinPlateFit::height * Engine::SCALE), CoinLook::isSilver());
    addChild(frame);
    utils::Garbage::add(frame->texture());
    setReachable(true);
    listenForTaps(this, {this, &TokensButton::onTap});

    counter_ = add<CoinCounter>(Root::numTokens(), "", CoinLook::isSilver());
    counter_->scaleToHeight(CoinPlateFit::counterHeight * Engine::SCALE);
    counter_->setPosition(CoinPlateFit::counterAt * Engine::SCALE);
    // The counter lies over the plate, so it gives up touches and leaves them to the button.
    counter_->setTouchable(false);

    // Bound only after `counter_` exists, because `update` uses it without a check.
    Stage::current().on(Root::COIN_UPDATE, {this, &TokensButton::update});
}

void TokensButton::update() {
    // A count-up that went on from here would end above the balance.
    counter_->cleanUp();
    counter_->setAmount(Root::numTokens());
}

void TokensButton::showCoinsRewardAnim(int n) {
    counter_->showCoinsRewardAnim(n);
}

void TokensButton::onTap() {
    SoundManager::getInstance()->playClick();
    onSelected_();
}

} // namespace game::ui
