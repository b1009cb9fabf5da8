#pragma once

#include "game/screens/MenuScreen.hpp"

namespace game::ui {
class MainMenuButton;
}

namespace game::screens {

/// The page from which everything else is reached.
class MainMenu : public MenuScreen {
public:
    static constexpr const char* PLAY_GAME = "playGame";
    /// The cross-promotion splash has had its one turn of this run.
    static inline bool& SPLASH_SEEN = perGame<bool>();

    MainMenu();
    ~MainMenu() override;

    /// Prints the scale and the label styles to the on-screen log.
    void runDebug();

protected:
    void onAddedToStage() override;
    void onAppResumed() override;
    void cleanUp() override;

private:
    /// Where an entry comes in from.
    enum class Side { Left, Right, Above, JustAbove };

    struct Entry {
        const char* id;
        std::string label;
        const char* type;
        /// As a share of the screen's width.
        double x;
        Side side;
        bool locked = false;
        /// Below 1 on a screen too wide for the entry's own height, about the centre of its top edge.
        double scale = 1;
    };

    void offerInterstitial();
    void decideCrossPromotion();
    void enter();

    // The layout is in MainMenuLayout.cpp.
    void createEntries();
    void createPlayRows();
    void createFeatureRows();
    void createIconRow();
    void createSoundPanel();
    void startRow(double gap);
    ui::MainMenuButton* addEntry(const Entry& entry);
    Tween slideIn(Node* item, Side side) const;

    void onSelected(ui::MainMenuButton* button);
    bool passesThroughChooser(const std::string& id) const;
    void openChooser();
    bool leavesMenu(const std::string& id) const;
    void act();
    void play(bool campaign);
    void openSidePage(const std::string& pageID);
    void openDailyReward();
    /// While the day's spin is taken, looks again when its wait should have ended, and at least once a minute,
    /// since the date can jump.
    void watchLottery();
    /// Unlocks the daily reward once its wait has ended.
    void checkLottery();
    void openMoreGames();
    void openGallery();
    void offerGallery();
    void openOptIn();
    void openCrossPromotion();

    /// The entry being acted on.
    std::string menuID;
    /// Taps are ignored during the splash, the entrance and the exit.
    bool inTransition = true;
    bool lotteryAvailable = false;
    bool useCXPButton = false;
    bool useCXPSplash = false;
    bool useGLH = false;

    Ref<ui::MainMenuButton> lotteryButton_;
    Handle lotteryWatch_;
    /// The overlay that an entry opened last.
    Weak<Node> overlay_;
    std::vector<Tween> entrance_;
    int rowTop_ = 0;
    int rowBottom_ = 0;
};

} // namespace game::screens
