#pragma once

#include "game/Singleton.hpp"
#include "game/platform/IConnector.hpp"
#include "game/platform/PlatformEvent.hpp"
#include "runtime/core/Signal.hpp"

#include <vector>

namespace game::native {
class AndroidTools;
}

namespace game::platform {

/// The one door to ads, analytics, the message log, notifications, store links and the maker's settings.
class PlatformWrapper : public Singleton<PlatformWrapper>, public runtime::core::Owner {
public:
    static constexpr const char* GAMESTATE_MAIN_MENU = "main_menu";
    static constexpr const char* GAMESTATE_LEVEL_SELECT = "level_select";
    static constexpr const char* GAMESTATE_PLAYING = "playing";
    static constexpr const char* GAMESTATE_GAME_END = "game_end";
    static constexpr const char* GAMESTATE_WALLPAPERS = "wallpapers";
    static constexpr const char* GAMESTATE_3DGALLERY = "3dGallery";

    // Set by the configuration reader before `initialiseConnector`.
    static inline std::string& CONNECTOR = perGame<std::string>("adsorb");
    static inline bool& INCLUDE_TAPDAQ = perGame<bool>(false);
    static inline std::string& APPODEAL_KEY = perGame<std::string>();
    static inline std::string& TAPDAQ_APP_ID = perGame<std::string>();
    static inline std::string& TAPDAQ_CLIENT_ID = perGame<std::string>();

    // Set by the maker's configuration variables.
    static inline bool& showMoreGamesButton = perGame<bool>(true);
    static inline bool& showGLHButton = perGame<bool>(true);
    static inline bool& useTorvale = perGame<bool>(false);

    static inline std::string& STORE = perGame<std::string>();
    /// The maker's page in the store, the partner's slots app and the maker's hub app.
    static inline std::string& MOREGAMESLink = perGame<std::string>();
    static inline std::string& TORVLink = perGame<std::string>();
    static inline std::string& GLHLink = perGame<std::string>();

    PlatformWrapper();
    ~PlatformWrapper();

    runtime::core::Signal<const PlatformEvent&> events;
    /// The store link of the wallpaper app; empty without a wallpaper set.
    std::string wallpaperUrl;

    void initialiseConnector(const std::string& storeFromConfigXML);

    void showInterstitialAd(const std::string& location = "", const std::string& extraData = "");
    void showInterstitialTapDaqAd();
    void showCrossPromoAd(double x1, double y1, double x2, double y2);
    void hideCrossPromoAd();

    void loadHelperRewardedAd(const std::string& caption, const std::string& enticementTxt, const std::string& reward,
                              const std::string& buttonLabel);
    void showHelperAd(const VideoClosed& onClosed);
    bool helperAdReady();
    void loadSuccessRewardedAd(const std::string& achievement, const std::string& reward);
    void showSuccessAd(const VideoClosed& onClosed);
    bool successAdReady();

    void trackScreenView(const std::string& screenName);
    void trackEvent(const std::string& eventName, const std::string& valueName, int valueData);
    void enterGameScreen(const std::string& currentGameState, bool allowOverlays = false);
    void logMessage(const std::string& logCatTag, const std::string& message);
    void scheduleLocalNotification(const std::string& message, double delaySeconds);
    void submitScore(const std::string& scoreboardId, double score, const std::string& extra);
    void showMoreGames();
    /// No platform of ours has anything to do before a quit.
    void requestQuit() {}
    void openGLHLink();

    bool useWallpapers() const { return !safeGameId.empty(); }
    std::vector<int> getUnlockedWallpapers();
    /// False, with the reason logged, when the unlock was to be stored and could not be.
    bool unlockWallpaper(int id);
    bool isWallpaperAppInstalled();
    void openWallpaperApp();
    void openWallpaperAppStore();
    void showWallpaperAppOrStore();

private:
    friend Singleton;

    void init();
    void readConfigVariables();
    void setStoreLinks();

    std::unique_ptr<IConnector> platform;
    std::string gameName;
    std::unique_ptr<native::AndroidTools> androidTools;
    /// The wallpaper set. There is none without the tools client.
    std::string safeGameId;
    std::unique_ptr<IConnector> tapDaq;
    bool isIOS = false;
    std::string gameID;
};

} // namespace game::platform
