/*
 * Animates a number in two ways, each on its own timer: `start` rolls the digits of a text until
 * they settle from left to right, and `setFromTo` counts from one amount to another. Both show
 * each state through `write_`, and stop their timer before calling back, so the callback may start
 * the next run.
 */
#include "game/torv/Counter.hpp"

#include "game/utils/NumberUtils.hpp"

#include <algorithm>

namespace game::torv {
namespace {

struct Pace {
    unsigned below;
    unsigned step;
};

// Must stay in ascending order, because `stepFor` takes the first row that fits. A distance of 750
// gets steps of 50 and arrives in 15 ticks; exactly 100 already falls in the second row.
constexpr Pace paces[] = {{100, 5},      {500, 10},       {1'000, 50},         {5'000, 100},
                          {20'000, 500}, {100'000, 1000}, {1'000'000, 10'000}, {10'000'000, 100'000}};
constexpr unsigned largestStep = 1'000'000;

bool isDigit(char character) {
    return character >= '0' && character <= '9';
}

unsigned distanceBetween(unsigned one, unsigned other) {
    // The smaller is taken from the larger because an unsigned difference below zero would wrap
    // around.
    return std::max(one, other) - std::min(one, other);
}

} // namespace

void Counter::start() {
    setAlpha_(1);
    roll_.start(tickSeconds_, {this, &Counter::roll});
}

void Counter::roll() {
    rolling_ = rolling_ == '9' ? '0' : static_cast<char>(rolling_ + 1);
    // Settles each digit that the rolling one has reached and skips separators. For "1,250", a
    // rolling 1 shows "1,111", then 2 shows "1,222"; the 5 settles three ticks later and the 0
    // after five more.
    while (position_ < number_.size() && (!isDigit(number_[position_]) || number_[position_] == rolling_))
        ++position_;

    std::string shown = number_;
    std::replace_if(shown.begin() + static_cast<std::ptrdiff_t>(position_), shown.end(), isDigit, rolling_);
    write_(shown);
    if (position_ < number_.size())
        return;
    clean();
    onComplete(id_);
}

unsigned Counter::stepFor(unsigned distance) {
    for (const Pace& pace : paces)
        if (distance < pace.below)
            return pace.step;
    return largestStep;
}

void Counter::setFromTo(unsigned fromAmount, unsigned toAmount, Callback<> onArrived) {
    value_ = fromAmount;
    target_ = toAmount;
    step_ = stepFor(distanceBetween(value_, target_));
    onSetFromToFinished = std::move(onArrived);
    count_.start(tickSeconds_, {this, &Counter::count});
}

void Counter::count() {
    // The last step is cut to what remains, so the count neither misses the target nor wraps below
    // zero: 0 to 123 takes twelve steps of 10 and one of 3. Equal amounts finish on the first
    // tick.
    const unsigned step = std::min(step_, distanceBetween(value_, target_));
    value_ = target_ < value_ ? value_ - step : value_ + step;
    write_(utils::NumberUtils::formatNuToString(value_));
    if (value_ != target_)
        return;
    count_.stop();
    onSetFromToFinished();
}

void Counter::clean() {
    roll_.stop();
    count_.stop();
}

} // namespace game::torv
