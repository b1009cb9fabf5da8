#pragma once

#include "art/bake/Cache.hpp"
#include "art/bake/Cookbook.hpp"
#include "art/bake/Machine.hpp"

namespace art::bake {

/// Reported when a recipe has been baked. Those that the cache held already are not counted.
struct Progress {
    std::string recipeName;
    double seconds = 0;
    int done = 0;
    int total = 0;
};

struct Options {
    std::filesystem::path projectRoot = machine::projectRoot();
    std::filesystem::path cacheFolder = Cache::defaultFolder();
    std::filesystem::file_time_type programBuilt = machine::programBuilt();
    int jobs = machine::cores();
    int memoryMegabytes = machine::spareMegabytes();
    /// Patterns for `Cookbook::select`. With any, the other files in the folder are left alone.
    std::vector<std::string> only;
    /// Called first with no name and nothing done, if there is anything to bake, and then after each recipe; from any
    /// thread, one call at a time. Throwing from it stops the bake.
    std::function<void(const Progress&)> onProgress;
};

/// Bakes what the cache lacks and makes `folder` hold the cookbook's results and nothing else. On failure it throws
/// with a message that names the recipe, and leaves the folder as it was.
void bakeInto(const std::filesystem::path& folder, const Cookbook& cookbook, const Options& options = {});

} // namespace art::bake
