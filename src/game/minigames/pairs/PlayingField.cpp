/*
 * Plays one level of pairs at a time. `renderPlayfield` resets the counters, lays out a shuffled
 * grid and deals it. From then on touches drive the play: a touched card turns, its finished turn
 * puts it in `selectedCards`, and the second card there decides between `takePair` and
 * `turnPairBack`. A found pair fades first and is scored when the fade ends, and the last such
 * score reports the end of the level. The rules have to be set before the pictures are parsed or
 * the card size is worked out, as both read them.
 */
#include "game/minigames/pairs/PlayingField.hpp"

#include "game/Engine.hpp"
#include "game/Root.hpp"
#include "game/minigames/LevelsLoader.hpp"
#include "game/minigames/pairs/Card.hpp"
#include "game/ui/ParticleAnim.hpp"
#include "game/ui/PowerUp.hpp"
#include "game/ui/ShadowTextField.hpp"
#include "game/ui/SoundManager.hpp"
#include "game/utils/ArrayUtils.hpp"
#include "game/utils/log.hpp"
#include "runtime/input/TouchEvent.hpp"
#include "runtime/motion/Timers.hpp"
#include "runtime/render/Texture.hpp"

namespace game::minigames::pairs {
namespace {

using ui::SoundManager;

/// In design pixels: the gap between cards, and how far the grid lies below the centre to clear the title.
constexpr double cardGap = 10;
constexpr double gridDrop = 35;
constexpr double gridShare = 0.8;

constexpr double dealSeconds = 0.5;
constexpr double dealInterval = 0.075;
constexpr double dealDepth = -150;
constexpr double vanishSeconds = 0.7;

/// As many times as there are items, the last is put back in anywhere.
template <class T>
void shuffle(std::vector<T>& items) {
    // Each round moves the last item to a random index and shifts the ones behind it: with index
    // 1, a b c d becomes a d b c. An empty list gets no round, so `end() - 1` is not reached.
    for (std::size_t round = 0; round < items.size(); ++round)
        std::rotate(items.begin() + utils::ArrayUtils::randomIndex(items.size()), items.end() - 1, items.end());
}

} // namespace

PlayingField::PlayingField(int wid, int hei, Sprite* uiLevel, OnRoundGameOver onRoundGameOver,
                           LevelsLoader& levelsLoader, const std::string& playMode)
    : wid_(wid), hei_(hei), uiLevel_(uiLevel), onRoundGameOver_(std::move(onRoundGameOver)),
      levelsLoader_(levelsLoader), arcadeMode(playMode == PLAYMODE_ARCADE) {
    uiLevel->removeChildren(true);
    const int inset = static_cast<int>(0.008 * wid);
    scoreText_ = make<ui::ShadowTextField>(uiLevel, static_cast<int>(100 * Engine::SCALE), inset, inset, "0",
                                           48 * Engine::SCALE);
    // The deal's tweens advance only with the frames that this field itself gets.
    on(Event::enterFrame, {this, [this](Event& frame) { scheduler_.advanceTime(frame.number()); }});
    Root::inst->onBackButtonPressed = {this, &PlayingField::goBack};
}

PlayingField::~PlayingField() = default;

void PlayingField::renderPlayfield(int level, const std::string& difficultyName, const std::string& playMode) {
    currentLevel = level;
    difficulty = difficultyName;
    arcadeMode = playMode == PLAYMODE_ARCADE;
    rules_ = Rules::of(playMode, currentLevel, difficulty);
    // The loader is asked for one picture per pair, so the rules must be known by now.
    iconTextures = levelsLoader_.parseItems(rules_.pairs());
    isGameOver = false;
    numTurnedCards = 0;
    selectedCards.clear();
    setScore(0);
    logGameState("started");

    removeChildren(true);
    layOutCards();
    dealCards();
    // The effects belong to the plane, which `layOutCards` makes anew for each level, so they have
    // to be made anew after it.
    for (auto& burst : bursts_) {
        burst = make<ui::ParticleAnim>(plane_);
        burst->ps->scaleSizes(Engine::SCALE);
    }
}

void PlayingField::logGameState(const std::string& state) const {
    log(fmt::format("Minigame memory{} {} {}", state, currentLevel + 1, difficulty));
}

void PlayingField::setScore(int n) {
    score = n;
    scoreText_->setText(std::to_string(n));
}

// The tightest of three limits wins. With a scale of 1, 6 columns and 8 rows on 800 by 480 give
// 106.7 across, 48 down and (480 - 70) / 8 - 10 = 41.25 with the gaps, so a card is 41 wide. Rows
// and columns must not be zero.
int PlayingField::fittingCardSize() const {
    const double across = gridShare * wid_ / rules_.numCols;
    const double down = gridShare * hei_ / rules_.numRows;
    // On a squat screen, the gaps of many rows would push the last one over the edge.
    const double withGaps = (hei_ - 2 * gridDrop * Engine::SCALE) / rules_.numRows - cardGap * Engine::SCALE;
    return static_cast<int>(std::min({across, down, withGaps}));
}

// Both cards of a pair get the same number as their id, which is what `onCardRevealed` compares.
// The pictures are used up from the back, so the grid stays smaller when they run out before the
// pairs do.
std::vector<Ref<Card>> PlayingField::makeCards() {
    std::vector<Ref<Card>> cards;
    shuffle(iconTextures);
    for (int pair = 0; pair < rules_.pairs() && !iconTextures.empty(); ++pair) {
        cards.push_back(make<Card>(pair, iconTextures.back(), cardSize));
        cards.push_back(make<Card>(pair, iconTextures.back(), cardSize));
        iconTextures.pop_back();
    }
    shuffle(cards);
    return {cards.rbegin(), cards.rend()};
}

void PlayingField::layOutCards() {
    cardSize = fittingCardSize();
    cards_ = makeCards();
    totalCards = static_cast<int>(cards_.size());

    plane_ = add<Sprite>();
    const double pitch = cardSize + cardGap * Engine::SCALE;
    for (int place = 0; place < totalCards; ++place) {
        Card* card = cards_[place];
        // The grid fills column by column: with 4 rows, place 6 is column 1, row 2.
        const auto [column, row] = std::div(place, rules_.numRows);
        card->setPosition(pitch * column, pitch * row);
        // Cards dealt face down can be touched at once. Those dealt face up stay untouchable here,
        // so that none is picked while the player is memorising them.
        card->concealed = !rules_.showAtStart;
        card->setTouchable(card->concealed);
        if (card->concealed)
            card->swapSides();
        listenForTouches(card, TouchPhase::Ended, {this, [this, card] { onCardTouched(card); }});
        plane_->addChild(card);
    }
    // The pivot depends on the plane's extent, so it is set after the last card is in.
    plane_->alignPivot();
    plane_->setY(gridDrop * Engine::SCALE);
}

void PlayingField::dealCards() {
    double delay = 0;
    for (Card* card : cards_) {
        scheduler_.tweenFrom(card, dealSeconds).z(dealDepth).alpha(0).delay(delay).ease(Ease::CubicOut);
        delay += dealInterval;
    }
    // By now `delay` is one interval past the last card's start. For 12 cards the last one starts
    // at 0.825 s and lands at 1.325 s, and the turning begins at 0.9 + 0.5 = 1.4 s.
    if (rules_.showAtStart)
        startTimeout(delay + dealSeconds, {plane_.get(), [this] { concealAllCards(); }});
}

// `turnCard` serves both directions, so a card that is concealed already has to be skipped or it
// would show its face.
void PlayingField::concealAllCards() {
    for (Card* card : cards_)
        if (!card->concealed)
            card->turnCard();
}

void PlayingField::onCardTouched(Card* card) {
    if (!card->touchable()) // a second finger was on it
        return;
    // This keeps the card from being picked twice and matched with itself. Other cards stay
    // touchable, so several can be turning at once; they are compared in the order in which their
    // turns end.
    card->setTouchable(false);
    // Its near edge swings out over its neighbours.
    plane_->setChildIndex(card, totalCards - 1);
    card->turnCard({this, &PlayingField::onCardRevealed});
}

void PlayingField::onCardRevealed(Card* card) {
    selectedCards.emplace_back(card);
    if (selectedCards.size() < 2)
        return;
    selectedCards.front()->id == card->id ? takePair() : turnPairBack();
    // Both outcomes read the two cards from here, so the list is emptied only after them.
    selectedCards.clear();
}

void PlayingField::takePair() {
    showPoints(rules_.scoreIncrement);
    Tween fade;
    for (std::size_t index = 0; index < bursts_.size(); ++index) {
        bursts_[index]->renderParticlesCard(selectedCards[index]);
        fade = tweenTo(selectedCards[index], vanishSeconds).autoAlpha(0).ease(Ease::ExpoIn);
    }
    // `fade` now holds the second card's tween. Both fades last equally long, so one callback is
    // enough, and one on each would score the pair twice.
    fade.onComplete({this, &PlayingField::scorePair});
    SoundManager::getInstance()->playPickupSFX();
}

void PlayingField::turnPairBack() {
    SoundManager::getInstance()->playPickupWrongSFX();
    // The label shows the full penalty even where the score stops at zero: with 3 points and a
    // penalty of 5 it says -5, and the score becomes 0.
    showPoints(-rules_.penalty());
    setScore(std::max(score - rules_.penalty(), 0));
    for (Card* card : selectedCards)
        card->turnCard();
}

void PlayingField::showPoints(int points) {
    make<ui::PowerUp>(plane_, points, selectedCards.back(), static_cast<int>(52 * Engine::SCALE));
}

// A pair is counted here and not when it is found, or the level could end while the last pair's points are still due.
void PlayingField::scorePair() {
    setScore(score + rules_.scoreIncrement);
    numTurnedCards += 2;
    // The exchange is reached only when every pair is scored, and it lets the end be reported just
    // once per deal.
    if (numTurnedCards < totalCards || std::exchange(isGameOver, true))
        return;
    SoundManager::getInstance()->playGameOverWon();
    logGameState("finished");
    const bool isLast = currentLevel == Root::inst->num_levels - 1;
    onRoundGameOver_(isLast, score);
}

void PlayingField::destroy() {
    // The effects are null until the first level has been rendered.
    for (const auto& burst : bursts_)
        if (burst)
            burst->clean();
    onRoundGameOver_ = nullptr;
}

void PlayingField::goBack() {
    if (!onBack)
        return;
    // Effects, reporting and tweens end before the field leaves its parent. `onBack` comes last,
    // when the score is gone from the screen too.
    destroy();
    scheduler_.purge();
    uiLevel_->removeChildren(true);
    removeFromParent(true);
    onBack(true);
}

} // namespace game::minigames::pairs
