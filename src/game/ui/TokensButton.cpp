#include "game/ui/TokensButton.hpp"

#include "game/Engine.hpp"
#include "game/Root.hpp"
#include "game/ui/CoinCounter.hpp"
#include "game/ui/CoinLook.hpp"
#include "game/ui/SoundManager.hpp"
#include "game/utils/Garbage.hpp"
#include "runtime/display/Image.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/input/Gestures.hpp"
#include "runtime/text/Canvas.hpp"

namespace game::ui {

namespace {

constexpr double frameWidth = 100;
constexpr double frameHeight = 32;
constexpr double outlineWidth = 2;
constexpr double counterHeight = 34;

Ref<Texture> drawFrame(double scale) {
    const Rect whole{0, 0, std::trunc(frameWidth * scale), std::trunc(frameHeight * scale)};
    const double outline = outlineWidth * scale;
    const Rect shape = whole.inflated(-outline, -outline);
    const double radius = std::trunc(0.2 * whole.height) / 2;

    Canvas canvas(static_cast<int>(whole.width), static_cast<int>(whole.height));
    canvas.fillRoundedRect(shape, radius, {0x000000, 0.35});
    canvas.strokeRoundedRect(shape, radius, outline, {CoinLook::current().color});
    return make<Texture>(canvas.bitmap());
}

} // namespace

TokensButton::TokensButton(Callback<> onSelected) : onSelected_(std::move(onSelected)) {
    const auto frame = add<Image>(drawFrame(Engine::SCALE));
    utils::Garbage::add(frame->texture());
    listenForTaps(frame, {this, &TokensButton::onTap});

    counter_ = add<CoinCounter>(Root::numTokens(), "", CoinLook::isSilver());
    counter_->scaleToHeight(counterHeight * Engine::SCALE);
    counter_->setPosition(5 * Engine::SCALE, Engine::SCALE);
    counter_->setTouchable(false);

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
