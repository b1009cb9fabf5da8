/*
 * Carries the hub from an empty stage to its first screen in stages that hand over to one another
 * by callback. Loading progress drives the bar; at the end the selected set is checked, and a
 * damaged one sends the flow back to loading with the shipped set in its place. Two short delays
 * then prepare the menu's drawing and take the bar away, after which the configuration, the levels
 * and the ads are set up. Last comes the choice between the main menu, the partner's screens and
 * an automatic login. A damaged set is remembered across these stages and reported when a screen
 * is up.
 */
#include "game/hub/StartUp.hpp"

#include "game/Config.hpp"
#include "game/Engine.hpp"
#include "game/Root.hpp"
#include "game/ScreenFit.hpp"
#include "game/bundles/BundleContents.hpp"
#include "game/bundles/BundlesManager.hpp"
#include "game/bundles/SetFiles.hpp"
#include "game/hub/Backdrop.hpp"
#include "game/hub/Dialogs.hpp"
#include "game/hub/Navigation.hpp"
#include "game/platform/PlatformWrapper.hpp"
#include "game/torv/OptIn.hpp"
#include "game/torv/TorvWrapper.hpp"
#include "game/ui/ProgressBar.hpp"
#include "game/ui/SoundManager.hpp"
#include "game/utils/ConnectionChecker.hpp"
#include "game/utils/DrawUtils.hpp"
#include "game/utils/LocalStorage.hpp"
#include "game/utils/log.hpp"
#include "runtime/assets/AssetManager.hpp"
#include "runtime/assets/Pictures.hpp"
#include "runtime/assets/TextureAtlas.hpp"
#include "runtime/core/Capabilities.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/motion/FrameScheduler.hpp"
#include "runtime/render/Device.hpp"
#include "runtime/render/Renderer.hpp"
#include "runtime/render/TextureStorage.hpp"
#include "runtime/text/Fonts.hpp"

#include <pugixml.hpp>

namespace game::hub {
namespace {

using utils::DrawUtils;

constexpr double fieldOfView = 0.75;
/// For so many seconds the player sees the full bar.
constexpr double pauseAfterLoading = 0.15;
/// After so many seconds of it, once the full bar has been shown, the first frame of the menu is prepared.
constexpr double preparingAfterLoading = 0.03;

// A descriptor that does not parse, or lacks one of the elements, counts as not asking: pugixml
// lets null nodes be queried and gives an empty string for them. The comparison is exact, so
// "True" does not count either.
bool descriptorAsksForDepthAndStencil() {
    pugi::xml_document descriptor;
    descriptor.load_string(Capabilities::current().descriptor.c_str());
    const pugi::xml_node window = descriptor.document_element().child("initialWindow");
    return std::string_view(window.child_value("depthAndStencil")) == "true";
}

} // namespace

void StartUp::run() {
    // The size is copied to the root before anything is drawn, since the bar is laid out from it.
    root_.platform->trackScreenView("appStarted");
    root_.wid = Engine::inst->wid;
    root_.hei = Engine::inst->hei;
    log(fmt::format("aspectRatio {}", ScreenFit::aspect() - 1));
    Stage::current().setFieldOfView(fieldOfView);

    root_.createBG();
    // The bar must exist before the queue starts, because onProgress writes to it without a check.
    showProgressBar();
    if (root_.useTorvale)
        Root::assets->enqueue(Engine::includesPath("torvale"));
    Root::assets->loadQueue({this, &StartUp::onProgress});
    Config::getInstance()->initParticlesXML();
}

void StartUp::showProgressBar() {
    // On a screen of 1000 by 600 this asks for a bar of 800 by 12, centred, with its top at 510.
    progressBar = root_.add<ui::ProgressBar>(static_cast<int>(root_.wid * 0.8), static_cast<int>(root_.hei * 0.02));
    progressBar->setPosition((root_.wid - progressBar->width()) / 2, root_.hei * 0.85);
    progressBar->setRatio(0);
}

void StartUp::onProgress(double ratio) {
    progressBar->setRatio(ratio);
    // When a set has been replaced, a second load is under way and will come back here with its
    // own 1, so this pass must not start the delays. The second pass finds the shipped set
    // selected and goes on.
    if (ratio == 1 && !replaceDamagedSet()) {
        // The shorter delay runs first, so the preparation falls while the full bar is still shown
        // and about 0.12 seconds before onLoaded takes it away.
        delayCall(preparingAfterLoading, {this, &StartUp::prepareMainMenu}).survivesStopAll();
        delayCall(pauseAfterLoading, {this, &StartUp::onLoaded}).survivesStopAll();
    }
}

/// A downloaded set whose scene data or thumbnails cannot be read gives way to the shipped set, which is loaded in its
/// place before any screen shows them.
bool StartUp::replaceDamagedSet() {
    auto& artSets = *bundles::BundlesManager::getInstance();
    vo::BundleVO* selected = artSets.selectedBundle;
    std::string fault = bundles::faultOfLoadedData(*Root::assets);
    // The shipped set is kept even with a fault, as there is nothing to replace it with. This also
    // keeps the reloading from going round in circles.
    if (selected->isDefault || fault.empty())
        return false;
    // Kept for tellOfDamagedSet, because the selection is about to move to the shipped set.
    damagedSet_ = selected;
    damage_ = std::move(fault);

    // This has to come before useGameFolder: until then gameFolder still names the damaged set,
    // whose data is to be dropped.
    Root::assets->unloadFolder(Engine::inst->gameFolder / bundles::SetFiles::dataFolder);
    vo::BundleVO* shipped = &*std::ranges::find(artSets.bundles, true, &vo::BundleVO::isDefault);
    // The configuration takes the set's colours when it is read, once the loading is done.
    artSets.selectBundle(shipped);
    Engine::inst->useGameFolder(shipped->folder());
    // The start-up picture comes by its own callback, apart from the queue, and replaces the
    // background of the damaged set.
    const auto onPicture = [this](Bitmap& picture) { root_.applyBg(std::move(picture)); };
    runtime::assets::loadPicture(shipped->folder() / bundles::SetFiles::startupPicture, {this, onPicture});
    Root::assets->enqueue(shipped->folder() / bundles::SetFiles::dataFolder);
    Root::assets->loadQueue({this, &StartUp::onProgress});
    return true;
}

/// Once the first screen is up, so that the alert lies over it.
void StartUp::tellOfDamagedSet() {
    // The exchange empties the pointer, so one replacement is reported once, although several of
    // the ways to a first screen end in this call. With no damage it does nothing.
    if (damagedSet_)
        bundles::BundlesManager::getInstance()->setDamaged(std::exchange(damagedSet_, nullptr), damage_);
}

// The menu's first frame is one call with its texts, the interface atlas and the glyphs, and the driver compiles a
// program for every new set of texture kinds: a size in powers of two or not, mipmaps or not. The pause has the
// time to upload the atlas and to compile that program. The workers, idle by then, read the hyphenation patterns.
void StartUp::prepareMainMenu() {
    runtime::text::Fonts::current().prepareHyphenator();
    const runtime::assets::TextureAtlas* atlas = Root::assets->getTextureAtlas("ui_atlas");
    // Without the atlas there is nothing to upload and the preparation is skipped; the start
    // itself does not depend on it.
    if (!atlas || !atlas->texture())
        return;
    const auto texts = make<Texture>(Bitmap(3, 3));
    const auto glyphs = make<Texture>(Bitmap(4, 4));
    const runtime::render::Binding text{&texts->storage()};
    // The kinds are listed in the slots of the menu's call: text in the first, then the atlas and
    // the glyphs, and text in the remaining three.
    const runtime::render::Binding call[] = {text, {&atlas->texture()->storage()}, {&glyphs->storage()}, text, text,
                                             text};
    runtime::render::Renderer::prepare(call);
}

void StartUp::onLoaded() {
    root_.removeChild(std::exchange(progressBar, nullptr), true);
    appStart();
}

// The order matters: the configuration is read before the level variables and the ads that follow
// it, and the first screen is chosen when these are in place.
void StartUp::appStart() {
    Config* config = Config::getInstance();
    root_.getNumLevels();
    root_.story_xml = Root::assets->getXml("story");
    // The paper texture is shared through a static member and made only if there is none yet.
    if (!Root::PAPER_TEX)
        Root::PAPER_TEX = make<Texture>(config->GameBGTex);
    config->readConfig(Root::assets);
    root_.updateLevelVars();
    root_.updateLevels();
    initAds();
    root_.initMapLevels();
    root_.useTorvale ? startPartnerEdition() : appStart2();
    // Comes last, so that the notice is added over what the root already holds.
    checkDepthAndStencil();
}

void StartUp::initAds() {
    const Config* config = Config::getInstance();
    // Set ahead of the early return, so interstitials are switched on even where no rewarded video
    // is loaded.
    root_.showInterstitialAd = true;
    log(fmt::format("Root | initAds - showPlatformAds: {}  - videoAwardsEnabled{}", root_.showPlatformAds,
                    config->videoAwardsEnabled));
    if (!root_.showPlatformAds || !config->videoAwardsEnabled || root_.isIOS)
        return;
    // With a cost of 50 the texts read "50 coins" and "Earn 50 Coins!".
    const std::string coins = std::to_string(config->videoAwardCost);
    root_.platform->loadHelperRewardedAd("Want to Earn extra coins?", "Watch a short message and get a",
                                         coins + " coins", "Earn " + coins + " Coins!");
    root_.platform->loadSuccessRewardedAd("Level Complete", "3x coins earned!");
}

void StartUp::startPartnerEdition() {
    log(fmt::format("Root | appStart | authInfoStored: {}  Engine.ONLINE : {}", root_.torv->authInfoStored(),
                    Engine::ONLINE));
    root_.platform->trackEvent("torvale_appStart", "userConnected", Engine::ONLINE);
    if (root_.torvDebugMode)
        Engine::inst->connectionChecker->addSpinShortcut({this, [this] {
                                                              torv::TorvWrapper::betsAvailable = 3;
                                                              root_.torv->loadGameOver();
                                                          }});
    // A player who has seen the opt-in page goes straight on. For others the page calls appStart2
    // itself, so both ways meet there.
    if (root_.storage->optInShown())
        appStart2();
    else
        root_.add<torv::OptIn>(Callback<>{this, &StartUp::appStart2});
}

void StartUp::appStart2() {
    // The partner's screens need the partner edition, a connection and the player's consent; if
    // one is lacking, the main menu opens.
    if (!root_.useTorvale || !Engine::ONLINE || !root_.storage->torvaleOptIn())
        return showMainMenu();
    // Stored credentials spare the player the partner's start page.
    if (root_.torv->authInfoStored())
        return autoLogin();
    root_.navigation_->showScene(Page::TorvStartupFirst);
    tellOfDamagedSet();
    root_.platform->trackEvent("torvale_appStart", "startupScreen", -1);
}

void StartUp::showMainMenu() {
    root_.sound_mgr->playMenuMusic();
    root_.navigation_->showScene(Page::MainMenu);
    tellOfDamagedSet();
}

void StartUp::autoLogin() {
    // Set before the login begins, so that the answer about the reward finds its handler.
    root_.torv->onShowDailyReward = {this, &StartUp::onShowDailyReward};
    // This way to the main menu goes through afterAlert, so the menu waits for the alert instead
    // of opening under it.
    root_.torv->autoLogin({this, [this] { root_.dialogs_->afterAlert({this, &StartUp::showMainMenu}); }});
    root_.platform->trackEvent("torvale_appStart", "autoLogin", -1);
}

void StartUp::onShowDailyReward(bool rewardIsAvailable) {
    // The root is emptied first and then given a new backdrop, on which either the main menu or
    // the bonus page is shown.
    root_.removeChildren();
    root_.backdrop_ = std::make_unique<Backdrop>(root_);
    log(fmt::format("Root | onShowDailyReward - rewardIsAwailable: {}", rewardIsAvailable));
    if (!rewardIsAvailable)
        return showMainMenu();
    root_.navigation_->showScene(Page::DailyReturnBonus);
    tellOfDamagedSet();
}

void StartUp::checkDepthAndStencil() {
    if (descriptorAsksForDepthAndStencil())
        return;
    root_.addChild(DrawUtils::createQuadFromRect(Rect(0, 0, root_.wid, root_.hei), 0x000000, 0.8));
    DrawUtils::createSmallLabel(&root_, root_.wid * 0.1, root_.hei * 0.4, root_.wid * 0.8,
                                "Depth and stencil tag needs to be set to true in xml app descriptor",
                                32 * Engine::SCALE);
}

} // namespace game::hub
