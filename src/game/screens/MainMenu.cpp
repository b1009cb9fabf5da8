#include "game/screens/MainMenu.hpp"

#include "game/Config.hpp"
#include "game/Engine.hpp"
#include "game/Root.hpp"
#include "game/bundles/BundlesManager.hpp"
#include "game/overlays/BundleSelectOverlay.hpp"
#include "game/overlays/DailyReward.hpp"
#include "game/overlays/LotteryUnavailable.hpp"
#include "game/overlays/TokensGenericUnlock.hpp"
#include "game/platform/PlatformWrapper.hpp"
#include "game/screens/map/Map.hpp"
#include "game/torv/OptIn.hpp"
#include "game/torv/TorvWrapper.hpp"
#include "game/ui/CrossPromotionSplash.hpp"
#include "game/ui/MainMenuButton.hpp"
#include "game/ui/Narration.hpp"
#include "game/utils/AdController.hpp"
#include "game/utils/LocalStorage.hpp"
#include "game/utils/LogToScreen.hpp"
#include "game/utils/Secret.hpp"
#include "game/utils/executeAfterFrames.hpp"
#include "game/utils/log.hpp"
#include "runtime/assets/AssetManager.hpp"
#include "runtime/core/Clock.hpp"
#include "runtime/host/System.hpp"
#include "runtime/motion/Timers.hpp"

namespace game::screens {

namespace {

using overlays::TokensGenericUnlock;
using platform::PlatformWrapper;

constexpr const char* ownPageID = "mainMenu";
constexpr int galleryPrice = 50;
/// The longest the menu goes without looking whether the daily reward's wait has ended.
constexpr double lotteryWatchSeconds = 60;

std::string describe(const Style& style) {
    std::string text;
    const auto add = [&text](const char* name, const auto& value) {
        if (value)
            text += fmt::format("{}={} ", name, *value);
    };
    add("font", style.font);
    add("size", style.size);
    if (style.color)
        text += fmt::format("color=#{:06x} ", *style.color);
    add("bold", style.bold);
    add("italic", style.italic);
    add("leading", style.leading);
    return text;
}

} // namespace

MainMenu::MainMenu() {
    margin = static_cast<int>(0.15 * wid);
}

MainMenu::~MainMenu() = default;

void MainMenu::runDebug() {
    using utils::LogToScreen;
    LogToScreen::print(fmt::format("Game SCALE: {}", Engine::SCALE));
    LogToScreen::print("");
    LogToScreen::print("Styles:");
    for (const auto& [name, style] : config->styles)
        LogToScreen::print(name + " = " + describe(style));
}

void MainMenu::onAddedToStage() {
    buttonLevel = add<Sprite3D>();
    init3D();
    offerInterstitial();
    decideCrossPromotion();
    lotteryAvailable = storage->isLotteryAvailable();
    useGLH = PlatformWrapper::showGLHButton;

    rootInst->createBG();
    createEntries();
    watchLottery();
    enter();

    rootInst->onBackButtonPressed = nullptr;
    add<utils::Secret>(Callback<>{this, &MainMenu::runDebug});
    trackScreenView("mainMenu");
    // The campaign's map is made on the frames after the first, and is then ready when it is asked for.
    executeAfterFrames({this, [] { map::Map::prepare(); }});
}

void MainMenu::onAppResumed() {
    checkLottery();
}

void MainMenu::cleanUp() {
    MenuScreen::cleanUp();
    stopAllTweens();
}

void MainMenu::offerInterstitial() {
    if (!showPlatformAds)
        return;
    if (rootInst->showInterstitialAd)
        utils::AdController::show(utils::AdController::AD_MENU);
    enterGameScreen(PlatformWrapper::GAMESTATE_MAIN_MENU, true);
    rootInst->showInterstitialAd = true;
}

void MainMenu::decideCrossPromotion() {
    if (!config->cxp_On)
        return;
    useCXPButton = !config->cxp_Url.empty() && config->cxp_MenuButtonOn && assetsManager->hasTexture("cxp_button");
    useCXPSplash = config->cxp_SplashOn && !std::exchange(SPLASH_SEEN, true) &&
                   assetsManager->hasTexture(ui::CrossPromotionSplash::pictureName);
}

void MainMenu::enter() {
    playEntrance(std::exchange(entrance_, {}));
    anim.onComplete({this, [this] { inTransition = false; }});
    if (useCXPSplash) {
        anim.pause();
        add<ui::CrossPromotionSplash>(wid, hei, Callback<>{this, [this] { anim.play(); }});
    }
}

void MainMenu::onSelected(ui::MainMenuButton* button) {
    // A button reports only after its flash, by when another tap may have opened an overlay.
    const bool covered = overlay_ && overlay_->parent();
    if (gameInsideConfigurator || inTransition || covered)
        return;

    menuID = button->id;
    if (menuID == "lottery")
        checkLottery();
    if (passesThroughChooser(menuID))
        return openChooser();
    if (!leavesMenu(menuID))
        return act();

    if (lotteryButton_)
        lotteryButton_->inOutTransition();
    inTransition = true;
    leave({this, [this] { executeAfterFrames({this, &MainMenu::act}, 2); }});
}

bool MainMenu::passesThroughChooser(const std::string& id) const {
    const bool plays = id == "play" || id == "play_free";
    return id == "chooseGame" || (plays && !singleGame && !bundlesManager->infoPopUpSeen());
}

void MainMenu::openChooser() {
    const auto onBundleSelected = [this] { menuID == "chooseGame" ? loadPageByID(ownPageID) : play(menuID == "play"); };
    overlay_ = add<overlays::BundleSelectOverlay>(Callback<>{this, onBundleSelected});
}

bool MainMenu::leavesMenu(const std::string& id) const {
    if (id == "lottery")
        return lotteryAvailable;
    if (id == "wallpapers")
        return platform->useWallpapers() || !storage->artGalleryLocked;
    return id == "play" || id == "play_free" || id == "minigames";
}

void MainMenu::act() {
    trackEvent("mainMenuButtonSelected", menuID);
    if (menuID == "play" || menuID == "play_free") {
        play(menuID == "play");
        ui::Narration::getInstance()->tryAndPlayIntro();
    } else if (menuID == "minigames") {
        openSidePage("minigames");
    } else if (menuID == "lottery") {
        openDailyReward();
    } else if (menuID == "more_games") {
        openMoreGames();
    } else if (menuID == "wallpapers") {
        openGallery();
    } else if (menuID == Config::BTN_TYPE_TORV) {
        openOptIn();
    } else if (menuID == Config::BTN_TYPE_CXP) {
        openCrossPromotion();
    } else if (menuID == Config::BTN_TYPE_GLH) {
        platform->openGLHLink();
    }
}

void MainMenu::play(bool campaign) {
    config->levelsMapMode = campaign;
    dispatchEventWith(PLAY_GAME, true, false);
}

void MainMenu::openSidePage(const std::string& pageID) {
    rootInst->unlockScreenInitiatorID = ownPageID;
    loadPageByID(pageID);
}

void MainMenu::openDailyReward() {
    if (!lotteryAvailable)
        overlay_ = add<overlays::LotteryUnavailable>();
    else if (useTorvale)
        overlay_ = add<overlays::DailyReward>(true);
    else
        openSidePage("slots");
}

void MainMenu::watchLottery() {
    lotteryWatch_.cancel();
    if (lotteryAvailable || !lotteryButton_)
        return;
    const std::int64_t now = Clock::current().date();
    // It opens just after its date.
    const double wait = static_cast<double>(storage->lotteryAvailDate.value_or(now) - now + 1) / 1000;
    lotteryWatch_ = startTimeout(std::clamp(wait, 0.0, lotteryWatchSeconds), {this, &MainMenu::checkLottery});
}

void MainMenu::checkLottery() {
    if (!lotteryAvailable && storage->isLotteryAvailable()) {
        lotteryAvailable = true;
        if (lotteryButton_)
            lotteryButton_->unlock();
    }
    watchLottery();
}

void MainMenu::openMoreGames() {
    if (showPlatformAds)
        platform->showMoreGames();
    else
        runtime::host::System::current().openUrl(PlatformWrapper::MOREGAMESLink);
}

void MainMenu::openGallery() {
    if (platform->useWallpapers())
        loadPageByID("wallpapers");
    else if (storage->artGalleryLocked)
        offerGallery();
    else
        loadPageByID("gallery");
}

void MainMenu::offerGallery() {
    overlay_ = add<TokensGenericUnlock>(
        TokensGenericUnlock::UNLOCK_ART_GALLERY,
        overlays::Purchase{[this] { storage->unlockArtGallery(); }, {this, [this] { rootInst->update(); }}},
        "Unlock art gallery",
        "View the background images of each scene!\n\nDo you want to unlock the Art Gallery for 50 coins?",
        galleryPrice, nullptr, nullptr, "art gallery");
    rootInst->unlockScreenInitiatorID = ownPageID;
}

void MainMenu::openOptIn() {
    if (!torv)
        return;
    const auto goOn = [this] {
        loadPageByID(storage->torvaleOptIn() && !torv->loggedIn() ? "torvStartupFirst" : ownPageID);
    };
    overlay_ = add<torv::OptIn>(Callback<>{this, goOn});
}

void MainMenu::openCrossPromotion() {
    log((config->cxp_ID.empty() ? "cxp" : config->cxp_ID) + "_click_from_menu");
    runtime::host::System::current().openUrl(config->cxp_Url);
}

} // namespace game::screens
