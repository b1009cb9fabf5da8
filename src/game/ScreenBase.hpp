#pragma once

#include "game/Prelude.hpp"
#include "runtime/display/Sprite.hpp"

#include <filesystem>
#include <string>

namespace game {

namespace bundles {
class BundlesManager;
}
namespace platform {
class PlatformWrapper;
}
namespace torv {
class TorvWrapper;
}
namespace ui {
class IconButton;
class SoundManager;
} // namespace ui
namespace utils {
class AcceleratorWrapper;
class LocalStorage;
} // namespace utils

/// Base of the screens and overlays. It copies the shared state at construction, calls the life-cycle hooks and lets
/// a layer lean with the device. A screen is shown once: every visit makes a new one.
class ScreenBase : public Sprite {
public:
    /// The name of the top-right button, by which entrances find it.
    static constexpr const char* closeButtonName = "closeBtn";

    ScreenBase();

    /// These two only make the button.
    static Ref<ui::IconButton> makeTopRightButton(const std::string& icon, Callback<> callback);
    static Ref<ui::IconButton> getBackButton(Callback<> callback);

    ui::IconButton* addTopRightIconButton(const std::string& icon, Callback<> callback);
    ui::IconButton* addCloseButton(Callback<> callback);
    ui::IconButton* addBackButton(Callback<> callback);

    bool debugMode;
    bool useCoins;

protected:
    /// Each frame, a tilted layer moves this part (one in so many) of the remaining way.
    static constexpr double ROTATION_EASING = 11;

    virtual void onDisconnected() {}
    /// Where a screen builds itself.
    virtual void onAddedToStage() {}
    /// Moves the pivot of the layer that tilts to its centre.
    virtual void offset3DTransformClip() {}
    virtual void onAppSuspended() {}
    virtual void onAppResumed() {}
    virtual void updateViaMouse(TouchEvent& touchEvent);
    virtual void updateViaAcc(double x, double y);
    /// Runs every frame while tilt is on.
    virtual void applyRotation() {}
    virtual void onRemovedFromStage();
    /// Runs once, when the screen leaves the stage. An override calls this one. Listeners, tweens and timers that
    /// the screen owns need no attention: they end with it.
    virtual void cleanUp();

    void trackScreenView(const std::string& eventName) const;
    void trackEvent(const std::string& eventName, const std::string& valueName, int valueData = -1) const;
    void enterGameScreen(const std::string& screenName, bool showOverlays = false) const;
    void loadPageByID(const std::string& pageID) const;
    void showOfflineMessage() const;

    /// Starts the tilt; the interval between the accelerometer's readings is in milliseconds.
    void init3D(int accReqInterval = 150);
    /// Turns the layer one frame's step towards `xRot` and `yRot`.
    void easeTowardsTilt(Sprite3D* layer) const;

    /// A size in design pixels as whole screen pixels.
    int scaled(double designPixels) const { return static_cast<int>(designPixels * scaleFactor); }

    Engine* main;
    bundles::BundlesManager* bundlesManager;
    bool onDesktop;
    std::filesystem::path appDir;
    std::filesystem::path gameFolder;
    platform::PlatformWrapper* platform;
    int wid;
    int hei;
    int halfWid = wid / 2;
    int halfHei = hei / 2;
    Root* rootInst;
    double scaleFactor;
    bool useTorvale;
    Config* config;
    bool singleGame;
    ui::SoundManager* sound_mgr;
    torv::TorvWrapper* torv;
    AssetManager* assetsManager;
    utils::LocalStorage* storage;
    bool userTorvOptIn;
    bool showPlatformAds;
    bool gameInsideConfigurator;
    /// The desktop counts as iOS here.
    bool onIOS;
    /// Coins take the partner edition's silver look.
    bool useSilver = useTorvale && userTorvOptIn;
    bool levelsMapMode;

    double titleFontSize = 42 * scaleFactor;
    double headingTextSize = 38 * scaleFactor;
    double fontsize = 39 * scaleFactor;
    double paragraphTextBigSize = 32 * scaleFactor;
    double paragraphTextMediumSize = 33 * scaleFactor;
    double paragraphTextSmallSize = 29 * scaleFactor;
    double buttonLabelSize = 35 * scaleFactor;
    double medTextLeading = 17.76 * scaleFactor;
    /// The opacity of the dark cover behind an overlay.
    double panelBGAlpha = 0.9;

    /// Set it in the constructor to have the tilt start with the screen.
    bool use3D = false;
    utils::AcceleratorWrapper* acc = nullptr;
    /// There is no accelerometer, so the tilt follows the pointer.
    bool mouseInputMode = true;
    /// The angles that the tilt is heading for, in radians.
    double xRot = 0;
    double yRot = 0;

private:
    void onArrived();
    void onDeactivated();
    void onActivated();
    void onConnectionLost();
    void startTurning();

    /// Owns the listeners to the application, which end when the screen leaves the stage.
    Owner attachment_;
    Handle turning_;
    Handle hovering_;
};

} // namespace game
