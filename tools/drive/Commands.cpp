/*
 * Takes a line of text apart word by word, calls the driver's matching method and gives the result
 * as a line of JSON. `carryOut` first tries the commands that return data, then those that act,
 * and leaves the rest to `giveInput`, which reports whether it knew the word. An action answers
 * with an empty object. An ordinary exception becomes an object with "error", so a mistyped line
 * does not end the session.
 */
#include "tools/drive/Commands.hpp"

#include "runtime/core/Errors.hpp"
#include "tools/drive/Driver.hpp"

#include <nlohmann/json.hpp>

#include <sstream>

namespace drive {
namespace {

using nlohmann::json;
using runtime::core::Point;

/// The words after a command, taken from left to right.
class Words {
public:
    explicit Words(const std::string& line) : stream_(line) {}

    // Skips blanks first. At the end of the line it gives an empty string and no error, which is
    // how "store" alone comes to mean the main store.
    std::string word() {
        std::string word;
        stream_ >> word;
        return word;
    }

    // Unlike `word`, this throws when the value is missing or is no number. The commands read
    // their numbers before they call the driver, so such a line does nothing to the game.
    template <class T = double>
    T number() {
        T number{};
        if (!(stream_ >> number))
            throw std::runtime_error("a number is missing");
        return number;
    }

    // Values in braces are evaluated from left to right, so x is read before y. Arguments in
    // parentheses would have no fixed order.
    Point point() { return {number(), number()}; }

    /// Everything after the next blank.
    std::string rest() {
        std::string rest;
        // `ignore` drops just one character, the blank that ended the word before. "type  hi" with
        // two blanks therefore types " hi" with one. With nothing left, the result is empty.
        std::getline(stream_.ignore(), rest);
        return rest;
    }

private:
    std::istringstream stream_;
};

json treeOf(const Driver& driver) {
    // Made an array at once, since a plain `json` would be written as null when there are no
    // nodes.
    json nodes = json::array();
    for (const auto& node : driver.tree()) {
        json entry = {{"class", node.className},      {"name", node.name},  {"parent", node.parent},
                      {"x", node.bounds.x},           {"y", node.bounds.y}, {"width", node.bounds.width},
                      {"height", node.bounds.height}, {"alpha", node.alpha}};
        // Left out when the node has none, so that a reader can tell no text from an empty one.
        if (node.text)
            entry["text"] = *node.text;
        if (node.texture)
            entry["texture"] = *node.texture;
        nodes.push_back(std::move(entry));
    }
    return {{"screen", driver.screen()}, {"nodes", std::move(nodes)}};
}

json statsOf(Driver& driver) {
    const int drawCalls = driver.drawCalls();
    const Driver::Stats stats = driver.stats();
    return {{"nodes", stats.nodes},
            {"listeners", stats.listeners},
            {"tweens", stats.tweens},
            {"timers", stats.timers},
            {"textureBytes", stats.textureBytes},
            {"drawCalls", drawCalls},
            {"framesChanged", stats.framesChanged},
            {"uncaughtErrors", stats.uncaughtErrors},
            {"missingAssets", stats.missingAssets}};
}

/// False when the command is not one of these.
bool giveInput(Driver& driver, const std::string& command, Words& words) {
    if (command == "tap") {
        driver.tap(words.point());
    } else if (command == "down" || command == "move") {
        // Each value is read in a statement of its own to fix the order: "down 1 40 60" is touch 1
        // at (40, 60).
        const int id = words.number<int>();
        const Point position = words.point();
        command == "down" ? driver.down(id, position) : driver.move(id, position);
    } else if (command == "up") {
        driver.up(words.number<int>());
    } else if (command == "hover") {
        driver.hover(words.point());
    } else if (command == "wheel") {
        // The position must be taken off the line before the delta: "wheel 100 200 -3" turns by -3
        // at (100, 200).
        const Point position = words.point();
        driver.wheel(position, words.number());
    } else if (command == "tilt") {
        const Point tilt = words.point();
        driver.tilt(tilt.x, tilt.y);
    } else if (command == "back") {
        driver.back();
    } else if (command == "type") {
        driver.type(words.rest());
    } else {
        return false;
    }
    return true;
}

// `words` is used up by the reading. What each branch takes is what follows the command, and words
// left over are not looked at.
json carryOut(Driver& driver, Words words) {
    const std::string command = words.word();
    if (command == "tree")
        return treeOf(driver);
    if (command == "log")
        return {{"lines", driver.takeLog()}};
    if (command == "sounds")
        return {{"names", driver.takeSounds()}};
    if (command == "store")
        return driver.store(words.word());
    if (command == "stats")
        return statsOf(driver);

    // From here on a command acts and falls through to the empty object at the end. `giveInput`
    // has to be the last condition, because testing it already carries out the input.
    if (command == "wait")
        driver.wait(words.number());
    else if (command == "skip")
        driver.skip(words.number());
    else if (command == "suspend")
        driver.suspend();
    else if (command == "resume")
        driver.resume();
    else if (command == "online" || command == "offline")
        driver.setOnline(command == "online");
    else if (command == "page")
        driver.page(words.word());
    else if (command == "shot")
        driver.shot(words.rest());
    else if (command == "quit")
        driver.close();
    else if (!giveInput(driver, command, words))
        throw std::runtime_error("there is no command \"" + command + "\"");
    // A default `json` would be written as null, and this as {}.
    return json::object();
}

} // namespace

const char* const commandHelp = R"(Commands, one a line, each answered with a line of JSON. Positions are stage pixels.
  wait SECONDS                      runs that many frames
  skip SECONDS                      moves the date alone
  tap X Y                           a touch that takes two frames
  down ID X Y, move ID X Y, up ID   touches
  hover X Y, wheel X Y DELTA, tilt X Y, back, type TEXT
  suspend, resume, online, offline
  page ID                           loads a page by its id
  tree                              the screen's class and every visible node
  log, sounds                       what has come since the last time asked
  store [NAME]                      the main store, or a named one
  stats                             what is alive, draw calls, errors and missing assets
  shot FILE                         a PNG of the stage
  quit                              closes as the window does
)";

std::string runCommand(Driver& driver, const std::string& line) {
    json answer;
    try {
        answer = carryOut(driver, Words(line));
    } catch (const runtime::core::FatalError&) {
        // Handlers are tried from the top, so this one stands above the general one, which could
        // otherwise turn a `FatalError` into a mere answer.
        throw;
    } catch (const std::exception& error) {
        answer = {{"error", error.what()}};
    }
    // An indent of -1 keeps it all on one line, and line breaks inside strings are escaped. Bytes
    // that are not valid UTF-8, from a log or a store, are replaced; by default they would make
    // `dump` throw, here outside the `try`.
    return answer.dump(-1, ' ', false, json::error_handler_t::replace);
}

} // namespace drive
