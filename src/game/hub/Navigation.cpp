/*
 * Turns events, page ids and the back key into calls of `showScene`, which swaps the root's
 * current screen for one made by the page table. A new game runs from difficulty to play mode to
 * level; practice and the campaign map go straight to choosing a level. The `takes` flags open
 * each step as the player gets there, and `levelsMapMode`, read when play begins, decides between
 * the map and the level list.
 */
#include "game/hub/Navigation.hpp"

#include "game/Config.hpp"
#include "game/Root.hpp"
#include "game/hub/NavigationEvents.hpp"
#include "game/hub/PageTable.hpp"
#include "game/hub/PlayScreen.hpp"
#include "game/overlays/Overlay.hpp"
#include "game/overlays/QuitConfirmationOverlay.hpp"
#include "game/platform/PlatformWrapper.hpp"
#include "game/utils/log.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/input/Keyboard.hpp"

namespace game::hub {

Navigation::Navigation(Root& root) : root_(root) {
    listenToScreens();
    listenToBackKey();
}

void Navigation::showScene(Page page) {
    log(fmt::format("Root | showScene called {}   currentScreen : {}", nameOf(page), nameOf(root_.ScreenClass)));
    // A page without a screen leaves the old one in place, since nothing has been changed yet.
    const ScreenMaker makeScreen = screenMakerOf(page);
    if (!makeScreen)
        return log(fmt::format("Root | there is no screen for {}", nameOf(page)));

    root_.nextScreen = page;
    // The new screen takes the place of the old, below the dialogs that the hub keeps above every screen.
    const int place = root_.currentScreen ? root_.childIndex(root_.currentScreen) : -1;
    // Null while the next screen is constructed, which is how a nested call shows below.
    root_.removeChild(std::exchange(root_.currentScreen, nullptr));
    Stage::current().removeChild(Stage::current().childByName("fade"), true);
    // A dialog of the hub that outlives the page stays above it, and keeps the back key from it.
    const Weak<overlays::Overlay> survivor = overlays::Overlay::backKeyKeeper();
    root_.ScreenClass = page;
    // If the constructor of A calls `showScene(B)`, B is in `currentScreen` already on return, and
    // A is dropped when `screen` goes out of scope.
    const Ref<Sprite> screen = makeScreen();
    // A screen may have sent the player on while it was being constructed.
    if (!root_.currentScreen) {
        root_.currentScreen = screen;
        // The index is capped because children may have gone since it was taken; without an old
        // screen the new one goes on top.
        root_.addChildAt(screen, place < 0 ? root_.numChildren() : std::min(place, root_.numChildren()));
    }
    if (survivor)
        survivor->takeBackKey();
    root_.nextScreen = Page::None;
}

void Navigation::loadPageByID(const std::string& pageID) {
    const Page page = pageWithID(pageID);
    // An id found in no row comes back as this page too, so the id is kept before the screen is
    // constructed.
    if (page == Page::OverlayScreen)
        previewedOverlayID = pageID;
    showScene(page);
}

void Navigation::rebuildScreen() {
    // Levels and colours are renewed first, since the screen is constructed anew inside
    // `showScene`.
    root_.updateLevels();
    Config::getInstance()->updateThemeColors();
    showScene(root_.ScreenClass == Page::None ? Page::MainMenu : root_.ScreenClass);
}

void Navigation::listenToScreens() {
    root_.on(navigation::playGame, {this, &Navigation::onPlayGame});
    root_.on(navigation::difficultySelected, {this, &Navigation::onDifficultySelected});
    root_.on(navigation::gamePlayModeSelected, {this, &Navigation::onGamePlayModeSelected});
    root_.on(navigation::gameLevelSelected, {this, &Navigation::onGameLevelSelected});
    root_.on(navigation::nextLevel, {this, &Navigation::onNextLevel});
    root_.on(navigation::gameRestart, {this, [this] { showScene(levelsMapMode ? Page::Map : Page::Game); }});
    root_.on(navigation::levels, {this, &Navigation::showLevelSelector});
    root_.on(navigation::mainMenu, {this, [this] { showScene(Page::MainMenu); }});
    root_.on(navigation::complete, {this, [this] { showScene(Page::CampaignComplete); }});
}

void Navigation::onPlayGame(Event& event) {
    levelsMapMode = Config::getInstance()->levelsMapMode;
    takesDifficulty_ = false;
    Root::TRAINING_MODE = event.number() != 0;
    // Practice skips the two choices, so they are set here.
    if (Root::TRAINING_MODE) {
        Root::DIFFICULTY = Root::DIFFICULTY_EASY;
        Root::GAME_PLAY_MODE = Root::GAME_MODE_NORMAL;
    }
    if (Root::TRAINING_MODE || levelsMapMode) {
        takesLevel_ = true;
        showLevelSelector();
    } else {
        askForDifficulty();
    }
}

void Navigation::onDifficultySelected(Event& event) {
    // The first choice uses up the flag; a repeated event is ignored until `askForDifficulty` sets
    // it again.
    if (!std::exchange(takesDifficulty_, false))
        return;
    Root::DIFFICULTY = event.text();
    takesPlayMode_ = true;
    showScene(Page::GamePlayMode);
}

void Navigation::onGamePlayModeSelected(Event& event) {
    // Not used up, unlike `takesDifficulty_`: the back key returns from the level list to the play
    // modes with a plain `showScene`, and the choice must count again.
    if (!takesPlayMode_)
        return;
    Root::GAME_PLAY_MODE = event.text();
    takesDifficulty_ = false;
    takesLevel_ = true;
    showLevelSelector();
}

void Navigation::onGameLevelSelected(Event& event) {
    if (!takesLevel_)
        return;
    root_.setCurrentLevel(static_cast<int>(event.number()));
    showScene(Page::Game);
}

void Navigation::onNextLevel() {
    root_.resetScore();
    root_.setCurrentLevel(root_.currentLevel() + 1);
    // Replaying an early level must not lower the saved count: with `levelsPlayed` at 7 and
    // `CURRENT_GAME_LEVEL` at 4 nothing is saved.
    if (!levelsMapMode && root_.levelsPlayed < Root::CURRENT_GAME_LEVEL)
        root_.saveLevelsPlayed(Root::CURRENT_GAME_LEVEL);
    showScene(Page::Game);
}

void Navigation::askForDifficulty() {
    takesDifficulty_ = true;
    showScene(Page::GameDifficulty);
}

void Navigation::showLevelSelector() {
    showScene(levelsMapMode ? Page::Map : Page::LevelSelect);
}

void Navigation::listenToBackKey() {
    using platform::PlatformEvent;
    if (!root_.isIOS && !root_.gameInsideConfigurator)
        Keyboard::current().keyDown.connect({this, &Navigation::onKeyDown});
    if (root_.showPlatformAds)
        root_.platform->events.connect({this, [this](const PlatformEvent& event) {
                                            if (event.type == PlatformEvent::USER_PRESSED_BACK_BUTTON)
                                                navigateBack();
                                        }});
}

void Navigation::onKeyDown(KeyEvent& key) {
    // While the player types, backspace belongs to the text.
    if (Root::USER_TYPE_INPUT_ON || (key.keyCode != key::back && key.keyCode != key::backspace))
        return;
    key.preventDefault();
    navigateBack();
}

void Navigation::navigateBack() {
    // A handler set on the root takes the key before the page does.
    if (root_.onBackButtonPressed)
        return root_.onBackButtonPressed();

    switch (root_.ScreenClass) {
    case Page::MainMenu:
    case Page::TorvStartupFirst:
    case Page::DailyReturnBonus:
        root_.add<overlays::QuitConfirmationOverlay>(Callback<>{&root_, &Root::quitApp});
        return;
    case Page::Wallpapers:
    case Page::GameDifficulty:
    case Page::Gallery:
    case Page::Gallery3D:
    case Page::Credits:
    case Page::OverlayScreen:
    case Page::TorvHome:
    case Page::Map:
        return showScene(Page::MainMenu);
    // Not a plain `showScene`: the flag was used up by the last choice and has to be set again.
    case Page::GamePlayMode:
        return askForDifficulty();
    // Practice skipped the play modes, so it does not go back to them.
    case Page::LevelSelect:
        return showScene(Root::TRAINING_MODE || Config::getInstance()->levelsMapMode ? Page::MainMenu
                                                                                     : Page::GamePlayMode);
    case Page::Game:
        return abandonLevel();
    default:
        return;
    }
}

void Navigation::abandonLevel() {
    // Cleaned while it is still the current screen, before `showScene` removes it.
    if (auto* level = dynamic_cast<PlayScreen*>(root_.currentScreen.get())) {
        level->logGameState("exit (with back-button)");
        level->clean();
    }
    showLevelSelector();
}

} // namespace game::hub
