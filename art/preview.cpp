/*
 * Paints one place from the command line and writes the result as JPEG files to look at. The words
 * become a Request that picks the art set, mood and quality; from it preview() builds a Scene,
 * writes the painting and an overlay of its items, and prints a report. The exit status is a
 * failure both after an exception and when the scene has faults.
 */
#include "art/bake/Machine.hpp"
#include "art/picture/Files.hpp"
#include "art/scenes/core/Pictures.hpp"
#include "art/scenes/output/Inspection.hpp"
#include "art/scenes/sets/ArtSet.hpp"
#include "art/scenes/sets/Moods.hpp"

#include <fmt/core.h>

#include <cstdlib>
#include <ctime>

namespace {

using namespace art;
using namespace art::scenes;

constexpr const char* usage = R"(usage: scene-preview PLACE [--mood MOOD] [--set ID] [--draft] [--bare]

Paints a place into build/preview/PLACE.jpg, marks its items and spots in PLACE-items.jpg, and reports on them.

  --mood MOOD  morning, summer, dusk, moonlight, lanterns, mist, rain, blossom, autumn or snow
  --set ID     with the mood and the items that it has in this art set (default: the one that ships)
  --draft      fast and coarse; items may land elsewhere than in the finished picture
  --bare       without items, which is faster still)";

struct Request {
    std::string place, mood;
    ArtSet set = artSets().front();
    Quality quality = finalQuality;
    bool bare = false;
};

Request parse(const std::vector<std::string>& words) {
    Request request;
    for (std::size_t i = 0; i < words.size(); ++i) {
        // An option that takes a value matches only when a word follows it. A trailing --mood
        // therefore falls through to the error at the end of the chain, as does a second place.
        const bool hasValue = i + 1 < words.size();
        if (words[i] == "--draft")
            request.quality = draftQuality;
        else if (words[i] == "--bare")
            request.bare = true;
        else if (words[i] == "--mood" && hasValue)
            request.mood = words[++i];
        else if (words[i] == "--set" && hasValue)
            request.set = artSetNamed(words[++i]);
        else if (request.place.empty() && !words[i].starts_with('-'))
            request.place = words[i];
        else
            throw std::runtime_error(fmt::format("cannot use \"{}\"\n{}", words[i], usage));
    }
    if (request.place.empty())
        throw std::runtime_error(usage);
    return request;
}

/// The place's hand in the set, as if it were the last scene when it is not in the set yet.
Hand handOf(ArtSet set, const std::string& place) {
    const std::size_t index = std::ranges::find(set.scenes, place, &ArtSet::Entry::place) - set.scenes.begin();
    // An unknown place gives an index equal to the old size, which is the new entry's index once
    // it has been added. The set is a copy, so the caller's stays as it was.
    if (index == set.scenes.size())
        set.scenes.push_back({place});
    return set.hands()[index];
}

/// Returns whether the scene is fair.
bool preview(const Request& request, const std::string& stem) {
    Setting setting = request.set.settingOf(request.place);
    if (!request.mood.empty())
        setting.mood = moods::named(request.mood);
    // Without items there is no Scene, hence no faults to report and no overlay.
    if (request.bare) {
        picture::write(toPicture(setting.painting(request.quality).flattened()), stem + ".jpg");
        return true;
    }
    const Hand hand = handOf(request.set, request.place);
    // Hand and seed come from the set just as they do in the bake, so without --draft and --mood
    // this is the scene that the bake would make.
    const Scene scene = Scene::make(setting, hand, request.set.seedFor(request.place), request.quality);
    picture::write(toPicture(scene.composite()), stem + ".jpg");
    picture::write(inspection::overlay(scene), stem + "-items.jpg");
    fmt::print("{}", inspection::report(scene, hand));
    return scene.faults.empty();
}

} // namespace

int main(int argc, char** argv) try {
    const Request request = parse({argv + 1, argv + argc});
    const std::string name = request.place + (request.set.season ? "-" + request.set.id : "") +
                             (request.mood.empty() ? "" : "-" + request.mood);
    const std::string stem = bake::machine::projectRoot() / "build/preview" / name;
    // This has to come before the painting, which is when rows are shared out. On a single core
    // the half is 0, which max raises to 1.
    setRowThreads(std::max(1, bake::machine::cores() / 2));
    const bool fair = preview(request, stem);
    // On POSIX systems std::clock adds up the processor time of all threads, hence core-seconds
    // and not elapsed time.
    fmt::print("{}.jpg took {:.1f} core-seconds\n", stem, double(std::clock()) / CLOCKS_PER_SEC);
    return fair ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    fmt::print(stderr, "scene-preview: {}\n", error.what());
    return EXIT_FAILURE;
}
