#pragma once

#include "game/ui/panel/TileStrip.hpp"

namespace game::ui::panel {

/// Asks for one item after another, as practice and bonus levels do, and keeps pointing at it.
class PracticeSequence : public Owner {
public:
    /// In seconds.
    static constexpr double TRAINING_MODE_HINT_INTERVAL = 7;
    static constexpr double BONUS_TRAINING_MODE_HINT_INTERVAL = 2;

    PracticeSequence(TileStrip* strip, TileStrip::Items items, double hintInterval, Callback<> onShowHint,
                     Callback<> onShowGoodJob);

    /// Null before the first step and after the last.
    SceneItem* currentSceneItem = nullptr;

    /// Goes on to the next item that has a picture, or reports that none is left.
    void renderGuessItems();
    void stopHints() { hintTimer_.cancel(); }
    /// After `stopHints`, gives one at once and goes on.
    void resumeHints();

private:
    void showHint();
    void awaitHint();

    TileStrip* strip_;
    TileStrip::Items items_;
    std::size_t currentItemIDX = 0;
    double hintInterval_;
    Callback<> onShowHint_;
    Callback<> onShowGoodJob_;
    Handle hintTimer_;
};

} // namespace game::ui::panel
