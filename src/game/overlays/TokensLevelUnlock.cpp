#include "game/overlays/TokensLevelUnlock.hpp"

#include "game/Config.hpp"
#include "game/Root.hpp"
#include "game/overlays/LevelPrice.hpp"
#include "runtime/assets/AssetManager.hpp"
#include "runtime/display/Image.hpp"

#include <fmt/core.h>

namespace game::overlays {

namespace {

/// What the campaign offers when no level is named.
constexpr int firstLockedMapLevel = 1;

void rebuildGrid() {
    if (Root::inst->ScreenClass == Page::LevelSelect)
        Root::inst->update();
}

/// It belongs to the present screen: any later one has been built with the level unlocked.
Callback<> gridRebuilding() {
    Sprite* screen = Root::inst->currentScreen;
    return screen ? Callback<>{screen, rebuildGrid} : nullptr;
}

} // namespace

/// The level on offer.
struct TokensLevelUnlock::Level {
    explicit Level(const vo::LevelVO* record) : index(record ? record->idx : campaign ? firstLockedMapLevel : next) {}

    int price() const { return levelPrice(*Config::getInstance(), campaign, campaign ? index : next); }

    Ref<Image> picture() const {
        const int scene = index % std::max(Root::inst->num_levels, 1);
        return make<Image>(Root::assets->getTexture(fmt::format("bg{}", scene)));
    }

    void unlock() const {
        Root& root = *Root::inst;
        if (campaign) {
            root.mapLevels.at(index).locked = false;
            root.saveMapLevels();
        } else {
            root.saveLevelsPlayed(root.levelsPlayed + 1);
            root.saveLevelsUnlocked(root.levelsUnlocked + 1);
        }
    }

    bool campaign = Config::getInstance()->levelsMapMode;
    /// The level that free play unlocks next.
    int next = Root::inst->levelsPlayed + 1;
    int index;
};

TokensLevelUnlock::TokensLevelUnlock(Callback<> afterClosing, const vo::LevelVO* record)
    : TokensLevelUnlock(Level(record), std::move(afterClosing)) {}

TokensLevelUnlock::TokensLevelUnlock(const Level& level, Callback<> afterClosing)
    : TokensGenericUnlock(UNLOCK_LEVELS, {[level] { level.unlock(); }, gridRebuilding()}, "Unlock level",
                          fmt::format("Do you want to unlock\nlevel {}?", level.index + 1), level.price(),
                          level.picture(), {}, level.campaign ? "map level" : "free play level"),
      onLeftStage_(std::move(afterClosing)) {
    if (config->lock_levels)
        return;
    rootInst->wallet().award(0, [&level] { level.unlock(); });
    removeChildren(true);
    rebuildGrid();
}

void TokensLevelUnlock::finish() {
    TokensGenericUnlock::finish();
    // Closed during the payment: the grid must not go on offering the level until the coins have landed.
    if (paid())
        rebuildGrid();
}

void TokensLevelUnlock::onRemovedFromStage() {
    TokensGenericUnlock::onRemovedFromStage();
    std::exchange(onLeftStage_, {})();
}

} // namespace game::overlays
