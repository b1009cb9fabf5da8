#pragma once

#include "game/overlays/Overlay.hpp"

namespace game::ui {
class MainMenuButton;
}

namespace game::screens {

/// The page that lists the mini-games. Closing it returns to the page that sent the player here.
class MiniGames : public overlays::Overlay {
public:
    static constexpr const char* GAME_PAIRS = "pairs";
    static constexpr const char* GAME_MATCH3 = "match3";
    /// The game that the mini-game host is to build.
    static inline std::string& SELECTED_GAME = perGame<std::string>(GAME_PAIRS);

    MiniGames();

protected:
    void createContent() override;
    void close() override;

private:
    void addGameButton(const std::string& id, const char* label);
    void playEntrance();
    void onSelected(ui::MainMenuButton* button);
    void startGame();
    /// Of several steps asked for while the page leaves, the last runs.
    void leave(Callback<> step);

    Ref<Node> title_;
    Ref<Node> subheading_;
};

} // namespace game::screens
