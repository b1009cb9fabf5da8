/*
 * Rounds, clamps and converts numbers, measures the angle between points, and hands out random
 * numbers and identifiers. `round`, `floor` and `ceil` share one helper that counts in steps of
 * the interval, and the ranged `random` goes through `floor`. `getUnique` checks each candidate
 * against a set of numbers already taken, which a persistent call first merges with the stored
 * list and then writes back.
 */
#include "game/utils/NumberUtils.hpp"

#include "game/PerGame.hpp"
#include "runtime/core/Clock.hpp"
#include "runtime/core/NumberFormat.hpp"
#include "runtime/core/Random.hpp"
#include "runtime/storage/Store.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <numbers>
#include <set>

namespace game::utils {
namespace {

// The identifiers taken so far, whether handed out or read from the store. `getUnique` adds to it
// and removes nothing.
std::set<double>& uniqueIDs = perGame<std::set<double>>();

// NaN stands for a number that was not given. It has to be asked for by `isnan`, since NaN
// compares unequal even to itself.
double numberOr(double number, double fallback) {
    return std::isnan(number) ? fallback : number;
}

template <class Rounding>
double toMultiple(double number, double interval, Rounding rounding) {
    interval = numberOr(interval, 1);
    // The rounding sees a count of steps, not the number: 7 to an interval of 5 is 1.4 steps,
    // which `floor` makes 1 and so 5. An interval of 0 gives NaN.
    return rounding(number / interval) * interval;
}

} // namespace

std::string NumberUtils::formatNuToString(double nu, int decPlaces) {
    // Made at the first call and kept for the later ones.
    static const auto formatter = runtime::core::NumberFormat::ofDevice();
    return formatter.format(nu, decPlaces);
}

double NumberUtils::clamp(double val, double min, double max) {
    return std::max(min, std::min(max, val));
}

std::int32_t NumberUtils::toInt32(double number) {
    // `fmod` brings the number within 2^32 of zero first, because casting a double that does not
    // fit the integer is undefined. The second cast then wraps: 3000000000 becomes -1294967296.
    return std::isfinite(number) ? static_cast<std::int32_t>(static_cast<std::int64_t>(std::fmod(number, 0x1p32))) : 0;
}

double NumberUtils::round(double nNumber, double nRoundToInterval) {
    // `std::round` would take halves away from zero. This way -2.5 gives -2, not -3.
    return toMultiple(nNumber, nRoundToInterval, [](double steps) { return std::floor(steps + 0.5); });
}

double NumberUtils::floor(double nNumber, double nRoundToInterval) {
    return toMultiple(nNumber, nRoundToInterval, [](double steps) { return std::floor(steps); });
}

double NumberUtils::ceil(double nNumber, double nRoundToInterval) {
    return toMultiple(nNumber, nRoundToInterval, [](double steps) { return std::ceil(steps); });
}

double NumberUtils::toDegrees(double radians) {
    return radians * (180 / std::numbers::pi);
}

double NumberUtils::getRadiansBetweenPoints(runtime::core::Point p1, runtime::core::Point p2) {
    // Between -pi and pi, for the direction from `p1` to `p2`; swapping the points turns it round.
    // Equal points give 0.
    return std::atan2(p2.y - p1.y, p2.x - p1.x);
}

double NumberUtils::getDegreesBetweenPoints(runtime::core::Point p1, runtime::core::Point p2) {
    return toDegrees(getRadiansBetweenPoints(p1, p2));
}

std::string NumberUtils::getFileExtension(std::string_view url) {
    std::string extension(url.substr(url.rfind('.') + 1)); // no dot: npos + 1 is 0
    // The cast to unsigned matters: `tolower` is undefined for the negative values that a plain
    // `char` may hold.
    for (char& letter : extension)
        letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return extension;
}

int NumberUtils::randomIntegerWithinRange(int min, int max) {
    // Starting the sum with 1.0 makes it a double, so that a wide range cannot overflow an int.
    // For 1 and 6, the product spans 6 and the sum runs from 1 to just below 7, so each face has
    // an equal share.
    return toInt32(std::floor(runtime::core::random() * (1.0 + max - min) + min));
}

double NumberUtils::random(double nMinimum, double nMaximum, double nRoundToInterval) {
    const double interval = numberOr(nRoundToInterval, 1);
    nMaximum = numberOr(nMaximum, 0);
    if (nMinimum > nMaximum)
        std::swap(nMinimum, nMaximum);
    // The range is one interval wider than the bounds, or the upper bound would hardly ever come
    // up. For 0 to 10 in steps of 5 it spans 15, which gives 0, 5 and 10 a third each.
    return floor(runtime::core::random() * (nMaximum - nMinimum + interval) + nMinimum, interval);
}

double NumberUtils::getUnique(bool bPersistent) {
    runtime::storage::Store store("uniqueIDs");
    if (bPersistent)
        for (const auto& id : store.get("ids"))
            if (id.is_number())
                uniqueIDs.insert(id.get<double>());

    const auto now = static_cast<double>(runtime::core::Clock::current().date());
    double id = now;
    // `insert` both tests and claims the number. If it is taken, the next try lies a random way
    // further on: from 1000, somewhere between 2000 and 3000.
    while (!uniqueIDs.insert(id).second)
        id += std::max(1.0, random(now, 2 * now)); // moves on even if the clock reads 0

    // The whole set is written, including what calls that were not persistent have handed out in
    // this run.
    if (bPersistent)
        store.set("ids", uniqueIDs);
    return id;
}

} // namespace game::utils
