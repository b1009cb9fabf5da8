/*
 * Ties the tiles, the score, the countdown and the hints of a level together and passes what
 * happens on to its listeners. The items are chosen once, in addGuessItems; practice then walks
 * through them one by one, while an ordinary level deals a first row and leaves the rest for the
 * bonus round. That round deals growing screens until the items or the time run out, and both
 * endings go through timeOut. Callers pause the countdown before the round and resume it after
 * startBonusRound.
 */
#include "game/ui/panel/GamePanel.hpp"

#include "game/Root.hpp"
#include "game/ui/IconButton.hpp"
#include "game/ui/panel/Dashboard.hpp"
#include "game/ui/panel/HintControl.hpp"
#include "game/utils/ArrayUtils.hpp"
#include "game/utils/LocalStorage.hpp"

namespace game::ui::panel {
namespace {

using screens::play::Rules;
using utils::ArrayUtils::randomize;

/// In seconds.
constexpr double introAnimSpeed = 0.1;
constexpr double configuratorRatio = 0.6;

/// The items that may be asked, one of each name, in a random order but with the "always" ones first.
std::vector<Ref<SceneItem>> inOrderOfAsking(const std::vector<Ref<SceneItem>>& allItems) {
    std::vector<Ref<SceneItem>> items;
    // Shuffling before the names are compared leaves to chance which of several namesakes is kept.
    // From lamp, key (always), lamp, cup comes key, lamp, cup. Items of other types are left out.
    for (const auto& item : randomize(allItems)) {
        if (std::ranges::any_of(items, [&](const SceneItem* taken) { return taken->name == item->name; }))
            continue;
        if (item->itemType == SceneItem::ITEM_TYPE_NORMAL)
            items.push_back(item);
        else if (item->itemType == SceneItem::ITEM_TYPE_ALWAYS)
            items.insert(items.begin(), item);
    }
    return items;
}

} // namespace

GamePanel::GamePanel(const Rect& ui_rect, const Rules& rules, const std::string& levelText, Listeners listeners)
    : rules_(rules), listeners_(std::move(listeners)), layout_(ui_rect, Rules::itemsPerRow, rules.useProgressBar) {
    const bool _showHintButton = !rules.asksOneByOne();
    const bool _showHintCounter = _showHintButton && HintControl::showsCount();
    // The ground lets touches through, and a zoomed scene reaches below it.
    const auto shield = add<Quad>(ui_rect.width, ui_rect.height);
    // Added before everything else, so that the gear and the tiles lie above it and get their
    // touches first.
    shield->setY(ui_rect.y);
    shield->setAlpha(0);

    // Must exist before the countdown and the hints, which are given its bar and its showHints.
    dashboard_ = add<Dashboard>(layout_, rules.useProgressBar, _showHintCounter, levelText);
    setScore(Root::GAME_SCORE);
    if (rules.useProgressBar)
        countdown_.emplace(dashboard_->progressBar, Callback<>{this, &GamePanel::timeOut});
    if (_showHintButton)
        hints_ = make<HintControl>(this, layout_,
                                   HintControl::Listeners{listeners_.onShowHint,
                                                          {this, &GamePanel::reportIntroOver},
                                                          {dashboard_.get(), &Dashboard::showHints}});
    addGear();
    strip_ = add<TileStrip>(layout_, rules.gameMode, listeners_.onTileTapped);
}

void GamePanel::addGear() {
    const auto gear = add<IconButton>(layout_.gearSize, icons::cog, Callback<>{this, &GamePanel::onGear});
    gear->setName("gearBtn");
    // Where the panel is low, the gear moves up to stay whole.
    gear->setPosition(std::trunc(layout_.wid - (0.9 * gear->width() + 0.02 * layout_.wid)),
                      std::min(layout_.valueY - 5, layout_.bottom - layout_.gearSize));
}

void GamePanel::onGear() {
    // Stops the running animations before the menu opens. reportIntroOver tests
    // introAnimationInProgress, so the flag may fall only after that call.
    clean();
    if (introAnimationInProgress && !practice_)
        strip_->resetIntro();
    reportIntroOver();
    introAnimationInProgress = false;
    listeners_.onShowMenu();
}

void GamePanel::setScore(int score) {
    score_ = score;
    dashboard_->showScore(score);
}

void GamePanel::addGuessItems(const std::vector<Ref<SceneItem>>& allItems) {
    sceneItems = inOrderOfAsking(allItems);
    if (rules_.asksOneByOne()) {
        practice_.emplace(strip_, sceneItems,
                          rules_.trainingMode ? PracticeSequence::TRAINING_MODE_HINT_INTERVAL
                                              : PracticeSequence::BONUS_TRAINING_MODE_HINT_INTERVAL,
                          listeners_.onShowHint, listeners_.onShowGoodJob);
        return practice_->renderGuessItems();
    }
    // The first-play help points at the tiles before the intro has popped them in.
    const bool shown = !utils::LocalStorage::getInstance()->pinchHintSeen;
    // The first row takes the front of the list, where the "always" items are. It is shuffled
    // again so that these do not keep to the left end.
    const TileStrip::Items row = askable(0, Rules::itemsPerRow);
    strip_->dealRow(randomize(std::vector(row.begin(), row.end())), shown);
}

TileStrip::Items GamePanel::askable(int first, int count) const {
    // A view into sceneItems, valid until that list changes. Both ends are clamped: of 10 items, a
    // first of 8 and a count of 4 give 2, and a first of 12 gives none.
    const TileStrip::Items all = sceneItems;
    const auto rest = all.subspan(std::min<std::size_t>(first, all.size()));
    return rest.first(std::min<std::size_t>(count, rest.size()));
}

void GamePanel::animateGuessItems() {
    const auto finish = [this] {
        reportIntroOver();
        introAnimationInProgress = false;
    };
    // Practice deals its tiles without an intro, so it counts as over at once.
    if (practice_)
        finish();
    else
        strip_->playIntro(Root::inst->debugMode ? introAnimSpeed / 2 : introAnimSpeed, {this, finish});
}

void GamePanel::reportIntroOver() {
    if (introAnimationInProgress)
        listeners_.onGuessAnimationFinished();
}

void GamePanel::takeFound(const SceneItem* sceneItem) {
    if (practice_)
        return practice_->renderGuessItems();
    // The item must be one that is still asked, as isCorrect tells; otherwise there is no tile to
    // strike off.
    strip_->found(strip_->tileFor(sceneItem->name));
    if (bonusItemsPerScreen > 0)
        onBonusItemFound();
}

void GamePanel::itemFound() {
    if (hints_)
        hints_->remindLater();
}

void GamePanel::startTimerCountdown(int seconds2findAll) {
    // For levels with useProgressBar only, as the others have neither bar nor countdown. Inside
    // the configurator the bar just stands at 0.6 and no time runs.
    if (Root::inst->gameInsideConfigurator)
        dashboard_->progressBar->setRatio(configuratorRatio);
    else
        countdown_->start(seconds2findAll);
}

void GamePanel::pauseCountDown() {
    setTouchable(false);
    if (countdown_)
        countdown_->pause();
}

void GamePanel::resumeCountDown() {
    setTouchable(true);
    if (countdown_)
        countdown_->resume();
}

void GamePanel::stopTimerCountdown() {
    if (countdown_)
        countdown_->stop();
}

void GamePanel::timeOut() {
    // Needed when the items run out, as the countdown is then merely paused. In that case timesUp
    // stays false, since only Countdown itself sets it.
    stopTimerCountdown();
    clean();
    listeners_.onTimeOut();
}

void GamePanel::pauseForBonusRound() {
    setTouchable(false);
    countdown_->pauseForBonusRound();
    pausedToStartBonusRound = true;
}

void GamePanel::startBonusRound() {
    bonusItemsPerScreen = Root::inst->debugMode ? 2 : 1;
    // The first itemsPerRow items were dealt at the start of the level, so the round goes on
    // behind them.
    bonusIDXOffset = Rules::itemsPerRow;
    pausedToStartBonusRound = false;
    showBonusScreen();
    // Does nothing if showBonusScreen found no items, because timeOut has then stopped the
    // countdown.
    countdown_->grantBonusTime();
}

void GamePanel::onBonusItemFound() {
    if (items2guess().empty())
        showBonusScreen();
}

void GamePanel::showBonusScreen() {
    strip_->dealBonusScreen(askable(bonusIDXOffset, bonusItemsPerScreen), bonusItemsPerScreen);
    if (items2guess().empty())
        return timeOut();
    // The offset moves by the size of the screen just dealt, and only then does the size grow.
    // Screens of 1, 2 and 3 begin at offsets 0, 1 and 3 past the first row. A last screen may be
    // part full; the next one is then empty and ends the round.
    bonusIDXOffset += bonusItemsPerScreen++;
    countdown_->speedUp();
}

void GamePanel::onResume() {
    if (practice_)
        practice_->resumeHints();
}

void GamePanel::clean() {
    strip_->stopIntro();
    if (hints_)
        hints_->stopReminding();
    if (practice_)
        practice_->stopHints();
}

void GamePanel::dispose() {
    // The timer stops first, so that no tick reaches a panel that is being taken down.
    stopTimerCountdown();
    clean();
    Sprite::dispose();
}

} // namespace game::ui::panel
