/*
 * Forwards the game's requests to the ad connector chosen at start, and adds what depends on the
 * store and the device: links, the maker's flags and wallpapers. `init` has to run before
 * `initialiseConnector`, which relies on `isIOS` and `gameID` to pick the connector and build the
 * links. Do-nothing connectors fill both slots until then, so the forwarding methods need no null
 * check. The wallpaper methods all hang on `safeGameId`, which is filled only when the tools
 * client could be built and read.
 */
#include "game/platform/PlatformWrapper.hpp"

#include "game/Engine.hpp"
#include "game/native/AndroidTools.hpp"
#include "game/platform/connectors/AdsorbConnector.hpp"
#include "game/platform/connectors/AppODealConnector.hpp"
#include "game/platform/connectors/EnhanceConnector.hpp"
#include "game/platform/connectors/TapDaqConnector.hpp"
#include "game/utils/log.hpp"
#include "runtime/core/Capabilities.hpp"
#include "runtime/core/Diagnostics.hpp"
#include "runtime/core/Settings.hpp"
#include "runtime/host/System.hpp"

#include <charconv>

namespace game::platform {
namespace {

constexpr const char* androidStoreLink = "market://details?id=";
constexpr const char* amazonStoreLink = "amzn://apps/android?p=";
constexpr const char* defaultStore = "googleplay";

std::string setting(std::string_view key) {
    return runtime::core::Settings::current().get(key);
}

void openUrl(const std::string& url) {
    runtime::host::System::current().openUrl(url);
}

} // namespace

// The base class itself fills both slots, so a call made early, or with a `CONNECTOR` that matches
// no branch, does nothing, and the availability queries answer false.
PlatformWrapper::PlatformWrapper() : platform(std::make_unique<IConnector>()), tapDaq(std::make_unique<IConnector>()) {}

// Defined here because the header only declares `AndroidTools`, and `unique_ptr` needs the
// complete type to delete it.
PlatformWrapper::~PlatformWrapper() = default;

void PlatformWrapper::init() {
    // Returning here leaves the names empty, `isIOS` false and the tools client null, so
    // wallpapers stay off.
    if (!runtime::core::Capabilities::exists())
        return; // a rule that logs is running without a host
    const auto& capabilities = runtime::core::Capabilities::current();
    isIOS = Engine::isIOS;
    gameName = capabilities.applicationName;
    // Goes into the referrer of the partner link. The application id `com.x.y` becomes
    // `air.com.x.y`, while on iOS it stays as it is.
    gameID = (isIOS ? "" : "air.") + capabilities.applicationId;
    MOREGAMESLink = setting(isIOS ? "moreGamesIosUrl" : "moreGamesAndroidUrl");
    // iOS builds no tools client, so the maker's variables are never read: both flags are settled
    // here and `safeGameId` stays empty.
    if (isIOS) {
        useTorvale = false;
        showGLHButton = false;
        return;
    }
    // A tools client that fails is not fatal. If its constructor throws, the pointer stays null
    // and `safeGameId` empty, and that emptiness is what keeps the wallpaper methods from using
    // the pointer.
    try {
        androidTools = std::make_unique<native::AndroidTools>();
        androidTools->status.connect({this, [](const std::string& code, const std::string& level) {
                                          if (code == "error")
                                              log("Error catched from AndroidTools:" + level);
                                      }});
        readConfigVariables();
    } catch (const std::exception&) {
        runtime::core::trace("ANDROID TOOLS NO CONFIG VAR FOUND");
    }
}

void PlatformWrapper::readConfigVariables() {
    auto variables = androidTools->getConfigVariable();
    for (const auto& [key, value] : variables)
        if (!key.empty()) // an empty or doubled separator gives a pair without a name
            log(fmt::format("{} = {}", key, value));

    // A variable replaces a flag only off the desktop and only when it has a value; otherwise the
    // flag keeps what it held. The comparison is exact: `false` clears the flag, and other text,
    // such as `no` or `0`, sets it.
    const auto readFlag = [&](const char* key, bool& flag) {
        if (!Engine::onDesktop && !variables[key].empty())
            flag = variables[key] != "false";
    };
    readFlag("showMoreGamesButton", showMoreGamesButton);
    readFlag("showGLHButton", showGLHButton);
    readFlag("useTorvale", useTorvale);

    // Must be stored before `useWallpapers` is asked, since that tests this very field. Without a
    // set `wallpaperUrl` stays empty.
    safeGameId = variables["wallpaperSet"];
    if (useWallpapers())
        wallpaperUrl = androidStoreLink + native::wallpaperPackage(safeGameId) + "&referrer=utm_source%3DdeduzoVaroda";
}

void PlatformWrapper::initialiseConnector(const std::string& storeFromConfigXML) {
    STORE = storeFromConfigXML;
    // iOS has a single connector. The store is replaced only together with the connector: `adsorb`
    // turns into `enhance` with `appstore`, but a game already set to `enhance` keeps the store it
    // was given.
    if (isIOS && CONNECTOR != "enhance") {
        CONNECTOR = "enhance";
        STORE = "appstore";
    }
    if (CONNECTOR == "appodeal") {
        platform = std::make_unique<connectors::AppODealConnector>(APPODEAL_KEY);
    } else if (CONNECTOR == "adsorb") {
        platform = std::make_unique<connectors::AdsorbConnector>();
        // What the network reports wins over the configured store, even when it is empty; the
        // default below then takes over.
        STORE = platform->store();
    } else if (CONNECTOR == "enhance") {
        platform = std::make_unique<connectors::EnhanceConnector>();
    }
    if (STORE.empty())
        STORE = defaultStore;

    // Comes after every change of `STORE`, because the links are derived from it.
    setStoreLinks();
    log(fmt::format("Platform wrapper showGLHButton :{}", showGLHButton));
    log(fmt::format("Platform wrapper useTorvale :{}", useTorvale));
    // Without the flag and both ids the do-nothing connector stays, and `showInterstitialTapDaqAd`
    // only logs.
    if (INCLUDE_TAPDAQ && !TAPDAQ_APP_ID.empty() && !TAPDAQ_CLIENT_ID.empty())
        tapDaq = std::make_unique<connectors::TapDaqConnector>(TAPDAQ_APP_ID, TAPDAQ_CLIENT_ID);
}

// Picks the link format by `STORE`. An empty link means that the store has no page to offer for
// that app.
void PlatformWrapper::setStoreLinks() {
    const std::string partnerPackage = setting("partnerPackage");
    const std::string hubPackage = setting("hubPackage");
    if (STORE == "amazon") {
        TORVLink = amazonStoreLink + partnerPackage;
        GLHLink = amazonStoreLink + hubPackage;
    } else if (STORE == "ostrel") {
        TORVLink = GLHLink = "";
    } else if (STORE == "itunes") {
        TORVLink = setting("partnerIosUrl");
        GLHLink = "";
    } else {
        // The referrer is itself a name and value inside a query, so its equals sign is written
        // `%3D`: `gameID` `air.com.x.y` ends the link with `utm_source%3Dair.com.x.y`.
        TORVLink = androidStoreLink + partnerPackage + "&referrer=utm_source%3D" + gameID;
        // Only the default store gets the `market:` link for the hub app; a store with any other
        // name falls back to an address built from the settings.
        GLHLink = STORE == defaultStore ? androidStoreLink + hubPackage
                                        : setting("androidStoreUrl") + "/store/apps/details?id=" + hubPackage;
    }
}

// Neither argument reaches the connector, so passing them changes nothing.
void PlatformWrapper::showInterstitialAd(const std::string& /*location*/, const std::string& /*extraData*/) {
    platform->showInterstitialAd();
}

void PlatformWrapper::showInterstitialTapDaqAd() {
    log("showInterstitialTapDaqAd called");
    if (INCLUDE_TAPDAQ)
        tapDaq->showInterstitialAd();
}

void PlatformWrapper::showCrossPromoAd(double x1, double y1, double x2, double y2) {
    platform->showCrossPromoAd(x1, y1, x2, y2);
}

void PlatformWrapper::hideCrossPromoAd() {
    platform->hideCrossPromoAd();
}

void PlatformWrapper::loadHelperRewardedAd(const std::string& caption, const std::string& enticementTxt,
                                           const std::string& reward, const std::string& buttonLabel) {
    platform->loadHelperRewardAd(caption, enticementTxt, reward, buttonLabel);
}

void PlatformWrapper::showHelperAd(const VideoClosed& onClosed) {
    platform->showHelperAd(onClosed);
}

bool PlatformWrapper::helperAdReady() {
    return platform->helperADAvailable();
}

void PlatformWrapper::loadSuccessRewardedAd(const std::string& achievement, const std::string& reward) {
    platform->loadSuccessRewardAd(achievement, reward);
}

void PlatformWrapper::showSuccessAd(const VideoClosed& onClosed) {
    platform->showSuccessAd(onClosed);
}

bool PlatformWrapper::successAdReady() {
    // The desktop counts as ready whatever the connector answers; `helperAdReady` makes no such
    // exception.
    return Engine::onDesktop || platform->successADAvailable();
}

void PlatformWrapper::trackScreenView(const std::string& screenName) {
    platform->trackScreenView(screenName);
    log("PlatformWrapepr : reportGameEvent: " + screenName);
}

void PlatformWrapper::trackEvent(const std::string& eventName, const std::string& valueName, int valueData) {
    platform->trackEvent(eventName, valueName, valueData);
    log(fmt::format("PlatformWrapepr : reportGameEventWithValue: {} > {} > {}", eventName, valueName, valueData));
}

void PlatformWrapper::enterGameScreen(const std::string& currentGameState, bool allowOverlays) {
    platform->enterGameScreen(currentGameState, allowOverlays);
}

void PlatformWrapper::logMessage(const std::string& logCatTag, const std::string& message) {
    platform->logMessage(logCatTag, message);
}

void PlatformWrapper::scheduleLocalNotification(const std::string& message, double delaySeconds) {
    // The desktop schedules nothing. Elsewhere the game's name serves as the title.
    if (!Engine::onDesktop)
        platform->scheduleLocalNotification(gameName, message, delaySeconds);
}

void PlatformWrapper::submitScore(const std::string& scoreboardId, double score, const std::string& extra) {
    if (!Engine::onDesktop)
        platform->submitScore(scoreboardId, score, extra);
}

void PlatformWrapper::showMoreGames() {
    platform->showMoreGame();
}

void PlatformWrapper::openGLHLink() {
    openUrl(GLHLink);
}

std::vector<int> PlatformWrapper::getUnlockedWallpapers() {
    std::vector<int> ids;
    if (!useWallpapers())
        return ids;
    // Reads the leading digits and ignores what follows, so `12` and `12a` both give 12. Text that
    // does not start with a number, or whose number does not fit an `int`, is skipped.
    for (const std::string& text : androidTools->getWallpapers(safeGameId))
        if (int id = 0; std::from_chars(text.data(), text.data() + text.size(), id).ec == std::errc())
            ids.push_back(id);
    return ids;
}

bool PlatformWrapper::unlockWallpaper(int id) {
    // Without a set there is nothing to store, and that counts as success.
    if (!useWallpapers())
        return true;
    try {
        androidTools->unlockWallpaper(safeGameId, std::to_string(id));
        return true;
    } catch (const std::runtime_error& error) {
        log(fmt::format("Wallpaper {} could not be unlocked: {}", id, error.what()));
        return false;
    }
}

bool PlatformWrapper::isWallpaperAppInstalled() {
    // The set is tested first because the tools client may be null when there is none.
    return useWallpapers() && androidTools->isAppInstalled(native::wallpaperPackage(safeGameId));
}

void PlatformWrapper::openWallpaperApp() {
    if (useWallpapers())
        androidTools->launchApp(native::wallpaperPackage(safeGameId));
}

void PlatformWrapper::openWallpaperAppStore() {
    log(wallpaperUrl.empty() ? "Wallpaper URL not provided!" : "wallpaper url clicked");
    openUrl(wallpaperUrl);
}

void PlatformWrapper::showWallpaperAppOrStore() {
    if (isWallpaperAppInstalled())
        openWallpaperApp();
    else
        openWallpaperAppStore();
}

} // namespace game::platform
