#pragma once

#include "game/LevelProgress.hpp"
#include "game/Prelude.hpp"
#include "game/hub/Page.hpp"
#include "game/hub/Wallet.hpp"
#include "runtime/core/Signal.hpp"
#include "runtime/display/Sprite.hpp"

#include <optional>
#include <string>

namespace pugi {
class xml_document;
}

namespace game {

namespace hub {
class Backdrop;
class Dialogs;
class Navigation;
class SaveWatch;
class StartUp;
} // namespace hub
namespace native {
class AndroidTools;
}
namespace platform {
class PlatformWrapper;
}
namespace torv {
class TorvWrapper;
}
namespace ui {
class SoundManager;
}
namespace utils {
class LocalStorage;
}
namespace vo {
struct BundleVO;
}

/// The root of the display tree and the hub of the game: it shows one screen at a time and holds what outlives
/// screens. The work is done by the helpers in hub/.
class Root : public Sprite, public LevelProgress {
public:
    static constexpr const char* GAME_MODE_NORMAL = "normal";
    static constexpr const char* GAME_MODE_SILHOUETTE = "silhouette";
    static constexpr const char* GAME_MODE_TEXT = "text";
    static constexpr const char* GAME_MODE_RANDOM = "random";
    static constexpr const char* GAME_MODE_BONUS = "bonus";
    static constexpr const char* DIFFICULTY_EASY = "easy";
    static constexpr const char* DIFFICULTY_NORMAL = "normal";
    static constexpr const char* DIFFICULTY_HARD = "hard";
    /// Raised on the stage by every write of the balance.
    static constexpr const char* COIN_UPDATE = "coinupdate";
    /// Raised on the hub after the music or the sound has been switched.
    static constexpr const char* MUTE_STATE_CHANGED = "MUTESTATECHANGED";

    static inline Root*& inst = perGame<Root*>();
    static inline AssetManager*& assets = perGame<AssetManager*>();
    static Ref<Texture>& PAPER_TEX;

    /// What the player has chosen to play.
    static inline std::string& DIFFICULTY = perGame<std::string>(DIFFICULTY_NORMAL);
    static inline std::string& GAME_PLAY_MODE = perGame<std::string>(GAME_MODE_NORMAL);
    static inline bool& TRAINING_MODE = perGame<bool>();
    static inline int& CURRENT_GAME_LEVEL = perGame<int>();
    static inline int& CURRENT_MAP_LEVEL = perGame<int>();
    /// A text input has the focus, so the back key is not the hub's.
    static inline bool& USER_TYPE_INPUT_ON = perGame<bool>();

    Root();
    ~Root() override;

    /// Shows the background and the loading bar, loads the assets and opens the first screen.
    void start();

    int wid = 0;
    int hei = 0;

    utils::LocalStorage* storage = nullptr;
    ui::SoundManager* sound_mgr = nullptr;
    platform::PlatformWrapper* platform = nullptr;
    /// Null on iOS.
    std::unique_ptr<native::AndroidTools> androidTools;
    /// Null unless the partner edition is on.
    torv::TorvWrapper* torv = nullptr;
    vo::BundleVO* selectedBundle = nullptr;
    /// Null when the art set has no stories.
    std::shared_ptr<const pugi::xml_document> story_xml;

    bool useTorvale = false;
    bool isIOS = false;
    bool showPlatformAds = true;
    bool gameInsideConfigurator = false;
    bool gameInsideTester = false;

    /// Developer switches.
    bool debugMode = false;
    bool cheatMode = false;
    bool hideCoin4Debug = false;
    bool torvDebugMode = false;
    bool videoDebugMode = false;

    Ref<Sprite> currentScreen;
    /// Set before the screen is constructed.
    Page ScreenClass = Page::None;
    /// `None` except during a switch.
    Page nextScreen = Page::None;
    /// While it is set, the back key calls this and nothing else.
    Callback<> onBackButtonPressed;
    /// The page to return to from a page that an unlock offer opened.
    std::string unlockScreenInitiatorID;
    /// The main menu shows its interstitial only when it finds this set.
    bool showInterstitialAd = true;

    /// Screens also navigate by raising the events of hub/NavigationEvents.hpp.
    void loadPageByID(const std::string& pageID);
    void loadReturnToPage();
    void navigateBack();
    /// Builds the current screen anew, after an unlock has changed what it shows.
    void update();
    void quitApp();

    /// `CURRENT_MAP_LEVEL` in the campaign, otherwise `CURRENT_GAME_LEVEL`.
    int currentLevel() const;
    void setCurrentLevel(int level);

    /// Purchases, prizes and rewarded videos go through the wallet, which makes each happen exactly once.
    hub::Wallet& wallet() { return wallet_; }
    static int numTokens() { return inst->wallet_.balance(); }
    static void setNumTokens(int coins) { inst->wallet_.setBalance(coins); }
    void updateTokensButtons();

    /// The background behind the screens, under a black veil of opacity `transparency` if `dimm` is set.
    void createBG(bool dimm = false, double menuYpos = -1, double menuHeight = -1, double margin = -1,
                  double transparency = 0.5);
    void clearBG();
    /// Makes this the background's picture from now on.
    void applyBg(Bitmap bitmap);

    /// One of each kind at a time: a request for a second is dropped.
    void showAlert(const std::string& message);
    void removeAlert();
    void showOfflineMessage();
    void showSpinner(const std::optional<std::string>& txt = {});
    void removeSpinner();
    void showBusyOverlay();
    void removeBusyOverlay();

    void toggleMusic(bool isOn);
    void toggleSoundFX(bool isOn);

private:
    friend hub::StartUp;

    void takeSoundSwitches();
    void pause();
    void resume();
    void catchUncaughtError(const std::string& text);

    hub::Wallet wallet_;
    std::unique_ptr<hub::Backdrop> backdrop_;
    std::unique_ptr<hub::Dialogs> dialogs_;
    std::unique_ptr<hub::Navigation> navigation_;
    std::unique_ptr<hub::SaveWatch> saveWatch_;
    std::unique_ptr<hub::StartUp> startUp_;
};

} // namespace game
