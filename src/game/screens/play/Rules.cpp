/*
 * Works out what a level pays, how it is rated and which item a tap finds, from plain values and
 * without shared state. The rules are derived once from mode and difficulty, and the scoring
 * methods then read the stored numbers. For taps, the least hit size is first converted to scene
 * pixels, and the search uses it to widen small pictures.
 */
#include "game/screens/play/Rules.hpp"

#include <algorithm>
#include <cmath>

namespace game::screens::play {
namespace {

constexpr int practicePoints = 50;
constexpr double hardFactor = 1.5;
constexpr int levelSeconds = 240;
constexpr int bonusLevelSeconds = 60;
constexpr int pointsPerCoin = 100;
/// Against the clock, the score counts in finds. Nine are asked, so the rest must come from the bonus round.
constexpr int findsForTwoStars = 10;
constexpr int findsForThreeStars = 12;
constexpr int wrongTapsForTwoStars = 3;
constexpr int wrongTapsForThreeStars = 1;

// A mode that is not named here, such as "normal", pays 100.
int pointsOfMode(std::string_view gameMode) {
    if (gameMode == "random")
        return 200;
    return gameMode == "silhouette" || gameMode == "text" ? 150 : 100;
}

} // namespace

Rules Rules::of(std::string_view gameMode, std::string_view difficulty, bool trainingMode) {
    Rules rules{.gameMode = std::string(gameMode),
                .difficulty = std::string(difficulty),
                .trainingMode = trainingMode,
                .bonusTrainingMode = gameMode == "bonus"};
    if (rules.asksOneByOne()) {
        rules.difficulty = "easy";
        rules.scoreIncrement = practicePoints;
    } else {
        // A hard "text" level pays 150 × 1.5 = 225 a find, and its penalty below is 112, as the
        // integer division drops the half.
        rules.scoreIncrement = static_cast<int>(pointsOfMode(gameMode) * (difficulty == "hard" ? hardFactor : 1));
    }
    rules.penaltyDecrement = rules.scoreIncrement / 2;
    // Practice has no countdown. A bonus level has one although it counts as easy.
    rules.useProgressBar = !trainingMode && (rules.bonusTrainingMode || difficulty != "easy");
    rules.seconds2findAll = rules.bonusTrainingMode ? bonusLevelSeconds : levelSeconds;
    return rules;
}

int Rules::scoreAfterPenalty(int score) const {
    // The score stops at zero: 50 less a penalty of 112 gives 0.
    return std::max(score - penaltyDecrement, 0);
}

int Rules::starsFor(int score, int wrongTaps) const {
    // Against the clock, wrong taps do not count here: at 100 points a find, 1000 gives two stars
    // and 1200 three. Otherwise the score does not count: four wrong taps give one star, two or
    // three give two, and fewer give three.
    if (difficulty == "normal" || difficulty == "hard")
        return 1 + (score >= findsForTwoStars * scoreIncrement) + (score >= findsForThreeStars * scoreIncrement);
    return 1 + (wrongTaps <= wrongTapsForTwoStars) + (wrongTaps <= wrongTapsForThreeStars);
}

std::string Rules::scoreBoard() const {
    if (gameMode == "normal")
        return "picture";
    return gameMode == "text" ? "word" : gameMode;
}

bool WrongTaps::add() {
    ++penaltyPoints;
    // Runs 1, 0, 1, 0, so the second, fourth and sixth taps answer true, while the total above
    // keeps growing.
    wrongGuessNu = (wrongGuessNu + 1) % 2;
    return wrongGuessNu == 0;
}

runtime::core::Rect hitBox(const runtime::core::Rect& picture, double minHitSize) {
    // The full shortfall goes on each end, not half of it: a picture 20 wide with a least size of
    // 50 grows by 30 on both sides, to 80.
    return picture.inflated(std::max(minHitSize - picture.width, 0.0), std::max(minHitSize - picture.height, 0.0));
}

double minHitSize(double smallestHit, double sceneScale) {
    // A scene drawn at twice the scale needs half as many of its own pixels. The scale must be
    // above zero.
    return smallestHit / sceneScale;
}

std::optional<std::size_t> tapTarget(const std::vector<TapTarget>& targets, runtime::core::Point tap,
                                     double minHitSize) {
    using runtime::core::Rect;
    const auto distanceTo = [tap](const Rect& box) {
        // On each axis the distance is zero within the box's span, else the gap to the nearer
        // side: for a span of 10 to 30, a tap at 35 is 5 away.
        return std::hypot(std::max({box.x - tap.x, 0.0, tap.x - box.right()}),
                          std::max({box.y - tap.y, 0.0, tap.y - box.bottom()}));
    };
    std::optional<std::size_t> found;
    double nearest = 0;
    const auto consider = [&](std::size_t index, double distance) {
        // Strictly less, so of two equally near targets the earlier in the list is kept.
        if (!found || distance < nearest) {
            found = index;
            nearest = distance;
        }
    };

    bool onPicture = false;
    for (std::size_t index = 0; index < targets.size(); ++index) {
        const TapTarget& target = targets[index];
        if (!target.picture.contains(tap))
            continue;
        // Noted before asking whether the item is wanted, so that an unwanted picture also holds
        // on to its tap.
        onPicture = true;
        if (target.wanted)
            consider(index, (target.picture.centre() - tap).length());
    }
    // Ends the search even when nothing was found, so a tap on an unwanted picture does not pass
    // to a neighbour's widened box. It also keeps distances to centres from being compared with
    // distances to edges.
    if (onPicture)
        return found;
    for (std::size_t index = 0; index < targets.size(); ++index)
        if (targets[index].wanted && hitBox(targets[index].picture, minHitSize).contains(tap))
            consider(index, distanceTo(targets[index].picture));
    return found;
}

int coinsFor(int score) {
    // Adding half a coin's points before the integer division rounds to the nearest: 149 gives 1
    // coin, 150 gives 2.
    return (score + pointsPerCoin / 2) / pointsPerCoin;
}

} // namespace game::screens::play
