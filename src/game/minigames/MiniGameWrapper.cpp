/*
 * Puts the chosen mini-game on the page as a child and, on closing, has whichever game is there by
 * then destroy itself before the page changes.
 */
#include "game/minigames/MiniGameWrapper.hpp"

#include "game/Root.hpp"
#include "game/minigames/match3/Match3Game.hpp"
#include "game/minigames/pairs/PairsGame.hpp"
#include "game/screens/MiniGames.hpp"

namespace game::minigames {

using screens::MiniGames;

MiniGameWrapper::MiniGameWrapper() {
    if (MiniGames::SELECTED_GAME == MiniGames::GAME_MATCH3)
        add<match3::Match3Game>();
    else
        add<pairs::PairsGame>();
    enterGameScreen("MiniGamesWrapper");
    keepBackKey();
}

IMiniGame* MiniGameWrapper::shownGame() const {
    // The game is expected as the topmost child; anything else gives null.
    return dynamic_cast<IMiniGame*>(childAt(numChildren() - 1));
}

void MiniGameWrapper::close() {
    if (IMiniGame* game = shownGame())
        game->destroy();
    loadPageByID("minigames");
}

} // namespace game::minigames
