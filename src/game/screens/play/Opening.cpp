/*
 * Runs the steps before play as a chain of callbacks: zoom help, then story, then level notice,
 * then the start of the game. A step that does not apply calls the next one directly, so the chain
 * reaches the start whichever steps are left out. Each overlay is handed the next step as its
 * closing callback.
 */
#include "game/screens/play/Opening.hpp"

#include "game/Config.hpp"
#include "game/Root.hpp"
#include "game/overlays/HelpOverlay.hpp"
#include "game/overlays/LevelDescriptionOverlay.hpp"
#include "game/overlays/StoryOverlay.hpp"
#include "game/screens/Game.hpp"
#include "game/screens/play/Stories.hpp"
#include "game/ui/IntroOutroAnim.hpp"
#include "game/ui/ZoomAndPanWrapper.hpp"
#include "game/utils/LocalStorage.hpp"
#include "game/utils/executeAfterFrames.hpp"

#include <pugixml.hpp>

namespace game::screens::play {

// Game and level are kept by reference and must outlive this object.
Opening::Opening(Game& game, const Level& level, Callback<> startGame)
    : game_(game), level_(level), startGame_(std::move(startGame)) {}

void Opening::begin() {
    const Root* root = Root::inst;
    if (root->gameInsideConfigurator)
        root->storage->pinchHintSeen = true;
    // Debug runs and the configurator skip the whole chain, story and notice included.
    if (root->debugMode || root->gameInsideConfigurator)
        startGame_();
    else
        showZoomHint();
}

void Opening::showZoomHint() {
    if (Root::inst->storage->pinchHintSeen || level_.bonusTrainingMode)
        return onZoomHintClosed();
    // On the frame after the level shows, which has done as much as a frame may; the help fades in from nothing, and
    // the level takes no touch meanwhile.
    game_.setTouchable(false);
    executeAfterFrames({this, &Opening::addZoomHint});
}

void Opening::addZoomHint() {
    // Undoes the block set a frame earlier; without it the help itself, a child of the game, could
    // not be touched.
    game_.setTouchable(true);
    help_ = game_.add<overlays::HelpOverlay>(game_.zoomAndPanWrapper().ui_rect,
                                             Callback<>{this, &Opening::onZoomHintClosed}, &game_);
}

void Opening::onZoomHintClosed() {
    // The help has closed, so the reference is dropped and a later clean-up does not touch it
    // again.
    help_ = nullptr;
    const auto& stories = Root::inst->story_xml;
    const Config* config = Config::inst;
    // Stories belong to free play: a campaign level, which has a record, gets its notice instead,
    // and practice gets neither.
    const bool told = stories && !level_.trainingMode && !level_.level_vo;
    const std::string story =
        told ? storyFor(stories->document_element(), level_.currentLevel, config->storyFunFactMode) : "";
    if (story.empty())
        return showTutorial();
    game_.add<overlays::StoryOverlay>(story, Callback<>{this, &Opening::showTutorial}, !config->levelsMapMode);
}

void Opening::showTutorial() {
    // The record is tested first because the last branch dereferences it.
    if (!level_.level_vo)
        startGame_();
    else if (level_.bonusTrainingMode)
        game_.add<ui::IntroOutroAnim>("Bonus Round!", startGame_, ui::IntroOutroAnim::BONUS_LEVEL_START);
    else
        game_.add<overlays::LevelDescriptionOverlay>(*level_.level_vo, startGame_);
}

void Opening::clean() {
    // The member is emptied before the help is cleaned, so cleaning twice does no harm to it.
    if (const auto help = std::exchange(help_, nullptr))
        help->clean();
    endOwned();
}

} // namespace game::screens::play
