#pragma once

#include "game/minigames/IMiniGame.hpp"
#include "game/minigames/LevelsLoader.hpp"
#include "game/screens/MenuScreen.hpp"

namespace game::minigames {

/// Base of the two games: a title and a close button over a scene of the art set. However the screen leaves the
/// stage, its scenes are freed and nothing that it has started goes on.
class MiniGameScreen : public screens::MenuScreen, public IMiniGame {
public:
    /// Returns to the mini-games page.
    void close();

protected:
    /// Between the end of a load and the showing of what it brought, in seconds.
    static constexpr double pauseAfterLoading = 0.15;

    void addTitleAndCloseButton(Sprite* layer, const std::string& title);
    /// The loaded scene's background, stretched over the screen.
    Ref<Image> makeBackdrop() const;
    /// Closes, and tells the player that the game's pictures are missing.
    void giveUp();
    void cleanUp() override;

    LevelsLoader levelsLoader;
};

} // namespace game::minigames
