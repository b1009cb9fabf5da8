/*
 * Puts the recipes for the whole application folder into one cookbook. Nothing is copied or baked
 * here; that happens when a baker calls the recipes.
 */
#include "art/Application.hpp"

#include "art/bake/Files.hpp"
#include "art/fonts/Recipes.hpp"
#include "art/icons/Icons.hpp"
#include "art/interface/Recipes.hpp"
#include "art/scenes/Recipes.hpp"
#include "art/sound/Recipes.hpp"

namespace art {

namespace {

/// The hand-written files, which lie in "content" as they do in the application folder.
bake::Recipe contentRecipe() {
    return {.name = "content", .sources = {"content"}, .bake = [](const bake::Oven& oven) {
                // The listed paths are relative, so "content/a/b" comes out as "a/b". `output`
                // makes the folder that `copy_file` needs.
                for (const auto& file : bake::filesBelow(oven.source("content")))
                    std::filesystem::copy_file(oven.source("content") / file, oven.output(file));
            }};
}

} // namespace

bake::Cookbook applicationCookbook() {
    bake::Cookbook cookbook;
    cookbook.add(contentRecipe());
    fonts::addRecipes(cookbook);
    cookbook.add(icons::licenceRecipe());
    interface::addRecipes(cookbook);
    sound::addSoundRecipes(cookbook);
    scenes::addRecipes(cookbook);
    return cookbook;
}

} // namespace art
