#pragma once

#include "game/overlays/Overlay.hpp"

namespace game::minigames {

class IMiniGame;

/// The page that runs the mini-game that was chosen. It has no panel: the game covers the screen.
class MiniGameWrapper : public overlays::Overlay {
public:
    MiniGameWrapper();

protected:
    void close() override;

private:
    /// Looked up each time, since a game may put a new one in its own place.
    IMiniGame* shownGame() const;
};

} // namespace game::minigames
