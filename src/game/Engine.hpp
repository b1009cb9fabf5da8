#pragma once

#include "game/Prelude.hpp"
#include "game/ScreenFit.hpp"
#include "runtime/core/Signal.hpp"
#include "runtime/display/Sprite.hpp"

#include <filesystem>
#include <string>

namespace game {

namespace ui {
class BackgroundImage;
}
namespace utils {
class ConnectionChecker;
}
namespace vo {
struct BundleVO;
}

/// Measures the screen, starts the hub, and then holds the metrics and platform flags for as long as the game runs.
class Engine : private GameScope, public Sprite {
public:
    static constexpr const char* PLATFORM_IOS = "ios";
    static constexpr const char* PLATFORM_ANDROID = "android";
    static constexpr const char* PLATFORM_WIN = "windows";
    /// The bubbling event that the engine raises on itself when the connection is lost.
    static constexpr const char* DISCONNECTED = "disconnected";

    static inline Engine*& inst = perGame<Engine*>();
    /// Every size in design pixels is multiplied by this.
    static inline double& SCALE = perGame<double>(1);
    static inline bool& ONLINE = perGame<bool>();
    static inline bool& isIOS = perGame<bool>();
    static inline bool& onDesktop = perGame<bool>();
    /// The coins-and-locks economy is on.
    static inline bool& isFreeGame = perGame<bool>(true);

    /// Starts up when it reaches the stage.
    Engine();
    ~Engine() override;

    std::string platform;
    Stage* nativeStage = nullptr;
    /// The stage in pixels, portrait.
    int wid = ScreenFit::designWidth;
    int hei = ScreenFit::designHeight;
    /// The physical screen in pixels.
    double realWid = 0;
    double realHei = 0;
    double screenDPI = 0;

    /// The start-up picture while it stands on the native layer.
    Ref<ui::BackgroundImage> background;
    Ref<AssetManager> assets;
    std::filesystem::path appDir;
    /// The folder of the selected art set.
    std::filesystem::path gameFolder;
    std::string gameID;
    std::unique_ptr<utils::ConnectionChecker> connectionChecker;

    bool gameInsideConfigurator = false;
    bool gameInsideTester = false;
    bool showPlatformAds = true;
    /// The art set has displacement pictures.
    bool using3DMaps = false;
    bool isSingleGame = true;

    static std::string getPlatform();
    /// A file or folder inside the application's "includes", wherever the platform keeps that.
    static std::filesystem::path includesPath(const std::filesystem::path& name);

    /// Sets `gameFolder`, and `using3DMaps` with it.
    void useGameFolder(const std::filesystem::path& folder);
    /// Decodes the picture that the start waits for. Without such a file it does nothing and answers false.
    bool loadStartupImage(const std::filesystem::path& file);
    /// Tells the tool that embeds the game, if there is one, that the configuration has been read.
    void configReady();

private:
    void startUp();
    void detectHost();
    void takeArtSet();
    void measureScreen();
    void enterFullScreen();
    void applyViewPort();
    void queueAssets();
    void listenToApplication();
    void requestStartupPicture();
    void showLogo();

    void onPictureDecoded(Bitmap& picture);
    void createRoot();
    void startWhenReady();

    void onResize();
    void onActivated();
    void onDeactivated();
    void onConnectionStatus(const std::string& status);

    Rect viewPort;
    Ref<Root> app;
    Ref<Image> logoBG;
    const vo::BundleVO* selectedBundle = nullptr;
    bool isDefaultGame = true;
    bool fullScreenSupported = false;
    /// The two gates of the start, which open in either order.
    bool rootCreated = false;
    bool bgCreated = false;
};

} // namespace game
