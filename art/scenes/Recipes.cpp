/*
 * Describes how the pictures and narrations of art sets are made, as recipes for a cookbook. A
 * scene recipe paints one place; the assembly and cover recipes name scene recipes as their inputs
 * and read the results through the oven. Parameters carry what a recipe depends on beyond its
 * sources and inputs, such as a mood, a hand or a title. The painting itself waits in the bake
 * lambdas, which capture copies because they outlive the functions that make them.
 */
#include "art/scenes/Recipes.hpp"

#include "art/bake/Includes.hpp"
#include "art/bake/Machine.hpp"
#include "art/icons/Icons.hpp"
#include "art/interface/Recipes.hpp"
#include "art/picture/Files.hpp"
#include "art/scenes/items/Standout.hpp"
#include "art/scenes/output/Covers.hpp"
#include "art/scenes/output/SceneFiles.hpp"
#include "art/sound/Narration.hpp"
#include "src/game/bundles/SetFiles.hpp"

#include <fmt/format.h>

namespace art::scenes {

namespace fs = std::filesystem;

namespace {

struct CoverFile {
    fs::path path;
    int width, height;
};

// Scene recipes are named here and nowhere else, because the recipes that use a scene must list
// exactly the same name among their inputs. The set's ID is part of it, so one place in two sets
// gives two recipes.
std::string sceneRecipeName(const ArtSet& set, const std::string& place) {
    return "scenes/" + set.id + "/" + place;
}

/// A place's file, its season's, and the code that they and the painting use, which leaves out every other place.
std::vector<std::string> sourcesOf(const ArtSet& set, const std::string& place) {
    std::vector<std::string> files{"art/scenes/places/" + place + ".cpp", "art/scenes/output/SceneFiles.cpp"};
    if (set.season)
        files.push_back("art/scenes/seasons/" + set.season->name + ".cpp");
    return bake::codeReachedFrom(bake::machine::projectRoot(), files);
}

/// A set's mood comes from the table of sets, which is no source of a scene, or every new row would rebake them all.
std::string fingerprintOf(const Mood& mood) {
    static_assert(alignof(Mood) == sizeof(float), "a mood is hashed by its bytes, so it may have no padding");
    // The length is passed along because the bytes of a float may be zero: 1.0F has two such
    // bytes, and a plain C string would end at the first.
    return {reinterpret_cast<const char*>(&mood), sizeof mood};
}

bake::Recipe sceneRecipe(const ArtSet& set, const std::string& place, const Hand& hand) {
    const Setting setting = set.settingOf(place);
    std::string parameters = fingerprintOf(setting.mood);
    // The hand is written out one item to a line, so that another icon, size or pose changes the
    // parameters even when no source file has changed.
    for (const Item& item : hand)
        parameters += fmt::format("{} {} {} {}\n", item.name, item.icon, int(item.size), item.poses);
    return {.name = sceneRecipeName(set, place),
            .sources = sourcesOf(set, place),
            .packages = {icons::package()},
            .parameters = parameters,
            .memoryMegabytes = 900,
            .intermediate = true,
            .bake = [=, seed = set.seedFor(place)](const bake::Oven& oven) {
                const Scene scene = Scene::make(setting, hand, seed, finalQuality);
                writeScene(scene, oven.output(""));
                fmt::print("{} {}: {}\n", set.id, place, fairness::describe(fairness::spreadOf(scene.items)));
            }};
}

// Joins the finished scenes of a set with their stories. The stories and the folder are parameters
// because neither is part of a scene's own recipe.
bake::Recipe assemblyRecipe(const ArtSet& set, const fs::path& folder) {
    std::vector<std::string> inputs;
    for (const ArtSet::Entry& scene : set.scenes)
        inputs.push_back(sceneRecipeName(set, scene.place));
    return {.name = "sets/" + set.id + "/scenes",
            .sources = {"art/scenes/Recipes.cpp"},
            .inputs = inputs,
            .parameters = fmt::format("{}\n{}", folder.string(), fmt::join(set.stories(), "\n")),
            .memoryMegabytes = 150,
            .bake = [=, stories = set.stories()](const bake::Oven& oven) {
                // Inputs were listed in the order of the set's scenes, and stories are matched to
                // them by index, so stories() must keep that order and give one for each scene.
                std::vector<WrittenScene> scenes;
                for (std::size_t i = 0; i < inputs.size(); ++i)
                    scenes.push_back({oven.input(inputs[i]), stories[i]});
                assembleSet(scenes, oven.output(folder));
            }};
}

// Makes several covers from one finished painting, that of the set's cover place, whose scene
// recipe must therefore be in the cookbook too. The list of files may not be empty, since its
// first path goes into the parameters.
bake::Recipe coverRecipe(const ArtSet& set, const std::string& name, const std::vector<CoverFile>& files) {
    const std::string scene = sceneRecipeName(set, set.cover);
    bake::Recipe recipe{.name = "sets/" + set.id + "/" + name,
                        .sources = {"art/scenes/Recipes.cpp", "art/scenes/output/Covers.cpp"},
                        .inputs = {scene},
                        .parameters = fmt::format("{}\n{}\n{}", set.title, set.subtitle, files.front().path.string()),
                        .memoryMegabytes = 300,
                        .bake = [=](const bake::Oven& oven) {
                            const Image painting = readPainting(oven.input(scene));
                            for (const auto& [path, width, height] : files)
                                picture::write(cover(painting, set.title, set.subtitle, width, height),
                                               oven.output(path));
                        }};
    interface::addIngredients(recipe);
    return recipe;
}

/// The icon has a small painting of its own, so that the chooser can show a set that has not been baked.
bake::Recipe iconRecipe(const ArtSet& set) {
    constexpr Quality iconQuality{0.6F, 600};
    const Setting setting = set.settingOf(set.cover);
    bake::Recipe recipe{.name = "sets/" + set.id + "/icon",
                        .sources = sourcesOf(set, set.cover),
                        .parameters = fingerprintOf(setting.mood),
                        .memoryMegabytes = 500,
                        .bake = [=](const bake::Oven& oven) {
                            picture::write(
                                setIcon(setting.painting(iconQuality).flattened(), placeNamed(set.cover).focus),
                                oven.output("includes/games_bundles/icons/" + set.id + "_ico.png"));
                        }};
    // The list from sourcesOf starts at the place and its season, so the files that make an icon
    // out of the painting are added by hand.
    recipe.sources.insert(recipe.sources.end(), {"art/scenes/Recipes.cpp", "art/scenes/output/Covers.cpp"});
    return recipe;
}

} // namespace

// The first set is the one that ships, so the list may not be empty. It gets scenes, covers and
// narration, while the loop at the end gives every set its icon.
void addRecipes(bake::Cookbook& cookbook) {
    const std::vector<ArtSet> sets = artSets();
    const ArtSet& shipped = sets.front();
    addSetRecipes(cookbook, shipped, "includes/games_bundles/" + shipped.id);
    // The shapes run from 3:4 (1536 by 2048) to about 9:16 (640 by 1136), so each cover is laid
    // out for its own size and none is scaled from another.
    cookbook.add(coverRecipe(shipped, "launch",
                             {{"Default-Portrait@2x.png", 1536, 2048},
                              {"Default-Portrait.png", 768, 1024},
                              {"Default-568h@2x.png", 640, 1136},
                              {"Default@2x.png", 640, 960},
                              {"Default.png", 320, 480}}));
    addNarration(cookbook, shipped, "narrations");
    for (const ArtSet& set : sets)
        cookbook.add(iconRecipe(set));
}

void addNarration(bake::Cookbook& cookbook, const ArtSet& set, const fs::path& folder) {
    cookbook.add(sound::narrationRecipe(folder / "synopsis.mp3", set.synopsis));
    // Numbers follow the order of the stories and start at 0, so the first story becomes
    // Scene0.mp3.
    int number = 0;
    for (const std::string& story : set.stories())
        cookbook.add(sound::narrationRecipe(folder / fmt::format("Scene{}.mp3", number++), story));
}

void addSetRecipes(bake::Cookbook& cookbook, const ArtSet& set, const fs::path& folder) {
    // Hands and scenes are paired by index: hands[i] holds the items for scenes[i].
    const std::vector<Hand> hands = set.hands();
    for (std::size_t i = 0; i < hands.size(); ++i)
        cookbook.add(sceneRecipe(set, set.scenes[i].place, hands[i]));
    cookbook.add(assemblyRecipe(set, folder));
    using namespace game::bundles::SetFiles;
    cookbook.add(coverRecipe(set, "startup",
                             {{folder / narrowStartupPicture, 480, 720}, {folder / startupPicture, 1200, 1648}}));
}

} // namespace art::scenes
