/*
 * Turns the names that a recipe uses into paths for one bake. Sources and inputs are looked up,
 * while outputs and scratch files get their folders made.
 */
#include "art/bake/Oven.hpp"

#include <stdexcept>

namespace art::bake {

namespace fs = std::filesystem;

namespace {

// Makes the parent folders alone; the file is left to the recipe.
fs::path withFolderMade(fs::path file) {
    fs::create_directories(file.parent_path());
    return file;
}

} // namespace

Oven::Oven(fs::path projectRoot, fs::path output, fs::path scratch, Inputs inputs)
    : projectRoot_(std::move(projectRoot)), output_(std::move(output)), scratch_(std::move(scratch)),
      inputs_(std::move(inputs)) {}

fs::path Oven::source(const fs::path& relative) const {
    return projectRoot_ / relative;
}

fs::path Oven::input(const std::string& recipeName) const {
    const auto found = inputs_.find(recipeName);
    // A recipe that reads a result without listing it as an input fails here.
    if (found == inputs_.end())
        throw std::runtime_error(recipeName + " is not among its inputs");
    return found->second;
}

fs::path Oven::output(const fs::path& relative) const {
    return withFolderMade(output_ / relative);
}

fs::path Oven::scratch(const fs::path& relative) const {
    return withFolderMade(scratch_ / relative);
}

} // namespace art::bake
