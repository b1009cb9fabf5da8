/*
 * Describes how the game's sound files are made and hands the descriptions to the cookbook. The
 * rendering sits in the `bake` lambdas, so adding the recipes produces no sound yet.
 */
#include "art/sound/Recipes.hpp"

#include "art/bake/Licence.hpp"
#include "art/sound/Narration.hpp"
#include "art/sound/effects/Effect.hpp"
#include "art/sound/music/Arrangement.hpp"
#include "art/sound/signal/SoundFiles.hpp"

namespace art::sound {

namespace {

bake::Recipe effectsRecipe() {
    return {.name = "sound/effects",
            .sources = {"art/sound/Recipes.cpp", "art/sound/effects", "art/sound/music", "art/sound/signal"},
            .packages = {soundFont, oggEncoder},
            .bake = [](const bake::Oven& oven) {
                // The division binds tighter than `+=`, so the ending is added to the whole path:
                // "includes/match3" and "match3_stone" give "includes/match3/match3_stone.ogg".
                for (const Effect& effect : effects())
                    writeOgg(effect.render(), oven, std::filesystem::path(effect.folder) / effect.name += ".ogg");
            }};
}

} // namespace

// The effects share one recipe and are baked together, while the tune has its own. The sound font
// and the voice each get a licence recipe besides.
void addSoundRecipes(bake::Cookbook& cookbook) {
    cookbook.add(menuTuneRecipe("mossvale", "includes/games_bundles/mossvale/data"));
    cookbook.add(effectsRecipe());
    cookbook.add(bake::licenceRecipe(soundFont));
    cookbook.add(bake::licenceRecipe(voice));
}

bake::Recipe menuTuneRecipe(const std::string& tuneName, const std::filesystem::path& dataFolder) {
    return {.name = "sound/tune/" + tuneName,
            .sources = {"art/sound/Recipes.cpp", "art/sound/music", "art/sound/signal"},
            .packages = {soundFont, oggEncoder},
            .parameters = dataFolder,
            .memoryMegabytes = 250,
            .bake = [&tune = tuneNamed(tuneName), dataFolder](const bake::Oven& oven) {
                writeOgg(perform(tune), oven, dataFolder / "menuLoop.ogg");
            }};
}

} // namespace art::sound
