#pragma once

#include "game/screens/play/Rules.hpp"
#include "game/ui/panel/Countdown.hpp"
#include "game/ui/panel/PracticeSequence.hpp"
#include "game/ui/panel/TileStrip.hpp"

namespace game::ui::panel {

class Dashboard;
class HintControl;

/// The panel below the scene. It chooses the items to find and shows them, and keeps the score and the time.
class GamePanel : public Sprite {
public:
    struct Listeners {
        Callback<> onShowHint;
        Callback<> onShowMenu;
        /// The time is up, or the bonus round has run out of items.
        Callback<> onTimeOut;
        /// Practice or a bonus level has run out of items.
        Callback<> onShowGoodJob;
        /// The intro is over, or the player has cut it short. It may come twice.
        Callback<> onGuessAnimationFinished;
        Callback<GuessItem*> onTileTapped;
    };

    GamePanel(const Rect& ui_rect, const screens::play::Rules& rules, const std::string& levelText,
              Listeners listeners);

    int itemSize() const { return layout_.itemSize; }
    int score() const { return score_; }
    void setScore(int score);

    /// Chooses among all the items of the scene, and shows the first tiles.
    void addGuessItems(const std::vector<Ref<SceneItem>>& allItems);
    void animateGuessItems();
    /// The tiles that are still to find.
    const std::vector<Ref<GuessItem>>& items2guess() const { return strip_->items2guess; }
    /// The one item that is asked in practice and on a bonus level; otherwise null.
    SceneItem* currentSceneItem() const { return practice_ ? practice_->currentSceneItem : nullptr; }
    bool isCorrect(const SceneItem* sceneItem) const { return strip_->tileFor(sceneItem->name) != nullptr; }
    /// Strikes an asked item off. What comes next is shown at once: the next to practise, or the next bonus screen.
    void takeFound(const SceneItem* sceneItem);
    /// Puts off the sparkle that reminds the player of the hints.
    void itemFound();

    void startTimerCountdown(int seconds2findAll);
    /// While it is paused the panel takes no touches.
    void pauseCountDown();
    void resumeCountDown();
    void stopTimerCountdown();
    bool timesUp() const { return countdown_ && countdown_->timesUp; }

    bool pausedToStartBonusRound = false;
    void pauseForBonusRound();
    /// The countdown stays paused, for the caller to resume.
    void startBonusRound();

    /// Takes up the automatic hints again.
    void onResume();
    /// Cancels the intro, the sparkle and the automatic hint.
    void clean();
    void dispose() override;

private:
    void addGear();
    void onGear();
    void reportIntroOver();
    TileStrip::Items askable(int first, int count) const;
    void onBonusItemFound();
    void showBonusScreen();
    void timeOut();

    screens::play::Rules rules_;
    Listeners listeners_;
    PanelLayout layout_;
    Ref<Dashboard> dashboard_;
    /// Null in practice and on a bonus level.
    Ref<HintControl> hints_;
    Ref<TileStrip> strip_;
    std::optional<Countdown> countdown_;
    std::optional<PracticeSequence> practice_;

    /// What may be asked, in the order of asking.
    std::vector<Ref<SceneItem>> sceneItems;
    int score_ = 0;
    bool introAnimationInProgress = true;
    /// How many places the next bonus screen has (0 before the round), and where its items begin.
    int bonusItemsPerScreen = 0;
    int bonusIDXOffset = 0;
};

} // namespace game::ui::panel
