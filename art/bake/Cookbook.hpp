#pragma once

#include "art/bake/Recipe.hpp"

namespace art::bake {

/// The recipes whose results together make one folder.
class Cookbook {
public:
    /// Throws when the name is taken.
    void add(Recipe recipe);

    /// The recipes whose names match any of the patterns (all, if there are none) and those that they read, each after
    /// its inputs. A pattern is a piece of the name, or a shell pattern for the whole name if it holds `*`, `?` or `[`.
    std::vector<const Recipe*> select(const std::vector<std::string>& patterns = {}) const;

private:
    const Recipe* find(const std::string& name) const;
    void appendWithInputs(const Recipe& recipe, std::vector<const Recipe*>& ordered, std::size_t depth) const;

    std::vector<Recipe> recipes_;
};

} // namespace art::bake
