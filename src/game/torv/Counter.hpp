#pragma once

#include "game/Prelude.hpp"
#include "runtime/motion/IntervalTimer.hpp"

#include <string>

namespace game::torv {

/// Animates the number in a text: either its digits roll and land from the left, or it counts in steps.
class Counter : public Object {
public:
    /// Is handed the counter's id, which it may leave out.
    using Completion = Callback<const std::string&>;

    /// `txt` is any node with a text; what it shows now is what the digits roll to. A tick takes `speed` milliseconds.
    template <class Text>
    explicit Counter(Text* txt, int speed = 25, bool autoStart = true, Completion onCounted = {}, std::string id = {})
        : onComplete(std::move(onCounted)), write_(txt, &Text::setText), setAlpha_(txt, &Text::setAlpha),
          tickSeconds_(speed / 1000.0), id_(std::move(id)), number_(txt->text()) {
        if (autoStart)
            start();
    }

    Completion onComplete;
    Callback<> onSetFromToFinished;

    /// Makes the text opaque and rolls its digits.
    void start();
    void stop() { roll_.stop(); }

    /// Replaces a count that is running.
    void setFromTo(unsigned fromAmount, unsigned toAmount, Callback<> onArrived = {});
    static unsigned stepFor(unsigned distance);

    /// Stops the roll and the count.
    void clean();

private:
    void roll();
    void count();

    Callback<const std::string&> write_;
    Callback<double> setAlpha_;
    double tickSeconds_;
    std::string id_;

    IntervalTimer roll_;
    std::string number_;
    /// What the digits that have not landed all show.
    char rolling_ = '0';
    /// Everything before this has landed.
    std::size_t position_ = 0;

    IntervalTimer count_;
    unsigned value_ = 0;
    unsigned target_ = 0;
    unsigned step_ = 0;
};

} // namespace game::torv
