/*
 * Plays one random event at a time on a running game. `act` looks at the node tree, weighs the
 * kinds of event by what is on the screen, lets one happen and waits a little. The events aim with
 * `onSomething`, which prefers targets seldom pressed, or with `anywhere`. All chance comes from
 * the shared dice, so the order of the draws is part of what a seed repeats. The nodes seen by
 * `look` are stale once a frame has passed, so an event picks its points first or searches the
 * tree anew.
 */
#include "tools/monkey/Monkey.hpp"

#include "game/Root.hpp"
#include "game/ScreenBase.hpp"
#include "game/torv/Torvale.hpp"
#include "game/ui/panel/GuessItem.hpp"
#include "runtime/host/Extensions.hpp"
#include "runtime/input/Keyboard.hpp"
#include "tools/monkey/Targets.hpp"

#include <algorithm>

namespace tools::monkey {
namespace {

namespace key = runtime::input::key;
using runtime::input::Keyboard;

/// A tap uses finger 0.
constexpr int secondFinger = 1;
// Apart from the fingers of the other gestures, because it may still be down while they run.
constexpr int spareFinger = 2;
constexpr double hour = 3600;
constexpr double day = 24 * hour;

bool isAskedFor(const drive::ListedNode& node) {
    const auto* tile = dynamic_cast<const game::ui::panel::GuessItem*>(node.node);
    return tile && !tile->alreadyFound;
}

bool isField(const drive::ListedNode& node) {
    return node.className == "TextInput";
}

} // namespace

// The weights are relative, not percentages. With nothing special on the screen they add up to 91,
// so a press has a chance of 42 in 91; an item to find raises the sum to 151 and takes 60 of it. A
// kind of weight 0 is never drawn, which is why `findItem` and `upsetPartner` need not check that
// their subject exists.
const char* Monkey::act() {
    struct Kind {
        const char* name;
        void (Monkey::*happen)();
        double weight;
    };
    look();
    const bool searching = std::ranges::any_of(nodes_, isAskedFor);
    const Kind kinds[] = {
        {"press", &Monkey::press, 42},
        {"press twice", &Monkey::pressTwice, 5},
        {"press two at once", &Monkey::pressTwoAtOnce, 5},
        {"tap anywhere", &Monkey::tapAnywhere, 14},
        {"find an item", &Monkey::findItem, searching ? 60.0 : 0},
        {"swipe", &Monkey::swipe, 8},
        {"pinch", &Monkey::pinch, 2},
        {"spare finger", &Monkey::useSpareFinger, 5},
        {"mouse and tilt", &Monkey::useMouseAndTilt, 3},
        {"type", &Monkey::type, Keyboard::current().textInputActive() ? 40 : 0.5},
        {"fill in a form", &Monkey::fillForm, std::ranges::any_of(nodes_, isField) ? 6.0 : 0},
        {"partner trouble", &Monkey::upsetPartner, game::Root::inst && game::Root::inst->torv ? 0.5 : 0},
        {"back", &Monkey::goBack, 2.5},
        {"suspend", &Monkey::suspend, 1.5},
        {"network", &Monkey::switchNetwork, 1},
        {"date", &Monkey::jumpInTime, 1},
        {"idle", &Monkey::idle, 0.5},
    };
    const Kind& kind = dice_.byWeight(kinds);
    (this->*kind.happen)();
    pause();
    return kind.name;
}

// The spare finger is the one that an event may leave down; `pinch` and `pressTwoAtOnce` lift
// their own.
void Monkey::letGo() {
    game_.up(spareFinger);
    game_.resume();
}

// Overlays do not change the name of the screen, so they are noted by the class of their node.
void Monkey::look() {
    nodes_ = game_.tree();
    seen_.insert(game_.screen());
    for (const drive::ListedNode& node : nodes_)
        if (dynamic_cast<const game::ScreenBase*>(node.node))
            seen_.insert(node.className);
}

/// Mostly short, so that events fall into the middle of transitions.
void Monkey::pause() {
    game_.wait(dice_.oneIn(8) ? dice_.between(0.3, 1.2) : dice_.between(0, 0.1));
}

// Values in braces are drawn from left to right, whereas the order of function arguments is open
// and could differ between compilers.
Monkey::Point Monkey::anywhere() {
    return {dice_.between(0, game_.width()), dice_.between(0, game_.height())};
}

Monkey::Point Monkey::onSomething() {
    struct Choice {
        int* presses;
        Point point;
        double weight;
    };
    std::vector<Choice> choices;
    for (const Target& target : targetsAmong(nodes_)) {
        // Counted by screen and description, so targets described alike on one screen share a
        // count. The pointer kept below stays good, as a map does not move its entries when it
        // grows.
        int& presses = presses_[game_.screen() + target.description];
        // A target never pressed weighs 1 and one pressed three times 1/4, so between those two
        // the new one is chosen four times in five.
        choices.push_back({&presses, target.point, 1.0 / (1 + presses)});
    }
    if (choices.empty())
        return anywhere();
    const Choice& choice = dice_.byWeight(choices);
    ++*choice.presses;
    return choice.point;
}

void Monkey::press() {
    game_.tap(onSomething());
}

// The second tap goes to the same point even if the first has changed the screen, so it may hit
// something else.
void Monkey::pressTwice() {
    const Point point = onSomething();
    game_.tap(point);
    game_.wait(dice_.between(0, 0.3));
    game_.tap(point);
}

void Monkey::pressTwoAtOnce() {
    // Both points are chosen before a finger goes down, while the nodes are still good. They may
    // be the same.
    const Point points[] = {onSomething(), onSomething()};
    game_.down(0, points[0]);
    game_.down(secondFinger, points[1]);
    game_.frame();
    game_.up(0);
    game_.up(secondFinger);
}

void Monkey::tapAnywhere() {
    game_.tap(anywhere());
}

void Monkey::findItem() {
    // The tile in the list and the item in the scene share a name, so the tile's class is left out
    // of the search. An item that is not in the tree gets a tap anywhere.
    const std::string& name = std::ranges::find_if(nodes_, isAskedFor)->name;
    const auto isItem = [&](const drive::ListedNode& node) {
        return node.name == name && node.className != "GuessItem";
    };
    const auto item = std::ranges::find_if(nodes_, isItem);
    game_.tap(item == nodes_.end() ? anywhere() : item->bounds.centre());
}

void Monkey::swipe() {
    const Point ends[] = {dice_.oneIn(2) ? onSomething() : anywhere(), anywhere()};
    game_.drag(ends[0], ends[1], dice_.between(0.02, 0.25));
}

void Monkey::pinch() {
    const Point first = anywhere();
    game_.down(0, first);
    // Now and then both fingers meet in one point, which leaves no distance between them to scale
    // by.
    game_.down(secondFinger, dice_.oneIn(10) ? first : anywhere());
    for (std::size_t steps = 1 + dice_.below(4); steps > 0; --steps) {
        game_.frame();
        game_.move(secondFinger, dice_.oneIn(10) ? first : anywhere());
    }
    game_.up(secondFinger);
    game_.up(0);
}

/// This finger stays down through the events that follow.
void Monkey::useSpareFinger() {
    // Lands in 4 of 16 cases, moves in 3 and lifts in 9, whether or not the finger is down at the
    // time.
    if (dice_.oneIn(4))
        game_.down(spareFinger, onSomething());
    else if (dice_.oneIn(4))
        game_.move(spareFinger, anywhere());
    else
        game_.up(spareFinger);
}

void Monkey::useMouseAndTilt() {
    const Point pointer = anywhere();
    game_.hover(pointer);
    game_.wheel(pointer, dice_.between(-3, 3));
    const Point tilt{dice_.between(-1, 1), dice_.between(-1, 1)};
    game_.tilt(tilt.x, tilt.y);
}

void Monkey::type() {
    // Besides plausible entries there are blanks, markup, format placeholders, letters beyond
    // ASCII, bytes that are not valid UTF-8 and control characters.
    constexpr const char* texts[] = {"wren@example.com", "Thistle42", "Wren",     "7",        "1984", "  ",
                                     "<b>&amp;</i><",    "{0}%s%n",   "Åsa 森 🍄", "\xff\xc3", "\n\t"};
    constexpr std::uint32_t keys[] = {key::backspace, key::tab,   key::enter, key::end,
                                      key::home,      key::right, key::left,  key::forwardDelete};
    if (dice_.oneIn(3))
        Keyboard::current().press(dice_.among(keys));
    else
        game_.type(dice_.oneIn(20) ? std::string(300, 'w') : dice_.among(texts));
}

void Monkey::fillForm() {
    // Above the 300 letters that `type` may enter at once.
    constexpr int longestEntry = 400;
    const std::vector<std::string> login = {"wren@example.com", "Thistle42"};
    const std::vector<std::string> registration = {"Wren", login[0], login[1], login[1], "1984"};
    // Two fields are taken for a login and any other number for a registration, which repeats the
    // password. With fewer fields than entries the loop below ends early.
    const auto& entries = std::ranges::count_if(nodes_, isField) == std::ssize(login) ? login : registration;
    for (std::size_t index = 0; index < entries.size(); ++index) {
        const auto fields = game_.findAll({.className = "TextInput"}); // a form moves as the focus does
        if (index >= fields.size())
            return;
        game_.tap(fields[index].bounds.centre());
        // Backspace removes what is before the cursor, so the cursor goes to the end first. The
        // loop cannot tell when the field is empty and presses on up to its limit, unless the
        // field loses its input.
        Keyboard::current().press(key::end);
        for (int count = 0; count < longestEntry && Keyboard::current().textInputActive(); ++count)
            Keyboard::current().press(key::backspace);
        game_.type(entries[index]);
    }
}

void Monkey::upsetPartner() {
    using game::torv::Torvale;
    // Listed twice, a disconnection comes in 2 of 7 cases.
    constexpr const char* events[] = {"disconnected", "disconnected",      "levelUp",           "spinError",
                                      "loginError",   "registerUserError", "registerGuestError"};
    const std::string code = std::string(Torvale::codePrefix) + dice_.among(events);
    runtime::host::Extensions::current().openContext(Torvale::extensionID)->postStatus(code, R"({"error":"timeout"})");
}

void Monkey::goBack() {
    game_.back();
}

void Monkey::suspend() {
    game_.suspend();
    game_.wait(dice_.oneIn(4) ? dice_.between(1, 6) : 0.1);
    // The clock may jump while the game is in the background, so that it wakes to another day.
    if (dice_.oneIn(4))
        jumpInTime();
    game_.resume();
}

void Monkey::switchNetwork() {
    game_.setOnline(!dice_.oneIn(3));
}

// Three of the nine jumps go back, as when a player sets the clock.
void Monkey::jumpInTime() {
    constexpr double jumps[] = {hour / 2, hour, day, day + 1, 2 * day, 400 * day, -hour, -day, -400 * day};
    game_.skip(dice_.among(jumps));
}

void Monkey::idle() {
    // With the usual weights the long wait comes about once in 2000 events.
    constexpr double aRoundOfAnyGame = 65;
    game_.wait(dice_.oneIn(12) ? aRoundOfAnyGame : dice_.between(2, 6));
}

} // namespace tools::monkey
