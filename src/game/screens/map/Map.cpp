#include "game/screens/map/Map.hpp"

#include "game/Root.hpp"
#include "game/ScreenFit.hpp"
#include "game/hub/NavigationEvents.hpp"
#include "game/overlays/AvatarSelector.hpp"
#include "game/overlays/InGameMenuOverlay.hpp"
#include "game/overlays/StoryOverlay.hpp"
#include "game/overlays/TokensLevelUnlock.hpp"
#include "game/platform/PlatformWrapper.hpp"
#include "game/screens/map/Dragger.hpp"
#include "game/screens/map/MapLegend.hpp"
#include "game/screens/map/MapScenery.hpp"
#include "game/screens/map/MapSheet.hpp"
#include "game/screens/map/Player.hpp"
#include "game/ui/HintParticleAnim.hpp"
#include "game/ui/SoundManager.hpp"
#include "game/ui/TokensButton.hpp"
#include "game/utils/log.hpp"
#include "runtime/motion/FrameScheduler.hpp"

#include <algorithm>

namespace game::screens::map {
namespace {

using overlays::TokensGenericUnlock;

/// The legend's width over its height.
constexpr double legendAspect = 6.936416184971098;
/// Where fingers tap the stops, the map opens with room for so many spaces between the stops of a row across, which
/// shows two whole stops wherever the view stands.
constexpr double spacesAcross = 3;
constexpr double pauseBeforeWalk = 1;
constexpr double sparkleHoldsViewFor = 1;
constexpr int levelsPlayedAtPinchHint = 2;

Point& storedPos = perGame<Point>();
bool& pinchHintShown = perGame<bool>();
/// The campaign's sheet, which costs many frames' time to make and changes little from one visit to the next.
Ref<MapSheet>& keptSheet = perGame<Ref<MapSheet>>();

} // namespace

Map::Map() = default;
Map::~Map() = default;

void Map::onAddedToStage() {
    const int legendHei = static_cast<int>(wid / legendAspect);
    const int viewHeight = hei - legendHei;
    catchUpWithProgress();
    prepareLevelRecords();

    container_ = add<Sprite>();
    container_->addChild(createBackground(wid, viewHeight));
    buildMap(viewHeight);
    container_->addChild(createBorder(wid, viewHeight));
    add<MapLegend>(this, legendHei);
    dragger_ = std::make_unique<Dragger>(container_, sheet_, wid, viewHeight);
    chooseEntry();

    addChild(coins_btn);
    enterGameScreen(platform::PlatformWrapper::GAMESTATE_LEVEL_SELECT);
    showPinchHint();
    trackScreenView("playCampaign");
}

/// A level may have been won without the player being moved on, as when the game was closed on the result page.
void Map::catchUpWithProgress() {
    const int next = rootInst->playerMapLevel + 1;
    if (next >= std::ssize(rootInst->mapLevels) || !rootInst->mapLevels[next - 1].played)
        return;
    useShowPlayerProgress = true;
    rootInst->advancePlayerLevel(next);
}

void Map::prepareLevelRecords() {
    for (vo::LevelVO& record : rootInst->mapLevels) {
        const bool due = record.locked && record.idx == rootInst->playerMapLevel;
        const bool free = !rootInst->useCoins || record.playmode == Root::GAME_MODE_BONUS;
        record.canBeUnlocked = due && !free;
        if (due && free) {
            record.locked = false;
            unlockedLevel = record.idx;
        }
    }
    rootInst->saveMapLevels();
}

void Map::prepare() {
    if (keptSheet && keptSheet->fits())
        return;
    MapData data(false);
    data.generateMap();
    keptSheet = make<MapSheet>(std::move(data));
    keptSheet->makeAcrossFrames();
}

void Map::buildMap(int viewHeight) {
    prepare();
    sheet_ = keptSheet;
    sheet_->makeWhole();
    sheet_->startVisit(MapData::playerLevelShown(useShowPlayerProgress), {this, &Map::onLevelTapped});
    container_->addChild(sheet_);
    sheet_->setPivot({});
    sheet_->setScale(openingScale());
    sheet_->setPosition(wid / 2.0, viewHeight / 2.0);

    player_ = make<Player>(sheet_->playerCell(), sheet_->data(), Callback<Point>{this, &Map::moveMapTo},
                           Callback<int>{sheet_.get(), &MapSheet::makeSolid}, Callback<>{this, &Map::showAvatarChoice});
    sheet_->addOnTop(player_);
}

/// The map's width measures the same on every screen, unless on a touch screen that would show fewer than two stops
/// across.
double Map::openingScale() const {
    const double byInches = ScreenFit::mapWidth() / (MapData::horTiles * tileSize);
    if (ScreenFit::smallestTouch() == 0)
        return byInches;
    return std::min(byInches, wid / (spacesAcross * MapData::spaceBetweenLevels * tileSize));
}

void Map::chooseEntry() {
    if (std::exchange(useStoredPos, false)) {
        sheet_->setPivot(storedPos);
        player_->moveToFinalPlace();
        dragger_->setEnabled(!sparkleUnlockedLevel());
    } else if (std::exchange(useShowPlayerProgress, false)) {
        player_->moveToLevel(rootInst->playerMapLevel, true, {this, &Map::onLevelReached}, pauseBeforeWalk);
    } else {
        dragger_->moveMap(centreOf(sheet_->data().levelPositions().at(rootInst->playerMapLevel)));
        dragger_->setEnabled(true);
        player_->moveToFinalPlace();
    }
}

void Map::showPinchHint() {
    const auto played = std::ranges::count(rootInst->mapLevels, true, &vo::LevelVO::played);
    if (played == levelsPlayedAtPinchHint && !debugMode && !std::exchange(pinchHintShown, true))
        add<overlays::StoryOverlay>("Pinch to zoom the map!", nullptr, true, 0.2);
}

void Map::moveMapTo(Point point) {
    if (dragger_)
        dragger_->moveMap(point);
}

void Map::onLevelReached() {
    if (!dragger_)
        return;
    dragger_->setEnabled(true);
    sparkleUnlockedLevel();
}

bool Map::sparkleUnlockedLevel() {
    const Image* thumb = sheet_->thumbOf(std::exchange(unlockedLevel, -1));
    if (!thumb)
        return false;
    const Rect picture = thumb->boundsIn(sheet_);
    const auto area = make<Quad>(picture.width, picture.height);
    area->setPosition(picture.centre());
    make<ui::HintParticleAnim>(sheet_)->renderParticles(area, false);
    sound_mgr->playPickupSFX();

    const auto releaseView = [this] {
        if (!dragger_->enabled())
            dragger_->setEnabled(true);
    };
    delayCall(sparkleHoldsViewFor, {dragger_.get(), releaseView}).survivesStopAll();
    return true;
}

void Map::onLevelTapped(const MapTile& tile) {
    const int level = tile.level;
    trackEvent("playCampaign", "levelSelected", level);
    const vo::LevelVO& record = rootInst->mapLevels.at(level);
    if (record.canBeUnlocked && record.locked) {
        unlockedLevel = level;
        rootInst->unlockScreenInitiatorID = "map";
        add<overlays::TokensLevelUnlock>(Callback<>{this, [this, level] { onUnlockOfferClosed(level); }}, &record);
    } else {
        startLevel(level);
    }
}

void Map::onUnlockOfferClosed(int level) {
    const std::string action = TokensGenericUnlock::lastUserAction;
    log(action);
    useStoredPos = true;
    // The record decides: an offer that was closed while the coins were still flying has been paid all the same.
    const bool bought = !rootInst->mapLevels.at(level).locked;
    unlockedLevel = bought ? level : -1;
    // The offer also leaves when this screen does, and then the next one is on its way already.
    if (dragger_ && (bought || action == TokensGenericUnlock::USER_ACTION_CANCEL))
        dispatchEventWith(navigation::levels, true);
}

void Map::showSettings() {
    if (settings_)
        return;
    const Callback<> toMainMenu{this, [this] { dispatchEventWith(navigation::mainMenu, true); }};
    settings_ = add<overlays::InGameMenuOverlay>(toMainMenu, Callback<>{this, &Map::closeSettings}, true,
                                                 Callback<>{this, &Map::showAvatarChoice});
}

void Map::closeSettings() {
    removeChild(std::exchange(settings_, nullptr), true);
}

void Map::showAvatarChoice() {
    closeSettings();
    if (!avatarChoice_)
        avatarChoice_ = add<overlays::AvatarSelector>(Callback<>{this, &Map::onAvatarChoiceClosed});
}

void Map::onAvatarChoiceClosed() {
    removeChild(std::exchange(avatarChoice_, nullptr));
    player_->updateAvatar();
    if (coins_btn)
        coins_btn->update();
}

void Map::cleanUp() {
    dragger_.reset();
    if (sheet_) {
        storedPos = sheet_->pivot();
        // Taken off before the screen disposes of its children, for the next visit.
        sheet_->endVisit();
        sheet_->removeFromParent();
    }
    MenuScreen::cleanUp();
}

} // namespace game::screens::map
