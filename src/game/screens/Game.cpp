// The play screen from its loading to the start of play, and its leaving. Play itself is in GamePlaying.cpp.

#include "game/screens/Game.hpp"

#include "game/Config.hpp"
#include "game/Engine.hpp"
#include "game/Root.hpp"
#include "game/platform/PlatformWrapper.hpp"
#include "game/screens/play/EnlargedTile.hpp"
#include "game/screens/play/LoadingView.hpp"
#include "game/screens/play/Progress.hpp"
#include "game/screens/play/Scene.hpp"
#include "game/torv/TicketDispenser.hpp"
#include "game/torv/TorvWrapper.hpp"
#include "game/ui/Narration.hpp"
#include "game/ui/panel/GamePanel.hpp"
#include "game/utils/DrawUtils.hpp"
#include "game/utils/Secret.hpp"
#include "game/utils/executeAfterFrames.hpp"
#include "game/utils/log.hpp"
#include "runtime/core/Lifecycle.hpp"
#include "runtime/host/System.hpp"
#include "runtime/input/Gestures.hpp"
#include "runtime/input/Keyboard.hpp"
#include "runtime/motion/FrameScheduler.hpp"
#include "runtime/motion/Timers.hpp"

namespace game::screens {
namespace {

using platform::PlatformWrapper;
using ui::panel::GamePanel;

/// Long enough to see the bar full.
constexpr double fullBarSeconds = 0.15;
constexpr double hideAdDelay = 0.5;

void copyStageOnShortcut(const KeyEvent& key) {
    if (key.keyCode == 'C' && key.modifiers.control && key.modifiers.alt && key.modifiers.shift)
        runtime::host::System::current().copyStageToClipboard.emit();
}

} // namespace

// Takes the chosen level and prepares its files, but loads nothing yet: `load` runs when the
// screen is added to the stage, and `clean` when it is removed.
Game::Game() : level_(play::Level::takeChosen()), files_(level_.currentLevelScene) {
    NUM_LEVELS = level_.count;
    lastLevel = level_.isLast();
    ui::Narration::getInstance()->stop();
    on(Event::addedToStage, {this, &Game::load});
    on(Event::removedFromStage, {this, &Game::clean});

    logGameState("StartHOLevel");
    log(level_.level_vo ? "StartCampaignLevel" : "StartFreePlayLevel");
    Root::inst->onBackButtonPressed = nullptr;
    PlatformWrapper::getInstance()->trackScreenView("game");
}

void Game::load() {
    files_.load({this, &Game::onLoading});
    Root::inst->clearBG();
    addBackdrop();
    loadingView_ = add<play::LoadingView>(Engine::inst->wid, Engine::inst->hei, level_.currentLevelScene);
}

void Game::addBackdrop() {
    const Rect screen(0, 0, Engine::inst->wid, Engine::inst->hei);
    backdrop_ = add<Image>(Config::inst->overlayBG_tex);
    // Each tile covers a third of the width and a quarter of the height, so the texture repeats 3
    // times across and 4 times down.
    backdrop_->setTileGrid({0, 0, screen.width / 3, screen.height / 4});
    backdrop_->setSize(screen.width, screen.height);
    backdrop_->setSmoothing(Smoothing::None);
    // The backdrop fills the screen at the very back, so its pixels can overwrite what was there
    // without blending.
    backdrop_->setBlendMode(BlendMode::None);
    backdrop_->setColor(Config::getDarkenedColor(Config::inst->theme_color_complementary, 60));
}

// Called repeatedly as the files load. At exactly 1 it starts two independent paths, the short
// wait with the full bar and the building of the level, which meet in `showWhenBuilt`.
void Game::onLoading(double ratio) {
    loadingView_->bar->setRatio(ratio);
    if (ratio != 1)
        return;
    // The level is built behind the full bar, a step on each frame, and shows when both are done.
    delayCall(fullBarSeconds, {this, [this] {
                                   barShown_ = true;
                                   showWhenBuilt();
                               }});
    executeAfterFrames({this, &Game::startLevel});
}

// The first of three building steps, followed by `setUpPanel` and `finishSetUp`. It makes the
// scene and what depends on it; the panel has to wait because it takes its items and its area from
// the scene.
void Game::startLevel() {
    if (files_.background())
        container = add<play::Scene>(level_.currentLevelScene, files_.background());
    // A level with nothing to find could never be won, nor ended in Casual.
    if (!container || !container->hasItemsToFind()) {
        if (container)
            removeChild(std::exchange(container, nullptr), true);
        // A failed level also counts as built. `showWhenBuilt` recognises it by the empty
        // `container`, so the error appears only after the loading bar has had its time.
        built_ = true;
        return showWhenBuilt();
    }
    scaledUpGFX = add<play::EnlargedTile>(zoomAndPanWrapper().ui_rect);
    if (Engine::inst->using3DMaps)
        preview_.emplace(*container, level_.currentLevelScene, *backdrop_);
    // Gets a pointer into `preview_`, or null without 3D maps, so the preview must be created
    // first and stay in place as long as `ending_` uses it.
    ending_.emplace(*this, level_, preview_ ? &*preview_ : nullptr);
    if (level_.useTorvale)
        addTickets();
    hideUntilShown({container, scaledUpGFX});
    executeAfterFrames({this, &Game::setUpPanel});
}

void Game::setUpPanel() {
    // The screen may have been cleaned since this step was scheduled, and its children are then
    // gone. `finishSetUp` checks for the same reason.
    if (isGameOver)
        return;
    addPanel();
    hideUntilShown({gamePanel});
    executeAfterFrames({this, &Game::finishSetUp});
}

void Game::finishSetUp() {
    if (isGameOver)
        return;
    // Needs the panel from the step before, whose item size the effects take.
    container->addEffects(gamePanel->itemSize(), level_.penaltyDecrement);
    listenToPlayer();
    useDeveloperAids();
    built_ = true;
    showWhenBuilt();
}

// Hides only nodes that are visible and remembers just those, so a node that was already hidden
// for its own reasons is not revealed by `showWhenBuilt`.
void Game::hideUntilShown(std::initializer_list<Ref<Node>> nodes) {
    for (const Ref<Node>& node : nodes)
        if (node->visible()) {
            node->setVisible(false);
            hiddenUntilShown_.push_back(node);
        }
}

// Both paths call this, and the first to arrive returns. If the bar's wait ends after 0.15 s and
// the building later, the call from `finishSetUp` does the work. After `clean` it does nothing.
void Game::showWhenBuilt() {
    if (!barShown_ || !built_ || isGameOver)
        return;
    removeChild(std::exchange(loadingView_, nullptr), true);
    if (!container) {
        // Leaves before the alert is raised, because leaving cleans this screen and removes its
        // children.
        leave(LEVELS);
        return Root::inst->showAlert("Sorry, this level could not be loaded.");
    }
    for (const Ref<Node>& node : std::exchange(hiddenUntilShown_, {}))
        node->setVisible(true);
    if (Engine::inst->showPlatformAds)
        startTimeout(hideAdDelay, {this, [] { PlatformWrapper::getInstance()->hideCrossPromoAd(); }});
    // The opening gets `startGame` as its callback, so neither the countdown nor the narration
    // starts here.
    opening_.emplace(*this, level_, Callback<>{this, &Game::startGame}).begin();
}

void Game::addTickets() {
    const Rect picture = container->gameBG->bounds();
    const auto ticketModal = utils::DrawUtils::createQuadFromRect(picture, 0x000000, 0.65);
    ticketModal->setVisible(false);
    // Added before the dispenser, so the dark sheet lies over the picture but under the tickets.
    // It starts out hidden and is handed to the dispenser.
    container->addChild(ticketModal);
    tickets_ = container->add<torv::TicketDispenser>(picture.width, picture.height, zoomAndPanWrapper().ui_rect,
                                                     level_.bonusTrainingMode, ticketModal);
}

void Game::removeTickets() {
    // The member is emptied first, so a second call finds nothing and the counts are logged once
    // at most. The local reference keeps the dispenser readable after it has left the display.
    const auto tickets = std::exchange(tickets_, nullptr);
    if (!tickets)
        return;
    tickets->removeFromParent(true);
    if (tickets->isDisabled())
        return;
    log(fmt::format("tickets_won: {}", tickets->ticketsFound));
    log(fmt::format("tickets_shown: {}", tickets->ticketsDispensed));
}

void Game::addPanel() {
    gamePanel =
        add<GamePanel>(zoomAndPanWrapper().ui_rect, level_, fmt::format("{}/{}", level_.currentLevel + 1, NUM_LEVELS),
                       GamePanel::Listeners{.onShowHint = {this, &Game::showHint},
                                            .onShowMenu = {this, &Game::showMenu},
                                            .onTimeOut = {this, &Game::onTimeOut},
                                            .onShowGoodJob = {this, &Game::showGoodJobOverlay},
                                            .onGuessAnimationFinished = {this, &Game::guessItemsAnimFinished},
                                            .onTileTapped = {this, &Game::toggleScaledUpDisplay}});
    gamePanel->addGuessItems(container->sceneItems);
}

void Game::listenToPlayer() {
    listenForTaps(container->gameBG, {this, [this](Tap tap) { onBGTap(tap.location); }});
    // Each item reports its selection to the screen and also asks it whether a guess is correct,
    // so the rules stay here and the items need not know them.
    for (ui::SceneItem* item : container->sceneItems) {
        item->onSelected = {this, &Game::onItemSelected};
        item->isCorrect = std::bind_front(&Game::isCorrectGuess, this);
    }
    // The same method serves both signals, so the clock is reconsidered whenever the app goes to
    // the background or returns.
    Lifecycle::current().activated.connect({this, &Game::updateClock});
    Lifecycle::current().deactivated.connect({this, &Game::updateClock});
}

void Game::useDeveloperAids() {
    if (Root::inst->debugMode)
        Keyboard::current().keyDown.connect({this, &copyStageOnShortcut});
    // The items pulse for a developer only when all are asked at once; in a level that asks one by
    // one this aid stays off.
    if (!level_.asksOneByOne() && (Root::inst->debugMode || utils::Secret::cheat))
        for (const auto& tile : gamePanel->items2guess())
            tile->sceneItem->pulse();
}

void Game::startGame() {
    gamePanel->itemFound();
    if (level_.useProgressBar) {
        gamePanel->startTimerCountdown(level_.seconds2findAll);
        // Follows the start of the countdown at once, so the clock is brought in line with the
        // present state and not only at the next change.
        updateClock();
    }
    if (Engine::inst->showPlatformAds)
        PlatformWrapper::getInstance()->enterGameScreen(PlatformWrapper::GAMESTATE_PLAYING);
    if (!level_.trainingMode) {
        // Touch stays off while the items to guess are animated, and `guessItemsAnimFinished`
        // turns it on again. Training mode skips the animation and so never sets this.
        touchDisabled = true;
        gamePanel->animateGuessItems();
    }
    if (level_.currentLevel < Root::inst->num_levels)
        ui::Narration::getInstance()->tryAndPlayLevel(level_.currentLevelScene);
}

void Game::guessItemsAnimFinished() {
    touchDisabled = false;
    if (preview_)
        preview_->prepare();
    if (level_.useTorvale)
        Root::inst->torv->showLevelUp = false;
}

int Game::score() const {
    // The panel exists only from `setUpPanel` on; until then the score is 0.
    return gamePanel ? gamePanel->score() : 0;
}

// Requires a loaded scene: `container` is dereferenced unchecked, so call this only after
// `startLevel` has made it.
ui::ZoomAndPanWrapper& Game::zoomAndPanWrapper() {
    return container->zoomAndPanWrapper;
}

void Game::showGameOverAds() {
    if (ending_)
        ending_->showGameOverAds();
}

void Game::loadMainMenu() {
    Root::inst->resetScore();
    leave(play::wayOut());
}

void Game::leave(std::string_view event) {
    // Read before cleaning. If another page is already on its way, the screen is still cleaned but
    // sends no event, which would ask for a second change of page.
    const bool switching = Root::inst->nextScreen != Page::None;
    // A level that is tried again is cleaned up as the hub removes it.
    if (event != GAME_RESTART)
        clean();
    if (!switching)
        dispatchEventWith(event, true);
}

// Can run twice, first from `leave` and again when the screen is removed from the stage, so each
// helper is checked before use. `isGameOver` makes building steps that are still due return early.
void Game::clean() {
    log("GAME CLEAN CALLED");
    endOwned();
    isGameOver = true;
    if (opening_)
        opening_->clean();
    // Ended before the preview is cleaned, since `ending_` holds a pointer to it.
    if (ending_)
        ending_->endOwned();
    if (preview_)
        preview_->clean();
    removeChildren(true);
    // Comes last, after the children that display the loaded pictures have been removed.
    files_.release();
}

} // namespace game::screens
