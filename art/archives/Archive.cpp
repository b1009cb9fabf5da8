/*
 * Lists the art sets for download and bakes one into a zip file, by way of a folder that is
 * deleted once it is packed.
 */
#include "art/archives/Archive.hpp"

#include "art/archives/Zip.hpp"
#include "art/bake/FileLock.hpp"
#include "art/scenes/Recipes.hpp"
#include "art/sound/Recipes.hpp"

#include <algorithm>
#include <stdexcept>

namespace art::archives {

namespace fs = std::filesystem;

std::vector<std::string> downloadableSets() {
    std::vector<std::string> ids;
    for (const scenes::ArtSet& set : scenes::artSets())
        ids.push_back(set.id);
    // The order of `artSets` matters: its first set is the one left out, so there must be at least
    // one.
    ids.erase(ids.begin()); // ships with the game
    return ids;
}

fs::path bakeArchive(const std::string& id, const fs::path& folder, const bake::Options& options) {
    if (std::ranges::count(downloadableSets(), id) == 0)
        throw std::runtime_error("no art set for download has the id " + id);
    const scenes::ArtSet set = scenes::artSetNamed(id);
    bake::Cookbook cookbook;
    scenes::addSetRecipes(cookbook, set, id);
    scenes::addNarration(cookbook, set, fs::path(id) / "narrations");
    cookbook.add(sound::menuTuneRecipe(set.tune, fs::path(id) / "data"));

    // The files are gathered beside the cache, so that the folder holds nothing but archives.
    const fs::path gathered = options.cacheFolder / "archives" / id;
    // Held until the return, so that another bake of this set cannot touch the folder before it is
    // deleted.
    const bake::FileLock lock(gathered.string() + ".lock");
    bake::bakeInto(gathered, cookbook, options);
    fs::path archive = folder / (id + ".zip");
    fs::create_directories(folder);
    // Packing the subfolder keeps the id out of the entry names: for the set "a", "a/data/x" is
    // stored as "data/x".
    packFolder(gathered / id, archive);
    fs::remove_all(gathered);
    return archive;
}

} // namespace art::archives
