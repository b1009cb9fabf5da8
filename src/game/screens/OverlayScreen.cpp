/*
 * Shows a single overlay, chosen by overlayID, with sample arguments so that it can be looked at
 * outside its usual flow. The constructor puts the wallet into preview mode before it builds the
 * overlay, and cleanUp takes it out again, so the two have to stay paired.
 */
#include "game/screens/OverlayScreen.hpp"

#include "game/Config.hpp"
#include "game/Root.hpp"
#include "game/overlays/AvatarSelector.hpp"
#include "game/overlays/BonusModeOverlay.hpp"
#include "game/overlays/BundleSelectOverlay.hpp"
#include "game/overlays/CoinsStatus.hpp"
#include "game/overlays/GameOverOverlay.hpp"
#include "game/overlays/HelpOverlay.hpp"
#include "game/overlays/InGameMenuOverlay.hpp"
#include "game/overlays/LotteryUnavailable.hpp"
#include "game/overlays/MoreHintsOverlay.hpp"
#include "game/overlays/QuitConfirmationOverlay.hpp"
#include "game/overlays/StoryOverlay.hpp"
#include "game/overlays/TokensLevelUnlock.hpp"
#include "game/vo/LevelVO.hpp"

namespace game::screens {

namespace {

using namespace overlays;

/// A won level as its result would show it. Nothing of it is stored.
play::LevelResult previewedResult() {
    // A sample score for level 1. If the stored best is 2000, the result shows 2000 and no new
    // high score; without a record the best counts as 0, so 1255 is shown as a high score.
    const int level = 1;
    const int score = 1255;
    // Records are looked up only in levels map mode; otherwise the pointer stays null and is not
    // followed.
    const vo::LevelVO* record = Config::inst->levelsMapMode ? play::recordOf(level) : nullptr;
    const int best = record ? record->highScore : 0;
    return {.level = level,
            .score = score,
            .won = true,
            .isHighScore = score > best,
            .highScore = std::max(score, best),
            .coinsEarned = Root::inst->useCoins ? play::coinsFor(score) : 0,
            .balanceBefore = Root::numTokens()};
}

/// Null for an id that names no overlay. `dismiss` is for those that leave it to their caller to remove them.
Ref<Node> previewOf(const std::string& id, const Callback<>& dismiss) {
    // To make another overlay available here, add its id to this chain. Where an overlay takes
    // callbacks that the preview has no use for, it gets nullptr.
    if (id == "gameOverlay")
        return make<InGameMenuOverlay>(dismiss, dismiss);
    if (id == "bonus")
        return make<BonusModeOverlay>(dismiss);
    if (id == "gameOver")
        return make<GameOverOverlay>(nullptr, nullptr, previewedResult());
    if (id == "gameHelp")
        return make<HelpOverlay>(Rect(0, 792, 640, 168), nullptr, nullptr);
    if (id == "quit")
        return make<QuitConfirmationOverlay>(nullptr);
    if (id == "slotUnavail")
        return make<LotteryUnavailable>();
    if (id == "coinsInfo")
        return make<CoinsStatus>();
    if (id == "bundleSelect")
        return make<BundleSelectOverlay>(nullptr);
    if (id == "unlockLev")
        return make<TokensLevelUnlock>();
    // The purchase delivers nothing: its action is an empty function.
    if (id == "unlock")
        return make<TokensGenericUnlock>(TokensGenericUnlock::UNLOCK_ART_GALLERY, Purchase{[] {}});
    if (id == "story")
        return make<StoryOverlay>();
    if (id == "moreHints")
        return make<MoreHintsOverlay>(nullptr, false);
    if (id == "avatarSelect")
        return make<AvatarSelector>(dismiss, false);
    return nullptr;
}

} // namespace

OverlayScreen::OverlayScreen() : MenuScreen(3, 0.58) {
    // Set before the overlay is made, so that it already holds while the overlay's constructor
    // runs.
    rootInst->wallet().previewing = true;
    rootInst->createBG();
    // The callback reads preview_ when it is called, not when it is made, which matters because
    // preview_ is assigned only after previewOf returns.
    preview_ = previewOf(overlayID, {this, [this] { removeChild(preview_, true); }});
    addChild(preview_);
    // The result, for one, ignores the back key, which must still lead out of the page.
    rootInst->onBackButtonPressed = nullptr;
}

void OverlayScreen::cleanUp() {
    // The wallet belongs to the root and outlives this page, so a flag left on would carry over to
    // the pages that follow.
    rootInst->wallet().previewing = false;
    MenuScreen::cleanUp();
}

} // namespace game::screens
