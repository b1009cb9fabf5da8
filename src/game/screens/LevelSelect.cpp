#include "game/screens/LevelSelect.hpp"

#include "game/Config.hpp"
#include "game/Root.hpp"
#include "game/overlays/TokensLevelUnlock.hpp"
#include "game/platform/PlatformWrapper.hpp"
#include "game/ui/LevelButton.hpp"
#include "game/ui/ThumbnailGrid.hpp"
#include "game/ui/TokensButton.hpp"
#include "game/utils/DrawUtils.hpp"
#include "game/utils/log.hpp"
#include "runtime/motion/Timers.hpp"

namespace game::screens {

namespace {

using ui::LevelButton;

constexpr int rows = 4;
constexpr double coinButtonDelay = 0.35;

} // namespace

LevelSelect::LevelSelect()
    : MenuScreen(rows, 0.85), levelsPlayed(gameInsideConfigurator ? rootInst->levelsUnlocked : rootInst->levelsPlayed) {
    rootInst->createBG(true, -1, -1, -1, 0.8);
    const auto title =
        utils::DrawUtils::createTitleLabel(this, margin, 0.053 * hei, contentWid, "Select level", titleFontSize);
    enterGameScreen(platform::PlatformWrapper::GAMESTATE_LEVEL_SELECT);
    createGrid(title->bounds().bottom() + margin);
    if (coins_btn)
        startTimeout(coinButtonDelay, {this, [this] { addChild(coins_btn); }});

    rootInst->onBackButtonPressed = nullptr;
    addBackButton({rootInst, &Root::navigateBack});
    trackScreenView("levelsSelect");
}

void LevelSelect::createGrid(double top) {
    const ui::ThumbnailGrid::Layout layout{.count = rootInst->num_levels,
                                           .rows = rows,
                                           .top = top,
                                           .availableHeight = hei - (0.1 * hei + 4 * margin),
                                           .margin = margin,
                                           .menuMargin = menuMargin};
    add<ui::ThumbnailGrid>(layout, currentScreenIDX, [this](int size, int level) {
        const Callback<int, std::string_view> onSelected{this, &LevelSelect::onLevelSelected};
        return make<LevelButton>(size, level, stateOf(level), onSelected, scaleFactor);
    });
}

std::string_view LevelSelect::stateOf(int level) const {
    if (useCoins && config->lock_levels && level == rootInst->levelsPlayed + 1)
        return LevelButton::STATE_CAN_BE_UNLOCKED;
    if (level <= levelsPlayed)
        return LevelButton::STATE_UNLOCKED_PLAYED;
    return level < rootInst->levelsUnlocked ? LevelButton::STATE_LOCKED_UNPLAYED : LevelButton::STATE_LOCKED;
}

void LevelSelect::onLevelSelected(int level, std::string_view state) {
    trackEvent("levelsSelect", "selectedLevel", level);
    if (state == LevelButton::STATE_UNLOCKED_PLAYED)
        startLevel(level);
    else if (state == LevelButton::STATE_CAN_BE_UNLOCKED && level == rootInst->levelsPlayed + 1)
        offerLevel(level);
}

void LevelSelect::offerLevel(int level) {
    trackEvent("levelsSelect", "unlockTriggered", level);
    add<overlays::TokensLevelUnlock>(Callback<>{rootInst, [] { log("ON CLOSE CALLED"); }});
    rootInst->unlockScreenInitiatorID = "levels";
}

} // namespace game::screens
