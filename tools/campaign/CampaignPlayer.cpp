/*
 * Plays the game level after level and throws at the first disagreement between the game and a
 * tally of its own. The number of levels won doubles as the index of the next level, and coins
 * earned less coins spent is the balance the game must show. Coins enter the tally first and are
 * compared with the game afterwards, so a step moved across a check makes a sound game look wrong.
 */
#include "tools/campaign/CampaignPlayer.hpp"

#include "game/Config.hpp"
#include "game/Root.hpp"
#include "game/overlays/LevelPrice.hpp"
#include "game/screens/Game.hpp"
#include "game/screens/map/MapSheet.hpp"

#include <fmt/core.h>

#include <algorithm>

namespace tools::campaign {
namespace {

using game::Root;

/// Longer than the avatar's pause before it walks on.
constexpr double standingSeconds = 2;
constexpr double countUpSeconds = 3;
constexpr int videoFactor = 3;

void require(bool condition, const std::string& complaint) {
    if (!condition)
        throw std::runtime_error(complaint);
}

// Levels count from zero: with 5 won, the next to play is index 5, the sixth. An index past the
// last throws, so there must be a level left to win.
const game::vo::LevelVO& recordOf(int level) {
    return Root::inst->mapLevels.at(level);
}

// The cast throws unless the level's own screen is still the current one, so the score has to be
// read before "Continue" leaves it.
int coinsForTheScore() {
    return game::screens::play::coinsFor(dynamic_cast<game::screens::Game&>(*Root::inst->currentScreen).score());
}

} // namespace

CampaignPlayer::CampaignPlayer(GameMaker makeGame, std::uint64_t seed, bool restarts)
    : makeGame_(std::move(makeGame)), random_(seed), restarts_(restarts) {
    startGame();
    length_ = static_cast<int>(Root::inst->mapLevels.size());
}

void CampaignPlayer::startGame() {
    // The old game is gone before the next is made, so two never share the home. Assigning alone
    // would build the new one while the old still lived.
    game_.reset();
    game_ = makeGame_();
    game_->launch();
    require(game_->waitForScreen("MainMenu"), "the game did not start");
    game_->wait(2);
    hands().leaveMainMenuBy("Play Campaign");
    awaitMap();
}

// The number is drawn before the switch is looked at, so this call takes one from the random
// sequence whether or not restarts are allowed.
bool CampaignPlayer::restartOneTimeIn(int times) {
    if (!oneTimeIn(times) || !restarts_)
        return false;
    // Checked just before the end as well as on the map afterwards, so that a difference found
    // there stems from the restart.
    checkAccounts();
    ++tally_.restarts;
    startGame();
    return true;
}

void CampaignPlayer::awaitMap() {
    require(game_->waitForScreen("Map"), "the map did not come");
    const auto avatar = [this] { return game_->find({.className = "Player"}).value().node->position(); };
    for (bool walking = true; walking;) {
        const auto before = avatar();
        game_->wait(standingSeconds);
        // Moving more than a twentieth of the width counts as walking: on a width of 1000, 60
        // means another wait and 30 means it stands.
        walking = (avatar() - before).length() > game_->width() / 20;
    }
    if (game_->shows({.className = "StoryOverlay"})) {
        hands().press("Continue");
        game_->wait(2);
    }
    checkAccounts();
    require(Root::inst->playerMapLevel == level() || finished(),
            fmt::format("the avatar stands on level {}", Root::inst->playerMapLevel + 1));
}

void CampaignPlayer::winNextLevel() {
    if (recordOf(level()).locked)
        buyLevel();
    while (!tryLevel())
        awaitMap();
    // Raised before the video and the map, because from here on the checks expect this level as
    // played and the avatar on the next.
    ++tally_.levelsWon;

    // Three times in four the bonus is taken, on top of what the win has paid: a score worth 10
    // coins brings 10 and then 30.
    if (!oneTimeIn(4))
        watchVideo({.name = "3xBonus"}, videoFactor * coinsForTheScore());
    // The last level is never followed by a restart, as its celebration is still to come. After a
    // restart the player already stands on the map.
    if (!finished() && restartOneTimeIn(20))
        return;
    hands().press("Continue");
    finished() ? celebrate() : awaitMap();
}

void CampaignPlayer::tapLevel() {
    const auto* sheet = static_cast<game::screens::map::MapSheet*>(game_->find({.className = "MapSheet"}).value().node);
    game_->tap(sheet->thumbOf(level())->stageBounds().centre());
}

void CampaignPlayer::buyLevel() {
    const game::Config& config = *game::Config::inst;
    const int price = game::overlays::levelPrice(config, true, level());
    tapLevel();
    // With a price of 100, a balance of 30 and 25 a video, it takes three videos: 55, 80, 105.
    while (balance() < price)
        watchVideo({.text = "Watch an ad", .within = "TokensLevelUnlock"}, config.videoAwardCost);
    hands().press("Buy");
    require(game_->waitUntil([this] { return !recordOf(level()).locked; }, 5), "the level was not unlocked");
    // Entered before the chance of a restart, whose check would otherwise still count the price as
    // unspent.
    tally_.coinsSpent += price;

    if (!restartOneTimeIn(30)) {
        game_->waitUntil([this] { return !game_->shows({.className = "TokensLevelUnlock"}); });
        awaitMap();
    }
    // Read anew from the game, so after a restart this shows whether the purchase was kept.
    require(!recordOf(level()).locked, "the level that was bought is locked again");
}

bool CampaignPlayer::tryLevel() {
    const bool bonusLevel = recordOf(level()).playmode == Root::GAME_MODE_BONUS;
    const bool canBeLost = !bonusLevel && recordOf(level()).difficulty != Root::DIFFICULTY_EASY;
    tapLevel();
    require(game_->waitForScreen("Game", 5), "a tap on the level did not start it");
    hands().begin();
    hands().miss(below(3));
    hands().find(below(5));
    // A try that is cut short here, or left below, enters no coins.
    if (restartOneTimeIn(40))
        return false;
    if (oneTimeIn(30)) {
        ++tally_.levelsLeft;
        game_->back();
        return false;
    }

    const bool loses = canBeLost && oneTimeIn(40);
    loses ? hands().lose() : hands().win(below(20));
    game_->wait(countUpSeconds);
    // A lost level pays for its score too, so this comes before the two outcomes part.
    earn(coinsForTheScore());
    if (loses) {
        ++tally_.levelsLost;
        hands().press("Try Again");
    }
    return !loses;
}

void CampaignPlayer::earn(int coins) {
    tally_.coinsEarned += coins;
    checkAccounts();
}

void CampaignPlayer::watchVideo(const drive::Query& button, int reward) {
    game_->tapOn(button);
    require(game_->waitFor({.className = "VideoCard"}, 5), "no video came");
    while (game_->shows({.className = "VideoCard"}))
        game_->wait(1);
    game_->wait(countUpSeconds);
    ++tally_.videos;
    earn(reward);
}

void CampaignPlayer::celebrate() {
    require(
        game_->waitFor({.text = fmt::format("You completed all {} levels!", length_), .within = "CampaignComplete"}),
        "there was no celebration");
    hands().press("Continue");
    require(game_->waitForScreen("MainMenu"), "the celebration did not end");
    checkAccounts();
}

void CampaignPlayer::checkAccounts() {
    require(Root::numTokens() == balance(), fmt::format("the balance is {}, not {}", Root::numTokens(), balance()));
    const auto& records = Root::inst->mapLevels;
    // Goes over every level won so far, not just the latest, so one forgotten later is noticed
    // too.
    require(std::all_of(records.begin(), records.begin() + level(), std::mem_fn(&game::vo::LevelVO::played)),
            "a level that was won is not played");

    const drive::Driver::Stats stats = game_->stats();
    require(stats.uncaughtErrors == 0, "there was an uncaught error");
    require(stats.missingAssets.empty(), "an asset is missing");
    game_->takeLog();
    game_->takeSounds();
}

} // namespace tools::campaign
