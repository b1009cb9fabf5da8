#include "art/bake/Licence.hpp"

namespace art::bake {

Recipe licenceRecipe(const Package& package) {
    const Package licence{package.name, "/usr/share/doc/" + package.name + "/copyright"};
    return {.name = "licences/" + package.name,
            .sources = {"art/bake/Licence.cpp"},
            .packages = {licence},
            .memoryMegabytes = 1,
            .bake = [licence](const Oven& oven) {
                std::filesystem::copy_file(licence.locate(), oven.output("licences/" + licence.name + ".txt"));
            }};
}

} // namespace art::bake
