/*
 * Pauses the level beneath, shows the state of the player's hints and offers ways to get more. The
 * close button and "Back" play the entrance backwards and then reach `close`, which the back key
 * calls directly. These ways out, a purchase and a claimed hint all meet in `leave`, which removes
 * the shop, resumes the level and reports whether to reload.
 */
#include "game/overlays/MoreHintsOverlay.hpp"

#include "game/Root.hpp"
#include "game/hub/PlayScreen.hpp"
#include "game/overlays/TokensGenericUnlock.hpp"
#include "game/overlays/WaitingTime.hpp"
#include "game/ui/MenuButton.hpp"
#include "game/utils/DrawUtils.hpp"
#include "game/utils/LocalStorage.hpp"
#include "runtime/core/Clock.hpp"

namespace game::overlays {

namespace {

// The texts on the button and in the purchase dialog spell out the 5 and must change along with
// this; the price is formatted in.
constexpr int hintsSold = 5;
constexpr int hintsPrice = 50;

hub::PlayScreen* asPlayScreen(Sprite* screen) {
    return dynamic_cast<hub::PlayScreen*>(screen);
}

} // namespace

MoreHintsOverlay::MoreHintsOverlay(Callback<bool> afterClosing, bool reloading)
    : isReload(reloading), onShopClosed_(std::move(afterClosing)), screen_(rootInst->currentScreen) {
    if (auto* game = asPlayScreen(screen_))
        game->pauseGame();
    setup(static_cast<int>(hei * 0.3), true);
    addCloseButton({this, &MoreHintsOverlay::playTransitionOut});
    // The purchase dialog opens above this shop and takes the back key; registering here brings
    // the key back when that dialog goes.
    keepBackKey();
    animateIn();
}

void MoreHintsOverlay::createContent() {
    const int hintsLeft = storage->hintsLeft();
    enter(addText(hintsLeft == 0 ? "Out of hints" : "Hint status", titleFontSize));
    // A negative count adds neither line, but the two buttons below still appear.
    if (hintsLeft == 0)
        addFreeHintStatus();
    else if (hintsLeft > 0)
        enter(addText(fmt::format("Hints left: {}", hintsLeft), scaled(28)));

    addButton(fmt::format("Buy 5 hints for {} coins!", hintsPrice), {this, &MoreHintsOverlay::buyHints});
    addButton("Back", {this, &MoreHintsOverlay::playTransitionOut});
}

void MoreHintsOverlay::addFreeHintStatus() {
    if (!storage->hintAvailDate)
        return;
    const std::int64_t wait = *storage->hintAvailDate - Clock::current().date();
    // A date that equals the present gives a wait of 0 and already offers the claim button.
    if (wait > 0)
        slideIn(addText("One free hint awarded in:\n" + wholeMinutes(wait), paragraphTextSmallSize), -wid);
    else
        addButton("Claim 1 free Hint", {this, &MoreHintsOverlay::claimFreeHint});
}

Node* MoreHintsOverlay::addText(const std::string& text, double size) {
    const auto label = utils::DrawUtils::createTitleLabel(contentLevel, margin, nextY, contentWid, text, size);
    moveBelow(label, 2 * vMargin);
    return label;
}

void MoreHintsOverlay::addButton(const std::string& label, Callback<> action) {
    const auto button = contentLevel->add<ui::MenuButton>(btnWidth, scaled(75), label, buttonLabelSize,
                                                          Callback<const std::string&>{this, action});
    button->setPosition(btnXpos, nextY);
    nextY += scaled(75) + vMargin;
}

void MoreHintsOverlay::buyHints() {
    // The first callback carries its own copy of `storage` and does not touch the shop; the second
    // needs the shop, since it calls `leave`.
    const Purchase purchase{[storage = storage] { storage->addHints(hintsSold); }, {this, [this] { leave(true); }}};
    // Added to the parent and not to the shop, so that removing the shop in `leave` does not take
    // the dialog down as its child.
    parent()->add<TokensGenericUnlock>(TokensGenericUnlock::UNLOCK_HINTS, purchase, "",
                                       fmt::format("Do you want to buy 5 hints for {} coins?", hintsPrice), hintsPrice,
                                       nullptr, nullptr, "hints");
}

void MoreHintsOverlay::claimFreeHint() {
    storage->addHints(1);
    leave(true);
}

void MoreHintsOverlay::onReverseAnimComplete() {
    Overlay::onReverseAnimComplete();
    close();
}

void MoreHintsOverlay::close() {
    leave(false);
}

void MoreHintsOverlay::leave(bool reload) {
    removeFromParent(true);
    // Has to come before the callback: the caller may open a new shop there, which pauses the
    // level again, and a later resume would undo that pause.
    if (auto* game = asPlayScreen(screen_))
        game->resumeGame();
    onShopClosed_(reload);
}

} // namespace game::overlays
