#pragma once

#include "art/bake/Oven.hpp"
#include "art/bake/Package.hpp"

#include <functional>
#include <string>
#include <vector>

namespace art::bake {

/// One thing to bake. It is baked again only when something that it lists here has changed.
struct Recipe {
    /// Unique in its cookbook, as in "sound/menu-music".
    std::string name;
    /// The files and folders, code included, that decide the result; relative to the project's root.
    std::vector<std::string> sources;
    /// The installed packages that it reads or runs.
    std::vector<Package> packages;
    /// The names of the recipes whose results it reads through `Oven::input`.
    std::vector<std::string> inputs;
    /// Whatever else decides the result, such as a text or a seed that comes from an unlisted source.
    std::string parameters;
    /// The most memory that it uses while it runs.
    int memoryMegabytes = 100;
    /// An intermediate result is only read by other recipes and is not installed.
    bool intermediate = false;
    /// Writes the result and throws on failure. It runs on a worker thread, beside other recipes.
    std::function<void(const Oven&)> bake;
};

} // namespace art::bake
