#pragma once

#include "game/Prelude.hpp"
#include "game/screens/play/Level.hpp"

namespace game::overlays {
class HelpOverlay;
}

namespace game::screens {
class Game;
}

namespace game::screens::play {

/// What stands between a built scene and the start of play, each where it applies: the first-play help, the story,
/// and the notice of a campaign level.
class Opening : public Owner {
public:
    Opening(Game& game, const Level& level, Callback<> startGame);

    void begin();
    /// For a level that is left meanwhile.
    void clean();

private:
    void showZoomHint();
    void addZoomHint();
    void onZoomHintClosed();
    void showTutorial();

    Game& game_;
    const Level& level_;
    Callback<> startGame_;
    /// Its first step, for as long as either step is up.
    Ref<overlays::HelpOverlay> help_;
};

} // namespace game::screens::play
