#pragma once

#include "game/hub/NavigationEvents.hpp"
#include "game/hub/PlayScreen.hpp"
#include "game/screens/play/Ending.hpp"
#include "game/screens/play/Opening.hpp"
#include "game/screens/play/SceneFiles.hpp"
#include "game/screens/play/TiltPreview.hpp"
#include "runtime/display/Sprite.hpp"

namespace game::torv {
class TicketDispenser;
}

namespace game::ui {
class SceneItem;
class ZoomAndPanWrapper;
namespace panel {
class GamePanel;
class GuessItem;
} // namespace panel
} // namespace game::ui

namespace game::screens {

namespace play {
class EnlargedTile;
class LoadingView;
} // namespace play

/// The play screen: one attempt at one level. It loads the scene, joins it to the item panel and referees the taps;
/// what comes before and after the search is left to `play::Opening` and `play::Ending`.
class Game : public Sprite, public hub::PlayScreen {
public:
    static constexpr std::string_view NEXT_LEVEL = navigation::nextLevel;
    static constexpr std::string_view LEVELS = navigation::levels;
    static constexpr std::string_view MAIN_MENU = navigation::mainMenu;
    static constexpr std::string_view GAME_RESTART = navigation::gameRestart;
    static constexpr std::string_view COMPLETE = navigation::complete;
    /// The seconds from the last find to the notice of the bonus round, or to the result of practice.
    static constexpr double MENU_OVERLAY_DELAY = 1.3;

    /// How many levels the panel counts, and whether the one being played is the last.
    static inline int& NUM_LEVELS = perGame<int>();
    static inline bool& lastLevel = perGame<bool>();

    Game();

    int score() const;
    /// Only once the scene is built.
    ui::ZoomAndPanWrapper& zoomAndPanWrapper();
    void toggleScaledUpDisplay(ui::panel::GuessItem* guessItem);
    /// Enlarges another tile and gives the middle of its top edge, or with `closeAll` closes the enlarged one.
    std::optional<Point> showRandomScaledUpGuessItem(bool closeAll = false);

    /// For what covers the level. Time also stands while the application is in the background.
    void pauseGame() override;
    void resumeGame() override;
    /// Takes away whatever dialog the player has opened over the level.
    void closeOverlays();
    void showGameOverAds() override;

    void loadMainMenu();
    /// Cleans up and raises a navigation event, unless the hub is changing screens already.
    void leave(std::string_view event);
    void logGameState(const std::string& state) override { level_.logState(state); }
    void clean() override;

private:
    void load();
    void addBackdrop();
    void onLoading(double ratio);
    /// The steps of setting up a level, a frame apart, behind the loading picture.
    void startLevel();
    void setUpPanel();
    void finishSetUp();
    /// Keeps what a step has built out of sight until the level shows whole.
    void hideUntilShown(std::initializer_list<Ref<Node>> nodes);
    /// Takes the loading picture away once the level is built and the full bar has been seen.
    void showWhenBuilt();
    void addTickets();
    void addPanel();
    void listenToPlayer();
    void useDeveloperAids();
    void startGame();
    void guessItemsAnimFinished();

    void onBGTap(Point location);
    bool isCorrectGuess(const ui::SceneItem* item) const;
    void showPenalty(Point location);
    void onItemSelected(ui::SceneItem* item);
    void onAllFound();
    void showHint();
    void highlightHint();

    void showMenu();
    void closeInGameMenuOverlay();
    void loadMainMenuFromPanel();
    void updateClock();

    void announceBonusRound();
    void startBonusRound();
    void onTimeOut();
    void showGoodJobOverlay();
    void showGameOver(bool won);
    void removeTickets();

    const play::Level level_;
    play::SceneFiles files_;

    Ref<Image> backdrop_;
    Ref<play::LoadingView> loadingView_;
    /// These are there once the scene is built.
    Ref<play::Scene> container;
    Ref<play::EnlargedTile> scaledUpGFX;
    Ref<ui::panel::GamePanel> gamePanel;
    /// Null unless the partner's features run in this level.
    Ref<torv::TicketDispenser> tickets_;
    std::optional<play::TiltPreview> preview_;
    std::optional<play::Opening> opening_;
    std::optional<play::Ending> ending_;
    std::vector<Ref<Node>> hiddenUntilShown_;

    play::WrongTaps wrongTaps_;
    bool touchDisabled = false;
    bool paused_ = false;
    bool bonusMode = false;
    bool isGameOver = false;
    bool barShown_ = false;
    bool built_ = false;
};

} // namespace game::screens
