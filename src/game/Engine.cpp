/*
 * Brings one run of the game up and then relays what the platform reports. Reaching the stage
 * triggers `startUp`, which settles platform, host tool, art set and screen in that order, since
 * later steps read fields that earlier ones filled. Two things must then finish, the start-up
 * picture and the creation of `Root`; both end in `startWhenReady`, which lets the second one
 * through. After that the listeners handle resizing, activation, deactivation and the connection.
 */
#include "game/Engine.hpp"

#include "game/EngineHost.hpp"
#include "game/Root.hpp"
#include "game/ScreenFit.hpp"
#include "game/bundles/BundlesManager.hpp"
#include "game/bundles/SetFiles.hpp"
#include "game/native/FullScreen.hpp"
#include "game/ui/BackgroundImage.hpp"
#include "game/utils/ConnectionChecker.hpp"
#include "game/utils/DisplayUtils.hpp"
#include "game/utils/Embedded.hpp"
#include "game/utils/log.hpp"
#include "runtime/assets/AssetManager.hpp"
#include "runtime/assets/Pictures.hpp"
#include "runtime/core/Capabilities.hpp"
#include "runtime/core/ClassName.hpp"
#include "runtime/core/Folders.hpp"
#include "runtime/core/Lifecycle.hpp"
#include "runtime/display/Stage.hpp"

namespace game {
namespace {

namespace fs = std::filesystem;

constexpr const char* LogoGFX = "logo.png";
/// From this width on, the start-up picture is the large one.
constexpr int narrowestHdView = 460;

// Inside a tool these fixed rectangles replace the measured screen. With the tester's,
// `applyViewPort` asks for a stage of 600 by 1048, because the bottom edge is 24 + 1024.
constexpr Rect configuratorView{0, 0, 640, 960};
/// The tester keeps a bar of its own above the game.
constexpr Rect testerView{0, 24, 600, 1024};

struct LaunchPicture {
    static constexpr int anyHeight = 0;

    int width;
    int height;
    const char* file;
};

constexpr LaunchPicture iosLaunchPictures[] = {
    {1536, 2048, "Default-Portrait@2x.png"},
    {768, 1024, "Default-Portrait.png"},
    {640, 1136, "Default-568h@2x.png"},
    {640, LaunchPicture::anyHeight, "Default@2x.png"},
    {320, LaunchPicture::anyHeight, "Default.png"},
};

// Sizes are compared exactly. A width that no row has, such as 750, gives null, and the caller
// turns to the art set's own picture.
const char* launchPictureFor(double width, double height) {
    for (const LaunchPicture& picture : iosLaunchPictures)
        if (picture.width == width && (picture.height == height || picture.height == LaunchPicture::anyHeight))
            return picture.file;
    return nullptr;
}

/// What stands in for a start-up picture that cannot be had.
Bitmap plainGround() {
    Bitmap ground(1, 1);
    ground.pixels = {0x1C, 0x2B, 0x24, 0xFF};
    return ground;
}

// A match at position 0 does not count, so something must precede the name: `tools::VellTester`
// passes, a bare `VellTester` does not.
bool namesHost(const std::string& className, std::string_view host) {
    const std::size_t position = className.find(host);
    return position != std::string::npos && position > 0;
}

} // namespace

// The `GameScope` base is constructed first and resets every `perGame` variable, so `inst` can
// only be set after it, here in the body.
Engine::Engine() {
    inst = this;
    on(Event::addedToStage, {this, &Engine::startUp});
}

// The shared objects go last, with the `GameScope` base, which is destroyed after the members and
// the `Sprite` base.
Engine::~Engine() {
    // The hub is the stage's child, and must leave while the shared objects are still there.
    if (app)
        app->removeFromParent(true);
}

std::string Engine::getPlatform() {
    const std::string version = Capabilities::current().version();
    if (version.find("IOS") != std::string::npos)
        return PLATFORM_IOS;
    return version.find("AND") != std::string::npos ? PLATFORM_ANDROID : PLATFORM_WIN;
}

// `ui` becomes `application/ui` on the desktop and `application/includes/ui` elsewhere. The choice
// rests on `onDesktop`, which `startUp` sets.
fs::path Engine::includesPath(const fs::path& name) {
    const fs::path& application = Folders::current().application;
    return onDesktop ? application / name : application / "includes" / name;
}

void Engine::startUp() {
    off(Event::addedToStage, this);
    platform = getPlatform();
    isIOS = platform == PLATFORM_IOS;
    onDesktop = platform == PLATFORM_WIN;
    nativeStage = stage();
    nativeStage->setColor(0x000000);
    gameID = "air." + Capabilities::current().applicationId;

    detectHost();
    takeArtSet();
    measureScreen();
    ScreenFit::measure();
    applyViewPort();
    queueAssets();
    listenToApplication();
    // The logo must be up before the picture is requested: when no file is found,
    // `onPictureDecoded` runs inside that request and takes the logo away.
    showLogo();
    requestStartupPicture();
    // The constructor of `Root` copies the size, the assets and the host flags from the engine, so
    // the steps that fill them must come first.
    createRoot();
}

// `typeid` on the reference gives the parent's actual class, not `Node`. Under `EngineWrapper`
// both flags stay false.
void Engine::detectHost() {
    const Node& holder = *parent();
    const std::string container = qualifiedClassName(typeid(holder));
    gameInsideConfigurator = namesHost(container, "VellConfigurator");
    gameInsideTester = namesHost(container, "VellTester");
}

void Engine::takeArtSet() {
    const auto* artSets = bundles::BundlesManager::getInstance();
    selectedBundle = artSets->selectedBundle;
    isSingleGame = artSets->singleGame;
    isDefaultGame = selectedBundle->isDefault;
    appDir = Folders::current().application;
    useGameFolder(selectedBundle->folder());
}

void Engine::useGameFolder(const fs::path& folder) {
    gameFolder = folder;
    // With an error code, a missing folder yields the end iterator instead of an exception. The
    // flag is therefore true only for a readable folder with at least one entry.
    std::error_code missing;
    using3DMaps =
        fs::directory_iterator(folder / bundles::SetFiles::depthMapFolder, missing) != fs::directory_iterator();
}

void Engine::measureScreen() {
    const Capabilities& device = Capabilities::current();
    realWid = onDesktop ? nativeStage->stageWidth() : device.screenWidth;
    realHei = onDesktop ? nativeStage->stageHeight() : device.screenHeight;
    viewPort = {0, 0, realWid, realHei};
    if (!isIOS)
        enterFullScreen();

    // A tool's view overrides both the measured size and full screen, so this has to come after
    // them and before `wid`, `hei` and `SCALE` are derived.
    if (gameInsideConfigurator || gameInsideTester) {
        viewPort = gameInsideConfigurator ? configuratorView : testerView;
        realWid = viewPort.width;
        realHei = viewPort.height;
    }
    if (gameInsideConfigurator)
        nativeStage->setColor(0xFFFFFF);

    screenDPI = device.screenDpi;
    wid = static_cast<int>(viewPort.width);
    hei = static_cast<int>(viewPort.height);
    SCALE = static_cast<double>(wid) / ScreenFit::designWidth;
}

// Without immersive mode the measured view stands. On the desktop the mode is requested too, but
// the view keeps the stage's size.
void Engine::enterFullScreen() {
    const native::FullScreen fullScreen;
    fullScreenSupported = fullScreen.isImmersiveModeSupported();
    if (!fullScreenSupported)
        return;
    fullScreen.immersiveMode();
    // Some devices lay the stage out only at the second request.
    fullScreen.reapplyOrientation();
    fullScreen.reapplyOrientation();
    if (!onDesktop)
        viewPort = Rect(0, 0, fullScreen.fullScreenWidth(), fullScreen.fullScreenHeight());
}

// The stage must reach to the right and bottom edges of the view, so an offset adds to its size.
// The first call comes before the hub exists, hence the test.
void Engine::applyViewPort() {
    nativeStage->setStageSize(static_cast<int>(viewPort.right()), static_cast<int>(viewPort.bottom()));
    if (app)
        app->setPosition(viewPort.x, viewPort.y);
}

void Engine::queueAssets() {
    assets = make<AssetManager>();
    assets->enqueue(includesPath("common_ui_audio"));
    assets->enqueue(includesPath("ui"));
    assets->enqueue(gameFolder / bundles::SetFiles::dataFolder);
}

void Engine::listenToApplication() {
    connectionChecker = std::make_unique<utils::ConnectionChecker>(
        Callback<const std::string&>{this, &Engine::onConnectionStatus}, &nativeStage->nativeLayer());
    nativeStage->on(Stage::resize, {this, &Engine::onResize});
    Lifecycle::current().activated.connect({this, &Engine::onActivated});
    Lifecycle::current().deactivated.connect({this, &Engine::onDeactivated});
}

void Engine::showLogo() {
    if (gameInsideConfigurator)
        return;
    logoBG = add<Image>(utils::embeddedTexture(LogoGFX));
    logoBG->setPosition(std::floor((nativeStage->stageWidth() - logoBG->width()) / 2),
                        std::floor((nativeStage->stageHeight() - logoBG->height()) / 2));
}

// Tries up to three sources. A launch picture serves only iOS with a single or default art set;
// then comes the set's own picture, narrow at a width of 459 and large from 460. If neither file
// exists, the empty bitmap makes `onPictureDecoded` use the plain ground, so the start does not
// wait for a picture that will not come.
void Engine::requestStartupPicture() {
    const char* launchPicture = isIOS && (isSingleGame || isDefaultGame) ? launchPictureFor(realWid, realHei) : nullptr;
    if (launchPicture && loadStartupImage(appDir / launchPicture))
        return;
    using namespace bundles::SetFiles;
    if (loadStartupImage(gameFolder / (viewPort.width < narrowestHdView ? narrowStartupPicture : startupPicture)))
        return;
    Bitmap none;
    onPictureDecoded(none);
}

// True means that the file exists and was requested, not that it could be decoded.
bool Engine::loadStartupImage(const fs::path& file) {
    if (std::error_code ignored; !fs::exists(file, ignored))
        return false;
    runtime::assets::loadPicture(file, {this, &Engine::onPictureDecoded});
    return true;
}

void Engine::onPictureDecoded(Bitmap& picture) {
    if (picture.empty()) {
        log("Engine | no start-up picture, starting on a plain ground");
        picture = plainGround();
    }
    removeChild(std::exchange(logoBG, nullptr));
    const auto shared = make<ui::BackgroundImage>(std::move(picture));
    // Only the first picture goes on the stage here and opens the gate. A later one still passes
    // through the `BackgroundImage` constructor above, but must not start the hub again.
    if (std::exchange(bgCreated, true))
        return;
    background = shared;
    utils::DisplayUtils::fitIntoRect(background, Rect(0, 0, wid, hei), true, "T");
    addChild(background);
    startWhenReady();
}

void Engine::createRoot() {
    app = nativeStage->add<Root>();
    // Repeated because the call in `startUp` had no hub to move; in the tester this puts it 24
    // pixels down.
    applyViewPort();
    rootCreated = true;
    startWhenReady();
}

// Whichever gate opens first returns here. With no picture file, for example, `bgCreated` is set
// before `createRoot` runs, and the call from there starts the hub.
void Engine::startWhenReady() {
    if (!rootCreated || !bgCreated)
        return;
    removeChild(std::exchange(background, nullptr));
    app->start();
    // If the application is suspended at this moment, the loop is left to `onActivated`.
    if (!Lifecycle::current().suspended())
        Lifecycle::current().startFrameLoop();
}

// The parent must both implement `EngineHost` and have been recognised by its class name;
// otherwise the call does nothing.
void Engine::configReady() {
    auto* host = dynamic_cast<EngineHost*>(parent());
    if (host && (gameInsideConfigurator || gameInsideTester))
        host->onConfigReady();
}

// The shorter side becomes the width, so a stage reported as 1024 by 768 still gives a portrait
// view of 768 by 1024.
void Engine::onResize() {
    wid = std::min(nativeStage->stageWidth(), nativeStage->stageHeight());
    hei = std::max(nativeStage->stageWidth(), nativeStage->stageHeight());
    viewPort = Rect(0, 0, wid, hei);
    applyViewPort();
}

void Engine::onActivated() {
    if (!app)
        return;
    nativeStage->requestRedraw();
    Lifecycle::current().startFrameLoop();
    log("Engine | rendering started");
}

void Engine::onDeactivated() {
    if (!app)
        return;
    Lifecycle::current().stopFrameLoop();
    log("Engine | rendering paused");
}

// Any status other than `CONNECTED` clears `ONLINE`, but only `DISCONNECTED` raises the event.
void Engine::onConnectionStatus(const std::string& status) {
    ONLINE = status == utils::ConnectionChecker::CONNECTED;
    if (status == utils::ConnectionChecker::DISCONNECTED)
        dispatchEventWith(DISCONNECTED, true);
}

} // namespace game
