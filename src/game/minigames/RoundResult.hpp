#pragma once

#include "game/overlays/ResultOverlay.hpp"

namespace game::minigames {

/// Base of the pop-ups that end a round: the score against the best, the coins, the video offer and the ways on.
/// It swallows the back key.
class RoundResult : public overlays::ResultOverlay {
public:
    /// Gets the action of the button that was pressed, after the pop-up has gone.
    using OnSelected = Callback<const std::string&>;

    static constexpr const char* menu = "menu";

protected:
    RoundResult(int roundScore, OnSelected afterChoosing);

    /// Builds the pop-up and reports the round's end to the interstitial pacing, as one of its `AD_` moments.
    void open(int adMoment);

    // The steps of `createContent`, from the top.

    void addHeading(bool isHighscore, int bestScore);
    /// Shows the score again, as points that come late have raised it.
    void showScore(bool isHighscore, int bestScore);
    /// With coins on, shows and credits them and offers the video.
    void addCoins(int earned);
    void addButton(const std::string& label, const std::string& action);

    int score;

private:
    void createBG(bool transparent) override;
    void placeButton(ui::MenuButton* button);
    void choose(const std::string& action);

    OnSelected onSelected;
    Ref<TextField> scoreLines_;
    int buttonHeight_ = scaled(64);
};

} // namespace game::minigames
