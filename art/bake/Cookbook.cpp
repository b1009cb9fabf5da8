/*
 * Holds the recipes and picks those to bake. `select` matches names against the patterns and walks
 * depth first through the inputs, so that each recipe follows what it reads.
 */
#include "art/bake/Cookbook.hpp"

#include <fmt/core.h>
#include <fnmatch.h>

#include <algorithm>
#include <stdexcept>

namespace art::bake {

namespace {

bool matches(const std::string& name, const std::string& pattern) {
    // "music" finds "sound/menu-music" as a piece, while "music*" does not, since a shell pattern
    // must fit from the start. The empty pattern is a piece of any name.
    if (pattern.find_first_of("*?[") == std::string::npos)
        return name.find(pattern) != std::string::npos;
    return fnmatch(pattern.c_str(), name.c_str(), 0) == 0;
}

} // namespace

void Cookbook::add(Recipe recipe) {
    if (find(recipe.name))
        throw std::runtime_error("two recipes are named " + recipe.name);
    recipes_.push_back(std::move(recipe));
}

// The pointers lead into `recipes_`, so a later `add` may leave them dangling.
std::vector<const Recipe*> Cookbook::select(const std::vector<std::string>& patterns) const {
    std::vector<const Recipe*> ordered;
    for (const std::string& pattern : patterns.empty() ? std::vector<std::string>{""} : patterns) {
        bool matched = false;
        for (const Recipe& recipe : recipes_) {
            if (matches(recipe.name, pattern)) {
                matched = true;
                appendWithInputs(recipe, ordered, 0);
            }
        }
        if (!matched)
            throw std::runtime_error(fmt::format("no recipe matches \"{}\"", pattern));
    }
    return ordered;
}

const Recipe* Cookbook::find(const std::string& name) const {
    const auto found = std::ranges::find(recipes_, name, &Recipe::name);
    return found == recipes_.end() ? nullptr : &*found;
}

void Cookbook::appendWithInputs(const Recipe& recipe, std::vector<const Recipe*>& ordered, std::size_t depth) const {
    if (std::ranges::find(ordered, &recipe) != ordered.end())
        return;
    // A chain without a circle has no more recipes than the cookbook. In a cookbook of two recipes
    // that read each other, the walk reaches depth 3, which is greater than 2, and throws.
    if (depth > recipes_.size())
        throw std::runtime_error(fmt::format("recipe {}: its inputs form a circle", recipe.name));
    for (const std::string& name : recipe.inputs) {
        const Recipe* input = find(name);
        if (!input)
            throw std::runtime_error(fmt::format("recipe {}: no recipe makes its input {}", recipe.name, name));
        appendWithInputs(*input, ordered, depth + 1);
    }
    ordered.push_back(&recipe);
}

} // namespace art::bake
