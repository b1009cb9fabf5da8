#pragma once

#include "game/screens/MenuScreen.hpp"

namespace game::torv {

/// The partner's start screen: log in, or play as a guest. It is a page at the start, and a prompt over another screen
/// before a level.
class TorvStartupFirst : public screens::MenuScreen {
public:
    /// Where the start screen and the daily return bonus lead: "mainMenu", or "game" after a prompt.
    static inline std::string& successScreen = perGame<std::string>("mainMenu");
    /// Goes there, with the menu music for the main menu.
    static void loadSuccessScreen();

    explicit TorvStartupFirst(bool loadedAtStart = true);

private:
    void onAddedToStage() override;
    void onDisconnected() override { loadSuccessScreen(); }

    void addButtons(double top);

    void optOut();
    void openLogin();
    void playAsGuest(const std::string& gender);
    void registerGuest(const std::string& gender);

    std::string logSuffix_;
};

} // namespace game::torv
