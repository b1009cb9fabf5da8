/*
 * Builds a column of buttons from a `Description` and decides what a tap on each does. An open
 * choice, like the back button, plays the exit and then hands its id to the subclass through
 * `act`. A locked choice with a price opens an offer instead, whose purchase calls the subclass's
 * `unlock`. The buttons and the offer keep references to the choices, so the array behind the
 * description's span must outlive the screen.
 */
#include "game/screens/ChoiceScreen.hpp"

#include "game/Config.hpp"
#include "game/Root.hpp"
#include "game/overlays/TokensGenericUnlock.hpp"
#include "game/ui/IconButton.hpp"
#include "game/ui/MainMenuButton.hpp"
#include "game/utils/executeAfterFrames.hpp"
#include "runtime/assets/AssetManager.hpp"
#include "runtime/display/Image.hpp"

namespace game::screens {

namespace {

constexpr double gapShare = 0.07;
constexpr double entranceTurn = 1.5;

} // namespace

ChoiceScreen::ChoiceScreen(const Description& description)
    : MenuScreen(static_cast<int>(description.choices.size()), description.menuHeightRatio), description_(description) {
}

void ChoiceScreen::onAddedToStage() {
    buttonLevel = add<Sprite3D>();
    init3D();
    rootInst->createBG();
    std::vector<Tween> entrance = createButtons();

    rootInst->onBackButtonPressed = nullptr;
    ui::IconButton* backButton = addBackButton({this, [this] { leaveFor(back); }});
    entrance.push_back(tweenFrom(backButton, Config::animSpeed).x(wid).ease(Ease::BackOut));
    playEntrance(entrance);
    trackScreenView(description_.screenView);
}

void ChoiceScreen::cleanUp() {
    MenuScreen::cleanUp();
    stopAllTweens();
}

std::vector<Tween> ChoiceScreen::createButtons() {
    // This entry is shared configuration, not a copy, so the height is set anew for this screen
    // before its buttons are made.
    Config::buttonsConfig.at(Config::BTN_TYPE_DIFFICULTY).height = btnHeight;

    std::vector<Tween> entrance;
    int top = static_cast<int>(description_.top * hei + hMargin);
    // The sign flips after each button, so they fly in from the right and the left in turn.
    int offScreen = wid + 2 * margin;
    for (const Choice& choice : description_.choices) {
        const Callback<ui::MainMenuButton*> select{this, [this, &choice] { onSelected(choice); }};
        const auto button = buttonLevel->add<ui::MainMenuButton>(btnXpos, top, choice.label, select, choice.id,
                                                                 Config::BTN_TYPE_DIFFICULTY, forSale(choice),
                                                                 choice.icon, choice.lockIcon);
        entrance.push_back(
            tweenFrom(button, Config::animSpeed).x(offScreen).rotationY(entranceTurn).ease(Ease::SineOut));
        // The gap is 7% of the height, cut to a whole number: buttons 150 high are 160 apart.
        top += btnHeight + static_cast<int>(gapShare * btnHeight);
        offScreen = -offScreen;
    }
    return entrance;
}

void ChoiceScreen::onSelected(const Choice& choice) {
    // An open choice reports only after its flash, by when a tap on a locked one may have opened the offer.
    if (gameInsideConfigurator || (offer_ && offer_->parent()))
        return;
    // The lock is checked at the tap and not when the button was made, so a choice unlocked in the
    // meantime opens directly.
    if (!forSale(choice))
        leaveFor(choice.id);
    else if (!anim.reversed())
        offer(choice);
}

void ChoiceScreen::leaveFor(const std::string& id) {
    if (gameInsideConfigurator)
        return;
    // The id is captured by value, because callers pass a C string and the temporary made from it
    // is gone before the exit ends.
    const Callback<> goOn{this, [this, id] {
                              // A dialog that was opened during the exit would take the way back, and leave an empty
                              // page behind.
                              rootInst->onBackButtonPressed = nullptr;
                              act(id);
                          }};
    // The action waits for the exit and then for `executeAfterFrames`, so `act` does not run
    // inside the callback of `leave`.
    leave({this, [goOn] { executeAfterFrames(goOn); }});
}

void ChoiceScreen::offer(const Choice& choice) {
    // `choice` is held by reference until the purchase. It points into the array behind the span,
    // not into a local of this method.
    const overlays::Purchase purchase{[this, &choice] { unlock(choice.id); }, {this, [this] { rootInst->update(); }}};
    offer_ = add<overlays::TokensGenericUnlock>(
        description_.unlockType, purchase, description_.offerTitle,
        std::string("Do you want to unlock\n") + choice.offerName + description_.questionEnd, choice.price,
        make<Image>(assetsManager->getTexture(choice.icon)), nullptr, description_.offerScreenName);
    rootInst->unlockScreenInitiatorID = description_.pageID;
}

} // namespace game::screens
