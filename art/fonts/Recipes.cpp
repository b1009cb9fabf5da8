/*
 * Adds two recipes per package to the cookbook: one that copies its file into an output folder,
 * and one for its licence.
 */
#include "art/fonts/Recipes.hpp"

#include "art/bake/Licence.hpp"
#include "art/fonts/Packages.hpp"

namespace art::fonts {
namespace {

bake::Recipe copyRecipe(const bake::Package& package, const std::filesystem::path& folder) {
    // The name starts with "fonts/" for the hyphenation patterns too, although their output goes
    // to another folder.
    return {.name = "fonts/" + package.name,
            .sources = {"art/fonts"},
            .packages = {package},
            .memoryMegabytes = 1,
            .bake = [=](const bake::Oven& oven) {
                // The file is located when the recipe is baked, from the copies that the lambda
                // holds.
                const std::filesystem::path file = package.locate();
                std::filesystem::copy_file(file, oven.output(folder / file.filename()));
            }};
}

} // namespace

void addRecipes(bake::Cookbook& cookbook) {
    for (const bake::Package& package : {title, body, icons})
        cookbook.add(copyRecipe(package, "fonts"));
    cookbook.add(copyRecipe(hyphenation, "hyphenation"));
    for (const bake::Package& package : {title, body, icons, hyphenation})
        cookbook.add(bake::licenceRecipe(package));
}

} // namespace art::fonts
