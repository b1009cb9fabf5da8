/*
 * Splits the command line into a folder, leg names and options, then walks the chosen legs, each
 * with a Tour of its own. A failed leg is reported and the rest still run, so a single run shows
 * every leg that throws a runtime error; the failures come together in the exit status. The README
 * pictures go through a temporary folder first.
 */
#include "runtime/host/Installation.hpp"
#include "tests/support/Shapes.hpp"
#include "tools/tour/Brochure.hpp"
#include "tools/tour/Legs.hpp"

#include <algorithm>
#include <iostream>

namespace {

using namespace tools::tour;
using runtime::host::Options;

constexpr const char* usage = R"(usage: tour FOLDER [LEG...] [--every-shape] [options]

Walks through the game's screens, by touch wherever one leads there, and leaves a PNG of each in FOLDER. Fails when a
screen cannot be reached, an error goes uncaught or an asset is missing. The word "readme" in place of the legs leaves
the README's pictures there instead. With --every-shape it walks every device of the table, and two tall phones of
1080x2400 and 1170x2532, each into a folder of its own.

)";

constexpr std::string_view everyShape = "--every-shape";

// Health is checked after the walk, so a leg that reached its end can still fail. Exceptions other
// than runtime_error pass through to main and end the whole run.
bool walk(const Leg& leg, const Options& options, const std::filesystem::path& folder) try {
    Tour tour(options, folder / leg.name);
    leg.walk(tour);
    tour.checkHealth();
    return true;
} catch (const std::runtime_error& error) {
    std::cerr << leg.name << ": " << error.what() << '\n';
    return false;
}

/// With no names, every leg that the device has.
bool walkAll(const std::vector<std::string>& names, const Options& options, const std::filesystem::path& folder) {
    // Names are checked before anything is created or walked, so a misspelt one stops the run at
    // once.
    for (const std::string& name : names)
        if (std::ranges::count(legs, name, &Leg::name) == 0)
            throw std::runtime_error("there is no leg " + name);
    std::filesystem::create_directories(folder);
    bool sound = true;
    // Legs run in the table's order, whatever the order of the names, and a name given twice is
    // walked once. A named leg runs without asking walkedOn.
    for (const Leg& leg : legs)
        if (names.empty() ? leg.walkedOn(options.device) : std::ranges::count(names, leg.name) > 0)
            sound &= walk(leg, options, folder);
    return sound;
}

} // namespace

int main(int argc, char** argv) try {
    // The first word with a dash ends the names: "out menu --every-shape" gives the folder out and
    // the leg menu.
    char** firstOption = std::find_if(argv + 1, argv + argc, [](const char* word) { return word[0] == '-'; });
    std::vector<std::string> words(firstOption, argv + argc);
    const bool shaped = std::erase(words, everyShape) > 0;
    const Options options = Options::parse(words);
    if (options.help || firstOption == argv + 1) {
        std::cout << usage << "Legs:";
        for (const Leg& leg : legs)
            std::cout << ' ' << leg.name;
        std::cout << "\n\n" << Options::usage;
        return options.help ? EXIT_SUCCESS : EXIT_FAILURE;
    }

    // The check above guarantees a folder, so this range can be empty but never reversed.
    const std::vector<std::string> names(argv + 2, firstOption);
    if (shaped) {
        bool sound = true;
        for (const support::Shape& shape : support::shapes)
            sound &= walkAll(names, shape.on(options), std::filesystem::path(argv[1]) / shape.name);
        return sound ? EXIT_SUCCESS : EXIT_FAILURE;
    }
    if (names != std::vector<std::string>{"readme"})
        return walkAll(names, options, argv[1]) ? EXIT_SUCCESS : EXIT_FAILURE;

    const support::TemporaryFolder pictures;
    if (!walkAll({}, options, pictures.path()))
        return EXIT_FAILURE;
    makeBrochure(pictures.path(), runtime::host::Installation::defaultPackage(), argv[1]);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << "tour: " << error.what() << '\n';
    return EXIT_FAILURE;
}
