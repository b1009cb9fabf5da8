/*
 * Answers the hint button according to whether hints are counted. An uncounted press goes straight
 * to the listener, while a counted one takes a hint from local storage or, at zero, opens the
 * shop. After a hint is spent or the shop closes, updateDisplay reports the number left and sets
 * whether a press is followed by a recharge.
 */
#include "game/ui/panel/HintControl.hpp"

#include "game/Config.hpp"
#include "game/Engine.hpp"
#include "game/overlays/MoreHintsOverlay.hpp"
#include "game/ui/panel/HintButton.hpp"
#include "game/utils/LocalStorage.hpp"
#include "runtime/motion/Timers.hpp"

namespace game::ui::panel {
namespace {

using utils::LocalStorage;

constexpr double secondsBetweenReminders = 12;

int hintsLeft() {
    return LocalStorage::getInstance()->hintsLeft();
}

bool hintsAreCounted() {
    return Config::inst->lock_hints && HintControl::showsCount();
}

} // namespace

bool HintControl::showsCount() {
    return Engine::isFreeGame && hintsLeft() != LocalStorage::unlimitedHints;
}

HintControl::HintControl(Sprite* panel, const PanelLayout& layout, Listeners listeners)
    : panel_(panel), listeners_(std::move(listeners)) {
    button_ = panel->add<HintButton>(static_cast<int>(108 * Engine::SCALE), layout.hintButtonHei, "Hint!",
                                     0.8 * layout.hintButtonHei, Callback<>{this, &HintControl::onPressed}, true);
    button_->setPosition(layout.across(PanelLayout::hintButtonColumn), layout.hintButtonY);
    button_->unlimitedHints = !Engine::isFreeGame;
    // This calls onHintsLeft before the constructor returns, so the listener must be ready by
    // then.
    updateDisplay();
}

// Each reminder sets the next: with a delay of 10 the button sparkles after 10, 22 and 34 seconds.
// Cancelling first keeps a second call from starting a second chain.
void HintControl::remindLater(double delay) {
    stopReminding();
    reminder_ = startTimeout(delay, {this, [this] {
                                         button_->sparkle();
                                         remindLater(secondsBetweenReminders);
                                     }});
}

void HintControl::onPressed() {
    if (!hintsAreCounted())
        return listeners_.onShowHint();
    if (hintsLeft() <= 0)
        openShop(false);
    else
        spendHint();
    // Reached after the shop was asked for as well as after a hint was spent.
    listeners_.onCountedPress();
}

void HintControl::spendHint() {
    {
        // Groups the new count with the date, which is written only when the count reaches 0, as
        // from 1 to 0. The block ends before the listeners run.
        const runtime::storage::Transaction together;
        LocalStorage::getInstance()->setHintsLeft(hintsLeft() - 1);
        if (hintsLeft() == 0)
            LocalStorage::getInstance()->recordHintAvailableDate();
    }
    updateDisplay();
    listeners_.onShowHint();
}

void HintControl::openShop(bool isReload) {
    const auto onClosed = [this](bool reload) {
        updateDisplay();
        if (reload)
            openShop(true);
    };
    if (Sprite* screen = panel_->parent())
        screen->add<overlays::MoreHintsOverlay>(Callback<bool>{this, onClosed}, isReload);
}

void HintControl::updateDisplay() {
    listeners_.onHintsLeft(hintsLeft());
    // False only when hints are counted and none is left.
    button_->delayReenable = !hintsAreCounted() || hintsLeft() != 0;
}

} // namespace game::ui::panel
