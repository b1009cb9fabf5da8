/*
 * Acts as the hub between the engine and the parts of the game. The constructor copies the
 * engine's measurements and flags, builds the helpers and subscribes to the application's events;
 * `start` then hands over to `StartUp`. Requests for pages, backdrops and dialogs go on to the
 * matching helper, while sound switches, pausing and uncaught errors are handled here with the
 * shared store and sound manager.
 */
#include "game/Root.hpp"

#include "game/Engine.hpp"
#include "game/bundles/BundlesManager.hpp"
#include "game/hub/Backdrop.hpp"
#include "game/hub/Dialogs.hpp"
#include "game/hub/Navigation.hpp"
#include "game/hub/SaveWatch.hpp"
#include "game/hub/StartUp.hpp"
#include "game/native/AndroidTools.hpp"
#include "game/platform/PlatformWrapper.hpp"
#include "game/torv/TorvWrapper.hpp"
#include "game/ui/Narration.hpp"
#include "game/ui/SoundManager.hpp"
#include "game/utils/LocalStorage.hpp"
#include "game/utils/log.hpp"
#include "runtime/assets/AssetManager.hpp"
#include "runtime/core/Diagnostics.hpp"
#include "runtime/core/Lifecycle.hpp"
#include "runtime/display/Stage.hpp"

namespace game {
namespace {

// The store's -1 must not reach the wallet as a balance, so it counts as 0 coins.
int storedBalance() {
    const int coins = utils::LocalStorage::getInstance()->numTokens;
    return coins == -1 ? 0 : coins;
}

// Only a `std::runtime_error` is turned into null; other exceptions pass through. `androidTools`
// can therefore be null on any platform, and on iOS it is not opened at all.
std::unique_ptr<native::AndroidTools> openTools() {
    try {
        return std::make_unique<native::AndroidTools>();
    } catch (const std::runtime_error& error) {
        log("Root | no tools extension: ", error.what());
        return nullptr;
    }
}

/// Null when the partner's extension is missing: the game then runs without the edition.
torv::TorvWrapper* openPartnerSession(Root& root) {
    // Assigned only once the wrapper is built and handed to the game scope, so a constructor that
    // throws leaves it null.
    torv::TorvWrapper* session = nullptr;
    guarded([&] { session = keepForGame(new torv::TorvWrapper(root)); });
    return session;
}

} // namespace

Ref<Texture>& Root::PAPER_TEX = perGame<Ref<Texture>>();

// The wallet is initialised before the body runs, when `storage` is not yet set, which is why
// `storedBalance` asks the singleton itself.
Root::Root() : wallet_(storedBalance(), {this, &Root::updateTokensButtons}) {
    inst = this;
    const Engine& engine = *Engine::inst;
    useCoins = Engine::isFreeGame;
    selectedBundle = bundles::BundlesManager::getInstance()->selectedBundle;
    storage = utils::LocalStorage::getInstance();
    platform = platform::PlatformWrapper::getInstance();
    assets = engine.assets;
    sound_mgr = ui::SoundManager::getInstance();

    wid = engine.wid;
    hei = engine.hei;
    isIOS = Engine::isIOS;
    showPlatformAds = engine.showPlatformAds;
    gameInsideConfigurator = engine.gameInsideConfigurator;
    gameInsideTester = engine.gameInsideTester;
    useTorvale = platform::PlatformWrapper::useTorvale && !gameInsideConfigurator && !debugMode;
    if (!isIOS)
        androidTools = openTools();

    backdrop_ = std::make_unique<hub::Backdrop>(*this);
    dialogs_ = std::make_unique<hub::Dialogs>(*this);
    navigation_ = std::make_unique<hub::Navigation>(*this);
    // Takes the dialogs by reference, so they have to be built first.
    saveWatch_ = std::make_unique<hub::SaveWatch>(*this, *dialogs_);
    startUp_ = std::make_unique<hub::StartUp>(*this);
    takeSoundSwitches();

    Lifecycle::current().activated.connect({this, &Root::resume});
    Lifecycle::current().deactivated.connect({this, &Root::pause});
    Diagnostics::current().uncaughtError.connect({this, &Root::catchUncaughtError});

    if (useTorvale) {
        torv = openPartnerSession(*this);
        // A session that failed to open switches the edition off in `PlatformWrapper` as well, so
        // both flags agree from here on.
        useTorvale = platform::PlatformWrapper::useTorvale = torv != nullptr;
    }
}

// Defined here, where the hub classes are complete types, as `unique_ptr` needs to delete them.
Root::~Root() = default;

void Root::start() {
    startUp_->run();
}

void Root::loadPageByID(const std::string& pageID) {
    navigation_->loadPageByID(pageID);
}

// Goes back to the page that led to the unlock screen, or to the main menu if none was noted. The
// advertisement flag is cleared before the page is loaded.
void Root::loadReturnToPage() {
    showInterstitialAd = false;
    loadPageByID(unlockScreenInitiatorID.empty() ? "mainMenu" : std::string(unlockScreenInitiatorID));
}

void Root::navigateBack() {
    navigation_->navigateBack();
}

void Root::update() {
    navigation_->rebuildScreen();
}

void Root::quitApp() {
    Lifecycle::current().exit();
}

// The campaign and free play each keep their own level number. `setCurrentLevel` makes the same
// choice, so a value set in one mode leaves the other's alone.
int Root::currentLevel() const {
    return navigation_->inMapMode() ? CURRENT_MAP_LEVEL : CURRENT_GAME_LEVEL;
}

void Root::setCurrentLevel(int level) {
    (navigation_->inMapMode() ? CURRENT_MAP_LEVEL : CURRENT_GAME_LEVEL) = level;
}

// The wallet receives this as its callback in the constructor. The event is raised on the stage,
// so listeners need no access to the wallet.
void Root::updateTokensButtons() {
    Stage::current().dispatchEventWith(COIN_UPDATE, true);
}

// Without `dimm` the given transparency is ignored and 0 is drawn. A `menuYpos` of 0 or less means
// no menu bar; otherwise the margin is kept on both sides, so a width of 640 and a margin of 20
// give a bar 600 wide.
void Root::createBG(bool dimm, double menuYpos, double menuHeight, double margin, double transparency) {
    backdrop_->draw(dimm ? transparency : 0);
    if (menuYpos > 0)
        backdrop_->addMenuBar({margin, menuYpos, wid - 2 * margin, menuHeight});
}

void Root::clearBG() {
    backdrop_->clear();
}

void Root::applyBg(Bitmap bitmap) {
    backdrop_->setPicture(std::move(bitmap));
    createBG(false);
}

void Root::showAlert(const std::string& message) {
    dialogs_->showAlert(message);
}

void Root::removeAlert() {
    dialogs_->removeAlert();
}

void Root::showOfflineMessage() {
    showAlert("Please turn on you mobile data or WIFI to use this functionality");
}

void Root::showSpinner(const std::optional<std::string>& txt) {
    dialogs_->showSpinner(txt);
}

void Root::removeSpinner() {
    dialogs_->removeSpinner();
}

void Root::showBusyOverlay() {
    dialogs_->showBusyOverlay();
}

void Root::removeBusyOverlay() {
    dialogs_->removeBusyOverlay();
}

// Combines the stored switches with the surroundings and leaves the stored values as they are. The
// tester silences the music but not the effects; the configurator silences both.
void Root::takeSoundSwitches() {
    const bool musicAllowed = showPlatformAds && !gameInsideConfigurator && !gameInsideTester && !debugMode;
    sound_mgr->MUSIC_ON = storage->musicOn && musicAllowed;
    sound_mgr->SOUND_ON = storage->soundOn && !gameInsideConfigurator;
}

void Root::toggleMusic(bool isOn) {
    sound_mgr->MUSIC_ON = isOn;
    storage->cacheMusicSwitch(isOn);
    if (isOn)
        sound_mgr->playMenuSound();
    else
        sound_mgr->stopMenuSound();
    // Sent last, so that listeners find the switch and the playback already changed.
    dispatchEventWith(MUTE_STATE_CHANGED);
}

void Root::toggleSoundFX(bool isOn) {
    sound_mgr->SOUND_ON = isOn;
    storage->cacheSoundSwitch(isOn);
    dispatchEventWith(MUTE_STATE_CHANGED);
}

// `MUSIC_ON` is left untouched, which is how `resume` knows whether to start the music again.
// Narration is paused whatever the switch says.
void Root::pause() {
    if (sound_mgr->MUSIC_ON)
        sound_mgr->stopMenuSound();
    ui::Narration::getInstance()->pause();
}

void Root::resume() {
    if (sound_mgr->MUSIC_ON)
        sound_mgr->playMenuSound();
    ui::Narration::getInstance()->resume();
}

// In debug mode the error appears on screen; otherwise it goes to the log and the player sees
// nothing from here.
void Root::catchUncaughtError(const std::string& text) {
    if (debugMode)
        dialogs_->showError(text);
    else
        log("catchUncaughtError:\n" + text);
}

} // namespace game
