/*
 * Registers the bakes that turn the interface's drawing functions into picture files. An atlas
 * recipe runs its groups on one shared atlas and writes that once, while a files recipe draws and
 * writes its pictures one by one. Both kinds are built by recipe(), which sets the name and memory
 * figure and calls addIngredients(). Nothing is drawn while the cookbook is filled: the drawing
 * functions wait in closures until a bake is run with an oven, which turns the relative paths into
 * output paths.
 */
#include "art/interface/Recipes.hpp"

#include "art/fonts/Packages.hpp"
#include "art/icons/Icons.hpp"
#include "art/interface/Pictures.hpp"
#include "art/interface/Textures.hpp"
#include "art/interface/Treasure.hpp"
#include "art/picture/Files.hpp"

namespace art::interface {
namespace {

using Group = void (*)(picture::Atlas&);

// The picture is made by a call and not stored, so a recipe with many files holds them in memory
// one after another and not together.
struct File {
    std::string path;
    std::function<picture::Picture()> draw;
};

bake::Recipe recipe(const std::string& name, std::function<void(const bake::Oven&)> bake) {
    bake::Recipe recipe{.name = "interface/" + name, .memoryMegabytes = 300, .bake = std::move(bake)};
    addIngredients(recipe);
    return recipe;
}

/// The atlas "<name>_atlas" in a folder of "includes", which by default has that name too.
bake::Recipe atlasRecipe(const std::string& name, const std::vector<Group>& groups, const std::string& folder = {}) {
    // The closure outlives this call and so copies the name, groups and folder. For example, "sky"
    // with the folder "ui" becomes the recipe interface/sky and writes includes/ui/sky_atlas.png,
    // while "match3" writes includes/match3/match3_atlas.png.
    return recipe(name, [=](const bake::Oven& oven) {
        picture::Atlas atlas;
        for (const Group addGroup : groups)
            addGroup(atlas);
        atlas.write(oven.output("includes/" + (folder.empty() ? name : folder) + "/" + name + "_atlas.png"));
    });
}

bake::Recipe filesRecipe(const std::string& name, const std::vector<File>& files) {
    return recipe(name, [=](const bake::Oven& oven) {
        for (const File& file : files)
            picture::write(file.draw(), oven.output(file.path));
    });
}

// The closure copies the view but not its characters, so cutoutName must refer to text that still
// exists when the recipe is baked. The string literals in addRecipes() do.
File portrait(const std::string& name, std::string_view cutoutName) {
    return {"served/avatars/" + name + ".png", [=] { return partnerPortrait(cutoutName); }};
}

File charm(int id, std::string_view cutoutName) {
    return {"served/charms/" + std::to_string(id) + ".png", [=] { return partnerCharm(cutoutName); }};
}

} // namespace

void addIngredients(bake::Recipe& recipe) {
    // Both lists are appended to, so what a recipe already names is kept. A second call on the
    // same recipe would list everything twice.
    recipe.sources.insert(recipe.sources.end(),
                          {"art/interface", "art/picture", "art/icons", "art/fonts/Packages.hpp"});
    recipe.packages.insert(recipe.packages.end(),
                           {fonts::heavyTitle, fonts::heavyBody, fonts::icons, icons::package()});
}

void addRecipes(bake::Cookbook& cookbook) {
    cookbook.add(atlasRecipe(
        "ui", {addSkins, addBadges, addMenuIcons, addCoinFrames, addMapPieces, addLevelIslet, addCaves, addAvatars}));
    cookbook.add(atlasRecipe("sky", {addSkyProps}, "ui"));
    cookbook.add(atlasRecipe("match3", {addGemFrames, addMatchThreeBoard}));
    cookbook.add(atlasRecipe("torvale", {addPartnerBrand, addPartnerPrizes}));
    cookbook.add(filesRecipe("wheel", {{"embedded/wheel.png", prizeWheel}, {"embedded/peg.png", wheelPeg}}));
    cookbook.add(filesRecipe("pictures", {
                                             {"embedded/logo.png", logo},
                                             {"embedded/gameBgTexture.png", paper},
                                             {"embedded/overlay_bg.jpg", wallpaper},
                                             {"embedded/lock.png", padlock},
                                             {"embedded/particle.png", glintParticle},
                                             {"embedded/starParticle.png", starParticle},
                                             {"embedded/card_front.jpg", cardFront},
                                             {"embedded/card_back.jpg", cardBack},
                                             {"includes/ui/cxp_splash.jpg", promotionSplash},
                                         }));
    // The number of a charm becomes its file name: 12000468 gives served/charms/12000468.png.
    // Numbers must therefore differ within this list, or two pictures would get the same path.
    cookbook.add(filesRecipe("served", {
                                           portrait("male", "prince-medium-skin-tone"),
                                           portrait("female", "princess-medium-light-skin-tone"),
                                           charm(12001601, "four-leaf-clover"),
                                           charm(12001335, "lady-beetle"),
                                           charm(12000514, "crystal-ball"),
                                           charm(12000349, "crown"),
                                           charm(12001810, "heart-with-ribbon"),
                                           charm(12000468, "bell"),
                                           charm(12000464, "crescent-moon"),
                                           charm(12000472, "old-key"),
                                       }));
}

} // namespace art::interface
