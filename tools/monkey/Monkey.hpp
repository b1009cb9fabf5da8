#pragma once

#include "tools/drive/Driver.hpp"
#include "tools/monkey/Dice.hpp"

#include <map>
#include <set>

namespace tools::monkey {

/// Gives a running game random input. It favours what it has seldom pressed, and now and then plays properly, so that
/// it gets to the far side of a level.
class Monkey {
public:
    Monkey(drive::Driver& game, Dice& dice) : game_(game), dice_(dice) {}

    /// One event and the pause after it. Gives the name of its kind.
    const char* act();
    /// Lifts every finger and brings the game to the foreground.
    void letGo();

    /// The screens and overlays that were up at an event.
    const std::set<std::string>& seen() const { return seen_; }

private:
    using Point = runtime::core::Point;

    void look();
    void pause();
    Point anywhere();
    Point onSomething();

    void press();
    void pressTwice();
    void pressTwoAtOnce();
    void tapAnywhere();
    void findItem();
    void swipe();
    void pinch();
    void useSpareFinger();
    void useMouseAndTilt();
    void type();
    void fillForm();
    void upsetPartner();
    void goBack();
    void suspend();
    void switchNetwork();
    void jumpInTime();
    void idle();

    drive::Driver& game_;
    Dice& dice_;
    /// Good until the next frame.
    std::vector<drive::ListedNode> nodes_;
    std::map<std::string, int> presses_;
    std::set<std::string> seen_;
};

} // namespace tools::monkey
