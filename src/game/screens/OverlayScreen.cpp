#include "game/screens/OverlayScreen.hpp"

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

namespace game::screens {

namespace {

using namespace overlays;

/// Null for an id that names no overlay. `dismiss` is for those that leave it to their caller to remove them.
Ref<Node> previewOf(const std::string& id, const Callback<>& dismiss) {
    if (id == "gameOverlay")
        return make<InGameMenuOverlay>(dismiss, dismiss);
    if (id == "bonus")
        return make<BonusModeOverlay>(dismiss);
    if (id == "gameOver")
        return make<GameOverOverlay>(nullptr, nullptr, 1255, true, 1);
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
    rootInst->createBG();
    preview_ = previewOf(overlayID, {this, [this] { removeChild(preview_, true); }});
    addChild(preview_);
}

} // namespace game::screens
