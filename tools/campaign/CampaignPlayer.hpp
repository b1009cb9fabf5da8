#pragma once

#include "tests/support/TestPlayer.hpp"

#include <memory>
#include <random>

namespace tools::campaign {

/// Plays the campaign from a new home by touches alone, and pays for each level with coins earned in the game. It
/// keeps accounts of its own, and throws `std::runtime_error` when the game disagrees with them, has an uncaught error
/// or misses an asset.
class CampaignPlayer {
public:
    struct Tally {
        int levelsWon = 0;
        int levelsLost = 0;
        int levelsLeft = 0;
        int restarts = 0;
        int videos = 0;
        int coinsEarned = 0;
        int coinsSpent = 0;
    };

    /// Makes the game, not yet launched, in the same home each time.
    using GameMaker = std::function<std::unique_ptr<drive::Driver>()>;

    /// The seed decides where the player misses, loses, gives up, watches a video and, if it may, restarts the game.
    CampaignPlayer(GameMaker makeGame, std::uint64_t seed, bool restarts);

    bool finished() const { return tally_.levelsWon == length_; }
    /// From the map to the map, in as many tries as it takes. The last level ends with the celebration instead.
    void winNextLevel();

    const Tally& tally() const { return tally_; }
    drive::Driver& game() { return *game_; }

private:
    void startGame();
    /// One time in so many, ends the game without warning and starts it again. True when it did.
    bool restartOneTimeIn(int times);
    void awaitMap();
    void tapLevel();
    void buyLevel();
    /// True when the level was won.
    bool tryLevel();
    void earn(int coins);
    void watchVideo(const drive::Query& button, int reward);
    void celebrate();
    void checkAccounts();

    support::TestPlayer hands() { return support::TestPlayer(*game_); }
    int below(int limit) { return static_cast<int>(random_() % static_cast<unsigned>(limit)); }
    bool oneTimeIn(int times) { return below(times) == 0; }
    int balance() const { return tally_.coinsEarned - tally_.coinsSpent; }
    int level() const { return tally_.levelsWon; }

    GameMaker makeGame_;
    std::mt19937_64 random_;
    bool restarts_;
    std::unique_ptr<drive::Driver> game_;
    int length_ = 0;
    Tally tally_;
};

} // namespace tools::campaign
