#include "art/fonts/Recipes.hpp"

#include "art/fonts/Packages.hpp"

namespace art::fonts {
namespace {

bake::Recipe copyRecipe(const bake::Package& package, const std::filesystem::path& folder) {
    const bake::Package licence{package.name, "/usr/share/doc/" + package.name + "/copyright"};
    return {.name = "fonts/" + package.name,
            .sources = {"art/fonts"},
            .packages = {package, licence},
            .memoryMegabytes = 1,
            .bake = [=](const bake::Oven& oven) {
                const std::filesystem::path file = package.locate();
                std::filesystem::copy_file(file, oven.output(folder / file.filename()));
                std::filesystem::copy_file(licence.locate(), oven.output("licences/" + package.name + ".txt"));
            }};
}

} // namespace

void addRecipes(bake::Cookbook& cookbook) {
    for (const bake::Package& package : {title, body, icons})
        cookbook.add(copyRecipe(package, "fonts"));
    cookbook.add(copyRecipe(hyphenation, "hyphenation"));
}

} // namespace art::fonts
