#pragma once

#include "game/Prelude.hpp"
#include "game/screens/play/Level.hpp"
#include "game/screens/play/Progress.hpp"

#include <optional>

namespace game::overlays {
class GameOverOverlay;
}

namespace game::screens {
class Game;
}

namespace game::screens::play {

class TiltPreview;

/// What follows a level: its records, the banner, the tilt preview, the result and the step to the next screen.
class Ending : public Owner {
public:
    struct Outcome {
        /// False only when the time ran out before the asked items were found.
        bool won;
        /// The countdown has run out, be it in the bonus round.
        bool timesUp;
        int stars;
    };

    /// `preview` is null for an art set without depth maps.
    Ending(Game& game, const Level& level, TiltPreview* preview);

    /// The asked items are all found, and a bonus round follows: stores the win as it stands, so that it is kept
    /// whatever becomes of the round. The round's end adds to it.
    void storeWin(int stars);
    void begin(Outcome outcome);
    /// Practice has no records and no banner.
    void beginAfterPractice();
    void showGameOverAds();

private:
    void reportScore();
    void showBanner(const Outcome& outcome);
    void loadGameOver();
    void onGameOver(bool hasWon);

    Game& game_;
    const Level& level_;
    TiltPreview* preview_;
    bool won = true;
    LevelResult result_;
    /// What the win before a bonus round has stored.
    std::optional<LevelResult> stored_;
    Ref<overlays::GameOverOverlay> gameOverOverlay;
};

} // namespace game::screens::play
