#pragma once

#include "runtime/core/Geometry.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The rules of a level that need no display.
namespace game::screens::play {

/// What a level pays and asks.
struct Rules {
    /// How many items are asked at once.
    static constexpr int itemsPerRow = 9;

    /// Practice and bonus levels are easy, whatever difficulty is given.
    static Rules of(std::string_view gameMode, std::string_view difficulty, bool trainingMode);

    std::string gameMode;
    std::string difficulty;
    bool trainingMode = false;
    /// A bonus level of the campaign.
    bool bonusTrainingMode = false;
    /// The points of a find, and those that a penalty takes.
    int scoreIncrement = 0;
    int penaltyDecrement = 0;
    /// The level has a countdown of so many seconds.
    bool useProgressBar = false;
    int seconds2findAll = 0;

    /// Items are asked one at a time, in all three looks.
    bool asksOneByOne() const { return trainingMode || bonusTrainingMode; }
    int pointsFor(bool inBonusRound) const { return inBonusRound ? 2 * scoreIncrement : scoreIncrement; }
    int scoreAfterPenalty(int score) const;
    /// One to three: by the score against the clock, and by the wrong taps on an easy level.
    int starsFor(int score, int wrongTaps) const;
    std::string scoreBoard() const;
};

/// Counts the taps that find nothing.
struct WrongTaps {
    /// Since the last penalty, and in the whole level.
    int wrongGuessNu = 0;
    int penaltyPoints = 0;

    /// Counts one, and answers whether it costs the penalty: every second one does.
    bool add();
};

/// Where a tap finds an item. A side that is too short grows at both ends by what it lacks.
runtime::core::Rect hitBox(const runtime::core::Rect& picture, double minHitSize);

/// The side below which a hit box grows, in the scene's pixels, for a scene drawn at `sceneScale` stage pixels to each
/// of its own: `smallestHit` stage pixels (`ScreenFit::smallestHit`) at every zoom.
double minHitSize(double smallestHit, double sceneScale);

/// An item that a tap may find, by the bounds of its picture.
struct TapTarget {
    runtime::core::Rect picture;
    /// It is asked for.
    bool wanted = false;
};

/// Which of the targets a tap finds, if any. A tap on pictures finds the wanted one whose centre is nearest, and where
/// none of them is wanted, nothing. A tap that hits no picture finds the wanted item nearest to it whose hit box holds
/// it, so that a small item is easy to hit without taking the taps of its neighbours.
std::optional<std::size_t> tapTarget(const std::vector<TapTarget>& targets, runtime::core::Point tap,
                                     double minHitSize);

/// A coin for every hundred points, rounded.
int coinsFor(int score);

} // namespace game::screens::play
